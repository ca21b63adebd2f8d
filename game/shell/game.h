#pragma once
// The state of one run of the game, reachable from every instance: the
// runtime, the globals, the rooms, the file area and the outside services.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "game/shell/globals.h"
#include "game/shell/rooms.h"

// What a game file that uses them includes itself.
namespace eng::audio {
class Mixer;
}
namespace eng::gfx {
class Renderer;
}
namespace eng::input {
class TouchInput;
}
namespace eng::storage {
class FileArea;
class SecureStore;
}  // namespace eng::storage

namespace game {

// Settings of one run that come from outside the game's own files.
struct RunConfig {
    eng::platform::Services services;
    eng::gfx::Renderer* renderer = nullptr;  // null: no screenshots
    eng::audio::Mixer* mixer = nullptr;      // null: a silent mixer of the game's own
    std::string project_directory;           // the source tree of the layout editor; empty: no editor
    // Registers every room; the whole game's is game::register_rooms.
    RoomRegistry register_rooms = nullptr;
};

class Game {
    // Owned here, first, so that the references below can refer to them: a
    // silent mixer for runs that bring none, the encrypted maps, the input queue.
    std::unique_ptr<eng::audio::Mixer> own_mixer_;
    std::unique_ptr<eng::storage::SecureStore> own_store_;
    std::unique_ptr<eng::input::TouchInput> own_input_;

public:
    Game(eng::Runtime& rt, eng::storage::FileArea& files, RunConfig config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game& of(const eng::Runtime& rt) { return *static_cast<Game*>(rt.context()); }
    static Game& of(const eng::Instance& inst) { return of(inst.runtime()); }

    // Enters the start room.
    void start();
    // Runs one frame of the game and moves its audio on by one step.
    void step();
    // Saves what the game keeps between its own saves (the seconds of play
    // since the last whole minute): when it goes to the background, where a
    // phone may end it, and when it quits.
    void keep_records();

    eng::Runtime& rt;
    eng::storage::FileArea& files;
    eng::storage::SecureStore& store;
    eng::platform::Services services;
    eng::gfx::Renderer* renderer;
    eng::audio::Mixer& mixer;
    // Touches and keys, queued by the platform and by scripts; the dispatcher reads them.
    eng::input::TouchInput& input;
    std::string project_directory;
    // The daily play time given on the command line, in minutes; the start takes it into the settings.
    std::optional<int> play_limit;
    Globals g;
    Rooms rooms;
    // A failed write of the data folder is logged once per run.
    bool write_failure_logged = false;
    // Languages that a voice-pack service offered and the game does not
    // have, each logged once per run.
    std::set<std::string, std::less<>> unknown_pack_languages;
    // Routines that a subsystem offers by name to those below it (the actions
    // of dialog buttons), added when that subsystem comes into play.
    std::map<std::string, void (*)(Game&), std::less<>> routines;
    // The parental gate, offered by the grown-ups' area to the screens below
    // it: opens a gate whose right answer runs user event `ev` of the
    // requester. Null until the grown-ups' area comes into play.
    void (*parental_gate)(Game&, eng::InstanceId requester, int ev) = nullptr;
};

// Finds files of the game's file area on disk, for the sprite loaders.
eng::FileFinder file_finder(const Game& game);

// The base of the game's object types: reaches the game of its runtime.
class DumpFields;

class Object : public eng::Instance {
    ENG_OBJECT(Object, eng::Instance)
public:
    Game& game() const { return Game::of(*this); }
    Globals& g() const { return game().g; }
    // Adds the type's own state to the instance's entry of a dump; a derived
    // type calls its parent's first.
    virtual void dump_fields(DumpFields& /*fields*/) const {}
};

}  // namespace game
