#include "tools/assetgen/art/sound_jobs.h"

#include "tools/assetgen/sound/ogg_vorbis.h"  // serial_for

namespace assetgen::art {

using namespace assetgen::sound;

Job ogg_job(std::string path, std::function<Pcm()> make, Kind kind) {
    return {path, [path, make, kind] { return OutFiles{{path, levelled_ogg(make(), kind, serial_for(path))}}; }};
}

Job loop_job(std::string path, TuneRecipe recipe) {
    return ogg_job(
        std::move(path), [recipe] { return looping_tune(recipe); }, Kind::loop);
}

Pcm finished(Pcm pcm) {
    fade_edges(pcm, 0.004);
    return pcm;
}

Pcm furniture_sound(Material material, bool opening, std::uint32_t seed) {
    Pcm pcm = silence(0.5);
    switch (material) {
        case Material::hinge:
            mix_in(pcm, creak(0.32, seed), 0.0, opening ? 0.5 : 0.3);
            mix_in(pcm, opening ? click(0.8) : thump(1.1), opening ? 0.3 : 0.28, 0.9);
            break;
        case Material::slide:
            mix_in(pcm, swish(0.3, 300, 1400, seed), 0.0, 0.6);
            mix_in(pcm, opening ? click(1.2) : thump(1.4), 0.28, 0.8);
            break;
        case Material::lid:
            // Opening steps up from 1760 to 2349 Hz, closing steps down from 1568 to 1175. The
            // seed plays no part here.
            mix_in(pcm, marimba(opening ? 1760 : 1568, 0.4, 2.0), 0.02, 0.6);
            mix_in(pcm, marimba(opening ? 2349 : 1175, 0.3, 2.0), 0.12, 0.35);
            mix_in(pcm, click(2.2), 0.0, 0.5);
            break;
        case Material::cardboard:
            mix_in(pcm, swish(0.22, 500, 2200, seed), 0.0, 0.7);
            mix_in(pcm, opening ? pop(0.8) : thump(1.8), 0.2, 0.7);
            break;
        case Material::leaves:
            // Swishes of 0.14 s start every 0.11 s, so they overlap, and the last ends at 0.47 s,
            // within the half second. Each has its own seed, and opening and closing sound alike.
            for (int i = 0; i < 4; ++i) mix_in(pcm, swish(0.14, 2000, 6000, seed + unsigned(i)), i * 0.11, 0.7);
            break;
    }
    return finished(pcm);
}

}  // namespace assetgen::art
