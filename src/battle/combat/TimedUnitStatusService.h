#pragma once
// What the timed statuses on units share: at most one status per unit, each ended by its own
// battle timer, kept in the order they were put on. The war's end kills every status's timer
// and forgets the statuses without taking them off: nothing changes in the step the war ended.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/IBattleService.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class EffectService;
class Unit;

// TStatus names its timer in a std::string TimerId.
template <class TStatus>
class TimedUnitStatusService : public virtual IServiceLocation {
public:
    // Buckets for many statuses at once, so the first wave of a fight does not rehash.
    TimedUnitStatusService() : statuses_(kStatusRoom) {}
    ~TimedUnitStatusService() override {
        if (bus_) {
            bus_->template Unsubscribe<EventWarManagerWarEnded>(this, &TimedUnitStatusService::OnWarEnded);
        }
    }

protected:
    // A subclass's Initialize resolves the four services below in its own order (the first
    // resolution of a service initialises it), then calls this.
    void SubscribeToWarEnd() {
        bus_->template Subscribe<EventWarManagerWarEnded>(this, &TimedUnitStatusService::OnWarEnded);
    }

    bool IsWarRunning() const { return battleService_->IsWarRunning(); }
    // A timer id no other timer of the battle has: the prefix, then the timers' next unique number.
    std::string NewTimerId(std::string_view prefix) const {
        return std::string(prefix) + timerService_->NewUniqueIdText();
    }

    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    static constexpr int32_t kStatusRoom = 64;
    Utils::OrderedCollections::OrderedDictionary<Unit*, TStatus> statuses_;

private:
    void OnWarEnded(EventWarManagerWarEnded& /*e*/) {
        for (const auto& entry : statuses_) {
            timerService_->Kill(entry.second.TimerId, false);
        }
        statuses_.Clear();
    }
};

}  // namespace Battle
