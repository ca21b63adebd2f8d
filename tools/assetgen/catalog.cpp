#include "tools/assetgen/catalog.h"

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"

namespace assetgen {

namespace art {

Job png_job(std::string path, std::function<Canvas()> draw) {
    return {path, [path, draw] { return OutFiles{{path, draw().png()}}; }};
}

}  // namespace art

std::vector<Job> all_jobs() {
    std::vector<Job> jobs;
    // The long jobs (the tunes) first, so the pool is not left waiting for them at the end.
    art::add_sound_jobs(jobs);
    for (const art::RoomArt* room : art::room_arts())
        if (room->add_sound_jobs) room->add_sound_jobs(jobs);
    // The spoken lines next: espeak-ng runs in its own process, side by side with the drawing.
    art::add_voice_line_jobs(jobs);
    art::add_house_jobs(jobs);
    art::add_sleeping_hamster_jobs(jobs);
    art::add_coming_soon_jobs(jobs);
    art::add_hand_jobs(jobs);
    art::add_builtin_jobs(jobs);
    art::add_button_jobs(jobs);
    art::add_dialog_jobs(jobs);
    art::add_grownup_jobs(jobs);
    for (const art::RoomArt* room : art::room_arts())
        if (room->add_jobs) room->add_jobs(jobs);
    art::add_icon_jobs(jobs);
    art::add_language_jobs(jobs);
    return jobs;
}

}  // namespace assetgen
