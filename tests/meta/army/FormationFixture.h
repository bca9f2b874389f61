/*
 * World puts the formation service to work among real squad, hero and player managers, with
 * doubles only for some of the services around them. Its constructor fills the config tables
 * before registering services, and Start then opens the slots and adds the heroes. From there a
 * change made through Squads() or Heroes() reaches the current slot, while Inventory, Field and
 * Slot edit the saved data directly without telling a service. Layout and Describe turn both sides
 * into the same text form for comparison.
 */
#pragma once
// The meta state with the wallet, the player manager, the squads, the heroes, the real
// formation service and army power calculator, and every command processor. Slot rows are
// the bundled ones: formation_0 (free), formation_1 (free from level 5), formation_2 (100
// hard) and formation_3 (priced without currency, so free). Open cells at level 1: 2, 3, 4,
// 9, 10, 11.

#include <memory>
#include <string>
#include <vector>

#include "../economy/NoOffers.h"
#include "ArmyFixture.h"
#include "HeroFixture.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/FormationService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/ContentManager.h"
#include "records/army/FormationSaveData.h"
#include "records/army/PlayerData.h"

namespace FormationTesting {

using Meta::Army::SquadData;
using Meta::Managers::SaveData::Formations::FormationDataEntry;
using Meta::Managers::SaveData::Formations::FormationSaveData;
using Meta::Managers::SaveData::Formations::FormationSquad;
using SquadPtr = std::shared_ptr<SquadData>;

inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "hard": {"Key": "hard"}
})";

// mira (stored as mira_unit) and bram, with the power of each level.
inline const char* kHeroLevels = R"({
  "mira_1": {"Key": "mira_1", "HeroId": "mira", "Level": 1, "Power": 100, "ShardsRequired": 10},
  "mira_2": {"Key": "mira_2", "HeroId": "mira", "Level": 2, "Power": 200, "ShardsRequired": 15},
  "mira_3": {"Key": "mira_3", "HeroId": "mira", "Level": 3, "Power": 300, "ShardsRequired": 0},
  "bram_1": {"Key": "bram_1", "HeroId": "bram", "Level": 1, "Power": 50, "ShardsRequired": 5},
  "bram_2": {"Key": "bram_2", "HeroId": "bram", "Level": 2, "Power": 80, "ShardsRequired": 0}
})";

// Inside this namespace the name refers to this table, not to the one in ArmyTesting; the field
// table, by contrast, is taken from there by its qualified name.
inline const char* kTroops = R"({
  "footman": {"Key": "footman", "SquadInfoName": "footman_squad", "RarityId": "common"},
  "archer": {"Key": "archer", "SquadInfoName": "archer_squad", "RarityId": "common"}
})";
// The power sums in the tests come from these rows. A level without a row, such as archer 9,
// exists as a squad but has no stats.
inline const char* kTroopLevels = R"({
  "footman_1": {"Key": "footman_1", "TroopId": "footman", "Level": 1, "Power": 10},
  "footman_2": {"Key": "footman_2", "TroopId": "footman", "Level": 2, "Power": 25},
  "footman_3": {"Key": "footman_3", "TroopId": "footman", "Level": 3, "Power": 60},
  "archer_1": {"Key": "archer_1", "TroopId": "archer", "Level": 1, "Power": 15},
  "archer_2": {"Key": "archer_2", "TroopId": "archer", "Level": 2, "Power": 40}
})";

// Leaves UpdateExperience to the base class, unlike ArmyTesting::GloryRoad, which overrides it to
// write a log line.
struct Glory final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};

