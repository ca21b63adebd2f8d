#include "game/shell/script_runner.h"

#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "engine/storage/atomic_file.h"
#include "game/shell/dump.h"
#include "game/shell/game.h"

namespace game {

ScriptRunner::ScriptRunner(Game& game, Script script, ScriptInput input)
    : game_(game), script_(std::move(script)), input_(std::move(input)) {}

ScriptRunner::State ScriptRunner::advance() {
    if (until_ && (steps_to_wait_ == 0 || reached(*until_))) {
        steps_to_wait_ = 0;
        until_ = nullptr;
    }
    if (frames_away_ > 0) {
        --frames_away_;
        return State::background;
    }
    if (steps_to_wait_ > 0) {
        --steps_to_wait_;
        return State::step;
    }
    if (tap_release_ >= 0) {
        if (input_.up) input_.up(tap_release_);
        tap_release_ = -1;
    }
    while (next_ < script_.commands.size() && steps_to_wait_ == 0 && frames_away_ == 0 && tap_release_ < 0 &&
           !failed_) {
        run(script_.commands[next_++]);
    }
    if (failed_) return State::failed;
    if (frames_away_ > 0) {
        --frames_away_;
        return State::background;
    }
    if (steps_to_wait_ > 0) {
        --steps_to_wait_;
        return State::step;
    }
    if (tap_release_ >= 0) return State::step;  // the press gets its step
    return State::finished;
}

bool ScriptRunner::reached(const ScriptCommand& until) const {
    if (until.kind == ScriptCommand::Kind::until_room) return game_.rt.room_name() == until.text;
    for (const eng::Instance* inst : game_.rt.all_instances())
        if (inst->object().name == until.text) return true;
    return false;
}

void ScriptRunner::run(const ScriptCommand& cmd) {
    using Kind = ScriptCommand::Kind;
    switch (cmd.kind) {
        case Kind::wait: steps_to_wait_ = cmd.count; break;
        case Kind::until_room:
        case Kind::until_instance:
            if (!reached(cmd)) {
                steps_to_wait_ = cmd.count;
                until_ = &cmd;
            }
            break;
        case Kind::background: frames_away_ = cmd.count; break;
        case Kind::tap:
            if (const auto p = place(cmd)) {
                if (input_.down) input_.down(0, p->x, p->y);
                tap_release_ = 0;
            }
            break;
        case Kind::down:
            if (const auto p = place(cmd); p && input_.down) input_.down(cmd.count, p->x, p->y);
            break;
        case Kind::move:
            if (input_.move) input_.move(cmd.count, cmd.x, cmd.y);
            break;
        case Kind::up:
            if (input_.up) input_.up(cmd.count);
            break;
        case Kind::back:
            if (input_.back) input_.back();
            break;
        case Kind::key:
            if (input_.key) input_.key(cmd.text);
            break;
        case Kind::screenshot:
            if (!write_screenshot(cmd.text)) {
                failed_ = true;
                message_ = "line " + std::to_string(cmd.line) + ": cannot write the screenshot " + excerpt(cmd.text);
            }
            break;
        case Kind::dump:
            if (!write_dump(cmd.text)) {
                failed_ = true;
                message_ = "line " + std::to_string(cmd.line) + ": cannot write the dump " + excerpt(cmd.text);
            }
            break;
        case Kind::expect_room:
            if (game_.rt.room_name() != cmd.text) {
                failed_ = true;
                message_ = "line " + std::to_string(cmd.line) + ": expected room " + excerpt(cmd.text) +
                           ", the game is in " + std::string(game_.rt.room_name());
            }
            break;
    }
}

std::optional<RoomPoint> ScriptRunner::place(const ScriptCommand& cmd) {
    if (cmd.object.empty()) return RoomPoint{cmd.x, cmd.y};
    std::optional<RoomPoint> p = input_.locate ? input_.locate(cmd.object, cmd.index) : std::nullopt;
    if (!p) {
        failed_ = true;
        message_ = "line " + std::to_string(cmd.line) + ": nothing of " + excerpt(cmd.object) + " " +
                   std::to_string(cmd.index) + " takes a press in " + std::string(game_.rt.room_name());
    }
    return p;
}

bool ScriptRunner::write_screenshot(const std::string& file) {
    // Without a renderer there is no picture to read, which makes the screenshot command fail the
    // script.
    if (!game_.renderer) return false;
    return eng::gfx::write_png(game_.renderer->read_window_pixels(), file);
}

bool ScriptRunner::write_dump(const std::string& file) {
    return eng::storage::write_file_atomic(file, dump_state(game_).dump(2) + "\n", eng::storage::FileAccess::shared,
                                           eng::storage::Folders::existing);
}

}  // namespace game
