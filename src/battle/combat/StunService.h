#pragma once
// One stun per unit on battle timers: a longer stun replaces a running one, a shorter one is
// ignored. A stun puts its effects on stunner and victim, switches the victim's attacks off
// and on again, and announces both edges.

#include <string>
#include <string_view>

#include "battle/combat/TimedUnitStatusService.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class EventBattleSetup;
class Unit;

// One unit's stun.
struct StunInfo {
    Unit* Source = nullptr;
    const ::Model::Configs::EffectConfig* SourceEffect = nullptr;
    const ::Model::Configs::EffectConfig* TargetEffect = nullptr;
    std::string TimerId;
};

class StunService : public TimedUnitStatusService<Battle::StunInfo> {
public:
    using StunInfo = Battle::StunInfo;

    static constexpr std::string_view TimerIdPrefix = "stun_";

    ~StunService() override;

    void Initialize(IServiceLocator& locator) override;

    virtual void AddStun(Unit* source, Unit* target, FixMath::F64 stunDuration,
                         const ::Model::Configs::EffectConfig* sourceEffect,
                         const ::Model::Configs::EffectConfig* targetEffect);
    // Ends the unit's stun now, if it has one.
    void TryRemoveStun(Unit& unit);
    // Whether the unit has a stun entry (the model itself reads the unit's AiDisabled stat).
    bool IsStunned(const Unit& unit) const;
    // The end of a stun, as its timer runs it.
    void OnStunFinished(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                        const ::Model::Configs::EffectConfig* targetEffect);

private:
    void OnBattleSetup(const EventBattleSetup& event);
    void RemoveStunEffect(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                          const ::Model::Configs::EffectConfig* targetEffect);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StunService, "Battle.StunService")
