#pragma once
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CREDENTIALS_MEMBERS(FIELD, REF, IDLIST)

// The one row of the table "credentials".
class CredentialsConfig : public IConfig {
    EMBER_CONFIG_ROW(CredentialsConfig, "credentials", EMBER_CREDENTIALS_MEMBERS)
};

}  // namespace Model::Configs
