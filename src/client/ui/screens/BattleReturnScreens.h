#pragma once
// Where leaving a battle's set-up takes the player, by the battle's mode: the lobby page the
// mode was started from, its window, the arena or clans page, or the boss screen; and the
// game screen's battle settings that a battle's set-up goes to.

#include "base/TypeName.h"
#include "client/battle/service/BattleServiceHooks.h"

namespace Client {

class BattleReturnScreens final : public IBattleReturn {
public:
    BattleReturnScreens();
    ~BattleReturnScreens() override;
    // Out of range for a mode that has no way back.
    void Return() override;

private:
    static void ReturnFromArena();
};

// A battle's set-up shows the game screen at its battle-settings panel.
class BattleSettingsScreenSwitch final : public IBattleScreenSwitch {
public:
    ~BattleSettingsScreenSwitch() override;
    void SwitchScreenToBattleSettings() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleReturnScreens, "Client.BattleReturnScreens")
EMBER_TYPE_NAME(Client::BattleSettingsScreenSwitch, "Client.BattleSettingsScreenSwitch")
