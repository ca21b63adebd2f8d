#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace {

using eng::Instance;
using eng::Runtime;

// Null while no Journal is alive, in which case note() drops its lines; this lets probes be used
// in tests that do not look at events.
std::vector<std::string>* journal = nullptr;

// The name comes from the instance's actual object type, so events inherited by obj_child are
// written under obj_child.
void note(const Instance& i, const std::string& what) {
    if (journal) journal->push_back(std::string(i.object().name) + ":" + what);
}

class obj_probe : public Instance {
    ENG_OBJECT(obj_probe, Instance)
public:
    void on_create() override { note(*this, "create"); }
    void on_destroy() override { note(*this, "destroy"); }
    void on_cleanup() override { note(*this, "cleanup"); }
    void on_begin_step() override { note(*this, "begin"); }
    void on_alarm(int n) override { note(*this, "alarm" + std::to_string(n)); }
    void on_step() override { note(*this, "step"); }
    void on_end_step() override { note(*this, "end"); }
    void on_draw() override { note(*this, "draw"); }
    void on_post_draw() override { note(*this, "post"); }
    void on_room_start() override { note(*this, "roomstart"); }
    void on_room_end() override { note(*this, "roomend"); }
    void on_async(const eng::ValueMap& e) override { note(*this, "async " + e.text("id")); }
};

class obj_child : public obj_probe {
    ENG_OBJECT(obj_child, obj_probe)
};

// Writes nothing to the journal, so it can stand beside a probe without changing the expected
// lines.
class obj_other : public Instance {
    ENG_OBJECT(obj_other, Instance)
};

// Points the global at its own lines for as long as it lives. Only one may be alive at a time.
// Tests declare it before the Runtime, so the Runtime is destroyed first and any event it still
// sends finds a valid journal.
struct Journal {
    std::vector<std::string> lines;
    Journal() { journal = &lines; }
    ~Journal() { journal = nullptr; }
};

TEST(Runtime, FrameRunsEventsInOrder) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    rt.create<obj_probe>(0, 0).alarm[3] = 1;
    // Drops the lines from creating the probe, so only those of the step remain.
    j.lines.clear();
    rt.step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"obj_probe:begin", "obj_probe:alarm3", "obj_probe:step",
                                                 "obj_probe:end", "obj_probe:draw", "obj_probe:post"}));
}

// An alarm set to 3 fires during the third step and then rests at -1. Running six steps shows that
// it fires once and does not start again by itself.
TEST(Runtime, AlarmFiresAfterItsCountOfSteps) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    auto& p = rt.create<obj_probe>(0, 0);
    p.alarm[0] = 3;
    std::vector<std::int64_t> fired_at;
    for (int s = 0; s < 6; ++s) {
        // Clearing before each step keeps one firing from being counted again in later steps.
        j.lines.clear();
        rt.step();
        for (auto& l : j.lines)
            if (l == "obj_probe:alarm0") fired_at.push_back(rt.step_number());
    }
    EXPECT_EQ(fired_at, std::vector<std::int64_t>{3});
    EXPECT_EQ(p.alarm[0], -1);
}

