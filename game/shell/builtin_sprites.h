#pragma once
// Sprites built into the game (the logo, the placeholders, buttons): files of
// the asset folder "builtin/", named after the sprite, with the frame count
// in the name of a strip ("builtin/spr_logo_strip24.png"). They are loaded
// once, with their origin at the centre, and never freed.
#include <string>

namespace game {

class Game;

// The sprite, or -1 when it cannot be loaded (one debug line).
int builtin_sprite(Game& game, const std::string& name);

// Frees a built-in sprite that is not shown again.
void free_builtin_sprite(Game& game, const std::string& name);

// The file and the frame count of a built-in sprite in the asset folder.
struct BuiltinFile {
    std::string path;
    int frames = 1;
};
bool find_builtin_file(const Game& game, const std::string& name, BuiltinFile& out);

}  // namespace game
