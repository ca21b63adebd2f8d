// The voice lines' files, read as the generator reads them, and every line of
// every language heard through espeak-ng's phonemes as it will speak it: in
// its own language from start to end, and every word with a vowel (a word of
// bare consonants is a language espeak-ng reads wrong, as unpointed Hebrew).
// The written words are what the game shows; where espeak-ng would read them
// wrong, the line's spoken form is what it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

#include "tests/tools/assetgen/espeak_phonemes.h"
#include "tools/assetgen/voice/voice_lines.h"

namespace {

using namespace assetgen::voice;
using assetgen_test::Notation;
using assetgen_test::spoken_phonemes;

// A block with every language, the given rows put after the English one.
std::string block(const std::string& extra_rows) {
    std::string text = "\"hello\"\nen Hello!\n" + extra_rows;
    for (const std::string& code : languages())
        if (code != "en") text += code + " Hello " + code + "!\n";
    return text;
}

TEST(VoiceLineFiles, ASpokenFormIsWhatEspeakIsGivenInTheVoiceForIt) {
    const std::string text = "\"hello\"\nen Hello!\nzh 你好！\nzh.spoken ni3 hao3!\nhe שלום!\nhe.spoken שָלוֹם!\n";
    std::string rest;
    for (const std::string& code : languages())
        if (code != "en" && code != "zh" && code != "he") rest += code + " Hello!\n";
    const auto lines = parse_voice_lines(text + rest, "t.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].words.at("zh"), "你好！");
    EXPECT_EQ(speech(lines[0], "zh").text, "ni3 hao3!");
    EXPECT_EQ(speech(lines[0], "zh").voice, "cmn-latn-pinyin");
    EXPECT_EQ(speech(lines[0], "he").text, "שָלוֹם!");
    EXPECT_EQ(speech(lines[0], "he").voice, "he");
    EXPECT_EQ(speech(lines[0], "de").text, "Hello!");
    EXPECT_EQ(speech(lines[0], "de").voice, "de");
    EXPECT_EQ(speech(lines[0], "en").voice, "en");
}

struct Broken {
    const char* why;
    std::string text;
    const char* message;  // a part of the error
};

class BrokenFiles : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenFiles, StopWithTheFileAndLine) {
    try {
        parse_voice_lines(GetParam().text, "room.txt");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("room.txt:"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenFiles,
                         ::testing::Values(Broken{"spoken_before_words", "\"hello\"\nen Hello!\nde.spoken Hallo!\n",
                                                  "comes before its words"},
                                           Broken{"spoken_twice",
                                                  block("de Hallo!\nde.spoken Hallo!\nde.spoken Hallo!\n"), "twice"},
                                           Broken{"unknown_spoken_code", block("xx.spoken Hi!\n"), "unknown language"},
                                           Broken{"empty_spoken_form", block("ru Привет!\nru.spoken\n"), "no words"},
                                           Broken{"language_twice", block("de Hallo!\n"), "twice"},
                                           Broken{"language_missing", "\"hello\"\nen Hello!\n", "has no"},
                                           Broken{"words_before_a_name", "en Hello!\n", "before the first name"}),
                         [](const auto& info) { return std::string(info.param.why); });

// The words of a phoneme line, split at blanks.
std::vector<std::string> words_of(const std::string& phonemes) {
    std::istringstream in(phonemes);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The sounds of an IPA word: each letter with the marks after it (stress,
// length, aspiration, palatalisation, tone numbers), an affricate as one.
std::vector<std::string> sounds_of(const std::string& word) {
    static const std::vector<std::string> kMarks = {"ˈ",      "ˌ",      "ː",      "ʰ",      "ʲ",      "ʷ",     "ʼ",
                                                    "\u0303", "\u032A", "\u0329", "\u0325", "\u031A", "\u0361"};
    static const std::vector<std::string> kAffricates = {"dʒ", "tʃ", "ts", "dz", "tɕ", "dʑ", "ʈʂ", "ɖʐ"};
    std::vector<std::string> out;
    for (std::size_t at = 0; at < word.size();) {
        std::size_t length = 1;
        while (at + length < word.size() && (static_cast<unsigned char>(word[at + length]) & 0xC0) == 0x80) ++length;
        const std::string letter = word.substr(at, length);
        at += length;
        const bool mark = std::find(kMarks.begin(), kMarks.end(), letter) != kMarks.end() ||
                          (letter.size() == 1 && std::isdigit(static_cast<unsigned char>(letter[0])));
        if (mark && !out.empty()) {
            out.back() += letter;
        } else if (!mark && !out.empty() &&
                   std::find(kAffricates.begin(), kAffricates.end(), out.back() + letter) != kAffricates.end()) {
            out.back() += letter;
        } else if (!mark) {
            out.push_back(letter);
        }
    }
    return out;
}

// A vowel, a consonant marked as a syllable of its own, or "??": espeak-ng's
// IPA for a phoneme it has no IPA letters for, always a compound vowel (German
// "Surr" is z'UR, "zˈ??").
bool is_vowel(const std::string& sound) {
    static const std::vector<std::string> kVowels = {"a", "e", "i", "o", "u", "y", "æ", "ɑ", "ɐ",      "ɒ", "ɔ", "ə",
                                                     "ɘ", "ɵ", "ɛ", "ɜ", "ɞ", "ɪ", "ʏ", "ʊ", "ʌ",      "ɤ", "ɯ", "ø",
                                                     "œ", "ɶ", "ɨ", "ʉ", "ɚ", "ɝ", "ᵻ", "ᵿ", "\u0329", "?"};
    for (const std::string& v : kVowels)
        if (sound.find(v) != std::string::npos) return true;
    return false;
}

// A word is heard as a word when it has a vowel, or when it leans on the
// next as a one-sound word does: a consonant alone or before a glide (the
// Slavic "в", "z", "с", the Portuguese "de" before a vowel, "dʒj").
bool heard_as_a_word(const std::string& word) {
    const std::vector<std::string> sounds = sounds_of(word);
    if (std::any_of(sounds.begin(), sounds.end(), is_vowel)) return true;
    return sounds.size() == 1 || (sounds.size() == 2 && (sounds[1] == "j" || sounds[1] == "w"));
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, EveryLineIsSpokenInItsLanguageWithAVowelInEveryWord) {
    const std::string code = GetParam();
    const std::regex switched(R"(\([a-z]{2,3}(-[a-z]+)*\))");  // "(en)", "(cmn)"
    for (const VoiceLine& line : read_voice_lines(generator_folder())) {
        const Speech said = speech(line, code);
        const std::string mnemonics = spoken_phonemes(said.text, said.voice, Notation::mnemonics);
        EXPECT_FALSE(std::regex_search(mnemonics, switched))
            << line.source << " " << line.name << " (" << code << ") switches language: " << mnemonics;
        for (const std::string& word : words_of(spoken_phonemes(said.text, said.voice, Notation::ipa)))
            EXPECT_TRUE(heard_as_a_word(word))
                << line.source << " " << line.name << " (" << code << "): \"" << word << "\" has no vowel";
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, EveryLanguage, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
