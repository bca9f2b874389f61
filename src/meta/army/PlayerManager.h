#pragma once
// The owner of the "player" section: the campaign level (read and migrated once at start,
// written back at system start), the born bonus, the battle flag, the coin switches and the
// payer and first-upgrade flags.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "meta/progression/CampaignLevelWrappers.h"
#include "records/serialization/Vector3.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"
#include "services/ServiceLocationInitializeOrderAttribute.h"
#include "services/army/IPlayerManager.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Command {
class IProcessor;
}

namespace Meta::Managers {

class FormationService;
class NamedRewardsManager;
class PassiveRewardManager;

namespace SaveData {
class PlayerData;
}

// Members are virtual so that tests can stand in for one; a stand-in that does not read the
// state overrides Initialize with nothing.
class PlayerManager : public IPlayerManager,
                      public Core::ServiceLocation::IServiceLocation,
                      public Core::ServiceLocation::IServiceLocationInitialize {
public:
    // Its InitializeSystem runs third, after the random source and the formations.
    static constexpr Core::ServiceLocation::ServiceLocationInitializeOrderAttribute InitializeOrder{0};

    // Takes the section and picks the campaign level version; writes nothing. Fails with
    // GameLogicMetaException when the save holds a version above the one in force.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Writes the level into the version in force, without events, then grants the born bonus.
    void InitializeSystem() override;

    // Never below 1.
    int32_t CurrentLevel() override;
    void SetCurrentLevel(int32_t level) { SetCurrentLevel(level, false); }
    // Writes the level into the version in force; unless noEvents, then opens the formation
    // slots and reloads the idle income the level reaches.
    virtual void SetCurrentLevel(int32_t level, bool noEvents);

    virtual int32_t LastCompletedLevel();
    virtual void SetLastCompletedLevel(int32_t level);
    virtual bool IsPayer();
    virtual void MarkPlayerAsPayer();
    virtual bool UseDoubleCoins();
    virtual void SetUseX2(bool use);
    virtual bool UseX4Coins();
    virtual void SetUseX4(bool use);
    virtual Meta::Vector3 FlagPosition();
    virtual void SetFlagPosition(const Meta::Vector3& position);
    virtual bool FirstUpgrade();
    virtual void SetFirstUpgrade(bool firstUpgrade);
    // Moves the player's clock ahead by seconds (back for a negative value).
    virtual void RewindTime(int64_t seconds);

    // Rows without a named reward run once, at birth; a row with one runs whenever that named
    // reward is not yet recorded, and records it.
    virtual void ExecuteBornBonus();

    // A stored level was mapped through a migration row; the client announces it once.
    bool FirstMigrationPerformed() const { return firstMigrationPerformed_; }

private:
    void TryMigration();

    SaveData::PlayerData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // Versions 0, 1 and 2, in that order; the controller points at one of them.
    std::array<std::unique_ptr<ICampaignLevelWrapper>, 3> levelWrappers_;
    std::optional<CampaignLevelController> levelController_;
    bool firstMigrationPerformed_ = false;
    // Lazy: these reach back to the player's level, or are needed only now and then.
    std::optional<Core::ServiceLocation::LazyService<NamedRewardsManager>> namedRewardsManager_;
    std::optional<Core::ServiceLocation::LazyService<Command::IProcessor>> processor_;
    std::optional<Core::ServiceLocation::LazyService<PassiveRewardManager>> passiveRewardManager_;
    std::optional<Core::ServiceLocation::LazyService<FormationService>> formationService_;
    std::optional<Core::ServiceLocation::LazyService<IPremiumCampaignService>> premiumCampaignService_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PlayerManager, "Meta.Managers.PlayerManager")
