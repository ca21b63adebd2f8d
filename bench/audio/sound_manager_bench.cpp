// The sound manager's play latency: from play_file_snd of a name not yet open
// (the folder search, the stream's opening, the start) until SDL's dummy
// device has mixed its first samples into the device buffer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/testing.h"
#include "engine/storage/file_area.h"
#include "game/audio/obj_music_new.h"
#include "game/start/rooms.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace {

namespace fixture = eng::audio::fixture;
namespace fs = std::filesystem;

bool first_samples_mixed(const eng::audio::Mixer& mixer, eng::audio::PlayId play) {
    for (const auto& sound : mixer.playing())
        if (sound.id == play) return sound.position_seconds > 0.0;
    return false;
}

void BM_PlayFileSndToDeviceBuffer(benchmark::State& state) {
    eng::log::set_quiet(true);
    fixture::TempDir data, assets;
    // In the last folder searched, so that the search costs its most.
    const auto sound = fixture::sine(2.0, 44100, 2, 440, 0.3f);
    fs::create_directories(assets.path() / "menu");
    fixture::write_file(assets.path() / "menu" / "snd_first.ogg", fixture::encode_ogg(sound, 2, 44100));

    eng::platform::TestDevice device;
    eng::platform::TestRemoteAssets remote_assets;
    eng::platform::TestConsent consent;
    eng::platform::TestAssetCopy asset_copy;
    eng::audio::Mixer mixer{eng::audio::MixerOptions{.backend = eng::audio::Backend::dummy_device}};
    eng::Runtime rt;
    eng::storage::FileArea files(data.path(), assets.path());
    game::Game gm(rt, files,
                  game::RunConfig{{eng::platform::Os::desktop, &device, &remote_assets, &consent, &asset_copy},
                                  nullptr,
                                  &mixer,
                                  {},
                                  &game::register_rooms});
    gm.start();
    game::obj_music_new& manager = game::sound_manager(gm);

    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto play = manager.play_file_snd("snd_first");
        if (play == eng::audio::no_sound) {
            state.SkipWithError("the sound did not start");
            break;
        }
        while (!first_samples_mixed(mixer, play)) std::this_thread::yield();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        manager._stop({"snd_first"});  // the next play opens it anew
    }
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_PlayFileSndToDeviceBuffer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
