/*
 * Maps currency roles to rows of the config. Most getters go through Alias() and hand on the
 * reference the alias row holds, while the last two look up a literal key in the currency table
 * through ByKey. The config manager is the only state, so a getter needs Initialize to have run.
 */
#include "meta/economy/CurrencyAlias.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

using Model::Configs::CurrencyConfig;

// Reads no row yet, so a missing alias row shows up at the first getter call and not here.
void CurrencyAlias::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
}

// Gives a reference so the getters can chain straight into the row; a missing row fails here with
// a clear message instead of a null access.
Model::Configs::AliasConfig& CurrencyAlias::Alias() const {
    Model::Configs::AliasConfig* alias = configManager_->Alias();
    if (alias == nullptr) {
        throw Ember::NullReferenceException("The config manager has no alias row.");
    }
    return *alias;
}

// Uses Item rather than TryGetValue, so a key without a row fails here instead of coming back as
// null.
CurrencyConfig* CurrencyAlias::ByKey(const char* key) const {
    return configManager_->CurrencyTable()->Item(key);
}

// These getters don't test the reference they hand on, so callers must allow for null, as
// AbstractCoinsXService::Currency does.
CurrencyConfig* CurrencyAlias::Soft() const { return Alias().SoftCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::Hard() const { return Alias().HardCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::TroopsChest() const { return Alias().TroopChestCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::HeroChest() const { return Alias().HeroChestCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::LuckyPoints() const { return Alias().LuckyPointsCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::HuntMedal() const { return Alias().HuntMedalCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::AutoBattle() const { return Alias().AutoBattleCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::BadgesX4() const { return Alias().BadgeX4CurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::BadgesX2() const { return Alias().BadgeX2CurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::RouletteSpin() const { return Alias().RouletteSpinCurrencyIdRef(); }
CurrencyConfig* CurrencyAlias::RouletteSpinVirtual() const { return Alias().RouletteSpinVirtualCurrencyIdRef(); }
// Fixed keys, not the alias row (which has a tower key id of its own).
CurrencyConfig* CurrencyAlias::TalentCurrency() const { return ByKey("TalentSphere"); }
// The key is spelled out here, so renaming that row in the table needs the same change in this
// line.
CurrencyConfig* CurrencyAlias::LibraryCurrency() const { return ByKey("LibraryKey"); }

}  // namespace Meta::Managers
