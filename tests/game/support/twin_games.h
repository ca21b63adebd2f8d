#pragma once
// The same play on two games at once, one drawing every frame whole and one
// drawing only what changed since the last, with the generated assets at the
// room's own size: after every step both windows must show the same pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "tests/game/support/harness.h"

namespace testing_support {

class TwinGames {
public:
    TwinGames() : saving_(game(false)), whole_(game(true)) {}

    Harness& saving() { return *saving_; }
    Harness& whole() { return *whole_; }

    // The same touches (or anything else) on both games.
    void each(const std::function<void(Harness&)>& touch) {
        touch(*saving_);
        touch(*whole_);
    }
    // Steps both games, each step after `before` on each, comparing their windows after every one.
    void steps(int n, const std::function<void(Harness&)>& before = {}) {
        for (int i = 0; i < n; ++i, ++frame_) {
            for (Harness* g : {saving_.get(), whole_.get()}) {
                if (before) before(*g);
                g->steps(1);
            }
            const eng::Image a = saving_->game().renderer->read_window_pixels();
            const eng::Image b = whole_->game().renderer->read_window_pixels();
            ASSERT_FALSE(a.empty());
            ASSERT_TRUE(a.rgba == b.rgba) << "frame " << frame_ << " in " << saving_->room();
        }
    }

private:
    static std::unique_ptr<Harness> game(bool redraw_all) {
        HarnessOptions o;
        o.draw = true;
        o.window_w = 1024;
        o.window_h = 575;
        o.redraw_all = redraw_all;
        auto h = std::make_unique<Harness>(o);
        const fs::path generated = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
        for (const auto& entry : fs::directory_iterator(generated))
            fs::create_symlink(entry.path(), h->assets() / entry.path().filename());
        h->boot();
        return h;
    }

    std::unique_ptr<Harness> saving_, whole_;
    int frame_ = 0;
};

}  // namespace testing_support
