#pragma once
// What the battle screen asks of the squad inventory panel, which the army-setup screens
// provide: closing it goes back to battle setup.

namespace Client {

class IInventoryPanelView {
public:
    virtual ~IInventoryPanelView();
    virtual void Close() = 0;
};

}  // namespace Client
