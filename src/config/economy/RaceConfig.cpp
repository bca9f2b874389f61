#include "config/economy/RaceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RaceConfig, EMBER_RACE_MEMBERS,
                         D::PublicField<&Self::Activities>("activities", "Activities"),
                         D::PublicField<&Self::Hints>("hints", "Hints"))

}  // namespace Model::Configs
