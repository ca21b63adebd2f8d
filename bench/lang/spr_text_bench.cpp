// Building the whole text sprite array for one language, as after every
// visit to the language selection: the old sprites freed, every entry
// rendered, fitted and centred again.
#include <benchmark/benchmark.h>

#include <string>

#include "game/lang/spr_text.h"
#include "tests/game/lang/lang_fixture.h"

namespace {

const char* const languages[] = {"en", "ru", "ar", "th", "zh", "ko", "vi"};

void BM_RebuildSprText(benchmark::State& state) {
    const std::string code = languages[state.range(0)];
    lang_test::LangGame lg(code);
    game::LangState& lang = *game::lang_state(lg.game());
    for (auto _ : state) game::rebuild_spr_text(lg.game(), lang);
    state.SetLabel(code);
}
BENCHMARK(BM_RebuildSprText)->DenseRange(0, std::size(languages) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
