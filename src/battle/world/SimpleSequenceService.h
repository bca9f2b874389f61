#pragma once
// Creates timed sequences and updates all of them once per step on battle time, from a
// repeating battle timer that lives from war start to war end. A sequence created during an
// update is first updated in the next one.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/world/SimpleSequence.h"

namespace Battle {

class BattleTimeManager;
class BattleTimerService;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleServiceBus;

class SimpleSequenceService : public virtual IServiceLocation {
public:
    static constexpr std::string_view TimerKey = "SimpleSequenceService_timerKey";

    ~SimpleSequenceService() override;

    void Initialize(IServiceLocator& locator) override;

    // A new sequence starting now; the caller appends and inserts its entries.
    std::shared_ptr<SimpleSequence> Create();
    // The sequence stops at once and leaves the list at the next update; null is ignored.
    void Abort(SimpleSequence* sequence);

    void OnWarStarted(const EventWarManagerWarStarted& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    void UpdateSequences();

private:
    std::vector<std::shared_ptr<SimpleSequence>> updateList_;
    std::vector<std::shared_ptr<SimpleSequence>> addList_;
    // Finished sequences nothing else held, emptied, for later ones: a chain of a few entries
    // runs every few steps.
    std::vector<std::shared_ptr<SimpleSequence>> spares_;
    bool updateFlag_ = false;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SimpleSequenceService, "Battle.SimpleSequenceService")
