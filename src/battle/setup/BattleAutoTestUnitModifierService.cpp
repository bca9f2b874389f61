/*
 * Keeps a table that maps each switch name to a pair of actions, one to put it on a unit and one
 * to take it off. ApplyModifier compares the wanted flags with those recorded for the unit and
 * runs an action only where they differ. The recorded flags live in the helper's UnitInfo, so the
 * service itself holds no state per unit. Initialize must fill the table first.
 */
#include "battle/setup/BattleAutoTestUnitModifierService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/world/ModifierService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

namespace {

using Alias = ::Model::Configs::StatAliasConfig;
using AliasMember = const std::optional<std::string>& (Alias::*)() const;

// The stat id the unit's alias row gives the role; a row without it is a data fault.
const std::string& AliasStatId(const Unit& unit, AliasMember member, std::string_view role) {
    // The member pointer lets one function serve several roles; the role text is used only in the
    // error. An empty id counts as missing.
    if (unit.StatAlias != nullptr) {
        const std::optional<std::string>& id = (unit.StatAlias->*member)();
        if (id && !id->empty()) {
            return *id;
        }
    }
    throw Ember::GameDesignException(Ember::Format("The stat alias names no {0} stat", std::string(role)));
}

}  // namespace

void BattleAutoTestUnitModifierService::Initialize(IServiceLocator& locator) {
    statService_ = locator.GetInstance<StatService>();
    modifierService_ = locator.GetInstance<ModifierService>();
    // The actions capture plain pointers. They stay valid because the shared pointers are members
    // beside the table that stores the actions.
    StatService* stats = statService_.get();
    ModifierService* modifiers = modifierService_.get();
    // The stat id is looked up when the action runs, since it depends on the unit's alias row.
    // Removal passes the same source, id and amount as the add, so it undoes exactly that 1.
    modifiers_.Add("GodMode",
                   {[stats](Unit& unit) {
                        stats->AddStat(unit, &unit, AliasStatId(unit, &Alias::Invulnerable, "Invulnerable"), 1);
                    },
                    [stats](Unit& unit) {
                        stats->RemoveStat(unit, &unit, AliasStatId(unit, &Alias::Invulnerable, "Invulnerable"), 1);
                    }});
    modifiers_.Add("DontMove",
                   {[stats](Unit& unit) {
                        stats->AddStat(unit, &unit, AliasStatId(unit, &Alias::CanNotMove, "CanNotMove"), 1);
                    },
                    [stats](Unit& unit) {
                        stats->RemoveStat(unit, &unit, AliasStatId(unit, &Alias::CanNotMove, "CanNotMove"), 1);
                    }});
    modifiers_.Add("OneShot",
                   {[modifiers](Unit& unit) {
                        modifiers->AddModifier(unit, "OneShot",
                                               Modifier(ModifierType::AttackMultiplier, OneShotAttackMultiplier));
                    },
                    [modifiers](Unit& unit) {
                        modifiers->RemoveModifier(unit, ModifierType::AttackMultiplier, "OneShot");
                    }});
    // Uses the same modifier type as OneShot, so only the key tells the two apart. The key given
    // on removal must match the one given on adding.
    modifiers_.Add("NoDamageDefaultAbility",
                   {[modifiers](Unit& unit) {
                        modifiers->AddModifier(unit, "NoDamageDefaultAbility",
                                               Modifier(ModifierType::AttackMultiplier, NoDamageAttackMultiplier));
                    },
                    [modifiers](Unit& unit) {
                        modifiers->RemoveModifier(unit, ModifierType::AttackMultiplier, "NoDamageDefaultAbility");
                    }});
}

void BattleAutoTestUnitModifierService::ApplyModifier(const BattleAutoTestUnitModifiersData& modifier,
                                                      BattleAutoTestHelper::UnitInfo& unitInfo) {
    if (unitInfo.Unit == nullptr) {
        return;
    }
    for (std::string_view name : ModifierOrder) {
        bool BattleAutoTestUnitModifiersData::*flag = Flag(name);
        const bool wanted = modifier.*flag;
        bool& current = unitInfo.CurrentModifierState.*flag;
        // Skipping unchanged flags keeps the stats from stacking: if two entries in a row want
        // GodMode, 1 is added once, and the single removal later brings it back down.
        if (wanted == current) {
            continue;
        }
        const ModifierActions& actions = modifiers_.Item(std::string(name));
        (wanted ? actions.first : actions.second)(*unitInfo.Unit);
        // Recorded only after the action has returned, so if it throws, for example over a missing
        // alias stat, the flag still shows the old state.
        current = wanted;
    }
}

// Any name not matched above ends up as OneShot, so a name added to ModifierOrder needs its own
// branch here as well as an entry in the table.
bool BattleAutoTestUnitModifiersData::*BattleAutoTestUnitModifierService::Flag(std::string_view name) {
    if (name == "GodMode") {
        return &BattleAutoTestUnitModifiersData::GodMode;
    }
    if (name == "DontMove") {
        return &BattleAutoTestUnitModifiersData::DontMove;
    }
    if (name == "NoDamageDefaultAbility") {
        return &BattleAutoTestUnitModifiersData::NoDamageDefaultAbility;
    }
    return &BattleAutoTestUnitModifiersData::OneShot;
}

}  // namespace Battle
