#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceBundleTemplateConfig, EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS)

}  // namespace Model::Configs
