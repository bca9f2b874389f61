/*
 * Keeps a scene node in step with one model unit. SetUnit subscribes to the unit's Moved
 * notification, picks the lane and creates the animated view under this node; from then on each
 * notification runs Place. The subscription captures this object, so it is dropped on a change of
 * unit, in OnDestroy and in the destructor.
 */
#include "modes/bramble_siege/view/UnitPlacement.h"

#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/view/BsUnitView.h"
#include "modes/bramble_siege/view/TemplateInstance.h"
#include "platform/Engine.h"

namespace BrambleSiege {

using Gameplay::Data::BrambleSiegeUnit;
using Gameplay::Data::UnitPositionOffset;

UnitPlacement::UnitPlacement() = default;
UnitPlacement::~UnitPlacement() { StopListening(); }

void UnitPlacement::StopListening() {
    // A token of 0 means not subscribed, which makes repeated calls harmless.
    if (unit_ && movedToken_ != 0) {
        unit_->Moved().Unsubscribe(movedToken_);
    }
    movedToken_ = 0;
}

void UnitPlacement::SetUnit(const std::shared_ptr<BrambleSiegeUnit>& unit) {
    // Must run before unit_ is replaced, because the token belongs to the old unit's notification.
    StopListening();
    unit_ = unit;
    if (!unit_) {
        return;
    }
    movedToken_ = unit_->Moved().Subscribe([this](BrambleSiegeUnit& moved) { Place(moved); });
    switch (unit_->PositionOffset()) {
        case UnitPositionOffset::Right:
            laneOffset_ = rightOffset_;
            break;
        case UnitPositionOffset::Left:
            laneOffset_ = leftOffset_;
            break;
        default:
            laneOffset_ = middleOffset_;
            break;
    }
    if (view_ && view_->Node() != nullptr && !view_->Node()->IsDestroyed()) {
        Platform::Engine::Current()->Destroy(*view_->Node());
    }
    view_.reset();
    if (!templates_) {
        templates_ = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
    }
    const Model::Configs::BsUnitConfig* row = unit_->Config();
    view_ = InstantiateComponent<BsUnitView>(*templates_, row != nullptr ? row->TemplateRef() : nullptr, *Node());
    if (view_) {
        view_->SetFaction(unit_->Faction());
        view_->Run(row->Speed());
    }
    // Places the node at once, without waiting for the first Moved.
    Place(*unit_);
}

void UnitPlacement::Place(const BrambleSiegeUnit& unit) {
    if (Node() == nullptr) {
        return;
    }
    Platform::Transform& transform = Node()->GetTransform();
    transform.SetRotation(unit.Direction());
    // The rotation turns the lane offset to the unit's heading: an offset of (1, 0, 0) on a unit
    // turned 180 degrees about the y axis becomes (-1, 0, 0).
    transform.SetPosition(unit.Position() + unit.Direction() * laneOffset_);
}

void UnitPlacement::PlayDeathAnimation() {
    if (view_ && view_->Node() != nullptr) {
        // The view is a child of this node, so it is detached first; otherwise destroying the node
        // below would take the dying model with it.
        Platform::Engine::Current()->SetParent(*view_->Node(), nullptr, true);
        view_->Die();
    }
    view_.reset();
    if (Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*Node());
    }
}

void UnitPlacement::OnDestroy() { StopListening(); }

const Platform::SerializedMembers<UnitPlacement>& UnitPlacement::Serialized() {
    using M = Platform::SerializedMembers<UnitPlacement>;
    static const M members{M::Member<&UnitPlacement::leftOffset_>("LeftOffset"),
                           M::Member<&UnitPlacement::middleOffset_>("MiddleOffset"),
                           M::Member<&UnitPlacement::rightOffset_>("RightOffset")};
    return members;
}

}  // namespace BrambleSiege
