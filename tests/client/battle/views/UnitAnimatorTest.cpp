#include "client/battle/views/UnitAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using Type = CharacterAnimationType;

struct Setter final : Battle::Utils::OrderedCollections::IEngineObject {
    explicit Setter(int32_t id) : id_(id) {}
    int32_t GetInstanceID() const override { return id_; }
    int32_t id_;
};

std::shared_ptr<CharacterAnimation> Slice(Type type, float start, float frames, float duration, bool loop) {
    auto a = std::make_shared<CharacterAnimation>();
    a->type = type;
    a->slice.startFrameIndex = start;
    a->slice.frames = frames;
    a->slice.duration = duration;
    a->slice.loop = loop;
    a->slice.blendTime = 0.25f;
    return a;
}

class UnitAnimatorTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::Shader::SetGlobalFloat("_GTime", 0.0f);
        auto& node = Engine().CreateNode("Archer");
        Engine().SetActive(node, false);
        renderer_ = std::make_shared<Platform::Renderer>();
        Engine().AddComponent(node, renderer_);
        animator_ = std::make_shared<UnitAnimator>();
        animator_->animations = {Slice(Type::Run, 10, 9, 0.8f, true), Slice(Type::Idle, 0, 5, 1.0f, true),
                                 Slice(Type::Attack, 20, 4, 0.4f, false)};
        Engine().AddComponent(node, animator_);
        Engine().SetActive(node, true);
    }

    Type Current() const { return animator_->CurrentCharacterAnimationData()->animation->type; }
    Platform::Vector4 Block(const char* name) const {
        Platform::MaterialPropertyBlock block;
        renderer_->GetPropertyBlock(block);
        return block.GetVector(name);
    }

    std::shared_ptr<Platform::Renderer> renderer_;
    std::shared_ptr<UnitAnimator> animator_;
    Setter a_{101};
    Setter b_{102};
};

TEST_F(UnitAnimatorTest, EnablingPlaysTheDefault) {
    ASSERT_NE(animator_->CurrentCharacterAnimationData(), nullptr);
    EXPECT_EQ(Current(), Type::Idle);
    EXPECT_EQ(animator_->AnimationDatas().size(), 1u);
}

TEST_F(UnitAnimatorTest, EqualPrioritiesNewestWinsAndWithdrawalHandsBack) {
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);
    animator_->SetAnimation(b_, Type::Attack, 1.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Attack);
    animator_->RemoveAnimation(b_, Type::Attack, true);
    EXPECT_EQ(Current(), Type::Run);
}

TEST_F(UnitAnimatorTest, LowerPriorityWaitsAndSetPrevFalseKeepsTheCurrent) {
    animator_->SetAnimation(a_, Type::Attack, 5.0f, 0.0f);
    animator_->SetAnimation(b_, Type::Run, 2.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Attack);
    ASSERT_EQ(animator_->AnimationDatas().size(), 3u);
    EXPECT_EQ(animator_->AnimationDatas()[1]->animation->type, Type::Run);  // kept sorted
    animator_->RemoveAnimation(a_, Type::Attack, false);
    EXPECT_EQ(Current(), Type::Attack);
    animator_->SetAnimation(a_, Type::Attack, 5.0f, 0.0f);
    animator_->RemoveAnimation(a_, Type::Attack, true);
    EXPECT_EQ(Current(), Type::Run);
}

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
    animator_->SetAnimation(b_, Type::Run, 2.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Run);
}

TEST_F(UnitAnimatorTest, UnknownTypesAreIgnoredAndTheirDurationLogs) {
    animator_->SetAnimation(a_, Type::Fly, 9.0f, 0.0f);
    EXPECT_EQ(Current(), Type::Idle);
    EXPECT_EQ(animator_->GetAnimationDuration(a_, Type::Fly), 0.0f);
    EXPECT_EQ(Engine().ConsoleLines().back().Text, "Couldn't find Fly animation on Archer");
    EXPECT_FLOAT_EQ(animator_->GetAnimationDuration(a_, Type::Run), 0.8f);
}

TEST_F(UnitAnimatorTest, ShaderSlicesFollowTheTable) {
    // The first slice (Idle, 5 looping frames over 1 s) has no cross-fade.
    EXPECT_EQ(Block("_AnimationFrames"), Platform::Vector4(0, 5, 0, 5));
    EXPECT_EQ(Block("_DT"), Platform::Vector4(0, 0, 4, 4));
    EXPECT_FLOAT_EQ(Block("_Length").y, 0.25f);

    Platform::Shader::SetGlobalFloat("_GTime", 2.0f);
    animator_->SetAnimation(a_, Type::Attack, 1.0f, 0.0f);  // 4 frames, not looping, 0.4 s
    EXPECT_EQ(Block("_AnimationFrames"), Platform::Vector4(0, 5, 20, 4));
    EXPECT_EQ(Block("_DT"), Platform::Vector4(0, 2, 4, 2147483648.0f));
    EXPECT_EQ(Block("_Length"), Platform::Vector4(0.25f, 0.1f, 0, 5));
}

TEST_F(UnitAnimatorTest, RetimingARunningRunKeepsItsFrame) {
    Platform::Shader::SetGlobalFloat("_GTime", 1.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.8f);  // frame duration 0.1
    Platform::Shader::SetGlobalFloat("_GTime", 1.5f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.805f);  // within 0.01 s: nothing
    EXPECT_FLOAT_EQ(Block("_DT").y, 1.0f);
    animator_->SetAnimation(a_, Type::Run, 1.0f, 1.6f);
    EXPECT_FLOAT_EQ(Block("_Length").y, 0.2f);
    EXPECT_FLOAT_EQ(Block("_DT").y, 1.5f - 0.2f * ((1.5f - 1.0f) / 0.1f));
}

TEST_F(UnitAnimatorTest, FreezeHoldsTheShownFrame) {
    const auto before = Block("_DT");
    animator_->IsFrozen = true;
    RunFrames(1, 0.05);
    animator_->Freeze();
    const auto after = Block("_DT");
    EXPECT_FLOAT_EQ(after.x, before.x + 0.05f);
    EXPECT_FLOAT_EQ(after.y, before.y + 0.05f);
}

TEST_F(UnitAnimatorTest, CopiedAnimatorsShareTheRequestListAndBlock) {
    animator_->SetAnimation(a_, Type::Run, 1.0f, 0.0f);
    auto& node = Engine().CreateNode("Replacement");
    auto renderer = std::make_shared<Platform::Renderer>();
    Engine().AddComponent(node, renderer);
    auto copy = std::make_shared<UnitAnimator>();
    copy->animations = animator_->animations;
    Engine().AddComponent(node, copy);

    copy->CopyAnimatorCurrentData(*animator_);
    EXPECT_EQ(copy->CurrentCharacterAnimationData(), animator_->CurrentCharacterAnimationData());
    Platform::MaterialPropertyBlock shown;
    renderer->GetPropertyBlock(shown);
    EXPECT_EQ(shown.GetVector("_AnimationFrames"), Block("_AnimationFrames"));
    EXPECT_TRUE(copy->ShaderAnimationStarted());

    copy->SetAnimation(b_, Type::Attack, 3.0f, 0.0f);
    EXPECT_EQ(&copy->AnimationDatas(), &animator_->AnimationDatas());
    EXPECT_EQ(animator_->AnimationDatas().back()->animation->type, Type::Attack);
}

}  // namespace
}  // namespace Client::Tests
