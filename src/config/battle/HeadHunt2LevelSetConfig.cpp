#include "config/battle/HeadHunt2LevelSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHunt2LevelSetConfig, EMBER_HEAD_HUNT2_LEVEL_SET_MEMBERS,
                         D::Children<&Self::LevelRows>("Levels"))

}  // namespace Model::Configs
