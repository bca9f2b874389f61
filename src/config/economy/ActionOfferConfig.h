#pragma once
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ACTION_OFFER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(bool, OfferRemoveDueDate)

// The record an offer holds inline as its OnCriteria; its name names no table.
class ActionOfferConfig : public IConfig {
    EMBER_CONFIG_ROW(ActionOfferConfig, "actionOffer", EMBER_ACTION_OFFER_MEMBERS)
};

}  // namespace Model::Configs
