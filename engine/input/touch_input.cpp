/*
 * Turns events that arrive at any moment between frames into a state that holds still for one
 * frame. The push calls only append to one queue; begin_frame goes through it in arrival order,
 * puts back what must wait, then works out each device's room position from its last window pixel.
 * The queries read that result, so a pushed event stays unseen until the next begin_frame. Nothing
 * here locks, so pushing and begin_frame must not run at the same time.
 */
#include "engine/input/touch_input.h"

#include <algorithm>

namespace eng::input {

void TouchInput::push(Event e) {
    const bool touch = e.kind == Event::Kind::down || e.kind == Event::Kind::move || e.kind == Event::Kind::up;
    // begin_frame indexes its arrays by the device with no further check, so a bad number has to
    // stop here. Back and key events carry device 0.
    if (touch && (e.device < 0 || e.device >= device_count)) return;
    queue_.push_back(std::move(e));
}

void TouchInput::push_down(int device, Point pixel) { push({Event::Kind::down, device, pixel, {}}); }
void TouchInput::push_move(int device, Point pixel) { push({Event::Kind::move, device, pixel, {}}); }
void TouchInput::push_up(int device) { push({Event::Kind::up, device, {}, {}}); }
void TouchInput::push_back() { push({Event::Kind::back, 0, {}, {}}); }
void TouchInput::push_key(std::string name) { push({Event::Kind::key, 0, {}, std::move(name)}); }
void TouchInput::push_key_held(std::string name, bool held) {
    push({held ? Event::Kind::key_down : Event::Kind::key_up, 0, {}, std::move(name)});
}

void TouchInput::clear() {
    queue_.clear();
    pixels_ = {};
    devices_ = {};
    back_pressed_ = false;
    keys_.clear();
    held_keys_.clear();
}

void TouchInput::begin_frame(const View& view, WindowSize window) {
    // These flags and the key names last one frame; held, the held keys and the pixels carry over.
    for (TouchDevice& d : devices_) d.pressed = d.released = false;
    back_pressed_ = false;
    keys_.clear();

    // An event waits for the next frame once its device changed this frame,
    // and so does everything after it on that device, to keep their order.
    std::array<bool, device_count> changed{}, waiting{};
    bool back_waiting = false;
    std::deque<Event> later;
    for (Event& e : queue_) {
        const auto k = static_cast<std::size_t>(e.device);
        switch (e.kind) {
            case Event::Kind::down:
            case Event::Kind::up: {
                // With down, up, down queued for one device, this frame takes the first down, the
                // next frame the up and the third frame the last down.
                if (changed[k] || waiting[k]) {
                    waiting[k] = true;
                    later.push_back(std::move(e));
                    break;
                }
                TouchDevice& d = devices_[k];
                const bool down = e.kind == Event::Kind::down;
                // An up carries no position, so the device stays at its last pixel.
                if (down) pixels_[k] = e.pixel;
                if (d.held == down) break;  // a second down is a move, a second up nothing
                d.held = down;
                (down ? d.pressed : d.released) = true;
                changed[k] = true;
                break;
            }
            case Event::Kind::move:
                // A move after this frame's press applies at once. One behind a waiting press or
                // release waits too, or the finger would move before that event.
                if (waiting[k]) {
                    later.push_back(std::move(e));
                } else {
                    pixels_[k] = e.pixel;
                }
                break;
            case Event::Kind::back:
                if (back_pressed_ || back_waiting) {
                    back_waiting = true;
                    later.push_back(std::move(e));
                } else {
                    back_pressed_ = true;
                }
                break;
            case Event::Kind::key: keys_.push_back(std::move(e.key)); break;
            case Event::Kind::key_down:
                if (!key_held(e.key)) held_keys_.push_back(std::move(e.key));
                break;
            case Event::Kind::key_up: std::erase(held_keys_, e.key); break;
        }
    }
    // What waits keeps its order and stays ahead of events pushed before the next frame.
    queue_ = std::move(later);

    // A device that was never touched maps pixel 0, 0, the window's corner.
    for (std::size_t k = 0; k < devices_.size(); ++k) {
        const Point room = window_to_room(view, window, pixels_[k]);
        devices_[k].x = room.x;
        devices_[k].y = room.y;
    }
}

bool TouchInput::key_pressed(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

bool TouchInput::key_held(std::string_view name) const {
    return std::find(held_keys_.begin(), held_keys_.end(), name) != held_keys_.end();
}

}  // namespace eng::input
