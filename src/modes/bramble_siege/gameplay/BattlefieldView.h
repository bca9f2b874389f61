#pragma once
// The view component on a location's road template: it builds the battlefield of its level
// document with one bot per settings document, one tower view per tower and unit views that
// follow the units, and steps the battlefield once per frame. Only this component steps it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "modes/bramble_siege/model/AIConfig.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Notification.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege {
class TowerPlacement;
class UnitPlacement;
}  // namespace BrambleSiege

namespace BrambleSiege::Gameplay {

class BattlefieldView : public Platform::Component {
public:
    BattlefieldView();
    ~BattlefieldView() override;

    // Cleans up any previous battlefield first. The document's and the bots' errors leave the
    // view without a battlefield.
    std::shared_ptr<Data::Battlefield> LoadBattlefield();
    // Stops following the units and destroys the tower and unit views; drops the battlefield.
    void Cleanup();

    const std::shared_ptr<Data::Battlefield>& Battlefield() const { return battlefield_; }
    const std::string& LevelDocument() const { return levelDocument_; }
    const std::vector<std::string>& AIConfigs() const { return aiConfigs_; }
    void SetLevel(std::string levelDocument, std::vector<std::string> aiConfigs);
    const std::vector<std::pair<Data::Tower*, std::shared_ptr<TowerPlacement>>>& TowerViews() const {
        return towerViews_;
    }
    size_t UnitViewCount() const { return unitViews_.size(); }
    std::shared_ptr<UnitPlacement> UnitViewOf(const Data::BrambleSiegeUnit* unit) const;

    static const Platform::SerializedMembers<BattlefieldView>& Serialized();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnUnitAdded(const std::shared_ptr<Data::BrambleSiegeUnit>& unit);
    void OnUnitRemoved(const std::shared_ptr<Data::BrambleSiegeUnit>& unit);

    std::string levelDocument_;
    std::vector<std::string> aiConfigs_;
    Platform::NodeHandle towersParent_;
    // Resource paths of the built-in templates: a bundle's references reach only its own assets.
    std::string towerTemplatePath_;
    Platform::NodeHandle unitsParent_;
    std::string unitTemplatePath_;
    std::shared_ptr<const Platform::NodeTemplate> towerTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> unitTemplate_;

    std::shared_ptr<Data::Battlefield> battlefield_;
    // Dropped battlefields, kept to the next frame: their views and labels go only at the end
    // of the frame that destroyed them, and read their towers until then.
    std::vector<std::pair<int32_t, std::shared_ptr<Data::Battlefield>>> retired_;
    std::vector<std::pair<Data::Tower*, std::shared_ptr<TowerPlacement>>> towerViews_;
    std::vector<std::pair<const Data::BrambleSiegeUnit*, std::shared_ptr<UnitPlacement>>> unitViews_;
    Data::Notification<const std::shared_ptr<Data::BrambleSiegeUnit>&>::Token addedToken_ = 0;
    Data::Notification<const std::shared_ptr<Data::BrambleSiegeUnit>&>::Token removedToken_ = 0;
};

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::BattlefieldView, "BrambleSiege.Gameplay.BattlefieldView")
