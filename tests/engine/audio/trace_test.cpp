// The audio trace: one JSON object per line for what was heard.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

// A line that is not valid JSON, a blank one included, makes the parser throw and so fails the
// test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> read_lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

TEST(TraceTest, WritesOneJsonLinePerEvent) {
    fixture::TempDir dir;
    // With two voices, the loop and the first click fill the mixer, and the second click has to
    // evict the loop, which has the lower priority.
    Mixer mixer{MixerOptions{.backend = Backend::test, .max_voices = 2}};
    const auto trace = dir.path() / "audio.jsonl";
    ASSERT_TRUE(mixer.set_trace_file(trace.string()));
    const StreamId music = mixer.open_stream(dir.add("music.ogg", fixture::sine(1.0, 44100, 2, 441, 0.5f), 2, 44100));
    const StreamId click =
        mixer.open_stream(dir.add("x.ogg", fixture::sine(0.1, 44100, 1, 441, 0.5f), 1, 44100), "snd_click");
    mixer.set_stream_gain(music, 0.6f, 250);
    const PlayId loop = mixer.play(music, 1, true);
    mixer.advance_steps(3);
    const PlayId a = mixer.play(click, 10, false);
    mixer.set_gain(a, 0.5f, 0);
    mixer.advance_steps(2);
    const PlayId b = mixer.play(click, 10, false);  // evicts the loop
    mixer.pause_all();
    mixer.resume_all();
    mixer.advance_steps(1);  // a ends
    mixer.stop(b);
    // From here on nothing is written; the play that follows would otherwise be an eleventh event.
    mixer.set_trace_file("");
    mixer.play(click, 10, false);  // no longer traced

    // The mixer is still alive here, so the lines must already have reached the file.
    const auto events = read_lines(trace);
    // The checks below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(events.size(), 10U);
    // The fifth entry is the evicted loop, written before the play that took its voice.
    const std::vector<std::string> kinds = {"gain", "play",  "play",   "gain", "stop",
                                            "play", "pause", "resume", "end",  "stop"};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(events[i]["ev"], kinds[i]) << i;

    // The whole object is compared, so an extra or missing field fails too. The gain is the float
    // 0.6f widened to a double; a trace that wrote a plain 0.6 would not be equal to it.
    EXPECT_EQ(events[0], (nlohmann::json{{"t", 0},
                                         {"ev", "gain"},
                                         {"name", "music"},
                                         {"id", music},
                                         {"of", "stream"},
                                         {"gain", 0.6f},
                                         {"fade_ms", 250}}));
    EXPECT_EQ(events[1]["id"], loop);
    EXPECT_EQ(events[1]["stream"], music);
    EXPECT_EQ(events[1]["loop"], true);
    EXPECT_EQ(events[1]["priority"], 1);
    EXPECT_FLOAT_EQ(events[1]["gain"].get<float>(), 1.0f);  // the fade has only begun
    // Time is counted in steps, not in seconds.
    EXPECT_EQ(events[2]["t"], 3);
    EXPECT_EQ(events[2]["name"], "snd_click");
    EXPECT_EQ(events[3]["of"], "play");
    EXPECT_EQ(events[4]["id"], loop);
    EXPECT_EQ(events[4]["reason"], "evicted");
    EXPECT_EQ(events[8]["id"], a);
    EXPECT_EQ(events[8]["t"], 6);
    EXPECT_EQ(events[9]["id"], b);
    EXPECT_EQ(events[9]["reason"], "stop");
}

TEST(TraceTest, UnwritableTraceFileIsOneDebugLine) {
    eng::log::set_quiet(true);
    Mixer mixer{MixerOptions{.backend = Backend::test}};
    // The capture still sees the message although the log is quiet.
    eng::log::Capture capture;
    EXPECT_FALSE(mixer.set_trace_file("/nonexistent-folder/audio.jsonl"));
    EXPECT_EQ(capture.count("audio trace"), 1);
    eng::log::set_quiet(false);
}

}  // namespace
}  // namespace eng::audio
