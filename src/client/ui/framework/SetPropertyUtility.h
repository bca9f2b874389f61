#pragma once
// The set-if-different step of settable layout values: the new value is stored only when it
// differs by the type's own equality, and the caller marks the layout for rebuilding only then.

#include <utility>

namespace Client {

template <typename T>
bool SetIfDifferent(T& current, T value) {
    if (current == value) {
        return false;
    }
    current = std::move(value);
    return true;
}

}  // namespace Client
