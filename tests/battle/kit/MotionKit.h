#pragma once
// Doubles of the animation and move services for tests that run attack state machines
// without a view: animation lengths the test sets, and moves that move nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/EnumNames.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"

namespace Battle::TestKit {

// Animation lengths the test sets; every played or reset animation goes to the journal.
class RecordingAnimations final : public IAnimationService {
public:
    std::optional<FixMath::F64> GetSwingProportion(Unit& /*unit*/, CharacterAnimationType type) override {
        return SwingOf(type);
    }
    FixMath::F64 GetSwingDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return {}; }
    FixMath::F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType type) override {
        auto found = Lengths.find(type);
        return found == Lengths.end() ? FixMath::F64::Zero : found->second;
    }
    void ForceSetAnimationFlag(Unit& /*unit*/, bool /*flag*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType type, FixMath::F64 /*duration*/) override {
        Journal.push_back("play " + EnumName(type));
    }
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType type, bool /*isSetPrevAnimation*/) override {
        Journal.push_back("reset " + EnumName(type));
    }
    void UpdateIdle(Unit& /*unit*/) override {}
    void UpdateTeleport(Unit& /*unit*/) override {}
    std::optional<FixMath::F64> GetSwingProportion(const std::string& /*key*/, CharacterAnimationType type) override {
        return SwingOf(type);
    }
    std::optional<FixMath::F64> SwingOf(CharacterAnimationType type) const {
        auto found = Swings.find(type);
        return found == Swings.end() ? std::nullopt : std::optional<FixMath::F64>(found->second);
    }

    std::map<CharacterAnimationType, FixMath::F64> Lengths;
    std::map<CharacterAnimationType, FixMath::F64> Swings;
    std::vector<std::string> Journal;
};

// Moves nothing; the rush abilities write positions themselves. Charge mode reaches the agent.
class StillMoves final : public IMoveService {
public:
    void Stop(Unit&) override {}
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, FixMath::F64Vec3, FixMath::F64, bool) override {}
    FixMath::F64Vec3 InverseTransformPoint(Unit&, FixMath::F64Vec3 point) override { return point; }
    void LookAt(Unit&, FixMath::F64Vec3) override {}
    void Teleport(Unit&, FixMath::F64Vec3) override {}
    void SetChargeMode(Unit& unit, bool on) override {
        if (unit.NavigationAgent) {
            unit.NavigationAgent->SetIsChargeMode(on);
        }
    }
    bool CanMove(Unit&) override { return Movable; }
    bool Movable = true;
};

}  // namespace Battle::TestKit
