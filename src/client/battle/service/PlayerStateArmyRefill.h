#pragma once
// The device's army refill: the player's squads as the meta state holds them now.

#include "base/TypeName.h"
#include "client/battle/service/BattleServiceHooks.h"

namespace Client {

class PlayerStateArmyRefill final : public IBattleArmyRefill, public Meta::Core::ServiceLocation::IServiceLocation {
public:
    ~PlayerStateArmyRefill() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void ResetPlayerArmy(Meta::Modes::BattleInfo& info) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PlayerStateArmyRefill, "Client.PlayerStateArmyRefill")
