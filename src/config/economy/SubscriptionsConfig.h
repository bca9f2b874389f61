#pragma once
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SUBSCRIPTIONS_MEMBERS(FIELD, REF, IDLIST)

// The one row of the table "subscriptions".
class SubscriptionsConfig : public IConfig {
    EMBER_CONFIG_ROW(SubscriptionsConfig, "subscriptions", EMBER_SUBSCRIPTIONS_MEMBERS)
};

}  // namespace Model::Configs
