/*
 * Builds the declaration from the header's list; its one field references no other row.
 */
#include "config/economy/ActionOfferConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ActionOfferConfig, EMBER_ACTION_OFFER_MEMBERS)

}  // namespace Model::Configs
