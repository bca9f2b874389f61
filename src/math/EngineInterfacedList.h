#pragma once
// Dense list of id-carrying objects with an id-to-slot map beside it: a slot lookup is one hash
// lookup, removal fills the hole with the last element, and a slot can be emptied (id 0) or
// refilled in place. Callers walk slots 0 to Count() - 1; the map is never walked.
// The list does not own its objects. A slot counts as filled when it holds an object, not when
// its id is non-zero: the unit system numbers units from their slot, so one object may carry
// id 0, and an emptied slot must never touch that object's map entry.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "math/IEngineObject.h"
#include "math/OrderedDictionary.h"

namespace Battle::Utils::OrderedCollections {

template <class T>
    requires std::derived_from<T, IEngineObject>
class EngineInterfacedList final {
public:
    int32_t Count() const { return count; }

    // The object in the slot; an emptied slot gives nullptr.
    T* operator[](int32_t index) const { return instances[Slot(index)]; }

    // A present id fails with the duplicate-key error before anything changes.
    void Add(T* instance) {
        int32_t id = IdOf(instance);
        hashIndexSet.Add(id, count);
        ids.push_back(id);
        instances.push_back(instance);
        ++count;
    }

    // Searches the ids themselves, not the map.
    bool AddUnique(T* instance) {
        int32_t id = IdOf(instance);
        for (int32_t present : ids) {
            if (present == id) {
                return false;
            }
        }
        Add(instance);
        return true;
    }

    int32_t IndexOf(const T* instance) const {
        int32_t index = -1;
        return hashIndexSet.TryGetValue(IdOf(instance), index) ? index : -1;
    }

    void SetNull(int32_t index) {
        size_t slot = Slot(index);
        bool filled = instances[slot] != nullptr;
        int32_t oldId = ids[slot];
        instances[slot] = nullptr;
        ids[slot] = EmptyId;
        if (filled) {
            hashIndexSet.Remove(oldId);
        }
    }

    // An id that another slot holds fails with the duplicate-key error before anything changes.
    void SetInstance(int32_t index, T* instance) {
        size_t slot = Slot(index);
        int32_t id = IdOf(instance);
        int32_t holder = -1;
        if (hashIndexSet.TryGetValue(id, holder) && holder != index) {
            throw Ember::ArgumentException(Detail::DuplicateKeyMessage, "key");
        }
        if (instances[slot] != nullptr) {
            hashIndexSet.Remove(ids[slot]);
        }
        instances[slot] = instance;
        ids[slot] = id;
        hashIndexSet.Add(id, index);
    }

    int32_t RemoveSwapBack(const T* instance) { return RemoveWithIDSwapBack(IdOf(instance)); }

    // The slot the id occupied, or -1 when it is not there (nothing changes).
    int32_t RemoveWithIDSwapBack(int32_t id) {
        size_t last = ids.size() - 1;
        int32_t index = -1;
        if (!hashIndexSet.TryGetValue(id, index)) {
            return -1;
        }
        size_t slot = static_cast<size_t>(index);
        if (slot != last) {
            MoveLastInto(slot, last);
        }
        ids.pop_back();
        instances.pop_back();
        hashIndexSet.Remove(id);
        --count;
        return index;
    }

    void RemoveAtSwapBack(int32_t index) {
        size_t slot = Slot(index);
        if (instances[slot] != nullptr) {
            hashIndexSet.Remove(ids[slot]);
        }
        size_t last = ids.size() - 1;
        if (slot != last) {
            MoveLastInto(slot, last);
        }
        ids.pop_back();
        instances.pop_back();
        --count;
    }

    void Clear() {
        ids.clear();
        instances.clear();
        hashIndexSet.Clear();
        count = 0;
    }

private:
    static constexpr int32_t EmptyId = 0;

    static int32_t IdOf(const T* instance) {
        if (instance == nullptr) {
            throw Ember::ArgumentNullException("instance");
        }
        return instance->GetInstanceID();
    }

    size_t Slot(int32_t index) const {
        if (index < 0 || index >= count) {
            throw Ember::ArgumentOutOfRangeException("index");
        }
        return static_cast<size_t>(index);
    }

    // An emptied last slot moves without a map entry.
    void MoveLastInto(size_t slot, size_t last) {
        int32_t movedId = ids[last];
        ids[slot] = movedId;
        instances[slot] = instances[last];
        if (instances[slot] != nullptr) {
            hashIndexSet.SetItem(movedId, static_cast<int32_t>(slot));
        }
    }

    int32_t count = 0;
    OrderedDictionary<int32_t, int32_t> hashIndexSet;
    std::vector<int32_t> ids;
    std::vector<T*> instances;
};

}  // namespace Battle::Utils::OrderedCollections
