#pragma once
// What the battle screen asks of the squad inventory panel, which the army-setup screens
// provide: closing it goes back to battle setup. The switch itself belongs to the screen
// controller, which the army screens cannot include; its owner installs it.

#include <memory>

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
    int Switches = 0;
};

}  // namespace Client
