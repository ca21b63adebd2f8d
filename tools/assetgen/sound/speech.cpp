#include "tools/assetgen/sound/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace assetgen::sound {

namespace {

// The friendly variant adds breathiness and a softer timbre to the chosen language.
constexpr const char* kVariant = "+f3";
constexpr double kSilence = 0.01;

// Runs the espeak-ng program (no shell: the text is one argument) and returns
// the WAV file it writes to its standard output. A fresh process for every
// text keeps the result independent of what was spoken before.
std::string run_espeak(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for espeak-ng");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string wav;
    if (spawned == 0) {
        char buffer[65536];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) wav.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed");
    return wav;
}

std::uint32_t le32(const std::string& b, std::size_t at) {
    return std::uint32_t((unsigned char)b[at]) | std::uint32_t((unsigned char)b[at + 1]) << 8 |
           std::uint32_t((unsigned char)b[at + 2]) << 16 | std::uint32_t((unsigned char)b[at + 3]) << 24;
}

// 16-bit mono PCM out of a RIFF WAV; the data chunk runs to the end of the
// stream (a program writing to a pipe cannot go back to fill in its length).
Pcm parse_wav(const std::string& wav) {
    if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("espeak-ng wrote no WAV");
    Pcm pcm;
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        const std::string id = wav.substr(at, 4);
        const std::uint32_t size = le32(wav, at + 4);
        if (id == "fmt ") pcm.rate = int(le32(wav, at + 12));
        if (id == "data") {
            for (std::size_t i = at + 8; i + 1 < wav.size(); i += 2) {
                const auto sample =
                    std::int16_t(std::uint16_t((unsigned char)wav[i]) | std::uint16_t((unsigned char)wav[i + 1]) << 8);
                pcm.samples.push_back(sample / 32768.0f);
            }
            return pcm;
        }
        at += 8 + size;
    }
    throw std::runtime_error("espeak-ng wrote no sound");
}

}  // namespace

Pcm speak(const std::string& text, const VoiceSettings& settings) {
    Pcm pcm = parse_wav(
        run_espeak({"espeak-ng", "--stdout", "-v", settings.voice + kVariant, "-s",
                    std::to_string(settings.words_per_minute), "-p", std::to_string(settings.pitch), "--", text}));
    trim(pcm, kSilence);
    if (pcm.samples.empty()) throw std::runtime_error("espeak-ng spoke nothing for: " + text);
    fade_edges(pcm, 0.005);
    return pcm;
}

}  // namespace assetgen::sound
