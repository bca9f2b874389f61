/*
 * Links one tower's archer ability to the model currently displayed for it. The constructor finds
 * the ability and subscribes to its two events; SetView can then swap the model at any time,
 * because the handlers look it up at the moment of each event. Events arriving while no archer
 * model is set are dropped.
 */
#include "modes/bramble_siege/view/ArcherTowerAbilityView.h"

#include "client/battle/effects/LifetimePool2.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/BrambleSiegeArrowView.h"
#include "modes/bramble_siege/view/TowerView.h"

namespace BrambleSiege {

using Gameplay::Data::ArcherTowerAbility;

ArcherTowerAbilityView::ArcherTowerAbilityView(Gameplay::Data::Tower* tower, TowerPlacement* placement)
    : tower_(tower), placement_(placement) {
    // With no tower or no archer ability the object stays inert: ability_ remains null and nothing
    // is subscribed.
    if (tower_ == nullptr) {
        return;
    }
    for (const auto& ability : tower_->Abilities()) {
        if (auto* archer = dynamic_cast<ArcherTowerAbility*>(ability.get())) {
            ability_ = archer;
            break;
        }
    }
    if (ability_ == nullptr) {
        return;
    }
    // The handlers stay with the ability; once this view is gone they find it gone.
    std::weak_ptr<ArcherTowerAbilityView*> self = self_;
    ability_->Fired().Subscribe([self](const ArcherTowerAbility::Arrow& arrow) {
        if (auto view = self.lock()) (*view)->OnFired(arrow);
    });
    ability_->UnitInRadius().Subscribe([self](bool inRadius) {
        if (auto view = self.lock()) (*view)->OnUnitInRadius(inRadius);
    });
}

ArcherTowerAbilityView::~ArcherTowerAbilityView() = default;

void ArcherTowerAbilityView::SetView(const std::shared_ptr<TowerView>& view) {
    // The cast gives null for any other kind of tower view, which also clears the previous archer
    // view.
    view_ = std::dynamic_pointer_cast<ArcherTowerView>(view);
}

void ArcherTowerAbilityView::OnUnitInRadius(bool inRadius) {
    if (auto view = view_.lock()) {
        view->ShowRadius(inRadius);
    }
}

void ArcherTowerAbilityView::OnFired(const ArcherTowerAbility::Arrow& arrow) {
    auto view = view_.lock();
    if (!view || !view->ArrowViewTemplate()) {
        return;
    }
    Client::LifetimePool2* pool = Client::LifetimePool2::Instance();
    if (pool == nullptr) {
        return;
    }
    // The release callback holds this shared template, so the arrow can still name its pool after
    // view_ has moved on to another model.
    const auto original = view->ArrowViewTemplate();
    auto instance = pool->GetInstance<BrambleSiegeArrowView>(*original);
    // Back to the pool it came from, even when the tower's model changed during the flight.
    instance->Init(view->GetArrowSourcePosition(arrow->Target.get()), arrow,
                   [original](const std::shared_ptr<BrambleSiegeArrowView>& released) {
                       if (Client::LifetimePool2* owner = Client::LifetimePool2::Instance()) {
                           owner->RestoreInstance<BrambleSiegeArrowView>(*original, released);
                       }
                   });
}

}  // namespace BrambleSiege
