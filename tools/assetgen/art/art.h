#pragma once
// Every family of generated assets shared by the game adds its jobs here;
// each house room registers its own (art/room_art.h).
#include <vector>

#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen::art {

void add_house_jobs(std::vector<Job>& jobs);             // burrow_land/home/
void add_sleeping_hamster_jobs(std::vector<Job>& jobs);  // burrow_land/home/: the hamster asleep in its bed
void add_coming_soon_jobs(std::vector<Job>& jobs);       // the sign, still and animated
void add_hand_jobs(std::vector<Job>& jobs);              // burrow_land/prompt/
void add_builtin_jobs(std::vector<Job>& jobs);           // builtin/: placeholders, badge, mask, logo
void add_button_jobs(std::vector<Job>& jobs);            // builtin/ buttons and menu/spr_btn_small.png
void add_dialog_jobs(std::vector<Job>& jobs);            // UI/ and background/
void add_sound_jobs(std::vector<Job>& jobs);             // effects, tunes and built-in sounds
void add_voice_line_jobs(std::vector<Job>& jobs);        // sound/: every room's English voice lines
void add_language_jobs(std::vector<Job>& jobs);          // lang/: flags, marks and the progress bar
void add_icon_jobs(std::vector<Job>& jobs);              // icons/: the desktop's icons at the usual sizes
void add_grownup_jobs(std::vector<Job>& jobs);  // builtin/: the age gate, the grown-ups' plates, the update offer

// A light rounded plate that carries a blue label (dialog and gate buttons).
Canvas label_plate(int width, int height);

// A job that writes one PNG drawn by `draw`.
Job png_job(std::string path, std::function<Canvas()> draw);

}  // namespace assetgen::art
