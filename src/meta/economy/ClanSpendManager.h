#pragma once
// Clan actions pay first: the price is taken and remembered until the clan server confirms
// the action (finalize) or refuses it (chargeback, the price comes back).

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class IPlayerWalletManager;
namespace SaveData::Clan {
class ClanSpendManagerSaveData;
}

class ClanSpendManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Replaces a reservation still open; the earlier price is not returned.
    void Spend(const std::string& currencyKey, int32_t amount, const Economy::CurrencyChangeInfo& info);
    void Chargeback(const Economy::CurrencyChangeInfo& info);
    void Finalize();

private:
    SaveData::Clan::ClanSpendManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ClanSpendManager, "Meta.Managers.ClanSpendManager")
