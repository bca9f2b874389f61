// Tweens, sequences and delayed calls at the tween step of the headless frame.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/tween/Tween.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::Ease;
using Platform::Tween;
using Platform::TweenHandle;
using Platform::Vector3;

// Tweens move only when a frame runs, so each test sets up its tweens on local variables, steps a
// known number of frames and then compares values and callback counts with times worked out by
// hand.
class TweenTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The getter and the setter both hold a reference to value, so the variable has to outlive
    // every frame in which the tween can still run.
    TweenHandle FloatTween(float& value, float end, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    // A way to see failures that are reported to the engine's console and not thrown to the test.
    bool HasConsoleErrors() {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) return true;
        }
        return false;
    }
};

TEST_F(TweenTest, ALinearTweenMovesEvenlyAndEndsExactlyOnItsEndValue) {
    float value = 0.0f;
    int completions = 0;
    auto tween = FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    for (int frame = 1; frame <= 9; ++frame) {
        RunFrames(1, 0.1);
        EXPECT_NEAR(value, static_cast<float>(frame), 1e-4f) << "frame " << frame;
        EXPECT_TRUE(tween.IsActive());
    }
    // Ten steps of 0.1 added up as doubles fall just short of 1, yet the tween has to finish on
    // this frame, and on 10 exactly.
    RunFrames(1, 0.1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    RunFrames(3, 0.1);
    EXPECT_EQ(completions, 1);
    // The handle of a finished tween is inert.
    EXPECT_FALSE(tween.IsActive());
    // Calls on the handle of a finished tween may still be chained but have no effect, so
    // Kill(true) does not complete it a second time.
    tween.SetEase(Ease::InQuad).Kill(true);
    EXPECT_EQ(completions, 1);
}

struct EaseCase {
    Ease ease;
    const char* name;
    std::array<float, 5> at;  // at 0, 0.25, 0.5, 0.75 and 1
};

TEST(EaseTest, EachNamedEaseFollowsItsFormula) {
    // The rows can be checked by hand: InQuad at 0.25 is 0.25 squared = 0.0625, and OutQuad is its
    // mirror, 1 - 0.75 squared = 0.4375. The exponential and elastic eases give 0 and 1 at the
    // ends although their powers of two do not quite get there. The back and elastic eases leave
    // the range 0 to 1 on the way, so the result must not be clamped.
    const EaseCase cases[] = {
        {Platform::Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Platform::Ease::InSine, "InSine", {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
        {Platform::Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
        {Platform::Ease::InOutSine, "InOutSine", {-0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
        {Platform::Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
        {Platform::Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Platform::Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Platform::Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
        {Platform::Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
        {Platform::Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
        {Platform::Ease::InQuart, "InQuart", {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
        {Platform::Ease::OutQuart, "OutQuart", {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
        {Platform::Ease::InOutQuart, "InOutQuart", {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
        {Platform::Ease::InQuint, "InQuint", {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
        {Platform::Ease::OutQuint, "OutQuint", {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
        {Platform::Ease::InOutQuint, "InOutQuint", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Platform::Ease::InExpo, "InExpo", {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
        {Platform::Ease::OutExpo, "OutExpo", {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
        {Platform::Ease::InOutExpo, "InOutExpo", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Platform::Ease::InCirc, "InCirc", {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
        {Platform::Ease::OutCirc, "OutCirc", {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
        {Platform::Ease::InOutCirc, "InOutCirc", {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
        {Platform::Ease::InBack, "InBack", {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
        {Platform::Ease::OutBack, "OutBack", {2.220446e-16f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
        {Platform::Ease::InOutBack, "InOutBack", {-0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
        {Platform::Ease::InElastic, "InElastic", {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
        {Platform::Ease::OutElastic, "OutElastic", {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
        {Platform::Ease::InOutElastic, "InOutElastic", {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
        {Platform::Ease::InBounce, "InBounce", {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
        {Platform::Ease::OutBounce, "OutBounce", {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
        {Platform::Ease::InOutBounce, "InOutBounce", {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    };
    const float points[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const auto& c : cases) {
        for (size_t i = 0; i < 5; ++i) {
            // An absolute tolerance, because some values at the start are tiny rounding remainders
            // or -0 instead of a plain 0.
            EXPECT_NEAR(Platform::Evaluate(c.ease, points[i]), c.at[i], 2e-6f) << c.name << " at " << points[i];
        }
    }
}

TEST_F(TweenTest, ABackEaseTakesItsOvershootAndTheOtherEasesIgnoreIt) {
    // Overshoot 0: back-in is the plain cubic.
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f);
    // With overshoot s back-in is (s + 1) * t^3 - s * t^2, which for s = 2 at 0.5 gives 0.375 -
    // 0.5 = -0.125.
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::InBack, 0.5f, 2.0f), 3.0f * 0.125f - 2.0f * 0.25f);
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::OutBack, 0.5f, 0.0f), 1.0f - 0.125f);
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::InQuad, 0.5f, 3.0f), 0.25f);
    // A negative overshoot stands for the default one, the same as leaving the argument out.
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::InBack, 0.5f, -1.0f), Platform::Evaluate(Ease::InBack, 0.5f));
    float value = 0.0f;
    FloatTween(value, 1.0f, 1.0f).SetEase(Ease::InBack, 0.0f);
    // Half of the duration, so the tween has to arrive at the same 0.125 with the overshoot handed
    // over through SetEase.
    RunFrames(5, 0.1);
    EXPECT_NEAR(value, 0.125f, 1e-5f);
}

TEST_F(TweenTest, AnAuthoredCurvePassesThroughItsKeysWithTheirTangents) {
    // Each key is time, value, incoming slope and outgoing slope. Times must increase from key to
    // key, and the constructor throws if they do not.
    const auto curve = std::make_shared<const Platform::AnimationCurve>(std::vector<Platform::Keyframe>{
        {0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.0f);
    // Half-way between two keys the cubic gives the mean of their values plus (left slope - right
    // slope) * length / 8: here 0.5 + 2 * 0.5 / 8 = 0.625. In the second half it is 0.5 + 1 * 0.5
    // / 8 = 0.5625.
    EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 0.625f);   // the first key's slope of 2 lifts it
    EXPECT_FLOAT_EQ(curve->Evaluate(0.75f), 0.5625f);  // the last key's slope of -1 into it
    // Outside the keys the curve holds the value of the nearest end key.
    EXPECT_FLOAT_EQ(curve->Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(2.0f), 0.0f);
    EXPECT_THROW(Platform::AnimationCurve({{1.0f, 0.0f}, {0.5f, 1.0f}}), Ember::ArgumentException);

    // The same curve as a resource file gives it.
    Platform::AnimationCurve read;
    // Slopes that the text leaves out count as 0, so this is the same curve as above. Keys out of
    // order are reported as a format error here, while the constructor reports a bad argument.
    ReadSerializedValue(read, boost::json::parse(R"([{"time": 0, "value": 0, "outTangent": 2},
        {"time": 0.5, "value": 1}, {"time": 1, "value": 0, "inTangent": -1}])"));
    EXPECT_FLOAT_EQ(read.Evaluate(0.25f), 0.625f);
    EXPECT_FLOAT_EQ(read.Evaluate(0.75f), 0.5625f);
    EXPECT_THROW(ReadSerializedValue(read, boost::json::parse(R"([{"time": 1, "value": 0}, {"time": 0, "value": 1}])")),
                 Ember::FormatException);
    EXPECT_THROW(ReadSerializedValue(read, boost::json::parse(R"([{"time": 0, "slope": 1}])")), Ember::FormatException);

    float value = 0.0f;
    // The curve scales the way from 0 to 4: 0.625 gives 2.5 and 1 gives 4. Its last key is 0, so
    // the finished tween rests on 0 and not on its end value.
    FloatTween(value, 4.0f, 1.0f).SetEase(curve);
    RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);
    RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndWithoutItLeavesTheValue) {
    float completed = 0.0f, left = 0.0f;
    int completions = 0, leftCompletions = 0;
    auto first = FloatTween(completed, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    auto second = FloatTween(left, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++leftCompletions; });
    RunFrames(3, 0.1);
    first.Kill(true);
    second.Kill(false);
    EXPECT_EQ(completed, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(left, 0.3f, 1e-5f);
    EXPECT_EQ(leftCompletions, 0);
    // More frames than either tween had left, to show that neither moves on or completes later.
    RunFrames(10, 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(leftCompletions, 0);
    EXPECT_NEAR(left, 0.3f, 1e-5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, KillByIdKillsEveryTweenWithThatId) {
    std::array<float, 4> values{};
    FloatTween(values[0], 1.0f, 1.0f).SetId("fade");
    FloatTween(values[1], 1.0f, 1.0f).SetId(7);
    FloatTween(values[2], 1.0f, 1.0f).SetId("fade");
    FloatTween(values[3], 1.0f, 1.0f);
    RunFrames(1, 0.1);
    EXPECT_EQ(Tween::Kill("fade"), 2);
    // An empty id matches nothing, not even the fourth tween, which was never given an id.
    EXPECT_EQ(Tween::Kill(Platform::TweenId{}), 0);
    const auto afterKill = values;
    RunFrames(1, 0.1);
    EXPECT_EQ(values[0], afterKill[0]);
    EXPECT_EQ(values[2], afterKill[2]);
    EXPECT_GT(values[1], afterKill[1]);
    EXPECT_GT(values[3], afterKill[3]);
    // The tweens with id 7 and without an id are the two still playing.
    EXPECT_EQ(Tween::PlayingCount(), 2);
}

TEST_F(TweenTest, ATweenKilledInItsOwnCallbackOrWhoseNodeIsGoneStopsQuietly) {
    float value = 0.0f;
    int updates = 0, completions = 0;
    TweenHandle self = FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The callback refers to the variable self, so the handle has to be stored there before any
    // frame runs. The tween is killed in the middle of its own step: the value of the second
    // frame, 0.2, is already written and stays, and OnComplete is not called.
    self.OnUpdate([&] {
        if (++updates == 2) self.Kill();
    }).OnComplete([&] { ++completions; });

    auto& node = Engine().CreateNode("Mover");
    auto moving = Tween::LocalMove(node.GetTransform(), Vector3{10.0f, 0.0f, 0.0f}, 1.0f);
    RunFrames(2, 0.1);
    // The tween still has 0.8 s to go when its target disappears. It has to end without touching
    // the node and without an error on the console.
    Engine().Destroy(node);
    RunFrames(3, 0.1);

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_FALSE(HasConsoleErrors());
}

TEST_F(TweenTest, ASequenceRunsAppendedInsertedJoinedIntervalsAndCallbacksAtTheirTimes) {
    std::vector<std::string> log;
    int frame = 0;
    // frame is captured by reference, and the loop below counts with that same variable, so each
    // note carries the frame in which it was made.
    const auto note = [&](std::string what) { log.push_back(what + "@" + std::to_string(frame)); };
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto sequence = Tween::Sequence();
    const auto part = [&](float& value, const char* name) {
        return FloatTween(value, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnStart([=, &note] { note(std::string(name) + "+"); })
            .OnComplete([=, &note] { note(std::string(name) + "-"); });
    };
    // A runs from 0 to 1 s and B from 0.5 to 1.5 s. Join puts C beside the appended A, not beside
    // the inserted B, so C also starts at 0. The interval goes after the latest end, 1.5 s, which
    // makes 2 s in all, and the callback sits at that point.
    sequence.Append(part(a, "A")).Insert(0.5f, part(b, "B")).Join(part(c, "C")).AppendInterval(0.5f);
    sequence.AppendCallback([&] { note("callback"); });
    sequence.OnComplete([&] { note("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    // An empty handle is refused, and the sequence still runs as it was built.
    EXPECT_THROW(sequence.Append(TweenHandle{}), Ember::InvalidOperationException);

    for (frame = 1; frame <= 10; ++frame) {
        RunFrames(1, 0.25);
        if (frame == 3) {
            EXPECT_FLOAT_EQ(a, 0.75f);
            EXPECT_FLOAT_EQ(b, 0.25f);
            EXPECT_FLOAT_EQ(c, 0.75f);
        }
    }
    // A frame is 0.25 s, so a time t falls on frame t / 0.25: B starts on frame 2 and ends on
    // frame 6. On frame 8 the callback comes before the completion of the whole sequence.
    const std::vector<std::string> expected{"A+@1", "C+@1", "B+@2", "A-@4", "C-@4",
                                            "B-@6", "callback@8", "done@8"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, RestartAndYoyoLoopsEndWhereTheyShould) {
    struct Case {
        Platform::LoopType type;
        float midway;  // at 1.25 s of 2
        float end;
    };
    // At 1.25 s the second loop is a quarter through. Restart has begun again from 0 and stands at
    // 0.25; Yoyo is on its way back from 1 and stands at 0.75, ending on 0.
    const Case cases[] = {{Platform::LoopType::Restart, 0.25f, 1.0f}, {Platform::LoopType::Yoyo, 0.75f, 0.0f}};
    for (const auto& c : cases) {
        float value = 0.0f;
        int steps = 0, completions = 0;
        FloatTween(value, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        RunFrames(5, 0.25);
        EXPECT_FLOAT_EQ(value, c.midway);
        // This goes to 2.5 s, past the end at 2 s, so the tween is finished before the variables
        // it refers to go out of scope.
        RunFrames(5, 0.25);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ADelayHoldsTheTweenAndItsStartValueIsReadWhenItStarts) {
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    RunFrames(3, 0.1);
    EXPECT_EQ(value, 0.0f);
    // Changed while the delay is running. The tween reads its start only afterwards and goes from
    // 5 to 10, so 0.1 s in it stands at 5.5; a start read at creation would give 1.
    value = 5.0f;
    RunFrames(3, 0.1);  // 0.6 s: 0.1 s into the tween
    EXPECT_NEAR(value, 5.5f, 1e-4f);
    RunFrames(10, 0.1);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DelayedCallsCountTheirOwnTime) {
    int game = 0, unscaled = 0, cancelled = 0;
    Tween::DelayedCall(1.0f, [&] { ++game; });
    // The last argument makes this call count unscaled time, so it fires although the time scale
    // is 0.
    Tween::DelayedCall(1.0f, [&] { ++unscaled; }, true);
    auto cancel = Tween::DelayedCall(1.0f, [&] { ++cancelled; });
    Engine().Clock().SetTimeScale(0.0);
    RunFrames(10, 0.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(unscaled, 1);
    // Cancelled before game time moves again, so this call has not come due yet.
    cancel.Kill();
    Engine().Clock().SetTimeScale(1.0);
    RunFrames(9, 0.1);
    EXPECT_EQ(game, 0);
    RunFrames(1, 0.1);  // the tenth step of game time reaches the delay
    EXPECT_EQ(game, 1);
    RunFrames(20, 0.1);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TweenTest, ACallMadeInATweenCallbackWaitsForTheNextFrame) {
    std::vector<int> fired;
    Tween::DelayedCall(0.0f, [&] {
        fired.push_back(Engine().Clock().FrameCount());
        Tween::DelayedCall(0.0f, [&] { fired.push_back(Engine().Clock().FrameCount()); });
    });
    RunFrames(3);
    // The inner call has no delay either, but it is made while frame 1 is being stepped. Running
    // it in the same pass would give {1, 1}, and a callback that keeps making such calls could
    // hold the frame for ever.
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, AShakeWithTheSeededRandomSourceRepeatsAndEndsWhereItStarted) {
    const auto run = [&] {
        Platform::PlatformSettings settings;
        settings.RandomSeed = 42;
        // A new engine for each run starts the random source from the seed again. On the same
        // engine the second run would go on with later random numbers and take another path.
        InstallEngine(settings);
        auto& node = Engine().CreateNode("Camera");
        node.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        Tween::ShakePosition(node.GetTransform(), 1.0f, {1.0f, 1.0f, 0.0f}, 10, 90.0f, false, true);
        std::vector<Vector3> path;
        // 60 frames of 0.02 s are 1.2 s, so the shake of 1 s is over and the last entry shows the
        // resting place.
        for (int i = 0; i < 60; ++i) {
            Engine().RunFrame(0.02);
            path.push_back(node.GetTransform().LocalPosition());
        }
        return path;
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.back(), (Vector3{1.0f, 2.0f, 3.0f}));
    float furthest = 0.0f;
    for (const auto& p : first) {
        furthest = std::max(furthest, Vector3::Distance(p, {1.0f, 2.0f, 3.0f}));
        // The strength along z is 0, so that coordinate must not change by a single bit.
        EXPECT_EQ(p.z, 3.0f);
    }
    // The lower limit shows that the node really moved, since two motionless runs would be equal
    // as well. The upper one keeps the distance within the strength of 1, with a little room for
    // rounding.
    EXPECT_GT(furthest, 0.3f);
    EXPECT_LE(furthest, 1.0f + 1e-5f);
}

}  // namespace
}  // namespace PlatformTests
