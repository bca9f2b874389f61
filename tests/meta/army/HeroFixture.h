/*
 * Builds the state that hero tests start from and merges two kinds of evidence into one ordered
 * list. The constructor loads the tables and registers the services, a test seeds the save
 * sections, and the first lookup of the hero manager then starts it on those values. A recorder
 * notes a text together with the number of bus messages sent so far, and that number later tells
 * where the text belongs between the events. Messages and noted calls must therefore be cleared
 * together.
 */
#pragma once
// The meta state with the wallet, the player manager, the squads and the hero services over
// small hero tables. The glory road, the formations, the talents and the collections are
// recorders; Order() interleaves their calls with the bus events as they happened.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../economy/EconomyFixture.h"
#include "../economy/NoOffers.h"
#include "../progression/NoDailyQuests.h"
#include "PlayerFixture.h"
#include "config/battle/HeroConfig.h"
#include "FormationsStandIn.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroDataSerializer.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/rules/IProcessor.h"
#include "records/army/HeroData.h"
#include "records/army/HeroSkinData.h"
#include "services/ILogger.h"
#include "services/army/IPlayerManager.h"

namespace HeroTesting {

// mira is stored under "mira_unit"; her level rows run 1..4 (4 is the top), level 3 is paid in
// gems. bram has levels 1..2.
inline const char* kHeroes = R"({
  "mira": {"Key": "mira", "SquadInfoName": "mira_unit", "PrimarySkinId": "mira_base"},
  "bram": {"Key": "bram", "SquadInfoName": "bram", "PrimarySkinId": "bram_base"}
})";
// A row holds what it costs to leave its level: from level 2, mira needs the 15 shards and 200
// gold of mira_2 to reach 3. The top rows have no price and need 0 shards.
inline const char* kHeroLevels = R"({
  "mira_1": {"Key": "mira_1", "HeroId": "mira", "Level": 1, "ShardsRequired": 10, "UpgradePrice": 100, "UpgradeCurrency": "gold"},
  "mira_2": {"Key": "mira_2", "HeroId": "mira", "Level": 2, "ShardsRequired": 15, "UpgradePrice": 200, "UpgradeCurrency": "gold"},
  "mira_3": {"Key": "mira_3", "HeroId": "mira", "Level": 3, "ShardsRequired": 20, "UpgradePrice": 30, "UpgradeCurrency": "gems"},
  "mira_4": {"Key": "mira_4", "HeroId": "mira", "Level": 4, "ShardsRequired": 0},
  "bram_1": {"Key": "bram_1", "HeroId": "bram", "Level": 1, "ShardsRequired": 5, "UpgradePrice": 50, "UpgradeCurrency": "gold"},
  "bram_2": {"Key": "bram_2", "HeroId": "bram", "Level": 2, "ShardsRequired": 0}
})";
// The two base skins are the ones that PrimarySkinId names in kHeroes, so rename them together.
inline const char* kSkins = R"({
  "mira_base": {"Key": "mira_base", "HeroId": "mira"},
  "mira_gold": {"Key": "mira_gold", "HeroId": "mira"},
  "bram_base": {"Key": "bram_base", "HeroId": "bram"},
  "bram_dark": {"Key": "bram_dark", "HeroId": "bram"}
})";
// RequiredUnitId holds the hero key, not the stored name. Two rows belong to mira, and a parsed
// leaderboard text gives mira_face, the first of them.
inline const char* kAvatars = R"({
  "plain": {"Key": "plain"},
  "bram_face": {"Key": "bram_face", "RequiredUnitId": "bram"},
  "mira_face": {"Key": "mira_face", "RequiredUnitId": "mira"},
  "mira_smile": {"Key": "mira_smile", "RequiredUnitId": "mira"}
})";

// Calls noted with the count of bus events before them.
struct Calls {
    // The counts never fall while the bus list just grows, and Order() relies on that.
    std::vector<std::pair<size_t, std::string>> entries;
};

// Notes the experience update and lets content unlocks pass without a trace. It holds references,
// so the list and the bus must outlive the calls made to it.
struct Glory final : Meta::Managers::GloryRoadService {
    Glory(Calls& c, EconomyTesting::Bus& b) : calls(c), bus(b) {}
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
    // The count is taken at the moment of the call: with 3 messages sent, the entry belongs after
    // the third and before the fourth.
    void UpdateExperience() override { calls.entries.emplace_back(bus.messages.size(), "glory"); }
    Calls& calls;
    EconomyTesting::Bus& bus;
};
// Records one call; the others fall to the empty bodies of the base and leave nothing in the
// order.
struct Formations final : ArmyTesting::FormationsStandIn {
    Formations(Calls& c, EconomyTesting::Bus& b) : calls(c), bus(b) {}
    void UpdateCurrentFormation() override { calls.entries.emplace_back(bus.messages.size(), "formation"); }
    Calls& calls;
    EconomyTesting::Bus& bus;
};
// Derives from the service itself, so the manager finds it under the usual type while the
// unlocking is replaced by a note.
struct Talents final : Meta::Managers::HeroTalentService {
    Talents(Calls& c, EconomyTesting::Bus& b) : calls(c), bus(b) {}
    // Records only: needs no section, table or collaborator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    // The text carries the arguments, as in "talents mira 1", so an expected order also checks the
    // hero and its level.
    void UpdateUnlockedTalentsForHero(const std::string& hero, int32_t level) override {
        calls.entries.emplace_back(bus.messages.size(), "talents " + hero + " " + std::to_string(level));
    }
    Calls& calls;
    EconomyTesting::Bus& bus;
};
// The progress update noted here comes last when a card is added, and it is absent when a level is
// set.
struct Collections final : Meta::Managers::HeroCollectionService {
    Collections(Calls& c, EconomyTesting::Bus& b) : calls(c), bus(b) {}
    // Records only: needs no section, table or collaborator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void UpdateHeroCollectionTaskProgress() override {
        calls.entries.emplace_back(bus.messages.size(), "collections");
    }
    Calls& calls;
    EconomyTesting::Bus& bus;
};
// Keeps the lines in one list in order of arrival. Errors and warnings get a prefix, plain lines
// stay bare.
struct Logger final : Meta::Managers::ILogger {
    void LogError(const std::string& m) override { lines.push_back("error " + m); }
    void Log(const std::string& m) override { lines.push_back(m); }
    void LogWarning(const std::string& m) override { lines.push_back("warning " + m); }
    std::vector<std::string> lines;
};

