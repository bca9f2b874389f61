#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/BsChapterConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

#define EMBER_BS_LOCATION_MEMBERS(FIELD, REF, IDLIST)                            \
    FIELD(std::string, Key)                                                      \
    FIELD(int32_t, Level)                                                        \
    FIELD(int32_t, BattleDurationInSec)                                          \
    REF(BsChapterConfig, ChapterId, BsChapterTable)                              \
    REF(ResourceBundleTemplateConfig, RoadTemplate, ResourceBundleTemplateTable) \
    FIELD(int32_t, FirstClearSoftAmount)

// One level of a Bramble Siege chapter; Key is also the item id of its first-clear reward.
class BsLocationConfig final : public IConfig {
    EMBER_CONFIG_ROW(BsLocationConfig, "bsLocation", EMBER_BS_LOCATION_MEMBERS)

    // Keys of the level's star conditions in star order; null when the row has none.
    const std::optional<std::vector<std::string>>& StarConditions() const { return StarConditions_; }
    void SetStarConditions(std::optional<std::vector<std::string>> value) {
        StarConditions_ = std::move(value);
    }

    // The star conditions those keys name in BsStarConditionTable; a star's number is its
    // position here, so empty and unknown keys move later stars forward.
    const std::vector<IBrambleSiegeStarCondition*>& StarConditionsList() const {
        return Detail::ResolveIdList(*this, "StarConditionsList", StarConditionsList_, StarConditions_,
                                     &IConfigManager::BsStarConditionTable);
    }

private:
    std::optional<std::vector<std::string>> StarConditions_;
    LazyIdList<IBrambleSiegeStarCondition> StarConditionsList_;
};

}  // namespace Model::Configs
