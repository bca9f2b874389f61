/*
 * Drives a UnitAnimator on a headless engine and checks which animation request wins, what the
 * winner hands to the renderer or the clip player, and where a baked pivot stands at a given time.
 * Setters file requests with a type, a priority and a duration; the list stays sorted by priority,
 * and the current request decides the output. The shader tests read the result back from the
 * renderer's property block and move time by setting the global _GTime themselves. Both base
 * fixtures fill in the node while it is inactive, because enabling the animator is what starts the
 * Idle default. Derived fixtures add pivot tables or an animation service with a fixed length.
 */
#include "client/battle/views/UnitAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/world/Unit.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using Type = CharacterAnimationType;

// Stands in for a scene object that asks for animations. Requests are told apart by setter, so two
// of these with different ids can hold requests side by side.
struct Setter final : Battle::Utils::OrderedCollections::IEngineObject {
    explicit Setter(int32_t id) : id_(id) {}
    int32_t GetInstanceID() const override { return id_; }
    int32_t id_;
};

// Builds a table entry for the shader path, with no clip. A looping slice spreads its duration
// over frames - 1 steps (Run: 0.8 s / 8 = 0.1 s), a non-looping one over all its frames (Attack:
// 0.4 s / 4 = 0.1 s); the shader tests below rely on both.
std::shared_ptr<CharacterAnimation> Slice(Type type, float start, float frames, float duration, bool loop) {
    auto a = std::make_shared<CharacterAnimation>();
    a->type = type;
    a->slice.startFrameIndex = start;
    a->slice.frames = frames;
    a->slice.duration = duration;
    a->slice.loop = loop;
    // Shared by all slices; the pivot blend test counts on 0.25 s when it samples half-way at
    // 0.125 s.
    a->slice.blendTime = 0.25f;
    return a;
}

class UnitAnimatorTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The shader global is not owned by the fixture, so a value set by an earlier test would
        // shift the start times written below.
        Platform::Shader::SetGlobalFloat("_GTime", 0.0f);
        auto& node = Engine().CreateNode("Archer");
        // Inactive until the renderer, the table and any pivots are in place; otherwise the
        // animator would be enabled before it had something to play or a renderer to write to.
        Engine().SetActive(node, false);
        renderer_ = std::make_shared<Platform::Renderer>();
        Engine().AddComponent(node, renderer_);
        animator_ = std::make_shared<UnitAnimator>();
        // Idle is deliberately not the first entry, so a default that merely took the front of the
        // table would show up as Run.
        animator_->animations = {Slice(Type::Run, 10, 9, 0.8f, true), Slice(Type::Idle, 0, 5, 1.0f, true),
                                 Slice(Type::Attack, 20, 4, 0.4f, false)};
        Configure(*animator_);
        Engine().AddComponent(node, animator_);
        Engine().SetActive(node, true);
    }
    // Before the animator joins its node.
    virtual void Configure(UnitAnimator&) {}

    // Dereferences the current request without a check, so it may be called only while there is
    // one. After SetUp the Idle default provides it.
    Type Current() const { return animator_->CurrentCharacterAnimationData()->animation->type; }
    // Reads what the renderer actually holds, not the animator's own state, so a value that was
    // computed but never handed over fails the test.
    Platform::Vector4 Block(const char* name) const {
        Platform::MaterialPropertyBlock block;
        renderer_->GetPropertyBlock(block);
        return block.GetVector(name);
    }

    std::shared_ptr<Platform::Renderer> renderer_;
    std::shared_ptr<UnitAnimator> animator_;
    // The id is reused by the model setter fixture, which gives its unit the same number on
    // purpose.
    Setter a_{101};
    Setter b_{102};
};

