#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/large_blocks.h"

namespace eng {

Runtime::Runtime(Graphics* graphics) {
    keep_large_blocks_apart();
    if (!graphics) {
        own_graphics_ = std::make_unique<NullGraphics>();
        graphics = own_graphics_.get();
    }
    graphics_ = graphics;
}

Runtime::~Runtime() {
    for (auto& inst : instances_)
        if (inst->alive()) inst->on_cleanup();
    // Parked instances are all live, since change_room() leaves destroyed ones out.
    for (auto& [room, parked] : parked_)
        for (auto& inst : parked) inst->on_cleanup();
}

RoomId Runtime::add_room(RoomDef def) {
    rooms_.push_back(std::move(def));
    // The id is the index in rooms_, so rooms may be added but not reordered.
    return static_cast<RoomId>(rooms_.size() - 1);
}

RoomId Runtime::find_room(std::string_view name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<RoomId>(i);
    return no_room;
}

std::string_view Runtime::room_name() const {
    return room_ == no_room ? std::string_view{} : std::string_view{room_def(room_).name};
}

Instance& Runtime::add_instance(std::unique_ptr<Instance> inst, double x, double y, double depth) {
    Instance& ref = *inst;
    ref.id_ = next_id_++;
    ref.runtime_ = this;
    ref.x = ref.xstart = x;
    ref.y = ref.ystart = y;
    ref.depth = depth;
    by_id_.emplace(ref.id_, &ref);
    instances_.push_back(std::move(inst));
    // Runs last, when the instance can already be found by id and knows its runtime. The handler
    // may create more instances: the list may then move its pointers, but ref still names the same
    // object.
    ref.on_create();
    return ref;
}

Instance* Runtime::create(const ObjectType& type, double x, double y, double depth) {
    // A type that cannot stand alone (abstract, or needing its creator's arguments) makes nothing.
    std::unique_ptr<Instance> inst = type.make ? type.make() : nullptr;
    return inst ? &add_instance(std::move(inst), x, y, depth) : nullptr;
}

Instance* Runtime::find(InstanceId id) const {
    auto it = by_id_.find(id);
    // A destroyed instance keeps its entry until free_destroyed(), hence the check for alive.
    return it != by_id_.end() && it->second->alive() ? it->second : nullptr;
}

std::vector<Instance*> Runtime::all_instances() const {
    std::vector<Instance*> out;
    for (const auto& inst : instances_)
        if (inst->alive()) out.push_back(inst.get());
    return out;
}

void Runtime::start(RoomId first) { enter_room(first); }

void Runtime::enter_room(RoomId id) {
    room_ = id;
    auto parked = parked_.find(id);
    if (parked != parked_.end()) {
        // A persistent room comes back as it was left, without creation again.
        for (auto& inst : parked->second) {
            by_id_.emplace(inst->id_, inst.get());
            instances_.push_back(std::move(inst));
        }
        parked_.erase(parked);
    } else {
        const RoomDef& def = room_def(id);
        for (const PlacedInstance& p : def.instances) create(*p.type, p.x, p.y, p.depth);
        if (def.creation_code) def.creation_code(*this);
    }
    // Reaches every live instance, including persistent ones that came along from the room before.
    for_each_live([](Instance& i) { i.on_room_start(); });
}

void Runtime::change_room() {
    const RoomId target = pending_room_;
    // Cleared before any handler runs, so a room requested during the change stays pending for the
    // next step.
    pending_room_ = no_room;
    for_each_live([](Instance& i) { i.on_room_end(); });

    const bool keep = room_ != no_room && room_def(room_).persistent;
    std::vector<std::unique_ptr<Instance>> staying;
    for (auto& inst : instances_) {
        // A persistent instance travels on even out of a persistent room; it is not parked, so
        // returning does not bring a second one.
        if (inst->persistent && inst->alive()) {
            staying.push_back(std::move(inst));
            continue;
        }
        // The id goes out of the index before the instance is parked or freed, so find() cannot
        // return one that belongs to another room.
        by_id_.erase(inst->id_);
        if (!inst->alive()) continue;
        if (keep) {
            parked_[room_].push_back(std::move(inst));
        } else {
            inst->on_cleanup();
        }
    }
    instances_ = std::move(staying);
    enter_room(target);
}

void Runtime::free_destroyed() {
    if (!has_destroyed_) return;
    has_destroyed_ = false;
    std::erase_if(instances_, [this](const std::unique_ptr<Instance>& inst) {
        if (inst->alive()) return false;
        // The index entry must go while the instance still exists, because its id is read from it.
        by_id_.erase(inst->id_);
        return true;
    });
}

void Runtime::post_async(ValueMap event) {
    std::lock_guard lock(async_mutex_);
    async_queue_.push_back(std::move(event));
}

void Runtime::deliver_async() {
    std::deque<ValueMap> events;
    {
        std::lock_guard lock(async_mutex_);
        // Taking the whole queue frees the lock before handlers run, so a handler may call
        // post_async() itself; that event waits for the next step.
        events.swap(async_queue_);
    }
    for (const ValueMap& e : events) for_each_live([&](Instance& i) { i.on_async(e); });
}

void Runtime::run_alarms() {
    for_each_live([](Instance& inst) {
        for (int k = 0; k < alarm_count && inst.alive(); ++k) {
            int& a = inst.alarm[static_cast<std::size_t>(k)];
            // An alarm set to 3 fires on the third pass, and zero or less is idle. A handler that
            // sets a later alarm to 1 sees it fire in this same pass; setting its own to 1 fires
            // in the next.
            if (a > 0 && --a == 0) {
                a = -1;  // the handler may set it again
                inst.on_alarm(k);
            }
        }
    });
}

void Runtime::animate_sprites() {
    for_each_live([this](Instance& inst) {
        if (inst.sprite_index == no_sprite) return;
        // Comes before the test of image_speed, so skeletons are advanced even when that is 0.
        if (graphics_->is_skeleton(inst.sprite_index)) {
            inst.animate_skeleton();
            return;
        }
        if (inst.image_speed == 0) return;
        const int frames = graphics_->sprite_frames(inst.sprite_index);
        if (frames <= 0) return;
        inst.image_index += inst.image_speed;
        const bool wrapped = inst.image_index >= frames || inst.image_index < 0;
        if (wrapped) {
            // With 4 frames, 4.5 becomes 0.5; running backwards, -0.25 stays so under fmod and the
            // line below makes it 3.75.
            inst.image_index = std::fmod(inst.image_index, frames);
            if (inst.image_index < 0) inst.image_index += frames;
            inst.on_animation_end();
        }
    });
}

void Runtime::draw() {
    draw_order_.clear();
    for (const auto& inst : instances_)
        if (inst->alive() && inst->visible) draw_order_.push_back(inst.get());
    // Greater depth is drawn first and so lies behind; the stable sort keeps equal depths in list
    // order, which avoids flicker between frames.
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    graphics_->begin_frame(view_, room_ == no_room ? std::optional<int>(0) : room_def(room_).background);
    for (Instance* inst : draw_order_)
        if (inst->alive()) inst->on_draw();
    graphics_->end_room_drawing();
    for (Instance* inst : draw_order_)
        if (inst->alive()) inst->on_post_draw();
    graphics_->end_frame();
    // Only now is draw_order_ finished with, so the instances it points to can be freed.
    free_destroyed();
}

void Runtime::step() {
    ++steps_;
    deliver_async();
    for_each_live([](Instance& i) { i.on_begin_step(); });
    run_alarms();
    for_each_live([](Instance& i) { i.on_step(); });
    for_each_live([](Instance& i) { i.on_end_step(); });
    animate_sprites();
    draw();
    // Comes last, so that the old room completes its step and picture before its instances are
    // moved or freed.
    if (pending_room_ != no_room) change_room();
}

}  // namespace eng
