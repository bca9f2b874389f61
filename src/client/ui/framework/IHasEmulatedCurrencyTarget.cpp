/*
 * Maps a battle pass type to the key of its reward counter by comparing it with two type ids of
 * the alias config. The overload without a config manager takes the registered one and delegates.
 */
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"

namespace Client {

IHasEmulatedCurrencyTarget::~IHasEmulatedCurrencyTarget() = default;

std::string EmulatingTargetConstants::GetFromBattlePassType(Model::Configs::IConfigManager& configs,
                                                            const std::string& passType) {
    // Without an alias row nothing can match, so the call ends in the same exception as an unknown
    // type.
    if (const auto* alias = configs.Alias()) {
        if (alias->BattlepassNormalTypeId() == passType) return BattlePassPoints;
        if (alias->BattlepassArenaTypeId() == passType) return BattlePassArenaPoints;
    }
    throw Ember::ArgumentException("Not found EmulatingTargetConstants for type " + passType);
}

std::string EmulatingTargetConstants::GetFromBattlePassType(const std::string& passType) {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    if (!configs) throw Ember::NullReferenceException("IConfigManager is not registered");
    return GetFromBattlePassType(*configs, passType);
}

}  // namespace Client
