#pragma once
// Views the back key can be routed to. A special back element registers itself with the UI
// manager each time it is shown and takes the next back press before any popup or window.

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"

namespace Client {

class UIBackBase : public UIBase {
public:
    UIBackBase();
    ~UIBackBase() override;

    virtual void HandleBack() = 0;

protected:
    explicit UIBackBase(Platform::ComponentUpdates updates);
};

class UIBackBaseSpecial : public UIBackBase {
public:
    UIBackBaseSpecial();
    ~UIBackBaseSpecial() override;

protected:
    explicit UIBackBaseSpecial(Platform::ComponentUpdates updates);
    // The show hooks, then the registration as a special back element.
    void ShowHook() override;
};

}  // namespace Client
