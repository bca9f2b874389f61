#pragma once
// A locator with the stat, effect, modifier and health services over a small config of
// their own, bare units made by hand, and a journal of what the bus and the units report.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BattleTestKit.h"
#include "UnitKit.h"
#include "battle/units/AbilityRestrictionService.h"
#include "battle/units/BusEvents.h"
#include "battle/units/EffectService.h"
#include "battle/units/ModifierService.h"
#include "battle/units/StatService.h"
#include "battle/units/Unit.h"
#include "config/IConfigManager.h"

namespace Battle::TestKit {

using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Abilities::Effects::EventEffectRemoved;
using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Battle::Modifiers::EventModifierRemoved;

// A few effects, restrictions and modifier rows of the combat tests' own.
inline std::shared_ptr<Model::Configs::IConfigManager> CombatConfigManager() {
    auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/tests/battle/units/data/configs",
                                                                 std::make_shared<::Config::CompletedPrewarmer>());
    return std::make_shared<::Config::ConfigManager>(storage, nullptr);
}

struct CombatKit : BattleKit {
    CombatKit() {
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<ModifierService>();
    }

    // An active unit of the side, with the data's stat aliases.
    Unit& Make(CharacterGroup group = CharacterGroup::Player) {
        auto unit = std::make_unique<Unit>();
        unit->Group = group;
        unit->SetIsActive(true);
        unit->StatAlias = Configs->StatAlias();
        Units.push_back(std::move(unit));
        return *Units.back();
    }

    const Model::Configs::EffectConfig* Effect(const std::string& key) { return Configs->EffectTable()->Item(key); }

    // Journal lines "stat <id> <prev>-><new>", "applied <key>", "removed <key>".
    void RecordStatsAndEffects() {
        Bus->Subscribe<EventStatChanged>(this, &CombatKit::OnStat);
        Bus->Subscribe<EventEffectApplied>(this, &CombatKit::OnApplied);
        Bus->Subscribe<EventEffectRemoved>(this, &CombatKit::OnRemoved);
    }

    // Journal lines "added <type> <value>", "removed <type> <value>".
    void RecordModifiers() {
        Bus->Subscribe<EventModifierAdded>(this, &CombatKit::OnModifierAdded);
        Bus->Subscribe<EventModifierRemoved>(this, &CombatKit::OnModifierRemoved);
    }

    std::shared_ptr<Model::Configs::IConfigManager> Configs = CombatConfigManager();
    std::vector<std::unique_ptr<Unit>> Units;
    std::vector<std::string> Journal;

private:
    void OnStat(EventStatChanged& e) {
        Journal.push_back("stat " + e.StatId + " " + std::to_string(e.PrevValue) + "->" +
                          std::to_string(e.Value));
    }
    void OnApplied(EventEffectApplied& e) { Journal.push_back("applied " + e.Effect->Key()); }
    void OnRemoved(EventEffectRemoved& e) { Journal.push_back("removed " + e.Effect->Key()); }
    void OnModifierAdded(EventModifierAdded& e) { Journal.push_back("added " + Text(e.Modifier)); }
    void OnModifierRemoved(EventModifierRemoved& e) { Journal.push_back("removed " + Text(e.Modifier)); }
    static std::string Text(const Modifier& m) {
        return std::string(::Meta::Army::ToString(m.Type)) + " " + fmt::format("{}", m.Value);
    }
};

}  // namespace Battle::TestKit
