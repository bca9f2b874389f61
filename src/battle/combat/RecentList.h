#pragma once
// An append-only list for the views that keeps only its last entries: numbered from 0 since
// the last clear like a vector, so a view draws what came after the number it has seen, but
// it never holds more than twice the kept count, so a long battle stops growing it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Exceptions.h"

namespace Battle {

template <class T, size_t Kept = 64>
class RecentList {
    static_assert(Kept > 0);

public:
    RecentList() { items_.reserve(2 * Kept); }

    void push_back(const T& item) {
        if (items_.size() == 2 * Kept) {
            // The older half goes: the room stays.
            items_.erase(items_.begin(), items_.begin() + Kept);
            dropped_ += Kept;
        }
        items_.push_back(item);
    }

    // Entries appended since the last clear, the dropped ones included.
    size_t size() const { return dropped_ + items_.size(); }
    bool empty() const { return size() == 0; }
    // The number of the oldest entry still held.
    size_t First() const { return dropped_; }

    const T& operator[](size_t number) const {
        if (number < dropped_ || number >= size()) {
            throw Ember::ArgumentOutOfRangeException("number", "The entry is no longer held.");
        }
        return items_[number - dropped_];
    }
    const T& back() const { return items_.back(); }

    // The entries still held, oldest first.
    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

    // Equal to a vector that holds the same entries, when none was dropped.
    bool operator==(const std::vector<T>& other) const { return dropped_ == 0 && items_ == other; }

    void clear() {
        items_.clear();
        dropped_ = 0;
    }

private:
    std::vector<T> items_;
    size_t dropped_ = 0;
};

}  // namespace Battle
