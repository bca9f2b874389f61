#include "config/economy/OfferVipDemoConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceConfig.h"

#include <algorithm>

#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPayouts.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/OfferTakenEvents.h"
#include "services/economy/ICurrencyLimits.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IVipService.h"

namespace Model::Configs {

namespace {

struct VipPlan {
    const CurrencyConfig* AutoBattle;
    const CurrencyConfig* Gems;
    std::shared_ptr<Meta::Managers::IVipService> Vip;
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> Wallet;
    std::shared_ptr<Meta::Managers::ICurrencyLimits> Limits;
    std::shared_ptr<Meta::Managers::IRewardManager> Rewards;
    std::shared_ptr<Meta::Core::Bus::IBusPublisher> Bus;
};

VipPlan Plan(const OfferVipDemoConfig& row, IOffer::Locator& locator) {
    const AliasConfig& alias = Detail::OfferAlias(locator);
    return {&Detail::RequireOfferTarget(row, alias.AutoBattleCurrencyIdRef(), "AutoBattleCurrencyId"),
            &Detail::RequireOfferTarget(row, alias.HardCurrencyIdRef(), "HardCurrencyId"),
            Detail::RequireService<Meta::Managers::IVipService>(locator),
            Detail::RequireService<Meta::Managers::IPlayerWalletManager>(locator),
            Detail::RequireService<Meta::Managers::ICurrencyLimits>(locator),
            Detail::RequireService<Meta::Managers::IRewardManager>(locator),
            Detail::RequireService<Meta::Core::Bus::IBusPublisher>(locator)};
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferVipDemoConfig, EMBER_OFFER_VIP_DEMO_MEMBERS)

void OfferVipDemoConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferVipDemoConfig::TakeReward(Locator& serviceLocator) const {
    const VipPlan plan = Plan(*this, serviceLocator);
    plan.Vip->AddSubscriptionDuration("vipDemo", DurationInSeconds());
    Meta::Economy::CurrencyChangeInfo info;
    info.Category = "bank";
    info.ItemId = Key();
    // A balance already above the limit clamps to a negative part: the trial never takes any away.
    const int32_t held = plan.Wallet->Get(*plan.AutoBattle);
    const int32_t add = std::max(0, plan.Limits->ClampByLimit(*plan.AutoBattle, AutobattleCount(), held));
    plan.Wallet->Add(*plan.AutoBattle, add, &info);
    // In full, under the trials' one token, with no transaction event of its own.
    plan.Rewards->AddCurrencyDelayed(*plan.Gems, GemsCount(), plan.Vip->DemoPlacement(), info);
    plan.Bus->Publish(Meta::BusEvents::EventOfferVipDemoTaked(this));
}

}  // namespace Model::Configs
