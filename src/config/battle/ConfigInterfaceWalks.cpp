// What a walk reads through the row interfaces: every member the interface declares, whatever
// the class behind it, in declaration order; the rows a member yields go to the visitor.

#include "config/ConfigDeclaration.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

// An ability contributes one member, the row its info reference yields; members found only on a
// concrete ability class are not read here.
void VisitInterfaceMembers(const IAbility& ability, const ConfigRowVisitor& visit) {
    Detail::VisitProduced(ability.AbilityInfoIdRef(), visit);
}

// Getters of plain values are called too and their results dropped, so those members count as
// read; the ones that yield rows go through VisitProduced.
void VisitInterfaceMembers(const IUnit& unit, const ConfigRowVisitor& visit) {
    (void)unit.Key();
    (void)unit.SquadInfoName();
    (void)unit.RarityId();
    Detail::VisitProduced(unit.LevelStats(), visit);
    (void)unit.Order();
    (void)unit.AttackType();
    (void)unit.KillReward();
    // RarityId() above passes nothing to the visitor; the rarity row reaches it through this
    // getter.
    Detail::VisitProduced(unit.RarityIdRef(), visit);
    Detail::VisitProduced(unit.NameRef(), visit);
    Detail::VisitProduced(unit.IconRef(), visit);
    (void)unit.SquadType();
    (void)unit.MaxLevel();
    (void)unit.StoppingDistance();
    (void)unit.NavigationPriority();
    (void)unit.NavigationMask();
    (void)unit.CollisionRadius();
    (void)unit.IsEngagementMovement();
    (void)unit.IsNavigationStatic();
    (void)unit.FactionId();
}

void VisitInterfaceMembers(const IUnitStats& stats, const ConfigRowVisitor& visit) {
    (void)stats.Level();
    (void)stats.Count();
    (void)stats.Health();
    (void)stats.Attack();
    (void)stats.AttackRange();
    (void)stats.MinAttackDistance();
    (void)stats.AoeRadius();
    (void)stats.Defense();
    (void)stats.MoveSpeed();
    (void)stats.Aspd();
    (void)stats.AttackCooldown();
    (void)stats.Power();
    // A row yielded by more than one of these three getters is handed on each time, as this
    // function does no duplicate check.
    Detail::VisitProduced(stats.Abilities(), visit);
    Detail::VisitProduced(stats.ActiveAbility(), visit);
    Detail::VisitProduced(stats.DefaultAbility(), visit);
    (void)stats.AoeAngle();
    (void)stats.MaxAttackers();
}

void VisitInterfaceMembers(const IPlacementOffer& placement, const ConfigRowVisitor& visit) {
    Detail::VisitProduced(placement.Config(), visit);
}

// A criterion is no table row: the walk reaches its class, and so its members, from here.
void VisitInterfaceMembers(const IQuestCriteria& criteria, const ConfigRowVisitor& visit) {
// Each listed kind becomes one test: for a Kind of X the object is checked against
// QuestCriteriaXConfig, and the first match is visited as that concrete class and ends the
// function. Checker, PassesRow and MEMBERS are ignored here but stay as parameters, because the
// list supplies four arguments per kind.
#define EMBER_VISIT_QUEST_CRITERIA(Kind, Checker, PassesRow, MEMBERS)                                     \
    if (const auto* row = dynamic_cast<const QuestCriteria##Kind##Config*>(&criteria)) {                 \
        visit(Detail::ReachedAs<QuestCriteria##Kind##Config>(*row));                                      \
        return;                                                                                          \
    }
    // A criterion whose class matches no kind in this list falls through every test, and nothing
    // is visited for it.
    EMBER_QUEST_CRITERIA_KINDS(EMBER_VISIT_QUEST_CRITERIA)
#undef EMBER_VISIT_QUEST_CRITERIA
}

}  // namespace Model::Configs
