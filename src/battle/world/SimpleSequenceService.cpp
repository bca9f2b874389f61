#include "battle/world/SimpleSequenceService.h"

#include <string>

#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

using FixMath::F64;

SimpleSequenceService::~SimpleSequenceService() {
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerWarStarted>(this, &SimpleSequenceService::OnWarStarted);
        _bus->Unsubscribe<EventWarManagerWarEnded>(this, &SimpleSequenceService::OnWarEnded);
    }
}

void SimpleSequenceService::Initialize(IServiceLocator& locator) {
    _battleTimeManager = locator.GetInstance<BattleTimeManager>();
    _timerService = locator.GetInstance<BattleTimerService>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &SimpleSequenceService::OnWarStarted);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &SimpleSequenceService::OnWarEnded);
}

std::shared_ptr<SimpleSequence> SimpleSequenceService::Create() {
    auto sequence = std::make_shared<SimpleSequence>();
    sequence->SetStartTime(_battleTimeManager->time);
    (_updateFlag ? _addList : _updateList).push_back(sequence);
    return sequence;
}

void SimpleSequenceService::Abort(SimpleSequence* sequence) {
    if (sequence != nullptr) {
        sequence->MarkAborted();
    }
}

void SimpleSequenceService::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    // A non-positive interval fires on every update of the timers: once per step.
    _timerService->RegisterEntry(F64(-1), [this] { UpdateSequences(); }, -1, std::string(TimerKey));
}

// Nothing of this war is updated in the next one.
void SimpleSequenceService::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    _timerService->Kill(std::string(TimerKey), true);
    _updateList.clear();
    _addList.clear();
}

void SimpleSequenceService::UpdateSequences() {
    _updateFlag = true;
    // An entry's action may end the war, which empties the list: read it live.
    for (size_t i = 0; i < _updateList.size(); ++i) {
        std::shared_ptr<SimpleSequence> sequence = _updateList[i];
        if (!sequence->IsAborted()) {
            sequence->Update(_battleTimeManager->time);
        }
    }
    for (size_t i = _updateList.size(); i-- > 0;) {
        if (_updateList[i]->IsCompleted()) {
            _updateList.erase(_updateList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Sequences created during this update join once and are first updated in the next.
    for (auto& sequence : _addList) {
        _updateList.push_back(std::move(sequence));
    }
    _addList.clear();
    _updateFlag = false;
}

}  // namespace Battle
