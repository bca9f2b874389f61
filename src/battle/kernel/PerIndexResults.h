#pragma once
// Result lists of a parallel job, one per index, so that workers never share a list; merged in
// index order on the simulation thread, which keeps the outcome independent of the worker count.

#include <algorithm>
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

// One index's results: the first InlineRoom in the job's shared block, the rest in a list
// of its own that keeps its room between runs.
template <typename T>
class IndexResultList {
public:
    static constexpr size_t InlineRoom = 16;

    void push_back(const T& value) {
        if (count_ < InlineRoom) {
            base_[count_++] = value;
        } else {
            AppendResult(overflow_, value);
        }
    }

private:
    template <typename>
    friend class PerIndexResults;

    T* base_ = nullptr;
    size_t count_ = 0;
    std::vector<T> overflow_;
};

template <typename T, typename V>
void AppendResult(IndexResultList<T>& list, V&& value) {
    list.push_back(std::forward<V>(value));
}

template <typename T>
class PerIndexResults {
public:
    // Empties the lists of a run over `count` indices. Their inline room comes from one
    // block that grows by doubling, so a run over more areas than ever before allocates
    // twice, not once per new index.
    void Begin(int count) {
        count_ = count > 0 ? count : 0;
        const auto needed = static_cast<size_t>(count_);
        if (lists_.size() < needed) {
            lists_.resize(std::max(needed, lists_.size() * 2));
            block_.resize(lists_.size() * IndexResultList<T>::InlineRoom);
        }
        for (size_t i = 0; i < needed; ++i) {
            auto& list = lists_[i];
            list.base_ = block_.data() + i * IndexResultList<T>::InlineRoom;
            list.count_ = 0;
            list.overflow_.clear();
        }
    }

    IndexResultList<T>& At(int index) { return lists_[static_cast<size_t>(index)]; }

    // Appends every list to `merged`, index ascending, and ends the run.
    void MergeInto(std::vector<T>& merged) {
        for (int32_t i = 0; i < count_; ++i) {
            auto& list = lists_[static_cast<size_t>(i)];
            merged.insert(merged.end(), list.base_, list.base_ + list.count_);
            merged.insert(merged.end(), list.overflow_.begin(), list.overflow_.end());
            list.count_ = 0;
            list.overflow_.clear();
        }
        count_ = 0;
    }

private:
    int32_t count_ = 0;
    std::vector<IndexResultList<T>> lists_;
    std::vector<T> block_;
};

}  // namespace Battle
