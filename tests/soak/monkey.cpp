#include "tests/soak/monkey.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "burrowland/build_settings.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/renderer_graphics.h"
#include "engine/core/runtime.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/crash_log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/desktop_remote_config.h"
#include "engine/platform/desktop_update.h"
#include "engine/platform/http_fetch.h"
#include "engine/platform/testing.h"
#include "engine/platform/voice_packs.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/file_area.h"
#include "game/house/obj_hamster_camera.h"
#include "game/input/mtObj.h"
#include "game/input/obj_btn.h"
#include "game/input/room_touch.h"
#include "game/shell/game.h"
#include "game/shell/obj_free_res.h"
#include "game/shell/obj_swap_room.h"
#include "game/shell/room_goto_ext.h"
#include "game/start/rooms.h"
#include "tests/soak/room_probe.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int fingers = 5;
constexpr double steps_per_second = eng::Runtime::game_speed;
// A room change the monkey asked for must have happened by then.
constexpr int room_change_patience = 10 * eng::Runtime::game_speed;
// Every second in a house room the monkey taps a piece at rest and looks
// whether it opens; a room may be busy for a while (a meal, the camera), but
// one that answers none of these taps for longer than that has stopped answering.
constexpr int probe_every = eng::Runtime::game_speed;
constexpr int probe_patience = 12;  // steps after the release for the piece to move

// The records of one run of the game, as it held them when it ended.
struct Records {
    eng::ValueMap setting, metrica, visiting, updMap;
};

// The voice packs come from the folder the build made them in, beside the assets.
eng::platform::VoicePackOptions pack_options(const MonkeyOptions& o) {
    eng::platform::VoicePackOptions p;
    p.data_root = o.data;
    p.shipped_index = o.assets / "packs" / "index.json";
    p.base_url = "file://" + fs::absolute(o.assets.parent_path() / "packs").string();
    return p;
}

// One run of the game, built like the desktop executable builds it (the lock
// of the data folder, the crash log, the outside services), except for the
// device, which opens no browser.
class Life {
public:
    Life(const MonkeyOptions& o)
        : lock_(o.data),
          crash_log_(o.data / "crash.log"),
          sink_(&crash_log_),
          renderer_(eng::gfx::Renderer::create({true, o.window_w, o.window_h, "monkey", false})),
          graphics_(*renderer_),
          rt_(&graphics_),
          files_(o.data, o.assets),
          remote_assets_(pack_options(o)),
          // The consent service asks for the age gate now and then, as a phone's might.
          consent_(true, std::string(burrowland::build::consent_state)),
          asset_copy_(o.assets),
          analytics_(o.data / "analytics.jsonl", rt_.clock()),
          remote_config_(eng::platform::file_url((o.assets / "config/remote_config.json").string())),
          update_(eng::platform::file_url((o.assets / "config/latest_version.json").string()),
                  std::string(burrowland::build::version), device_),
          // Headless, sounds take the game's time, as in the executable's headless runs.
          mixer_({eng::audio::Backend::test}),
          game_(rt_, files_,
                {{eng::platform::Os::desktop, &device_, &remote_assets_, &consent_, &asset_copy_, &analytics_,
                  &remote_config_, &update_},
                 renderer_.get(),
                 &mixer_,
                 {},
                 &game::register_rooms}) {
        game_.start();
    }

    game::Game& game() { return game_; }
    Records records() const { return {game_.g.setting, game_.g.metrica, game_.g.visiting, game_.g.updMap}; }

private:
    eng::storage::DataFolderLock lock_;
    eng::platform::CrashLog crash_log_;
    eng::platform::CrashLogSink sink_;
    std::unique_ptr<eng::gfx::Renderer> renderer_;
    eng::RendererGraphics graphics_;
    eng::Runtime rt_;
    eng::storage::FileArea files_;
    eng::platform::TestDevice device_;
    eng::platform::VoicePacks remote_assets_;
    eng::platform::DesktopConsent consent_;
    eng::platform::DesktopAssetCopy asset_copy_;
    eng::platform::AnalyticsLog analytics_;
    eng::platform::DesktopRemoteConfig remote_config_;
    eng::platform::DesktopUpdate update_;
    eng::audio::Mixer mixer_;
    game::Game game_;
};

