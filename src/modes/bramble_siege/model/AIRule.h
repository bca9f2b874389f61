#pragma once
// A weighted rule of a bot: which towers it looks at, what it proposes for them, and the
// coefficients that scale its priority by what it measures on the towers.

#include <cstdint>
#include <string>
#include <vector>

#include "modes/bramble_siege/model/AIAction.h"
#include "modes/bramble_siege/model/Faction.h"

namespace BrambleSiege::Gameplay::AI {

class AIRule {
public:
    struct Coef {
        enum class CoefType : int32_t {
            OnFront = 0,
            UnitsCount = 1,
            Level = 2,
            TowersCount = 3,
        };
        enum class ApplyTo : int32_t {
            Source = 0,
            Target = 1,
        };
        CoefType Type = CoefType::OnFront;
        ApplyTo Target = ApplyTo::Source;
        float From = 0.0f;
        float To = 1.0f;
    };

    std::string RuleName;
    AIActionType Action = AIActionType::Upgrade;
    // Attack and Capture only.
    Data::Faction TargetFaction = Data::Faction::Enemy;
    // Tower ids; empty passes every tower, an unknown id matches none.
    std::vector<std::string> TargetTowerType;
    float BasePriority = 0.0f;
    std::vector<Coef> Coefs;
    float CoolDown = 0.0f;

    // Towers and targets in the battlefield's tower order; every pair asks the path finder.
    void FillActions(Data::Battlefield& battlefield, Data::Faction faction, std::vector<AIAction>& actions) const;

    // The whole garrison of the source is counted, although a capture sends it in three halves.
    static bool CanCapture(const Data::Tower& source, const Data::Tower& target);
    // Target may be null when the coefficient measures the source.
    static float CalcCoef(const Coef& coef, const Data::Tower* source, const Data::Tower* target,
                          const Data::Battlefield& battlefield);
    static bool IsOnFront(const Data::Tower& tower, const Data::Battlefield& battlefield);
    static float GetUnitsModifier(const Data::Tower& tower);
    static float GetLevelModifier(const Data::Tower& tower);
    static float GetTowersCountModifier(const Data::Tower& tower, const Data::Battlefield& battlefield);

private:
    bool PassesType(const Data::Tower& tower) const;
    float PriorityOf(const Data::Tower* source, const Data::Tower* target, const Data::Battlefield& battlefield) const;
    void FillUpgradeActions(Data::Battlefield& battlefield, Data::Faction faction, std::vector<AIAction>& actions) const;
    void FillAttackActions(Data::Battlefield& battlefield, Data::Faction faction, bool capture,
                           std::vector<AIAction>& actions) const;
    void FillTopUpActions(Data::Battlefield& battlefield, Data::Faction faction, std::vector<AIAction>& actions) const;
    // Every source of the faction against every other tower of the target faction.
    void FillPairActions(Data::Battlefield& battlefield, Data::Faction faction, Data::Faction targetFaction,
                         bool capture, std::vector<AIAction>& actions) const;
};

}  // namespace BrambleSiege::Gameplay::AI
