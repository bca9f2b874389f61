#pragma once
// One handler per unit on its Damaged notification, for a service that serves every unit:
// the service keeps the handles, keyed by unit, and dropping one unsubscribes. The handles sit
// in a flat list at the unit's id (a map holds units that share an id), so a unit's first
// handler makes no node.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "battle/kernel/Event.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {

class DamageSubscriptions {
public:
    // Replaces an earlier handler of the unit.
    void Subscribe(Unit& unit, std::function<void(Unit&)> onDamaged) {
        Subscription subscription = unit.Damaged.Subscribe(
            [onDamaged = std::move(onDamaged)](Unit& damaged, const Damage& /*damage*/) { onDamaged(damaged); });
        const int32_t id = unit.Id();
        if (id >= 0) {
            const auto at = static_cast<size_t>(id);
            if (at >= slots_.size()) {
                slots_.resize(std::max({at + 1, slots_.size() * 2, kFirstRoom}));
            }
            Slot& slot = slots_[at];
            if (slot.Owner == nullptr || slot.Owner == &unit) {
                slot.Owner = &unit;
                slot.Handle = std::move(subscription);
                if (!others_.empty()) {
                    others_.erase(&unit);
                }
                return;
            }
        }
        others_[&unit] = std::move(subscription);
    }
    void Drop(const Unit& unit) {
        if (Slot* slot = SlotOf(unit)) {
            slot->Owner = nullptr;
            slot->Handle.Reset();
            return;
        }
        others_.erase(&unit);
    }
    bool Contains(const Unit& unit) const {
        return const_cast<DamageSubscriptions*>(this)->SlotOf(unit) != nullptr || others_.contains(&unit);
    }

private:
    static constexpr size_t kFirstRoom = 64;

    struct Slot {
        const Unit* Owner = nullptr;
        Subscription Handle;
    };

    Slot* SlotOf(const Unit& unit) {
        const int32_t id = unit.Id();
        if (id >= 0 && static_cast<size_t>(id) < slots_.size() && slots_[static_cast<size_t>(id)].Owner == &unit) {
            return &slots_[static_cast<size_t>(id)];
        }
        return nullptr;
    }

    // Looked up only, never walked: their order cannot reach a result.
    std::vector<Slot> slots_;
    std::map<const Unit*, Subscription> others_;
};

}  // namespace Battle
