#pragma once
// The model of one tower level: one child per side, of which the tower's side is shown. The
// archer variant adds the attack radius, the point arrows leave from and the arrow template.

#include <memory>

#include "base/TypeName.h"
#include "client/util/SerializableDictionary.h"
#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege::Gameplay::Data {
class BrambleSiegeUnit;
class Tower;
}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege {

class TowerView : public Platform::Component {
public:
    using FactionViewTable = Client::SerializableDictionary<Gameplay::Data::Faction, Platform::NodeHandle>;

    TowerView();
    ~TowerView() override;

    virtual void SetSelected(bool selected);
    virtual void SetHighlight(bool highlight);
    virtual void Initialize(Gameplay::Data::Tower* tower);

    void SetFaction(Gameplay::Data::Faction faction);
    // Hides the side's child while the tower upgrades.
    void SetUpgrading(bool upgrading);

    const FactionViewTable& FactionViews() const { return factionViews_; }
    Platform::SceneNode* CurrentFactionView() const { return currentView_.Get(); }

    static const Platform::SerializedMembers<TowerView>& Serialized();

protected:
    FactionViewTable factionViews_;

private:
    Platform::NodeHandle currentView_;
};

class ArcherTowerView : public TowerView {
public:
    ArcherTowerView();
    ~ArcherTowerView() override;

    void Initialize(Gameplay::Data::Tower* tower) override;

    // Scales the radius effect to the current level's reach; shown exactly when show is set.
    void ShowRadius(bool show);
    // The arrow pivot's world position; the unit does not matter.
    Platform::Vector3 GetArrowSourcePosition(const Gameplay::Data::BrambleSiegeUnit* unit) const;
    const std::shared_ptr<const Platform::NodeTemplate>& ArrowViewTemplate() const { return arrowTemplate_; }
    Platform::SceneNode* RadiusVfx() const { return radiusVfx_.Get(); }

    static const Platform::SerializedMembers<ArcherTowerView>& Serialized();

protected:
    // Gives the arrow template its pool, once per template.
    void OnEnable() override;

private:
    Platform::NodeHandle radiusVfx_;
    Platform::NodeHandle arrowPivot_;
    std::shared_ptr<const Platform::NodeTemplate> arrowTemplate_;
    Gameplay::Data::Tower* tower_ = nullptr;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::TowerView, "BrambleSiege.TowerView")
EMBER_TYPE_NAME(BrambleSiege::ArcherTowerView, "BrambleSiege.ArcherTowerView")
