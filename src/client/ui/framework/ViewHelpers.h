#pragma once
// Small helpers of the views: a label's text when the label is there, and a button handler
// that runs only while its view lives.

#include <memory>
#include <string>

#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/ui/Label.h"

namespace Client::ViewHelpers {

inline void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto target = label.lock()) target->SetText(text);
}

inline std::string TextOf(const std::weak_ptr<Platform::Label>& label) {
    auto target = label.lock();
    return target ? target->Text() : std::string();
}

template <class T>
void CallWhileAlive(UIEvent<>& event, T& view, void (T::*method)()) {
    std::weak_ptr<Platform::Component> self = view.shared_from_this();
    event.Subscribe([self, method] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<T&>(*alive).*method)();
    });
}

}  // namespace Client::ViewHelpers
