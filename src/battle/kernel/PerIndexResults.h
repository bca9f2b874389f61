#pragma once
// Result lists of a parallel job, one per index, so that workers never share a list; merged in
// index order on the simulation thread, which keeps the outcome independent of the worker count.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Battle {

template <typename T>
class PerIndexResults {
public:
    // Empties the lists of a run over `count` indices; keeps their capacity between runs.
    void Begin(int count) {
        _count = count > 0 ? count : 0;
        if (_lists.size() < static_cast<size_t>(_count)) {
            _lists.resize(static_cast<size_t>(_count));
        }
        for (auto& list : _lists) {
            list.clear();
        }
    }

    std::vector<T>& At(int index) { return _lists[static_cast<size_t>(index)]; }

    // Appends every list to `merged`, index ascending, and ends the run.
    void MergeInto(std::vector<T>& merged) {
        for (int32_t i = 0; i < _count; ++i) {
            auto& list = _lists[static_cast<size_t>(i)];
            merged.insert(merged.end(), list.begin(), list.end());
            list.clear();
        }
        _count = 0;
    }

private:
    int32_t _count = 0;
    std::vector<std::vector<T>> _lists;
};

}  // namespace Battle
