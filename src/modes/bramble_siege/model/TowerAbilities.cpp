/*
 * Drives what a tower does by itself as time passes. Production and overflow share one timer in
 * the base class, which moves the garrison by one unit per cooldown through the tower's
 * ProduceUnits; the derived kinds supply the cooldown, the condition and the direction. The archer
 * runs three stages per update: scan, shoot, move arrows. Each ability reads the tower's current
 * level row, so Reinitialize must follow each change of level.
 */
#include "modes/bramble_siege/model/TowerAbilities.h"

#include <algorithm>
#include <limits>

#include "config/battle/BsTowerArcherLevelConfig.h"
#include "config/battle/BsTowerFactoryLevelConfig.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"

namespace BrambleSiege::Gameplay::Data {

using Model::Configs::BsTowerArcherLevelConfig;
using Model::Configs::BsTowerFactoryLevelConfig;

ITowerAbility::~ITowerAbility() = default;

TowerUnitsEqualizerBaseAbility::~TowerUnitsEqualizerBaseAbility() = default;

// Called from the derived constructors because virtual calls made in the base constructor would
// not reach the derived overrides.
void TowerUnitsEqualizerBaseAbility::Initialize() {
    Changed();
    cooldownInSec_ = GetCooldown();
}

void TowerUnitsEqualizerBaseAbility::Changed() {
    cooldownInSec_ = GetCooldown();
    // Only the switch from idle to producing starts a fresh wait. An ability already producing
    // keeps its remaining time, so frequent changes do not hold it back.
    if (!isProducing_ && CanProduce()) {
        isProducing_ = true;
        deltaTime_ = cooldownInSec_;
    }
    if (isProducing_ && !CanProduce()) {
        isProducing_ = false;
    }
}

void TowerUnitsEqualizerBaseAbility::Reinitialize() {
    // Affects the next wait; the one under way runs out at its old length.
    cooldownInSec_ = GetCooldown();
}

void TowerUnitsEqualizerBaseAbility::UpdateAbility(float dt) {
    if (!isProducing_) {
        return;
    }
    deltaTime_ -= dt;
    if (deltaTime_ < 0.0f) {
        // ProduceUnits publishes a change during this call. The wait is set afterwards, from
        // whatever cooldown is current by then.
        ChangeUnits();
        // With a cooldown of 1 and steps of 0.3 the unit moves on the fourth step, at 1.2, and a
        // full 1 follows. One call moves at most one unit, however large dt is.
        deltaTime_ = cooldownInSec_;  // the overshoot is dropped
    }
}

FactoryTowerAbility::FactoryTowerAbility(Data::Tower* tower) : TowerUnitsEqualizerBaseAbility(tower) {
    Initialize();
}

FactoryTowerAbility::~FactoryTowerAbility() = default;

float FactoryTowerAbility::GetCooldown() const {
    // The cast to a reference throws std::bad_cast for any other kind of row, so a factory must
    // stay a factory at every level.
    return dynamic_cast<const BsTowerFactoryLevelConfig&>(*tower_->Config()).UnitProduceCooldownInSec();
}

bool FactoryTowerAbility::CanProduce() const {
    // Strictly below here and strictly above in the overflow, so a garrison exactly at capacity is
    // left alone by both.
    return tower_->UnitsCount() < static_cast<float>(tower_->Config()->Capacity());
}

void FactoryTowerAbility::ChangeUnits() {
    tower_->ProduceUnits(1);
}

OverflowTowerAbility::OverflowTowerAbility(Data::Tower* tower) : TowerUnitsEqualizerBaseAbility(tower) {
    Initialize();
}

OverflowTowerAbility::~OverflowTowerAbility() = default;

float OverflowTowerAbility::GetCooldown() const {
    return tower_->Config()->UnitDecreaseCooldownInSec();
}

bool OverflowTowerAbility::CanProduce() const {
    return tower_->UnitsCount() > static_cast<float>(tower_->Config()->Capacity());
}

void OverflowTowerAbility::ChangeUnits() {
    // The producing flag is refreshed only in Changed, so the count is tested again before a unit
    // is taken.
    if (CanProduce()) {
        // ProduceUnits rounds up, so with a capacity of 10 a garrison of 10.5 ends at 10, not 9.5.
        tower_->ProduceUnits(-1);
    }
}

ArcherTowerAbility::ArcherTowerAbility(Data::Tower* tower, Data::Battlefield* battlefield)
    : tower_(tower), battlefield_(battlefield) {
    Reinitialize();
}

ArcherTowerAbility::~ArcherTowerAbility() = default;

const BsTowerArcherLevelConfig& ArcherTowerAbility::Row() const {
    return dynamic_cast<const BsTowerArcherLevelConfig&>(*tower_->Config());
}

float ArcherTowerAbility::Damage() const {
    return Row().Attack();
}

float ArcherTowerAbility::AttackCooldownInSec() const {
    return Row().AttackCooldownInSec();
}

void ArcherTowerAbility::Reinitialize() {
    const float radius = Row().AttackRadius();
    // Kept squared to match the squared distances in FindTarget, which saves a root per unit.
    attackRadiusSqr_ = radius * radius;
}

void ArcherTowerAbility::Changed() {}

void ArcherTowerAbility::UpdateAbility(float dt) {
    // The scan goes first so the attack can reuse its result. Arrows go last, so one fired in this
    // step already flies for dt.
    UpdateRadius(dt);
    UpdateAttack(dt);
    UpdateArrows(dt);
}

void ArcherTowerAbility::UpdateRadius(float dt) {
    isFoundInFrame_ = false;
    cooldownUpdateInRadius_ -= dt;
    if (cooldownUpdateInRadius_ <= 0.0f) {
        foundUnit_ = FindTarget();
        isFoundInFrame_ = foundUnit_ != nullptr;
        // Raised on every scan, also when the answer is the same as before.
        unitInRadius_.Raise(isFoundInFrame_);
        cooldownUpdateInRadius_ = CooldownUpdateInRadius;
    }
}

void ArcherTowerAbility::UpdateAttack(float dt) {
    cooldownAttack_ -= dt;
    if (cooldownAttack_ > 0.0f) {
        return;
    }
    // A target is reused only if the scan found it in this same step; an older one may have left
    // the radius or been removed.
    foundUnit_ = isFoundInFrame_ ? foundUnit_ : FindTarget();
    if (!foundUnit_) {
        // With nobody in reach the tower looks again after the short scan interval, without
        // spending a full attack cooldown or searching every step.
        cooldownAttack_ = CooldownUpdateInRadius;
        return;
    }
    auto arrow = std::make_shared<ArrowInfo>();
    arrow->Target = foundUnit_;
    // Flight time is fixed at launch: a distance of 15 at speed 30 takes 0.5 seconds, even if the
    // target moves on. Damage is fixed the same way, so a later level change does not touch arrows
    // in the air.
    arrow->Duration = Platform::Vector3::Distance(foundUnit_->Position(), tower_->Position()) / ArrowSpeed;
    arrow->Damage = Row().Attack();
    arrows_.push_back(arrow);
    fired_.Raise(arrow);
    cooldownAttack_ = Row().AttackCooldownInSec();
}

void ArcherTowerAbility::UpdateArrows(float dt) {
    for (const Arrow& arrow : arrows_) {
        if (arrow->IsFinished()) {
            continue;
        }
        arrow->Time += dt;
        if (arrow->Time >= arrow->Duration) {
            // Capped so that Time never passes Duration for those reading the arrow.
            arrow->Time = arrow->Duration;
            arrow->Target->Hit(arrow->Damage);  // a dead target takes nothing
        }
    }
    // Landed arrows are removed after the loop, as erasing inside it would invalidate the
    // iteration.
    std::erase_if(arrows_, [](const Arrow& arrow) { return IsArrowInfoFinished(arrow); });
}

std::shared_ptr<BrambleSiegeUnit> ArcherTowerAbility::FindTarget() const {
    const Platform::Vector3 position = tower_->Position();
    const Faction faction = tower_->Faction();
    // Points into the battlefield's unit list to avoid copying a shared pointer per candidate; it
    // holds only while that list is unchanged.
    const std::shared_ptr<BrambleSiegeUnit>* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& unit : battlefield_->Units()) {
        if (unit->Faction() == faction) {
            continue;
        }
        const float distance = (unit->Position() - position).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &unit;
        }
    }
    // Testing the nearest unit is enough: if it is out of reach, so are the others. A unit exactly
    // on the radius counts as in reach.
    if (best != nullptr && bestDistance <= attackRadiusSqr_) {
        return *best;
    }
    return nullptr;
}

std::vector<std::unique_ptr<ITowerAbility>> TowerAbilityFactory::CreateAbilities(Data::Tower* tower,
                                                                                 Data::Battlefield* battlefield) {
    std::vector<std::unique_ptr<ITowerAbility>> abilities;
    // The choice is made once, when the tower is built. Level changes and captures keep these
    // objects and only reload their values.
    if (dynamic_cast<const BsTowerFactoryLevelConfig*>(tower->Config()) != nullptr) {
        abilities.push_back(std::make_unique<FactoryTowerAbility>(tower));
    }
    if (dynamic_cast<const BsTowerArcherLevelConfig*>(tower->Config()) != nullptr) {
        abilities.push_back(std::make_unique<ArcherTowerAbility>(tower, battlefield));
    }
    abilities.push_back(std::make_unique<OverflowTowerAbility>(tower));
    return abilities;
}

}  // namespace BrambleSiege::Gameplay::Data
