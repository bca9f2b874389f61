// One shown effect object per unit and effect key, over the bundled effect-view storage.

#include "client/battle/views/EffectViewService.h"

#include <gtest/gtest.h>

#include <string>

#include "ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/EffectConfig.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

using BusEvents::Abilities::Effects::EventEffectApplied;
using BusEvents::Abilities::Effects::EventEffectRemoved;

// Publishes battle events on the bus and checks which effect objects the service then shows for a
// unit. The helpers change the unit's effect container and send the matching event, and the
// service's own table is read back to see the result. Both services come from the shared service
// locator, so the tests work on the same instances that react to the bus. Each test gives its unit
// a view before applying effects to it.
class EffectViewServiceTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        service_ = ServiceLocator::Instance().GetInstance<EffectViewService>();
        views_ = ServiceLocator::Instance().GetInstance<ViewService>();
    }
    // The looked-up entry is dereferenced unchecked, so the key must exist in the effect table.
    const Model::Configs::EffectConfig& Effect(const std::string& key) const {
        return *ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->EffectTable()->Item(key);
    }
    // The model's part: the container entry, then the bus event.
    void Apply(Battle::Unit& unit, const std::string& key, Battle::Unit* source) {
        unit.EffectContainer.Apply(Effect(key).Key(), source);
        Bus().Publish(EventEffectApplied(&unit, &Effect(key)));
    }
    void Remove(Battle::Unit& unit, const std::string& key, Battle::Unit* source) {
        // The event carries the unit and the effect but no source. The container therefore has to
        // drop this source first, so that anything reacting to the event can tell from the
        // container whether another source remains.
        unit.EffectContainer.Remove(Effect(key).Key(), source);
        Bus().Publish(EventEffectRemoved(&unit, &Effect(key)));
    }
    // Null stands for two cases: the unit has no table at all, or its table lacks the key. The
    // result is a shared pointer, so a test can keep examining an object after the service has
    // dropped it.
    std::shared_ptr<EffectView> Shown(const Battle::Unit& unit, const std::string& key) const {
        const auto* shown = service_->ShownOn(unit);
        const auto* found = shown ? shown->ValueOrNull(key) : nullptr;
        return found ? *found : nullptr;
    }

    std::shared_ptr<EffectViewService> service_;
    std::shared_ptr<ViewService> views_;
};

TEST_F(EffectViewServiceTest, OneObjectPerKeyUntilTheLastSourceGoes) {
    auto& unit = AddUnit("footman");
    auto& a = AddUnit("archer", Battle::CharacterGroup::Enemy);
    auto& b = AddUnit("archer", Battle::CharacterGroup::Enemy);
    ViewOf(unit);
    Apply(unit, "stunned", &a);
    auto shown = Shown(unit, "stunned");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Node()->ActiveSelf());
    Apply(unit, "stunned", &b);
    EXPECT_EQ(Shown(unit, "stunned"), shown);
    // Two archers apply the same key, yet the table holds one entry: it is keyed by effect, not by
    // source.
    EXPECT_EQ(service_->ShownOn(unit)->Count(), 1);

    Remove(unit, "stunned", &a);
    EXPECT_EQ(Shown(unit, "stunned"), shown);  // b still applies it
    Remove(unit, "stunned", &b);
    // With its last effect gone the unit has no table left, which is a null result and not a table
    // with a count of 0.
    EXPECT_EQ(service_->ShownOn(unit), nullptr);
    EXPECT_FALSE(shown->Node()->ActiveSelf());

    Apply(unit, "feared", &a);  // no template: nothing shown
    EXPECT_EQ(Shown(unit, "feared"), nullptr);
}

TEST_F(EffectViewServiceTest, AKillReturnsEveryObjectAtOnce) {
    auto& unit = AddUnit("footman");
    ViewOf(unit);
    Apply(unit, "stunned", nullptr);
    Apply(unit, "burning", nullptr);
    // Both objects are fetched before the kill, because the lookup finds nothing afterwards.
    auto stunned = Shown(unit, "stunned");
    auto burning = Shown(unit, "burning");
    Bus().Publish(Battle::EventUnitKilled(&unit));
    EXPECT_EQ(service_->ShownOn(unit), nullptr);
    EXPECT_FALSE(stunned->Node()->ActiveSelf());
    EXPECT_FALSE(burning->Node()->ActiveSelf());
}

TEST_F(EffectViewServiceTest, PivotsFollowTheOverridesAndFallBackToThePivotSource) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    // With the view at the origin, an effect's height equals its pivot's own offset: 0 + 1.2 for
    // the chest, 0 for the fallback.
    view.Node()->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Apply(unit, "burning", nullptr);  // overridden to "Chest", 1.2 up
    Apply(unit, "stunned", nullptr);  // no such pivot: the pivot source itself
    EXPECT_NEAR(Shown(unit, "burning")->Node()->GetTransform().Position().y, 1.2f, 1e-5f);
    EXPECT_NEAR(Shown(unit, "stunned")->Node()->GetTransform().Position().y, 0.0f, 1e-5f);
}

TEST_F(EffectViewServiceTest, ASwapMovesTheObjectsAndAFirstRegistrationMovesNothing) {
    // The override only counts and does not call the base, so a pivot change on this object moves
    // nothing.
    struct Pivots final : EffectView {
        int changes = 0;
        void ChangePivot(Platform::Transform&) override { ++changes; }
    };
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    Apply(unit, "stunned", nullptr);
    // Stand a counting object in for the shown one.
    auto counting = std::make_shared<Pivots>();
    Engine().AddComponent(*Shown(unit, "stunned")->Node(), counting);
    // The service hands out a read-only table; the cast lets the test replace an entry in place.
    // The pointer is used until the end of the test, so this unit's effects must not be removed in
    // between.
    auto* shown = const_cast<EffectViewService::Shown*>(service_->ShownOn(unit));
    const auto original = shown->Item("stunned");
    shown->SetItem("stunned", counting);

    auto& other = AddUnit("footman");
    // The new view belongs to another unit, so the first unit's effect must not be told of any
    // pivot change.
    ViewOf(other);  // a first registration
    EXPECT_EQ(counting->changes, 0);
    // This unit already has a registered view, so registering a second one is a swap, and the
    // count goes from 0 to exactly 1.
    views_->RegisterView(views_->CreateView(unit), unit);
    EXPECT_EQ(counting->changes, 1);
    // Only the addresses are compared, to show that the lookup now gives the new view.
    EXPECT_NE(&views_->GetView(unit), &view);
    shown->SetItem("stunned", original);
}

TEST_F(EffectViewServiceTest, ABattleSetUpForgetsTheTable) {
    auto& unit = AddUnit("footman");
    ViewOf(unit);
    Apply(unit, "stunned", nullptr);
    auto shown = Shown(unit, "stunned");
    Bus().Publish(Battle::EventBattleSetup(nullptr));
    // Unlike a kill, which also deactivates the objects, a battle set-up only empties the table.
    EXPECT_EQ(service_->UnitCount(), 0);
    EXPECT_TRUE(shown->Node()->ActiveSelf());  // not returned, as it stands
}

}  // namespace
}  // namespace Client::Tests
