#include "config/economy/LibrarySchedulerConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/LibrarySeasonConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibrarySchedulerConfig, EMBER_LIBRARY_SCHEDULER_MEMBERS)

}  // namespace Model::Configs
