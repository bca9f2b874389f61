#pragma once
// Every shared battle data registry a battle resolves, and the container that owns one of each.

#include "battle/data/AbilityPivotSharedDataRegistry.h"
#include "battle/data/BallisticSharedDataRegistry.h"
#include "battle/data/BattleConfigsContainer.h"
#include "battle/data/CharacterAnimationSharedDataRegistry.h"
#include "battle/data/DeathSettingsSharedDataRegistry.h"
#include "battle/data/FormationSharedDataRegistry.h"
#include "battle/data/IBattleConfigManagerDataProvider.h"
#include "battle/data/LocationSharedDataRegistry.h"
#include "battle/data/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "battle/regression/AutoTestsSharedDataRegistry.h"
