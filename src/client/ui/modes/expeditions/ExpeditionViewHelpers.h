#pragma once
// Small helpers the expedition views share.

#include <memory>
#include <string>

#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/ui/Label.h"

namespace Client::Expeditions {

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

inline void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto target = label.lock()) target->SetText(text);
}

// Runs the view's method on each raise of the event while the view lives.
template <class T>
void CallWhileAlive(UIEvent<>& event, T& view, void (T::*method)()) {
    std::weak_ptr<Platform::Component> self = view.shared_from_this();
    event.Subscribe([self, method] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<T&>(*alive).*method)();
    });
}

template <class TSource, class T>
void CallWhileAlive(const std::weak_ptr<TSource>& source, T& view, void (T::*method)()) {
    if (auto target = source.lock()) CallWhileAlive(target->OnClick, view, method);
}

}  // namespace Client::Expeditions