// The default is filed as an ordinary request, which is why the list holds one entry before any
// setter has asked for something. Counts in later tests include it.
TEST_F(UnitAnimatorTest, EnablingPlaysTheDefault) {
    ASSERT_NE(animator_->CurrentCharacterAnimationData(), nullptr);
    EXPECT_EQ(Current(), Type::Idle);
    EXPECT_EQ(animator_->AnimationDatas().size(), 1u);
}

// With equal priorities the later request plays. Removing it with the last argument true hands
// over to the best request left, here the Run of the first setter and not the Idle default.
TEST_F(UnitAnimatorTest, EqualPrioritiesNewestWinsAndWithdrawalHandsBack) {
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);
    animator_->SetAnimation(b_, Type::Attack, 1.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Attack);
    animator_->RemoveAnimation(b_, Type::Attack, true);
    EXPECT_EQ(Current(), Type::Run);
}

// A request below the current priority is filed but not played. The last argument of
// RemoveAnimation decides whether the next request takes over at once or the removed animation
// stays current.
TEST_F(UnitAnimatorTest, LowerPriorityWaitsAndSetPrevFalseKeepsTheCurrent) {
    animator_->SetAnimation(a_, Type::Attack, 5.0f, 0.0f);
    animator_->SetAnimation(b_, Type::Run, 2.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Attack);
    // Idle default, Run at 2 and Attack at 5. The order is ascending, so the strongest request is
    // at the back.
    ASSERT_EQ(animator_->AnimationDatas().size(), 3u);
    EXPECT_EQ(animator_->AnimationDatas()[1]->animation->type, Type::Run);  // kept sorted
    // The Attack request is withdrawn, yet it stays current because no hand-over was asked for.
    animator_->RemoveAnimation(a_, Type::Attack, false);
    EXPECT_EQ(Current(), Type::Attack);
    // Filed again so that the same removal can be repeated with the hand-over, which then reaches
    // the waiting Run.
    animator_->SetAnimation(a_, Type::Attack, 5.0f, 0.0f);
    animator_->RemoveAnimation(a_, Type::Attack, true);
    EXPECT_EQ(Current(), Type::Run);
}

// Setters may repeat the same request every frame, so filing it again must not fire
// OnAnimationChanged or start the animation over. While frozen, even a higher priority does not
// take over until forceSetAnimation is set.
TEST_F(UnitAnimatorTest, RefilingThePlayingRequestDoesNotRestartAndFrozenWaitsUnlessForced) {
    int changes = 0;
    animator_->OnAnimationChanged = [&](const UnitAnimator::AnimationData&) { ++changes; };
    animator_->SetAnimation(a_, Type::Attack, 1.0f, 0.0f);
    animator_->SetAnimation(a_, Type::Attack, 1.0f, 0.0f);
    EXPECT_EQ(changes, 1);
    animator_->IsFrozen = true;
    animator_->SetAnimation(b_, Type::Run, 2.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Attack);
    animator_->forceSetAnimation = true;
    // The identical request is filed a second time: setting the flag alone is not what this test
    // relies on, the switch is checked after the next SetAnimation.
    animator_->SetAnimation(b_, Type::Run, 2.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Run);
}

// A type without a table entry never becomes current, even at priority 9 over the default. Asking
// for its duration gives 0 and logs the type with the name of the node, while a known type gives
// its asset's length.
TEST_F(UnitAnimatorTest, UnknownTypesAreIgnoredAndTheirDurationLogs) {
    animator_->SetAnimation(a_, Type::Fly, 9.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Idle);
    EXPECT_EQ(animator_->GetAnimationDuration(a_, Type::Fly), 0.0f);
    EXPECT_EQ(Engine().ConsoleLines().back().Text, "Couldn't find Fly animation on Archer");
    EXPECT_FLOAT_EQ(animator_->GetAnimationDuration(a_, Type::Run), 0.8f);
}

