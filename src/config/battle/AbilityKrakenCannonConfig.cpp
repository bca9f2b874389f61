#include "config/battle/AbilityKrakenCannonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityKrakenCannonConfig, EMBER_ABILITY_KRAKEN_CANNON_MEMBERS)

// The cannon is described by its icon alone; callers must not ask.
std::vector<SpellDescriptionValue> AbilityKrakenCannonConfig::GetCharacteristics(int32_t) const {
    throw Ember::NotImplementedException("The method or operation is not implemented.");
}

SpellDescriptionValue AbilityKrakenCannonConfig::GetConstantCharacteristic() const {
    throw Ember::NotImplementedException("The method or operation is not implemented.");
}

}  // namespace Model::Configs
