#pragma once
// Events of the mode windows.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The race window switched its leaderboard page.
class EventWindowRacePageSwitched final : public Ember::ClassEvent {
public:
    explicit EventWindowRacePageSwitched(int32_t pageId)
        : pageId_(pageId) {}
    ~EventWindowRacePageSwitched() override;

    int32_t PageId() const { return pageId_; }

private:
    int32_t pageId_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventWindowRacePageSwitched, "Client.EventWindowRacePageSwitched")