// Every key that was true before is still true.
bool keeps_true_keys(const eng::ValueMap& before, const eng::ValueMap& after) {
    for (const auto& [key, value] : before.entries())
        if (before.boolean(key) && !after.boolean(key)) return false;
    return true;
}

// What a new start must have read back of the records the last run ended with.
void check_records(const Records& before, const Records& after, std::vector<std::string>& faults) {
    eng::ValueMap expected_setting = before.setting;
    expected_setting.set("run", before.setting.number("run") + 1);
    if (after.setting != expected_setting) faults.push_back("setting.json did not come through the restart");
    if (!keeps_true_keys(before.metrica, after.metrica)) faults.push_back("a milestone of metrica.json was lost");
    if (!keeps_true_keys(before.visiting, after.visiting)) faults.push_back("a visited room was forgotten");
    for (const char* key : {"flexible_start", "last_showFlex"}) {
        const eng::Value* was = before.updMap.find(key);
        const eng::Value* is = after.updMap.find(key);
        if (!was || !is || *was != *is) faults.push_back(std::string("upd.map lost ") + key);
    }
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& o) : o_(o), random_(o.seed) {}

    MonkeyResult run() {
        begin_ = Clock::now();
        life_ = std::make_unique<Life>(o_);
        for (std::size_t i = 0; i < game().rt.room_count(); ++i) {
            const auto id = static_cast<eng::RoomId>(i);
            if (playable(id)) result_.playable.insert(game().rt.room_def(id).name);
        }
        sample();
        while (!done()) {
            play_one_step();
            if (game().rt.ended()) restart();
            if (seconds_since(last_sample_) >= o_.sample_every_seconds) sample();
        }
        restart();  // the records of the last run must come through too
        sample();
        result_.steps = steps_;
        return result_;
    }

