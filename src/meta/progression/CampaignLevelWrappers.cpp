/*
 * Reads, writes and migrates the campaign level, which the player data holds as CurrentLevel, as
 * NewCampaignLevel or as a MigrationCampaignLevel entry by index. Version 0 is only a source, so
 * its Set and Migrate throw. The table-driven Migrate returns the mapped level without calling
 * Set, so storing the result is left to the caller.
 */
#include "meta/progression/CampaignLevelWrappers.h"

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/ICampaignMigration.h"
#include "config/economy/ConstantsConfig.h"
#include "records/army/PlayerData.h"

namespace Meta::Managers {

int32_t CampaignLevelWrapper0::Get() const {
    return playerData_.CurrentLevel;
}

void CampaignLevelWrapper0::Set(int32_t level) {
    (void)level;
    throw Ember::GameLogicMetaException("Set is not implemented for this version : CampaignLevelWrapper0");
}

int32_t CampaignLevelWrapper0::Migrate(int32_t previousLevel) {
    (void)previousLevel;
    throw Ember::GameLogicMetaException(
        "Migrate is not implemented for this version : CampaignLevelWrapper0");
}

bool CampaignLevelWrapper0::IsCurrentVersionByUserState() const {
    // Zero or less counts as no stored level; version 1 applies the same test to its own field.
    return playerData_.CurrentLevel > 0;
}

bool CampaignLevelWrapper0::IsCurrentVersionByConfig() const {
    throw Ember::GameLogicMetaException(
        "Current version is not implemented for this version : CampaignLevelWrapper0");
}

int32_t MigrationCampaignLevelWrapper::Migrate(int32_t previousLevel) {
    if (previousLevel < 2)
        return 1;
    for (const Model::Configs::ICampaignMigration* row : campaignMigrationTable_) {
        if (row->OldLevelFromIn() > previousLevel || previousLevel > row->OldLevelToIn())
            continue;
        // In single precision, as the device computes it.
        float t = 1.0F;
        // The spans are taken in 64 bits, so the subtraction can't overflow. When the old range is
        // a single level, t stays 1 and the level lands on the top of the new range.
        const int64_t oldSpan = int64_t{row->OldLevelToIn()} - row->OldLevelFromIn();
        if (oldSpan >= 1) {
            t = static_cast<float>(int64_t{previousLevel} - row->OldLevelFromIn()) /
                static_cast<float>(oldSpan);
        }
        // Runs only when a row matches: a level below 2 or outside every row returns without this
        // call.
        if (finishMigration_)
            finishMigration_();
        const float newSpan = static_cast<float>(int64_t{row->NewLevelToIn()} - row->NewLevelFromIn());
        // With old range 11 to 21 and new range 101 to 106, level 14 gives t = 0.3, then 0.3 * 5 +
        // 101 = 102.5, so 102.
        const float level = std::floor(t * newSpan + static_cast<float>(row->NewLevelFromIn()));
        // Saturated: a float outside the int range has no defined conversion.
        if (!(level > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
            return std::numeric_limits<int32_t>::min();
        }
        // The largest int32_t rounds up to 2147483648 as a float, so equality must saturate too.
        if (level >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
            return std::numeric_limits<int32_t>::max();
        }
        return static_cast<int32_t>(level);
    }
    return previousLevel;
}

int32_t CampaignLevelWrapper1::Get() const {
    return playerData_.NewCampaignLevel;
}

void CampaignLevelWrapper1::Set(int32_t level) {
    playerData_.NewCampaignLevel = level;
}

bool CampaignLevelWrapper1::IsCurrentVersionByUserState() const {
    return playerData_.NewCampaignLevel > 0;
}

int32_t CampaignLevelWrapper2::Get() const {
    const auto& levels = playerData_.MigrationCampaignLevel;
    // A missing entry also reads as 1; IsCurrentVersionByUserState tells it from a stored 1.
    return levels.ContainsKey(index_) ? levels.Item(index_) : 1;
}

void CampaignLevelWrapper2::Set(int32_t level) {
    playerData_.MigrationCampaignLevel.SetItem(index_, level);
}

bool CampaignLevelWrapper2::IsCurrentVersionByUserState() const {
    return playerData_.MigrationCampaignLevel.ContainsKey(index_);
}

bool CampaignLevelWrapper2::IsCurrentVersionByConfig() const {
    const Model::Configs::ConstantsConfig* constants = configManager_.Constants();
    if (constants == nullptr) {
        throw Ember::GameDesignException(
            "The game data has no constants row for the campaign balance version");
    }
    return constants->NewCampaignBalanceVersion() == index_;
}

}  // namespace Meta::Managers
