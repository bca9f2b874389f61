#pragma once
// A system whose searches are asked for during a step and answered in its slot of the next:
// requests wait in their own lists while the job may still be reading the previous batch,
// join the job's lists when it is scheduled, and are dropped once answered.

#include <cstddef>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"

namespace Battle {

template <class Job, class State>
class QueuedSearchSystem : public JobBaseSystem<Job> {
public:
    using ElementInfo = typename Job::ElementInfo;

    // Room for a step's usual batch from the start, so the lists do not double up to it in play.
    static constexpr size_t InitialRoom = 16;

    QueuedSearchSystem() {
        states_.reserve(InitialRoom);
        statesAdd_.reserve(InitialRoom);
        elementsInfos_.reserve(InitialRoom);
        elementsInfosAdd_.reserve(InitialRoom);
    }

protected:
    void Enqueue(State& state, const ElementInfo& info) {
        statesAdd_.push_back(&state);
        elementsInfosAdd_.push_back(info);
    }

    // Moves the waiting requests to the job's lists and starts it; the job reads them in place.
    bool Schedule() override {
        this->ThrowIfRunning();
        if (!statesAdd_.empty()) {
            states_.insert(states_.end(), statesAdd_.begin(), statesAdd_.end());
            elementsInfos_.insert(elementsInfos_.end(), elementsInfosAdd_.begin(), elementsInfosAdd_.end());
            statesAdd_.clear();
            elementsInfosAdd_.clear();
        }
        if (states_.empty()) {
            return false;
        }
        this->GetJob().Start(static_cast<int>(elementsInfos_.size()));
        return true;
    }

    void Update() override {
        JobBaseSystem<Job>::Update();
        states_.clear();
        elementsInfos_.clear();
    }

    // What the hash counts of the lists.
    size_t QueuedCount() const {
        return states_.size() + statesAdd_.size() + elementsInfos_.size() + elementsInfosAdd_.size();
    }

    void ClearQueues() {
        states_.clear();
        statesAdd_.clear();
        elementsInfos_.clear();
        elementsInfosAdd_.clear();
    }

    // The states of the batch being answered, in request order.
    const std::vector<State*>& States() const { return states_; }
    // The job's input; it keeps a reference, so the list lives as long as the system.
    const std::vector<ElementInfo>& ElementsInfos() const { return elementsInfos_; }

private:
    std::vector<State*> states_;
    std::vector<State*> statesAdd_;
    std::vector<ElementInfo> elementsInfos_;
    std::vector<ElementInfo> elementsInfosAdd_;
};

}  // namespace Battle
