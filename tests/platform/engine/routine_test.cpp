/*
 * Checks how routines, futures, tweens, curves, rotations and separate runtimes behave when time
 * moves by stepped frames. The routine tests mainly start Mark coroutines, which append a letter
 * to one shared string when their wait ends, so the string records both what ran and in what
 * order. Stepping the device moves time, 60 steps to a second, and the results are compared
 * between steps. The curve, angle and direction tests need no frames, and the last test runs two
 * devices side by side.
 */
#include <gmock/gmock.h>

#include "platform/engine/future.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"
#include "support/test_device.h"

namespace platform::engine {
namespace {

using testing::ElementsAre;

struct Routines : support::DeviceTest {
    Component& actor = CreateObject("actor").Add<Component>();
    std::string trace;

    Routine Mark(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }
};

Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error("no answer");
    co_return 42;
}

TEST_F(Routines, RunAtOnceAndEveryWaitButTheFramesEndLastsAFrame) {
    // Starting them from a delayed call puts the start inside a frame, so the first Step still has
    // its end of frame ahead: 'e' comes then, while the zero-second wait and the condition that
    // already holds come back a frame later.
    actor.Invoke(0, [&] {
        actor.StartRoutine(Mark(Seconds(0), 's'));
        actor.StartRoutine(Mark(Until([] { return true; }), 'u'));
        actor.StartRoutine(Mark(EndOfFrame(), 'e'));
    });
    device.Step();
    EXPECT_EQ(trace, "e");
    device.Step();
    EXPECT_EQ(trace, "esu");
}

TEST_F(Routines, ADeadlineWaitEndsWhenItsConditionHoldsOrItsTimeIsUp) {
    bool ready = false;
    actor.StartRoutine(Mark(Until([&] { return ready; }, 1), 't'));
    actor.StartRoutine(Mark(Until([&] { return ready; }, 10), 'c'));
    // 55 steps are 0.92 s and 65 are 1.08 s, so the one-second limit falls between the two checks
    // and the ten-second one far beyond both.
    device.Step(55);
    EXPECT_EQ(trace, "");
    device.Step(10);
    EXPECT_EQ(trace, "t");
    ready = true;
    device.Step();
    EXPECT_EQ(trace, "tc");
}

TEST_F(Routines, TheTimeScaleSpeedsUpAllButRealTime) {
    Time::SetScale(2);
    Stopwatch watch;
    watch.Start();
    actor.StartRoutine(Mark(RealSeconds(1), 'r'));
    actor.StartRoutine(Mark(Seconds(1), 's'));
    // At scale 2 a scaled second takes 30 frames and a real one 60, so 's' is due on the 30th step
    // and 'r' by the 60th.
    device.Step(29);
    EXPECT_EQ(trace, "");
    device.Step();
    EXPECT_EQ(trace, "s");
    device.Step(30);
    EXPECT_EQ(trace, "sr");
    EXPECT_NEAR(watch.Elapsed(), 1, 1e-6);
}

TEST_F(Routines, ANestedRoutineHandsUpItsResultOrItsException) {
    actor.StartRoutine([&]() -> Routine {
        trace = std::to_string(co_await Answer(false));
        // Throws after its frame, which ends this routine here: "went on" is never stored and the
        // error turns up among the device's faults.
        co_await Answer(true);
        trace = "went on";
    });
    device.Step(5);
    EXPECT_EQ(trace, "42");
    EXPECT_THAT(device.TakeFaults(), ElementsAre(testing::HasSubstr("no answer")));
}

TEST_F(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
    actor.StartRoutine(Mark(Seconds(1), 'r'));
    actor.StartLastingRoutine(Mark(Seconds(1), 'l'));
    actor.InvokeRepeating(0.5, 1, [&] { trace += 'i'; });
    actor.Hide();
    actor.StartRoutine(Mark(Seconds(1), 'n'));
    actor.Show();
    // Hiding ended 'r', and 'n' was started while hidden, so neither returns. By 2 s the repeating
    // call has fired at 0.5 and 1.5, with 'l' between them at 1; destroying the object then
    // prevents the calls due at 2.5 and 3.5.
    device.Run(2);
    actor.Self().Destroy();
    device.Run(2);
    EXPECT_EQ(trace, "ili");
}

TEST_F(Routines, OneThatStopsThemAllRunsOnToItsNextWait) {
    actor.StartRoutine(Mark(Seconds(1), 'o'));
    const RoutineHandle stopper = actor.StartRoutine([&]() -> Routine {
        co_await NextFrame();
        actor.StopAllRoutines();
        trace += 'a';
        // The stopped routine gets as far as this await and no further, so 'b' is never added.
        co_await Mark(NextFrame(), 'b');
    });
    device.Run(2);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(stopper.IsRunning());
}

TEST_F(Routines, AFutureNeverAnswersInsideTheCallOrToTheDead) {
    Object& doomed = CreateObject("doomed");
    const auto future = Future<char>::Resolved('x');
    future.Resolve('y');
    // Already answered with 'x', yet the callback waits for a step; the second Resolve changed
    // nothing.
    future.Then(&actor, [&](char answer) { trace += answer; });
    EXPECT_EQ(trace, "");

    const Future<char> late;
    late.Then(&doomed, [&](char answer) { trace += answer; });
    doomed.Destroy();
    device.Step();
    late.Resolve('z');
    device.Step();
    EXPECT_EQ(trace, "x");
}

TEST_F(Routines, ATweenStartsAfterItsDelayAndLandsExactly) {
    Object& object = actor.Self();
    // The start point is read when the delay ends, not here: from x = 2 to 10 at speed 4 takes 2
    // s, so after 2 s, one of them spent moving, x is 6, and after 3 s it is 10.
    TweenPosition(object, {10, 0, 0},
                  {.speed = 4, .delay = 1, .ease = Ease::Linear, .onComplete = [&] { trace += 'c'; }});
    object.SetPosition({2, 0, 0});
    device.Run(2);
    EXPECT_NEAR(object.Position().x, 6, 0.01);
    device.Run(1.1);
    EXPECT_EQ(object.Position().x, 10);

    TweenScale(object, Vec3(3), {.seconds = 1, .ease = Ease::Linear});
    device.Run(0.5);
    EXPECT_NEAR(object.LocalScale().x, 2, 0.05);
    device.Run(0.6);
    EXPECT_EQ(object.LocalScale().x, 3);
    EXPECT_EQ(trace, "c");
}

TEST(Curves, EasesHaveNoJumpsAndKeysAreNeverOvershot) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease.value, t), Eased(ease.value, t + 0.001f), 0.02) << ease.name << " at " << t;
        }
    });
    const Curve curve{{0, 0}, {0.1f, 1}, {2, 1.1f}, {3, 0}};
    // The band is 0.55 plus or minus 0.55, the keys' own range of 0 to 1.1, and it must also hold
    // before the first key and after the last.
    for (float time = -1; time < 4; time += 0.01f) ASSERT_NEAR(curve.Evaluate(time), 0.55f, 0.5501f) << time;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
}

