#pragma once
// A stored map's change made durable: the change is applied, then saved; when saving fails the
// map is put back, so what is held always matches what is on disk.

#include <utility>

namespace Platform {

template <typename Map, typename Change, typename Save>
void ChangeThenSave(Map& values, Change&& change, Save&& save) {
    auto previous = values;
    std::forward<Change>(change)(values);
    try {
        std::forward<Save>(save)();
    } catch (...) {
        values = std::move(previous);
        throw;
    }
}

}  // namespace Platform
