#pragma once
// What the badge sources' own files share: service lookups, the central timer entries, and
// the bus listening of BusReminderSource. Not for includers outside this folder.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/LobbyReminderSources.h"

namespace Client::ReminderSupport {

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Repeats forever on unscaled time; a key that is pending or alive is refused with the
// timer service's error, and the first entry stays.
inline void RegisterTimer(const std::string& key, float interval, std::function<void()> action) {
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(interval, std::move(action), -1, key, false);
    }
}

// Tear stops only the live entry; a source that goes away also drops a staged one, which
// would otherwise call into it.
inline void KillTimer(const std::string& key, bool isOnlyActive) {
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(key, isOnlyActive);
}

}  // namespace Client::ReminderSupport

namespace Client {

template <class E>
void BusReminderSource::ListenTo() {
    ServiceBus::Instance().Subscribe<E>(this, &BusReminderSource::OnAny<E>);
    unsubscribers_.push_back([this] { ServiceBus::Instance().Unsubscribe<E>(this, &BusReminderSource::OnAny<E>); });
}

}  // namespace Client