struct World : EconomyTesting::Economy {
    World() : Economy(kCurrencies) {
        config.SetTable("hero", HeroTesting::kHeroes);
        config.SetTable("heroLevel", kHeroLevels);
        config.SetTable("heroSkin", HeroTesting::kSkins);
        config.SetTable("avatar", HeroTesting::kAvatars);
        // An empty table keeps the bundled migration rows out of these tests; the same is done for
        // the born bonus.
        config.SetTable("campaignMigration", "{}");
        config.SetTable("bornBonus", "{}");
        config.SetTable("armyFieldConfig", ArmyTesting::kField);
        config.SetTable("troops", kTroops);
        config.SetTable("troopsLevel", kTroopLevels);
        config.SetTable("constants", R"({"MergeRewardBattlePass": 5, "MinTroopLevelForMergeRewardBattlePass": 2})");
        locator.Register<Meta::Command::IProcessor>(std::make_shared<PlayerTesting::RecordingProcessor>(playerLog));
        locator.Register<Meta::Managers::PassiveRewardManager>(
            std::make_shared<PlayerTesting::RecordingIncome>(playerLog));
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<Glory>());
        locator.Register<Meta::Managers::HeroTalentService>(std::make_shared<HeroTesting::Talents>(calls, *bus));
        locator.Register<Meta::Managers::HeroCollectionService>(
            std::make_shared<HeroTesting::Collections>(calls, *bus));
        locator.Register<Meta::Managers::ILogger>(std::make_shared<HeroTesting::Logger>());
        locator.Register<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        locator.Register<Meta::Managers::ContentManager>();
        // The real manager is registered under its own type and then also offered as
        // IPlayerManager. A level set through Player() is thus the one that services working with
        // the interface see.
        locator.Register<Meta::Managers::PlayerManager>();
        locator.RegisterInterface<Meta::Managers::IPlayerManager, Meta::Managers::PlayerManager>();
        locator.Register<Meta::Managers::FormationService>();
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
    }

    Meta::Managers::FormationService& Formations() { return *locator.GetInstance<Meta::Managers::FormationService>(); }
    Meta::Managers::ArmyPowerCalculator& Power() { return *locator.GetInstance<Meta::Managers::ArmyPowerCalculator>(); }
    Meta::Managers::PlayerSquadsManager& Squads() { return *locator.GetInstance<Meta::Managers::PlayerSquadsManager>(); }
    Meta::Managers::HeroesManager& Heroes() { return *locator.GetInstance<Meta::Managers::HeroesManager>(); }
    Meta::Managers::PlayerManager& Player() { return *locator.GetInstance<Meta::Managers::PlayerManager>(); }
    FormationSaveData& Data() { return Section<FormationSaveData>(); }
    // Gets SquadsManager before the section, so that its creation cannot come after a test's own
    // changes to the lists.
    Meta::Managers::SaveData::PlayerSquadsSaveData& SquadLists() {
        locator.GetInstance<Meta::Managers::SquadsManager>();
        return Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
    }

    // Start-up of the slots and the heroes, with mira and bram found and mira active.
    void Start() {
        // Slots are opened first, so a current slot exists by the time a hero becomes active. Of
        // the two heroes mira must be added first, because the first card makes its hero the
        // active one and bram's leaves that unchanged.
        Formations().InitializeSystem();
        Heroes().AddHeroCard("mira", 0);
        Heroes().AddHeroCard("bram", 0);
    }

    // A squad put straight into a list, bypassing the rules.
    SquadPtr Inventory(int32_t id, const std::string& name, int32_t level) {
        // A squad that was never placed has cell -1. This is no reliable sign of being in the
        // inventory, though: a squad withdrawn from the battlefield keeps its last cell, as in
        // "4@11".
        auto squad = std::make_shared<SquadData>(id, name, level, -1);
        SquadLists().InventorySquads.push_back(squad);
        return squad;
    }
    SquadPtr Field(int32_t id, const std::string& name, int32_t level, int32_t cell) {
        // The list changes without an event, so the current slot does not hold this squad until
        // the next change that it follows.
        auto squad = std::make_shared<SquadData>(id, name, level, cell);
        SquadLists().BattlefieldSquads.push_back(squad);
        return squad;
    }

    // The reference is to an entry held by pointer, so it stays valid when more slots are opened.
    // A key that is not owned throws and ends the test at once.
    FormationDataEntry& Slot(const std::string& key) {
        for (const auto& entry : Data().Formations) {
            if (entry->Key() == key) return *entry;
        }
        throw std::runtime_error("no slot " + key);
    }
    // A slot's layout as "id@cell" items.
    std::vector<std::string> Layout(const std::string& key) {
        std::vector<std::string> text;
        for (const auto& s : Slot(key).Squads()) {
            text.push_back(std::to_string(s.SquadId()) + "@" + std::to_string(s.FieldPosition()));
        }
        return text;
    }
    // Lists the slots in saved order, which shows when each was added and not how the keys sort.
    std::vector<std::string> Owned() {
        std::vector<std::string> keys;
        for (const auto& entry : Data().Formations) keys.push_back(entry->Key());
        return keys;
    }
    // Uses the same "id@cell" form as Layout, so the army on the battlefield can be compared with
    // a slot's contents.
    static std::vector<std::string> Describe(const std::vector<SquadPtr>& list) {
        std::vector<std::string> text;
        for (const auto& s : list) text.push_back(std::to_string(s->Id) + "@" + std::to_string(s->FieldPosition));
        return text;
    }
    // Finds events by their exact type, in the order published. Clearing the bus messages first
    // limits the result to the step under test.
    template <class T>
    std::vector<const T*> Of() const {
        std::vector<const T*> found;
        for (const auto& m : bus->messages) {
            if (m.Type == typeid(T)) found.push_back(static_cast<const T*>(m.Event));
        }
        return found;
    }

    // These recorders' targets are built before the constructor body runs, so the doubles
    // registered there can safely be given references to them, wherever the members are declared.
    HeroTesting::Calls calls;
    PlayerTesting::Log playerLog;
};

}  // namespace FormationTesting
