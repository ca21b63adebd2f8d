// Short sounds are decoded once: later plays and loop rounds come from what
// was kept, sample for sample the same; long sounds stream every time; the
// kept sounds stay within their budget and go with their streams.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_cache.h"
#include "engine/core/log.h"
#include "tests/engine/audio/mix_helpers.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

using fixture::mix_buffered;
using fixture::sine;

TEST(SoundCacheTest, AShortSoundPlaysAgainFromWhatWasKeptAfterItsFileIsGone) {
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual, .device_rate = 48000}};
    const std::string path = dir.add("snd_short.ogg", sine(0.6, 48000, 1, 660, 0.4f), 1, 48000);
    const StreamId stream = mixer.open_stream(path);
    ASSERT_NE(stream, no_sound);
    const PlayId first = mixer.play(stream, 10, false);
    const auto heard_first = mix_buffered(mixer, first, 0.3);
    fixture::mix_until_ended(mixer, first);
    std::filesystem::remove(path);
    const PlayId again = mixer.play(stream, 10, false);
    const auto heard_again = mix_buffered(mixer, again, 0.3);
    ASSERT_FALSE(heard_first.empty());
    EXPECT_EQ(heard_first, heard_again);
}

TEST(SoundCacheTest, EveryRoundOfAShortLoopIsTheFirstAgain) {
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual, .device_rate = 48000}};
    constexpr int kRound = 12000;  // frames: a quarter of a second
    const StreamId stream = mixer.open_stream(dir.add("snd_loop.ogg", sine(0.25, 48000, 2, 440, 0.4f), 2, 48000));
    const PlayId play = mixer.play(stream, 10, true);
    const auto out = mix_buffered(mixer, play, 1.0);
    // One second at 48000 frames and two channels is 96000 samples, which is four rounds of 24000.
    ASSERT_EQ(out.size(), std::size_t{48000} * 2);
    // Round 0 is the reference for rounds 1 to 3. The last index read is 3 * 24000 + 23999 =
    // 95999, the end of the buffer, so a gap or an extra frame at any seam shifts what follows and
    // shows up.
    for (int round = 1; round < 4; ++round) {
        for (int i = 0; i < kRound * 2; ++i)
            ASSERT_EQ(out[static_cast<std::size_t>(round) * kRound * 2 + i], out[i])
                << "round " << round << " at " << i;
    }
}

TEST(SoundCacheTest, ALongSoundIsNotKept) {
    // The quiet setting outlives the test, so it is switched back at the end.
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual, .device_rate = 44100}};
    const std::string path = dir.add("snd_long.ogg", sine(11.0, 44100, 1, 330, 0.4f), 1, 44100);
    const StreamId stream = mixer.open_stream(path);
    const PlayId first = mixer.play(stream, 10, false);
    EXPECT_GT(fixture::sounding_frames(fixture::mix_until_ended(mixer, first)), 44100 * 10);
    std::filesystem::remove(path);
    // Capturing starts only after the first play, so the single message counted below belongs to
    // the play whose file is gone.
    eng::log::Capture capture;
    const PlayId again = mixer.play(stream, 10, false);
    // The end is waited for, since the play need not have ended by the time play() returns its id.
    EXPECT_TRUE(fixture::wait_for([&] { return !mixer.is_playing(again); }));
    EXPECT_EQ(capture.count("snd_long"), 1);
    eng::log::set_quiet(false);
}

// The cache is searched by the address of a source, so two calls give two separate keys even for
// equal names.
std::shared_ptr<const SoundSource> source(const char* name) {
    return std::make_shared<const SoundSource>(SoundSource{name, name, nullptr});
}

TEST(SoundCacheTest, KeepsWithinItsBudgetTheMostRecentlyPlayedAndForgetsClosedStreams) {
    // One second at 1000 frames a second is 8000 bytes; room for two.
    SoundCache cache(2.0, 1000, 17000);
    // The limit on length includes its own value: 2.0 seconds is kept, 2.5 is not.
    EXPECT_TRUE(cache.keeps(2.0));
    EXPECT_FALSE(cache.keeps(2.5));
    auto a = source("a"), b = source("b"), c = source("c");
    cache.keep(a, std::vector<float>(2000, 0.1f));
    cache.keep(b, std::vector<float>(2000, 0.2f));
    // A lookup counts as a use. Without this one, a would be the oldest and would go in place of b
    // when c brings the total to 24000 bytes, over the 17000 allowed.
    EXPECT_NE(cache.find(a.get()), nullptr);  // a is now the most recent
    cache.keep(c, std::vector<float>(2000, 0.3f));
    EXPECT_NE(cache.find(a.get()), nullptr);
    EXPECT_EQ(cache.find(b.get()), nullptr);
    EXPECT_NE(cache.find(c.get()), nullptr);
    // The address is taken while c still holds it; afterwards it serves only as a key and is not
    // dereferenced here.
    const SoundSource* gone = c.get();
    { const auto closing = std::move(const_cast<std::shared_ptr<const SoundSource>&>(c)); }
    // The block above moves the pointer out of c and drops it at the closing brace, so the test no
    // longer holds that source, while a is still held and must stay.
    cache.forget_closed();
    EXPECT_EQ(cache.find(gone), nullptr);
    EXPECT_NE(cache.find(a.get()), nullptr);
}

}  // namespace
}  // namespace eng::audio
