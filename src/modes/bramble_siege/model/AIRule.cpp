/*
 * Turns one weighted rule into proposed actions by scanning the battlefield's towers and appending
 * candidates to the caller's list. Upgrades look at single towers, while the other three kinds
 * share one walk over source and target pairs. A candidate's priority is BasePriority times one
 * factor per coefficient, each factor being a tower measurement cut to 0 to 1 and mapped onto From
 * to To. Nothing here ranks or carries out the actions.
 */
#include "modes/bramble_siege/model/AIRule.h"

#include <algorithm>

#include "config/battle/BsUnitConfig.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::AI {

using Data::Battlefield;
using Data::Faction;
using Data::Tower;

void AIRule::FillActions(Battlefield& battlefield, Faction faction, std::vector<AIAction>& actions) const {
    switch (Action) {
        case AIActionType::Upgrade:
            FillUpgradeActions(battlefield, faction, actions);
            return;
        case AIActionType::Attack:
            FillAttackActions(battlefield, faction, false, actions);
            return;
        case AIActionType::Capture:
            FillAttackActions(battlefield, faction, true, actions);
            return;
        case AIActionType::TopUp:
            FillTopUpActions(battlefield, faction, actions);
            return;
    }
}

bool AIRule::CanCapture(const Tower& source, const Tower& target) {
    const float attack = source.Config()->UnitIdRef()->Attack();
    // Compares garrisons after weighting by attack and defence, and a tie passes. With 20 units,
    // attack 1.5 and defence 2 the limit is 15, so a target holding 15 qualifies and one holding
    // 16 does not.
    return target.UnitsCount() <= source.UnitsCount() * attack / target.Config()->Defence();
}

// Maps the measurement linearly: From 1, To 3 and a measurement of 0.25 give 1.5. A To below From
// turns the effect round, so larger measurements lower the priority.
float AIRule::CalcCoef(const Coef& coef, const Tower* source, const Tower* target, const Battlefield& battlefield) {
    const Tower& tower = coef.Target == Coef::ApplyTo::Target ? *target : *source;
    float a = 0.0f;
    switch (coef.Type) {
        case Coef::CoefType::OnFront:
            a = IsOnFront(tower, battlefield) ? 1.0f : 0.0f;
            break;
        case Coef::CoefType::UnitsCount:
            a = GetUnitsModifier(tower);
            break;
        case Coef::CoefType::Level:
            a = GetLevelModifier(tower);
            break;
        case Coef::CoefType::TowersCount:
            a = GetTowersCountModifier(tower, battlefield);
            break;
    }
    // std::clamp passes a NaN through, as the rule wants.
    return coef.From + (coef.To - coef.From) * std::clamp(a, 0.0f, 1.0f);
}

// One neighbour of another faction is enough, and neutral counts as another. A tower whose
// neighbours all share its faction is behind the front.
bool AIRule::IsOnFront(const Tower& tower, const Battlefield& battlefield) {
    for (int32_t id : battlefield.GetConnections(tower.Id())) {
        if (battlefield.Towers().Item(id)->Faction() != tower.Faction()) {
            return true;
        }
    }
    return false;
}

// A garrison above capacity gives more than 1, for example 30 units of 20 give 1.5. CalcCoef cuts
// that to 1, but a direct caller sees it uncut.
float AIRule::GetUnitsModifier(const Tower& tower) {
    return tower.UnitsCount() / static_cast<float>(tower.Config()->Capacity());
}

float AIRule::GetLevelModifier(const Tower& tower) {
    return static_cast<float>(tower.Level()) / static_cast<float>(Data::TowerLevelsHelper::GetMaxLevel(tower.Type()));
}

float AIRule::GetTowersCountModifier(const Tower& tower, const Battlefield& battlefield) {
    const auto& towers = battlefield.TowerList();
    // The tower itself is in this count, hence the minus one below. With 6 towers, 3 of them own,
    // the result is 2 / 4 = 0.5, and it reaches 1 when a single tower is left to take.
    const auto own = std::count_if(towers.begin(), towers.end(),
                                   [&](const Tower* t) { return t->Faction() == tower.Faction(); });
    // On two towers this divides by zero: +inf, -inf or NaN, which the clamp settles.
    return static_cast<float>(own - 1) / static_cast<float>(static_cast<int64_t>(towers.size()) - 2);
}

bool AIRule::PassesType(const Tower& tower) const {
    return TargetTowerType.empty() ||
           std::find(TargetTowerType.begin(), TargetTowerType.end(), tower.Type()) != TargetTowerType.end();
}

float AIRule::PriorityOf(const Tower* source, const Tower* target, const Battlefield& battlefield) const {
    float priority = BasePriority;
    for (const Coef& coef : Coefs) {
        // A factor of 0 brings the priority to 0 but does not drop the action, which is still
        // appended.
        priority *= CalcCoef(coef, source, target, battlefield);
    }
    return priority;
}

void AIRule::FillUpgradeActions(Battlefield& battlefield, Faction faction, std::vector<AIAction>& actions) const {
    for (Tower* tower : battlefield.TowerList()) {
        if (tower->Faction() != faction || !PassesType(*tower)) {
            continue;
        }
        // There is no target here, so the coefficients of an upgrade rule must all measure the
        // source; CalcCoef would dereference the null otherwise.
        const float priority = PriorityOf(tower, nullptr, battlefield);
        if (tower->CanUpgrade()) {
            actions.push_back(AIAction{AIActionType::Upgrade, priority, CoolDown, tower, nullptr, &battlefield, faction, {}});
        }
    }
}

void AIRule::FillAttackActions(Battlefield& battlefield, Faction faction, bool capture,
                               std::vector<AIAction>& actions) const {
    FillPairActions(battlefield, faction, TargetFaction, capture, actions);
}

void AIRule::FillTopUpActions(Battlefield& battlefield, Faction faction, std::vector<AIAction>& actions) const {
    // The bot's own faction stands on both sides, so TargetFaction has no effect on a top-up.
    FillPairActions(battlefield, faction, faction, false, actions);
}

void AIRule::FillPairActions(Battlefield& battlefield, Faction faction, Faction targetFaction, bool capture,
                             std::vector<AIAction>& actions) const {
    // Scratch space for the path finder. Only whether a path exists matters, and the action does
    // not carry it.
    Data::TowerPath path;
    for (Tower* source : battlefield.TowerList()) {
        if (source->Faction() != faction) {
            continue;
        }
        for (Tower* target : battlefield.TowerList()) {
            // The type filter applies to the target alone; sources of every type take part.
            if (target == source || target->Faction() != targetFaction || !PassesType(*target)) {
                continue;
            }
            if (capture && !CanCapture(*source, *target)) {
                continue;
            }
            if (!battlefield.GetPath(*source, *target, faction, path)) {
                continue;
            }
            actions.push_back(AIAction{Action, PriorityOf(source, target, battlefield), CoolDown, source, target,
                                       &battlefield, faction, {}});
        }
    }
}

}  // namespace BrambleSiege::Gameplay::AI
