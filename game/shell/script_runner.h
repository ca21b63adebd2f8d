#pragma once
// Plays a parsed script against the running game, one step at a time.
#include <functional>
#include <optional>
#include <string>

#include "game/shell/room_point.h"
#include "game/shell/script.h"

namespace game {

class Game;

// Where touch, back-key and key commands go: the same path as real input.
struct ScriptInput {
    std::function<void(int device, double x, double y)> down, move;
    std::function<void(int device)> up;
    std::function<void()> back;
    std::function<void(const std::string& key)> key;
    // Where a press on the index-th instance of an object type lands (or on
    // its point `index`, for an object that numbers its points); none when
    // nothing of it takes a press now.
    std::function<std::optional<RoomPoint>(const std::string& object, int index)> locate;
};

class ScriptRunner {
public:
    // step: run one step, then call again; background: this frame the game is
    // in the background (no step), then call again.
    enum class State { step, background, finished, failed };

    ScriptRunner(Game& game, Script script, ScriptInput input);

    // Runs the commands due before the next step: step (run one step, then
    // call again), finished (no commands left) or failed (see message()).
    State advance();
    const std::string& message() const { return message_; }

private:
    void run(const ScriptCommand& cmd);
    // Where a tap or a press goes: its numbers, or its object's place now; none fails the script.
    std::optional<RoomPoint> place(const ScriptCommand& cmd);
    bool write_screenshot(const std::string& file);
    bool write_dump(const std::string& file);
    // Whether the game is where an "until" command waits for it to be.
    bool reached(const ScriptCommand& until) const;

    Game& game_;
    Script script_;
    ScriptInput input_;
    std::size_t next_ = 0;
    int steps_to_wait_ = 0;
    // The "until" command (in script_) whose wait ends early once it is reached.
    const ScriptCommand* until_ = nullptr;
    int frames_away_ = 0;   // frames left in the background
    int tap_release_ = -1;  // the device of a tap to release before the next command
    bool failed_ = false;
    std::string message_;
};

}  // namespace game
