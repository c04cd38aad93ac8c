/*
 * Checks the life of objects and components: the order of their hooks, destruction, poses,
 * lookups, scenes and events. Most cases put a Witness on an object, which writes its hooks into
 * the diary of the fixture, and compare what Read returns after a number of frames. Creation and
 * enabling happen at once, while starting, updating and destruction wait for device.Step, so the
 * place of a Step between two checks matters.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/engine/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/tween.h"
#include "support/test_device.h"

namespace platform::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Writes each hook it receives into a shared diary, except the updates, which go to onUpdate so
// that a test can act from inside a frame.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary(diary) {}
    std::function<void()> onUpdate;

private:
    // The name is read when the hook runs, so an object has to be named before its hooks are due.
    void Note(const char* hook) { diary.push_back(Self().name + " " + hook); }
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuit() override { Note("quit"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }

    // Not owned, so the diary has to outlive the component.
    Diary& diary;
};

struct WithDiary {
    // Empties the diary as well, so each check sees only what happened since the last one.
    Diary Read() { return std::exchange(diary, {}); }
    Diary diary;
};

// The diary comes first among the bases and is therefore destroyed last, after the device whose
// objects may still write to it.
struct Objects : WithDiary, support::DeviceTest {
    // The template holds a pointer to the fixture and must not be used after it.
    Template Watched(std::string name) {
        return {.wire = [this, name = std::move(name)](Object& object) {
            object.name = name;
            object.Add<Witness>(diary);
        }};
    }
};

TEST_F(Objects, WakeTogetherAfterWiringAndHiddenOnesWaitUntilShown) {
    Object& root = Instantiate({.wire = [&](Object& object) {
        Watched("a").wire(object);
        Instantiate(Watched("b"), {.parent = object});
        Instantiate(Watched("hidden"), {.parent = object}).Hide();
        // Still inside the wiring of the root, so not even the children that are already complete
        // have been woken.
        EXPECT_THAT(diary, IsEmpty());
    }});
    // Creation runs through the whole tree before the first object is enabled, so an OnEnable can
    // count on its neighbours. The hidden one does not appear at all.
    EXPECT_THAT(Read(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    device.Step();
    EXPECT_THAT(Read(), ElementsAre("a started", "b started"));

    root.Find("hidden").Show();
    EXPECT_THAT(Read(), ElementsAre("hidden created", "hidden enabled"));
    root.Hide();
    // Only marks the object. It is still there to be enabled and started below, and goes at the
    // end of that frame.
    root.Find("hidden").Destroy();
    Read();
    root.Show();
    device.Step();
    // a and b were started before and are not started again.
    EXPECT_THAT(Read(), ElementsAre("a enabled", "b enabled", "hidden enabled", "hidden started", "hidden disabled",
                                    "hidden destroyed"));
}

TEST_F(Objects, DestructionWaitsForTheFramesEndAndThenRefsReadAsAbsent) {
    Object& parent = CreateObject("parent");
    const Ref<Witness> witness = Instantiate(Watched("child"), {.parent = parent}).GetComponent<Witness>();
    parent.Destroy();
    // The child goes with its parent, but only at the end of the frame, so the ref still holds
    // here.
    EXPECT_TRUE(witness);
    device.Step();
    EXPECT_FALSE(witness);
    // Using an absent ref throws an error that names the type.
    EXPECT_THAT([&] { witness->Show(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("absent Witness")));
}

TEST_F(Objects, TheActiveOnesOfATagAreFoundAndADelayedDestructionWaitsItsTime) {
    Object& first = CreateObject("First");
    Object& hidden = CreateObject("Hidden");
    Object& other = CreateObject("Other");
    first.tag = hidden.tag = "Bomb";
    hidden.Hide();
    other.AddChild("Below").tag = "Bomb";
    const std::vector<Ref<Object>> bombs = FindWithTag("Bomb");
    // First and Below. The hidden one is skipped, and Below counts although its parent has no tag.
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[0].Get(), &first);

    const Ref<Object>& bomb = bombs[0];
    bomb->DestroyAfter(1);
    device.Run(0.9);
    EXPECT_TRUE(bomb);
    device.Run(0.2);
    EXPECT_FALSE(bomb);
}

TEST(RandomNumbers, IntegerRangesLeaveOutTheirEndAndRealOnesStayInsideBoth) {
    support::TestDevice device;
    // With 300 draws from three values, the chance that one of them never comes up is negligible.
    std::set<int> drawn;
    for (int draw = 0; draw < 300; ++draw) {
        drawn.insert(Random::Range(4, 7));
        const float real = Random::Range(-0.5f, 0.5f);
        ASSERT_TRUE(real >= -0.5f && real <= 0.5f) << real;
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1);
    }
    EXPECT_EQ(drawn, (std::set{4, 5, 6}));
}

TEST_F(Objects, AnExceptionEndsOnlyItsOwnHook) {
    int updates = 0;
    Instantiate(Watched("broken")).Require<Witness>().onUpdate = [] { throw std::runtime_error("oops"); };
    Instantiate(Watched("sound")).Require<Witness>().onUpdate = [&] { ++updates; };
    // The faulty hook is called again in the second frame, so two faults are counted, and the
    // other object is updated in both.
    device.Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(device.runtime.FaultCount(), 2);
    EXPECT_THAT(device.TakeFaults(), testing::Each(HasSubstr("Witness on \"broken\": oops")));
}

TEST_F(Objects, OneHiddenAndShownDuringTheUpdatesIsUpdatedOnceAFrame) {
    int updates = 0;
    Witness& witness = Instantiate(Watched("blinker")).Require<Witness>();
    witness.onUpdate = [&] {
        ++updates;
        // Leaves and rejoins the updates while they are running. Being treated as new must not
        // earn a second update in the same frame.
        witness.Hide();
        witness.Show();
    };
    device.Step(3);
    EXPECT_EQ(updates, 3);
}

TEST_F(Objects, MayBeDestroyedFromInsideTheirOwnWork) {
    Event<> event;
    const std::vector<std::function<void(Witness&)>> ways = {
        [](Witness& w) { w.onUpdate = [&w] { w.Self().Destroy(); }; },
        [](Witness& w) {
            w.StartRoutine([&w]() -> Routine {
                co_await EndOfFrame();
                w.Self().Destroy();
                // The object is gone before the next frame, so the routine must not be resumed
                // after this.
                co_await NextFrame();
                ADD_FAILURE() << "a routine outlived its object";
            });
        },
        [](Witness& w) { Tween(w, 0.f, 1.f, [&w](float) { w.Self().Destroy(); }, {.seconds = 1}); },
        [](Witness& w) { w.InvokeRepeating(0, 0, [&w] { w.Self().Destroy(); }); },
        [&](Witness& w) { event.Subscribe(&w, [&w] { w.Self().Destroy(); }); },
    };
    for (const auto& way : ways) {
        const Ref<Object> object = Instantiate(Watched("doomed"));
        way(object->Require<Witness>());
        // One frame is enough for some of the ways. The others show that nothing calls back into
        // an object that is already gone.
        for (int frame = 0; frame < 3; ++frame) {
            // In the rounds after the destruction the subscription must have ended with its owner,
            // since the handler holds a reference to it.
            event();
            device.Step();
        }
        EXPECT_FALSE(object);
    }
}

TEST_F(Objects, PosesFollowTheirParentsAndSurviveAMove) {
    Object& parent = CreateObject("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.PoseVersion();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    EXPECT_NE(child.PoseVersion(), version);
    // The child at (0, 0, 1) is doubled to 2, turned onto the x axis and moved by 10.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4);

    // An object cannot go below its own child, which would close a circle.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
    // Keeps the place in the world, so the local position has to change.
    child.SetParent(nullptr);
    EXPECT_FALSE(child.Parent());
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4);
    // A zero direction says nothing about where to look, so the turn of 90 degrees stays.
    child.Face(Vec3(0));
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-4);
}

struct Marker : Component {};
// Derived from Marker, so a search for Marker has to find it too.
struct Badge : Marker {};

// What GetComponent answers is remembered, and must follow every component that comes or goes.
TEST_F(Objects, ComponentsAreFoundAfterEveryChange) {
    Object& object = CreateObject("object");
    // The failed search is remembered as well, and the Add below has to undo that.
    EXPECT_FALSE(object.GetComponent<Marker>());
    Badge& badge = object.Add<Badge>();
    EXPECT_EQ(object.GetComponent<Marker>().Get(), &badge);
    EXPECT_EQ(object.GetComponent<Badge>().Get(), &badge);
    Marker& marker = object.Add<Marker>();
    // Of several that fit, the one added first answers.
    EXPECT_EQ(object.GetComponent<Marker>().Get(), &badge);
    badge.DestroyComponent();
    device.Step();
    // Once the badge is gone at the end of the frame, the answer moves on to the one that remains.
    EXPECT_EQ(object.GetComponent<Marker>().Get(), &marker);
    EXPECT_FALSE(object.GetComponent<Badge>());
    marker.DestroyComponent();
    device.Step();
    EXPECT_FALSE(object.GetComponent<Marker>());
    // Where GetComponent answers with an absent ref, Require throws.
    EXPECT_THROW(object.Require<Marker>(), std::runtime_error);
}

// What is found by looking up the tree is kept by this version, so every change above must reach the bottom, in any
// order of changes and reads.
TEST_F(Objects, ALineageChangesWithEveryParentOrComponentAboveButNotWithAMove) {
    Object& top = CreateObject("top");
    Object& middle = top.AddChild("middle");
    Object& bottom = middle.AddChild("bottom");
    Object& other = CreateObject("other");
    // The changes build on one another and have to run in this order. Once middle hangs below
    // other and other below top, what happens to top still concerns bottom. Marking a component
    // for destruction changes nothing yet, the Step that removes it does. A new sibling is not
    // above bottom and does not count.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[&] { top.SetPosition({1, 2, 3}); }, false},
        {[&] { top.Add<Witness>(diary); }, true},
        {[&] { top.Add<Witness>(diary); }, true},
        {[&] { middle.SetParent(other); }, true},
        {[&] { other.SetParent(top); }, true},
        {[&] { top.Require<Witness>().DestroyComponent(); }, false},
        {[&] { device.Step(); }, true},
        {[&] { other.AddChild("sibling"); }, false},
        {[&] { bottom.SetSiblingIndex(0); }, false},
        {[&] { other.Add<Witness>(diary); }, true},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Read anew before each change, so that each has to make a difference of its own.
        const std::uint32_t before = bottom.LineageVersion();
        changes[i].first();
        EXPECT_EQ(bottom.LineageVersion() != before, changes[i].second) << "change " << i;
    }
}

TEST_F(Objects, ASceneLoadReplacesAllButWhatIsKept) {
    device.catalogue->scenes = {{"First", Watched("First")}, {"Second", Watched("Second")}, {"Extra", {}}};
    Scenes& scenes = Scenes::Instance();
    scenes.Load("First");
    scenes.Load("Extra", LoadMode::Additive);
    // Loads are only requested above and carried out here.
    device.Step();
    EXPECT_EQ(scenes.ActiveName(), "First");
    const Ref<Object> loose = CreateObject("loose"), kept = CreateObject("kept");
    // The two objects differ only in this call, and neither was made by a scene.
    kept->KeepAcrossScenes();
    Read();

    const Future<bool> loaded = scenes.Load("Second");
    device.Step();
    EXPECT_TRUE(loaded.Result());
    // The old scene is gone before the new one is created, and the new one starts within the same
    // frame.
    EXPECT_THAT(Read(),
                ElementsAre("First disabled", "First destroyed", "Second created", "Second enabled", "Second started"));
    EXPECT_FALSE(loose);
    EXPECT_FALSE(scenes.Find("Extra"));
    EXPECT_TRUE(kept);
}

TEST_F(Objects, ASceneThatCannotBeBuiltLeavesTheOldOneStanding) {
    // The wiring of Bad looks for a child that is not there and throws.
    device.catalogue->scenes = {{"Good", {}}, {"Bad", {.wire = [](Object& root) { root.Find("Nowhere"); }}}};
    Scenes::Instance().Load("Good");
    const Future<bool> bad = Scenes::Instance().Load("Bad"), unknown = Scenes::Instance().Load("Unknown");
    device.Step();
    EXPECT_FALSE(bad.Result());
    EXPECT_FALSE(unknown.Result());
    EXPECT_EQ(Scenes::Instance().ActiveName(), "Good");
    // Only the failed wiring counts as a fault. The unknown name is told by the result of its load
    // alone.
    EXPECT_THAT(device.TakeFaults(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Objects, QuitDeliversPauseFirstAndEndsTheFrames) {
    Instantiate(Watched("a")).Require<Witness>().onUpdate = [&] {
        // Assigned, not appended: this drops the notes from creation and start, and a second
        // update would wipe out the pause and the quit that are expected below.
        diary = {"update"};
        device.runtime.RequestQuit();
    };
    device.Step(3);
    EXPECT_THAT(Read(), ElementsAre("update", "a paused", "a quit"));
}

TEST(Events, SurviveChangesWhileBeingRaised) {
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Referable first, second, late;
    auto shortLived = std::make_unique<Referable>();
    Diary heard;
    event->Subscribe(&first, [&] {
        heard.push_back("first");
        // The handler goes on using its captures after this, so it has to be kept alive until it
        // returns.
        event->Unsubscribe(&first);
        // Added during the first round, so it is heard only from the second one on.
        event->Subscribe(&late, [&] { heard.push_back("late"); });
        shortLived.reset();
    });
    // Its owner is destroyed by the handler before it, so it must be skipped even in the round
    // that is already under way.
    event->Subscribe(shortLived.get(), [&] { heard.push_back("gone"); });
    event->Subscribe(&second, [&](int round) {
        heard.push_back("second");
        // The event is gone here, yet "late" still follows: a round that has begun is carried
        // through to its end.
        if (round == 2) event.reset();
    });
    (*event)(1);
    (*event)(2);
    EXPECT_THAT(heard, ElementsAre("first", "second", "second", "late"));
}

}  // namespace
}  // namespace platform::engine
