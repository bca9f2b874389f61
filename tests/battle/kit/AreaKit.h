#pragma once
// The area systems over hand-placed units: the registry of UnitKit, a war that runs or not as
// the test says, a boss the test names, the area id sequence and recording health and stun
// services.

#include <memory>
#include <string>
#include <vector>

#include "FakeWar.h"
#include "UnitKit.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/world/IBattleService.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/ITransform.h"

namespace Battle::TestKit {

// A projectile the test moves by hand.
class FakeProjectile final : public ITransform {
public:
    explicit FakeProjectile(FixMath::F64Vec3 position) : At(position) {}
    FixMath::F64Vec3 Position() const override { return At; }
    void SetPosition(FixMath::F64Vec3 value) override { At = value; }
    FixMath::F64Quat Rotation() const override { return Turn; }
    void SetRotation(FixMath::F64Quat value) override { Turn = value; }
    FixMath::F64Vec3 At;
    FixMath::F64Quat Turn = FixMath::F64Quat::Identity();
};

// Flag bounds x and z in [-5, 5], without the rest of a location.
class BoxLocation final : public LocationWrap {
public:
    BoxLocation() {
        auto data = std::make_shared<LocationSharedData>();
        data->Bounds.Width = FixMath::F64(10);
        data->Bounds.Height = FixMath::F64(10);
        SetCurrentSharedData("box", data);
    }
    void Initialize(IServiceLocator& /*locator*/) override {}
};

struct AreaKit : UnitKit {
    explicit AreaKit(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs = ManualJobs())
        : UnitKit(std::move(jobs)) {
        Locator.Register<IBattleService>(War);
        Locator.Register<BossPlayerAbilityFactory>();
        Locator.Register<BattleBossManager>(Bosses);
        Locator.Register<HealthService>(Health);
        Locator.Register<StunService>(Stuns);
        Locator.Register<AreaIdSequence>();
        Ids = Locator.GetInstance<AreaIdSequence>();
    }

    // The system, made and initialised on this locator.
    template <class S>
    std::shared_ptr<S> System() {
        auto system = std::make_shared<S>();
        system->Initialize(Locator);
        return system;
    }

    std::shared_ptr<FakeWar> War = std::make_shared<FakeWar>();
    std::shared_ptr<BattleBossManager> Bosses = std::make_shared<BattleBossManager>();
    std::shared_ptr<RecordingHealthService> Health = std::make_shared<RecordingHealthService>();
    std::shared_ptr<RecordingStunService> Stuns = std::make_shared<RecordingStunService>();
    std::shared_ptr<AreaIdSequence> Ids;
};

}  // namespace Battle::TestKit
