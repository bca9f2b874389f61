#pragma once
// The rules that start and end a battle, handed to the battlefield with the armies; the
// battle setup gives each mode its own.

#include <cstdint>

#include "battle/units/CharacterGroup.h"

namespace Battle {

class Battlefield;

// When the battlefield service asks whether the battle is over.
enum class FinishBattleCheckStrategy : int32_t {
    UnitKill = 0,
    Tick = 1,
};

class IBattleStartCriteria {
public:
    virtual ~IBattleStartCriteria() = default;
    virtual bool IsCanStart(Battlefield& battlefield) = 0;
};

class IBattleFinishCriteria {
public:
    virtual ~IBattleFinishCriteria() = default;
    // True when over; winner is then the winning side.
    virtual bool IsFinished(Battlefield& battlefield, CharacterGroup& winner) = 0;
    virtual FinishBattleCheckStrategy CheckStrategy() const = 0;
};

}  // namespace Battle
