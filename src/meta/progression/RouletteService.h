#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/progression/SpinCallSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class RouletteConfig;
class RouletteLevelConfig;
class RouletteRollConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CriteriaUseRoulette;
class CurrencyAlias;
class EventRouletteSpinCall;
class ICommandTimeManager;
class IPlayerWalletManager;
class OfferService;
class RandomManager;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;

namespace SaveData {
class RouletteSaveData;
struct RouletteSavedRoll;
}  // namespace SaveData

// One roulette's rows: the wheel in Order order and the progress line by RollAmount.
class RouletteServiceDataProvider {
public:
    // Throws for an empty key or one without a roulette row.
    void InitializeWith(Model::Configs::IConfigManager& configManager, const std::string& rouletteKey);

    const std::vector<const Model::Configs::RouletteLevelConfig*>& GetCurrentLevels() const;
    const std::vector<const Model::Configs::RouletteRollConfig*>& GetCurrentRolls() const;
    bool IsValid(const std::string& rouletteKey) const;
    const Model::Configs::RouletteConfig* Config() const { return config_; }

private:
    void RequireInitialized() const;

    const Model::Configs::RouletteConfig* config_ = nullptr;
    std::vector<const Model::Configs::RouletteLevelConfig*> levels_;
    std::vector<const Model::Configs::RouletteRollConfig*> rolls_;
};

// The server-scheduled wheel: a spin is paid and drawn, saved, then paid out by a second
// command so that a restart cannot draw again; the spins climb a progress line.
class RouletteService : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    // The place of its daily reset among the others.
    static constexpr int32_t NewDayOrder = 1000;

    RouletteService();
    ~RouletteService() override;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

    void ActivateRoulette(const std::string& rouletteKey, const std::string& serverId);
    void CallForRolls(const std::string& rouletteKey, const std::string& serverId, int32_t spinsCount,
                      const std::optional<std::string>& spinCurrencyItemId,
                      Progression::SpinCallSource spinCallSource);
    void ApplySavedReward(const std::string& rouletteKey, const std::string& serverId);
    void TryReceiveReward(const std::string& rouletteKey, const std::string& serverId, int32_t level);

    void MarkNewRouletteVisited();
    bool IsNewRoulette() const;
    int32_t GetSpinsCount() const;
    bool GetFreeRollUsed() const;
    const std::optional<SaveData::RouletteSavedRoll>& GetSavedRoll() const;
    bool IsRewardGathered(int32_t level) const;
    int64_t GetDailyRemainingTime(int64_t currentTimestamp) const;
    // The roll at index order of the roulette's wheel, from the service's own provider.
    const Model::Configs::RouletteRollConfig& GetOrderedReward(const std::string& rouletteKey, int32_t order);
    void ResetDailyRolls();

    // Developer hooks.
    virtual void SetOverrideRollResult(int32_t value);
    int32_t GetOverrideRollResult() const;
    virtual void ResetClaimedRewards();
    virtual void ResetFreeSpin();
    virtual void SetSpinsCount(int32_t count);

private:
    void CheckServerId(const std::string& serverId) const;
    int32_t GetRandomWeightRoll(const RouletteServiceDataProvider& provider);

    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ICommandTimeManager> time_;
    std::shared_ptr<OfferService> offers_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<RandomManager> random_;
    SaveData::RouletteSaveData* saveData_ = nullptr;
    RouletteServiceDataProvider provider_;
    std::shared_ptr<EventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>> useRoulette_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::RouletteService, "Meta.Managers.RouletteService")
