#pragma once
// The application callbacks (pause and resume, focus, quit, low memory): injected by tests
// or the client run, delivered at the next frame's input step to every listener in
// registration order.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/FrameQueue.h"

namespace Platform {

enum class ApplicationEventKind { Pause, Focus, Quit, LowMemory };

struct ApplicationEvent {
    ApplicationEventKind Kind = ApplicationEventKind::Pause;
    // Paused for Pause, focused for Focus; unused otherwise.
    bool Flag = false;

    bool operator==(const ApplicationEvent&) const = default;
};

class ApplicationEvents {
public:
    using Listener = std::function<void(const ApplicationEvent&)>;

    // Delivers through the engine's frame; the engine must outlive this.
    explicit ApplicationEvents(IEngine& engine);

    // The listener hears every event delivered while the handle is registered.
    HookHandle AddListener(Listener listener);
    // Queues the event for the next frame's input step. Quit is delivered once at most.
    void Inject(ApplicationEvent event);
    // Queues the event for the input step of the frame `frames` after the current one (at least 1).
    void Schedule(int32_t frames, ApplicationEvent event);
    // What was delivered, in order.
    std::vector<ApplicationEvent> Delivered() const { return delivered_; }

    // The process's events. Until some are installed, ones on Engine::Current().
    static std::shared_ptr<ApplicationEvents> Current();
    // Replaces them; returns the previous ones. Null goes back to the default on next use.
    static std::shared_ptr<ApplicationEvents> Install(std::shared_ptr<ApplicationEvents> events);

private:
    struct Entry {
        std::shared_ptr<bool> registered;
        Listener listener;
    };
    void Deliver(const ApplicationEvent& event);

    std::shared_ptr<IEngine> keepEngine_;  // only for the default instance
    FrameQueue queue_;
    std::vector<Entry> listeners_;
    std::vector<ApplicationEvent> delivered_;
    bool quitQueued_ = false;
};

}  // namespace Platform
