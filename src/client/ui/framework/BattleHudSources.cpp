#include "client/ui/framework/BattleHudSources.h"

#include <algorithm>

#include "platform/ProcessSlot.h"

namespace Client {

#define EMBER_HUD_SLOT(Interface, StandIn)                                                        \
    Interface::~Interface() = default;                                                            \
    std::shared_ptr<Interface> Interface::Current() {                                             \
        return Platform::ProcessSlot<Interface>::Current([] { return std::make_shared<StandIn>(); }); \
    }                                                                                             \
    std::shared_ptr<Interface> Interface::Install(std::shared_ptr<Interface> next) {              \
        return Platform::ProcessSlot<Interface>::Install(std::move(next));                         \
    }                                                                                             \
    StandIn::~StandIn() = default;

EMBER_HUD_SLOT(IArenaHudSource, SettableArenaHudSource)
EMBER_HUD_SLOT(IAutoBattleSwitch, SettableAutoBattleSwitch)
EMBER_HUD_SLOT(IAutoTestRunnerControl, RecordingAutoTestRunnerControl)
EMBER_HUD_SLOT(IBossDamageReward, SettableBossDamageReward)
#undef EMBER_HUD_SLOT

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