// room_goto only records the wish: the name stays rm_a until the step is over. The probe in the
// old room goes, the persistent keeper crosses over, and the new room's instances are placed
// before its creation code runs.
TEST(Runtime, RoomChangeTakesEffectAtEndOfFrame) {
    Journal j;
    Runtime rt;
    bool created = false;
    rt.add_room({"rm_a", false, 1024, 575, {{&obj_probe::object_type(), 10, 20, 5}}, {}});
    rt.add_room({"rm_b", false, 1024, 575, {{&obj_child::object_type(), 1, 2, 0}}, [&](Runtime& r) {
                     created = true;
                     EXPECT_EQ(r.count<obj_child>(), 1);  // placed instances exist before the creation code
                 }});
    rt.start(0);
    auto& keeper = rt.create<obj_other>(0, 0);
    keeper.persistent = true;
    ASSERT_EQ(rt.count<obj_probe>(), 1);
    EXPECT_EQ(rt.first<obj_probe>()->depth, 5);

    rt.room_goto(1);
    EXPECT_EQ(rt.room_name(), "rm_a");
    j.lines.clear();
    rt.step();
    EXPECT_EQ(rt.room_name(), "rm_b");
    EXPECT_TRUE(created);
    EXPECT_TRUE(rt.exists(keeper.id()));
    // The old room's probe ends its room and is removed without a destroy event;
    // the new room's child is created and starts the room.
    std::vector<std::string> tail(j.lines.end() - 4, j.lines.end());
    // Only the last four lines are compared, because the step's ordinary events come before the
    // change of room.
    EXPECT_EQ(tail, (std::vector<std::string>{"obj_probe:roomend", "obj_probe:cleanup", "obj_child:create",
                                              "obj_child:roomstart"}));
}

// The first room is marked persistent, so leaving it sets its instances aside instead of removing
// them. While away they are not counted, and on return the same instance comes back with its id
// and its changed x.
TEST(Runtime, PersistentRoomKeepsItsInstances) {
    Runtime rt;
    rt.add_room({"rm_keep", true, 1024, 575, {{&obj_other::object_type(), 0, 0, 0}}, {}});
    rt.add_room({"rm_else", false, 1024, 575, {}, {}});
    rt.start(0);
    auto* o = rt.first<obj_other>();
    o->x = 77;
    // The id is kept across the room changes, and the instance is looked up again afterwards
    // instead of through the old pointer.
    const auto id = o->id();
    rt.room_goto(1);
    rt.step();
    EXPECT_EQ(rt.count<obj_other>(), 0);
    rt.room_goto(0);
    rt.step();
    ASSERT_EQ(rt.count<obj_other>(), 1);  // not created a second time
    EXPECT_EQ(rt.first<obj_other>()->id(), id);
    EXPECT_EQ(rt.first<obj_other>()->x, 77);
}

TEST(Runtime, EachVisitsDescendantsInCreationOrder) {
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    auto& a = rt.create<obj_child>(0, 0);
    rt.create<obj_other>(0, 0);
    auto& b = rt.create<obj_probe>(0, 0);
    auto& c = rt.create<obj_child>(0, 0);
    std::vector<eng::InstanceId> seen;
    // Asking for obj_probe also visits obj_child, and the order is that of creation, not grouped
    // by type: child, probe, child. The obj_other made in between is skipped.
    rt.each<obj_probe>([&](obj_probe& p) { seen.push_back(p.id()); });
    EXPECT_EQ(seen, (std::vector<eng::InstanceId>{a.id(), b.id(), c.id()}));
    EXPECT_EQ(rt.count<obj_child>(), 2);
    EXPECT_NE(rt.get<obj_probe>(c.id()), nullptr);
    // The id exists, but its instance is not an obj_other, so the typed lookup gives null.
    EXPECT_EQ(rt.get<obj_other>(c.id()), nullptr);
}

// What an instance is given by its creator is there for its creation event.
class obj_given : public Instance {
    ENG_OBJECT(obj_given, Instance)
public:
    obj_given(std::string name, int n) : name_(std::move(name)), n_(n) {}
    void on_create() override { note(*this, name_ + std::to_string(n_)); }

private:
    std::string name_;
    int n_;
};

TEST(Runtime, ConstructorArgumentsArriveBeforeTheCreationEvent) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    obj_given& given = rt.create<obj_given>(1, 2, -3, "partner ", 7);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"obj_given:partner 7"}));
    EXPECT_EQ(given.depth, -3);
    // It needs its creator, so it cannot be made by its type alone.
    EXPECT_EQ(rt.create(obj_given::object_type(), 0, 0), nullptr);
}

