/*
 * Defines the row of game-wide constants: plain numbers and flags, references into other tables,
 * and one nested record of battle gold limits. The numbers and references come from a macro list
 * that the class body and the declaration in the .cpp both expand. The nested record stands
 * outside that list, with a hand-written getter, setter and field, and the declaration names it
 * separately.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/battle/BattleGoldLimitStructureConfig.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// REF takes the row type, the member name and the table that holds the row. A REF to a further row
// type also needs that type's header in ConstantsConfig.cpp. Keep // comments out of the list: the
// trailing backslashes join the lines first, so such a comment would swallow every entry after it.
#define EMBER_CONSTANTS_MEMBERS(FIELD, REF, IDLIST)                                            \
    FIELD(float, VipTimeScale)                                                                 \
    REF(BonusConfig, BornBonusId, BonusTable)                                                  \
    FIELD(int32_t, IdleChestDurationHours)                                                     \
    FIELD(int32_t, IdleChestVipDurationHours)                                                  \
    REF(TroopsLevelConfig, FlagTroopLevelId, TroopsLevelTable)                                 \
    REF(TroopsLevelConfig, FlagVipTroopLevelId, TroopsLevelTable)                              \
    FIELD(float, InitialHeroAbilityCooldown)                                                   \
    FIELD(int32_t, MergeRewardBattlePass)                                                      \
    FIELD(int32_t, MinTroopLevelForMergeRewardBattlePass)                                      \
    REF(LocalizationLanguageConfig, DefaultLocalizationLanguageId, LocalizationLanguageTable)  \
    FIELD(int32_t, CooldownAutoOpenOffersSeconds)                                              \
    FIELD(int32_t, PlayerFormationNameMaxLenght)                                               \
    FIELD(int32_t, ContentVersion)                                                             \
    REF(ResourceBundleTemplateConfig, ArenaLocationTemplateId, ResourceBundleTemplateTable)    \
    FIELD(int32_t, BsMaxChapterAvailable)                                                      \
    FIELD(bool, IsNewCampaignBalance)                                                          \
    FIELD(int32_t, NewCampaignBalanceVersion)                                                  \
    FIELD(int32_t, FlagTroopMaxAttackersCount)                                                 \
    FIELD(int32_t, DailyLossLimit)                                                             \
    REF(UnitSetConfig, UnitSetBannedFromFuseId, UnitSetTable)                                  \
    FIELD(int32_t, RequiredArenaRatingArenaBattlepass)

// The one row of the table "constants". VipTimeScale and InitialHeroAbilityCooldown reach
// the battle only through their fixed-point views.
class ConstantsConfig final : public IConfig {
    EMBER_CONFIG_ROW(ConstantsConfig, "constants", EMBER_CONSTANTS_MEMBERS)

    // The per-mode kill gold limits; null when the row has none.
    const BattleGoldLimitStructureConfig* BattleGoldLimit() const { return battleGoldLimit_.get(); }
    // Takes ownership and destroys the record held before, so a pointer obtained earlier from
    // BattleGoldLimit() dangles after this call. Passing null leaves the row without limits.
    void SetBattleGoldLimit(std::unique_ptr<BattleGoldLimitStructureConfig> value) {
        battleGoldLimit_ = std::move(value);
    }

private:
    std::unique_ptr<BattleGoldLimitStructureConfig> battleGoldLimit_;
};

}  // namespace Model::Configs
