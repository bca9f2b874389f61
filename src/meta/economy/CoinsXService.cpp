/*
 * Checks for and spends badges through the player's wallet. The base class does the work on
 * whatever row Currency() gives, and Currency() asks the subclass's TargetCurrencyAlias for it, so
 * a subclass picks the badge and inherits the rest. The alias and the balance are read again on
 * each call. Use takes the badge and reports whether that worked; it leaves the reward's count
 * unchanged.
 */
#include "meta/economy/CoinsXService.h"

#include <string>

#include "base/Exceptions.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "records/modes/AnalyticsBattleTypes.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

void AbstractCoinsXService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
}

// Turns a null alias into a design error in one place, so callers can use the row without a test
// of their own.
const Model::Configs::CurrencyConfig& AbstractCoinsXService::Currency() const {
    const Model::Configs::CurrencyConfig* currency = TargetCurrencyAlias();
    if (currency == nullptr)
        throw Ember::GameDesignException("The alias row names no badge currency");
    return *currency;
}

bool AbstractCoinsXService::Have() const {
    return wallet_->Get(Currency()) >= UsageSpendCount;
}

bool AbstractCoinsXService::Use(Modes::BattleMode battleMode, const Modes::MatchReward* softReward,
                                const Economy::CurrencyChangeInfo::FieldMap* metadata) {
    const std::string itemId = Modes::AnalyticsBattleTypes::GetAnalyticsValue(battleMode);
    // Works on a copy, as a field may be added and the caller's map must stay unchanged.
    auto fields = metadata != nullptr ? std::make_shared<Economy::CurrencyChangeInfo::FieldMap>(*metadata)
                                      : std::make_shared<Economy::CurrencyChangeInfo::FieldMap>();
    // A value the caller has already filed under this key wins. Otherwise a reward with a Count of
    // 250 is filed as "250".
    if (!fields->ContainsKey("applied_to_reward")) {
        fields->SetItem("applied_to_reward", std::to_string(softReward != nullptr ? softReward->Count : 0));
    }
    const Economy::CurrencyChangeInfo info(std::string("battle"), itemId, std::move(fields));
    // The wallet's own answer decides, so a caller need not ask Have() first.
    return wallet_->Spend(Currency(), UsageSpendCount, &info);
}

Model::Configs::CurrencyConfig* CoinsX2Service::TargetCurrencyAlias() const {
    return currencyAlias_->BadgesX2();
}

Model::Configs::CurrencyConfig* CoinsX4Service::TargetCurrencyAlias() const {
    return currencyAlias_->BadgesX4();
}

int32_t CoinsX4Service::GetCurrent() const {
    return wallet_->Get(Currency());
}

}  // namespace Meta::Managers