struct Heroes : EconomyTesting::Economy {
    // With realTalentsAndCollections the roster calls the real talent and collection services,
    // over the content manager, in place of the recorders.
    explicit Heroes(bool realTalentsAndCollections = false) {
        // These are defaults: a derived fixture may set the same tables again, provided that no
        // service has read them yet.
        config.SetTable("hero", kHeroes);
        config.SetTable("heroLevel", kHeroLevels);
        config.SetTable("heroSkin", kSkins);
        config.SetTable("avatar", kAvatars);
        config.SetTable("campaignMigration", "{}");
        config.SetTable("bornBonus", "{}");
        locator.Register<Meta::Command::IProcessor>(
            std::make_shared<PlayerTesting::RecordingProcessor>(playerLog));
        locator.Register<Meta::Managers::PassiveRewardManager>(
            std::make_shared<PlayerTesting::RecordingIncome>(playerLog));
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<Glory>(calls, *bus));
        locator.Register<Meta::Managers::FormationService>(std::make_shared<Formations>(calls, *bus));
        if (realTalentsAndCollections) {
            locator.Register<Meta::Managers::ContentManager>();
        } else {
            // With the recorders in place, these two services do no work and need none of their
            // tables. They are registered ahead of RegisterArmy, and the noted calls show that
            // they stay in use after it.
            locator.Register<Meta::Managers::HeroTalentService>(std::make_shared<Talents>(calls, *bus));
            locator.Register<Meta::Managers::HeroCollectionService>(std::make_shared<Collections>(calls, *bus));
        }
        // The locator gets the fixture's own logger, so a test can read the lines that the
        // services wrote.
        locator.Register<Meta::Managers::ILogger>(logger);
        locator.Register<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        locator.Register<Meta::Managers::PlayerManager>();
        locator.RegisterInterface<Meta::Managers::IPlayerManager, Meta::Managers::PlayerManager>();
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
    }

    // The first call starts the manager, which maps the stored heroes and fails on a name that no
    // hero has. Seed the section before it, and call ClearOrder() after it if start-up should not
    // show in the order.
    Meta::Managers::HeroesManager& Manager() { return *locator.GetInstance<Meta::Managers::HeroesManager>(); }
    Meta::Managers::HeroSkinManager& Skins() {
        return *locator.GetInstance<Meta::Managers::HeroSkinManager>();
    }
    Meta::Managers::HeroDataSerializer& Serializer() {
        return *locator.GetInstance<Meta::Managers::HeroDataSerializer>();
    }
    Meta::Managers::SaveData::Heroes::HeroData& Data() {
        return Section<Meta::Managers::SaveData::Heroes::HeroData>();
    }
    Model::Configs::HeroConfig& Hero(const std::string& key) { return *config->HeroTable()->Item(key); }

    // A stored entry, as a save file would hold it, before the manager starts.
    void Stored(const std::string& storedKey, int32_t level, int32_t progress, bool isNew = false) {
        // The key is the SquadInfoName, so mira goes in as "mira_unit". The manager works with the
        // hero key "mira" afterwards.
        Data().StoredHeroesProgress.SetItem(
            storedKey,
            std::make_shared<Meta::Managers::SaveData::Heroes::HeroDataProgress>(level, progress, isNew));
    }

    // Bus events by name and recorder calls, in the order they happened.
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        size_t next = 0;
        // The loop runs one step past the last message, so that calls made after it are still
        // listed.
        for (size_t i = 0; i <= bus->messages.size(); ++i) {
            // Calls noted with count i happened before message i was sent, so they go first.
            // Several calls with the same count keep their own order.
            while (next < calls.entries.size() && calls.entries[next].first == i) {
                order.push_back(calls.entries[next++].second);
            }
            // Wallet events, whose names start with EventCurrency, are left out of the list. They
            // still count as messages, so the positions of the calls stay right.
            if (i < bus->messages.size() && bus->messages[i].Name.rfind("EventCurrency", 0) != 0) {
                order.emplace_back(bus->messages[i].Name);
            }
        }
        return order;
    }
    // Clearing one list alone would break the order: an old count above the new number of messages
    // is never reached and holds back the entries behind it.
    void ClearOrder() {
        bus->messages.clear();
        calls.entries.clear();
    }
    // Matches the exact event type, so an event of a derived type is not found under its base. The
    // results point at the recorded events and are not copies.
    template <class T>
    std::vector<const T*> Of() const {
        std::vector<const T*> found;
        for (const auto& m : bus->messages) {
            if (m.Type == typeid(T))
                found.push_back(static_cast<const T*>(m.Event));
        }
        return found;
    }

    // The recorders refer to this list. As a member it is destroyed before the base part of the
    // fixture, so a recorder must not note anything during teardown.
    Calls calls;
    PlayerTesting::Log playerLog;
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
};

}  // namespace HeroTesting
