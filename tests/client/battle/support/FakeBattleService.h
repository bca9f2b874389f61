#pragma once
// A battle service that only answers what the presentation asks: the mode, the record and
// whether a war runs; it keeps the contexts set up and counts the cancelled wars.

#include <memory>
#include <string>
#include <vector>

#include "battle/world/IBattleService.h"
#include "records/modes/BattleInfo.h"

namespace Client::Tests {

class FakeBattleService final : public Battle::IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return &Info; }
    Battle::CharacterGroup WinnerGroup() const override { return Battle::CharacterGroup::Player; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Mode; }
    bool IsWarRunning() const override { return WarRunning; }
    void SetupContext(std::shared_ptr<Battle::BattleContext> context) override { Contexts.push_back(std::move(context)); }
    void StartWar() override { WarRunning = true; }
    int32_t PlayerUnitsCount() const override { return Players; }
    int32_t EnemyUnitsCount() const override { return Enemies; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    Battle::BattleResult CancelWar() override {
        ++Cancels;
        return {};
    }
    void FreeResources() override {
        if (Calls != nullptr) Calls->push_back("FreeResources");
    }
    void SetFlagPosition(FixMath::F64Vec3) override {}

    Meta::Modes::BattleInfo Info;
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::Campaign;
    bool WarRunning = false;
    std::vector<std::shared_ptr<Battle::BattleContext>> Contexts;
    int Cancels = 0;
    int32_t Players = 0;
    int32_t Enemies = 0;
    // When given, the calls that free the battle are written here.
    std::vector<std::string>* Calls = nullptr;
};

}  // namespace Client::Tests
