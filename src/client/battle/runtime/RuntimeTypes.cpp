/*
 * Puts the overlay components and settings types of battle runtime into the resource type
 * registry, in a single guarded pass that may be requested repeatedly.
 */
#include "client/battle/runtime/RuntimeTypes.h"

#include <mutex>

#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroDragController.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/runtime/UIHeroCooldownBar.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterBattleRuntimeTypes() {
    static std::once_flag once;
    // Callers that arrive while the first pass is running wait for it, and later callers skip the
    // list, so each return means the types are registered. If a registration throws, the flag
    // stays unset and the next call runs the list again from the top.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<Gameplay::HeroPoint>();
        Platform::ResourceTypes::Register<Gameplay::HeroPointsSettings>();
        Platform::ResourceTypes::Register<UIHeroHealthBar>();
        Platform::ResourceTypes::Register<HealthBarSettings>();
        Platform::ResourceTypes::Register<HeroDragController>();
        Platform::ResourceTypes::Register<ArmyCellView>();
        Platform::ResourceTypes::Register<CellEffect>();
        Platform::ResourceTypes::Register<CellVisualizerSettings>();
        Platform::ResourceTypes::Register<UIUnitHpBarDamage>();
        Platform::ResourceTypes::Register<UIUnitHpBar>();
        Platform::ResourceTypes::Register<UIHeroCooldownBar>();
    });
}

}  // namespace Client