// The vectors pair the previous slice with the current one. _AnimationFrames holds start and frame
// count of each, _DT both start times and then both wrap lengths, and _Length begins with the two
// frame durations.
TEST_F(UnitAnimatorTest, ShaderSlicesFollowTheTable) {
    // The first slice (Idle, 5 looping frames over 1 s) has no cross-fade.
    EXPECT_EQ(Block("_AnimationFrames"), Platform::Vector4(0, 5, 0, 5));
    // Both slots describe Idle. Its wrap length is 5 - 1 = 4 frames, and 1 s / 4 gives the 0.25 s
    // a frame checked next.
    EXPECT_EQ(Block("_DT"), Platform::Vector4(0, 0, 4, 4));
    EXPECT_FLOAT_EQ(Block("_Length").y, 0.25f);

    // A start time other than zero makes the two halves of _DT distinguishable after the switch.
    Platform::Shader::SetGlobalFloat("_GTime", 2.0f);
    animator_->SetAnimation(a_, Type::Attack, 1.0f, 0.0f);  // 4 frames, not looping, 0.4 s
    EXPECT_EQ(Block("_AnimationFrames"), Platform::Vector4(0, 5, 20, 4));
    // Idle keeps its start time 0 and wrap 4 in the previous slots, while Attack starts at 2.
    // Since Attack does not loop, its wrap length is 2^31 instead of a frame count.
    EXPECT_EQ(Block("_DT"), Platform::Vector4(0, 2, 4, 2147483648.0f));
    EXPECT_EQ(Block("_Length"), Platform::Vector4(0.25f, 0.1f, 0, 5));
}

// A new duration for the Run already playing changes the frame duration and moves the start time
// so that the shown frame stays the same. Without that shift the legs would jump.
TEST_F(UnitAnimatorTest, RetimingARunningRunKeepsItsFrame) {
    Platform::Shader::SetGlobalFloat("_GTime", 1.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.8f);  // frame duration 0.1
    Platform::Shader::SetGlobalFloat("_GTime", 1.5f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.805f);  // within 0.01 s: nothing
    EXPECT_FLOAT_EQ(Block("_DT").y, 1.0f);
    // 1.6 s / 8 gives 0.2 s a frame. Five frames of 0.1 s have passed since 1.0, so the start
    // moves to 1.5 - 0.2 * 5 = 0.5, and (1.5 - 0.5) / 0.2 is again frame 5.
    animator_->SetAnimation(a_, Type::Run, 1.0f, 1.6f);
    EXPECT_FLOAT_EQ(Block("_Length").y, 0.2f);
    EXPECT_FLOAT_EQ(Block("_DT").y, 1.5f - 0.2f * ((1.5f - 1.0f) / 0.1f));
}

// Freezing pushes both start times forward by the frame's delta, so the time since the start, and
// with it the shown frame, does not grow. Moving just the current one would let the previous slice
// run on during a blend.
TEST_F(UnitAnimatorTest, FreezeHoldsTheShownFrame) {
    const auto before = Block("_DT");
    animator_->IsFrozen = true;
    RunFrames(1, 0.05);
    animator_->Freeze();
    const auto after = Block("_DT");
    EXPECT_FLOAT_EQ(after.x, before.x + 0.05f);
    EXPECT_FLOAT_EQ(after.y, before.y + 0.05f);
}

