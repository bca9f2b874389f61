/*
 * Builds the declaration from the header's list, whose only member is Key.
 */
#include "config/economy/AnalyticsCategoryConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AnalyticsCategoryConfig, EMBER_ANALYTICS_CATEGORY_MEMBERS)

}  // namespace Model::Configs
