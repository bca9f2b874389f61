#pragma once

namespace Model::Configs {

// Carried by the rows merged into BattleFieldAbilityTable.
class IBattleFieldAbility {
public:
    virtual ~IBattleFieldAbility() = default;

protected:
    IBattleFieldAbility() = default;
    IBattleFieldAbility(const IBattleFieldAbility&) = default;
    IBattleFieldAbility& operator=(const IBattleFieldAbility&) = default;
};

}  // namespace Model::Configs
