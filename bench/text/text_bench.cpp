// Rendering a language's interface texts: the text-sprite array (direct and
// fitted entries at their sizes) and a run of thirty direct renders.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bench/text/interface_texts.h"
#include "engine/core/log.h"
#include "engine/text/text.h"

namespace {

using eng::text::TextStyle;

// The values index InterfaceTexts::texts directly, so their order must match the first nine texts
// there. The last two, privacy_policy and terms_of_use, have no key and are not part of the array.
enum Key { exit_, leave_feedback, like_game, no_internet, ok, other_games, rate_it, rate_us, yes };

// One entry of the text-sprite array: box_h 0 means direct rendering at box_w.
struct Entry {
    Key key;
    double size;
    int box_w;
    int box_h;
};

// no_internet is listed twice on purpose of size: once fitted into 500 x 40 at 28, once direct at
// width 800 at 32.
constexpr Entry kArray[] = {
    {other_games, 22, 110, 20},     {rate_us, 26, 190, 50},    {ok, 36, 250, 0},  {no_internet, 28, 500, 40},
    {leave_feedback, 26, 200, 100}, {like_game, 32, 500, 150}, {yes, 28, 400, 0}, {exit_, 42, 500, 0},
    {no_internet, 32, 800, 0},
};
constexpr const char* kEnglishButtons[] = {"Retry download", "Start en language", "Select another language"};

// An index outside the table throws from at(); each_language registers only valid ones.
const bench_text::InterfaceTexts& texts_of(std::int64_t index) {
    return bench_text::kInterfaceTexts.at(static_cast<std::size_t>(index));
}

// Fonts load on a thread's first render; the game pays that once per run.
void warm_up(std::string_view language) { benchmark::DoNotOptimize(eng::text::render("OK", TextStyle{}, 0, language)); }

// warm_up runs before the timed loop, so loading the fonts does not count towards the result.
void BM_TextSpriteArray(benchmark::State& state) {
    const auto& lang = texts_of(state.range(0));
    warm_up(lang.language);
    // Entry 11 is two texts on two lines.
    const std::string two_lines = std::string(lang.texts[like_game]) + "\n" + std::string(lang.texts[rate_it]);
    for (auto _ : state) {
        for (const Entry& e : kArray) {
            const TextStyle style{.size_px = e.size, .flags = eng::text::style_id::label};
            // The view points into two_lines, which is built once before the loop and outlives it,
            // so joining the strings is not timed.
            const std::string_view text = e.key == like_game ? std::string_view(two_lines) : lang.texts[e.key];
            if (e.box_h > 0) {
                benchmark::DoNotOptimize(eng::text::render_fitted(text, style, e.box_w, e.box_h, lang.language));
            } else {
                benchmark::DoNotOptimize(eng::text::render(text, style, e.box_w, lang.language));
            }
        }
        // These stay English in every language's run, yet are rendered with that language's code.
        // With the nine entries above they make twelve renders per iteration.
        for (const char* text : kEnglishButtons) {
            benchmark::DoNotOptimize(eng::text::render(text, TextStyle{.size_px = 26}, 200, lang.language));
        }
    }
    state.SetLabel(std::string(lang.language));
}

void BM_ThirtyTexts(benchmark::State& state) {
    const auto& lang = texts_of(state.range(0));
    warm_up(lang.language);
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            // Sizes cycle through 22, 26, 30, 34, 38 and 42 while the texts cycle through eleven.
            // Since 6 and 11 share no factor, no pair of text and size repeats within the thirty
            // renders.
            const TextStyle style{.size_px = 22.0 + (i % 6) * 4};
            benchmark::DoNotOptimize(eng::text::render(lang.texts[static_cast<std::size_t>(i) % lang.texts.size()],
                                                       style, 500, lang.language));
        }
    }
    state.SetLabel(std::string(lang.language));
}

void BM_FirstRenderOnANewThread(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh thread per iteration makes the font loading happen again. The time therefore
        // includes starting and joining the thread.
        std::thread worker([] { warm_up("en"); });
        worker.join();
    }
}

// Adds one run per language; the argument is the index that texts_of reads back through
// state.range(0).
void each_language(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < bench_text::kInterfaceTexts.size(); ++i) b->Arg(static_cast<std::int64_t>(i));
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_TextSpriteArray)->Apply(each_language);
BENCHMARK(BM_ThirtyTexts)->Apply(each_language);
BENCHMARK(BM_FirstRenderOnANewThread)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    eng::log::set_quiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
