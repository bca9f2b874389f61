#pragma once
// One handler per unit on its Damaged notification, for a service that serves every unit:
// the service keeps the handles, keyed by unit, and dropping one unsubscribes.

#include <functional>
#include <map>
#include <utility>

#include "battle/kernel/Event.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {

class DamageSubscriptions {
public:
    // Replaces an earlier handler of the unit.
    void Subscribe(Unit& unit, std::function<void(Unit&)> onDamaged) {
        subscriptions_[&unit] = unit.Damaged.Subscribe(
            [onDamaged = std::move(onDamaged)](Unit& damaged, const Damage& /*damage*/) { onDamaged(damaged); });
    }
    void Drop(const Unit& unit) { subscriptions_.erase(&unit); }
    bool Contains(const Unit& unit) const { return subscriptions_.contains(&unit); }

private:
    // Looked up only, never walked: its order cannot reach a result.
    std::map<const Unit*, Subscription> subscriptions_;
};

}  // namespace Battle