// Requests are recycled, withdrawn or left from the last binding; one that someone still holds
// is never filled in again for another request.
TEST_F(UnitAnimatorTest, AHeldRequestKeepsItsContentsWhileLaterRequestsAreFiled) {
    struct Case {
        const char* label;
        bool rebind;
    };
    for (const Case& c : {Case{"withdrawn", false}, Case{"rebound", true}}) {
        SCOPED_TRACE(c.label);
        animator_->ResetAnimation();
        animator_->SetAnimation(a_, Type::Run, 4.0f, 0.0f);
        // The extra reference is the point of the test: it must keep this object from being reused
        // while the requests below are filed.
        const UnitAnimator::DataPtr held = animator_->CurrentCharacterAnimationData();
        ASSERT_NE(held, nullptr);
        if (c.rebind) {
            animator_->ResetAnimation();
        } else {
            animator_->RemoveAnimation(a_, Type::Run, true);
        }
        // Several new requests, among them another Run, give a recycled object more than one
        // chance to be picked up. They share priority 1, so the last one, Idle, ends up current.
        for (Type type : {Type::Attack, Type::Run, Type::Idle}) animator_->SetAnimation(b_, type, 1.0f, 0.0f);
        EXPECT_EQ(held->animation->type, Type::Run);
        EXPECT_EQ(held->setterID, a_.GetInstanceID());
        EXPECT_EQ(held->priority, 4.0f);
        // Compares the pointers, not the contents: a filed request with equal fields is fine, the
        // held object itself in the list is not.
        for (const auto& filed : animator_->AnimationDatas()) EXPECT_NE(filed, held);
        EXPECT_EQ(Current(), Type::Idle);
    }
}

// Covers a replacement model taking over from the old one. After the copy both animators work on
// one request list, so a request filed through either is seen by both.
TEST_F(UnitAnimatorTest, CopiedAnimatorsShareTheRequestListAndBlock) {
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);
    auto& node = Engine().CreateNode("Replacement");
    auto renderer = std::make_shared<Platform::Renderer>();
    Engine().AddComponent(node, renderer);
    auto copy = std::make_shared<UnitAnimator>();
    // The table has to be set before the component joins, as this node is already active.
    copy->animations = animator_->animations;
    Engine().AddComponent(node, copy);

    copy->CopyAnimatorCurrentData(*animator_);
    EXPECT_EQ(copy->CurrentCharacterAnimationData(), animator_->CurrentCharacterAnimationData());
    Platform::MaterialPropertyBlock shown;
    renderer->GetPropertyBlock(shown);
    EXPECT_EQ(shown.GetVector("_AnimationFrames"), Block("_AnimationFrames"));
    EXPECT_TRUE(copy->ShaderAnimationStarted());

    copy->SetAnimation(b_, Type::Attack, 3.0f, 0.0f);
    // The same list by address, not an equal copy. The Attack at priority 3 sorts behind the Run
    // at 1 and is therefore at the back.
    EXPECT_EQ(&copy->AnimationDatas(), &animator_->AnimationDatas());
    EXPECT_EQ(animator_->AnimationDatas().back()->animation->type, Type::Attack);
}

std::shared_ptr<Platform::Clip> MakeClip(const std::string& name, float length) {
    auto clip = std::make_shared<Platform::Clip>();
    clip->Name = name;
    clip->Length = length;
    clip->Loop = true;
    return clip;
}

// The counterpart of Slice for the clip player: the entry carries a clip and leaves the slice at
// its defaults.
std::shared_ptr<CharacterAnimation> ClipAnimation(Type type, std::shared_ptr<const Platform::Clip> clip) {
    auto a = std::make_shared<CharacterAnimation>();
    a->type = type;
    a->clip = std::move(clip);
    return a;
}

// The same start-up order with a clip player in place of the renderer. The animator's type must be
// set before it is enabled, since the default starts playing then.
class UnitAnimatorClipPlayerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        auto& node = Engine().CreateNode("Golem");
        Engine().SetActive(node, false);
        player_ = std::make_shared<Platform::ClipPlayer>();
        // With automatic play off, an idle clip that is playing was started by the animator.
        player_->SetPlayAutomatically(false);
        auto idle = MakeClip("golem_idle", 1.0f);
        auto run = MakeClip("golem_run", 1.0f);
        player_->AddClip(idle);
        player_->AddClip(run);
        Engine().AddComponent(node, player_);
        animator_ = std::make_shared<UnitAnimator>();
        animator_->animatorType = UnitAnimator::AnimatorType::EngineAnimation;
        animator_->animations = {ClipAnimation(Type::Idle, idle), ClipAnimation(Type::Run, run)};
        Engine().AddComponent(node, animator_);
        Engine().SetActive(node, true);
    }

    std::shared_ptr<Platform::ClipPlayer> player_;
    std::shared_ptr<UnitAnimator> animator_;
    Setter a_{101};
};

