#pragma once
// A cache of values by data index, loaded in windows of RequestRange + 1 indices, for callers
// on any thread. A caller whose index lies in a window being loaded waits for that load; at most
// two loads run at once, and a third window cancels the newest load in flight, whose waiters
// then resume without a value. A load's entry stays listed until it has ended or was
// cancelled, and the search, the limit and the listing happen under one lock, so two callers
// never load the same window twice. Nothing in the game creates one.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <unordered_map>
#include <vector>

#include "base/Exceptions.h"

namespace DevTools {

template <typename T>
class CacheThing {
public:
    static constexpr int32_t MaxConcurrentRequests = 2;
    static constexpr int32_t RequestRange = 10;

    virtual ~CacheThing() = default;

    // The value of the index, or null when its window has none. Runs the window's load on the
    // calling thread when no load covers the index; a stop while waiting throws.
    std::shared_ptr<T> GetValue(int32_t dataIndex, std::stop_token token = {}) {
        std::unique_lock lock(mutex_);
        if (auto cached = cache_.find(dataIndex); cached != cache_.end()) return cached->second;
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
            const std::shared_ptr<RequestEntry> covering = *it;
            if (covering->Index <= dataIndex && dataIndex <= covering->Index + covering->Range) {
                ++waiting_;
                const bool ended = changed_.wait(lock, token, [&covering] { return covering->Ended; });
                --waiting_;
                if (!ended) {
                    throw Ember::OperationCanceledException("The wait for a cache window was cancelled.");
                }
                return Cached(dataIndex);
            }
        }
        if (static_cast<int32_t>(requests_.size()) >= MaxConcurrentRequests) {
            const std::shared_ptr<RequestEntry> newest = requests_.back();
            requests_.pop_back();
            newest->Ended = true;
            newest->Cancellation.request_stop();
            changed_.notify_all();
        }
        auto entry = std::make_shared<RequestEntry>();
        entry->Index = dataIndex;
        entry->Range = RequestRange;
        requests_.push_back(entry);
        lock.unlock();

        std::vector<std::shared_ptr<T>> items;
        try {
            items = LoadDataAsync(entry->Index, entry->Range, entry->Cancellation.get_token());
        } catch (...) {
            // A failed or cancelled window leaves its indices empty; a later call loads again.
        }

        lock.lock();
        for (size_t i = 0; i < items.size(); ++i) {
            cache_.try_emplace(entry->Index + static_cast<int32_t>(i), items[i]);
        }
        entry->Ended = true;
        std::erase(requests_, entry);
        changed_.notify_all();
        return Cached(dataIndex);
    }

    // Windows being loaded now.
    size_t LoadsInFlight() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    // Callers waiting for a window now.
    size_t WaitingCallers() const {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

protected:
    // The values of indices dataIndex to dataIndex + range; this placeholder waits a second
    // (or until stopped) and yields none.
    virtual std::vector<std::shared_ptr<T>> LoadDataAsync(int32_t dataIndex, int32_t range, std::stop_token token) {
        (void)dataIndex;
        std::mutex wait;
        std::unique_lock lock(wait);
        std::condition_variable_any never;
        never.wait_for(lock, token, std::chrono::milliseconds(1000), [] { return false; });
        if (token.stop_requested()) throw Ember::OperationCanceledException("The window load was cancelled.");
        std::vector<std::shared_ptr<T>> none;
        none.reserve(static_cast<size_t>(range));
        return none;
    }

private:
    struct RequestEntry {
        int32_t Index = 0;
        int32_t Range = 0;
        bool Ended = false;
        std::stop_source Cancellation;
    };

    std::shared_ptr<T> Cached(int32_t dataIndex) const {
        const auto it = cache_.find(dataIndex);
        return it == cache_.end() ? nullptr : it->second;
    }

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    // Newest at the back.
    std::vector<std::shared_ptr<RequestEntry>> requests_;
    std::unordered_map<int32_t, std::shared_ptr<T>> cache_;
    size_t waiting_ = 0;
};

}  // namespace DevTools
