/*
 * Defines the language row's declaration from its member list alone.
 */
#include "config/LocalizationLanguageConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LocalizationLanguageConfig, EMBER_LOCALIZATION_LANGUAGE_MEMBERS)

}  // namespace Model::Configs
