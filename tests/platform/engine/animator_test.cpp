/*
 * Drives an Animator through clips written as JSON and checks which state it ends in, which events
 * it raises and where it puts the bones. Most cases build a Puppet, set triggers or call Play, and
 * advance the clock by exact amounts, either on the animator alone through After or by whole
 * frames through the device. The last case loads faulty clip sets and checks that the error names
 * the file and the place.
 */
#include "platform/engine/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/engine/template.h"
#include "platform/engine/time.h"
#include "support/test_device.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// The rest pose that the expected values build on: the arms at x = -1 and x = 1, and a hat that is
// switched off.
constexpr const char* kPuppet = R"({
  "Animator": {"clips": "puppet_clips"},
  "children": [{"name": "ArmL", "position": [-1, 0, 0]}, {"name": "ArmR", "position": [1, 0, 0]}, {"name": "Hat", "active": false}]
})";

// An event is its time in the clip, its name and the number handed to the subscriber. The numbers
// 1 to 5 differ, so a recorded sequence shows exactly which events came and in what order.
constexpr const char* kClips = R"({"clips": {
  "Idle": {"length": 1, "loop": true, "trigger": "Idle"},
  "Walk": {"length": 1, "loop": true, "trigger": "Walk", "speed": "Pace", "events": [[0, "Step", 1], [0.5, "Step", 2]]},
  "Punch": {"length": 0.2, "trigger": "Punch", "busy": true, "next": "Recover", "events": [[0.1, "Step", 3], [0.2, "Step", 4]]},
  "Recover": {"length": 0.05, "next": "Idle", "events": [[0.02, "Step", 5]]},
  "Fall": {"length": 1, "trigger": "Fall", "urgent": true},
  "Rise": {"length": 1, "trigger": "Rise", "from": ["Fall"]},
  "Swim": {"length": 1, "when": "Wet"},
  "Dry": {"length": 1, "when": "!Wet", "from": ["Swim"]},
  "Spread": {"length": 1, "fade": 0, "tracks": {"Arm*.x": {"Linear": [0, 2]}, "Hat.active": [[0.5, true]], "Missing.y": 1}},
  "Lift": {"length": 1, "fade": 0.5, "tracks": {"ArmR.position": [0, 4, 0], "ArmR.ry": 90, "ArmR.squash": 0.25}},
  "LiftLeft": {"like": "Lift", "mirror": true}
}})";

// A device with one animated object in it, which records the number of each Step event. It is
// Referable so that it can own its subscription.
struct Puppet : Referable {
    explicit Puppet(bool drawn = true) : device({.drawn = drawn}) {
        // Both assets have to be there before Instantiate, which looks up the puppet, whose
        // Animator in turn names the clips.
        device.AddAsset("puppet.json", kPuppet);
        device.AddAsset("puppet_clips.json", kClips);
        root = Instantiate({"puppet"});
        animator = root->Require<Animator>();
        animator->OnEvent("Step").Subscribe(this, [this](int step) { steps.push_back(step); });
    }

    Vec3 At(std::string_view bone) const { return root->Find(bone).LocalPosition(); }

    // Sets the triggers in the given order before a single Advance, so that they compete within
    // the same update. No device frame runs, which keeps the times exact.
    std::string_view After(std::initializer_list<std::string_view> triggers, float seconds = 0.01f) const {
        for (const std::string_view trigger : triggers) animator->SetTrigger(trigger);
        animator->Advance(seconds);
        return animator->State();
    }

    // Declared before the refs, so it is built before them and destroyed after them.
    support::TestDevice device;
    Ref<Object> root;
    Ref<Animator> animator;
    std::vector<int> steps;
};

TEST(Animator, ALongFrameSkipsNoEventAcrossLoopsAndFollowingClips) {
    Puppet puppet(false);
    // Punch ends at 0.2 and Recover at 0.25, so 0.3 seconds reach 0.05 into Idle. Event 4 lies
    // exactly on the end of Punch and event 5 at 0.22, and both must still come.
    EXPECT_EQ(puppet.After({"Punch"}, 0.3f), "Idle");
    EXPECT_THAT(std::exchange(puppet.steps, {}), ElementsAre(3, 4, 5));

    puppet.animator->SetFloat("Pace", 2);
    // At twice the pace 1.1 seconds are 2.2 seconds of the clip, which pass the events at 0, 0.5,
    // 1, 1.5 and 2.
    puppet.After({"Walk"}, 1.1f);
    EXPECT_THAT(puppet.steps, ElementsAre(1, 2, 1, 2, 1));
}

