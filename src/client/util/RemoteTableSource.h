#pragma once
// A table whose rows are fetched in pages, and an in-memory stand-in for a server-backed one.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {

template <class T>
class IRemoteTableSource {
public:
    using Rows = std::shared_ptr<std::vector<T>>;
    virtual ~IRemoteTableSource() = default;
    virtual Tasks::Task<int32_t> TotalCountAsync(Tasks::CancellationToken cancellationToken) = 0;
    // Fills result with at most count rows from startIndex on and returns that same collection.
    virtual Tasks::Task<Rows> RequestAsync(int32_t startIndex, int32_t count, Rows result,
                                           Tasks::CancellationToken cancellationToken) = 0;
};

template <class T>
class IRemoteTableUpdater {
public:
    virtual ~IRemoteTableUpdater() = default;
    virtual void Add(T item) = 0;
};

// Reads after a one-second wait of real time; the rows are the caller's list, shared, not
// copied. One thread.
template <class T>
class DummyRemoteTableSource final : public IRemoteTableSource<T>, public IRemoteTableUpdater<T> {
public:
    using typename IRemoteTableSource<T>::Rows;

    explicit DummyRemoteTableSource(std::shared_ptr<std::vector<T>> list) : list_(std::move(list)) {}

    Tasks::Task<int32_t> TotalCountAsync(Tasks::CancellationToken cancellationToken) override {
        return CountAfterWait(list_, cancellationToken);
    }

    Tasks::Task<Rows> RequestAsync(int32_t startIndex, int32_t count, Rows result,
                                   Tasks::CancellationToken cancellationToken) override {
        result->clear();  // at once, before the wait
        return RowsAfterWait(list_, startIndex, count, std::move(result), cancellationToken);
    }

    void Add(T item) override { list_->push_back(std::move(item)); }
    void Clear() { list_->clear(); }

private:
    static constexpr double Wait = 1.0;

    static Tasks::Task<int32_t> CountAfterWait(std::shared_ptr<std::vector<T>> list,
                                               Tasks::CancellationToken token) {
        co_await Tasks::Delay(Wait, Tasks::DelayClock::RealTime, token);
        co_return static_cast<int32_t>(list->size());
    }

    static Tasks::Task<Rows> RowsAfterWait(std::shared_ptr<std::vector<T>> list, int32_t startIndex, int32_t count,
                                           Rows result, Tasks::CancellationToken token) {
        co_await Tasks::Delay(Wait, Tasks::DelayClock::RealTime, token);
        const int64_t end = std::min<int64_t>(static_cast<int64_t>(list->size()), int64_t{startIndex} + count);
        for (int64_t i = startIndex; i < end; ++i) {
            if (i < 0) {
                throw Ember::ArgumentOutOfRangeException(
                    "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
            }
            result->push_back((*list)[static_cast<size_t>(i)]);
        }
        co_return result;
    }

    std::shared_ptr<std::vector<T>> list_;
};

}  // namespace Client
