/*
 * These tests run the lobby's moving parts, the archer, its arrows, the ragdoll and the coin
 * chest, as real components on a headless engine. Components are configured first, then attached
 * to a node, and frames are run to let them act. A recording arrow pool is installed in place of
 * the current one for each test, so that shots and returns can be read back with their times.
 * TearDown destroys the listed nodes, checks that the process-wide target list is empty and puts
 * the old pool back. Unless a test says otherwise, a frame is 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/features/lobby/AimTarget.h"
#include "client/features/lobby/LobbyArcherShooter.h"
#include "client/features/lobby/LobbyArrow.h"
#include "client/features/lobby/LobbyChestFillController.h"
#include "client/features/lobby/RagdollController.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace {

using Client::AimTarget;
using Client::LobbyArcherShooter;
using Client::LobbyArrow;
using State = LobbyArcherShooter::AttackState;
using Platform::Vector3;

// Arrows made on request, returns recorded with their delay and the frame time.
class RecordingArrowPool final : public Client::ILobbyArrowPool {
public:
    struct Returned {
        LobbyArrow* arrow;
        float delay;
        float at;
    };
    void EnsurePool(const std::shared_ptr<const Platform::NodeTemplate>&) override { ++pools; }
    // Each call makes a new arrow at once and ignores the requested position and rotation, so the
    // entries in taken tell that a shot happened, not where it began.
    std::shared_ptr<LobbyArrow> Take(const Platform::NodeTemplate&, Vector3, Platform::Quaternion) override {
        auto engine = Platform::Engine::Current();
        auto& node = engine->CreateNode("Arrow");
        auto arrow = std::make_shared<LobbyArrow>();
        engine->AddComponent(node, arrow);
        taken.push_back(arrow);
        return arrow;
    }
    // Nothing is destroyed or reused here. The delay is just written down next to the time of the
    // call, so a test can check both when the arrow was given back and how long it was to linger.
    void Return(const Platform::NodeTemplate&, LobbyArrow& arrow, float delay) override {
        returned.push_back({&arrow, delay, Platform::Time::GameTime()});
    }
    int pools = 0;
    std::vector<std::shared_ptr<LobbyArrow>> taken;
    std::vector<Returned> returned;
};

class LobbyActorsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install hands back the pool that was in place. It is kept for TearDown, as the pool is
        // shared by the process and would otherwise leak into later tests.
        previousPool_ = Client::ILobbyArrowPool::Install(pool_);
    }
    void TearDown() override {
        // The order matters: the nodes are destroyed, the frame is ended, and after that the
        // target list is checked. A check made earlier could still see targets of this very test.
        for (auto* node : made_) {
            if (node != nullptr) Engine().Destroy(*node);
        }
        Engine().EndFrame();
        // The targets list is process-wide: nothing may stay in it.
        EXPECT_TRUE(AimTarget::AimTargets().empty());
        Client::ILobbyArrowPool::Install(previousPool_);
        HeadlessEngineFixture::TearDown();
    }

    // The position is set before the component is attached, so a component that reads its place on
    // joining the node finds the right one. A caller that needs fields set beforehand passes its
    // own component in; otherwise a default one is made. The node is listed for TearDown, so a
    // test must not destroy it itself.
    template <class T>
    std::shared_ptr<T> Make(const std::string& name, Vector3 position, std::shared_ptr<T> component = nullptr) {
        auto& node = Engine().CreateNode(name);
        node.GetTransform().SetPosition(position);
        if (component == nullptr) component = std::make_shared<T>();
        Engine().AddComponent(node, component);
        made_.push_back(&node);
        return component;
    }

    std::shared_ptr<LobbyArcherShooter> Archer() {
        auto archer = std::make_shared<LobbyArcherShooter>();
        archer->projectileTemplate_ = std::make_shared<Platform::NodeTemplate>();
        archer = Make<LobbyArcherShooter>("Archer", {}, archer);
        auto controller = std::make_shared<Platform::AnimatorController>();
        // Both flags must exist as Bool parameters, since the tests read them back by name. The
        // controller has a single state, Idle, because the tests look at the flags and not at
        // animation states.
        for (const char* name : {"Attack", "Idle"}) {
            Platform::AnimatorParameter parameter;
            parameter.Name = name;
            parameter.Type = Platform::AnimatorParameterType::Bool;
            controller->Parameters.push_back(parameter);
        }
        Platform::AnimatorState idle;
        idle.Name = "Idle";
        controller->States.push_back(idle);
        controller->DefaultState = "Idle";
        controller->AfterRead();
        animator_ = std::make_shared<Platform::Animator>();
        Engine().AddComponent(*archer->Node(), animator_);
        animator_->SetController(controller);
        archer->animator_ = animator_;
        // This first frame runs with the archer's default waiting times. Tests that shorten the
        // waits afterwards therefore restart the cycle, or a wait already chosen would still
        // apply.
        RunFrames(1);
        return archer;
    }

    std::shared_ptr<RecordingArrowPool> pool_ = std::make_shared<RecordingArrowPool>();
    std::shared_ptr<Client::ILobbyArrowPool> previousPool_;
    std::shared_ptr<Platform::Animator> animator_;
    std::vector<Platform::SceneNode*> made_;
};

TEST_F(LobbyActorsTest, ATargetExactlyAtTheRangeIsNotChosenButOneJustInsideIs) {
    auto archer = Archer();
    // The archer stands at the origin and this target is exactly 10 away, so the comparison with
    // the range has to be strict. The second target, at 9.99, is the one that passes.
    Make<AimTarget>("AtRange", {10.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(archer->ChooseTarget(), nullptr);
    auto inside = Make<AimTarget>("Inside", {0.0f, 0.0f, 9.99f});
    RunFrames(1);
    EXPECT_EQ(archer->ChooseTarget(), inside.get());
    EXPECT_EQ(pool_->pools, 1);
}

TEST_F(LobbyActorsTest, WithoutATargetTheArcherWaitsInItsSwingAndShootsNothing) {
    auto archer = Archer();
    archer->minWaitTime_ = archer->maxWaitTime_ = 0.1f;
    archer->IsControlledByTimeline(false);  // restart from idle with the short wait
    // Thirty frames are 0.6 s, six times the wait of 0.1 s, so the archer has had ample time to
    // move on if it could do so without a target.
    RunFrames(30);
    EXPECT_EQ(archer->NextState(), State::Swing);
    EXPECT_FALSE(animator_->GetBool("Attack"));
    EXPECT_TRUE(animator_->GetBool("Idle"));
    EXPECT_TRUE(pool_->taken.empty());
}

TEST_F(LobbyActorsTest, TheArcherCyclesIdleSwingAttackAndShootsAtItsTarget) {
    auto archer = Archer();
    archer->minWaitTime_ = archer->maxWaitTime_ = 0.1f;
    archer->IsControlledByTimeline(false);  // restart from idle with the short wait
    Make<AimTarget>("Target", {0.0f, 0.0f, 5.0f});
    std::vector<State> seen;
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        // Just changes are recorded, so a state that lasts many frames appears once. NextState is
        // the state to come, which is why the list begins with Swing while the archer is still
        // idle.
        if (seen.empty() || seen.back() != archer->NextState()) seen.push_back(archer->NextState());
    }
    // This has to be an ASSERT: the next check takes four elements from the vector and would run
    // past its end if fewer were seen.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<State>(seen.begin(), seen.begin() + 4),
              (std::vector<State>{State::Swing, State::Attack, State::Idle, State::Swing}));
    ASSERT_FALSE(pool_->taken.empty());
    EXPECT_TRUE(animator_->GetBool("Attack") || animator_->GetBool("Idle"));
}

TEST_F(LobbyActorsTest, TheTimelineFlagFreezesTheCycleAndClearingItRestartsFromIdle) {
    auto archer = Archer();
    archer->minWaitTime_ = archer->maxWaitTime_ = 0.1f;
    archer->IsControlledByTimeline(false);  // restart from idle with the short wait
    RunFrames(2);
    ASSERT_EQ(archer->NextState(), State::Swing);
    archer->IsControlledByTimeline(true);
    // The flag takes effect inside the call, before any frame. After it the next state stays Idle
    // with a time of 0, even across 0.6 s, which would otherwise be enough for several changes.
    EXPECT_EQ(archer->NextState(), State::Idle);
    RunFrames(30);
    EXPECT_EQ(archer->NextState(), State::Idle);
    EXPECT_EQ(archer->NextStateTime(), 0.0f);
    archer->IsControlledByTimeline(false);
    RunFrames(1);
    EXPECT_EQ(archer->NextState(), State::Swing);
}

TEST_F(LobbyActorsTest, TimeSpentDisabledDelaysTheNextStateChangeByAsMuch) {
    auto archer = Archer();
    archer->minWaitTime_ = archer->maxWaitTime_ = 2.0f;
    RunFrames(1);
    // The due time is an absolute game time, so a pause has to be added to it or the archer would
    // act at once on waking. A due time of 3.0 would become about 3.5 after the half second below.
    // The tolerance of 0.03 leaves room for one frame of 0.02 at the edges.
    const float due = archer->NextStateTime();
    Engine().SetActive(*archer->Node(), false);
    RunFrames(25);  // half a second
    Engine().SetActive(*archer->Node(), true);
    RunFrames(1);
    EXPECT_NEAR(archer->NextStateTime() - due, 0.5f, 0.03f);
}

TEST_F(LobbyActorsTest, ADisabledArcherKeepsItsAnimationStateAndResumesMidSwing) {
    auto archer = Archer();
    archer->minWaitTime_ = archer->maxWaitTime_ = 0.1f;
    archer->IsControlledByTimeline(false);  // restart from idle with the short wait
    Make<AimTarget>("Target", {0.0f, 0.0f, 5.0f});
    // The loop is capped at 100 frames, or 2 s, so an archer that does not reach this state fails
    // the ASSERT below instead of hanging the test.
    for (int i = 0; i < 100 && archer->NextState() != State::Attack; ++i) RunFrames(1);
    ASSERT_EQ(archer->NextState(), State::Attack);
    // The Attack flag is already on while Attack is still the next state: it goes up with the
    // swing, ahead of the shot. Switching the node off and on must leave both the flag and the
    // pending state as they were.
    ASSERT_TRUE(animator_->GetBool("Attack"));
    Engine().SetActive(*archer->Node(), false);
    RunFrames(10);
    Engine().SetActive(*archer->Node(), true);
    EXPECT_TRUE(animator_->GetBool("Attack"));
    EXPECT_FALSE(animator_->GetBool("Idle"));
    EXPECT_EQ(archer->NextState(), State::Attack);
}

TEST_F(LobbyActorsTest, AnArrowOverTenMetresFliesInAnArcAndReturnsAfterTheHit) {
    auto arrow = Make<LobbyArrow>("Arrow", {});
    RunFrames(1);
    auto arrowTemplate = std::make_shared<Platform::NodeTemplate>();
    arrow->SetContent(arrowTemplate, {0.0f, 0.0f, 0.0f}, Platform::Quaternion::Identity(), {10.0f, 0.0f, 0.0f});
    // Ten metres in 0.4 s is an average of 25 metres a second.
    EXPECT_NEAR(arrow->Duration(), 0.4f, 1e-5f);
    EXPECT_NEAR(arrow->MaxBallisticUp(), 1.4f, 1e-5f);
    const float start = Platform::Time::GameTime();
    float top = 0.0f;
    float topAt = 0.0f;
    for (int i = 0; i < 25 && !arrow->IsHitDone(); ++i) {
        // With steps of 0.02 s the tenth frame falls at 0.2 s, half of the flight, so the highest
        // sample is the true top of the arc. Another step size could miss it and fail the tight
        // tolerance. The hit comes at frame 20, within the 25 allowed.
        RunFrames(1, 0.02);
        const float height = arrow->Node()->GetTransform().Position().y;
        if (height > top) {
            top = height;
            topAt = Platform::Time::GameTime() - start;
        }
    }
    EXPECT_NEAR(top, 1.4f, 1e-4f);
    EXPECT_NEAR(topAt, 0.2f, 1e-4f);
    ASSERT_TRUE(arrow->IsHitDone());
    EXPECT_NEAR(arrow->Node()->GetTransform().Position().x, 10.0f, 1e-4f);
    ASSERT_EQ(pool_->returned.size(), 1u);
    // The delay is what the arrow asks of the pool, while the time below is when it asked: it is
    // handed back at the moment of the hit, 0.4 s after the start, with 0.2 s still to linger.
    EXPECT_NEAR(pool_->returned[0].delay, 0.2f, 1e-6f);
    EXPECT_NEAR(pool_->returned[0].at - start, 0.4f, 1e-4f);
}

class RagdollTest : public LobbyActorsTest {
protected:
    // A body "Pelvis" with a child "Spine" that has a body, both under "Root".
    static std::shared_ptr<Platform::NodeTemplate> RagdollTemplate(bool withSpine, bool spineBody) {
        auto ragdoll = std::make_shared<Platform::NodeTemplate>();
        ragdoll->Name = "Ragdoll";
        Platform::NodeTemplate pelvis;
        pelvis.Name = "Pelvis";
        if (withSpine) {
            Platform::NodeTemplate spine;
            spine.Name = "Spine";
            // The template holds a function that makes the body, not a body, so every call yields
            // a new one.
            if (spineBody) spine.Components.push_back([] { return std::make_shared<Platform::Rigidbody>(); });
            // Children are added by copy, so a node has to be complete before it is pushed.
            // Changing spine after this line, or pelvis after it is added to the ragdoll, would
            // not reach the template.
            pelvis.Children.push_back(spine);
        }
        ragdoll->Children.push_back(pelvis);
        return ragdoll;
    }

    std::shared_ptr<Client::RagdollController> Controller(bool withSpine, bool spineBody) {
        auto& source = Engine().CreateNode("Character");
        // Just the top node is listed for TearDown; Pelvis and Spine hang below it and go with it.
        made_.push_back(&source);
        auto& pelvis = Engine().CreateNode("Pelvis");
        Engine().SetParent(pelvis, &source, false);
        pelvis.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        auto& spine = Engine().CreateNode("Spine");
        Engine().SetParent(spine, &pelvis, false);
        spine.GetTransform().SetPosition({1.0f, 3.0f, 3.0f});
        auto controller = std::make_shared<Client::RagdollController>();
        controller->template_ = RagdollTemplate(withSpine, spineBody);
        controller->source_ = source.Handle();
        controller->rootBones_ = {"Pelvis"};
        controller->boneNameForForce_ = "Spine";
        // Equal limits leave a single possible strength, so the force can be checked as exactly 4
        // in size while its direction stays open.
        controller->forceAmountMin_ = controller->forceAmountMax_ = 4.0f;
        controller = Make<Client::RagdollController>("Ragdolls", {}, controller);
        RunFrames(1);
        return controller;
    }
};

TEST_F(RagdollTest, TheRagdollTakesThePoseAndIsThrownByItsBody) {
    auto controller = Controller(true, true);
    controller->addForce_ = true;
    const auto entry = controller->Replace();
    ASSERT_NE(entry, nullptr);
    // The copy must match the Spine of the character in world space: one unit above the Pelvis at
    // (1, 2, 3), although the template gives it no position.
    EXPECT_EQ(entry->Objects.Item("Spine")->GetTransform().Position(), (Vector3{1.0f, 3.0f, 3.0f}));
    const auto& forces = entry->Bodies.Item("Spine")->ForcesAdded();
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_EQ(forces[0].Mode, Platform::ForceMode::Impulse);
    EXPECT_NEAR(forces[0].Force.Magnitude(), 4.0f, 1e-4f);
}

TEST_F(RagdollTest, AMissingBoneOrBodyFailsWithItsName) {
    try {
        // The character has a Spine and the template has none, so matching the bones fails before
        // any body is looked for.
        Controller(false, false)->Replace();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Incorrect target, couldn't find bone Spine");
    }
    // Here the bone is present and the pose can be copied, but it has no Rigidbody. With the force
    // switched on, the later search for the body is what throws.
    auto controller = Controller(true, false);
    controller->addForce_ = true;
    try {
        controller->Replace();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Can't find rigidbody with name Spine");
    }
}

TEST_F(RagdollTest, HidingOrDisablingDestroysEveryInstance) {
    auto controller = Controller(true, true);
    // A second Replace adds another ragdoll and keeps the first, hence the count of 2 before Hide
    // clears both.
    controller->Replace();
    controller->Replace();
    EXPECT_EQ(controller->InstanceCount(), 2);
    controller->Hide();
    EXPECT_EQ(controller->InstanceCount(), 0);
    controller->Replace();
    Engine().SetActive(*controller->Node(), false);
    RunFrames(1);
    EXPECT_EQ(controller->InstanceCount(), 0);
}

TEST_F(LobbyActorsTest, TheCoinChestShowsTheHighestStageTheFillReaches) {
    auto chest = std::make_shared<Client::LobbyChestFillController>();
    std::vector<Platform::SceneNode*> stages;
    // The stages are added out of order so that the sorting shows. The stages vector keeps this
    // order, so the flags returned by shown stand for 0.5, 0 and 1, in that sequence.
    for (const float from : {0.5f, 0.0f, 1.0f}) {
        auto& node = Engine().CreateNode("Stage" + std::to_string(from));
        made_.push_back(&node);
        stages.push_back(&node);
        chest->coinsFilling_.push_back({from, {node.Handle()}});
    }
    float fill = 0.0f;
    int reads = 0;
    // The source is set before the component is attached, because the chest reads it once when it
    // starts.
    chest->SetFillSource([&] {
        ++reads;
        return fill;
    });
    chest = Make<Client::LobbyChestFillController>("Chest", {}, chest);
    RunFrames(1);
    EXPECT_EQ(reads, 1);  // at its start
    // Sorted highest first: 1, 0.5, 0.
    ASSERT_EQ(chest->Fillings().size(), 3u);
    EXPECT_EQ(chest->Fillings()[0].FromPercents, 1.0f);
    const auto shown = [&] {
        std::vector<bool> out;
        for (auto* node : stages) out.push_back(node->ActiveSelf());
        return out;
    };
    // Going down from the highest, 1 is above 0.7 and 0.5 is not, so the 0.5 stage is shown alone.
    // A fill of exactly 1 does reach the top stage.
    chest->TrySwitchFilling(0.7f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    chest->TrySwitchFilling(1.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // No stage starts at or below -0.5, so nothing is switched and the last one shown stays.
    chest->TrySwitchFilling(-0.5f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // The fill is read on every 30th frame only.
    fill = 0.6f;
    reads = 0;
    // Any 60 frames in a row include a frame number divisible by 30, so the read must happen
    // within the loop. It stops at the first read, and the 0.6 read there brings back the 0.5
    // stage.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        if (reads > 0) {
            EXPECT_EQ(Platform::Time::FrameCount() % 30, 0);
            break;
        }
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
