/*
 * Feeds the battle systems a fixed step from frame time and computes the factor the views
 * interpolate with. UpdateService accumulates time and runs the step, and needUpdate_ tells the
 * following LateUpdateService that a step is waiting for its second half. Exceptions from either
 * go through Fail to the exception handler, whose callback freezes game time and shows a popup.
 * Developer handlers sit in an immutable list that is swapped atomically, apart from the step's
 * own state.
 */
#include "client/battle/driver/SystemsManagerUpdater.h"

#include <utility>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/Localization.h"
#include "platform/time/Time.h"

namespace Client {

using FixMath::F64;

// Starts as an empty list rather than null, because AddTicked, RemoveTicked and RaiseTicked
// dereference it unchecked.
SystemsManagerUpdater::SystemsManagerUpdater() : ticked_(std::make_shared<const TickedList>()) {}

SystemsManagerUpdater::~SystemsManagerUpdater() {
    if (bus_) {
        bus_->Unsubscribe<Battle::EventWarManagerWarStarted>(this, &SystemsManagerUpdater::OnWarStarted);
    }
}

F64 SystemsManagerUpdater::ToFixed(float seconds) {
    // FromFloat multiplies in float and range-checks before truncating.
    return F64::FromFloat(seconds);
}

void SystemsManagerUpdater::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    systemsManager_ = serviceLocator.GetInstance<Battle::SystemsManager>();
    authFlagsService_ = serviceLocator.GetInstance<AuthFlagsService>();
    // Raw counts units of 2^-32, so dividing by 4294967296 gives seconds.
    floatTimeStep_ = static_cast<float>(static_cast<double>(Battle::SystemsManager::TimeStep.Raw) / 4294967296.0);
    exceptionHandler_ = std::make_unique<StandardExceptionHandler>(
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) { HandleException(exception, description, codes); },
        true);
    bus_ = serviceLocator.GetInstance<Battle::IBattleServiceBus>();
    if (bus_) {
        bus_->Subscribe<Battle::EventWarManagerWarStarted>(this, &SystemsManagerUpdater::OnWarStarted);
    }
}

void SystemsManagerUpdater::UpdateService() {
    if ((isClosed_ && isClosed_()) || GameStateController::Instance().CurrentState() != GameState::Battle) {
        return;
    }
    try {
        cummulativeDt_ += ToFixed(Platform::Time::DeltaTime());
        // An if, not a loop, so a long frame leaves its surplus for later ones. With a step of 0.1
        // s, for example, a sum of 0.35 runs one step and keeps 0.25.
        if (cummulativeDt_ >= Battle::SystemsManager::TimeStep) {
            lastFrameTime_ = Platform::Time::GameTime();
            cummulativeDt_ -= Battle::SystemsManager::TimeStep;
            // Set before the step, so that a war start or a failure during it can clear the flag
            // and cancel the late update.
            needUpdate_ = true;
            systemsManager_->UpdateService(Battle::SystemsManager::TimeStep);
            if (authFlagsService_ && authFlagsService_->IsDevkeysAvailable()) {
                RaiseTicked();
            }
        }
        // The factor is this frame's share of the time left until the next step is due. For a 0.1
        // s step and 0.02 s frames it runs 0.2, 0.25, 0.33, 0.5, 1, which moves a view in equal
        // parts; once the time is up it is zero and the view holds.
        const float left = floatTimeStep_ - (Platform::Time::GameTime() - lastFrameTime_);
        interpolationValue_ = left <= 0.0f ? F64::Zero : F64::Clamp01(ToFixed(Platform::Time::DeltaTime() / left));
    } catch (...) {
        Fail(std::current_exception());
    }
}

void SystemsManagerUpdater::LateUpdateService() {
    if (!needUpdate_) {
        return;
    }
    // Cleared first, so a late update that throws is not repeated next frame.
    needUpdate_ = false;
    try {
        systemsManager_->LateUpdateService();
    } catch (...) {
        Fail(std::current_exception());
    }
}

void SystemsManagerUpdater::Fail(const std::exception_ptr& exception) {
    needUpdate_ = false;
    // Without a handler, or when it declines, the exception carries on to the caller.
    if (!exceptionHandler_ || !exceptionHandler_->Handle(exception)) {
        std::rethrow_exception(exception);
    }
}

void SystemsManagerUpdater::OnWarStarted(const Battle::EventWarManagerWarStarted& /*event*/) { needUpdate_ = false; }

void SystemsManagerUpdater::HandleException(const std::exception_ptr& exception, const std::string& description,
                                            const std::vector<std::string>& codes) {
    // Frozen game time means no further accumulation while the popup shows.
    GameTimeController::Instance()->SetModifier(this, OwnerName, 0.0f);
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_internal_error"), description, exception, codes,
        [] { ServiceLocator::Instance().GetInstance<ISaveAndExit>()->SaveAndExit(true); },
        Localization::Get("caption_button_reload")));
}

SystemsManagerUpdater::HandlerId SystemsManagerUpdater::AddTicked(TickedHandler handler) {
    const HandlerId id = nextTickedId_.fetch_add(1);
    auto current = ticked_.load();
    for (;;) {
        auto next = std::make_shared<TickedList>(*current);
        // The handler is copied rather than moved, since a lost exchange reloads current and
        // builds the list again.
        next->push_back(TickedEntry{id, handler});
        if (ticked_.compare_exchange_weak(current, std::shared_ptr<const TickedList>(std::move(next)))) {
            return id;
        }
    }
}

void SystemsManagerUpdater::RemoveTicked(HandlerId id) {
    auto current = ticked_.load();
    for (;;) {
        auto next = std::make_shared<TickedList>();
        for (const auto& entry : *current) {
            if (entry.id != id) {
                next->push_back(entry);
            }
        }
        if (ticked_.compare_exchange_weak(current, std::shared_ptr<const TickedList>(std::move(next)))) {
            return;
        }
    }
}

void SystemsManagerUpdater::RaiseTicked() {
    // This snapshot stays valid while others swap the list; a handler removed meanwhile may still
    // be called once more.
    const auto handlers = ticked_.load();
    for (const auto& entry : *handlers) {
        try {
            entry.handler(cummulativeDt_);
        } catch (...) {
            // A developer hook never stops the battle.
        }
    }
}

}  // namespace Client
