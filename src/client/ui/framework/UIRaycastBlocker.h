#pragma once
// An invisible graphic that catches UI raycasts; with world clicks allowed, taps on it still
// reach the scene behind the UI.

#include "base/TypeName.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Graphic.h"

namespace Client {

class UIRaycastBlocker : public Platform::Graphic {
public:
    bool AllowWorldClick() const { return allowWorldClick_; }
    void SetAllowWorldClick(bool value) { allowWorldClick_ = value; }

    std::string DumpKind() const override { return "UIRaycastBlocker"; }

    static const Platform::SerializedMembers<UIRaycastBlocker>& Serialized() {
        using M = Platform::SerializedMembers<UIRaycastBlocker>;
        static const M members{M::Member<&UIRaycastBlocker::raycastTarget_>("raycastTarget"),
                               M::Member<&UIRaycastBlocker::allowWorldClick_>("_allowWorldClick")};
        return members;
    }

protected:
    // Draws nothing.
    void OnPopulateMesh(Platform::VertexBuffer& /*buffer*/) const override {}

private:
    bool allowWorldClick_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRaycastBlocker, "Client.UIRaycastBlocker")
