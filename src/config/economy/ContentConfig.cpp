/*
 * Declares the "content" row, whose only listed member is its key.
 */
#include "config/economy/ContentConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ContentConfig, EMBER_CONTENT_MEMBERS)

}  // namespace Model::Configs