TEST(Animator, AskingAgainOrForTheUnknownChangesNothing) {
    Puppet puppet;
    puppet.animator->SetFloat("Pace", 1);
    // Seven steps of 0.1 pass the events at 0 and 0.5 once each. Had Play or the trigger started
    // the walk over, event 1 would come again.
    for (int i = 0; i < 7; ++i) {
        puppet.animator->Play("Walk");
        puppet.animator->Play("Moonwalk");
        puppet.After({"Walk", "Hop"}, 0.1f);
    }
    EXPECT_THAT(puppet.steps, ElementsAre(1, 2));
    EXPECT_EQ(puppet.animator->Length("Moonwalk"), 0);

    // Unlike Play, this goes back to the start of a clip that is already running, so the event at
    // 0 is raised again.
    puppet.animator->Restart("Walk");
    puppet.After({});
    EXPECT_THAT(puppet.steps, ElementsAre(1, 2, 1));
}

TEST(Animator, TriggersWaitForABusyClipUnlessUrgent) {
    Puppet puppet;
    EXPECT_EQ(puppet.After({"Punch", "Walk"}), "Punch");
    // Punch is over at 0.2, and the waiting Walk goes before the Recover that Punch names as its
    // next clip.
    EXPECT_EQ(puppet.After({}, 0.2f), "Walk");

    // The walk that was waiting must not lift the fallen.
    EXPECT_EQ(puppet.After({"Punch", "Walk", "Fall"}), "Fall");
    // Fall neither loops nor names a next clip, so it holds its end however long it is left.
    EXPECT_EQ(puppet.After({}, 5), "Fall");
    EXPECT_TRUE(puppet.animator->IsFinished());
}

TEST(Animator, WaysInRespectTheirStatesAndBools) {
    Puppet puppet;
    EXPECT_EQ(puppet.After({"Rise"}), "Idle");
    // Rise may only follow Fall. Both triggers are set before one Advance, so Fall has to be
    // entered first and Rise taken from there.
    EXPECT_EQ(puppet.After({"Fall", "Rise"}), "Rise");
    puppet.animator->SetBool("Wet", true);
    EXPECT_EQ(puppet.After({}), "Swim");
    puppet.animator->SetBool("Wet", false);
    // Dry also holds while Wet has never been set. Its "from" is what keeps the puppet in Idle at
    // the start of this test.
    EXPECT_EQ(puppet.After({}), "Dry");

    puppet.animator->SetTrigger("Walk");
    // Play drops the trigger that was waiting, or Walk would take over in the next update.
    puppet.animator->Play("Fall");
    EXPECT_EQ(puppet.After({}), "Fall");
}

TEST(Animator, PosesAreRelativeMirroredAndBlendBackToRest) {
    Puppet puppet;
    puppet.animator->Play("Spread");
    puppet.After({}, 0.75f);
    // Three quarters of the way from 0 to 2 is 1.5, added to the rest position of 1. The same
    // track moves the left arm the other way, from -1 to -2.5.
    EXPECT_FLOAT_EQ(puppet.At("ArmR").x, 2.5f);
    EXPECT_FLOAT_EQ(puppet.At("ArmL").x, -2.5f);
    EXPECT_TRUE(puppet.root->Find("Hat").IsActive());

    puppet.animator->Play("LiftLeft");
    puppet.After({}, 0.25f);
    // Halfway through the fade of 0.5 seconds, ArmR is midway between 2.5 and its rest at 1, and
    // ArmL midway between 0 and 4. The hat cannot be half on, so it goes back at once.
    EXPECT_NEAR(puppet.At("ArmR").x, 1.75f, 1e-4);
    EXPECT_NEAR(puppet.At("ArmL").y, 2, 1e-4);
    EXPECT_FALSE(puppet.root->Find("Hat").IsActive());

    puppet.After({}, 0.25f);
    EXPECT_EQ(puppet.At("ArmR"), Vec3(1, 0, 0));
    EXPECT_NEAR(puppet.root->Find("ArmL").Forward().x, -1, 1e-4);
    // A squash of 0.25 widens the other two axes by 1 / sqrt(0.25) = 2, which keeps the volume.
    EXPECT_EQ(puppet.root->Find("ArmL").LocalScale(), Vec3(2, 0.25f, 2));
}

TEST(Animator, AServerSwitchesObjectsButPosesOnlyOnceABoneIsRead) {
    Puppet puppet(false);
    puppet.animator->Play("Spread");
    Time::SetScale(2);
    puppet.device.Run(0.3);
    // Twice the speed makes 0.6 seconds of the clip, past the key at 0.5 that switches the hat on.
    // The arm still stands at rest, since nothing has asked for it yet.
    EXPECT_TRUE(puppet.root->Find("Hat").IsActive());
    EXPECT_EQ(puppet.At("ArmR").x, 1);

    // Asking for the bone is what starts the posing. At 0.6 the arm is near 1 + 1.2, with some
    // room for how the frames divide the time.
    EXPECT_NEAR(puppet.animator->Bone("ArmR").Position().x, 2.2f, 0.1f);
    puppet.device.Run(1);
    EXPECT_FLOAT_EQ(puppet.At("ArmR").x, 3);
}

