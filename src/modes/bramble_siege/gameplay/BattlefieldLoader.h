#pragma once
// Runs a level without the battle manager: loads it through its view, hands the battlefield
// to touch input and the tower labels, and keeps it on the bus while it lives. The view steps
// the battlefield; this component never does, so that it advances once per frame.

#include <memory>

#include "base/TypeName.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege {
class TowersUIController;
class UIBrambleSiegeSelectionController;
}  // namespace BrambleSiege

namespace BrambleSiege::Gameplay {

class BattlefieldView;

class BattlefieldLoader : public Platform::Component {
public:
    BattlefieldLoader();
    ~BattlefieldLoader() override;

    const std::shared_ptr<Data::Battlefield>& Battlefield() const { return battlefield_; }

    static const Platform::SerializedMembers<BattlefieldLoader>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::weak_ptr<BattlefieldView> view_;
    std::weak_ptr<UIBrambleSiegeSelectionController> selectionController_;
    std::weak_ptr<TowersUIController> towersUIController_;
    std::shared_ptr<Data::Battlefield> battlefield_;
};

// The mode's battle components: the view types, the level view, the loader and the battle manager.
void RegisterBrambleSiegeGameplayTypes();

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::BattlefieldLoader, "BrambleSiege.Gameplay.BattlefieldLoader")
