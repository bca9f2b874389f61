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
    explicit CircularBuffer(int32_t capacity) : _buffer(CheckedCapacity(capacity)) {}

    void Add(T item) {
        const auto capacity = static_cast<int32_t>(_buffer.size());
        _buffer[static_cast<size_t>(_endIndex)] = std::move(item);
        _endIndex = _endIndex + 1 == capacity ? 0 : _endIndex + 1;
        if (_size == capacity) {
            // The oldest element was just overwritten.
            _startIndex = _endIndex;
        } else {
            ++_size;
        }
    }

    int32_t Capacity() const { return static_cast<int32_t>(_buffer.size()); }
    int32_t Size() const { return _size; }
    int32_t StartIndex() const { return _startIndex; }
    int32_t EndIndex() const { return _endIndex; }

    // The index-th oldest element held.
    const T& At(int32_t index) const {
        if (index < 0 || index >= _size) {
            throw Ember::ArgumentOutOfRangeException("index", std::to_string(index),
                                                     "Index was out of range.");
        }
        return _buffer[static_cast<size_t>((_startIndex + index) % Capacity())];
    }

private:
    static size_t CheckedCapacity(int32_t capacity) {
        if (capacity < 1) {
            throw Ember::ArgumentOutOfRangeException("capacity", std::to_string(capacity),
                                                     "Capacity must be greater than 0");
        }
        return static_cast<size_t>(capacity);
    }

    std::vector<T> _buffer;
    int32_t _startIndex = 0;
    int32_t _endIndex = 0;
    int32_t _size = 0;
};

}  // namespace Client
