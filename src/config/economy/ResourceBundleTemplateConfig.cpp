#include "config/economy/ResourceBundleTemplateConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BundleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceBundleTemplateConfig, EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS)

}  // namespace Model::Configs
