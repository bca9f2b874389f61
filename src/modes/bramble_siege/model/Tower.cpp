/*
 * Keeps a tower's garrison, owner and level consistent and announces changes on the service bus.
 * Update runs the abilities and then the upgrade timer; arrivals, production and removals alter
 * the count. Each of these count changes is followed by CheckUpgrade and then the changed event,
 * so listeners read a current CanUpgrade. Whenever the level changes here, the config is reloaded
 * before the abilities, which read their values from it.
 */
#include "modes/bramble_siege/model/Tower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/core/ServiceBus.h"
#include "config/battle/BsUnitConfig.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/TowerAbilities.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::Data {

namespace {

Client::ServiceBus& Bus() {
    return Client::ServiceBus::Instance();
}

}  // namespace

Tower::Tower(int32_t id, std::string type, Battlefield* battlefield, int32_t level, int32_t initialCount,
             Data::Faction faction, Platform::Vector3 position)
    : id_(id),
      type_(std::move(type)),
      level_(level),
      unitsCount_(static_cast<float>(initialCount)),
      faction_(faction),
      position_(position),
      eventBrambleSiegeTowerChanged_(this) {
    LoadConfig();
    // Needs config_ loaded, as the kind of row decides which abilities are made.
    abilities_ = TowerAbilityFactory::CreateAbilities(this, battlefield);
    if (unitsCount_ < 0.0f) {
        unitsCount_ = static_cast<float>(config_->Capacity());
    }
    CheckUpgrade();
}

Tower::~Tower() = default;

void Tower::PublishChanged() {
    Bus().Publish(eventBrambleSiegeTowerChanged_);
}

void Tower::Update(float dt) {
    for (const auto& ability : abilities_) {
        ability->UpdateAbility(dt);
    }
    if (!upgrading_) {
        return;
    }
    upgradeTime_ -= dt;
    if (upgradeTime_ <= 0.0f) {
        // Cleared before CheckUpgrade below, which refuses any tower still upgrading.
        upgrading_ = false;
        level_ += 1;
        LoadConfig();
        ReinitializeAbilities();
        CheckUpgrade();
        PublishChanged();
        EventBrambleSiegeTowerUpgradeCompleted completed(this);
        Bus().Publish(completed);
    }
}

void Tower::AddUnits(const BrambleSiegeUnit& unit, int32_t count) {
    if (unit.Faction() == faction_) {
        unitsCount_ += static_cast<float>(count);
    } else {
        // Ten units of attack 2 against defence 4 count as 5. A garrison of 8 keeps 3; a garrison
        // of 3 falls and the attacker holds it with 2.
        const float attack = unit.Config()->Attack() * static_cast<float>(count) / config_->Defence();
        // A tie captures too.
        if (unitsCount_ <= attack) {
            // Sent while the tower still has its old owner, count and level.
            EventBrambleSiegeTowerBeforeCapture before(this, faction_, unit.Faction());
            Bus().Publish(before);
            // Capture ends a running upgrade, and the units paid for it are not given back.
            upgrading_ = false;
            faction_ = unit.Faction();
            // At least one unit stays: 5 against 5 would otherwise leave the new owner with none.
            unitsCount_ = std::max(attack - unitsCount_, 1.0f);
            level_ = 1;
            LoadConfig();
            ReinitializeAbilities();
            EventBrambleSiegeTowerCaptured captured(this, faction_, unit.Faction());
            Bus().Publish(captured);
        } else {
            unitsCount_ -= attack;
        }
    }
    CheckUpgrade();
    EventBrambleSiegeUnitAdded added(this, unit.Faction(), count);
    Bus().Publish(added);
    PublishChanged();
}

void Tower::ProduceUnits(int32_t count) {
    // Attacks leave fractions, and rounding up removes them: 4.3 plus 1 becomes 6, while 4.3 with
    // a count of -1 becomes 4.
    unitsCount_ = std::ceil(unitsCount_ + static_cast<float>(count));
    CheckUpgrade();
    PublishChanged();
}

void Tower::RemoveUnits(int32_t count) {
    unitsCount_ -= static_cast<float>(count);
    CheckUpgrade();
    PublishChanged();
}

void Tower::Upgrade() {
    if (canUpgrade_) {
        // Listeners to this event still see the count before the cost is taken.
        EventBrambleSiegeTowerUpgradeStarted started(this);
        Bus().Publish(started);
        upgrading_ = true;
        unitsCount_ -= static_cast<float>(config_->UpgradeCost());
        upgradeTime_ = config_->UpgradeDurationInSeconds();
        // With upgrading_ set this clears canUpgrade_, so a second call cannot charge again.
        CheckUpgrade();
    }
    PublishChanged();
}

void Tower::CheckUpgrade() {
    // A missing row for the next level means the tower is at its highest.
    canUpgrade_ = !upgrading_ && unitsCount_ >= static_cast<float>(config_->UpgradeCost()) &&
                  TowerLevelsHelper::GetTowerConfig(type_, level_ + 1) != nullptr;
}

void Tower::Changed() {
    for (const auto& ability : abilities_) {
        ability->Changed();
    }
}

void Tower::ReinitializeAbilities() {
    for (const auto& ability : abilities_) {
        ability->Reinitialize();
    }
}

void Tower::LoadConfig() {
    config_ = TowerLevelsHelper::GetTowerConfig(type_, level_);
}

float Tower::UpgradePercent() const {
    // Read against the current row's duration: 5 seconds left of 20 gives 0.25. It has meaning
    // only while an upgrade runs.
    return upgradeTime_ / config_->UpgradeDurationInSeconds();
}

int32_t Tower::UnitsCountForUI() const {
    // Rounded up so that a garrison of 0.2 shows as 1 and not as empty.
    return static_cast<int32_t>(std::ceil(unitsCount_));
}

}  // namespace BrambleSiege::Gameplay::Data
