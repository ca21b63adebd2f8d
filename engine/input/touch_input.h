#pragma once
// The touch devices and keys as the game sees them, one frame at a time.
//
// The platform layer and scripts queue what happened (a finger down, moved or
// up, the back key, a key) with positions in window pixels. begin_frame takes
// the queued events into the frame's state and maps every position into the
// room through the view of that frame, so a finger held still follows a
// moving camera. Each device changes at most once a frame: a press and its
// release that arrive between two frames are seen in two frames, so every
// press is seen while the finger is down.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/view.h"
#include "engine/input/window_mapping.h"

namespace eng::input {

constexpr int device_count = 5;

struct TouchDevice {
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;
    double x = 0, y = 0;  // room units
};

class TouchInput {
public:
    // Queued between frames; positions in window pixels. Devices outside 0 to 4 are ignored.
    void push_down(int device, Point pixel);
    void push_move(int device, Point pixel);
    void push_up(int device);
    void push_back();
    void push_key(std::string name);
    // A key that counts while it is held (the desktop's Alt): down, then up.
    void push_key_held(std::string name, bool held);
    // Forgets the queue and the state, as if no finger had ever touched.
    void clear();

    // Takes the queued events of one frame and maps the positions into the room.
    void begin_frame(const View& view, WindowSize window);

    const TouchDevice& device(int i) const { return devices_[static_cast<std::size_t>(i)]; }
    bool back_pressed() const { return back_pressed_; }
    // Takes the back key out of this frame's state, so nobody else sees it.
    void consume_back() { back_pressed_ = false; }
    bool key_pressed(std::string_view name) const;
    bool key_held(std::string_view name) const;

private:
    struct Event {
        enum class Kind { down, move, up, back, key, key_down, key_up } kind;
        int device = 0;
        Point pixel;
        std::string key;
    };
    void push(Event e);

    std::deque<Event> queue_;
    std::array<Point, device_count> pixels_{};
    std::array<TouchDevice, device_count> devices_{};
    bool back_pressed_ = false;
    std::vector<std::string> keys_;
    std::vector<std::string> held_keys_;
};

}  // namespace eng::input
