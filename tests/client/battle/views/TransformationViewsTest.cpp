// Views of abilities that change how a unit looks: growth, forms, the spirit and its blink,
// the metamorph's material, the golem's glows, the rebirth and the thrown spear.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "battle/combat/FireGolemMachineState.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/TransformationViews.h"
#include "client/battle/views/UnitView.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityRageConfig.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

// Each test plays one ability by hand against a real view. A fighter gets a state machine from a
// config row, Element builds the view with its fields filled in, and SetModel binds the two. The
// test then changes the machine, invokes its events or publishes on the service bus, and reads the
// outcome from node visibility, scale, material or the number of live effects. The base fixture
// puts a shared fake battle service behind the service locator before a view is made. Delays are
// checked by reading the clock first and running frames to a moment on each side of the expected
// change.
class TransformationViewsTest : public ElementsFixture {
protected:
    void SetUp() override {
        ElementsFixture::SetUp();
        // The lambda captures this local copy by value, so the locator hands out the same object
        // the tests hold. A test that later flips WarRunning therefore changes what the views see.
        auto battle = battle_;
        ServiceLocator::Instance().Wrap<Battle::IBattleService>(std::function<std::shared_ptr<Battle::IBattleService>()>(
            [battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
        battle_->WarRunning = true;
        CentralizedTimerService::Instance();
    }
    // A null handle counts as not shown, so a check for false holds both for a switched-off node
    // and for one that is gone.
    static bool Shown(const Platform::NodeHandle& node) { return node.Get() != nullptr && node.Get()->ActiveSelf(); }
    Platform::NodeHandle NewNode(const std::string& name) { return Engine().CreateNode(name).Handle(); }
    // The cast is unchecked, so the view found for the unit must really be a UnitView. The result
    // shares ownership with the existing view instead of making a second owner.
    std::shared_ptr<UnitView> SharedView(Battle::Unit& unit) {
        return std::static_pointer_cast<UnitView>(ViewOf(unit).shared_from_this());
    }

    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
};

// The mountains champion's growth

class GrowthTest : public TransformationViewsTest {
protected:
    void SetUp() override {
        TransformationViewsTest::SetUp();
        unit_ = &Fighter();
        // The row is copied out of the config table, so the changed scale step below stays inside
        // this test and does not leak into the shared table.
        row_ = std::make_unique<Model::Configs::AbilityRageConfig>(*Configs()->AbilityRageTable()->Item("bogWitch_rage"));
        // The expected sizes follow from this step: two strikes give 1 + 2 * 0.1 = 1.2, and three
        // give 1.3.
        row_->SetModelScaleDelta(0.1f);
        state_ = &Special<Battle::RageMachineState>(*unit_, "rage", *row_);
        target_ = NewNode("Model");
        // Both effects come from one template but are separate instances, so each can be switched
        // on and off without the other.
        sizeup_ = Engine().Instantiate(*Template("Battle/Effects/VfxAttackSwing")).GetComponent<UnitAttackVFX>();
        buff_ = Engine().Instantiate(*Template("Battle/Effects/VfxAttackSwing")).GetComponent<UnitAttackVFX>();
    }
    // The view is returned unbound, which lets a test set the strike count before SetModel reads
    // it.
    std::shared_ptr<MountainsChampionUltaEffectView> View() {
        return Element<MountainsChampionUltaEffectView>([this](MountainsChampionUltaEffectView& v) {
            v.trackedAbilityKey_ = "rage";
            v.scaleTarget_ = target_;
            v.sizeupVfx_ = sizeup_;
            v.buffVfx_ = buff_;
            v.scaleDuration_ = 0.2f;
        });
    }
    // Only the x axis is read; the tests take it to stand for the whole scale.
    float Scale() const { return target_.Get()->GetTransform().LocalScale().x; }

    Battle::Unit* unit_ = nullptr;
    std::unique_ptr<Model::Configs::AbilityRageConfig> row_;
    Battle::RageMachineState* state_ = nullptr;
    Platform::NodeHandle target_;
    std::shared_ptr<UnitAttackVFX> sizeup_;
    std::shared_ptr<UnitAttackVFX> buff_;
};

TEST_F(GrowthTest, AUnitThatStruckAlreadyStartsGrownWithItsBuffAndEachStrikeGrowsItFurther) {
    // The count has to be in place before SetModel, since the starting size and the buff are
    // decided at binding, without any strike being signalled.
    state_->AttackCount = 2;
    auto view = View();
    view->SetModel(*unit_);
    EXPECT_NEAR(Scale(), 1.2f, 1e-5f);
    EXPECT_TRUE(buff_->Node()->ActiveSelf());
    EXPECT_FALSE(sizeup_->Node()->ActiveSelf());

    // The count goes up before the state change, because the change to PostAttack is what makes
    // the view grow towards the size for the new count.
    state_->AttackCount = 3;
    const float start = Platform::Time::GameTime();
    state_->SetState(AttackState::PostAttack);
    EXPECT_TRUE(sizeup_->Node()->ActiveSelf());
    // This is halfway through the 0.2 s growth, so the scale must lie strictly between 1.2 and
    // 1.3. The exact curve is left open.
    RunUntil(start + 0.1f);
    EXPECT_GT(Scale(), 1.2f);
    EXPECT_LT(Scale(), 1.3f);
    RunUntil(start + 0.3f);
    EXPECT_NEAR(Scale(), 1.3f, 1e-5f);
    // The size-up effect stays on for about 5 s: still shown at 4.9 s, gone at 5.1 s. The buff
    // outlasts it.
    RunUntil(start + 4.9f);
    EXPECT_TRUE(sizeup_->Node()->ActiveSelf());
    RunUntil(start + 5.1f);
    EXPECT_FALSE(sizeup_->Node()->ActiveSelf());
    EXPECT_TRUE(buff_->Node()->ActiveSelf());
}

TEST_F(GrowthTest, AFreshUnitStartsAtItsOwnSizeAndAStateOfAnotherTypeStopsTheBinding) {
    auto view = View();
    view->SetModel(*unit_);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(buff_->Node()->ActiveSelf());
    state_->SetState(AttackState::PostAttack);  // no strike yet: nothing grows
    EXPECT_FALSE(sizeup_->Node()->ActiveSelf());

    // This view follows the default attack instead of the "rage" ability. The state it finds there
    // is not the rage state it needs, so the cast inside SetModel throws.
    auto other = Element<MountainsChampionUltaEffectView>([](MountainsChampionUltaEffectView& v) {
        v.trackDefaultAttack_ = true;
    });
    EXPECT_THROW(other->SetModel(*unit_), Ember::InvalidCastException);
}

// The druid's bear form

class DruidFormTest : public TransformationViewsTest {
protected:
    void SetUp() override {
        TransformationViewsTest::SetUp();
        unit_ = &Fighter();
        // The returned state is not kept, because these tests drive the view through bus events
        // alone.
        Special<Battle::SpiritDruidMachineState>(*unit_, "form",
                                                 *Configs()->AbilitySpiritDruidTable()->Item("wildDruid_spiritDruid_1"));
        shapeshift_ = NewNode("Shapeshift");
        renderer_ = NewNode("DruidRenderer");
        view_ = Element<DruidUltaEffectView>([this](DruidUltaEffectView& v) {
            v.trackedAbilityKey_ = "form";
            v.shapeshiftVfxTemplate_ = shapeshift_;
            v.druidRenderer_ = renderer_;
        });
        view_->SetModel(*unit_);
    }
    Battle::Unit* unit_ = nullptr;
    Platform::NodeHandle shapeshift_;
    Platform::NodeHandle renderer_;
    std::shared_ptr<DruidUltaEffectView> view_;
};

TEST_F(DruidFormTest, AnotherDruidsChangeIsIgnoredAndTheChangeBackShowsTheDruidAfterAShortWhile) {
    auto& other = Fighter();
    auto& bus = ServiceBus::Instance();
    EXPECT_FALSE(Shown(shapeshift_));
    // The bus reaches every listener, so the view has to compare the event's unit with its own.
    // The same event for its own unit, just below, shows that only the unit made the difference.
    bus.Publish(BusEvents::Abilities::EventSpiritDruidChanged(&other, true));
    EXPECT_FALSE(Shown(shapeshift_));
    bus.Publish(BusEvents::Abilities::EventSpiritDruidChanged(unit_, true));
    EXPECT_TRUE(Shown(shapeshift_));

    const float start = Platform::Time::GameTime();
    // Changing back hides the druid at first and starts the timers. The renderer returns somewhere
    // between 0.25 s and 0.4 s later.
    bus.Publish(BusEvents::Abilities::EventSpiritDruidChanged(unit_, false));
    EXPECT_FALSE(Shown(renderer_));
    EXPECT_FALSE(view_->TimerId1().empty());
    EXPECT_NE(view_->TimerId1(), view_->TimerId2());
    RunUntil(start + 0.25f);
    EXPECT_FALSE(Shown(renderer_));
    RunUntil(start + 0.4f);
    EXPECT_TRUE(Shown(renderer_));
    // The id is cleared once its timer has fired, so an empty id means that nothing is pending.
    EXPECT_TRUE(view_->TimerId1().empty());
}

TEST_F(DruidFormTest, ADisableKillsBothTimers) {
    ServiceBus::Instance().Publish(BusEvents::Abilities::EventSpiritDruidChanged(unit_, false));
    // Disabling must cancel the pending timers, or one would later show the druid from a view that
    // is switched off.
    view_->SetEnabled(false);
    EXPECT_TRUE(view_->TimerId1().empty());
    EXPECT_TRUE(view_->TimerId2().empty());
    // At 0.02 s a frame this is 0.6 s, well past the 0.4 s by which the druid would otherwise be
    // back.
    RunFrames(30);
    EXPECT_FALSE(Shown(renderer_));
}

// The charmer's spirit

class SpiritTest : public TransformationViewsTest {
protected:
    void SetUp() override {
        TransformationViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::SpiritMachineState>(*unit_, "spirit",
                                                      *Configs()->AbilitySpiritTable()->Item("spiritCharmer_spirit_1"));
        pivot_ = NewNode("GhostPivot");
        view_ = Element<CharmerUltaEffectView>([this](CharmerUltaEffectView& v) {
            v.trackedAbilityKey_ = "spirit";
            v.ghostPivot_ = pivot_;
            v.spawnVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
            v.blinkTemplate_ = Template("Battle/Effects/VfxTeleportMuzzle");
            v.heroGhostCopyTemplate_ = Template("Battle/Effects/VfxDeathPuff");
        });
        view_->SetModel(*unit_);
    }
    Battle::Unit* unit_ = nullptr;
    Battle::SpiritMachineState* state_ = nullptr;
    Platform::NodeHandle pivot_;
    std::shared_ptr<CharmerUltaEffectView> view_;
};

TEST_F(SpiritTest, TheBlinkMovesToTheEndPointOnRealTimeAndTheGhostStaysUntilTheSpiritEnds) {
    // Start and end differ only in x, 1 against 5, so the blink's position tells directly which
    // end it is at.
    unit_->Position = F64Vec3(F64(1), F64::Zero, F64(2));
    state_->SetFinalPosition(F64Vec3(F64(5), F64::Zero, F64(2)));
    Platform::Time::SetTimeScale(0.0f);  // the blink runs on real time
    state_->SpiritActivation.Invoke();
    // The view gives out a weak reference. Locking it keeps the blink alive for the position
    // checks, and the assertion stops the test before a null pointer is used.
    auto blink = view_->Blink().lock();
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink->Node()->GetTransform().Position(), Vector3(1, 0, 2));
    EXPECT_TRUE(view_->HasHeroGhost());
    RunFrames(5);  // 0.1 s
    EXPECT_EQ(blink->Node()->GetTransform().Position(), Vector3(1, 0, 2));
    // Ten frames make 0.2 s, so the jump falls between 0.1 s and 0.2 s of real time. With game
    // time frozen, a timer on game time would never get there.
    RunFrames(5);
    EXPECT_EQ(blink->Node()->GetTransform().Position(), Vector3(5, 0, 2));
    // The time scale is global, so it goes back to 1 before the test carries on.
    Platform::Time::SetTimeScale(1.0f);
    state_->SpiritDeactivation.Invoke();
    EXPECT_FALSE(view_->HasHeroGhost());
}

TEST_F(SpiritTest, KilledWhileTheSpiritIsActiveTheGhostReturnsAtOnce) {
    state_->SpiritActivation.Invoke();
    // The ghost must be there first; otherwise the final check would pass without the kill having
    // done anything.
    ASSERT_TRUE(view_->HasHeroGhost());
    auto& other = Fighter();
    ServiceBus::Instance().Publish(Battle::EventUnitKilled(&other));
    EXPECT_TRUE(view_->HasHeroGhost());
    // Only the bus event is sent. SpiritDeactivation is not invoked, so the ghost's return comes
    // from the kill alone.
    ServiceBus::Instance().Publish(Battle::EventUnitKilled(unit_));
    EXPECT_FALSE(view_->HasHeroGhost());
}

// The volcano golem's glows and the fire mage's rebirth

TEST_F(TransformationViewsTest, TheGolemSwapsItsGlowOnTheFirstChangeAndAReusedViewListensAgain) {
    auto& unit = Fighter();
    auto& state = Special<Battle::FireGolemMachineState>(unit, "golem",
                                                         *Configs()->AbilityFireGolemTable()->Item("lavaHeart_fireGolem_1"));
    auto glow1 = NewNode("Glow1"), glow2 = NewNode("Glow2"), transformation = NewNode("Transformation");
    auto view = Element<VulkanGolemUltaEffectView>([&](VulkanGolemUltaEffectView& v) {
        v.trackedAbilityKey_ = "golem";
        v.chestVfx1_ = glow1;
        v.chestVfx2_ = glow2;
        v.transformationVfx_ = transformation;
        v.isFinalForm_ = true;
    });
    view->SetModel(unit);
    EXPECT_TRUE(Shown(glow1));
    EXPECT_FALSE(Shown(glow2));
    EXPECT_FALSE(Shown(transformation));
    state.SetIsTransformed(true);
    EXPECT_FALSE(Shown(glow1));
    EXPECT_TRUE(Shown(glow2));
    EXPECT_TRUE(Shown(transformation));
    // The view stops listening after the first change, so the glows are swapped once per binding.
    EXPECT_FALSE(view->IsFollowingTransform());

    Kill(unit);  // the final form's death
    EXPECT_FALSE(Shown(glow1));
    EXPECT_FALSE(Shown(glow2));

    auto& next = Fighter();
    Special<Battle::FireGolemMachineState>(next, "golem", *Configs()->AbilityFireGolemTable()->Item("lavaHeart_fireGolem_1"));
    // Binding the same view to another golem must undo the earlier run: it listens again and the
    // transformation effect is hidden.
    view->SetModel(next);
    EXPECT_TRUE(view->IsFollowingTransform());
    EXPECT_FALSE(Shown(transformation));
}

TEST_F(TransformationViewsTest, AFireMageKilledAfterTheWarShowsTheStartButNoCast) {
    auto& unit = Fighter();
    auto& state = Special<Battle::RebirthMachineState>(unit, "rebirth", *Configs()->AbilityRebirthTable()->Item("ashPhoenix_rebirth_1"));
    auto start = NewNode("Start"), idle = NewNode("Idle"), cast = NewNode("Cast");
    auto view = Element<FireMageRegenerationEffectView>([&](FireMageRegenerationEffectView& v) {
        v.trackedAbilityKey_ = "rebirth";
        v.startVfx_ = start;
        v.idleVfx_ = idle;
        v.castVfx_ = cast;
        v.idleDelay_ = 2.0f;
    });
    view->SetModel(unit);
    EXPECT_FALSE(Shown(start));
    // The war ends before the kill, so the death and the first rebirth event both happen outside
    // it. The start effect still shows, but the cast does not.
    battle_->WarRunning = false;
    const float t = Platform::Time::GameTime();
    Kill(unit);
    EXPECT_TRUE(Shown(start));
    state.RebirthEvent.Invoke(true);
    EXPECT_FALSE(Shown(cast));
    // The idle effect replaces the start effect once the 2 s delay, counted from the death, has
    // passed.
    RunUntil(t + 2.1f);
    EXPECT_FALSE(Shown(start));
    EXPECT_TRUE(Shown(idle));

    battle_->WarRunning = true;
    // The same event with the same argument now shows the cast, so the running war is what
    // decides. The cast also takes the place of the idle effect.
    state.RebirthEvent.Invoke(true);
    EXPECT_TRUE(Shown(cast));
    EXPECT_FALSE(Shown(idle));
}

// The undead gunner's metamorph

class MetamorphTest : public TransformationViewsTest {
protected:
    void SetUp() override {
        TransformationViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::MetamorphMachineState>(*unit_, "metamorph",
                                                         *Configs()->AbilityMetamorphTable()->Item("shadeMorph_metamorph_1"));
        auto view = SharedView(*unit_);
        // The body's mesh sits below the animator's node.
        auto& mesh = Engine().CreateNode("Mesh");
        Engine().SetParent(mesh, view->Animator()->Node());
        renderer_ = std::make_shared<Platform::Renderer>();
        Engine().AddComponent(mesh, renderer_);
        // The original material is kept so the test can check that this very object is put back
        // when the form ends.
        original_ = std::make_shared<Platform::Material>("Body");
        renderer_->SetSharedMaterial(original_);
        metamorphMaterial_ = std::make_shared<Platform::MaterialAsset>();
        view_ = Element<UndeadGunnerUltaEffectView>([&](UndeadGunnerUltaEffectView& v) {
            v.trackedAbilityKey_ = "metamorph";
            v.view_ = view;
            v.characterMaterial_ = metamorphMaterial_;
            // The three effects use different templates, which lets ActiveEffects count each one
            // by its name.
            v.vfxStartTemplate_ = Template("Battle/Effects/VfxDeathPuff");
            v.vfxIdleTemplate_ = Template("Battle/Effects/VfxHitSpark");
            v.vfxEndTemplate_ = Template("Battle/Effects/VfxTeleportMuzzle");
            v.vfxIdleDelay_ = 1.0f;
        });
        view_->SetModel(*unit_);
    }
    // Returns the raw pointer, so the tests compare which material object is worn, not what it
    // contains.
    Platform::Material* Worn() const { return renderer_->SharedMaterial().Get(); }

    Battle::Unit* unit_ = nullptr;
    Battle::MetamorphMachineState* state_ = nullptr;
    std::shared_ptr<Platform::Renderer> renderer_;
    std::shared_ptr<Platform::Material> original_;
    std::shared_ptr<Platform::MaterialAsset> metamorphMaterial_;
    std::shared_ptr<UndeadGunnerUltaEffectView> view_;
};

TEST_F(MetamorphTest, TheFormWearsItsMaterialAndEndsWithTheEndEffectWhetherOrNotTheIdleEffectCameYet) {
    ASSERT_EQ(view_->BodyRenderer(), renderer_);
    // The form lasts 6 s, so the idle effect lives 7 s from its delay.
    struct Case {
        std::string label;
        float endAfter;
    };
    // The idle delay is 1 s, so 0.5 s ends the form before the idle effect appears and 2 s ends it
    // while the effect is playing.
    for (const Case& c : {Case{"ends before the idle delay", 0.5f}, Case{"ends while the idle effect plays", 2.0f}}) {
        SCOPED_TRACE(c.label);
        const float start = Platform::Time::GameTime();
        // The phase is set first, so that it already reads Cast when the state change reaches the
        // view.
        state_->Phase = Battle::MetamorphPhase::Cast;
        state_->SetState(AttackState::PostAttack);
        EXPECT_TRUE(view_->IsMetamorph());
        EXPECT_EQ(Worn(), metamorphMaterial_->GetMaterial().get());
        EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 1);

        RunUntil(start + c.endAfter);
        EXPECT_EQ(ActiveEffects("VfxHitSpark"), c.endAfter > 1.0f ? 1 : 0);
        // Nothing is signalled here. The view has to notice the new phase by itself while the next
        // 0.05 s of frames run.
        state_->Phase = Battle::MetamorphPhase::None;
        RunUntil(start + c.endAfter + 0.05f);
        EXPECT_FALSE(view_->IsMetamorph());
        EXPECT_EQ(Worn(), original_.get());
        EXPECT_EQ(ActiveEffects("VfxTeleportMuzzle"), 1);
        if (c.endAfter > 1.0f) {
            EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0) << "the idle effect ends with the form";
        } else {
            // The idle call still comes and keeps its full lifetime.
            RunUntil(start + 1.1f);
            EXPECT_EQ(ActiveEffects("VfxHitSpark"), 1);
            // The effect starts at 1 s and lives for 7 s, so it ends near 8 s: still there at 7.9
            // s, gone by 8.2 s.
            RunUntil(start + 7.9f);
            EXPECT_EQ(ActiveEffects("VfxHitSpark"), 1);
            RunUntil(start + 8.2f);
            EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
        }
        RunUntil(Platform::Time::GameTime() + 3.0f);  // the end effect returns before the next case
        // Leaving PostAttack makes the next case's PostAttack a real change of state again.
        state_->SetState(AttackState::CoolDown);
    }
}