// The speed is the clip's length over the requested duration, 1 s / 2 s = 0.5.
// GetAnimationDuration still gives the clip's own length and is not affected by the request.
TEST_F(UnitAnimatorClipPlayerTest, CrossFadesToTheClipAtItsDurationsSpeed) {
    EXPECT_TRUE(player_->IsPlaying("golem_idle"));
    animator_->SetAnimation(a_, Type::Run, 1.0f, 2.0f);
    EXPECT_TRUE(player_->IsPlaying("golem_run"));
    EXPECT_FLOAT_EQ(player_->LastFadeLength(), 0.2f);
    EXPECT_FLOAT_EQ(player_->ClipSpeed("golem_run"), 0.5f);
    EXPECT_FLOAT_EQ(animator_->GetAnimationDuration(a_, Type::Run), 1.0f);  // the clip's length
}

// The clip player's version of retiming: just the speed changes, to 1 s / 4 s = 0.25, and the
// playback position stays where it was.
TEST_F(UnitAnimatorClipPlayerTest, RetimingARunningRunChangesItsSpeedWithoutRestart) {
    animator_->SetAnimation(a_, Type::Run, 1.0f, 2.0f);
    RunFrames(5, 0.1);
    const float time = player_->Time();
    ASSERT_GT(time, 0.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(player_->ClipSpeed("golem_run"), 0.25f);
    EXPECT_FLOAT_EQ(player_->Time(), time);
}

// The model's animation lengths, in fixed point.
class FixedDurations final : public Battle::IAnimationService {
public:
    std::optional<FixMath::F64> GetSwingProportion(Battle::Unit&, Battle::CharacterAnimationType) override {
        return {};
    }
    FixMath::F64 GetSwingDuration(Battle::Unit&, Battle::CharacterAnimationType) override { return {}; }
    FixMath::F64 GetAnimationDuration(Battle::Unit&, Battle::CharacterAnimationType type) override {
        asked.push_back(type);
        // F64 has 32 fraction bits, so the raw value 3 * 2^31 reads as 3 / 2.
        return FixMath::F64::FromRaw(int64_t{3} << 31);  // 1.5 s
    }
    void ForceSetAnimationFlag(Battle::Unit&, bool) override {}
    void SetAnimation(Battle::Unit&, Battle::CharacterAnimationType, FixMath::F64) override {}
    void ResetAnimation(Battle::Unit&, Battle::CharacterAnimationType, bool) override {}
    void UpdateIdle(Battle::Unit&) override {}
    void UpdateTeleport(Battle::Unit&) override {}
    std::optional<FixMath::F64> GetSwingProportion(const std::string&,
                                                   Battle::CharacterAnimationType) override {
        return {};
    }
    // Records each duration query, so a test can tell an answer from the service from one taken
    // out of the asset.
    std::vector<Battle::CharacterAnimationType> asked;
};

// Adds a model unit as setter, with the same number as the scene object a_. The service is
// registered after the animator has started its default, so that start leaves no entry in the list
// of queries.
class UnitAnimatorModelSetterTest : public UnitAnimatorTest {
protected:
    void SetUp() override {
        UnitAnimatorTest::SetUp();
        ServiceLocator::Instance().Register<Battle::IAnimationService>(durations_);
        unit_.SetId(a_.id_);
    }
    void TearDown() override {
        // The locator is a singleton, so a service left in it would leak into later tests.
        ServiceLocator::Instance().Wipe();
        UnitAnimatorTest::TearDown();
    }

    std::shared_ptr<FixedDurations> durations_ = std::make_shared<FixedDurations>();
    Battle::Unit unit_;
};

// For a unit the length comes from the service, 1.5 s, and not from the Run asset, 0.8 s. A
// requested duration of 0 means the default, so filing the request asks the service once more,
// which makes two queries.
TEST_F(UnitAnimatorModelSetterTest, TheDefaultDurationComesFromTheAnimationService) {
    EXPECT_FLOAT_EQ(animator_->GetAnimationDuration(unit_, Type::Run), 1.5f);
    animator_->SetAnimation(unit_, Type::Run, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(animator_->CurrentCharacterAnimationData()->duration, 1.5f);
    EXPECT_EQ(durations_->asked.size(), 2u);
    // Other setters keep the asset's own length.
    EXPECT_FLOAT_EQ(animator_->GetAnimationDuration(b_, Type::Run), 0.8f);
}

// Unit ids and scene object ids are separate number ranges that may overlap. If both setters were
// filed under 101, the second request would replace the first and either could withdraw the
// other's.
TEST_F(UnitAnimatorModelSetterTest, AUnitIsNotTheSceneObjectWithItsIndexAsId) {
    animator_->SetAnimation(unit_, Type::Run, 1.0f, 0.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);  // same number, another setter
    EXPECT_EQ(animator_->AnimationDatas().size(), 3u);
    EXPECT_NE(animator_->AnimationDatas()[1]->setterID, animator_->AnimationDatas()[2]->setterID);
    animator_->RemoveAnimation(unit_, Type::Run, true);
    ASSERT_EQ(animator_->AnimationDatas().size(), 2u);
    EXPECT_EQ(animator_->AnimationDatas().back()->setterID, a_.id_);
}

// Filling the vectors with duplicates is accepted; the failure comes with the first lookup. A
// duplicate among the pivots fails GetAnimation as well, although that call asks for an animation.
TEST(UnitAnimatorTables, TwoAssetsOfOneTypeFailTheFirstUse) {
    for (const bool inPivots : {false, true}) {
        UnitAnimator animator;
        animator.animations = {Slice(Type::Idle, 0, 5, 1.0f, true)};
        auto pivot = std::make_shared<BakedAnimationPivots>();
        pivot->type = Type::Idle;
        if (inPivots) {
            animator.pivots = {pivot, pivot};
        } else {
            animator.animations.push_back(Slice(Type::Idle, 5, 5, 1.0f, true));
        }
        try {
            animator.GetAnimation(Type::Idle);
            // Reached only if the lookup did not throw.
            ADD_FAILURE() << "no failure, pivots " << inPivots;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: Idle");
        }
    }
}

// Fills the right hand alone, one entry a frame; any other pivot of the type is missing, which the
// rest pose test uses.
std::shared_ptr<BakedAnimationPivots> Pivots(Type type, std::vector<Platform::Vector3> positions,
                                             std::vector<Platform::Quaternion> rotations) {
    auto p = std::make_shared<BakedAnimationPivots>();
    p->type = type;
    p->pivots[BakedPivotType::RightHand] = std::move(positions);
    p->pivotsRotations[BakedPivotType::RightHand] = std::move(rotations);
    return p;
}

class UnitAnimatorPivotTest : public UnitAnimatorTest {
protected:
    // Idle: 5 looping frames over 1 s, 0.25 s a frame, wrapping after 4.
    void Configure(UnitAnimator& animator) override {
        // Frame 0 is unturned and the following ones are turned by 90 degrees, so half a frame
        // must give 45.
        const auto turn = Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
        animator.pivots = {
            Pivots(Type::Idle, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
                   {Platform::Quaternion::Identity(), turn, turn, turn, turn}),
            Pivots(Type::Run, {{10, 0, 0}}, {Platform::Quaternion::Identity()})};
    }

    // Searches the whole console, because other lines may have been written after the expected
    // one.
    bool Logged(const std::string& text) {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text == text)
                return true;
        }
        return false;
    }
};

