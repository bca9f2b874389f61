#pragma once
// What the arena's popups and loading window ask of the arena flow, which lives above them:
// the flow implements this and registers it; the popups reach it through the locator.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"

namespace Client::Arena {

class IArenaFlowManager : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IArenaFlowManager() override;
    // Prepares and starts the battle against a known opponent; handles its own failures.
    virtual Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                          Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) = 0;
    // The same for a clan revenge: the enemy and the member who asked for it are named.
    virtual Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                          std::string enemyId, std::string userAskId,
                                          Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) = 0;
    // Starts the battle the server prepared for the arena launcher; handles its own failures.
    virtual Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult prepared,
                                          Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) = 0;
    // Cancels the battle set-up under way and closes the loading window without delay.
    virtual void CancelCurrentMatchmaking() = 0;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::IArenaFlowManager, "Client.Arena.IArenaFlowManager")
