// The second summon view takes its ground shake from the current location's "summonUlta"
// object: a location without one stops the view's binding, one with it has it restarted by the
// summon's cast, and every shipped location that sample battles fight in carries it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/locations/LocationFixture.h"
#include "client/battle/views/BossAttackViews.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/economy/BundleConfig.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;

// Joins a unit that has a summon attack with the effect view that watches it, on top of a real
// location manager.
class SummonGroundShakeTest : public LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        // The state machine below is built with this locator, so the attack services are
        // registered in it first.
        Battle::TestKit::RegisterAttackStateServices(kit_.Locator);
        state_ = std::make_shared<Battle::SummonMultipleMachineState>(
            unit_, *shipped_->AbilitySummonMultipleTable()->Item("cryptLord_summonMultiple_1"), kit_.Locator);
        // The machine is filed under the same key that the view tracks; with different keys the
        // view would not follow this attack.
        unit_.SpecialAttackStateMachines.Add("summon", state_);
        auto& node = Engine().CreateNode("Queen");
        view_ = std::make_shared<SpiderQueenSummonMultiple2UltaEffectView>();
        view_->trackedAbilityKey_ = "summon";
        Engine().AddComponent(node, view_);
    }
    // The fixture's own references go before the base teardown, so they do not keep the view and
    // the state machine alive past it.
    void TearDown() override {
        view_.reset();
        state_.reset();
        LocationFixture::TearDown();
    }

    Battle::AttackMachineState& State() { return *state_; }

    // Order matters here: state_ is built from shipped_, unit_ and kit_, and members are destroyed
    // in reverse, so it is released before what it was built from.
    Model::Configs::Testing::FixtureConfigManager shipped_{EMBER_SOURCE_DIR "/data/configs"};
    Battle::TestKit::BattleKit kit_;
    Battle::Unit unit_;
    std::shared_ptr<Battle::SummonMultipleMachineState> state_;
    std::shared_ptr<SpiderQueenSummonMultiple2UltaEffectView> view_;
};

TEST_F(SummonGroundShakeTest, WithoutTheObjectTheBindingFailsAndWithItTheCastRestartsTheShake) {
    manager_->SwitchLocation(Meta::Modes::BattleMode::Campaign);
    AbstractBattleTypeLocation* location = manager_->CurrentLocation();
    ASSERT_NE(location, nullptr);
    // The loaded Campaign location has no such object yet, so binding the model throws. The same
    // view binds successfully later, once the object is registered.
    try {
        view_->SetModel(unit_);
        ADD_FAILURE() << "bound without the location's object";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "Object 'summonUlta' not found");
    }

    auto& shakeNode = Engine().CreateNode("SummonUlta");
    Engine().SetParent(shakeNode, location->Node());
    auto shake = std::make_shared<LifetimeVFX>();
    Engine().AddComponent(shakeNode, shake);
    // Starting inactive makes the later activation attributable to the cast alone.
    Engine().SetActive(shakeNode, false);
    location->objectRegistry_.Set("summonUlta", shakeNode.Handle());
    view_->SetModel(unit_);
    // The view holds the shake weakly, so the pointer has to be locked to compare it.
    EXPECT_EQ(view_->GroundShake().lock(), shake);

    State().SetState(AttackState::HasTarget);
    State().SetState(AttackState::PreAttack);
    // Entering PreAttack does not show the shake; it appears on the change from PreAttack to
    // PostAttack, and ResetView hides it again.
    EXPECT_FALSE(shakeNode.ActiveSelf());
    State().SetState(AttackState::PostAttack);  // leaving the cast's first phase
    EXPECT_TRUE(shakeNode.ActiveSelf());
    view_->ResetView();
    EXPECT_FALSE(shakeNode.ActiveSelf());
}

TEST_F(SummonGroundShakeTest, EveryShippedLocationOfTheSampleBattlesCarriesTheShake) {
    // The types must be known before the templates that use them are loaded.
    RegisterLocationTypes();
    RegisterEffectTypes();
    FolderTemplates templates(EMBER_SOURCE_DIR "/data/bundles/locations");
    for (const std::string key : {"location_ember_valley", "location_arena", "location_ash_golem_lair",
                                  "location_mire_kraken_lair"}) {
        SCOPED_TRACE(key);
        auto nodeTemplate = templates.LoadSceneNode(shipped_->ResourceBundleTemplateTable()->Item(key));
        ASSERT_NE(nodeTemplate, nullptr);
        auto& node = Engine().Instantiate(*nodeTemplate);
        auto location = node.GetComponent<AbstractBattleTypeLocation>();
        ASSERT_NE(location, nullptr);
        // GetObjectByKey throws for an absent key, which ends the whole test at that location. The
        // null check covers the other case, an object that exists but lacks the effect component.
        EXPECT_NE(location->GetObjectByKey("summonUlta").GetComponent<LifetimeVFX>(), nullptr);
    }
}

}  // namespace
}  // namespace Client::Tests
