/*
 * Lets combat tests run the stat, effect, modifier and health services and check what they publish
 * as lines of text. CombatKit registers the services over the configuration from
 * CombatConfigManager, and Make supplies units. A test calls the Record methods it needs before it
 * acts, since events published earlier leave no line. The private handlers then write into the one
 * Journal, so the order between different kinds of event can be checked too.
 */
#pragma once
// A locator with the stat, effect, modifier and health services over a small config of
// their own, bare units made by hand, and a journal of what the bus and the units report.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BattleTestKit.h"
#include "UnitKit.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle::TestKit {

using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Abilities::Effects::EventEffectRemoved;
using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Battle::Modifiers::EventModifierRemoved;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::HealthAbilities::EventUnitEvadedDamage;
using ::BusEvents::Units::HealthAbilities::EventUnitHealed;
using ::BusEvents::Units::HealthAbilities::EventUnitMissed;
using ::BusEvents::Units::Modifiers::EventUnitHealthModifier;

// A few effects, restrictions and modifier rows of the combat tests' own.
inline std::shared_ptr<Model::Configs::IConfigManager> CombatConfigManager() {
    // EMBER_SOURCE_DIR has to expand to a string literal, because the path is joined to it by
    // placing two literals side by side.
    auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/tests/battle/kit/data/configs",
                                                                 std::make_shared<::Config::CompletedPrewarmer>());
    // Each call makes a new manager over its own storage, so two kits share no configuration
    // object.
    return std::make_shared<::Config::ConfigManager>(storage, nullptr);
}

struct CombatKit : BattleKit {
    // Configs and Random are initialised before this body runs, so the locator receives finished
    // objects.
    CombatKit() {
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>();
        // The test's own object is registered, so whatever it does to Random affects the generator
        // that the services resolve.
        Locator.Register<BattleRandom>(Random);
        Locator.Register<ModifierService>();
        Locator.Register<HealthService>();
    }

    // An active unit of the side with the config's stat aliases, at full health of its base
    // health stat.
    Unit& Make(CharacterGroup group = CharacterGroup::Player, const std::string& name = "unit",
               int32_t baseHealth = 100) {
        // Publishes nothing and attaches no agent, attack state or config row; a test that needs
        // one adds it to the returned unit.
        auto unit = std::make_unique<Unit>();
        // The health lines look names up by address, so a unit made without Make is written with
        // an empty name.
        Names[unit.get()] = name;
        unit->Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, baseHealth, 0, FixMath::F64::Zero, FixMath::F64::Zero, 0, FixMath::F64::Zero, 0, FixMath::F64::Zero,
            FixMath::F64::Zero, 0, std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        // Current and maximum health start equal to the base health given to the stats: with 80,
        // the three are 80 and the unit has no room to heal.
        unit->Health = unit->MaxHealth = FixMath::F64(baseHealth);
        unit->Group = group;
        unit->SetIsActive(true);
        unit->StatAlias = Configs->StatAlias();
        Units.push_back(std::move(unit));
        // Read back from the vector because the move above left the local pointer null. The
        // reference stays valid when later calls make the vector grow.
        return *Units.back();
    }

    // Looks in the same configuration that is registered in the Locator, so the row is the one the
    // services find under that key.
    const Model::Configs::EffectConfig* Effect(const std::string& key) { return Configs->EffectTable()->Item(key); }

    // Journal lines "stat <id> <prev>-><new>", "applied <key>", "removed <key>".
    void RecordStatsAndEffects() {
        // Subscriptions are split into three groups so that a test's Journal holds just the kinds
        // of line it compares.
        Bus->Subscribe<EventStatChanged>(this, &CombatKit::OnStat);
        Bus->Subscribe<EventEffectApplied>(this, &CombatKit::OnApplied);
        Bus->Subscribe<EventEffectRemoved>(this, &CombatKit::OnRemoved);
    }

    // Journal lines "added <type> <value>", "removed <type> <value>".
    void RecordModifiers() {
        Bus->Subscribe<EventModifierAdded>(this, &CombatKit::OnModifierAdded);
        Bus->Subscribe<EventModifierRemoved>(this, &CombatKit::OnModifierRemoved);
    }

    // Journal lines "missed|evaded|damaged|killed|healed <unit> [amount]", "health+|- <unit>";
    // every published damage also goes to Damages.
    void RecordHealth() {
        Bus->Subscribe<EventUnitMissed>(this, &CombatKit::OnMissed);
        Bus->Subscribe<EventUnitEvadedDamage>(this, &CombatKit::OnEvaded);
        Bus->Subscribe<EventUnitDamaged>(this, &CombatKit::OnDamaged);
        Bus->Subscribe<EventUnitKilled>(this, &CombatKit::OnKilledEvent);
        Bus->Subscribe<EventUnitHealed>(this, &CombatKit::OnHealed);
        Bus->Subscribe<EventUnitHealthModifier>(this, &CombatKit::OnHealthModifier);
    }

    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::map<const Unit*, std::string> Names;
    std::vector<Damage> Damages;
    // Runs inside the kill's publication.
    std::function<void(Unit&)> OnKilled;
    // Declared before Units and therefore destroyed after them, so the configuration outlives the
    // units that took their stat aliases from it.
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
    // Shared by the added and removed handlers, so the two lines for one modifier differ in their
    // first word alone as long as its type and value are unchanged.
    static std::string Text(const Modifier& m) {
        return std::string(::Meta::Army::ToString(m.Type)) + " " + fmt::format("{}", m.Value);
    }
    // Named after the target, the unit that was attacked, as are the evaded, damaged and healed
    // lines; the source does not appear.
    void OnMissed(EventUnitMissed& e) { Journal.push_back("missed " + Names[e.Damage->Target]); }
    void OnEvaded(EventUnitEvadedDamage& e) { Journal.push_back("evaded " + Names[e.Damage->Target]); }
    void OnDamaged(EventUnitDamaged& e) {
        // Copied out of the event, so a test can examine the damage after the publication has
        // ended.
        Damages.push_back(*e.Damage);
        Journal.push_back("damaged " + Names[e.Damage->Target] + " " + e.Damage->DamageAmount.ToString());
    }
    void OnKilledEvent(EventUnitKilled& e) {
        // Written before the callback runs, so lines that OnKilled causes follow the kill that led
        // to them.
        Journal.push_back("killed " + Names[e.Unit]);
        // Calling an empty std::function throws, so a test that sets no callback needs this check.
        if (OnKilled) {
            OnKilled(*e.Unit);
        }
    }
    void OnHealed(EventUnitHealed& e) {
        Journal.push_back("healed " + Names[e.Heal->Target] + " " + e.Heal->HealAmount.ToString());
    }
    void OnHealthModifier(EventUnitHealthModifier& e) {
        // IsAdded picks the sign: a modifier gained by "unit" reads "health+ unit", and its loss
        // reads "health- unit".
        Journal.push_back(std::string(e.IsAdded ? "health+ " : "health- ") + Names[e.Unit]);
    }
};

}  // namespace Battle::TestKit
