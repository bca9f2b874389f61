/*
 * Advances the animated components once per step and delivers the clip events they cross. A
 * component joins the runner in OnCreate; Step calls its Animate, which may call FireClipEvents,
 * which hands due events to Dispatch, and that calls the handlers registered for the node.
 * Callbacks may add, remove or destroy things while these lists are in use, so the loops work on
 * copies, locks and rechecked indices.
 */
#include "platform/anim/AnimationRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"

namespace Platform {

void AnimatedComponent::OnCreate() { Engine::Current()->Animating().Add(*this); }

// Works on unwrapped time, which keeps growing across loops, so one call can cover several repeats
// of a looping clip.
void AnimatedComponent::FireClipEvents(const Clip& clip, float from, float to, bool entered) const {
    // Time that runs backwards fires nothing.
    if (clip.Events.empty() || to < from || Node() == nullptr) {
        return;
    }
    auto& runner = Engine::Current()->Animating();
    const SceneNode& node = *Node();
    // The range leaves out from and includes to, so adjoining steps do not fire an event twice:
    // one at 0.5 fires in the step 0.4 to 0.5 but not in 0.5 to 0.6. On entry there was no earlier
    // step, so from itself counts.
    const auto due = [&](float at) { return (at > from || (entered && at >= from)) && at <= to; };
    // A clip without length is treated as not looping, which also keeps the divisions below from
    // dividing by zero.
    if (!clip.Loop || clip.Length <= 0.0f) {
        for (const auto& event : clip.Events) {
            if (due(event.Time)) {
                runner.Dispatch(node, event);
                // A handler may have destroyed this component; the remaining events are then
                // dropped.
                if (IsDestroyed()) return;
            }
        }
        return;
    }
    // Finds the repeats the range touches. With a length of 2, an event at 0.5 and a step from 1.9
    // to 2.6, loops 0 and 1 are tried: 0.5 is not due, 2.5 is.
    const auto first = static_cast<int64_t>(std::floor(from / clip.Length));
    const auto last = static_cast<int64_t>(std::floor(to / clip.Length));
    for (int64_t loop = first; loop <= last; ++loop) {
        const float base = static_cast<float>(loop) * clip.Length;
        for (const auto& event : clip.Events) {
            if (due(base + event.Time)) {
                runner.Dispatch(node, event);
                if (IsDestroyed()) return;
            }
        }
    }
}

void AnimationRunner::Add(AnimatedComponent& component) {
    const int32_t id = component.GetInstanceID();
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, int32_t value) {
        return e.Id < value;
    });
    // Adding a component twice has no effect, so it does not advance twice in a step.
    if (at != entries_.end() && at->Id == id) {
        return;
    }
    entries_.insert(at, Entry{component.weak_from_this(), &component, id});
}

void AnimationRunner::Step(float delta, float unscaledDelta) {
    std::erase_if(entries_, [](const Entry& e) {
        const auto live = e.Owner.lock();
        return !live || live->IsDestroyed();
    });
    // Animate may create components, and Add would then move entries_ under the loop. Newcomers
    // start with the next step.
    snapshot_.assign(entries_.begin(), entries_.end());
    for (const auto& entry : snapshot_) {
        // The lock keeps the component alive during Animate; the raw Animated pointer may be used
        // only while it is held.
        const auto live = entry.Owner.lock();
        if (!live || !live->IsActiveAndEnabled()) {
            continue;
        }
        // An exception is logged and ends only this component's turn; the others still advance.
        try {
            entry.Animated->Animate(delta, unscaledDelta);
        } catch (const std::exception& e) {
            engine_.LogError(Ember::Format("{0} failed to animate: {1}", live->Node() ? live->Node()->Name() : "?",
                                           e.what()));
        }
    }
    snapshot_.clear();
}

HookHandle AnimationRunner::AddEventHandler(const Component& owner, std::string eventName,
                                            AnimationEventHandler handler) {
    if (!IsAlive(&owner) || owner.Node() == nullptr) {
        throw Ember::ArgumentException("A clip event handler belongs to a live component on a node", "owner");
    }
    Handler added;
    // The flag is shared with the returned handle; Dispatch skips and later erases an entry whose
    // flag is false.
    added.Registered = std::make_shared<bool>(true);
    added.Owner = owner.weak_from_this();
    added.OwnerId = owner.GetInstanceID();
    added.NodeId = owner.Node()->GetInstanceID();
    added.EventName = std::move(eventName);
    added.Run = std::move(handler);
    // Must come before added is moved into the list, which takes Registered with it.
    HookHandle handle(added.Registered);
    // Goes behind the entries of the same owner to keep registration order: with owners 3, 3, 7, a
    // new one for 3 lands at index 2.
    const auto at = std::upper_bound(handlers_.begin(), handlers_.end(), added.OwnerId,
                                     [](int32_t id, const Handler& h) { return id < h.OwnerId; });
    handlers_.insert(at, std::move(added));
    return handle;
}

void AnimationRunner::Dispatch(const SceneNode& node, const ClipEvent& event) {
    std::erase_if(handlers_, [](const Handler& h) { return !*h.Registered || h.Owner.expired(); });
    const int32_t nodeId = node.GetInstanceID();
    // By index over what there was: a handler may register others, which wait for the next event.
    const size_t count = handlers_.size();
    // The size is checked again because a handler can cause a nested Dispatch, whose clean-up may
    // shorten the list.
    for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
        const auto& handler = handlers_[i];
        const auto owner = handler.Owner.lock();
        // The flag is read again here since an earlier handler of this same event may have cleared
        // it.
        if (handler.NodeId != nodeId || handler.EventName != event.Function || !*handler.Registered ||
            !IsAlive(owner.get())) {
            continue;
        }
        const auto run = handler.Run;  // the handler may remove itself
        std::visit(
            [&](const auto& call) {
                using Call = std::decay_t<decltype(call)>;
                // The handler's own signature decides which field of the event it gets; the last
                // branch is the text form.
                if constexpr (std::is_same_v<Call, std::function<void()>>) {
                    call();
                } else if constexpr (std::is_same_v<Call, std::function<void(int32_t)>>) {
                    call(event.Int);
                } else if constexpr (std::is_same_v<Call, std::function<void(float)>>) {
                    call(event.Float);
                } else {
                    call(event.Text);
                }
            },
            run);
    }
}

HookHandle AnimationEvents::Add(const Component& owner, std::string eventName, AnimationEventHandler handler) {
    return Engine::Current()->Animating().AddEventHandler(owner, std::move(eventName), std::move(handler));
}

}  // namespace Platform
