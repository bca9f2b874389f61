/*
 * Declares the "bundle" row from its list of plain fields.
 */
#include "config/economy/BundleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BundleConfig, EMBER_BUNDLE_MEMBERS)

}  // namespace Model::Configs
