/*
 * Measures how far the distance between two touches changed since the last frame and hands it,
 * divided by the screen density, to the listeners. Initialize must run before UpdateService,
 * because the divisor is 0 until then.
 */
#include "client/core/ZoomService.h"

#include <cassert>
#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace Client {

ZoomService::ZoomService() = default;

ZoomService::~ZoomService() = default;

void ZoomService::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    pixelZoomFactor_ = Platform::Screen::Dpi();
    // The platform settings refuse a density that is not a positive number.
    assert(pixelZoomFactor_ > 0.0f);
}

Platform::HookHandle ZoomService::AddOnZoom(std::function<void(float)> listener) {
    // The list entry and the handle share this flag, and UpdateService reads it to decide whether
    // the listener still counts.
    auto registered = std::make_shared<bool>(true);
    onZoom_.push_back({registered, std::move(listener)});
    return Platform::HookHandle(registered);
}

void ZoomService::UpdateService() {
    const auto input = Platform::Input::Current();
    float amount = 0.0f;
    if (input->TouchCount() == 2) {
        isZooming_ = true;
        const auto touch0 = input->GetTouch(0);
        const auto touch1 = input->GetTouch(1);
        const auto previous0 = touch0.Position - touch0.DeltaPosition;
        const auto previous1 = touch1.Position - touch1.DeltaPosition;
        const float previousDistance = (previous0 - previous1).Magnitude();
        const float currentDistance = (touch0.Position - touch1.Position).Magnitude();
        amount = currentDistance - previousDistance;
    } else {
        isZooming_ = false;
    }
    // Dead entries are dropped before the loop, because erasing inside it would shift the indices.
    std::erase_if(onZoom_, [](const Listener& listener) { return !*listener.registered; });
    if (onZoom_.empty()) {
        return;
    }
    // At a density of 160, fingers that go from 260 to 300 pixels apart give 40 / 160 = 0.25.
    const float zoom = amount / pixelZoomFactor_;
    const size_t count = onZoom_.size();  // one added while raising hears the next frame
    for (size_t i = 0; i < count; ++i) {
        // An earlier listener in this same pass may have ended this registration.
        if (!*onZoom_[i].registered) {
            continue;
        }
        auto onZoom = onZoom_[i].onZoom;  // the list may grow during the call
        onZoom(zoom);
    }
}

}  // namespace Client
