#pragma once

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Managers {

class ICommandTimeManager;
namespace SaveData::Wallet::Time {
class PlayerWalletTimeSaveData;
}

// The generated part of the regenerating currencies: one unit per interval up to the
// generation limit, counted from the saved generation instant.
class PlayerWalletTimeManager : public Core::ServiceLocation::IServiceLocation,
                                public Core::ServiceLocation::IServiceLocationInitialize {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // A currency that regenerates and has no instant yet starts empty from the command time.
    void InitializeSystem() override;

    // The generated amount at timestamp; a currency without an instant reads as full.
    int32_t Get(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;
    bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount, int64_t timestamp) const;
    // Fills the generated part; returns the part of count that did not fit.
    int32_t Add(const Model::Configs::CurrencyConfig& currency, int32_t count, int64_t timestamp);
    // False, and nothing changed, for a negative count or more than the generated part holds.
    bool Spend(const Model::Configs::CurrencyConfig& currency, int32_t count, int64_t timestamp);
    // Seconds until the next unit while below the limit; meaningless at the limit.
    int64_t Remaining(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;

private:
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    SaveData::Wallet::Time::PlayerWalletTimeSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PlayerWalletTimeManager, "Meta.Managers.PlayerWalletTimeManager")
