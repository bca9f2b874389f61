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

// The price of a numbered attempt at a PvE stage; only the prewarm reads it.
class StagePveAttemptPriceConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "stagePveAttemptPrice"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    int32_t AttemptNumber() const { return attemptNumber_; }
    void SetAttemptNumber(int32_t value) { attemptNumber_ = value; }

    const std::string& PriceCurrencyId() const { return priceCurrencyId_; }
    void SetPriceCurrencyId(std::string value) { priceCurrencyId_ = std::move(value); }
    CurrencyConfig* PriceCurrencyIdRef() const {
        return priceCurrencyIdRef_.Get(*this, priceCurrencyId_, &IConfigManager::CurrencyTable);
    }

    int32_t PriceCurrencyAmount() const { return priceCurrencyAmount_; }
    void SetPriceCurrencyAmount(int32_t value) { priceCurrencyAmount_ = value; }

    static const ConfigDeclaration<StagePveAttemptPriceConfig>& Declaration() {
        using D = ConfigDeclaration<StagePveAttemptPriceConfig>;
        using C = StagePveAttemptPriceConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::attemptNumber_>("attemptNumber", "AttemptNumber"),
            D::Reference<&C::priceCurrencyId_, &C::PriceCurrencyIdRef>("priceCurrencyId", "PriceCurrencyId"),
            D::Field<&C::priceCurrencyAmount_>("priceCurrencyAmount", "PriceCurrencyAmount"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t attemptNumber_ = 0;
    std::string priceCurrencyId_;
    int32_t priceCurrencyAmount_ = 0;
    LazyRef<CurrencyConfig> priceCurrencyIdRef_;
};

}  // namespace Model::Configs
