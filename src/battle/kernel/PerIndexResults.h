#pragma once
// Result lists of a parallel job, one per index, so that workers never share a list; merged in
// index order on the simulation thread, which keeps the outcome independent of the worker count.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Battle {

// Room a job's result list takes at its first entry: a list that fills to a few entries then
// grows once, instead of once per doubling.
inline constexpr size_t ResultListRoom = 16;

template <typename T, typename V>
void AppendResult(std::vector<T>& list, V&& value) {
    if (list.capacity() == 0) {
        list.reserve(ResultListRoom);
    }
    list.push_back(std::forward<V>(value));
}

template <typename T>
class PerIndexResults {
public:
    // Empties the lists of a run over `count` indices; keeps their capacity between runs.
    void Begin(int count) {
        count_ = count > 0 ? count : 0;
        if (lists_.size() < static_cast<size_t>(count_)) {
            lists_.resize(static_cast<size_t>(count_));
        }
        for (auto& list : lists_) {
            list.clear();
        }
    }

    std::vector<T>& At(int index) { return lists_[static_cast<size_t>(index)]; }

    // Appends every list to `merged`, index ascending, and ends the run.
    void MergeInto(std::vector<T>& merged) {
        for (int32_t i = 0; i < count_; ++i) {
            auto& list = lists_[static_cast<size_t>(i)];
            merged.insert(merged.end(), list.begin(), list.end());
            list.clear();
        }
        count_ = 0;
    }

private:
    int32_t count_ = 0;
    std::vector<std::vector<T>> lists_;
};

}  // namespace Battle