// The killer is created first and acts in its begin step, before the victim's turn in that same
// event. The victim must get its destroy and cleanup and then nothing more, not even the begin
// step already under way.
TEST(Runtime, DestroyedInstanceGetsNoMoreEvents) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    struct obj_killer : public Instance {
        ENG_OBJECT(obj_killer, Instance)
    public:
        eng::InstanceId victim = eng::noone;
        void on_begin_step() override {
            // Looking the victim up by id makes this harmless in later steps, when the find gives
            // null.
            if (auto* v = runtime().find(victim)) v->destroy();
        }
    };
    auto& killer = rt.create<obj_killer>(0, 0);
    auto& victim = rt.create<obj_probe>(0, 0);
    killer.victim = victim.id();
    // The id is copied before the step, since the reference may no longer be valid once its
    // instance is destroyed.
    const auto victim_id = victim.id();
    j.lines.clear();
    rt.step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"obj_probe:destroy", "obj_probe:cleanup"}));
    EXPECT_FALSE(rt.exists(victim_id));
    EXPECT_EQ(rt.find(victim_id), nullptr);
}

TEST(Runtime, AsyncEventsArriveBetweenFramesFromAnyThread) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    rt.create<obj_probe>(0, 0);
    // Joining the thread makes sure the event is posted before the step begins. The step then
    // delivers it ahead of the probe's begin event.
    std::thread([&] { rt.post_async(eng::ValueMap{{"id", std::string("assets_copy")}}); }).join();
    j.lines.clear();
    rt.step();
    ASSERT_FALSE(j.lines.empty());
    EXPECT_EQ(j.lines.front(), "obj_probe:async assets_copy");
}

// Larger depths are drawn first and so end up behind. The two instances at depth 0 keep the order
// they were created in, which is why middle comes before middle2.
TEST(Runtime, DrawsLargerDepthFirst) {
    Journal j;
    Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    struct obj_named : public Instance {
        ENG_OBJECT(obj_named, Instance)
    public:
        std::string label;
        void on_draw() override { journal->push_back(label); }
    };
    for (auto [label, depth] : {std::pair{"middle", 0}, {"front", -10}, {"back", 100}, {"middle2", 0}}) {
        rt.create<obj_named>(0, 0, depth).label = label;
    }
    rt.first<obj_named>()->visible = true;
    j.lines.clear();
    rt.step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"back", "middle", "middle2", "front"}));
}

// Gives sprite 7 four frames and any other sprite none, so an animation has a length without an
// image being loaded.
class CountingGraphics : public eng::NullGraphics {
public:
    int sprite_frames(int sprite) const override { return sprite == 7 ? 4 : 0; }
};

TEST(Runtime, SpriteAnimationEndsWhenTheLastFramePasses) {
    CountingGraphics g;
    Runtime rt(&g);
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    struct obj_anim : public Instance {
        ENG_OBJECT(obj_anim, Instance)
    public:
        std::vector<std::int64_t> ends;
        void on_animation_end() override { ends.push_back(runtime().step_number()); }
    };
    auto& a = rt.create<obj_anim>(0, 0);
    a.sprite_index = 7;
    a.image_speed = 0.5;
    for (int s = 0; s < 16; ++s) rt.step();
    // Half a frame per step takes 8 steps to pass four frames, so the end comes at step 8 and,
    // after wrapping round, again at 16.
    EXPECT_EQ(a.ends, (std::vector<std::int64_t>{8, 16}));
}

// Only a is randomized, yet both generators must go on giving the same numbers, so a fixed seed
// outranks a later randomize().
TEST(Random, FixedSeedSurvivesRandomize) {
    eng::Random a, b;
    a.set_fixed_seed(42);
    b.set_fixed_seed(42);
    a.randomize(12345);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.irandom(1000), b.irandom(1000));
    for (int i = 0; i < 200; ++i) {
        // The bounds are given the wrong way round on purpose: either order is accepted, and
        // results stay from -2 to 3.
        const int v = a.irandom_range(3, -2);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
