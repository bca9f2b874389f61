#pragma once
// Numbers every area of a battle; the count restarts with each war.

#include <cstdint>
#include <memory>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"

namespace Battle {

class EventWarManagerWarStarted;

class AreaIdSequence : public virtual IServiceLocation {
public:
    AreaIdSequence() = default;
    AreaIdSequence(const AreaIdSequence&) = delete;
    AreaIdSequence& operator=(const AreaIdSequence&) = delete;
    ~AreaIdSequence() override;

    void Initialize(IServiceLocator& locator) override;

    // The current value, then the counter moves on: a war's first id is 0.
    int32_t GetNextId() {
        const int32_t id = idSequence_;
        idSequence_ = static_cast<int32_t>(static_cast<uint32_t>(id) + 1u);
        return id;
    }

private:
    void OnWarStarted(const EventWarManagerWarStarted& event);

    std::shared_ptr<IBattleServiceBus> bus_;
    int32_t idSequence_ = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AreaIdSequence, "Battle.AreaIdSequence")
