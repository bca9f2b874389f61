#pragma once

#include "platform/Component.h"
#include "platform/IEngine.h"

namespace Platform {

// A component that moves on at the animation step of every frame while it is active and
// enabled, on the engine current when it was created. Subclasses that override OnCreate or
// OnDestroy call these.
class FrameStepped : public Component {
protected:
    using Component::Component;

    void OnCreate() override;
    void OnDestroy() override { hook_.Remove(); }
    virtual void Step(const FrameClock& clock) = 0;
    // The clock of the engine the component runs in.
    static const FrameClock& Clock();

private:
    HookHandle hook_;
};

}  // namespace Platform
