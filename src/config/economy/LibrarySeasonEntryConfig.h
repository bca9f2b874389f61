#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

#define EMBER_LIBRARY_SEASON_ENTRY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                    \
    REF(LibrarySeasonConfig, SeasonId, LibrarySeasonTable)     \
    FIELD(int32_t, FloorLevel)                                 \
    FIELD(int32_t, Rating)                                     \
    REF(ILibraryLevel, LevelId, LibraryLevelTable)             \
    FIELD(int32_t, UnlockPrice)                                \
    REF(CurrencyConfig, UnlockCurrency, CurrencyTable)         \
    REF(ResourceBundleSpriteConfig, ShortcutIcon, ResourceBundleSpriteTable)

// One floor of a library season, placed by FloorLevel; LevelId names a combat or a treasure level.
class LibrarySeasonEntryConfig final : public IConfig {
    EMBER_CONFIG_ROW(LibrarySeasonEntryConfig, "librarySeasonEntry", EMBER_LIBRARY_SEASON_ENTRY_MEMBERS)
};

}  // namespace Model::Configs
