#pragma once
// What the battle HUD asks of the boss hunt and the library tower clients, which live in a
// feature above it: the boss client and the library battle client implement these and register
// them; a client without them leaves the boss and library steps out.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {
class Unit;
}
namespace Model::Configs {
class BossConfig;
}

namespace Client {

class IBossBattleStarter : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBossBattleStarter() override;
    // Asks the server to start the boss battle and returns at once; its failures go to the
    // boss exception handler, never to the caller.
    virtual void StartBattle() = 0;
    // Prepares the boss battle again and switches to battle setup.
    virtual void SetupForBattle(bool adReplayUsed, bool second) = 0;
    // The boss unit and row of the current boss battle; null without one.
    virtual Battle::Unit* CurrentBattleBossUnit() const = 0;
    virtual const Model::Configs::BossConfig* CurrentBattleBossConfig() const = 0;
};

class ILibraryBattleStarter : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~ILibraryBattleStarter() override;
    // Starts the battle of the current tower floor when that floor is a combat one.
    virtual void StartCurrentLevel() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IBossBattleStarter, "Client.IBossBattleStarter")
EMBER_TYPE_NAME(Client::ILibraryBattleStarter, "Client.ILibraryBattleStarter")
