#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

// A kind of campaign chest; the chest manager keeps its opened count and opening
// time under Key.
class CampaignChestConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaignChest"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The wallet currency that counts the chests of this kind the player holds.
    const std::string& CurrencyInWalletId() const { return currencyInWalletId_; }
    void SetCurrencyInWalletId(std::string value) { currencyInWalletId_ = std::move(value); }
    CurrencyConfig* CurrencyInWalletIdRef() const {
        return currencyInWalletIdRef_.Get(*this, currencyInWalletId_, &IConfigManager::CurrencyTable);
    }

    static const ConfigDeclaration<CampaignChestConfig>& Declaration() {
        using D = ConfigDeclaration<CampaignChestConfig>;
        using C = CampaignChestConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::currencyInWalletId_, &C::CurrencyInWalletIdRef>("currencyInWalletId",
                                                                             "CurrencyInWalletId"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string currencyInWalletId_;
    LazyRef<CurrencyConfig> currencyInWalletIdRef_;
};

}  // namespace Model::Configs
