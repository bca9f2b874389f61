#include "config/battle/BsChapterConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsChapterConfig, EMBER_BS_CHAPTER_MEMBERS)

}  // namespace Model::Configs
