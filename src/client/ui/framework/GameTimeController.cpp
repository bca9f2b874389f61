/*
 * Keeps one time factor per owner address and hands their product to the engine. Setting and
 * removing a factor both end in Recompute, which applies the scale before publishing it, even when
 * the value stayed the same.
 */
#include "client/ui/framework/GameTimeController.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventTimeScaleModified.h"
#include "platform/time/Time.h"

namespace Client {

GameTimeController::GameTimeController() = default;
GameTimeController::~GameTimeController() = default;

void GameTimeController::SetModifier(const void* modifier, std::string_view ownerName, float value) {
    Platform::Engine::Current()->Log(
        Ember::Format("GameTimeController.SetModifier: modifier=> {0}, value=> {1}", ownerName, value));
    // Setting again replaces the owner's entry, so 0 followed by 1 multiplies by 1, not by 0.
    auto found = std::find_if(modifiers_.begin(), modifiers_.end(),
                              [modifier](const Entry& entry) { return entry.owner == modifier; });
    if (found != modifiers_.end()) {
        found->value = value;
    } else {
        modifiers_.push_back(Entry{modifier, value});
    }
    Recompute();
}

float GameTimeController::GetModifier(const void* modifier) const {
    for (const auto& entry : modifiers_) {
        if (entry.owner == modifier) return entry.value;
    }
    return 1.0f;
}

void GameTimeController::RemoveModifier(const void* modifier) {
    std::erase_if(modifiers_, [modifier](const Entry& entry) { return entry.owner == modifier; });
    Recompute();
}

void GameTimeController::Recompute() {
    // No entries give 1, normal speed. Factors 0.5 and 0 give 0; once the 0 becomes 1, the scale
    // is 0.5 again.
    float product = 1.0f;
    for (const auto& entry : modifiers_) product *= entry.value;
    Platform::Time::SetTimeScale(product);
    EventTimeScaleModified event(product);
    ServiceBus::Instance().Publish(event);
}

}  // namespace Client
