#pragma once
// Unit combat core and battle-wide systems not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/BaseAttackService.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/Placeholder.h"
#include "battle/world/AnimationService.h"
#include "battle/world/IBattleReportService.h"

// The macro takes the namespace and the class separately, while the text joins them with a dot:
// UnitRaySystem in Battle is Battle.UnitRaySystem. A rename has to change both spellings.
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitRaySystem, "Battle.UnitRaySystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitLightningSystem, "Battle.UnitLightningSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitDarknessDebuffAreaSystem, "Battle.UnitDarknessDebuffAreaSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitAoeAggressionSystem, "Battle.UnitAoeAggressionSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitBleedAreaSystem, "Battle.UnitBleedAreaSystem")


EMBER_PLACEHOLDER_ATTACK_SERVICE(RayAttackService, "Battle.RayAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(MeleePoisonAttackService, "Battle.MeleePoisonAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(AoeAggressionAttackService, "Battle.AoeAggressionAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(BleedAttackService, "Battle.BleedAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(RayPoisonAttackService, "Battle.RayPoisonAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(RangeFlameAttackService, "Battle.RangeFlameAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(LightningAttackService, "Battle.LightningAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(DarknessRangeAttackService, "Battle.DarknessRangeAttackService")
EMBER_PLACEHOLDER_ATTACK_SERVICE(UndeadAoeAttackService, "Battle.UndeadAoeAttackService")
