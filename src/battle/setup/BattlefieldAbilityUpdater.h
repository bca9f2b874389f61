#pragma once
// Battlefield abilities (effects on a whole side for a battle) and the services that perform
// them, found by the exact class of the ability's state. The states and services are
// stand-ins for now.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/core/Placeholder.h"
#include "battle/core/ServiceDelegate.h"
#include "battle/core/Services.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattlefieldAbilityState {
public:
    virtual ~BattlefieldAbilityState() = default;
    virtual std::string_view StateTypeName() const = 0;
};

class BattlefieldAddUnitModifierState final : public BattlefieldAbilityState {
public:
    std::string_view StateTypeName() const override { return "Battle.BattlefieldAddUnitModifierState"; }
};

class BattlefieldDisableHeroAbilityState final : public BattlefieldAbilityState {
public:
    std::string_view StateTypeName() const override { return "Battle.BattlefieldDisableHeroAbilityState"; }
};

class IBattlefieldAbilityService : public virtual IService {};

}  // namespace Battle

EMBER_PLACEHOLDER_SERVICE_OF(Battle, BattlefieldAddUnitModifierService, ::Battle::IBattlefieldAbilityService,
                             "Battle.BattlefieldAddUnitModifierService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, BattlefieldDisableHeroAbilityService, ::Battle::IBattlefieldAbilityService,
                             "Battle.BattlefieldDisableHeroAbilityService")

namespace Battle {

class Battlefield;

class BattlefieldAbilityUpdater : public virtual IServiceLocation {
public:
    using Table =
        Utils::OrderedCollections::OrderedDictionary<std::type_index, std::shared_ptr<IBattlefieldAbilityService>>;
    EMBER_SERVICE_DELEGATE(BattlefieldAbilityServicesProvider, Table);

    void Initialize(IServiceLocator& locator) override {
        table_ = (*locator.GetInstance<BattlefieldAbilityServicesProvider>())();
    }

    const std::shared_ptr<IBattlefieldAbilityService>& GetService(const BattlefieldAbilityState& state) const {
        const std::type_index type = typeid(state);
        if (!table_.ContainsKey(type)) {
            throw Ember::ArgumentException(
                Ember::Format("Could not find ability service for '{0}'", std::string(state.StateTypeName())), "state");
        }
        return table_.Item(type);
    }

    const Table& Rows() const { return table_; }

    // The battlefield abilities' part of each step, before the units act; none run yet.
    virtual void Update(Battlefield& /*battlefield*/) {}

private:
    Table table_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldAbilityUpdater, "Battle.BattlefieldAbilityUpdater")
EMBER_TYPE_NAME(Battle::BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider,
                "Battle.BattlefieldAbilityUpdater.BattlefieldAbilityServicesProvider")