// At 0.25 s a frame, 0.125 s is half-way between entry 0 (x 0) and entry 1 (x 1). Both position
// and rotation are interpolated.
TEST_F(UnitAnimatorPivotTest, TheFrameInterpolatesBetweenNeighbouringEntries) {
    Platform::Shader::SetGlobalFloat("_GTime", 0.125f);  // frame 0.5
    const auto pose = animator_->GetPivotPositionRotation(BakedPivotType::RightHand);
    EXPECT_FLOAT_EQ(pose.position.x, 0.5f);
    EXPECT_NEAR(Platform::Quaternion::Angle(pose.rotation, Platform::Quaternion::Euler(0, 45, 0)), 0.0f,
                0.05f);
    Platform::Shader::SetGlobalFloat("_GTime", 1.125f);  // frame 4.5 wraps to 0.5
    EXPECT_FLOAT_EQ(animator_->GetPivotPositionRotation(BakedPivotType::RightHand).position.x, 0.5f);
}

TEST_F(UnitAnimatorPivotTest, BlendsFollowTheBlendTime) {
    Platform::Shader::SetGlobalFloat("_GTime", 2.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);  // blend time 0.25 s
    // Half of the 0.25 s blend has passed. Idle itself is at 2.125 / 0.25 = 8.5 frames, which
    // wraps to 0.5, so the result is 0.5 + (10 - 0.5) * 0.5 = 5.25.
    Platform::Shader::SetGlobalFloat("_GTime", 2.125f);
    // Idle at frame 0.5 (x 0.5) half-way to Run (x 10).
    EXPECT_FLOAT_EQ(animator_->GetPivotPositionRotation(BakedPivotType::RightHand).position.x, 5.25f);
    Platform::Shader::SetGlobalFloat("_GTime", 3.0f);
    EXPECT_FLOAT_EQ(animator_->GetPivotPositionRotation(BakedPivotType::RightHand).position.x, 10.0f);
}

