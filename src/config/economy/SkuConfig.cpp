/*
 * Declares the "sku" row, whose members are texts without references.
 */
#include "config/economy/SkuConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(SkuConfig, EMBER_SKU_MEMBERS)

}  // namespace Model::Configs
