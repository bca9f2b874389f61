/*
 * Shows the child that belongs to the tower's side and hides the others, then lets an upgrade hide
 * that child as well. SetFaction picks the child and remembers it; SetUpgrading works on the
 * remembered one, so the side has to be set first. The archer variant keeps the tower from
 * Initialize to size its radius effect, and registers its arrow template with the shared pool when
 * enabled.
 */
#include "modes/bramble_siege/view/TowerView.h"

#include "client/battle/effects/LifetimePool2.h"
#include "config/battle/BsTowerArcherLevelConfig.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/BrambleSiegeArrowView.h"
#include "platform/Engine.h"

namespace BrambleSiege {

using Gameplay::Data::Faction;

TowerView::TowerView() = default;
TowerView::~TowerView() = default;

// These hooks are empty so that a plain tower model can ignore them; the archer view overrides
// Initialize.
void TowerView::SetSelected(bool) {}
void TowerView::SetHighlight(bool) {}
void TowerView::Initialize(Gameplay::Data::Tower*) {}

void TowerView::SetFaction(Faction faction) {
    // Cleared first, so a side without a child leaves no current view and SetUpgrading then has
    // nothing to act on.
    currentView_ = {};
    auto engine = Platform::Engine::Current();
    for (const auto& pair : factionViews_.KeyValuePairs) {
        Platform::SceneNode* child = pair.Value().Get();
        if (child == nullptr) {
            continue;
        }
        const bool current = pair.Key() == faction;
        // Runs for every child without stopping at the match, since the others must be switched
        // off. It also shows the current child again after SetUpgrading(true), so during an
        // upgrade call SetUpgrading afterwards.
        engine->SetActive(*child, current);
        if (current) {
            currentView_ = child->Handle();
        }
    }
}

void TowerView::SetUpgrading(bool upgrading) {
    if (Platform::SceneNode* child = currentView_.Get()) {
        Platform::Engine::Current()->SetActive(*child, !upgrading);
    }
}

const Platform::SerializedMembers<TowerView>& TowerView::Serialized() {
    using M = Platform::SerializedMembers<TowerView>;
    static const M members{M::Member<&TowerView::factionViews_>("_factionViews")};
    return members;
}

ArcherTowerView::ArcherTowerView() = default;
ArcherTowerView::~ArcherTowerView() = default;

void ArcherTowerView::Initialize(Gameplay::Data::Tower* tower) { tower_ = tower; }

// The scale is set before the node is activated, so the effect does not appear at an old size. A
// reach of 2.5 gives a scale of 2.5 on all axes. The row is read at each call, so call again after
// a level change.
void ArcherTowerView::ShowRadius(bool show) {
    Platform::SceneNode* radius = radiusVfx_.Get();
    if (radius == nullptr) {
        return;
    }
    if (tower_ != nullptr) {
        // The cast yields null for a missing row or one of another kind; the effect then keeps its
        // present scale.
        if (const auto* row = dynamic_cast<const Model::Configs::BsTowerArcherLevelConfig*>(tower_->Config())) {
            const float r = row->AttackRadius();
            radius->GetTransform().SetLocalScale({r, r, r});
        }
    }
    Platform::Engine::Current()->SetActive(*radius, show);
}

Platform::Vector3 ArcherTowerView::GetArrowSourcePosition(const Gameplay::Data::BrambleSiegeUnit*) const {
    if (Platform::SceneNode* pivot = arrowPivot_.Get()) {
        return pivot->GetTransform().Position();
    }
    // Without a pivot the arrow leaves from the tower's own node, and without a node from the zero
    // vector.
    return Node() != nullptr ? Node()->GetTransform().Position() : Platform::Vector3{};
}

void ArcherTowerView::OnEnable() {
    if (!arrowTemplate_) {
        return;
    }
    Client::LifetimePool2* pool = Client::LifetimePool2::Instance();
    // Several archer towers can share one template, so the first one enabled adds the pool and the
    // rest find it.
    if (pool != nullptr && !pool->ContainsPool(*arrowTemplate_)) {
        pool->AddPool<BrambleSiegeArrowView>(arrowTemplate_, 1);
    }
}

const Platform::SerializedMembers<ArcherTowerView>& ArcherTowerView::Serialized() {
    using M = Platform::SerializedMembers<ArcherTowerView>;
    // Lists the inherited side table again along with the archer's own fields; without that entry
    // this table would not cover the children per side.
    static const M members{M::Member<&ArcherTowerView::factionViews_>("_factionViews"),
                           M::Member<&ArcherTowerView::radiusVfx_>("_radiusVfx"),
                           M::Member<&ArcherTowerView::arrowPivot_>("_arrowPivot"),
                           M::Member<&ArcherTowerView::arrowTemplate_>("_arrowTemplate")};
    return members;
}

}  // namespace BrambleSiege