// Attack has no entry in the pivot table at all, while Idle has one without a chest. Both give
// zero position and identity rotation, but the log tells them apart.
TEST_F(UnitAnimatorPivotTest, MissingDataGivesTheRestPoseAndLogsWhatIsMissing) {
    const struct {
        Type type;
        BakedPivotType pivot;
        const char* log;
    } cases[] = {
        {Type::Attack, BakedPivotType::RightHand, "[Archer] pivotData is null"},
        {Type::Idle, BakedPivotType::Chest, "[Archer] positions is null"},
    };
    for (const auto& c : cases) {
        animator_->ResetAnimation();
        animator_->SetAnimation(a_, c.type, 1.0f, 0.0f);
        Platform::Shader::SetGlobalFloat("_GTime", 9.0f);  // past any blend
        const auto pose = animator_->GetPivotPositionRotation(c.pivot);
        EXPECT_EQ(pose.position, Platform::Vector3::Zero()) << c.log;
        EXPECT_EQ(pose.rotation, Platform::Quaternion::Identity()) << c.log;
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

// Here the rotation is a zero quaternion, not the identity given when just an entry is missing.
// Callers can't treat it as a valid rotation.
TEST_F(UnitAnimatorTest, WithoutAPivotTableOrARequestTheRotationIsAllZero) {
    const auto pose = animator_->GetPivotPositionRotation(BakedPivotType::RightHand);
    EXPECT_EQ(pose.position, Platform::Vector3::Zero());
    EXPECT_EQ(pose.rotation, Platform::Quaternion(0, 0, 0, 0));
    UnitAnimator detached;  // a table but never reset: no current request
    detached.pivots = {Pivots(Type::Idle, {{1, 0, 0}}, {Platform::Quaternion::Identity()})};
    EXPECT_EQ(detached.GetPivotPositionRotation(BakedPivotType::RightHand).rotation,
              Platform::Quaternion(0, 0, 0, 0));
}

}  // namespace
}  // namespace Client::Tests
