#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

#define EMBER_BS_CHAPTER_MEMBERS(FIELD, REF, IDLIST)                                 \
    FIELD(std::string, Key)                                                          \
    FIELD(int32_t, Order)                                                            \
    REF(ResourceBundleTemplateConfig, LocationTemplate, ResourceBundleTemplateTable) \
    REF(ResourceBundleTemplateConfig, PreviewTemplate, ResourceBundleTemplateTable)  \
    FIELD(int32_t, RequiredCampaignLevel)                                            \
    FIELD(int32_t, PremiumUnlockCost)                                                \
    REF(RouletteLinkConfig, CommonRewardLineId, RouletteLinkTable)                   \
    REF(RouletteLinkConfig, PremiumRewardLineId, RouletteLinkTable)

// A chapter of Bramble Siege, Order from 1: a chapter opens once every level of the one before
// is won, from RequiredCampaignLevel on. Its reward tracks are the roulette levels of the two
// lines, by the stars they need; PremiumUnlockCost is the hard currency price of the premium one.
class BsChapterConfig final : public IConfig {
    EMBER_CONFIG_ROW(BsChapterConfig, "bsChapter", EMBER_BS_CHAPTER_MEMBERS)
};

}  // namespace Model::Configs
