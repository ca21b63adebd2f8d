#pragma once
// The texts of the hamster's voice lines in the twenty languages, read from
// the generator's source folder: every *.txt file of voice_lines/ (the
// house's own screens) and each room's rooms/<room>/voice_lines.txt. English
// is spoken into the asset folder's "sound/"; each other language becomes
// that language's voice pack.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen::voice {

// The languages of the game, English first, then the nineteen of the packs.
const std::vector<std::string>& languages();

struct VoiceLine {
    std::string name;       // the sound's name: "hk_welcome_1" gives "hk_welcome_1.ogg"
    std::string pack_name;  // its name in the voice packs, where it differs ("fitball" vs "fitball ")
    std::map<std::string, std::string> words;  // language code -> what the hamster says, as it is written
    // Language code -> what espeak-ng is given to say it, where the written
    // words would be read wrong: pinyin with tone numbers, pointed Hebrew, a
    // respelling, or phonemes in [[...]].
    std::map<std::string, std::string> spoken;
    std::string source;  // file and line, for messages
};

// What espeak-ng says for a line in a language, and the voice that says it.
struct Speech {
    std::string text;
    std::string voice;
};
// The spoken form where the line has one, else its words.
Speech speech(const VoiceLine& line, const std::string& code);

// Parses one file's text; throws with the file and line on any fault: a
// language missing or given twice, an unknown code, a name that is no sound
// file name, words before the first name, a spoken form given twice or
// before its written words.
std::vector<VoiceLine> parse_voice_lines(const std::string& text, const std::string& file);

// The files of the generator's source folder `root` that hold voice lines,
// in the order of their names: a screen's file name, a room's folder name.
std::vector<std::filesystem::path> voice_line_files(const std::filesystem::path& root);

// Every voice line of those files, in their order; throws on a fault or on a
// name used twice.
std::vector<VoiceLine> read_voice_lines(const std::filesystem::path& root);

// The generator's source folder of the tree that the build was made from.
std::filesystem::path generator_folder();

}  // namespace assetgen::voice
