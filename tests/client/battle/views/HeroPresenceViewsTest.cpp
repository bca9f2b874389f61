// Presence views of single heroes over hand-made units: the phoenix's death and rebirth, the
// mage student's trails, the tomb and the bone dragon's flight height.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/HeroPresenceViews.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

// Drives single-hero views with hand-made units and checks what shows on the engine nodes: active
// flags, positions and scales. The fixture puts a fake battle service into the locator, and
// PhoenixTest adds a unit with a rebirth state and a wired death view. A test first fills a view's
// fields, then hands over the unit through SetModel, then raises model events or publishes on the
// bus, and lets time pass with RunFrames or RunUntil where the effect needs it. Ability states are
// attached before SetModel, and the war flag is switched on the shared fake.
class HeroPresenceViewsTest : public ElementsFixture {
protected:
    void SetUp() override {
        ElementsFixture::SetUp();
        // The factory captures this local shared pointer by value, so the fake stays alive for as
        // long as the locator keeps the factory, without depending on the fixture object.
        auto battle = battle_;
        ServiceLocator::Instance().Wrap<Battle::IBattleService>(std::function<std::shared_ptr<Battle::IBattleService>()>(
            [battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
    }
    // Built with the fixture, before SetUp hands it to the locator. Tests change its WarRunning
    // flag later, and the views see the change because it is the same object.
    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
};

class PhoenixTest : public HeroPresenceViewsTest {
protected:
    // The order matters: the setup callback reads view_ and chest_, so both are assigned before
    // Element is called, and the rebirth state is on the unit before SetModel.
    void SetUp() override {
        HeroPresenceViewsTest::SetUp();
        unit_ = &Fighter();
        rebirth_ = &Special<Battle::RebirthLimitedMachineState>(
            *unit_, "rebirth", *Configs()->AbilityRebirthLimitedTable()->Item("boneRevenant_rebirth_1"));
        view_ = &ViewOf(*unit_);
        chest_ = &Engine().CreateNode("Chest");
        element_ = Element<PhoenixDeathEffectView>([this](PhoenixDeathEffectView& v) {
            // shared_from_this may yield a base pointer; the static cast is enough because view_
            // is already a UnitView.
            v.unitView_ = std::static_pointer_cast<UnitView>(view_->shared_from_this());
            v.chestVfx_ = chest_->Handle();
            // This offset comes back in the rebirth test as a starting height of -2 for the
            // animator.
            v.yOffsetFromGround_ = 2.0f;
            v.deathVfxTemplate_ = Template("Battle/Effects/VfxPhoenixEgg");
            v.eggGroundHitVfxTemplate_ = Template("Battle/Effects/VfxEggGroundHit");
        });
        element_->SetModel(*unit_);
    }
    // The animator's node, not the unit view's own: hiding and raising the body are checked here.
    Platform::SceneNode* Animator() const { return view_->Animator()->Node(); }

    // The raw pointers below only observe objects made by the fixture's helpers; element_ is the
    // one shared owner among them.
    Battle::Unit* unit_ = nullptr;
    Battle::RebirthLimitedMachineState* rebirth_ = nullptr;
    UnitView* view_ = nullptr;
    Platform::SceneNode* chest_ = nullptr;
    std::shared_ptr<PhoenixDeathEffectView> element_;
};

TEST_F(PhoenixTest, AtLethalDamageTheBodyHidesAndTheEggStandsForTheRegenerationDelay) {
    unit_->Position = F64Vec3(F64(3), F64(2), F64(1));
    Kill(*unit_);
    EXPECT_FALSE(Animator()->ActiveSelf());
    EXPECT_FALSE(chest_->ActiveSelf());
    ASSERT_EQ(ActiveEffects("VfxPhoenixEgg"), 1);
    // The delay is read from the rebirth state, so the test follows the config row. No frame runs
    // between the kill and the start time, and 0.05 s on either side keeps the checks clear of the
    // frame in which the egg goes.
    const float delay = F64Convert::ToEngine(rebirth_->RegenerationDelay());
    const float start = Platform::Time::GameTime();
    RunUntil(start + delay - 0.05f);
    EXPECT_EQ(ActiveEffects("VfxPhoenixEgg"), 1);
    RunUntil(start + delay + 0.05f);
    EXPECT_EQ(ActiveEffects("VfxPhoenixEgg"), 0);
    // Damage after death changes nothing more.
    Kill(*unit_);
    EXPECT_EQ(ActiveEffects("VfxPhoenixEgg"), 0);
}

TEST_F(PhoenixTest, TheRebirthRaisesTheAnimatorOnlyWhenRegeneratingDuringAWar) {
    // The unit that the reborn one follows. Its animator is lifted to 0.5 so that the end height
    // of the rise cannot be mistaken for the ground at 0.
    auto& previous = Fighter();
    UnitView& previousView = ViewOf(previous);
    previousView.Animator()->Node()->GetTransform().SetPosition(Vector3(0, 0.5f, 0));
    rebirth_->PrevUnit = &previous;

    rebirth_->RebirthEvent.Invoke(true);  // no war: nothing
    rebirth_->RebirthEvent.Invoke(false);
    EXPECT_EQ(ActiveEffects("VfxEggGroundHit"), 0);
    battle_->WarRunning = true;
    // With the two calls before the war, this covers the combinations that must stay silent; the
    // hit effect needs both a running war and a true argument.
    rebirth_->RebirthEvent.Invoke(false);
    EXPECT_EQ(ActiveEffects("VfxEggGroundHit"), 0);

    rebirth_->RebirthEvent.Invoke(true);
    EXPECT_EQ(ActiveEffects("VfxEggGroundHit"), 1);
    // The rise starts at minus yOffsetFromGround_, here -2, measured locally; the end is checked
    // below in world space against the previous unit's 0.5.
    EXPECT_NEAR(Animator()->GetTransform().LocalPosition().y, -2.0f, 1e-5f);
    auto animations = ServiceLocator::Instance().GetInstance<AnimationServiceClient>();
    // The rise is over once the Ulta animation's length has passed, so that length is asked from
    // the service instead of being written down here.
    const float d = F64Convert::ToEngine(animations->GetAnimationDuration(*unit_, Battle::CharacterAnimationType::Ulta));
    RunUntil(Platform::Time::GameTime() + d + 0.05f);
    EXPECT_NEAR(Animator()->GetTransform().Position().y, 0.5f, 1e-4f);
}

TEST_F(HeroPresenceViewsTest, ThePhoenixsEffectsStayOnTheirBodyPointsUnlessTheAnimatorIsFrozen) {
    auto& unit = Fighter();
    UnitView& view = ViewOf(unit);
    std::vector<Platform::SceneNode*> effects;
    // The order gives the indexes used below: 0 chest, 1 left hand, 2 right hand, 3 tail.
    for (const char* name : {"Chest", "LeftHand", "RightHand", "Tail"}) effects.push_back(&Engine().CreateNode(name));
    auto idle = Element<PhoenixIdleEffectView>([&](PhoenixIdleEffectView& v) {
        v.unitView_ = std::static_pointer_cast<UnitView>(view.shared_from_this());
        v.chestVfx_ = effects[0]->Handle();
        v.leftHandVfx_ = effects[1]->Handle();
        v.rightHandVfx_ = effects[2]->Handle();
        v.tailVfx_ = effects[3]->Handle();
    });
    idle->SetModel(unit);
    // Computed anew on each call from the view's current pose, so the expected point moves with
    // the view. The node handle is left empty and the pivot is chosen by type alone.
    const auto expected = [&view](BakedPivotType type) {
        return view.GetPivotPositionAndRotation(PivotInfo{Platform::NodeHandle(), type}).position;
    };
    // The test places the view's node by hand, so syncing it from the model is switched off first.
    view.SetTransformSyncEnabled(false);
    view.Node()->GetTransform().SetPosition(Vector3(4, 0, 2));
    RunFrames(1);
    EXPECT_EQ(effects[0]->GetTransform().Position(), expected(BakedPivotType::Chest));
    EXPECT_EQ(effects[3]->GetTransform().Position(), expected(BakedPivotType::Tail));
    view.Animator()->IsFrozen = true;
    // Taken before the node moves from x 4 to x -4. Equality after the next frame shows that a
    // frozen animator holds the effect in place.
    const Vector3 held = effects[0]->GetTransform().Position();
    view.Node()->GetTransform().SetPosition(Vector3(-4, 0, 2));
    RunFrames(1);
    EXPECT_EQ(effects[0]->GetTransform().Position(), held);
}

TEST_F(HeroPresenceViewsTest, DraggingItsOwnSquadHidesTheMageStudentsTrailsUntilTheDragEnds) {
    auto& unit = Fighter();
    // Set before SetModel. Of the ids 7 and 8 dragged below, only 7 is this unit's squad.
    unit.SquadId = 7;
    auto& trail = Engine().CreateNode("Trail");
    auto view = Element<MageStudentNormalEffectView>([&](MageStudentNormalEffectView& v) {
        v.trailEffects_ = {trail.Handle()};
    });
    view->SetModel(unit);
    auto& bus = ServiceBus::Instance();
    bus.Publish(EventArmyDrag(true, {8, "archer", 1, -1}, DragSource::Inventory));
    EXPECT_TRUE(trail.ActiveSelf());
    bus.Publish(EventArmyDrag(true, {7, "footman", 1, -1}, DragSource::Inventory));
    EXPECT_FALSE(trail.ActiveSelf());
    // The end of another squad's drag must not bring the trail back while squad 7 is still being
    // dragged.
    bus.Publish(EventArmyDrag(false, {8, "archer", 1, -1}, DragSource::Inventory));
    EXPECT_FALSE(trail.ActiveSelf());
    bus.Publish(EventArmyDrag(false, {7, "footman", 1, -1}, DragSource::Inventory));
    EXPECT_TRUE(trail.ActiveSelf());
}

TEST_F(HeroPresenceViewsTest, TheTombIdlesAfterItsDelayUnlessDisabledAndShowsItsDeathObjectAtDeath) {
    CentralizedTimerService::Instance();
    auto& unit = Fighter();
    Special<Battle::AoeAggressionMachineState>(unit, "taunt",
                                               *Configs()->AbilityAoeAggressionTable()->Item("graveWarden_taunt_1"));
    auto& spawn = Engine().CreateNode("Spawn");
    auto& idle = Engine().CreateNode("Idle");
    auto& death = Engine().CreateNode("Death");
    auto& ring = Engine().CreateNode("Ring");
    auto& holder = Engine().CreateNode("Tomb");
    // The holder is off while the component is added and given its model, so the idle delay starts
    // at the enabling below, where the start time is taken.
    Engine().SetActive(holder, false);
    auto tomb = std::make_shared<TombEffectView>();
    tomb->spawnObject_ = spawn.Handle();
    tomb->idleObject_ = idle.Handle();
    tomb->deathObject_ = death.Handle();
    tomb->radiusesObjects_ = {ring.Handle()};
    Engine().AddComponent(holder, tomb);
    tomb->SetModel(unit);
    // The ring is sized although the holder has not been enabled yet.
    EXPECT_EQ(ring.GetTransform().LocalScale(), Vector3(5, 5, 5));

    Engine().SetActive(holder, true);
    const float start = Platform::Time::GameTime();
    // The two checks bracket the delay: the idle object comes somewhere between 0.9 s and 1.02 s
    // after enabling.
    RunUntil(start + 0.9f);
    EXPECT_FALSE(idle.ActiveSelf());
    RunUntil(start + 1.02f);
    EXPECT_TRUE(idle.ActiveSelf());

    // Disabled before the delay: the idle object never comes.
    Engine().SetActive(holder, false);
    Engine().SetActive(holder, true);
    // The idle object was on before the holder was switched off and on again, so this also checks
    // that a new cycle begins without it.
    EXPECT_FALSE(idle.ActiveSelf());
    RunFrames(10);
    Engine().SetActive(holder, false);
    RunFrames(60);
    EXPECT_FALSE(idle.ActiveSelf());

    Engine().SetActive(holder, true);
    tomb->SetModel(unit);
    Kill(unit);
    // No frame runs after the kill: the swap from the spawn object to the death object happens
    // within the event itself.
    EXPECT_FALSE(spawn.ActiveSelf());
    EXPECT_TRUE(death.ActiveSelf());
}

TEST_F(HeroPresenceViewsTest, TheBoneDragonLandsWhenKilledOrAtTheEndUnlessItsMoveAttacks) {
    struct Case {
        bool killed;
        bool attacking;
        bool lands;
    };
    // In the last two cases the battle ends without a kill. The dragon comes down from 3 to 0 when
    // its move is idle and stays at 3 when the move is in PreAttack.
    for (const Case& c : {Case{true, false, true}, Case{false, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.killed);
        auto& unit = Fighter();
        auto& move = Special<Battle::PiercingMoveMachineState>(
            unit, "blink", *Configs()->AbilityPiercingMoveTable()->Item("venomDancer_piercingMove_1"));
        if (c.attacking) move.SetState(Battle::AttackState::PreAttack);
        auto& model = Engine().CreateNode("Model");
        model.GetTransform().SetLocalPosition(Vector3(0, 3, 0));
        auto fly = Element<BoneDragonFlyView>([&](BoneDragonFlyView& v) {
            v.modelObject_ = model.Handle();
            v.moveDuration_ = 0.2f;
        });
        fly->SetModel(unit);
        if (c.killed) {
            ServiceBus::Instance().Publish(Battle::EventUnitKilled(&unit));
        } else {
            ServiceBus::Instance().Publish(Battle::EventBattleFinished(nullptr, Battle::CharacterGroup::Player));
        }
        RunFrames(15);
        EXPECT_NEAR(model.GetTransform().LocalPosition().y, c.lands ? 0.0f : 3.0f, 1e-5f);
        // Disabling puts the model back at its starting height whether it landed or not, hence the
        // exact comparison with 3.
        fly->SetEnabled(false);
        EXPECT_EQ(model.GetTransform().LocalPosition().y, 3.0f);
    }
}

}  // namespace
}  // namespace Client::Tests
