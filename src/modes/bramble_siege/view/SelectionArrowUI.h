#pragma once
// A flat arrow inside a UI rectangle, from a tower's screen point towards a local point; its
// art is never shown upside down.

#include <memory>

#include "base/TypeName.h"
#include "modes/bramble_siege/view/ScreenOverlay.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege {

class TowerPlacement;

class SelectionArrowUI : public Platform::Component {
public:
    SelectionArrowUI();
    ~SelectionArrowUI() override;

    void SetSource(const TowerPlacement* placement);
    void SetEndPosition(Platform::Vector2 localPoint);

    static const Platform::SerializedMembers<SelectionArrowUI>& Serialized();

private:
    ScreenOverlay overlay_;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::SelectionArrowUI, "BrambleSiege.SelectionArrowUI")
