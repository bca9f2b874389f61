#pragma once
// Unit combat core and battle-wide systems not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include "battle/core/Placeholder.h"
#include "battle/units/AnimationService.h"
#include "battle/units/AttackStateUpdater.h"
#include "battle/units/IBattleReportService.h"
#include "battle/units/ISpecialAbilityService.h"

EMBER_PLACEHOLDER_SYSTEM(Battle, UnitRaySystem, "Battle.UnitRaySystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitLightningSystem, "Battle.UnitLightningSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitDarknessDebuffAreaSystem, "Battle.UnitDarknessDebuffAreaSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitAoeAggressionSystem, "Battle.UnitAoeAggressionSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UnitBleedAreaSystem, "Battle.UnitBleedAreaSystem")

EMBER_PLACEHOLDER_INTERFACE(Battle, BaseAttackService, "Battle.BaseAttackService")

EMBER_PLACEHOLDER_SERVICE(Battle, UnitFactory, "Battle.UnitFactory")
EMBER_PLACEHOLDER_SERVICE(Battle, UnitSquadFactory, "Battle.UnitSquadFactory")
EMBER_PLACEHOLDER_SERVICE(Battle, DefaultAttackStateMachine, "Battle.DefaultAttackStateMachine")

EMBER_PLACEHOLDER_SERVICE_OF(Battle, MeleeAttackService, ::Battle::BaseAttackService, "Battle.MeleeAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, RayAttackService, ::Battle::BaseAttackService, "Battle.RayAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, MeleePoisonAttackService, ::Battle::BaseAttackService, "Battle.MeleePoisonAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, AoeAggressionAttackService, ::Battle::BaseAttackService, "Battle.AoeAggressionAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, BleedAttackService, ::Battle::BaseAttackService, "Battle.BleedAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, RangeAttackService, ::Battle::BaseAttackService, "Battle.RangeAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, RayPoisonAttackService, ::Battle::BaseAttackService, "Battle.RayPoisonAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, RangePierceAttackService, ::Battle::BaseAttackService, "Battle.RangePierceAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, RangeFlameAttackService, ::Battle::BaseAttackService, "Battle.RangeFlameAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, LightningAttackService, ::Battle::BaseAttackService, "Battle.LightningAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, PierceFireAttackService, ::Battle::BaseAttackService, "Battle.PierceFireAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, DarknessRangeAttackService, ::Battle::BaseAttackService, "Battle.DarknessRangeAttackService")
EMBER_PLACEHOLDER_SERVICE_OF(Battle, UndeadAoeAttackService, ::Battle::BaseAttackService, "Battle.UndeadAoeAttackService")
