#pragma once
// The boss pull on one unit: its stage and the ids of the timers that drive the stages. No
// state machine runs it; its service writes State directly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/combat/AoeDamageMachineState.h"
#include "battle/kernel/EnumNames.h"
#include "config/battle/AbilityAoePullConfig.h"

namespace Battle {

class AoePullMachineState : public AoeDamageMachineState {
public:
    enum class PullStageState : int32_t { NotStarted = 0, Pulling = 1, Fire = 2, Cooldown = 3 };

    AoePullMachineState(Unit& unit, const ::Model::Configs::AbilityAoePullConfig& config, IServiceLocator& locator);
    ~AoePullMachineState() override;

    std::string_view MachineStateTypeName() const override { return "Battle.AoePullMachineState"; }

    // Also ends a pull under way: the field's steering is handed back and the ability may be
    // picked again at once, without a cooldown.
    void Reset() override;
    std::string ToString() const override;

    // Set by the service between handing the field to the pull and handing it back.
    void SetPullActivated(bool value) { pullActivated_ = value; }
    bool PullActivated() const { return pullActivated_; }

    const ::Model::Configs::AbilityAoePullConfig* Config;
    PullStageState PullState = PullStageState::NotStarted;
    std::string PullCompleteTimerId;
    std::string AnimationCompleteTimerId;

private:
    void KillStageTimers();

    bool pullActivated_ = false;
};

template <>
struct EnumNameTable<AoePullMachineState::PullStageState> {
    static constexpr std::array<std::string_view, 4> Names = {"NotStarted", "Pulling", "Fire", "Cooldown"};
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoePullMachineState, "Battle.AoePullMachineState")
