#pragma once
// The game runtime: rooms, instances and the frame.
//
// One frame: asynchronous events queued by worker threads are delivered, then
// begin step, alarms, step, end step, sprite animation, drawing by depth
// (larger depth first, so the smallest depth is in front), post-drawing, and
// finally a room change requested during the frame.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/graphics.h"
#include "engine/core/instance.h"
#include "engine/core/random.h"
#include "engine/core/room.h"
#include "engine/core/value.h"
#include "engine/core/view.h"

namespace eng {

class Runtime {
public:
    static constexpr int game_speed = 30;  // steps per second

    // graphics may be null: the runtime then draws into a NullGraphics of its own.
    explicit Runtime(Graphics* graphics = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Rooms.
    RoomId add_room(RoomDef def);
    const RoomDef& room_def(RoomId id) const { return rooms_.at(static_cast<std::size_t>(id)); }
    RoomId find_room(std::string_view name) const;
    // Rooms are numbered 0 to room_count() - 1 in the order they were added.
    std::size_t room_count() const { return rooms_.size(); }
    RoomId room() const { return room_; }
    std::string_view room_name() const;
    // Enters the first room at once (placed instances, creation code, room start).
    void start(RoomId first);
    // Requests a room change; it takes effect at the end of the current frame.
    void room_goto(RoomId id) { pending_room_ = id; }
    RoomId pending_room() const { return pending_room_; }

    // Instances. The arguments after the depth go to T's constructor, so that
    // what T needs from its creator is there for its creation event.
    template <class T, class... Args>
    T& create(double x, double y, double depth = 0, Args&&... args) {
        return static_cast<T&>(add_instance(std::make_unique<T>(std::forward<Args>(args)...), x, y, depth));
    }
    // Null for a type that cannot stand alone.
    Instance* create(const ObjectType& type, double x, double y, double depth = 0);
    Instance* find(InstanceId id) const;
    bool exists(InstanceId id) const { return find(id) != nullptr; }
    template <class T>
    T* get(InstanceId id) const {
        Instance* i = find(id);
        return i && i->is_a(T::object_type()) ? static_cast<T*>(i) : nullptr;
    }
    // Every live instance of T, descendants included, in creation order.
    // Instances created meanwhile are not visited.
    template <class T, class F>
    void each(F&& fn) const {
        const std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance* inst = instances_[i].get();
            if (inst->alive() && inst->is_a(T::object_type())) fn(static_cast<T&>(*inst));
        }
    }
    template <class T>
    T* first() const {
        for (const auto& inst : instances_)
            if (inst->alive() && inst->is_a(T::object_type())) return static_cast<T*>(inst.get());
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        each<T>([&](T&) { ++n; });
        return n;
    }
    // Every live instance in creation order.
    std::vector<Instance*> all_instances() const;

    // Runs one whole frame.
    void step();
    std::int64_t step_number() const { return steps_; }

    // Queues an asynchronous event for delivery to every instance between frames.
    // Safe to call from any thread.
    void post_async(ValueMap event);

    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Graphics& graphics() { return *graphics_; }
    const Graphics& graphics() const { return *graphics_; }
    View& view() { return view_; }

    // Ends the game after the current frame.
    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }

    // The game's own state, reachable from every instance.
    void set_context(void* context) { context_ = context; }
    void* context() const { return context_; }

private:
    friend class Instance;
    Instance& add_instance(std::unique_ptr<Instance> inst, double x, double y, double depth);
    void enter_room(RoomId id);
    void change_room();
    void deliver_async();
    void run_alarms();
    void animate_sprites();
    void draw();
    void free_destroyed();
    // Calls fn on every live instance that existed when the pass began.
    template <class F>
    void for_each_live(F&& fn) {
        const std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance* inst = instances_[i].get();
            if (inst->alive()) fn(*inst);
        }
        free_destroyed();
    }

    std::vector<RoomDef> rooms_;
    RoomId room_ = no_room;
    RoomId pending_room_ = no_room;
    std::vector<std::unique_ptr<Instance>> instances_;  // creation order
    std::unordered_map<InstanceId, Instance*> by_id_;
    std::unordered_map<RoomId, std::vector<std::unique_ptr<Instance>>> parked_;  // persistent rooms
    std::vector<Instance*> draw_order_;
    bool has_destroyed_ = false;
    InstanceId next_id_ = 100000;
    std::int64_t steps_ = 0;
    bool ended_ = false;

    std::mutex async_mutex_;
    std::deque<ValueMap> async_queue_;

    std::unique_ptr<NullGraphics> own_graphics_;
    Graphics* graphics_;
    Random random_;
    Clock clock_;
    View view_;
    void* context_ = nullptr;
};

}  // namespace eng
