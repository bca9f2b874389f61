/*
 * Tests the ability row against the known config kinds in turn and builds the matching ability
 * with the row's own cooldown and the stored locator. Initialize must come first, as the abilities
 * resolve their services from that locator while being constructed.
 */
#include "battle/setup/BossPlayerAbilityFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/BossPlayerAbilityKrakenCannon.h"
#include "battle/setup/BossPlayerAbilityRunAway.h"
#include "battle/setup/BossPlayerAbilityTargetMinions.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using ::Model::Configs::AbilityKrakenCannonConfig;
using ::Model::Configs::AbilityRunAwayConfig;
using ::Model::Configs::AbilityTargetMinionsConfig;

std::shared_ptr<IBossPlayerAbility> BossPlayerAbilityFactory::Create(const ::Model::Configs::IAbility* ability) {
    if (serviceLocator_ == nullptr) {
        throw Ember::InvalidOperationException("BossPlayerAbilityFactory is not initialized");
    }
    std::shared_ptr<IBossPlayerAbility> created;
    // A null row fails each of these casts and so ends in the error branch. The ability keeps a
    // pointer to the row, which must outlive it.
    if (const auto* runAway = dynamic_cast<const AbilityRunAwayConfig*>(ability)) {
        created = std::make_shared<BossPlayerAbilityRunAway>(*runAway, runAway->CooldownF64(), *serviceLocator_);
    } else if (const auto* minions = dynamic_cast<const AbilityTargetMinionsConfig*>(ability)) {
        created = std::make_shared<BossPlayerAbilityTargetMinions>(*minions, minions->CooldownF64(), *serviceLocator_);
    } else if (const auto* cannon = dynamic_cast<const AbilityKrakenCannonConfig*>(ability)) {
        created = std::make_shared<BossPlayerAbilityKrakenCannon>(*cannon, cannon->CooldownF64(), *serviceLocator_);
    } else {
        // A null row, or one without ability info, is reported with an empty key.
        const ::Model::Configs::AbilityInfoConfig* info = ability != nullptr ? ability->AbilityInfoIdRef() : nullptr;
        throw Ember::ArgumentOutOfRangeException(
            "ability", Ember::Format("Could not create BossPlayerAbility for ability {0}",
                                     info != nullptr ? info->Key() : std::string()));
    }
    // Called on the finished object, so an override in the concrete ability is reached.
    created->Initialize();
    return created;
}

}  // namespace Battle
