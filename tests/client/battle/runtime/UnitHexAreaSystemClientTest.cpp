/*
 * Switches the hex status of test units on and off by event and follows which view the ViewService
 * has registered for them. The fixture starts the system on a nested locator, so that the war's
 * state comes from a fake while views and configs stay those of the process. The tests take the
 * unit's own view before the hex, then compare it with the registered one, look at which nodes are
 * active and count the effects shown.
 */
#include "client/battle/runtime/UnitHexAreaSystemClient.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "tools/battle_run/ClientBattleRun.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/battle/TroopsConfig.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"

namespace Client::Tests {

namespace Hex = BusEvents::Units::StatusEffects;

class HexTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        // The archer's look stands in for the sheep.
        const auto configs = locator.GetInstance<Model::Configs::IConfigManager>();
        sheep_ = configs->TroopsTable()->Item("archer")->PlayerTemplateRef();
        ASSERT_NE(sheep_, nullptr);
        auto effect = std::make_shared<Platform::NodeTemplate>();
        effect->Name = "HexPuff";
        // This component is what Puffs looks for. The factory makes a new one for each effect node
        // built from the template.
        effect->Components.emplace_back([] { return std::make_shared<LifetimeVFX>(); });
        effect_ = effect;
        // The war's state from a stand-in; the rest from the process locator.
        scoped_.SetParent(&locator);
        // A type registered here is found before the parent's, so the fake answers for the battle
        // service alone.
        scoped_.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
        battle_->WarRunning = true;
        system_ = std::make_shared<UnitHexAreaSystemClient>(sheep_, effect_);
        system_->Initialize(scoped_);
    }
    void TearDown() override {
        system_.reset();
        ViewsFixture::TearDown();
    }

    void SetHex(Battle::Unit& unit, bool active) {
        ServiceBus::Instance().Publish(Hex::EventUnitStatusHex(nullptr, &unit, active));
    }
    // Asks the service afresh on each call, so the answer changes with the hex: the sheep while it
    // lasts, the unit's own view after it.
    UnitView& Registered(Battle::Unit& unit) {
        return ServiceLocator::Instance().GetInstance<ViewService>()->GetView(unit);
    }
    size_t Puffs() const {
        size_t count = 0;
        for (const auto& vfx : Platform::FindComponentsOfType<LifetimeVFX>(*engine_)) {
            // Hidden effects are skipped, so the count covers what is on show and not what was
            // ever made.
            if (vfx->Node() != nullptr && vfx->Node()->ActiveSelf()) ++count;
        }
        return count;
    }

    const Model::Configs::ResourceBundleTemplateConfig* sheep_ = nullptr;
    std::shared_ptr<const Platform::NodeTemplate> effect_;
    Meta::Core::ServiceLocation::ServiceLocatorCore scoped_;
    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    std::shared_ptr<UnitHexAreaSystemClient> system_;
};

TEST_F(HexTest, TheSheepShowsWhileTheHexLastsAndTheOwnViewComesBackWithTheEffect) {
    auto& unit = AddUnit("footman");
    UnitView& own = ViewOf(unit);
    SetHex(unit, true);
    EXPECT_FALSE(own.Node()->ActiveSelf());
    UnitView& sheep = Registered(unit);
    EXPECT_NE(&sheep, &own);
    EXPECT_EQ(Puffs(), 1u);
    ASSERT_NE(system_->Hexed(unit), nullptr);

    SetHex(unit, false);
    EXPECT_EQ(&Registered(unit), &own);
    EXPECT_TRUE(own.Node()->ActiveSelf());
    EXPECT_FALSE(sheep.Node()->ActiveSelf());
    // The puff from the start of the hex is still active beside the one from its end, which makes
    // two.
    EXPECT_EQ(Puffs(), 2u);
    EXPECT_EQ(system_->Hexed(unit), nullptr);
    // A later hex starts from that view.
    SetHex(unit, true);
    EXPECT_EQ(system_->Hexed(unit)->PrevTargetView.get(), &own);
}

TEST_F(HexTest, AUnitThatDiesHexedGivesBothViewsBackWithoutAnEffect) {
    auto& unit = AddUnit("footman");
    UnitView& own = ViewOf(unit);
    SetHex(unit, true);
    UnitView& sheep = Registered(unit);
    // The unit must go inactive before the hex ends; that order is what leaves its own view hidden
    // and the count at the one puff from the start.
    unit.SetIsActive(false);
    SetHex(unit, false);
    EXPECT_FALSE(sheep.Node()->ActiveSelf());
    EXPECT_FALSE(own.Node()->ActiveSelf());
    EXPECT_EQ(Puffs(), 1u);
}

TEST_F(HexTest, AGolemFormChangedWhileHexedIsTheFormTheHexEndsIn) {
    auto& unit = AddUnit("footman");
    UnitView& own = ViewOf(unit);
    SetHex(unit, true);
    // The second unit is there to supply another view, which serves as the new form of the first.
    auto& other = AddUnit("footman");
    UnitView& newForm = ViewOf(other);
    ServiceBus::Instance().Publish(EventFireGolemViewChanged(&unit, &own, &newForm));
    // The record now points at the new form, so the end of the hex will bring that back instead of
    // the view it began with.
    EXPECT_EQ(system_->Hexed(unit)->PrevTargetView.get(), &newForm);
}

TEST_F(HexTest, ANewSetUpSendsTheSheepBackDirectly) {
    auto& unit = AddUnit("footman");
    ViewOf(unit);
    SetHex(unit, true);
    UnitView& sheep = Registered(unit);
    // No event ends the hex here; the set-up event by itself drops the record and hides the sheep.
    ServiceBus::Instance().Publish(Battle::EventBattleSetup(nullptr));
    EXPECT_EQ(system_->Hexed(unit), nullptr);
    EXPECT_FALSE(sheep.Node()->ActiveSelf());
}

}  // namespace Client::Tests
