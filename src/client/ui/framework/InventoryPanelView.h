#pragma once
// What the battle screen asks of the squad inventory panel, which the army-setup screens
// provide: closing it goes back to battle setup. The switch itself belongs to the screen
// controller, which the army screens cannot include; its owner installs it.

#include <memory>
#include <string>
#include <vector>

#include "client/core/events/LobbyIdentifiers.h"

namespace Client {

class IInventoryPanelView {
public:
    virtual ~IInventoryPanelView();
    virtual void Close() = 0;
};

class IGameScreenSwitch {
public:
    virtual ~IGameScreenSwitch();
    virtual void SwitchToBattleSettings() = 0;
    // The army set-up's own game screen.
    virtual void SwitchToInventory() = 0;
    virtual ScreenIdentifier CurrentScreen() const = 0;
    virtual void SwitchScreen(ScreenIdentifier screen) = 0;
    // The current battle mode's set-up again, as after leaving a battle.
    virtual void RestoreBattleSetup() = 0;
};

// Until a switch is installed, the default one counts the requests.
class GameScreenSwitch {
public:
    static std::shared_ptr<IGameScreenSwitch> Current();
    static std::shared_ptr<IGameScreenSwitch> Install(std::shared_ptr<IGameScreenSwitch> next);
};

class RecordingGameScreenSwitch final : public IGameScreenSwitch {
public:
    ~RecordingGameScreenSwitch() override;
    void SwitchToBattleSettings() override { ++Switches; }
    void SwitchToInventory() override { Calls.push_back("inventory"); }
    ScreenIdentifier CurrentScreen() const override { return Screen; }
    void SwitchScreen(ScreenIdentifier screen) override {
        Screen = screen;
        Calls.push_back("screen " + std::to_string(static_cast<int>(screen)));
    }
    void RestoreBattleSetup() override { Calls.push_back("restore"); }
    int Switches = 0;
    ScreenIdentifier Screen = ScreenIdentifier::Game;
    std::vector<std::string> Calls;
};

}  // namespace Client
