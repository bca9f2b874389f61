#include "battle/kernel/AreaIdSequence.h"

#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

AreaIdSequence::~AreaIdSequence() {
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerWarStarted>(this, &AreaIdSequence::OnWarStarted);
    }
}

void AreaIdSequence::Initialize(IServiceLocator& locator) {
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &AreaIdSequence::OnWarStarted);
}

void AreaIdSequence::OnWarStarted(const EventWarManagerWarStarted& /*event*/) { _idSequence = 0; }

}  // namespace Battle
