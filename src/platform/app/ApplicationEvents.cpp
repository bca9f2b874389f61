/*
 * Queues application events on the engine's frames and hands each to the registered listeners when
 * its frame comes. Inject is Schedule with one frame; both end in Deliver, which logs the event
 * and then calls the listeners.
 */
#include "platform/app/ApplicationEvents.h"

#include <mutex>
#include <utility>

#include "platform/Engine.h"
#include "platform/ProcessSlot.h"

namespace Platform {

ApplicationEvents::ApplicationEvents(IEngine& engine) : queue_(engine) {}

HookHandle ApplicationEvents::AddListener(Listener listener) {
    // The list entry and the handle share this flag; Deliver drops entries whose flag is false.
    auto registered = std::make_shared<bool>(true);
    listeners_.push_back({registered, std::move(listener)});
    return HookHandle(registered);
}

void ApplicationEvents::Inject(ApplicationEvent event) { Schedule(1, event); }

void ApplicationEvents::Schedule(int32_t frames, ApplicationEvent event) {
    if (event.Kind == ApplicationEventKind::Quit) {
        // The flag is set on queuing, so a second Quit is dropped even if it asks for an earlier
        // frame.
        if (quitQueued_) return;
        quitQueued_ = true;
    }
    queue_.Post(frames, [this, event] { Deliver(event); });
}

void ApplicationEvents::Deliver(const ApplicationEvent& event) {
    delivered_.push_back(event);
    std::erase_if(listeners_, [](const Entry& entry) { return !*entry.registered; });
    const size_t count = listeners_.size();  // one added while delivering hears the next event
    for (size_t i = 0; i < count; ++i) {
        // A listener called earlier in this loop may have unregistered this one.
        if (!*listeners_[i].registered) continue;
        auto listener = listeners_[i].listener;  // the list may grow during the call
        listener(event);
    }
}

std::shared_ptr<ApplicationEvents> ApplicationEvents::Current() {
    return ProcessSlot<ApplicationEvents>::Current([] {
        auto engine = Engine::Current();
        auto events = std::make_shared<ApplicationEvents>(*engine);
        // The constructor takes only a reference, so the default instance must own the engine to
        // keep it alive.
        events->keepEngine_ = std::move(engine);
        return events;
    });
}

std::shared_ptr<ApplicationEvents> ApplicationEvents::Install(std::shared_ptr<ApplicationEvents> events) {
    return ProcessSlot<ApplicationEvents>::Install(std::move(events));
}

}  // namespace Platform
