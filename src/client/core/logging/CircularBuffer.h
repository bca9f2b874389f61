/*
 * Keeps the most recent items in a vector whose length never changes, tracking the next slot to
 * write, the oldest slot and a count. It does no locking, so threads that share a buffer must
 * serialize access themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace Client {

// Fixed-capacity ring buffer: storage is allocated once, and once full every add
// overwrites the oldest element.
template <typename T>
class CircularBuffer {
public:
    // A capacity below 1 throws before the vector is built. The slots are default-constructed up
    // front, so T needs a default constructor.
    explicit CircularBuffer(int32_t capacity) : buffer_(CheckedCapacity(capacity)) {}

    void Add(T item) {
        const auto capacity = static_cast<int32_t>(buffer_.size());
        buffer_[static_cast<size_t>(endIndex_)] = std::move(item);
        endIndex_ = endIndex_ + 1 == capacity ? 0 : endIndex_ + 1;
        // With capacity 3, adding A, B and C leaves end 0 and size 3; adding D overwrites A in
        // slot 0 and moves both end and start to 1.
        if (size_ == capacity) {
            // The oldest element was just overwritten.
            startIndex_ = endIndex_;
        } else {
            ++size_;
        }
    }

    int32_t Capacity() const { return static_cast<int32_t>(buffer_.size()); }
    int32_t Size() const { return size_; }
    int32_t StartIndex() const { return startIndex_; }
    // Equals the start index both when empty and when full; only the size tells the two apart.
    int32_t EndIndex() const { return endIndex_; }

    // The index-th oldest element held.
    const T& At(int32_t index) const {
        if (index < 0 || index >= size_) {
            throw Ember::ArgumentOutOfRangeException("index", std::to_string(index),
                                                     "Index was out of range.");
        }
        // Continuing with capacity 3 and start 1, index 2 gives (1 + 2) % 3 = 0, the slot of the
        // newest item.
        return buffer_[static_cast<size_t>((startIndex_ + index) % Capacity())];
    }

private:
    static size_t CheckedCapacity(int32_t capacity) {
        if (capacity < 1) {
            throw Ember::ArgumentOutOfRangeException("capacity", std::to_string(capacity),
                                                     "Capacity must be greater than 0");
        }
        return static_cast<size_t>(capacity);
    }

    std::vector<T> buffer_;
    int32_t startIndex_ = 0;
    int32_t endIndex_ = 0;
    int32_t size_ = 0;
};

}  // namespace Client
