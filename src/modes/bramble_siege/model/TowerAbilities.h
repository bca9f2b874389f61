#pragma once
// What makes towers act every step: factories produce up to capacity, every tower sheds units
// above it, archers shoot at foreign units in reach. Abilities change the tower only through
// ProduceUnits and hit units directly; they never publish themselves.

#include <memory>
#include <vector>

#include "modes/bramble_siege/model/Notification.h"

namespace Model::Configs {
class BsTowerArcherLevelConfig;
}

namespace BrambleSiege::Gameplay::Data {

class Battlefield;
class BrambleSiegeUnit;
class Tower;

class ITowerAbility {
public:
    virtual ~ITowerAbility();
    virtual void UpdateAbility(float dt) = 0;
    // The tower changed: re-evaluate.
    virtual void Changed() = 0;
    // The level row changed: reload its values.
    virtual void Reinitialize() = 0;

protected:
    ITowerAbility() = default;
};

// Moves the garrison one unit at a time every cooldown while CanProduce holds.
class TowerUnitsEqualizerBaseAbility : public ITowerAbility {
public:
    ~TowerUnitsEqualizerBaseAbility() override;
    void UpdateAbility(float dt) override;
    void Changed() override;
    void Reinitialize() override;

    bool IsProducing() const { return isProducing_; }

protected:
    explicit TowerUnitsEqualizerBaseAbility(Data::Tower* tower) : tower_(tower) {}
    // The construction steps that call the derived kind; each derived constructor runs it.
    void Initialize();

    virtual float GetCooldown() const = 0;
    virtual bool CanProduce() const = 0;
    virtual void ChangeUnits() = 0;

    Data::Tower* tower_;

private:
    float cooldownInSec_ = 0.0f;
    bool isProducing_ = false;
    float deltaTime_ = 0.0f;
};

class FactoryTowerAbility final : public TowerUnitsEqualizerBaseAbility {
public:
    explicit FactoryTowerAbility(Data::Tower* tower);
    ~FactoryTowerAbility() override;

protected:
    float GetCooldown() const override;
    bool CanProduce() const override;
    void ChangeUnits() override;
};

class OverflowTowerAbility final : public TowerUnitsEqualizerBaseAbility {
public:
    explicit OverflowTowerAbility(Data::Tower* tower);
    ~OverflowTowerAbility() override;

protected:
    float GetCooldown() const override;
    bool CanProduce() const override;
    void ChangeUnits() override;
};

class ArcherTowerAbility final : public ITowerAbility {
public:
    static constexpr float CooldownUpdateInRadius = 0.16f;
    static constexpr int DefaultUnitIndex = -1;
    static constexpr float ArrowSpeed = 30.0f;

    // An arrow keeps its target alive until it lands, wherever the unit went meanwhile.
    struct ArrowInfo {
        float Duration = 0.0f;
        std::shared_ptr<BrambleSiegeUnit> Target;
        float Damage = 0.0f;
        float Time = 0.0f;
        bool IsFinished() const { return Time >= Duration; }
    };
    using Arrow = std::shared_ptr<ArrowInfo>;

    ArcherTowerAbility(Data::Tower* tower, Data::Battlefield* battlefield);
    ~ArcherTowerAbility() override;

    void UpdateAbility(float dt) override;
    void Changed() override;
    void Reinitialize() override;

    // The nearest foreign unit within reach (the earlier one on a tie), or null.
    std::shared_ptr<BrambleSiegeUnit> FindTarget() const;
    static const ArrowInfo* GetArrowInfoKey(const Arrow& arrow) { return arrow.get(); }
    static bool IsArrowInfoFinished(const Arrow& arrow) { return arrow->IsFinished(); }

    float Damage() const;
    float AttackCooldownInSec() const;
    const std::vector<Arrow>& Arrows() const { return arrows_; }

    Notification<const Arrow&>& Fired() { return fired_; }
    Notification<bool>& UnitInRadius() { return unitInRadius_; }

private:
    const Model::Configs::BsTowerArcherLevelConfig& Row() const;
    void UpdateRadius(float dt);
    void UpdateAttack(float dt);
    void UpdateArrows(float dt);

    Data::Tower* tower_;
    Data::Battlefield* battlefield_;
    float attackRadiusSqr_ = 0.0f;
    std::vector<Arrow> arrows_;
    float cooldownUpdateInRadius_ = 0.0f;
    float cooldownAttack_ = 0.0f;
    bool isFoundInFrame_ = false;
    std::shared_ptr<BrambleSiegeUnit> foundUnit_;
    Notification<const Arrow&> fired_;
    Notification<bool> unitInRadius_;
};

class TowerAbilityFactory {
public:
    // By the kind of the tower's current row: a factory or an archer ability, then the overflow.
    static std::vector<std::unique_ptr<ITowerAbility>> CreateAbilities(Data::Tower* tower, Data::Battlefield* battlefield);
};

}  // namespace BrambleSiege::Gameplay::Data
