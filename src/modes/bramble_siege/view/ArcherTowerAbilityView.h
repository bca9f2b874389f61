#pragma once
// Turns an archer tower's shots into pooled arrows and its reach reports into the radius
// effect, on whichever archer model the tower shows now.

#include <memory>

#include "modes/bramble_siege/model/TowerAbilities.h"

namespace BrambleSiege::Gameplay::Data {
class Tower;
}

namespace BrambleSiege {

class ArcherTowerView;
class TowerPlacement;
class TowerView;

class ArcherTowerAbilityView {
public:
    // Subscribes once to the tower's archer ability, which lives as long as the tower; the
    // subscription is never dropped.
    ArcherTowerAbilityView(Gameplay::Data::Tower* tower, TowerPlacement* placement);
    ~ArcherTowerAbilityView();
    ArcherTowerAbilityView(const ArcherTowerAbilityView&) = delete;
    ArcherTowerAbilityView& operator=(const ArcherTowerAbilityView&) = delete;

    // Keeps the view when it is an archer view, else none.
    void SetView(const std::shared_ptr<TowerView>& view);
    std::shared_ptr<ArcherTowerView> View() const { return view_.lock(); }
    Gameplay::Data::ArcherTowerAbility* Ability() const { return ability_; }

private:
    void OnFired(const Gameplay::Data::ArcherTowerAbility::Arrow& arrow);
    void OnUnitInRadius(bool inRadius);

    Gameplay::Data::Tower* tower_;
    TowerPlacement* placement_;
    Gameplay::Data::ArcherTowerAbility* ability_ = nullptr;
    std::weak_ptr<ArcherTowerView> view_;
    std::shared_ptr<ArcherTowerAbilityView*> self_ = std::make_shared<ArcherTowerAbilityView*>(this);
};

}  // namespace BrambleSiege
