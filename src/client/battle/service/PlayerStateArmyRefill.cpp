/*
 * Refills a record's player army by handing the record and the stored locator to
 * BattleInfoBuilder. Initialize must run before ResetPlayerArmy, which dereferences that locator.
 */
#include "client/battle/service/PlayerStateArmyRefill.h"

#include "meta/modes/BattleInfoBuilder.h"

namespace Client {

PlayerStateArmyRefill::~PlayerStateArmyRefill() = default;

void PlayerStateArmyRefill::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

void PlayerStateArmyRefill::ResetPlayerArmy(Meta::Modes::BattleInfo& info) {
    Meta::Modes::BattleInfoBuilder::ResetPlayerArmy(info, *locator_);
}

}  // namespace Client
