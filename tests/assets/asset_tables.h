#pragma once
// The files the game loads by a fixed path, one table per subsystem, with what
// the game needs of each: a picture's size and frames, a skeleton's animations,
// bones and slots, a sound's length and whether it loops. Each table registers
// itself; a room's lives in the room's own folder.
#include <string>
#include <vector>

namespace asset_check {

struct Picture {
    const char* path;
    int width = 0;  // of one frame; 0: any size
    int height = 0;
    int frames = 1;            // a strip: this many frames of equal width, left to right
    bool clear_edges = false;  // drawn on its own: no frame may touch its edges
};

struct Animation {
    const char* name;
    double min_seconds;
};

struct Skeleton {
    const char* path;  // the ".json"; its ".atlas" and page images lie beside it
    std::vector<Animation> animations = {};
    std::vector<const char*> bones = {};
    std::vector<const char*> slots = {};
    bool outlines = false;  // it takes touches: it has bounding-box outlines, whatever their slots are called
};

// Every room's hamster yawns at bedtime, on a track of its own.
inline const Animation hamster_yawn{"yawn", 2.0};

enum class Playback { once, loop };

struct Sound {
    const char* path;
    Playback playback;
    double min_seconds;
};

struct Table {
    std::vector<Picture> pictures = {};
    std::vector<Skeleton> skeletons = {};
    std::vector<Sound> sounds = {};
};

// Registers a table as the program starts: one object of this type, at
// namespace scope, beside each table (a room's in tests/assets/<room>/).
class TableRegistration {
public:
    explicit TableRegistration(Table (*make)());
};

// Every registered table.
std::vector<Table> all_tables();

// The tables' rows hold plain strings; one made by a table lives as long as the program.
const char* kept(std::string text);

std::vector<Picture> all_pictures();
std::vector<Skeleton> all_skeletons();
std::vector<Sound> all_sounds();

}  // namespace asset_check
