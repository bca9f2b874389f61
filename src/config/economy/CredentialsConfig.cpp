/*
 * Declares the "credentials" row; its members refer to no other table.
 */
#include "config/economy/CredentialsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CredentialsConfig, EMBER_CREDENTIALS_MEMBERS)

}  // namespace Model::Configs
