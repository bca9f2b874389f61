/*
 * Keeps handler changes apart from the live sets, so staging one from a handler does not alter the
 * set being walked. The commit methods merge the staged sets into the live ones and then empty
 * them. Handlers match by receiver and method.
 */
#include "battle/kernel/BusSubscriptions.h"

namespace Battle {

void BusSubscriptions::StageSubscribe(EventKey key, const BusHandler& handler) {
    if (!subscribersToAdd_.ContainsKey(key)) {
        subscribersToAdd_.Add(key, HandlerSet());
    }
    subscribersToAdd_.Item(key).Add(handler);
    // A later subscribe cancels a staged removal, so a live handler that is unsubscribed and
    // subscribed again keeps its place.
    if (subscribersToRemove_.ContainsKey(key)) {
        subscribersToRemove_.Item(key).Remove(handler);
    }
}

void BusSubscriptions::StageUnsubscribe(EventKey key, const BusHandler& handler) {
    if (!subscribersToRemove_.ContainsKey(key)) {
        subscribersToRemove_.Add(key, HandlerSet());
    }
    // A staged add of the same handler stays, so the removal wins only when adds are committed
    // first.
    subscribersToRemove_.Item(key).Add(handler);
}

void BusSubscriptions::Clear() {
    subscribers_.Clear();
    subscribersToAdd_.Clear();
    subscribersToRemove_.Clear();
}

void BusSubscriptions::CommitSubscribe() {
    if (subscribersToAdd_.Count() == 0) {
        return;
    }
    for (const auto& [key, staged] : subscribersToAdd_) {
        if (subscribers_.ContainsKey(key)) {
            auto& live = subscribers_.Item(key);
            for (const BusHandler& handler : staged) {
                live.Add(handler);  // one already there keeps its place
            }
        } else {
            subscribers_.Add(key, staged);
        }
    }
    subscribersToAdd_.Clear();
}

void BusSubscriptions::CommitUnsubscribe() {
    if (subscribersToRemove_.Count() == 0) {
        return;
    }
    for (const auto& [key, staged] : subscribersToRemove_) {
        if (subscribers_.ContainsKey(key)) {
            auto& live = subscribers_.Item(key);
            for (const BusHandler& handler : staged) {
                live.Remove(handler);
            }
        }
    }
    subscribersToRemove_.Clear();
}

}  // namespace Battle
