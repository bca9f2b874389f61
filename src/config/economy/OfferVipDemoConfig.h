#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_VIP_DEMO_MEMBERS(FIELD, REF, IDLIST)         \
    FIELD(std::string, Key, "key")                               \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)  \
    FIELD(int32_t, DurationInSeconds)                            \
    FIELD(int32_t, AutobattleCount)                              \
    FIELD(int32_t, GemsCount)                                    \
    REF(ResourceConfig, Icon, ResourceTable)                     \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerVipDemo".
class OfferVipDemoConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferDemoVip> {
    EMBER_CONFIG_ROW(OfferVipDemoConfig, "offerVipDemo", EMBER_OFFER_VIP_DEMO_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
