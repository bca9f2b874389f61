/*
 * Decides from the battlefield's active unit counts alone whether a battle may start and which
 * side has won.
 */
#include "battle/setup/BattleCriteria.h"

#include "battle/world/Battlefield.h"

namespace Battle {

bool UnitCountHelper::GroupHasNoUnits(const Battlefield& battlefield, CharacterGroup& winner) {
    // This test must stay first: at 0 against 0 the player wins.
    if (battlefield.ActiveEnemyCount == 0) {
        winner = CharacterGroup::Player;
        return true;
    }
    if (battlefield.ActivePlayerCount == 0) {
        winner = CharacterGroup::Enemy;
        return true;
    }
    winner = CharacterGroup::Player;
    return false;
}

bool PlayerHaveUnitsStartBattleCriteria::IsCanStart(Battlefield& battlefield) {
    return battlefield.ActivePlayerCount > 0;
}

}  // namespace Battle
