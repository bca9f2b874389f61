#include "config/economy/LibrarySeasonEntryConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ILibraryLevel.h"
#include "config/economy/LibrarySeasonConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibrarySeasonEntryConfig, EMBER_LIBRARY_SEASON_ENTRY_MEMBERS)

}  // namespace Model::Configs
