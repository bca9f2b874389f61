#pragma once
// Battle ability buttons.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// A player ability button was pressed.
class EventTutorialAbilityUsed final : public Ember::ClassEvent {
public:
    EventTutorialAbilityUsed() = default;
    ~EventTutorialAbilityUsed() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventTutorialAbilityUsed, "Client.EventTutorialAbilityUsed")