// The storm spearman's spear

TEST_F(TransformationViewsTest, TheSpearIsHiddenOnlyWhileThrownAndTheHandViewNeedsItsRangeParameters) {
    auto& unit = Fighter();
    auto& state = Special<Battle::RageMachineState>(unit, "spear", *Configs()->AbilityRageTable()->Item("bogWitch_rage"));
    auto spear = NewNode("Spear");
    auto view = Element<StormSpearmanUltaEffectView>([&](StormSpearmanUltaEffectView& v) {
        v.trackedAbilityKey_ = "spear";
        v.spear_ = spear;
    });
    view->SetModel(unit);
    // The spear leaves the hand at PostAttack and is back as soon as the state moves on to
    // CoolDown.
    state.SetState(AttackState::PostAttack);
    EXPECT_FALSE(Shown(spear));
    state.SetState(AttackState::CoolDown);
    EXPECT_TRUE(Shown(spear));

    // The unit view is supplied but the range parameters are not, and SetModel must refuse to bind
    // without them. The type of the exception is left open.
    auto hand = Element<StormSpearmanNormalEffectView>([&](StormSpearmanNormalEffectView& v) {
        v.unitView_ = SharedView(unit);
    });
    EXPECT_ANY_THROW(hand->SetModel(unit));
}

}  // namespace
}  // namespace Client::Tests