TEST(Animator, ReactivationStartsAfresh) {
    Puppet puppet;
    puppet.animator->Play("Spread");
    puppet.device.Run(1);
    puppet.animator->SetTrigger("Fall");
    puppet.root->Hide();
    puppet.root->Show();
    // The pose is back at rest before any frame has run, and the waiting Fall is forgotten too.
    EXPECT_EQ(puppet.At("ArmR").x, 1);
    puppet.device.Step();
    EXPECT_EQ(puppet.animator->State(), "Idle");
    EXPECT_FALSE(puppet.root->Find("Hat").IsActive());
}

TEST(Animator, SwappingTheSetMidClipNeitherRepeatsNorLosesAnEvent) {
    Puppet puppet;
    puppet.device.AddAsset("slow.json",
                           R"({"include": ["puppet_clips"], "clips": {"Punch": {"like": "Punch", "length": 2}}})");
    puppet.After({"Punch"}, 0.15f);
    puppet.animator->SetClips(ClipSet::Load("slow"));
    // The swap keeps the share of the clip that has been played, not the seconds: 0.15 of 0.2
    // becomes 1.5 of 2. This step reaches 1.9, and the next one passes the end, where event 4 now
    // lies, and runs through Recover into Idle.
    puppet.After({}, 0.4f);
    EXPECT_THAT(puppet.steps, ElementsAre(3));
    EXPECT_EQ(puppet.After({}, 0.2f), "Idle");
    EXPECT_THAT(puppet.steps, ElementsAre(3, 4, 5));
}

TEST(Animator, AHandlerMayLeaveTheClipOrRemoveTheObject) {
    const std::vector<std::function<void(Puppet&)>> handlers{
        [](Puppet& puppet) { puppet.animator->Play("Fall"); },
        [](Puppet& puppet) { puppet.animator->Reset(); },
        [](Puppet& puppet) { puppet.animator->SetClips(nullptr); },
        [](Puppet& puppet) { puppet.root->Hide(); },
        [](Puppet& puppet) { puppet.root->Destroy(); },
    };
    for (const auto& handler : handlers) {
        Puppet puppet;
        // Runs after the subscription made by the constructor, so event 3 is recorded before the
        // handler acts. Events 4 and 5 must then stay away, although the animator is still in the
        // middle of raising.
        puppet.animator->OnEvent("Step").Subscribe(&puppet, [&] { handler(puppet); });
        puppet.animator->Play("Punch");
        puppet.device.Run(1);
        EXPECT_THAT(puppet.steps, ElementsAre(3));
    }
}

TEST(ClipSet, AMistakeIsReportedWithItsFileAndPlace) {
    // The last entry closes the clips early and leaves "poses" open, so that the braces of the
    // format string below complete the file.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "clips.A: a clip needs a length"},
        {R"({"length": 1, "lop": true})", "clips.A.lop: unknown member"},
        {R"({"length": 1, "next": "B"})", "clips.A.next: there is no clip \"B\""},
        {R"({"length": 1, "with": ["grin"]})", "clips.A.with[0]: there is no pose"},
        {R"({"length": 1, "events": [[2, "Late"]]})", "clips.A.events[0]: the time lies outside"},
        {R"({"length": 1, "tracks": {"Head.tilt": 1}})", "\"tilt\" is no channel"},
        {R"({"length": 1, "tracks": {"Head.x": [[0.5, 1], [0.2, 2]]}})", "Head.x[1]: the times must rise"},
        {R"({"length": 1, "tracks": {"Head.position": [[0, 1]]}})", "expected [time, x, y, z]"},
        {R"({"length": 1, "tracks": {"Head.x": {"Wobble": [0, 1]}}})", "\"Wobble\" is no ease"},
        {R"({"length": 1, "tracks": {"Head.x": []}})", "expected at least two values"},
        {R"({"length": 1}}, "include": ["bad"], "poses": {)", "include[0]: the file includes itself"},
    };
    for (const auto& [clip, problem] : cases) {
        support::TestDevice device;
        device.AddAsset("bad.json", fmt::format(R"({{"clips": {{"A": {}}}}})", clip));
        EXPECT_THAT([] { ClipSet::Load("bad"); },
                    testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("bad.json"), HasSubstr(problem))));
    }
}

}  // namespace
