#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

class BattleEffectSetConfig;
class LocationConfig;
class ResourceBundleTemplateConfig;

#define EMBER_LIBRARY_LEVEL_COMBAT_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key)                                             \
    REF(LocationConfig, LocationId, LocationTable)                      \
    FIELD(std::optional<std::string>, FormationKey)                     \
    REF(BattleEffectSetConfig, BattleEffectSetId, BattleEffectSetTable) \
    REF(ResourceBundleTemplateConfig, BackgroundTemplateId, ResourceBundleTemplateTable)

// A combat floor of the library tower: a battle against the formation FormationKey at its own
// levels, on LocationId, with the floor's battle effects. The battle input record carries Key
// as its library floor key.
class LibraryLevelCombatConfig final : public IConfig, public ILibraryLevel {
    EMBER_CONFIG_ROW(LibraryLevelCombatConfig, "libraryLevelCombat", EMBER_LIBRARY_LEVEL_COMBAT_MEMBERS)

    ResourceBundleTemplateConfig* BackgroundTemplate() const override { return BackgroundTemplateIdRef(); }
};

}  // namespace Model::Configs
