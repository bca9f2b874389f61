#include "battle/world/SimpleSequenceService.h"

#include <string>

#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

using FixMath::F64;

SimpleSequenceService::~SimpleSequenceService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &SimpleSequenceService::OnWarStarted);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &SimpleSequenceService::OnWarEnded);
    }
}

void SimpleSequenceService::Initialize(IServiceLocator& locator) {
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &SimpleSequenceService::OnWarStarted);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &SimpleSequenceService::OnWarEnded);
}

std::shared_ptr<SimpleSequence> SimpleSequenceService::Create() {
    std::shared_ptr<SimpleSequence> sequence;
    if (spares_.empty()) {
        sequence = std::make_shared<SimpleSequence>();
    } else {
        sequence = std::move(spares_.back());
        spares_.pop_back();
    }
    sequence->SetStartTime(battleTimeManager_->time);
    (updateFlag_ ? addList_ : updateList_).push_back(sequence);
    return sequence;
}

void SimpleSequenceService::Abort(SimpleSequence* sequence) {
    if (sequence != nullptr) {
        sequence->MarkAborted();
    }
}

void SimpleSequenceService::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    // A non-positive interval fires on every update of the timers: once per step.
    timerService_->RegisterEntry(F64(-1), [this] { UpdateSequences(); }, -1, std::string(TimerKey));
}

// Nothing of this war is updated in the next one.
void SimpleSequenceService::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    timerService_->Kill(TimerKey, true);
    updateList_.clear();
    addList_.clear();
}

void SimpleSequenceService::UpdateSequences() {
    updateFlag_ = true;
    // An entry's action may end the war, which empties the list: read it live.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        std::shared_ptr<SimpleSequence> sequence = updateList_[i];
        if (!sequence->IsAborted()) {
            sequence->Update(battleTimeManager_->time);
        }
    }
    for (size_t i = updateList_.size(); i-- > 0;) {
        if (updateList_[i]->IsCompleted()) {
            std::shared_ptr<SimpleSequence> finished = std::move(updateList_[i]);
            updateList_.erase(updateList_.begin() + static_cast<std::ptrdiff_t>(i));
            if (finished.use_count() == 1) {
                // Its entries go now, as they would with the sequence.
                finished->Clear();
                spares_.push_back(std::move(finished));
            }
        }
    }
    // Sequences created during this update join once and are first updated in the next.
    for (auto& sequence : addList_) {
        updateList_.push_back(std::move(sequence));
    }
    addList_.clear();
    updateFlag_ = false;
}

}  // namespace Battle