TEST(Angles, FollowTheLeftHandedRules) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5);
    EXPECT_LT(glm::distance(EulerAngles(Euler({-30, -90, 10})), Vec3(330, 270, 10)), 1e-2);
    EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5);
    EXPECT_NEAR(SignedAngle(kForward, kRight), 90, 1e-3);
    EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
    // The fraction is clamped to 1, so 5 gives the end value and not 6.
    EXPECT_EQ(Lerp(1.f, 2.f, 5), 2);
}

TEST(Directions, BounceOffAWallLieAlongAPlaneAndTurnByAtMostTheirStep) {
    // A wall facing -x, with a normal of any length.
    EXPECT_EQ(Reflect({3, 1, 2}, {-4, 0, 0}), Vec3(-3, 1, 2));
    EXPECT_EQ(ProjectOnPlane({3, 1, 2}, {-4, 0, 0}), Vec3(0, 1, 2));
    EXPECT_EQ(ProjectOnPlane({3, 1, 2}, Vec3(0)), Vec3(3, 1, 2));
    const Vec3 slanted = Normalize(Vec3(1, 0, 1));
    EXPECT_LT(glm::distance(Reflect(kForward, slanted), -kRight), 1e-5);
    EXPECT_NEAR(Angle(RotateTowards(kNoRotation, Euler({0, 90, 0}), 30), kNoRotation), 30, 1e-2);
    EXPECT_NEAR(Angle(RotateTowards(kNoRotation, Euler({0, 20, 0}), 30), kNoRotation), 20, 1e-2);
}

TEST(Runtimes, TwoInOneProcessShareNothing) {
    struct Counter {
        int count = 0;
    };
    support::TestDevice first;
    const int firstDraw = Random::Range(0, 1 << 30);
    ++Service<Counter>().count;
    CreateObject("mine").Add<Component>();
    Time::SetScale(2);
    first.AddAsset("mine.txt", "");
    first.Run(1);

    support::TestDevice second;
    second.Step();
    // Stepping the first device again must leave the second as the current one, which the calls
    // below ask. The draw matches because both devices start from the same default seed.
    first.Step();
    EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);
    EXPECT_EQ(Service<Counter>().count, 0);
    EXPECT_FALSE(FindComponent<Component>());
    EXPECT_FALSE(Assets::Instance().Exists("mine.txt"));
    EXPECT_DOUBLE_EQ(Time::Now(), support::TestDevice::kFrame);
}

}  // namespace
}  // namespace platform::engine
