/*
 * Army installs small config tables, then registers test doubles and the real squad services in
 * the locator inherited from its base. A test calls a service through one of the short accessors;
 * when that service calls a collaborator, the double behind the interface adds a text line to the
 * Log owned by Army. Squads can also be written straight into the save data, so a test can begin
 * from a state the services would not build themselves. Players, rewards and the bus stay
 * reachable as members, while the glory road and formation doubles show themselves through the log
 * alone.
 */
#pragma once
// The meta state with the real squad services over small troop and army field tables. The
// glory road, the formations, the reward manager and the bus are recorders that write one
// shared log, so tests see the order of every side effect; the campaign level is settable.

#include <memory>
#include <string>
#include <vector>

#include "../state/MetaStateFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/CellManager.h"
#include "FormationsStandIn.h"
#include "meta/army/FormationService.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "../economy/NoOffers.h"
#include "../progression/NoDailyQuests.h"
#include "meta/progression/ProgressionServices.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "services/IBusPublisher.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IRewardManager.h"

namespace ArmyTesting {

using Meta::Army::SquadData;
using SquadPtr = std::shared_ptr<SquadData>;

// Clear drops the lines left by a test's setup, so that a later comparison covers just the step
// being checked.
struct Log {
    std::vector<std::string> calls;
    void Clear() { calls.clear(); }
};

// Records a publication twice: its name goes into the shared log, where its place among the other
// side effects shows, and the whole message is kept for checks on the payload.
struct Bus final : Meta::Core::Bus::IBusPublisher {
    explicit Bus(Log& log) : log_(log) {}
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        // The name has to be copied out here, because the next line moves the message away.
        log_.calls.push_back(std::string(message.Name));
        messages.push_back(std::move(message));
    }
    // Returns the payloads of type T in the order they were published. The type must match
    // exactly, so asking for a base type does not find events of a derived one. The pointers are
    // the ones the stored messages carry, not copies.
    template <class T>
    std::vector<const T*> Of() const {
        std::vector<const T*> found;
        for (const auto& m : messages) {
            if (m.Type == typeid(T)) found.push_back(static_cast<const T*>(m.Event));
        }
        return found;
    }
    std::vector<Meta::Core::Bus::BusMessage> messages;

private:
    Log& log_;
};

// Unlocking content leaves no trace here; a "glory" line therefore stands for an experience update
// and nothing else.
struct GloryRoad final : Meta::Managers::GloryRoadService {
    explicit GloryRoad(Log& log) : log_(log) {}
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
    void UpdateExperience() override { log_.calls.push_back("glory"); }
    Log& log_;
};

// Writes merges as consumed->survivor, so squad 7 merged into squad 3 reads "formations 7->3". The
// overload for several merges puts its pairs on one line in iteration order; with a single pair
// both overloads produce the same text.
struct Formations final : ArmyTesting::FormationsStandIn {
    explicit Formations(Log& log) : log_(log) {}
    void UpdateCurrentFormation() override { log_.calls.push_back("formation"); }
    void UpdateFormations(const SquadPtr& target, const SquadPtr& sacrificed) override {
        log_.calls.push_back("formations " + std::to_string(sacrificed->Id) + "->" + std::to_string(target->Id));
    }
    void UpdateFormations(const MergedIds& ids) override {
        std::string text = "formations";
        for (const auto& [from, to] : ids) text += " " + std::to_string(from) + "->" + std::to_string(to);
        log_.calls.push_back(text);
    }
    void HandleSquadsDeleted(const std::vector<SquadPtr>& squads) override {
        log_.calls.push_back("deleted " + std::to_string(squads.size()));
    }
    Log& log_;
};

// Currency rewards are ignored. Battle pass points give a line such as "pass <type> +5", and the
// token of that call is stored at the same position among tokens as the line has among the "pass"
// lines, until the log is cleared.
struct Rewards final : Meta::Managers::IRewardManager {
    explicit Rewards(Log& log) : log_(log) {}
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string& type, int32_t points,
                                    Meta::Core::PlacementTokenPtr token) override {
        log_.calls.push_back("pass " + type + " +" + std::to_string(points));
        tokens.push_back(std::move(token));
    }
    std::vector<Meta::Core::PlacementTokenPtr> tokens;
    Log& log_;
};

// Reports whatever a test last wrote to level and announces nothing when it changes. The default
// of 1 falls under the "small" field row, which starts at 0, and below "medium", which starts at
// 5.
struct Player final : Meta::Managers::IPlayerManager {
    int32_t CurrentLevel() override { return level; }
    int32_t level = 1;
};

// Field rows: from level 0 three by two, from 5 four by three, from 10 the whole width, four rows.
inline const char* kField = R"({
  "small": {"Key": "small", "FromLvl": 0, "Width": 3, "Height": 2},
  "medium": {"Key": "medium", "FromLvl": 5, "Width": 4, "Height": 3},
  "full": {"Key": "full", "FromLvl": 10, "Width": 7, "Height": 4}
})";

