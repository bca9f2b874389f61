/*
 * Counts the step driver's callbacks and writes three labels from them. The component hooks itself
 * to the driver when enabled and unhooks when disabled or destroyed, with hookId_ recording
 * whether a hook is in place.
 */
#include "tools/dev/TickRateDisplay.h"

#include <mutex>
#include <string>

#include "battle/kernel/SystemsManager.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

FpsCheatTickController::FpsCheatTickController() = default;
// The hooked lambda holds a plain this, so the hook must be gone before the object is.
FpsCheatTickController::~FpsCheatTickController() { Unhook(); }

void FpsCheatTickController::OnCreate() {
    systemsManagerUpdater_ = DevPanelKit::FindService<Client::SystemsManagerUpdater>();
}

void FpsCheatTickController::OnEnable() {
    // Looks again in case the driver was not registered at creation. If it is still missing,
    // nothing is hooked until the next enable.
    if (!systemsManagerUpdater_) systemsManagerUpdater_ = DevPanelKit::FindService<Client::SystemsManagerUpdater>();
    if (!systemsManagerUpdater_ || hookId_ != 0) return;
    hookId_ = systemsManagerUpdater_->AddTicked(
        [this](FixMath::F64 left) { OnSystemsManagerUpdaterTicked(left); });
}

void FpsCheatTickController::OnDisable() { Unhook(); }
void FpsCheatTickController::OnDestroy() { Unhook(); }

// May be called repeatedly: the id returns to 0 after removal, so disable, destroy and destructor
// can follow one another.
void FpsCheatTickController::Unhook() {
    if (hookId_ == 0 || !systemsManagerUpdater_) return;
    systemsManagerUpdater_->RemoveTicked(hookId_);
    hookId_ = 0;
}

void FpsCheatTickController::OnSystemsManagerUpdaterTicked(FixMath::F64 lastCummulativeDeltaTime) {
    ++cldtCounter_;
    if (auto label = lastCummulativeDeltaTimeText_.lock()) {
        label->SetText(DevPanelKit::FormatFixed(lastCummulativeDeltaTime.Float(), 2));
    }
    if (auto label = targetTicks_.lock()) {
        // Steps per second are the inverse of the step length: a step of 0.05 seconds would show
        // 20.
        label->SetText(DevPanelKit::FormatFixed((FixMath::F64::One / Battle::SystemsManager::TimeStep).Float(), 0));
    }
    const float now = Platform::Time::UnscaledTime();
    // Unscaled time keeps the window at real seconds when the game is slowed or paused. The window
    // closes on the first step more than a second after the last write, and the counter then
    // restarts from 0.
    if (now - lastUnscaledTime_ > 1.0f) {
        lastUnscaledTime_ = now;
        if (auto label = realTicks_.lock()) label->SetText(std::to_string(cldtCounter_));
        cldtCounter_ = 0;
    }
}

const Platform::SerializedMembers<FpsCheatTickController>& FpsCheatTickController::Serialized() {
    using M = Platform::SerializedMembers<FpsCheatTickController>;
    using T = FpsCheatTickController;
    static const M members{M::Member<&T::lastCummulativeDeltaTimeText_>("_lastCummulativeDeltaTimeText"),
                           M::Member<&T::targetTicks_>("_targetTicks"), M::Member<&T::realTicks_>("_realTicks")};
    return members;
}

void RegisterTickRateDisplayTypes() {
    // Lets several callers register the type while the registration itself runs once.
    static std::once_flag once;
    std::call_once(once, [] { Platform::ResourceTypes::Register<FpsCheatTickController>(); });
}

}  // namespace DevTools
