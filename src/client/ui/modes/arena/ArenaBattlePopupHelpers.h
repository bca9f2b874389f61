#pragma once
// Small helpers the arena's battle popups share.

#include <memory>
#include <cstdint>
#include <string>

#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/ui/Label.h"

namespace Client {
class UIOverlayBase;
}

namespace Client::Arena::Popups {

inline void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto target = label.lock()) target->SetText(text);
}

// The view while it lives, else null: callbacks and tasks outlive the views they serve.
template <class T>
class Alive {
public:
    explicit Alive(T& view) : self_(view.shared_from_this()) {}
    T* operator()() const {
        auto view = self_.lock();
        return Platform::IsAlive(view.get()) ? static_cast<T*>(view.get()) : nullptr;
    }

private:
    std::weak_ptr<Platform::Component> self_;
};

// Runs the view's method on each raise while the view lives; the token unsubscribes.
template <class T, class... Args>
uint64_t CallWhileAlive(UIEvent<Args...>& event, T& view, void (T::*method)()) {
    return event.Subscribe([alive = Alive<T>(view), method](Args...) {
        if (T* target = alive()) (target->*method)();
    });
}

// Whether the overlay is among the UI manager's opened popups.
bool IsOpen(const UIOverlayBase& popup);

// The translated text as a hint.
void ShowHintOf(const std::string& key);

}  // namespace Client::Arena::Popups
