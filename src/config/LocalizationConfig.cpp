/*
 * Defines the localisation row's declaration, adding value_ and Value to the listed members.
 */
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LocalizationConfig, EMBER_LOCALIZATION_MEMBERS,
                         D::Field<&Self::value_>("value", "_value"), D::Children<&Self::Value>("Value"))

}  // namespace Model::Configs