// footman tops at 12, archer at 3; twin shares footman's stored name, so it loads as footman.
inline const char* kTroops = R"({
  "footman": {"Key": "footman", "SquadInfoName": "footman_squad", "RarityId": "common"},
  "archer": {"Key": "archer", "SquadInfoName": "archer_squad", "RarityId": "epic"},
  "twin": {"Key": "twin", "SquadInfoName": "footman_squad", "RarityId": "epic"}
})";

// Builds the level table as JSON text, with keys such as "archer_3" joined from troop and level.
// The rows give footman levels 1 to 12, archer 1 to 3 and twin 1 to 2. The last level listed for a
// troop is what makes it the top one.
inline std::string TroopLevels() {
    std::string text = "{";
    const auto add = [&](const std::string& troop, int level) {
        const std::string key = troop + "_" + std::to_string(level);
        // A length of 1 means that just the opening brace is there, so the first row gets no comma
        // before it.
        if (text.size() > 1) text += ",";
        text += "\"" + key + "\": {\"Key\": \"" + key + "\", \"TroopId\": \"" + troop +
                "\", \"Level\": " + std::to_string(level) + "}";
    };
    for (int level = 1; level <= 12; ++level) add("footman", level);
    for (int level = 1; level <= 3; ++level) add("archer", level);
    for (int level = 1; level <= 2; ++level) add("twin", level);
    return text + "}";
}

struct Army : MetaStateTesting::MetaState {
    Army() {
        config.SetTable("armyFieldConfig", kField);
        config.SetTable("troops", kTroops);
        config.SetTable("troopsLevel", TroopLevels());
        config.SetTable("constants", R"({"MergeRewardBattlePass": 5, "MinTroopLevelForMergeRewardBattlePass": 2})");
        // This shared pointer is built from an empty owner, so it points at the manager without
        // owning it. The locator can hand it out like any other service but never deletes it; the
        // manager belongs to the config member.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<GloryRoad>(log));
        locator.Register<Meta::Managers::FormationService>(std::make_shared<Formations>(log));
        locator.Register<Meta::Managers::IRewardManager>(rewards);
        locator.Register<Meta::Managers::IPlayerManager>(player);
        locator.Register<Meta::Managers::ContentManager>();
        locator.Register<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
        // A fixed time keeps results that depend on the clock the same in every run.
        clock->SetTimestamp(1'700'000'000);
    }

    Meta::Managers::PlayerSquadsManager& Squads() { return *locator.GetInstance<Meta::Managers::PlayerSquadsManager>(); }
    Meta::Managers::SquadsManager& Manager() { return *locator.GetInstance<Meta::Managers::SquadsManager>(); }
    Meta::Managers::MergeService& Merge() { return *locator.GetInstance<Meta::Managers::MergeService>(); }
    Meta::Managers::CardsHelper& Cards() { return *locator.GetInstance<Meta::Managers::CardsHelper>(); }
    Meta::Managers::CellManager& Cells() { return *locator.GetInstance<Meta::Managers::CellManager>(); }
    Meta::Managers::SaveData::PlayerSquadsSaveData& Data() {
        return Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
    }
    Model::Configs::TroopsConfig& Troop(const std::string& key) { return *config->TroopsTable()->Item(key); }

    void UnlockBattlePass() {
        // The content table is not replaced in the constructor, so this row comes from the config
        // directory given to the config member.
        locator.GetInstance<Meta::Managers::ContentManager>()->Unlock(*config->ContentTable()->Item("battle_pass"));
    }

    // A squad put straight into a list, bypassing the rules.
    SquadPtr Inventory(int32_t id, const std::string& name, int32_t level) {
        // The squad is stored with cell 0, and neither its id nor its name is checked. The
        // returned pointer shares the object in the list, so a test sees later changes to it
        // directly.
        auto squad = std::make_shared<SquadData>(id, name, level, 0);
        // Asking for the manager first makes sure that whatever it does when it is created is over
        // before the list is changed.
        Manager();
        Data().InventorySquads.push_back(squad);
        return squad;
    }
    SquadPtr Field(int32_t id, const std::string& name, int32_t level, int32_t cell) {
        // Nothing checks whether the cell is open, free or even on the field, so overlapping or
        // misplaced squads can be set up on purpose.
        auto squad = std::make_shared<SquadData>(id, name, level, cell);
        Manager();
        Data().BattlefieldSquads.push_back(squad);
        return squad;
    }
    // Keeps the order of the list, so comparing the result checks the order of the squads as well
    // as which ones are there.
    std::vector<int32_t> Ids(const std::vector<SquadPtr>& list) {
        std::vector<int32_t> ids;
        for (const auto& s : list) ids.push_back(s->Id);
        return ids;
    }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    // Declared before bus and rewards, whose initialisers take a reference to it; members are
    // built in the order of declaration.
    Log log;
    std::shared_ptr<Bus> bus = std::make_shared<Bus>(log);
    std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>(log);
    std::shared_ptr<Player> player = std::make_shared<Player>();
};

}  // namespace ArmyTesting
