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

    int32_t Count() const { return count_; }

    T* operator[](int32_t index) const { return instances_[Checked(index)]; }

    // Replaces the element at index and its stored id.
    void Set(int32_t index, T& value) {
        const auto i = Checked(index);
        ids_[i] = value.GetInstanceID();
        instances_[i] = &value;
    }

    void Add(T& value) {
        ids_.push_back(value.GetInstanceID());
        instances_.push_back(&value);
        ++count_;
    }

    void AddRange(std::span<T* const> values) {
        for (T* value : values) {
            if (value == nullptr) {
                throw Ember::ArgumentNullException("collection");
            }
        }
        ids_.reserve(ids_.size() + values.size());
        instances_.reserve(instances_.size() + values.size());
        for (T* value : values) {
            ids_.push_back(value->GetInstanceID());
            instances_.push_back(value);
        }
        count_ += static_cast<int32_t>(values.size());
    }

    bool AddUnique(T& value) {
        const int32_t id = value.GetInstanceID();
        if (Find(id) >= 0) {
            return false;
        }
        ids_.push_back(id);
        instances_.push_back(&value);
        ++count_;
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
        return i < 0 ? nullptr : instances_[static_cast<size_t>(i)];
    }

    // Removes the first element with value's id, keeping the order of the rest.
    bool Remove(const T& value) {
        const int32_t i = Find(value.GetInstanceID());
        if (i < 0) {
            return false;
        }
        ids_.erase(ids_.begin() + i);
        instances_.erase(instances_.begin() + i);
        --count_;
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
        if (index < 0 || index > count_ - 1) {
            throw Ember::ArgumentOutOfRangeException();
        }
        SwapBackAt(index);
    }

    void Clear() {
        ids_.clear();
        instances_.clear();
        count_ = 0;
    }

private:
    int32_t Find(int32_t id) const {
        for (int32_t i = 0; i < count_; ++i) {
            if (ids_[static_cast<size_t>(i)] == id) {
                return i;
            }
        }
        return -1;
    }

    size_t Checked(int32_t index) const {
        if (index < 0 || index >= count_) {
            throw Ember::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<size_t>(index);
    }

    void SwapBackAt(int32_t index) {
        const int32_t last = count_ - 1;
        if (index < last) {
            ids_[static_cast<size_t>(index)] = ids_[static_cast<size_t>(last)];
            instances_[static_cast<size_t>(index)] = instances_[static_cast<size_t>(last)];
        }
        ids_.pop_back();
        instances_.pop_back();
        --count_;
    }

    std::vector<T*> instances_;
    std::vector<int32_t> ids_;
    int32_t count_ = 0;
};

}  // namespace Client
