/*
 * Gives the boss services their shared plumbing: access to the request manager and the clock, and
 * a callback tied to a timer id.
 */
#include "client/features/boss/BossServiceBase.h"

#include <utility>

#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/net/RequestManagers.h"

namespace Client::Boss {

BossServiceBase::~BossServiceBase() = default;

void BossServiceBase::Resolve(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    requests_ = locator.GetInstance<Net::GameServerRequestManager>();
    cloud_ = locator.GetInstance<CloudTimeManager>();
}

void BossServiceBase::RegisterTick(const std::string& timerId, std::function<void()> tick) {
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(-1.0f, std::move(tick), -1, timerId, false);
    }
}

void BossServiceBase::KillTick(const std::string& timerId) {
    // Tested first, as managers call this from their destructors, when the timer service may
    // already be gone.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(timerId, false);
}

// Without a clock the time reads as 0.
int64_t BossServiceBase::Now() const { return cloud_ != nullptr ? cloud_->NotRewoundTimestamp() : 0; }

// The returned function captures this, so it must not outlive the service.
std::function<int64_t()> BossServiceBase::Clock() const {
    return [this] { return Now(); };
}

}  // namespace Client::Boss
