/*
 * Feeds hand-built SDL events to an SdlInput and checks what the TouchInput behind it reports. Fed
 * events wait in a queue and show only once begin_frame runs, so a test feeds first, then starts a
 * frame, then reads devices and keys. Mouse and fingers share one set of numbered devices, and
 * device 0 serves the mouse or a finger, whichever holds it. Mouse coordinates are window pixels,
 * finger coordinates are fractions of the window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"
#include "engine/input/touch_input.h"

namespace {

using namespace eng::input;

const eng::View view{};
constexpr WindowSize window{1024, 575};

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// sdl is built from input, so input has to be declared first: members are constructed in the order
// of their declaration.
struct Fed {
    TouchInput input;
    SdlInput sdl{input};
    void operator()(const SDL_Event& e) { sdl.feed(e, window); }
    // Starts a new frame for all devices, not just the one returned. A test that wants a second
    // device of the same frame reads it through input, as another call would move on to the next
    // changes.
    const TouchDevice& frame(int device) {
        input.begin_frame(view, window);
        return input.device(device);
    }
};

TEST(SdlInput, MouseIsDeviceZero) {
    Fed f;
    f(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200));
    const TouchDevice& d = f.frame(0);
    EXPECT_TRUE(d.pressed);
    EXPECT_DOUBLE_EQ(d.x, 100);
    EXPECT_DOUBLE_EQ(d.y, 200);
    f(mouse_button(SDL_MOUSEBUTTONUP, 100, 200));
    EXPECT_TRUE(f.frame(0).released);
}

TEST(SdlInput, FingersTakeTheLowestFreeDevice) {
    Fed f;
    f(finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));   // device 0
    f(mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1));  // device 0 is held by a finger: ignored
    f(finger(SDL_FINGERDOWN, 72, 0.25f, 0.0f));  // device 1
    f(finger(SDL_FINGERUP, 71, 0.5f, 0.5f));
    f(finger(SDL_FINGERDOWN, 73, 1.0f, 1.0f));  // device 0 again, a frame later
    // Half of 1024 is 512 and half of 575 is 287.5. Device 0 has three changes waiting (down, up,
    // down), and they come out one per frame, hence three calls of frame.
    const TouchDevice& zero = f.frame(0);
    EXPECT_TRUE(zero.pressed);
    EXPECT_DOUBLE_EQ(zero.x, 512);
    EXPECT_DOUBLE_EQ(zero.y, 287.5);
    EXPECT_TRUE(f.input.device(1).pressed);
    EXPECT_DOUBLE_EQ(f.input.device(1).x, 256);
    EXPECT_TRUE(f.frame(0).released);
    const TouchDevice& again = f.frame(0);
    EXPECT_TRUE(again.pressed);
    EXPECT_DOUBLE_EQ(again.x, 1024);
}

TEST(SdlInput, SixthFingerAndMadeUpEventsAreIgnored) {
    Fed f;
    for (SDL_FingerID id = 1; id <= 6; ++id) f(finger(SDL_FINGERDOWN, id, 0.1f, 0.1f));
    // The five devices are taken by fingers 1 to 5, so finger 6 has none and its motion must move
    // nobody: x stays at 0.1 * 1024 = 102.4.
    f(finger(SDL_FINGERMOTION, 6, 0.9f, 0.9f));
    // SDL marks a mouse event made from a touch, and a touch made from the mouse, with these ids.
    // Taking them too would count one contact twice.
    f(mouse_button(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID));
    f(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    f.frame(0);
    for (int d = 0; d < device_count; ++d) {
        EXPECT_TRUE(f.input.device(d).held) << d;
        EXPECT_NEAR(f.input.device(d).x, 102.4, 1e-4) << d;
    }
}

TEST(SdlInput, BackspaceEscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (const SDL_Keycode sym : {SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_AC_BACK}) {
        Fed f;
        f(key(sym));
        f(key(sym, 1));  // a held key repeating is no new press
        f.frame(0);
        EXPECT_TRUE(f.input.back_pressed());
        // Back presses come out one per frame, so a repeat that had been queued would show up in
        // this second frame.
        f.frame(0);
        EXPECT_FALSE(f.input.back_pressed());
    }
    Fed f;
    f(key(SDLK_TAB));
    f.frame(0);
    EXPECT_TRUE(f.input.key_pressed("tab"));
    EXPECT_FALSE(f.input.back_pressed());
}

TEST(SdlInput, AltCountsWhileEitherAltKeyIsHeld) {
    for (const SDL_Keycode sym : {SDLK_LALT, SDLK_RALT}) {
        Fed f;
        f(key(sym));
        f.frame(0);
        EXPECT_TRUE(f.input.key_held("alt"));
        f(key(sym, 1));
        f.frame(0);
        EXPECT_TRUE(f.input.key_held("alt"));  // held over frames, repeats or not
        SDL_Event up = key(sym);
        up.type = SDL_KEYUP;
        f(up);
        f.frame(0);
        EXPECT_FALSE(f.input.key_held("alt"));
        EXPECT_FALSE(f.input.key_pressed("alt"));
    }
}

}  // namespace
