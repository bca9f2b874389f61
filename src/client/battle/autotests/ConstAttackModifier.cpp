/*
 * Ignores the incoming attack and returns the value held since construction, which is also the
 * value the text form prints.
 */
#include "client/battle/autotests/ConstAttackModifier.h"

#include "base/Format.h"

namespace Client {

ConstAttackModifier::~ConstAttackModifier() = default;

FixMath::F64 ConstAttackModifier::ModifyAttack(FixMath::F64 /*attack*/) const { return attack_; }

std::string ConstAttackModifier::ToString() const {
    return Ember::Format("type: {0}, {1}: {2}", "ConstAttackModifier", "_attack", attack_.ToString());
}

}  // namespace Client
