/*
 * Keeps the figures of one archer tower level in members behind getters and setters, many of them
 * also reachable through the tower interface. Tower type, view and unit are stored as keys, and
 * the matching Ref methods look up the rows those keys name in the config manager's tables.
 * Declaration lists the stored members with their names and pairs each of the three keys with its
 * Ref method. A key has to be set before its Ref method can find the row.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/battle/IBsTower.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

// One level of an archer tower type: holds units and shoots at passing enemies.
class BsTowerArcherLevelConfig : public IConfig, public IBsTower {
public:
    std::string_view ConfigName() const override { return "bsTowerArcherLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The tower type.
    const std::string& TowerId() const override { return towerId_; }
    void SetTowerId(std::string value) { towerId_ = std::move(value); }
    // Unlike TemplateRef and UnitIdRef this is not an override, so code that holds only the
    // interface gets the type's key from TowerId and not its row.
    BsTowerIdConfig* TowerIdRef() const {
        return towerIdRef_.Get(*this, towerId_, &IConfigManager::BsTowerIdTable);
    }

    // From 1; a tower upgrades only while a row for Level + 1 exists.
    int32_t Level() const override { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    // Units held normally; above it the count decays.
    int32_t Capacity() const override { return capacity_; }
    void SetCapacity(int32_t value) { capacity_ = value; }

    // The tower's view at this level.
    const std::string& Template() const { return template_; }
    void SetTemplate(std::string value) { template_ = std::move(value); }
    ResourceBundleTemplateConfig* TemplateRef() const override {
        return templateRef_.Get(*this, template_, &IConfigManager::ResourceBundleTemplateTable);
    }

    // Time between two units lost above Capacity.
    float UnitDecreaseCooldownInSec() const override { return unitDecreaseCooldownInSec_; }
    void SetUnitDecreaseCooldownInSec(float value) { unitDecreaseCooldownInSec_ = value; }

    // The units that leave this tower.
    const std::string& UnitId() const { return unitId_; }
    void SetUnitId(std::string value) { unitId_ = std::move(value); }
    BsUnitConfig* UnitIdRef() const override {
        return unitIdRef_.Get(*this, unitId_, &IConfigManager::BsUnitTable);
    }

    // Units held to start the upgrade, spent when it starts.
    int32_t UpgradeCost() const override { return upgradeCost_; }
    void SetUpgradeCost(int32_t value) { upgradeCost_ = value; }

    // A float, so a duration such as 2.5 seconds keeps its fraction, while UpgradeCost is a whole
    // number of units.
    float UpgradeDurationInSeconds() const override { return upgradeDurationInSeconds_; }
    void SetUpgradeDurationInSeconds(float value) { upgradeDurationInSeconds_ = value; }

    // Divisor of an arriving attack.
    float Defence() const override { return defence_; }
    void SetDefence(float value) { defence_ = value; }

    // Damage of each arrow.
    float Attack() const { return attack_; }
    void SetAttack(float value) { attack_ = value; }

    // Like Attack and AttackRadius this is not an override: a caller needs this concrete class,
    // not just the tower interface, to read the shooting figures.
    float AttackCooldownInSec() const { return attackCooldownInSec_; }
    void SetAttackCooldownInSec(float value) { attackCooldownInSec_ = value; }

    // Range of the arrows, compared squared.
    float AttackRadius() const { return attackRadius_; }
    void SetAttackRadius(float value) { attackRadius_ = value; }

    // A new stored value needs its member, its accessors and an entry in this list; without the
    // entry the declaration does not know the member.
    static const ConfigDeclaration<BsTowerArcherLevelConfig>& Declaration() {
        using D = ConfigDeclaration<BsTowerArcherLevelConfig>;
        using C = BsTowerArcherLevelConfig;
        // Constructed once, on the first call, and then shared by all rows of this type; the
        // language makes concurrent first callers wait until it is complete.
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::towerId_, &C::TowerIdRef>("towerId", "TowerId"),
            D::Field<&C::level_>("level", "Level"),
            D::Field<&C::capacity_>("capacity", "Capacity"),
            D::Reference<&C::template_, &C::TemplateRef>("template", "Template"),
            D::Field<&C::unitDecreaseCooldownInSec_>("unitDecreaseCooldownInSec",
                                                     "UnitDecreaseCooldownInSec"),
            D::Reference<&C::unitId_, &C::UnitIdRef>("unitId", "UnitId"),
            D::Field<&C::upgradeCost_>("upgradeCost", "UpgradeCost"),
            D::Field<&C::upgradeDurationInSeconds_>("upgradeDurationInSeconds", "UpgradeDurationInSeconds"),
            D::Field<&C::defence_>("defence", "Defence"),
            D::Field<&C::attack_>("attack", "Attack"),
            D::Field<&C::attackCooldownInSec_>("attackCooldownInSec", "AttackCooldownInSec"),
            D::Field<&C::attackRadius_>("attackRadius", "AttackRadius"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string towerId_;
    // The numbers start at 0, so a newly made row has defined values before it is filled. Level 0
    // lies below the first real level, 1.
    int32_t level_ = 0;
    int32_t capacity_ = 0;
    std::string template_;
    float unitDecreaseCooldownInSec_ = 0.0f;
    std::string unitId_;
    int32_t upgradeCost_ = 0;
    float upgradeDurationInSeconds_ = 0.0f;
    float defence_ = 0.0f;
    float attack_ = 0.0f;
    float attackCooldownInSec_ = 0.0f;
    float attackRadius_ = 0.0f;
    // One lazy reference for each of the three key strings. They are not entries of their own in
    // Declaration, which reaches them through the Ref methods.
    LazyRef<BsTowerIdConfig> towerIdRef_;
    LazyRef<ResourceBundleTemplateConfig> templateRef_;
    LazyRef<BsUnitConfig> unitIdRef_;
};

}  // namespace Model::Configs
