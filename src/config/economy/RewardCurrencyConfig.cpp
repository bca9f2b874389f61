#include "config/economy/RewardCurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardCurrencyConfig, EMBER_REWARD_CURRENCY_MEMBERS)

}  // namespace Model::Configs
