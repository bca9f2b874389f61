#pragma once
// The hero collections over the "heroCollection" section. A task is completed once every hero
// of its collection's set has reached its target level; completed tasks are claimed in ladder
// order for currency and then add their bonuses. Only the claims are stored: progress is
// computed from the hero levels whenever asked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/army/HeroCollectionBonusStruct.h"
#include "records/army/HeroCollectionSaveData.h"
#include "records/army/Modifier.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class HeroConfig;
class HeroCollectionConfig;
class HeroCollectionTaskConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ContentManager;
class HeroesManager;
class IRewardManager;

// Members the roster and the battle call are virtual so that tests can stand in for the
// service; a stand-in that does not read the state overrides Initialize with nothing.
class HeroCollectionService : public Core::ServiceLocation::IServiceLocation,
                              public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using Tasks = std::vector<Model::Configs::HeroCollectionTaskConfig*>;
    using Collections = std::vector<Model::Configs::HeroCollectionConfig*>;
    using ModifierMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Army::Modifier>;

    static constexpr std::string_view HeroCollectionAttackModifier = "HeroCollectionAttackModifier";
    static constexpr std::string_view HeroCollectionHealthModifier = "HeroCollectionHealthModifier";
    // The one placement every collection reward is granted under.
    static const Core::PlacementTokenPtr& Placement();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem() override { UpdateHeroCollectionTaskProgress(); }

    // Opens the feature once any task is completed; does nothing once it is open.
    virtual void UpdateHeroCollectionTaskProgress();
    bool IsAvailable() const;
    // Pays every completed, unclaimed task of the ladder, in ladder order, and always saves the
    // collection's entry.
    void ClaimRewardsAll(const std::string& collectionKey);

    // The collection's tasks, stably sorted by TargetLevel.
    Tasks GetCollectionTasks(const std::string& collectionKey) const;
    Tasks GetCollectionTasksCompleted(const std::string& collectionKey) const;
    std::vector<Model::Configs::HeroConfig*> GetRequiredHeroes(const std::string& collectionKey) const;
    int32_t GetTaskProgress(const std::string& taskKey) const;
    int32_t GetTaskProgressTarget(const std::string& taskKey) const;
    bool IsTaskCompleted(const std::string& taskKey) const;
    bool IsClaimed(const Model::Configs::HeroCollectionTaskConfig& task) const;
    int32_t GetLastClaimedIndex(const std::string& collectionKey) const;
    int32_t GetAvailableClaims() const;
    // The position among the valid collections; -1 when none has a claim waiting.
    int32_t GetLastCollectionIndexWithAnyCompletedTask() const;
    // Collections whose hero set exists and is not empty, stably sorted by Order.
    Collections GetValidCollections() const;

    Army::HeroCollectionBonusStruct GetBonus(const std::string& collectionKey) const;
    // Summed in collection order: float addition is not associative.
    virtual Army::HeroCollectionBonusStruct GetBonusAll() const;
    Army::HeroCollectionBonusStruct GetBonusMax(const std::string& collectionKey) const;
    // The claimed bonuses of the first lastClaimedIndex + 1 completed tasks, in ladder order.
    Army::HeroCollectionBonusStruct CalculateBonus(Tasks tasks, int32_t lastClaimedIndex) const;
    // Damage first, then health; none for a bonus of 0 or less.
    ModifierMap CreatePlayerModifiers() const;

    SaveData::HeroCollection::HeroCollectionSaveData& Data() const { return *data_; }

private:
    Model::Configs::HeroCollectionConfig* FindCollection(const std::string& collectionKey) const;
    Model::Configs::HeroCollectionTaskConfig* RequireTask(const std::string& taskKey) const;
    static bool IsValid(const Model::Configs::HeroCollectionConfig& collection);
    Tasks Ladder(const Model::Configs::HeroCollectionConfig& collection) const;
    int32_t Progress(const Model::Configs::HeroCollectionTaskConfig& task) const;
    int32_t Target(const Model::Configs::HeroCollectionTaskConfig& task) const;
    bool IsCompleted(const Model::Configs::HeroCollectionTaskConfig& task) const;
    // The completed tasks after the claimed ones.
    int32_t WaitingClaims(const Model::Configs::HeroCollectionConfig& collection) const;

    SaveData::HeroCollection::HeroCollectionSaveData* data_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    // Lazy: the roster holds this service, and a held roster would keep both alive.
    std::optional<Core::ServiceLocation::LazyService<HeroesManager>> heroes_;
    // Needed only on a claim.
    std::optional<Core::ServiceLocation::LazyService<IRewardManager>> rewards_;
    std::shared_ptr<ContentManager> content_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroCollectionService, "Meta.Managers.HeroCollectionService")
