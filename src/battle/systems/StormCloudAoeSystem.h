#pragma once
// The storm clouds: each searches the enemies under it and strikes one of them at random with
// a lightning, an instant area hit around that unit; a while later it searches again, until
// its lightnings are spent or a search finds nobody.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleRandom;
class BattleTimerService;
class EventWarManagerWarEnded;
class StormCloudMachineState;
class UnitAreaOfEffectSystem;

class StormCloudAoeSystem : public UnitAreaSystem<StormCloudAoeSystem> {
public:
    static constexpr const char* VfxTemplateKey = "StormCloudAoeSystem_vfxTemplateKey";
    static constexpr const char* AoeIdMetaName = "aoeId";
    static constexpr const char* StormRadiusMetaName = "stormRadius";

    StormCloudAoeSystem() = default;
    ~StormCloudAoeSystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.StormCloudAoeSystem"; }

    void AddAoe(StormCloudMachineState& state);
    // One search under the cloud; returns its area id.
    int32_t AddCloudAoe(StormCloudMachineState& state);
    void AddLightningAoe(StormCloudMachineState& cloudState, FixMath::F64Vec3 lightningPosition,
                         CharacterGroup aoeGroup, int32_t aoeId);
    void Stop(StormCloudMachineState& state, int32_t aoeId);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void ResetValues() override;

private:
    void OnWarEnded(const EventWarManagerWarEnded& event);
    // One effect call, rewritten for every cloud: its key and meta keep their room.
    EventVFXCall& VfxCall();

    // Entries outlive their areas: every handled search walks them all.
    Utils::OrderedCollections::OrderedDictionary<int32_t, StormCloudMachineState*> cloudStates_;
    // Not owned: locator services.
    BattleTimerService* timerService_ = nullptr;
    UnitAreaOfEffectSystem* unitAreaOfEffectSystem_ = nullptr;
    BattleRandom* battleRandom_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::vector<std::pair<int32_t, StormCloudMachineState*>> walk_;
    std::optional<EventVFXCall> vfxCall_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StormCloudAoeSystem, "Battle.StormCloudAoeSystem")
