#pragma once
// The coin badges: one x2 or x4 badge is spent after a battle to multiply its soft reward.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

class CurrencyAlias;
class IPlayerWalletManager;

class AbstractCoinsXService : public Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t UsageSpendCount = 1;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool Have() const;
    // Spends one badge, filed under "battle" with the mode's analytics name and the metadata's
    // fields plus "applied_to_reward" (softReward's count, "0" without one); false, and nothing
    // spent, when the wallet holds none. Fails for a mode without an analytics name.
    bool Use(Modes::BattleMode battleMode, const Modes::MatchReward* softReward,
             const Economy::CurrencyChangeInfo::FieldMap* metadata);

protected:
    virtual Model::Configs::CurrencyConfig* TargetCurrencyAlias() const = 0;
    const Model::Configs::CurrencyConfig& Currency() const;

    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
};

class CoinsX2Service final : public AbstractCoinsXService {
protected:
    Model::Configs::CurrencyConfig* TargetCurrencyAlias() const override;
};

class CoinsX4Service final : public AbstractCoinsXService {
public:
    int32_t GetCurrent() const;

protected:
    Model::Configs::CurrencyConfig* TargetCurrencyAlias() const override;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::AbstractCoinsXService, "Meta.Managers.AbstractCoinsXService")
EMBER_TYPE_NAME(Meta::Managers::CoinsX2Service, "Meta.Managers.CoinsX2Service")
EMBER_TYPE_NAME(Meta::Managers::CoinsX4Service, "Meta.Managers.CoinsX4Service")
