#include "config/economy/LibrarySeasonEntryConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibrarySeasonEntryConfig, EMBER_LIBRARY_SEASON_ENTRY_MEMBERS)

}  // namespace Model::Configs
