#include "battle/kernel/BusSubscriptions.h"

namespace Battle {

void BusSubscriptions::StageSubscribe(EventKey key, const BusHandler& handler) {
    if (!_subscribersToAdd.ContainsKey(key)) {
        _subscribersToAdd.Add(key, HandlerSet());
    }
    _subscribersToAdd.Item(key).Add(handler);
    if (_subscribersToRemove.ContainsKey(key)) {
        _subscribersToRemove.Item(key).Remove(handler);
    }
}

void BusSubscriptions::StageUnsubscribe(EventKey key, const BusHandler& handler) {
    if (!_subscribersToRemove.ContainsKey(key)) {
        _subscribersToRemove.Add(key, HandlerSet());
    }
    _subscribersToRemove.Item(key).Add(handler);
}

void BusSubscriptions::Clear() {
    _subscribers.Clear();
    _subscribersToAdd.Clear();
    _subscribersToRemove.Clear();
}

void BusSubscriptions::CommitSubscribe() {
    if (_subscribersToAdd.Count() == 0) {
        return;
    }
    for (const auto& [key, staged] : _subscribersToAdd) {
        if (_subscribers.ContainsKey(key)) {
            auto& live = _subscribers.Item(key);
            for (const BusHandler& handler : staged) {
                live.Add(handler);  // one already there keeps its place
            }
        } else {
            _subscribers.Add(key, staged);
        }
    }
    _subscribersToAdd.Clear();
}

void BusSubscriptions::CommitUnsubscribe() {
    if (_subscribersToRemove.Count() == 0) {
        return;
    }
    for (const auto& [key, staged] : _subscribersToRemove) {
        if (_subscribers.ContainsKey(key)) {
            auto& live = _subscribers.Item(key);
            for (const BusHandler& handler : staged) {
                live.Remove(handler);
            }
        }
    }
    _subscribersToRemove.Clear();
}

}  // namespace Battle
