#pragma once
// The animation step: animators, clip players and timelines advance in creation order, and
// the clip events they cross reach the handlers that components of their node registered by
// the event's name (in the handlers' creation order, then registration order).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Component.h"
#include "platform/IEngine.h"

namespace Platform {

struct ClipEvent;
class Clip;

// A component that advances at the animation step while it is active and enabled. It joins
// the step when it is created (OnCreate); derived types that override OnCreate call this one.
class AnimatedComponent : public Component {
protected:
    AnimatedComponent() = default;
    void OnCreate() override;
    // This frame's scaled and unscaled deltas.
    virtual void Animate(float delta, float unscaledDelta) = 0;

    // Hands each event of the clip that the time from..to crosses to the node's handlers.
    // A looping clip repeats every length; entered says that from is the clip's first moment,
    // so events at it count too.
    void FireClipEvents(const Clip& clip, float from, float to, bool entered) const;

private:
    friend class AnimationRunner;
};

// A clip event handler takes no argument, or the event's int, float or text.
using AnimationEventHandler = std::variant<std::function<void()>, std::function<void(int32_t)>,
                                           std::function<void(float)>, std::function<void(const std::string&)>>;

class AnimationRunner {
public:
    explicit AnimationRunner(IEngine& engine) : engine_(engine) {}
    AnimationRunner(const AnimationRunner&) = delete;
    AnimationRunner& operator=(const AnimationRunner&) = delete;

    void Add(AnimatedComponent& component);
    void Step(float delta, float unscaledDelta);

    // Clip events named eventName that reach owner's node call handler while owner lives.
    HookHandle AddEventHandler(const Component& owner, std::string eventName, AnimationEventHandler handler);
    void Dispatch(const SceneNode& node, const ClipEvent& event);

    IEngine& Engine() const { return engine_; }

private:
    struct Entry {
        std::weak_ptr<Platform::Component> Owner;
        AnimatedComponent* Animated = nullptr;
        // Kept here: an entry may outlive its component until the next step drops it.
        int32_t Id = 0;
    };
    struct Handler {
        std::shared_ptr<bool> Registered;
        std::weak_ptr<const Platform::Component> Owner;
        int32_t OwnerId = 0;
        int32_t NodeId = 0;
        std::string EventName;
        AnimationEventHandler Run;
    };

    IEngine& engine_;
    std::vector<Entry> entries_;   // by creation order
    std::vector<Entry> snapshot_;  // reused, so a frame allocates nothing
    std::vector<Handler> handlers_;  // by owner's creation order, then registration
};

// Registers clip event handlers with the current engine (Engine::Current()).
class AnimationEvents {
public:
    static HookHandle Add(const Component& owner, std::string eventName, AnimationEventHandler handler);
};

}  // namespace Platform
