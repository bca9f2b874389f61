#include "config/battle/BsLocationConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BsChapterConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsLocationConfig, EMBER_BS_LOCATION_MEMBERS,
                         D::IdList<&Self::StarConditions_, &Self::StarConditionsList>("starConditions",
                                                                                      "StarConditions"))

}  // namespace Model::Configs
