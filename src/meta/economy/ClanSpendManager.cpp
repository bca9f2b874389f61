/*
 * Holds one clan payment open between its charge and its outcome. Spend takes the price from the
 * wallet and notes the key and amount in the save data; Chargeback pays back what the note says
 * and then clears it through Finalize, which moves no currency itself. There is room for one note
 * only.
 */
#include "meta/economy/ClanSpendManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/ClanSpendManagerSaveData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

void ClanSpendManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Clan::ClanSpendManagerSaveData>();
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
}

void ClanSpendManager::Spend(const std::string& currencyKey, int32_t amount,
                             const Economy::CurrencyChangeInfo& info) {
    const auto refuse = [&] {
        return Ember::GameLogicMetaException(
            Ember::Format("Can't spend currency, type: {0}, amount: {1}", currencyKey, amount));
    };
    // Refused before the wallet is touched, so a zero or negative price can neither move currency
    // nor leave a note that Chargeback would reject.
    if (amount < 1)
        throw refuse();
    Model::Configs::CurrencyConfig* currency = nullptr;
    if (!configManager_->CurrencyTable()->TryGetValue(currencyKey, currency) || currency == nullptr) {
        throw Ember::KeyNotFoundException("The currency '" + currencyKey + "' is not found");
    }
    if (!wallet_->Spend(*currency, amount, &info))
        throw refuse();
    // Noted only after the wallet has paid, so a refused spend leaves the earlier note as it was.
    saveData_->ReservedCurrencyKey = currencyKey;
    saveData_->ReservedAmount = amount;
}

void ClanSpendManager::Chargeback(const Economy::CurrencyChangeInfo& info) {
    const auto& key = saveData_->ReservedCurrencyKey;
    // Finalize leaves no key and an amount of 0, so a second Chargeback, or one after Finalize,
    // stops here and pays nothing.
    if (!key || key->empty() || saveData_->ReservedAmount < 1) {
        throw Ember::GameLogicMetaException("Nothing to chargeback");
    }
    Model::Configs::CurrencyConfig* currency = nullptr;
    if (!configManager_->CurrencyTable()->TryGetValue(*key, currency) || currency == nullptr) {
        throw Ember::KeyNotFoundException("The currency '" + *key + "' is not found");
    }
    // Must come before Finalize, which wipes the amount and the key that the reference above
    // points to. If Add throws, the note stays open.
    wallet_->Add(*currency, saveData_->ReservedAmount, &info);
    Finalize();
}

void ClanSpendManager::Finalize() {
    saveData_->ReservedCurrencyKey.reset();
    saveData_->ReservedAmount = 0;
}

}  // namespace Meta::Managers
