#pragma once
// The routines of the "start_lang" dialog, shown when the device's language
// could not be downloaded.
namespace game {

class Game;

// "Retry download": online, the pending language's pack again; offline, the network notice.
void scr_retry_download(Game& game);
// "Start en language": English, saved, and the house screen.
void scr_def_lang(Game& game);
// "Select another language": the dialog closes on the grid.
void scr_another_lang(Game& game);

// Offers the three to the dialogs.
void add_language_routines(Game& game);

}  // namespace game
