#pragma once
// The common base of battle systems: an active flag (true from construction) that gates
// Update and calls OnActivate/OnDeactivate only when it changes.

#include "battle/kernel/IBaseSystem.h"

namespace Battle {

class BaseSystem : public virtual IBaseSystem {
public:
    bool IsActive() const { return isActive_; }

    void SetIsActive(bool value) {
        if (value == isActive_) {
            return;
        }
        isActive_ = value;
        if (value) {
            OnActivate();
        } else {
            OnDeactivate();
        }
    }

    void UpdateSystem() final {
        if (isActive_) {
            Update();
        }
    }

    void Initialize(IServiceLocator& /*locator*/) override {}
    void Dispose() override {}

protected:
    virtual void Update() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    bool isActive_ = true;
};

}  // namespace Battle
