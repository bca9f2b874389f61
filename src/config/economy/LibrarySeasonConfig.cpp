/*
 * Supplies the declaration of a season row that references no table.
 */
#include "config/economy/LibrarySeasonConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibrarySeasonConfig, EMBER_LIBRARY_SEASON_MEMBERS)

}  // namespace Model::Configs
