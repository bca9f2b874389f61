#pragma once
// Whether a battlefield is up and running, as the step loop asks it: the loop skips its steps
// while there is none. The battlefield service implements it, higher up.

#include "battle/kernel/Services.h"

namespace Battle {

class IBattlefieldActivity : public virtual IService {
public:
    // False without a current battlefield.
    virtual bool IsBattlefieldActive() const = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattlefieldActivity, "Battle.IBattlefieldActivity")
