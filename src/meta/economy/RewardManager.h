#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class BattlePassManager;
class BattlePassArenaManager;

// Grants of currency and pass points. The client reveals them piece by piece; in the meta
// rules every grant takes effect at once, so the display operations do nothing here.
class RewardManager : public IRewardManager,
                      public Core::ServiceLocation::IServiceLocation,
                      public Core::ServiceLocation::IServiceLocationInitialize {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Completes the entries saved by earlier versions, last first.
    void InitializeSystem() override;

    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                            Core::PlacementTokenPtr token, const Economy::CurrencyChangeInfo& info) override;
    // ArgumentException "Invalid battle pass type: X" for a type neither pass has.
    void AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                    Core::PlacementTokenPtr token) override;
    Core::PlacementTokenPtr ConversionPlacement() override { return conversionPlacement_; }

    std::vector<std::shared_ptr<DelayedReward>>& Entries();

private:
    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // Lazy: the wallet holds this manager for its conversions.
    std::optional<Core::ServiceLocation::LazyService<IPlayerWalletManager>> wallet_;
    SaveData::Reward::RewardManagerSaveData* saveData_ = nullptr;
    const Core::PlacementTokenPtr conversionPlacement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::RewardManager, "Meta.Managers.RewardManager")
