#include "config/economy/LibrarySchedulerConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibrarySchedulerConfig, EMBER_LIBRARY_SCHEDULER_MEMBERS)

}  // namespace Model::Configs
