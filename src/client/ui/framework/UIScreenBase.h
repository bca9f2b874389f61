#pragma once
// The base of every top-level screen, here so that the mode folders can build their own
// screens; the screen controller shows one at a time.

#include "base/TypeName.h"
#include "client/ui/framework/UIBackBase.h"

namespace Client {

class UIScreenBase : public UIBackBase {
public:
    ~UIScreenBase() override;

protected:
    UIScreenBase();
    explicit UIScreenBase(Platform::ComponentUpdates updates);
};

// A screen that reloads its content when the player comes back to it from battle setup.
class IRefreshableScreen {
public:
    virtual ~IRefreshableScreen();
    virtual void RefreshContent() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIScreenBase, "Client.UIScreenBase")
