#pragma once
// Every shared battle data registry a battle resolves, and the container that owns one of each.

#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
