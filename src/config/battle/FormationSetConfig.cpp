/*
 * Defines the formation set's declaration, with its gathered formations as children.
 */
#include "config/battle/FormationSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(FormationSetConfig, EMBER_FORMATION_SET_MEMBERS, D::Children<&Self::Formations>("Formations"))

}  // namespace Model::Configs
