#pragma once
// A value per unit object, kept in a flat list at the unit's id: a unit's first entry makes no
// node, so a buff laid on many fresh units allocates only when the list doubles. The key is the
// unit object itself, as a map keyed by the unit would have it: a unit met at an id another
// unit already holds keeps its value apart. Entries are never removed, and nothing is walked,
// so no order is kept.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/world/Unit.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class T>
class PerUnitTable final {
public:
    // The unit's value in place, or null when it has none.
    const T* Find(const Unit& unit) const {
        const int32_t id = unit.Id();
        if (id >= 0 && static_cast<size_t>(id) < slots_.size() && slots_[static_cast<size_t>(id)].Owner == &unit) {
            return &slots_[static_cast<size_t>(id)].Value;
        }
        return others_.Count() > 0 ? others_.ValueOrNull(const_cast<Unit*>(&unit)) : nullptr;
    }

    void Set(Unit& unit, T value) {
        const int32_t id = unit.Id();
        if (id >= 0) {
            const auto at = static_cast<size_t>(id);
            if (at >= slots_.size()) {
                slots_.resize(std::max(at + 1, slots_.size() * 2));
            }
            Slot& slot = slots_[at];
            if (slot.Owner == nullptr || slot.Owner == &unit) {
                slot.Owner = &unit;
                slot.Value = std::move(value);
                return;
            }
        }
        others_.SetItem(&unit, value);
    }

    // Room for the units of ids below count, so laying values on them allocates nothing.
    void Reserve(int32_t count) {
        if (count > 0 && static_cast<size_t>(count) > slots_.size()) {
            slots_.resize(static_cast<size_t>(count));
        }
    }

private:
    struct Slot {
        const Unit* Owner = nullptr;
        T Value{};
    };

    std::vector<Slot> slots_;
    // Units whose id slot another unit holds.
    Utils::OrderedCollections::OrderedDictionary<Unit*, T> others_;
};

}  // namespace Battle
