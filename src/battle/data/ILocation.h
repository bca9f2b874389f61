#pragma once
// The battle's location as the battle services ask for it.

#include "battle/core/Services.h"

namespace Battle {

class ILocation : public virtual IService {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ILocation, "Battle.ILocation")
