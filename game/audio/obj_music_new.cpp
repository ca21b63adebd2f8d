#include "game/audio/obj_music_new.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/storage/file_area.h"
#include "engine/text/text.h"
#include "game/audio/sound_folders.h"
#include "game/shell/dump_fields.h"
#include "game/shell/script_utils.h"

namespace game {
namespace {

constexpr int play_priority = 10;
constexpr int manager_depth = 100500;

// The debug overlay: one row per playing effect, from this corner of the view.
constexpr double debug_depth = -10000;
constexpr double debug_left = 50, debug_top = 100, debug_row = 30, debug_char_width = 10;
constexpr int white = 16777215, black = 0;

// Copied out first because _stop erases entries from the table these names come from.
std::vector<std::string> names_of(const std::map<std::string, SoundHandle>& table) {
    std::vector<std::string> names;
    for (const auto& [name, stream] : table) names.push_back(name);
    return names;
}

}  // namespace

void obj_music_new::on_create() {
    persistent = true;
    g().sound_manager = id();
    _init();
}

// An every_room entry needs no room list, since spared() returns before reading it.
void obj_music_new::_init() { persistent_sound_map["snd_click"] = Persistence{true, {}}; }

void obj_music_new::on_room_end() {
    _stop_all();
    voices_held_ = false;
}

void obj_music_new::on_step() {
    if (waiting_voice_.empty()) return;
    if (!voice_playing()) {
        const std::string name = std::move(waiting_voice_);
        waiting_voice_.clear();
        play_file_snd(name, {.voice = true});
    } else if (--voice_wait_ < 0) {
        waiting_voice_.clear();
    }
}

SoundHandle obj_music_new::load_file_snd(const std::string& name, PlayOptions options) {
    auto& table = options.voice ? streams_voices : streams_sounds;
    if (!options.ignore_switches && (options.music ? g().music : g().sound) == 0) return eng::audio::no_sound;
    if (const auto it = table.find(name); it != table.end()) return it->second;
    const auto path = find_sound_file(game().files, name, g().current_mod);
    if (!path) {
        dlog("sound not found: " + name);
        return eng::audio::no_sound;
    }
    // The mixer writes the debug line, with the path, when the file is not a sound.
    const SoundHandle stream = game().mixer.open_stream(*path, name);
    if (stream != eng::audio::no_sound) table[name] = stream;
    return stream;
}

SoundHandle obj_music_new::play_file_snd(const std::string& name, PlayOptions options) {
    if (options.voice && (voices_held_ || voice_playing())) return eng::audio::no_sound;
    const SoundHandle stream = load_file_snd(name, options);
    if (stream == eng::audio::no_sound) return eng::audio::no_sound;
    eng::audio::Mixer& mixer = game().mixer;
    if (!options.overlap && mixer.is_stream_playing(stream)) return eng::audio::no_sound;
    return mixer.play(stream, play_priority, options.loop);
}

void obj_music_new::play_voice_after(const std::string& name, int wait) {
    waiting_voice_.clear();
    if (voice_playing()) {
        waiting_voice_ = name;
        voice_wait_ = wait;
    } else {
        play_file_snd(name, {.voice = true});
    }
}

bool obj_music_new::voice_playing() const {
    const eng::audio::Mixer& mixer = game().mixer;
    return std::any_of(streams_voices.begin(), streams_voices.end(),
                       [&](const auto& entry) { return mixer.is_stream_playing(entry.second); });
}

bool obj_music_new::spared(const std::string& name) const {
    const auto it = persistent_sound_map.find(name);
    if (it == persistent_sound_map.end()) return false;
    if (it->second.every_room) return true;
    const std::string_view room = runtime().room_name();
    return std::find(it->second.rooms.begin(), it->second.rooms.end(), room) != it->second.rooms.end();
}

void obj_music_new::_stop(const std::vector<std::string>& names, bool force) {
    if (std::find(names.begin(), names.end(), waiting_voice_) != names.end()) waiting_voice_.clear();
    for (auto* table : {&streams_voices, &streams_sounds}) {
        for (const std::string& name : names) {
            const auto it = table->find(name);
            if (it == table->end() || (!force && spared(name))) continue;
            game().mixer.close_stream(it->second);  // stops its instances too
            table->erase(it);
        }
    }
}

void obj_music_new::_stop_voice() {
    waiting_voice_.clear();
    _stop(names_of(streams_voices));
}

void obj_music_new::_stop_sound() { _stop(names_of(streams_sounds)); }

void obj_music_new::_stop_all() {
    _stop_voice();
    _stop_sound();
}

bool obj_music_new::_is_playing(const std::string& name) const {
    const eng::audio::Mixer& mixer = game().mixer;
    for (const auto* table : {&streams_voices, &streams_sounds}) {
        const auto it = table->find(name);
        if (it != table->end() && mixer.is_stream_playing(it->second)) return true;
    }
    return false;
}

void obj_music_new::set_sound_gain(const std::string& name, float gain, int fade_ms) {
    for (const auto* table : {&streams_voices, &streams_sounds}) {
        const auto it = table->find(name);
        if (it != table->end()) game().mixer.set_stream_gain(it->second, gain, fade_ms);
    }
}

void obj_music_new::on_draw() {
    if (!draw_debug_audio) return;
    // The manager is created at depth 100500 and takes the overlay's depth from the first frame
    // that draws it.
    depth = debug_depth;
    eng::Graphics& gfx = runtime().graphics();
    double y = g().view_y + debug_top;
    const double x = g().view_x + debug_left;
    for (const auto& [name, stream] : streams_sounds) {
        if (!game().mixer.is_stream_playing(stream)) continue;
        // snd_click has 9 characters, so its bar is 90 wide and 30 high, at 50, 100 from the
        // view's corner; the next playing sound's bar starts at 130.
        gfx.fill_rect(x, y, x + debug_char_width * static_cast<double>(name.size()), y + debug_row, white, 0.5);
        auto label = debug_labels_.find(name);
        if (label == debug_labels_.end()) {
            eng::text::TextStyle style;
            style.size_px = 20;
            style.colour_bgr = black;
            style.align = eng::text::Align::start;
            label = debug_labels_.emplace(name, gfx.image_from_pixels(eng::text::render(name, style, 0, "en"))).first;
        }
        eng::SpriteDraw draw;
        draw.sprite = label->second;
        draw.x = x;
        draw.y = y;
        gfx.draw_sprite(draw);
        y += debug_row;
    }
}

void obj_music_new::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("waiting_voice", waiting_voice_);
}

obj_music_new& sound_manager(Game& game) {
    if (auto* manager = game.rt.get<obj_music_new>(game.g.sound_manager)) return *manager;
    // on_create stores the new instance's id in g.sound_manager, so the next call finds it above
    // instead of creating a second one.
    return game.rt.create<obj_music_new>(0, 0, manager_depth);
}

}  // namespace game
