#pragma once
// Test sounds: sines and clicks of known length, encoded to Ogg Vorbis with
// libvorbisenc into a temporary folder.
#include <filesystem>
#include <string>
#include <vector>

namespace eng::audio::fixture {

// Interleaved samples: a sine on every channel, or only on the first when `left_only`.
std::vector<float> sine(double seconds, int rate, int channels, double frequency, float amplitude,
                        bool left_only = false);

std::vector<unsigned char> encode_ogg(const std::vector<float>& interleaved, int channels, int rate);

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes an encoded sound and returns its path.
    std::string add(const std::string& file_name, const std::vector<float>& interleaved, int channels, int rate) const;

private:
    std::filesystem::path path_;
};

}  // namespace eng::audio::fixture
