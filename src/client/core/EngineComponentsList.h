#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/IEngineComponent.h"

namespace Client {

// An ordered list of engine objects that knows each element by the id it had when stored:
// searches compare those integers and call nothing on the elements. The list does not own
// its elements. Removal either keeps the order or moves the last element into the gap.
template <typename T>
    requires std::derived_from<T, IEngineComponent>
class EngineComponentsList {
public:
    EngineComponentsList() = default;
    explicit EngineComponentsList(std::span<T* const> values) { AddRange(values); }

    int32_t Count() const { return _count; }

    T* operator[](int32_t index) const { return _instances[Checked(index)]; }

    // Replaces the element at index and its stored id.
    void Set(int32_t index, T& value) {
        const auto i = Checked(index);
        _ids[i] = value.GetInstanceID();
        _instances[i] = &value;
    }

    void Add(T& value) {
        _ids.push_back(value.GetInstanceID());
        _instances.push_back(&value);
        ++_count;
    }

    void AddRange(std::span<T* const> values) {
        for (T* value : values) {
            if (value == nullptr) {
                throw Ember::ArgumentNullException("collection");
            }
        }
        _ids.reserve(_ids.size() + values.size());
        _instances.reserve(_instances.size() + values.size());
        for (T* value : values) {
            _ids.push_back(value->GetInstanceID());
            _instances.push_back(value);
        }
        _count += static_cast<int32_t>(values.size());
    }

    bool AddUnique(T& value) {
        const int32_t id = value.GetInstanceID();
        if (Find(id) >= 0) {
            return false;
        }
        _ids.push_back(id);
        _instances.push_back(&value);
        ++_count;
        return true;
    }

    void AddUniqueRange(std::span<T* const> values) {
        for (T* value : values) {
            if (value == nullptr) {
                throw Ember::ArgumentNullException("collection");
            }
        }
        for (T* value : values) {
            AddUnique(*value);
        }
    }

    bool Contains(const T& value) const { return Find(value.GetInstanceID()) >= 0; }
    int32_t IndexOf(const T& value) const { return Find(value.GetInstanceID()); }

    // The first element stored under instanceID, or null.
    T* GetByID(int32_t instanceID) const {
        const int32_t i = Find(instanceID);
        return i < 0 ? nullptr : _instances[static_cast<size_t>(i)];
    }

    // Removes the first element with value's id, keeping the order of the rest.
    bool Remove(const T& value) {
        const int32_t i = Find(value.GetInstanceID());
        if (i < 0) {
            return false;
        }
        _ids.erase(_ids.begin() + i);
        _instances.erase(_instances.begin() + i);
        --_count;
        return true;
    }

    // Removes the first element with value's id; the last element takes its slot.
    bool RemoveSwapBack(const T& value) {
        const int32_t i = Find(value.GetInstanceID());
        if (i < 0) {
            return false;
        }
        SwapBackAt(i);
        return true;
    }

    void RemoveAtWithReorder(int32_t index) {
        if (index < 0 || index > _count - 1) {
            throw Ember::ArgumentOutOfRangeException();
        }
        SwapBackAt(index);
    }

    void Clear() {
        _ids.clear();
        _instances.clear();
        _count = 0;
    }

private:
    int32_t Find(int32_t id) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (_ids[static_cast<size_t>(i)] == id) {
                return i;
            }
        }
        return -1;
    }

    size_t Checked(int32_t index) const {
        if (index < 0 || index >= _count) {
            throw Ember::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<size_t>(index);
    }

    void SwapBackAt(int32_t index) {
        const int32_t last = _count - 1;
        if (index < last) {
            _ids[static_cast<size_t>(index)] = _ids[static_cast<size_t>(last)];
            _instances[static_cast<size_t>(index)] = _instances[static_cast<size_t>(last)];
        }
        _ids.pop_back();
        _instances.pop_back();
        --_count;
    }

    std::vector<T*> _instances;
    std::vector<int32_t> _ids;
    int32_t _count = 0;
};

}  // namespace Client