private:
    game::Game& game() { return life_->game(); }

    double seconds_since(Clock::time_point t) const { return std::chrono::duration<double>(Clock::now() - t).count(); }
    double elapsed() const { return seconds_since(begin_); }

    bool done() const {
        if (o_.game_minutes > 0 && static_cast<double>(steps_) >= o_.game_minutes * 60 * steps_per_second) return true;
        return o_.wall_minutes > 0 && elapsed() >= o_.wall_minutes * 60;
    }

    void sample() {
        last_sample_ = Clock::now();
        const RssSample s{elapsed(), resident_kilobytes(), heap_kilobytes(), std::string(game().rt.room_name())};
        result_.rss.push_back(s);
        if (o_.on_sample) o_.on_sample(s);
    }

    void restart() {
        const Records before = life_->records();
        life_.reset();
        life_ = std::make_unique<Life>(o_);
        check_records(before, life_->records(), result_.faults);
        ++result_.restarts;
        fingers_ = {};
        going_to_.reset();
    }

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    bool chance(double p) { return uniform(0, 1) < p; }

    // A point for a finger: on something touchable half of the time (an
    // instance, or anywhere on a piece of a room's one skeleton), anywhere in
    // the view otherwise.
    std::pair<double, double> pick_point() {
        const game::Globals& g = game().g;
        if (chance(0.5)) {
            const std::vector<std::array<double, 4>> rects = furniture_rects(game());
            if (!rects.empty() && chance(0.5)) {
                const auto& r = rects[static_cast<std::size_t>(uniform(0, 1) * rects.size()) % rects.size()];
                return {uniform(r[0], r[2]), uniform(r[1], r[3])};
            }
            std::vector<std::pair<double, double>> targets;
            game().rt.each<game::mtObj>([&](const game::mtObj& o) {
                if (o.mt_enable) targets.emplace_back(o.x, o.y);
            });
            if (!targets.empty()) {
                const auto [x, y] = targets[static_cast<std::size_t>(uniform(0, 1) * targets.size()) % targets.size()];
                return {x + uniform(-30, 30), y + uniform(-30, 30)};
            }
        }
        return {uniform(g.view_x, g.view_x + g.game_width), uniform(g.view_y, g.view_y + g.game_height)};
    }

    struct Finger {
        bool down = false;
        int steps_left = 0;
        double x = 0, y = 0, to_x = 0, to_y = 0;
    };

    void move_fingers() {
        for (int d = 0; d < fingers; ++d) {
            Finger& f = fingers_[static_cast<std::size_t>(d)];
            if (!f.down) {
                // The first finger is busy, the others join in now and then.
                if (!chance(d == 0 ? 1.0 / 15 : 1.0 / 90)) continue;
                std::tie(f.x, f.y) = pick_point();
                const bool drag = chance(0.5);
                std::tie(f.to_x, f.to_y) = drag ? pick_point() : std::pair(f.x, f.y);
                f.steps_left = static_cast<int>(uniform(1, drag ? 60 : 12));
                f.down = true;
                game::touch_down(game(), d, f.x, f.y);
            } else if (f.steps_left-- > 0) {
                f.x += (f.to_x - f.x) / (f.steps_left + 1);
                f.y += (f.to_y - f.y) / (f.steps_left + 1);
                game::touch_move(game(), d, f.x, f.y);
            } else {
                f.down = false;
                game::touch_up(game(), d);
            }
        }
        if (chance(1.0 / 200) && (o_.quits || game().rt.room() != game().rooms.rm_menu)) game::press_back(game());
        if (chance(1.0 / 900)) {
            static constexpr std::array<const char*, 3> keys{"tab", "home", "ctrl"};
            game::press_key(game(), keys[static_cast<std::size_t>(uniform(0, 3)) % keys.size()]);
        }
    }

    // True while a room change or a camera zoom is under way.
    bool in_transition() {
        eng::Runtime& rt = game().rt;
        return rt.pending_room() != eng::no_room || rt.room() == game().rooms.rm_free_res ||
               rt.count<game::obj_swap_room>() > 0 || (game().g.is_zooming && rt.count<game::obj_hamster_camera>() > 0);
    }

    // A child can be in every room of the game's table but the start room and
    // the release room, which the game only passes through.
    bool playable(eng::RoomId id) { return id != game().rooms.rm_start && id != game().rooms.rm_free_res; }

    eng::RoomId next_room() {
        const eng::Runtime& rt = game().rt;
        for (std::size_t tries = 0; tries < rt.room_count(); ++tries) {
            next_room_index_ = (next_room_index_ + 1) % rt.room_count();
            const auto id = static_cast<eng::RoomId>(next_room_index_);
            if (playable(id)) return id;
        }
        return game().rooms.rm_menu;
    }

    void lift_fingers() {
        for (int d = 0; d < fingers; ++d) {
            Finger& f = fingers_[static_cast<std::size_t>(d)];
            if (f.down) game::touch_up(game(), d);
            f.down = false;
        }
    }

    // Every few seconds the monkey takes the game to the next room: it lifts
    // its fingers, waits until no button is pressing and no room change or
    // zoom is under way, so that its change meets no change of the child's,
    // and keeps its hands off until the new room is there. True while it does.
    bool visit_rooms() {
        eng::Runtime& rt = game().rt;
        if (going_to_) {
            if (rt.room() == *going_to_)
                going_to_.reset();
            else if (steps_ - asked_at_ > room_change_patience) {
                result_.faults.push_back("the game stayed in " + std::string(rt.room_name()) + " instead of going to " +
                                         rt.room_def(*going_to_).name);
                going_to_.reset();
            }
            return true;
        }
        if (steps_ < next_room_step_) return false;
        lift_fingers();
        quiet_steps_ = in_transition() || game::any_button_frozen(rt) ? 0 : quiet_steps_ + 1;
        if (quiet_steps_ < 3) return true;
        quiet_steps_ = 0;
        next_room_step_ = steps_ + static_cast<std::int64_t>(o_.seconds_per_room * steps_per_second);
        const eng::RoomId to = next_room();
        if (to == rt.room()) return false;
        going_to_ = to;
        asked_at_ = steps_;
        game::room_goto_ext(game(), to, 0, true);
        return true;
    }

    // A room change whose release-room helper outlived it.
    void check_room_changes() {
        eng::Runtime& rt = game().rt;
        const bool lingering = !in_transition() && rt.count<game::obj_free_res>() > 0;
        lingering_steps_ = lingering ? lingering_steps_ + 1 : 0;
        if (lingering_steps_ == room_change_patience)
            result_.faults.push_back("a room change was left half-done in " + std::string(rt.room_name()));
    }

    // The check that the house room still answers: between the child's
    // touches, a tap on a piece at rest (its fingers lifted first). True while
    // it holds the fingers.
    bool probe_room() {
        eng::Runtime& rt = game().rt;
        const bool house_room = rt.room_name().starts_with("rm_hamster_") && !in_transition();
        if (!house_room || rt.room() != probe_room_) {
            probe_room_ = rt.room();
            answered_at_ = steps_;
            probe_phase_ = Probe::idle;
            stopped_reported_ = false;
            return false;
        }
        switch (probe_phase_) {
            case Probe::idle:
                if (steps_ < next_probe_at_) return false;
                next_probe_at_ = steps_ + probe_every;
                probe_ = find_room_probe(game());
                if (!probe_) {
                    answered_at_ = steps_;  // nothing rests shut to tap: nothing to hold against the room
                    return false;
                }
                lift_fingers();
                game::touch_down(game(), 0, probe_->at[0], probe_->at[1]);
                probe_phase_ = Probe::pressed;
                return true;
            case Probe::pressed:
                game::touch_up(game(), 0);
                probe_phase_ = Probe::released;
                probe_waited_ = 0;
                return true;
            case Probe::released:
                if (probe_->answered()) {
                    answered_at_ = steps_;
                    ++result_.answered[std::string(rt.room_name())];
                } else if (++probe_waited_ < probe_patience) {
                    return true;
                } else if (steps_ - answered_at_ > probe_->patience_steps && !stopped_reported_) {
                    stopped_reported_ = true;
                    result_.faults.push_back(std::string(rt.room_name()) + " stopped answering: no tap on a piece at " +
                                             "rest opened it for " + std::to_string(steps_ - answered_at_) +
                                             " steps, at step " + std::to_string(steps_));
                }
                probe_phase_ = Probe::idle;
                return false;
        }
        return false;
    }

    void play_one_step() {
        if (!visit_rooms() && !probe_room()) move_fingers();
        game().step();
        check_room_changes();
        ++steps_;
        result_.rooms.insert(std::string(game().rt.room_name()));
    }

    const MonkeyOptions& o_;
    std::mt19937_64 random_;
    std::unique_ptr<Life> life_;
    std::array<Finger, fingers> fingers_{};
    std::optional<eng::RoomId> going_to_;
    std::int64_t asked_at_ = 0;
    int quiet_steps_ = 0;
    int lingering_steps_ = 0;
    std::size_t next_room_index_ = 0;
    std::int64_t next_room_step_ = 0;
    enum class Probe { idle, pressed, released };
    Probe probe_phase_ = Probe::idle;
    std::optional<RoomProbe> probe_;
    eng::RoomId probe_room_ = eng::no_room;
    std::int64_t next_probe_at_ = 0, answered_at_ = 0;
    int probe_waited_ = 0;
    bool stopped_reported_ = false;
    std::int64_t steps_ = 0;
    Clock::time_point begin_, last_sample_;
    MonkeyResult result_;
};

}  // namespace

long resident_kilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long heap_kilobytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

long median_rss(const std::vector<RssSample>& samples, double from, double to) {
    std::vector<long> in_range;
    for (const RssSample& s : samples)
        if (s.seconds >= from && s.seconds < to) in_range.push_back(s.kilobytes);
    if (in_range.empty()) return 0;
    std::nth_element(in_range.begin(), in_range.begin() + in_range.size() / 2, in_range.end());
    return in_range[in_range.size() / 2];
}

MonkeyResult run_monkey(const MonkeyOptions& options) {
    eng::log::set_quiet(!options.show_log);
    fs::create_directories(options.data);
    return Monkey(options).run();
}

}  // namespace soak
