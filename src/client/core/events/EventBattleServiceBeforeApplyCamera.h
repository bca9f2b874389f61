#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/modes/BattleMode.h"

namespace Client {

// Published on the client bus just before a battle mode's camera settings are applied.
class EventBattleServiceBeforeApplyCamera : public Ember::ClassEvent {
public:
    explicit EventBattleServiceBeforeApplyCamera(Meta::Modes::BattleMode battleMode)
        : battleMode_(battleMode) {}
    Meta::Modes::BattleMode BattleMode() const { return battleMode_; }

private:
    Meta::Modes::BattleMode battleMode_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventBattleServiceBeforeApplyCamera, "Client.EventBattleServiceBeforeApplyCamera")
