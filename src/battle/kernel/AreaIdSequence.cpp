/*
 * Ties the area counter to the service bus, so that a war start event sets it back to 0.
 */
#include "battle/kernel/AreaIdSequence.h"

#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

AreaIdSequence::~AreaIdSequence() {
    // Null when Initialize never ran, so there is nothing to unsubscribe.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &AreaIdSequence::OnWarStarted);
    }
}

void AreaIdSequence::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &AreaIdSequence::OnWarStarted);
}

void AreaIdSequence::OnWarStarted(const EventWarManagerWarStarted& /*event*/) { idSequence_ = 0; }

}  // namespace Battle
