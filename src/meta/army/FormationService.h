#pragma once
// The player's formation slots over the "formationData" section: slots that open by campaign
// level or are bought, a current slot that follows every change of the battlefield and of
// the hero, applying a slot to the army, and its export as a PvP army record.

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/army/FormationAnalyticsData.h"
#include "records/army/FormationSaveData.h"
#include "records/army/SquadData.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"
#include "services/ServiceLocationInitializeOrderAttribute.h"

namespace Model::Configs {
class IConfigManager;
class PlayerFormationConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class HeroSkinManager;
class HeroesManager;
class IPlayerManager;
class IPlayerWalletManager;
class PlayerSquadsManager;

// Members are virtual so that tests can stand in for one; a stand-in that does not read the
// state overrides Initialize and InitializeSystem with nothing.
class FormationService : public Core::ServiceLocation::IServiceLocation,
                         public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    // Consumed squad id to the id of the squad that consumed it, in merge order.
    using MergedIds = ::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, int32_t>;
    using IFormationDataEntry = SaveData::Formations::IFormationDataEntry;
    using FormationDataEntry = SaveData::Formations::FormationDataEntry;

    // Right after the random source.
    static constexpr Core::ServiceLocation::ServiceLocationInitializeOrderAttribute InitializeOrder{INT32_MIN + 2};

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Opens the slots the level reaches; a section without slots makes the first row current.
    void InitializeSystem() override;

    const std::optional<std::string>& SelectedFormationId() const;
    bool ContainsFormation(const std::string& key) const;
    // Null when no owned slot has the key.
    std::shared_ptr<const IFormationDataEntry> GetFormation(const std::string& key) const;
    std::shared_ptr<const IFormationDataEntry> GetCurrentFormation() const;
    std::vector<std::shared_ptr<const IFormationDataEntry>> EnumerateFormations() const;

    // A key missing from the slot table fails with GameLogicMetaException.
    void UnlockFormation(const std::string& key, const Army::FormationAnalyticsData& analytics);
    // An owned slot, or a refused payment, changes nothing and is no failure.
    void UnlockFormation(const Model::Configs::PlayerFormationConfig& config,
                         const Army::FormationAnalyticsData& analytics);
    // Opens the free slots the current campaign level has passed.
    virtual void RefreshAvailableFormations();
    // Withdraws the army and rebuilds it from the slot, which becomes current.
    void ApplyFormation(const std::string& key);
    // Any name is accepted.
    void ChangeName(const std::string& key, const std::optional<std::string>& newName);
    // Copies the hero, and while one is placed the battlefield squads, into the current slot.
    virtual void UpdateCurrentFormation();
    // The formations that held the sacrificed squad now hold the target in its place.
    virtual void UpdateFormations(const SquadPtr& target, const SquadPtr& sacrificed);
    virtual void UpdateFormations(const MergedIds& mergedIds);
    // The formations forget the deleted squads.
    virtual void HandleSquadsDeleted(const std::vector<SquadPtr>& squads);
    // The slot as a PvP army record: squads numbered from 0, the hero as squad 1000.
    Modes::PvpFormationSquad ToPvpFormationSquad(const std::string& key) const;
    // Every battlefield squad to the inventory, then the hero off.
    void RemoveUnits();

private:
    std::shared_ptr<FormationDataEntry> Find(const std::optional<std::string>& key) const;
    static void RefreshFormationEntry(FormationDataEntry& formation, int32_t sacrificedId, int32_t targetId);
    void UpdateHero();
    void UpdateArmy();

    SaveData::Formations::FormationSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    // These ask the formations back, or are needed only now and then.
    std::optional<Core::ServiceLocation::LazyService<PlayerSquadsManager>> playerSquadsManager_;
    std::optional<Core::ServiceLocation::LazyService<HeroesManager>> heroesManager_;
    std::optional<Core::ServiceLocation::LazyService<HeroSkinManager>> heroSkinManager_;
    std::optional<Core::ServiceLocation::LazyService<IPlayerManager>> playerManager_;
    std::optional<Core::ServiceLocation::LazyService<IPlayerWalletManager>> wallet_;
    bool updateSuspended_ = false;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::FormationService, "Meta.Managers.FormationService")
