/*
 * Carries the level details of a rewarded battle and turns them into the text map that a currency
 * change takes. The values are fixed at construction, and ToDictionary can then be called any
 * number of times.
 */
#pragma once
// What a rewarded battle was, for the analytics of its wallet changes.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "records/economy/CurrencyChangeInfo.h"

namespace Meta::Modes {

class ApplyRewardsForBattleAnalyticsMetadata {
public:
    ApplyRewardsForBattleAnalyticsMetadata(int32_t customItemId, int32_t levelNumber, std::string levelName,
                                           std::string levelType, int32_t levelCount)
        : CustomItemId(customItemId),
          LevelNumber(levelNumber),
          LevelName(std::move(levelName)),
          LevelType(std::move(levelType)),
          LevelCount(levelCount) {}
    // For battles without a custom item: delegates to the full constructor with id 0.
    ApplyRewardsForBattleAnalyticsMetadata(int32_t levelNumber, std::string levelName, std::string levelType,
                                           int32_t levelCount)
        : ApplyRewardsForBattleAnalyticsMetadata(0, levelNumber, std::move(levelName), std::move(levelType),
                                                 levelCount) {}

    // A new map each call; the custom item id is not in it.
    std::shared_ptr<Economy::CurrencyChangeInfo::FieldMap> ToDictionary() const {
        // The numbers are stored as decimal text, so level 12 of 40 gives "12" and "40". Because
        // the map is new, a caller may add to it without affecting this object or another caller's
        // map.
        auto map = std::make_shared<Economy::CurrencyChangeInfo::FieldMap>();
        map->SetItem("level_number", std::to_string(LevelNumber));
        map->SetItem("level_name", LevelName);
        map->SetItem("level_count", std::to_string(LevelCount));
        map->SetItem("level_type", LevelType);
        return map;
    }

    // The const members keep the details unchanged after construction, and also make objects of
    // this class impossible to assign to.
    const int32_t CustomItemId;
    const int32_t LevelNumber;
    const std::string LevelName;
    const std::string LevelType;
    const int32_t LevelCount;
};

}  // namespace Meta::Modes
