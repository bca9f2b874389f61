#pragma once
// The rules that start and end a battle, handed to the battlefield with the armies. Shells
// for now; the battle setup fills them in.

namespace Battle {

class IBattleStartCriteria {
public:
    virtual ~IBattleStartCriteria() = default;
};

class IBattleFinishCriteria {
public:
    virtual ~IBattleFinishCriteria() = default;
};

}  // namespace Battle
