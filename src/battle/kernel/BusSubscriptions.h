#pragma once

#include <atomic>
#include <cstdint>

#include "battle/kernel/BusHandler.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"

namespace Battle {

// The handler sets of a bus per event type, with subscription changes staged and
// committed only when the outermost publication begins and when it ends, so no change
// disturbs a delivery in progress. Sets keep insertion order; a live set, once made,
// stays even when empty. Used from one thread; only the nesting depth is atomic.
class BusSubscriptions {
public:
    using HandlerSet = Utils::OrderedCollections::OrderedHashSet<BusHandler>;

    // Staging an addition cancels a staged removal of the same handler.
    void StageSubscribe(EventKey key, const BusHandler& handler);
    // A staged addition of the same handler stays; the commit applies the removal after it.
    void StageUnsubscribe(EventKey key, const BusHandler& handler);

    // The live handlers of exactly this type, or null.
    const HandlerSet* Live(EventKey key) const {
        return subscribers_.ContainsKey(key) ? &subscribers_.Item(key) : nullptr;
    }

    // Empties the live and the staged sets; the depth stays.
    void Clear();

    int32_t Depth() const { return locker_.load(); }

    // One publication's scope: entering at depth 0 commits, and so does leaving back to 0,
    // also when the publication ends in a failure.
    class Publication {
    public:
        explicit Publication(BusSubscriptions& subscriptions) : subscriptions_(subscriptions) {
            if (++subscriptions_.locker_ == 1) {
                subscriptions_.Commit();
            }
        }
        ~Publication() {
            if (--subscriptions_.locker_ == 0) {
                subscriptions_.Commit();
            }
        }
        Publication(const Publication&) = delete;
        Publication& operator=(const Publication&) = delete;

    private:
        BusSubscriptions& subscriptions_;
    };

private:
    using Map = Utils::OrderedCollections::OrderedDictionary<EventKey, HandlerSet>;

    void Commit() {
        CommitSubscribe();
        CommitUnsubscribe();
    }
    void CommitSubscribe();
    void CommitUnsubscribe();

    Map subscribers_;
    Map subscribersToRemove_;
    Map subscribersToAdd_;
    std::atomic<int32_t> locker_{0};
};

}  // namespace Battle
