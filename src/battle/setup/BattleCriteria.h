#pragma once
// The rules that start and end a battle, handed to the battlefield with the armies; the
// battle setup gives each mode its own. The stateless ones are made anew for every context.

#include <cstdint>
#include <memory>

#include "battle/world/CharacterGroup.h"

namespace Battle {

class Battlefield;

// When the battlefield service asks whether the battle is over.
enum class FinishBattleCheckStrategy : int32_t {
    UnitKill = 0,
    Tick = 1,
};

class IStartBattleCriteria {
public:
    virtual ~IStartBattleCriteria() = default;
    virtual bool IsCanStart(Battlefield& battlefield) = 0;
};

class IFinishBattleCriteria {
public:
    virtual ~IFinishBattleCriteria() = default;
    // True when over; winner is set in every case.
    virtual bool IsFinished(Battlefield& battlefield, CharacterGroup& winner) = 0;
    virtual FinishBattleCheckStrategy CheckStrategy() const = 0;
};

class UnitCountHelper {
public:
    // A side without active units has lost; with both sides empty the player wins.
    static bool GroupHasNoUnits(const Battlefield& battlefield, CharacterGroup& winner);
};

class NoneUnitsStartBattleCriteria final : public IStartBattleCriteria {
public:
    static std::shared_ptr<NoneUnitsStartBattleCriteria> Instance() {
        return std::make_shared<NoneUnitsStartBattleCriteria>();
    }
    bool IsCanStart(Battlefield& /*battlefield*/) override { return true; }
};

class PlayerHaveUnitsStartBattleCriteria final : public IStartBattleCriteria {
public:
    static std::shared_ptr<PlayerHaveUnitsStartBattleCriteria> Instance() {
        return std::make_shared<PlayerHaveUnitsStartBattleCriteria>();
    }
    bool IsCanStart(Battlefield& battlefield) override;
};

// Normal modes: over when one side has no active units.
class NoUnits final : public IFinishBattleCriteria {
public:
    static std::shared_ptr<NoUnits> Instance() { return std::make_shared<NoUnits>(); }
    bool IsFinished(Battlefield& battlefield, CharacterGroup& winner) override {
        return UnitCountHelper::GroupHasNoUnits(battlefield, winner);
    }
    FinishBattleCheckStrategy CheckStrategy() const override { return FinishBattleCheckStrategy::UnitKill; }
};

// Auto tests: never over by itself; the caller stops stepping or cancels the war.
class Endless final : public IFinishBattleCriteria {
public:
    static std::shared_ptr<Endless> Instance() { return std::make_shared<Endless>(); }
    bool IsFinished(Battlefield& /*battlefield*/, CharacterGroup& winner) override {
        winner = CharacterGroup::Player;
        return false;
    }
    FinishBattleCheckStrategy CheckStrategy() const override { return FinishBattleCheckStrategy::UnitKill; }
};

}  // namespace Battle
