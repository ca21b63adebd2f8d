#pragma once
// The language selection's controller: the grid of flags, the downloads of
// voice packs and their progress bar. On a first start it proposes the
// device's language and downloads its pack without a tap; when the current
// language's pack was replaced it downloads the new one.
#include <string>
#include <vector>

#include "game/shell/game.h"
#include "game/shell/room_members.h"

namespace game {

class obj_btn_lang;

class lang_control : public Object {
    ENG_OBJECT(lang_control, Object)
public:
    std::vector<std::string> lang_list;  // the codes the service offers, "en" added by the grid
    std::string pending_loc;             // the code being downloaded, or last
    bool load = false;                   // a download runs: the bar shows instead of the grid
    double dl = 0, dl_size = 100;        // downloaded and total amount, as reported

    void on_create() override;
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_async(const eng::ValueMap& event) override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    bool offers(const std::string& code) const;
    // Asks for the pack of `code`; true when the download started, and then
    // the grid gives way to the progress bar.
    bool start_download(const std::string& code);
    // The network notice under the open dialog, at most once every 3 seconds.
    void network_notice();

private:
    void build_grid();
    void remove_buttons();
    void finish_download();
    void download_failed();

    int spr_wifi_ = -1, spr_sel_ = -1, spr_download_ = -1, spr_bar_ = -1, spr_back_ = -1;
    RoomMembers<obj_btn_lang> buttons_;  // the grid of languages, while it shows
};

// The controller of the room, or null.
lang_control* the_lang_control(Game& game);

}  // namespace game
