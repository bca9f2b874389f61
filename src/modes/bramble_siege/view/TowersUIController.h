#pragma once
// The battle screen's tower labels: one per tower of the battlefield it was handed, rebuilt
// with every hand-over.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege::Gameplay::Data {
class Battlefield;
}

namespace BrambleSiege {

class TowerUI;

class TowersUIController : public Platform::Component {
public:
    TowersUIController();
    ~TowersUIController() override;

    // None leaves no label.
    void SetBattlefield(Gameplay::Data::Battlefield* battlefield);
    const std::vector<std::shared_ptr<TowerUI>>& Labels() const { return labels_; }

    static const Platform::SerializedMembers<TowersUIController>& Serialized();

private:
    Platform::NodeHandle uiRoot_;
    std::shared_ptr<const Platform::NodeTemplate> towerUITemplate_;
    std::vector<std::shared_ptr<TowerUI>> labels_;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::TowersUIController, "BrambleSiege.TowersUIController")
