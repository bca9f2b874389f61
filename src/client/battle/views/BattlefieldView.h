#pragma once
// Marks the battle scene's battlefield node for diagnostics; it has no behaviour (registered
// with the view types). Its namespace holds a Battle of its own: include this only where no
// code inside namespace Gameplay names the simulation's Battle unqualified.

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Gameplay::Battle::Views::Diagnostics {

class BattlefieldView final : public Platform::Component {
public:
    BattlefieldView() : Platform::Component(Platform::ComponentUpdates::None) {}

    static const Platform::SerializedMembers<BattlefieldView>& Serialized() {
        static const Platform::SerializedMembers<BattlefieldView> members{};
        return members;
    }
};

}  // namespace Gameplay::Battle::Views::Diagnostics

EMBER_TYPE_NAME(Gameplay::Battle::Views::Diagnostics::BattlefieldView,
                "Gameplay.Battle.Views.Diagnostics.BattlefieldView")
