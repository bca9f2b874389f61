#include "client/ui/framework/BattleHudSources.h"

#include <algorithm>

namespace Client {

// The slots themselves are made with the UI framework's others (UIServiceSlots.cpp).

int32_t SettableAutoBattleSwitch::AddEnabledChanged(std::function<void()> handler) {
    handlers_.emplace_back(++last_, std::move(handler));
    return last_;
}

void SettableAutoBattleSwitch::RemoveEnabledChanged(int32_t handle) {
    std::erase_if(handlers_, [handle](const auto& entry) { return entry.first == handle; });
}

void SettableAutoBattleSwitch::Set(bool enabled) {
    enabled_ = enabled;
    const auto snapshot = handlers_;
    for (const auto& [handle, handler] : snapshot) handler();
}

}  // namespace Client
