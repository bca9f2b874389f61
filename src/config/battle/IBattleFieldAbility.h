#pragma once
#include <cstdint>
#include <vector>

namespace Model::Configs {

// A battlefield ability of a whole battle.
class IBattleFieldAbility {
public:
    virtual ~IBattleFieldAbility() = default;

    // The numbers the battlefield-ability UI shows.
    virtual std::vector<int32_t> GetBattlefieldAbilityValues() const = 0;

protected:
    IBattleFieldAbility() = default;
    IBattleFieldAbility(const IBattleFieldAbility&) = default;
    IBattleFieldAbility& operator=(const IBattleFieldAbility&) = default;
};

}  // namespace Model::Configs
