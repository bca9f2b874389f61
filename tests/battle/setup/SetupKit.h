/*
 * Wires one service locator per test and hands out units, so that a test drives the services
 * through bus events and reads back what they did to the modifiers. The constructor stores the
 * config texts, registers the services and makes the field the current one; after that a test asks
 * for the services it needs and only then adds units, whose creation events those services must
 * hear. Units owns the units, while the field, the names and the events refer to them by plain
 * pointer. Once RecordModifiers has been called, modifier events turn into Journal lines under the
 * names given in Make.
 */
#pragma once
// A battle locator for the battlefield-wide effects: stats, effects, modifiers, the unit
// batcher, the battlefield ability services and an active battlefield, over config tables given
// as JSON texts. Units are placed by hand and announced as the battlefield does it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/setup/BattlefieldAddUnitModifierService.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitBatcher.h"
#include "config/JsonFixtureRegistry.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle::TestKit {

enum class UnitKind { Troop, Hero, Boss };

struct SetupKit : BattleKit {
    using Files = std::map<std::string, std::string>;

    explicit SetupKit(Files files = {}) {
        Configs->Files = std::move(files);
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<ModifierService>();
        Locator.Register<UnitBatcher>();
        Locator.Register<BattlefieldOwner>();
        Locator.Register<BattlefieldAbilityStateFactory>();
        Locator.Register<BattlefieldDisableHeroAbilityService>();
        Locator.Register<BattlefieldAddUnitModifierService>();
        // The table of ability services is built when the provider is called, not here, so it can
        // draw on services registered later. The lambda holds this, so the kit must stay at one
        // address.
        Locator.Register(std::make_shared<BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider>(
            [this] { return AbilityWiringTables::BattlefieldAbilityServices(Locator); }));
        Locator.Register<BattlefieldAbilityUpdater>();
        Field->SetIsActive(true);
        Locator.GetInstance<BattlefieldOwner>()->SetCurrentBattlefield(Field);
    }

    // Made now, so that they subscribe before the test publishes anything.
    template <class T>
    T& Service() {
        return *Locator.GetInstance<T>();
    }

    // A unit of the kind with the config key, added to the battlefield and announced.
    Unit& Add(const std::string& key, CharacterGroup group = CharacterGroup::Player, UnitKind kind = UnitKind::Troop) {
        Unit& unit = Make(key, group, kind);
        // The unit joins the field before the event goes out, so a handler that walks the field's
        // units already finds it there.
        Field->Units.push_back(&unit);
        Bus->Publish(EventUnitCreated(&unit));
        return unit;
    }

    Unit& Make(const std::string& key, CharacterGroup group = CharacterGroup::Player, UnitKind kind = UnitKind::Troop) {
        auto unit = std::make_unique<Unit>();
        unit->Config = Row(key, kind);
        unit->Group = group;
        // The name must be set before the move, which empties the pointer, and before the push, so
        // that the number is the unit's index: the first unit made is "#0". Units are held by
        // pointer, so references to them stay valid while the vector grows.
        Names[unit.get()] = key + "#" + std::to_string(Units.size());
        Units.push_back(std::move(unit));
        return *Units.back();
    }

    // Journal lines "<unit> +|- <type> <value>" of the modifier events.
    void RecordModifiers() {
        // Recording starts with this call; earlier modifier events leave no line in the Journal.
        Bus->Subscribe<::BusEvents::Battle::Modifiers::EventModifierAdded>(this, &SetupKit::OnAdded);
        Bus->Subscribe<::BusEvents::Battle::Modifiers::EventModifierRemoved>(this, &SetupKit::OnRemoved);
    }

    // The unit's modifiers as "<type> <key> <value>", type by type, in table order.
    static std::vector<std::string> ModifiersOf(const Unit& unit) {
        // This reads what the unit carries now, whereas the Journal tells what happened on the
        // way, so a modifier set twice under one key shows once here.
        std::vector<std::string> lines;
        for (const auto& [type, byKey] : unit.Modifiers) {
            for (const auto& [key, modifier] : byKey) {
                lines.push_back(std::string(::Meta::Army::ToString(type)) + " " + key + " " +
                                fmt::format("{}", modifier.Value));
            }
        }
        return lines;
    }

    std::shared_ptr<const Model::Configs::IUnit> Row(const std::string& key, UnitKind kind) {
        // The kind is part of the cache key, so a troop and a hero may share a config key:
        // "warden/0" and "warden/1" are two rows. A first request gets an empty pointer, which the
        // switch fills through the reference.
        auto& row = Rows[key + "/" + std::to_string(static_cast<int>(kind))];
        if (!row) {
            switch (kind) {
                case UnitKind::Hero: {
                    auto hero = std::make_shared<Model::Configs::HeroConfig>();
                    hero->SetKey(key);
                    row = hero;
                    break;
                }
                case UnitKind::Boss: {
                    auto boss = std::make_shared<Model::Configs::BossConfig>();
                    boss->SetKey(key);
                    row = boss;
                    break;
                }
                default: {
                    auto troop = std::make_shared<Model::Configs::TroopsConfig>();
                    troop->SetKey(key);
                    row = troop;
                }
            }
        }
        return row;
    }

    std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> Configs =
        std::make_shared<Model::Configs::Testing::JsonFixtureRegistry>();
    // A derived kit may put another field here, and then has to make it active and hand it to
    // BattlefieldOwner again, since the owner was given this one.
    std::shared_ptr<Battlefield> Field = std::make_shared<Battlefield>();
    std::map<std::string, std::shared_ptr<const Model::Configs::IUnit>> Rows;
    std::map<const Unit*, std::string> Names;
    std::vector<std::unique_ptr<Unit>> Units;
    std::vector<std::string> Journal;

private:
    void OnAdded(::BusEvents::Battle::Modifiers::EventModifierAdded& e) { Journal.push_back(Line(e.Unit, "+", e.Modifier)); }
    void OnRemoved(::BusEvents::Battle::Modifiers::EventModifierRemoved& e) {
        Journal.push_back(Line(e.Unit, "-", e.Modifier));
    }
    std::string Line(const Unit* unit, const char* sign, const Modifier& m) {
        // The lookup inserts when it misses, so a unit that did not come from Make would appear
        // with an empty name.
        return Names[unit] + " " + sign + " " + std::string(::Meta::Army::ToString(m.Type)) + " " +
               fmt::format("{}", m.Value);
    }
};

}  // namespace Battle::TestKit
