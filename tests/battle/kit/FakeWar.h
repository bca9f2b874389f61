#pragma once
// A battle service that knows only whether the war runs, in which mode, the active units per
// side and the record it was set up with (none unless the test gives one).

#include <cstdint>
#include <memory>

#include "battle/world/IBattleService.h"
#include "math/F64Vec3.h"

namespace Battle::TestKit {

class FakeWar final : public IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return Info.get(); }
    CharacterGroup WinnerGroup() const override { return CharacterGroup::Player; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Mode; }
    bool IsWarRunning() const override { return Running; }
    void SetupContext(std::shared_ptr<BattleContext>) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return PlayerUnits; }
    int32_t EnemyUnitsCount() const override { return EnemyUnits; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    void SetFlagPosition(FixMath::F64Vec3) override {}
    BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}

    bool Running = true;
    // The active units per side, as the test sets them.
    int32_t PlayerUnits = 0;
    int32_t EnemyUnits = 0;
    Meta::Modes::BattleMode Mode{};
    std::shared_ptr<Meta::Modes::BattleInfo> Info;
};

}  // namespace Battle::TestKit
