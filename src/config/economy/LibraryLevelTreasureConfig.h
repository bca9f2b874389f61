#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

class IRewardLibrary;
class ResourceBundleTemplateConfig;

#define EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                      \
    REF(IRewardLibrary, Reward1Id, RewardLibraryTable)           \
    REF(IRewardLibrary, Reward2Id, RewardLibraryTable)           \
    REF(IRewardLibrary, Reward3Id, RewardLibraryTable)           \
    REF(ResourceBundleTemplateConfig, BackgroundTemplateId, ResourceBundleTemplateTable)

// A treasure floor of the library tower: up to three rewards, granted in order 1, 2, 3; an
// empty id is a floor with fewer rewards.
class LibraryLevelTreasureConfig final : public IConfig, public ILibraryLevel {
    EMBER_CONFIG_ROW(LibraryLevelTreasureConfig, "libraryLevelTreasure", EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS)

    ResourceBundleTemplateConfig* BackgroundTemplate() const override { return BackgroundTemplateIdRef(); }
};

}  // namespace Model::Configs
