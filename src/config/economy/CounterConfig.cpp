/*
 * Declares the "counter" row, a bare key with no references.
 */
#include "config/economy/CounterConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CounterConfig, EMBER_COUNTER_MEMBERS)

}  // namespace Model::Configs
