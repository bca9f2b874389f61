#pragma once

#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class AliasConfig;
class CurrencyConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Managers {

// The currencies code names by role; read from the rows on every call.
class CurrencyAlias : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    Model::Configs::CurrencyConfig* Soft() const;
    Model::Configs::CurrencyConfig* Hard() const;
    Model::Configs::CurrencyConfig* TroopsChest() const;
    Model::Configs::CurrencyConfig* HeroChest() const;
    Model::Configs::CurrencyConfig* LuckyPoints() const;
    Model::Configs::CurrencyConfig* HuntMedal() const;
    Model::Configs::CurrencyConfig* AutoBattle() const;
    Model::Configs::CurrencyConfig* BadgesX4() const;
    Model::Configs::CurrencyConfig* BadgesX2() const;
    Model::Configs::CurrencyConfig* RouletteSpin() const;
    Model::Configs::CurrencyConfig* RouletteSpinVirtual() const;
    // By their fixed keys in the currency table; a missing row fails.
    Model::Configs::CurrencyConfig* TalentCurrency() const;
    Model::Configs::CurrencyConfig* LibraryCurrency() const;

private:
    Model::Configs::AliasConfig& Alias() const;
    Model::Configs::CurrencyConfig* ByKey(const char* key) const;

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CurrencyAlias, "Meta.Managers.CurrencyAlias")
