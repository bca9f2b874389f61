#pragma once
// The campaign level in its stored versions. The campaign was rebalanced, so a save may hold
// the level of an older version; the player manager picks the version in force and migrates a
// stored level into it once.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Model::Configs {
class ICampaignMigration;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Managers {

namespace SaveData {
class PlayerData;
}

class ICampaignLevelWrapper {
public:
    virtual ~ICampaignLevelWrapper() = default;

    virtual int32_t Get() const = 0;
    virtual void Set(int32_t level) = 0;
    // The level of the version before this one, carried into this one.
    virtual int32_t Migrate(int32_t previousLevel) = 0;
    // The save holds a level of this version.
    virtual bool IsCurrentVersionByUserState() const = 0;
    // The game data says this version is in force.
    virtual bool IsCurrentVersionByConfig() const = 0;
};

// Version 0, "CurrentLevel": only ever read, to be migrated.
class CampaignLevelWrapper0 final : public ICampaignLevelWrapper {
public:
    explicit CampaignLevelWrapper0(SaveData::PlayerData& playerData) : playerData_(playerData) {}

    int32_t Get() const override;
    void Set(int32_t level) override;
    int32_t Migrate(int32_t previousLevel) override;
    bool IsCurrentVersionByUserState() const override;
    bool IsCurrentVersionByConfig() const override;

private:
    SaveData::PlayerData& playerData_;
};

// A version reached through a migration table: levels of the old campaign are mapped onto
// the new one row by row.
class MigrationCampaignLevelWrapper : public ICampaignLevelWrapper {
public:
    MigrationCampaignLevelWrapper(
        std::vector<const Model::Configs::ICampaignMigration*> campaignMigrationTable,
        std::function<void()> finishMigration)
        : campaignMigrationTable_(std::move(campaignMigrationTable)),
          finishMigration_(std::move(finishMigration)) {}

    // Below 2 gives 1; else the first row whose old range holds the level maps it linearly
    // onto its new range, rounded down; a level in no row stays.
    int32_t Migrate(int32_t previousLevel) override;

private:
    std::vector<const Model::Configs::ICampaignMigration*> campaignMigrationTable_;
    std::function<void()> finishMigration_;
};

// Version 1, "NewCampaignLevel": always in force unless a later balance version is.
class CampaignLevelWrapper1 final : public MigrationCampaignLevelWrapper {
public:
    CampaignLevelWrapper1(SaveData::PlayerData& playerData,
                          std::vector<const Model::Configs::ICampaignMigration*> campaignMigrationTable,
                          std::function<void()> finishMigration)
        : MigrationCampaignLevelWrapper(std::move(campaignMigrationTable), std::move(finishMigration)),
          playerData_(playerData) {}

    int32_t Get() const override;
    void Set(int32_t level) override;
    bool IsCurrentVersionByUserState() const override;
    bool IsCurrentVersionByConfig() const override { return true; }

private:
    SaveData::PlayerData& playerData_;
};

// A balance version: "MigrationCampaignLevel"[index], in force when the constants name it.
class CampaignLevelWrapper2 final : public ICampaignLevelWrapper {
public:
    CampaignLevelWrapper2(Model::Configs::IConfigManager& configManager, SaveData::PlayerData& playerData,
                          int32_t index)
        : configManager_(configManager), playerData_(playerData), index_(index) {}

    // 1 when the save holds no level of this version.
    int32_t Get() const override;
    void Set(int32_t level) override;
    int32_t Migrate(int32_t previousLevel) override { return previousLevel; }
    bool IsCurrentVersionByUserState() const override;
    bool IsCurrentVersionByConfig() const override;

private:
    Model::Configs::IConfigManager& configManager_;
    SaveData::PlayerData& playerData_;
    int32_t index_;
};

// The version in force and the player's campaign level in it.
class CampaignLevelController {
public:
    CampaignLevelController(ICampaignLevelWrapper& wrapper, int32_t currentLevel)
        : wrapper_(&wrapper), currentLevel_(currentLevel) {}

    // Never below 1.
    int32_t Get() const { return currentLevel_ > 1 ? currentLevel_ : 1; }
    // Keeps the level and, when inState, writes it into the version in force.
    void Set(int32_t level, bool inState) {
        currentLevel_ = level;
        if (inState)
            wrapper_->Set(level);
    }

private:
    ICampaignLevelWrapper* wrapper_;
    int32_t currentLevel_;
};

}  // namespace Meta::Managers
