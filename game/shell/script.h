#pragma once
// Scripts: the project's own way to play the game without a person. One
// command a line, "#" starts a comment:
//   wait N | tap X Y | down D X Y | move D X Y | up D | back | key NAME
//   screenshot FILE | dump FILE | expect room NAME | background N
//   until room NAME N | until instance OBJECT N
//   tap OBJECT N | down D OBJECT N
// ("background N": the game goes to the background for N frames, as when
// its window is minimised, and comes back. "until room NAME N": steps until
// the room is NAME, at most N steps, and "until instance OBJECT N" until an
// instance of that object type exists: for what takes real time, such as a
// download or an outside service's answer, while headless steps run as fast
// as they can. "tap OBJECT N" and "down D OBJECT N" press on the N-th
// instance of that object type, counted from 0 in creation order, where it
// takes the press, or on point N of an object that numbers its points, such
// as a room's furniture drawn as one skeleton: so a script names what it
// taps instead of where the art has it now.)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ScriptCommand {
    enum class Kind {
        wait,
        until_room,
        until_instance,
        tap,
        down,
        move,
        up,
        back,
        key,
        screenshot,
        dump,
        expect_room,
        background
    };
    Kind kind;
    int line = 0;
    int count = 0;        // wait, until: steps; background: frames; down/move/up: the touch device
    double x = 0, y = 0;  // room coordinates
    std::string text;     // key name, file, room name or object type
    // tap and down at an object instead of at x, y: its type and its number.
    std::string object;
    int index = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a whole script; the first line that does not parse is the error.
// A UTF-8 byte-order mark at the start is skipped.
std::optional<Script> parse_script(const std::string& text, ScriptError& error);

// A word of a script as messages show it: cut short when it is long, its
// control characters escaped (eng::printable).
std::string excerpt(std::string_view text);

}  // namespace game
