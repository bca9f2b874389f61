/*
 * Registers a group of battle systems by type, without creating them here. Each of them also
 * appears in the list in RegisterPlayerAbilitiesAndStepOrder, which decides when it runs within a
 * step. A system added here but not there would be known to the locator yet absent from that list.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/navigation/UnitsPositionUpdater.h"
#include "battle/systems/DevourSystem.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/systems/PoisonDebuffPuddlesTargeterSystem.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/systems/ToadJumpSystem.h"
#include "battle/systems/UndeadAoeSystem.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/systems/UnitSpiritTeleportSystem.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

// The order of these lines is not the step order. UnitsPositionUpdater is registered twelfth but
// heads the step list, and TentacleGrabSystem comes before TentacleSearchAreaSystem here but after
// it there.
void RegisterLateSystems(ServiceLocatorCore& locator) {
    locator.Register<UnitMultiShotDebuffSystem>();
    locator.Register<UnitSpiritTeleportSystem>();
    locator.Register<SleepSystem>();
    locator.Register<ToadJumpSystem>();
    locator.Register<DevourSystem>();
    locator.Register<PoisonDebuffPuddlesSystem>();
    locator.Register<PoisonDebuffPuddlesTargeterSystem>();
    locator.Register<PullClawsSystem>();
    locator.Register<ThrowAoeSystem>();
    locator.Register<TentacleGrabSystem>();
    locator.Register<TentacleSearchAreaSystem>();
    locator.Register<UnitsPositionUpdater>();
    locator.Register<UndeadAoeSystem>();
    locator.Register<UndeadCloudSystem>();
}

}  // namespace Battle::DependencyGroups
