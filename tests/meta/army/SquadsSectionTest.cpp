/*
 * Checks the saved squads section from load to hash: ids and names are translated when the manager
 * is first requested, and writing or hashing translates the names back. The section therefore
 * holds stored lists, as read from text, and run-time lists with keys such as footman in place of
 * footman_squad. Tests that load data must fill the stored lists before the first call that needs
 * the manager. The rest covers the helper that grants squads and looks up configs, since its
 * grants end up in this section.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "ArmyFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/EventSquadGained.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/MetaSaveDataList.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"
#include "support/TraceEncoder.h"

namespace {

using ArmyTesting::Army;
using ArmyTesting::SquadData;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::PlayerSquadsSaveData;
using Meta::Utils::Serialization::HashEncoder;
using TestSupport::TraceEncoder;

std::string Written(const PlayerSquadsSaveData& data) {
    return Meta::Managers::SaveData::SaveDataFile::Write<PlayerSquadsSaveData>(data);
}

// The caller owns the result and gets it as the base type, so it has to cast before reading
// members and keep the pointer alive while it does.
std::unique_ptr<Meta::Managers::SaveData::AbstractSaveData> Read(const std::string& text) {
    return Meta::Managers::SaveData::SaveDataFile::Read<PlayerSquadsSaveData>(text);
}

TEST(SquadsSection, LoadingTranslatesNamesNumbersMissingIdsAndRefusesDuplicates) {
    Army a;
    auto& data = a.Data();
    data.SquadDataIdCounter = 4;
    data.StoredInventorySquads = {SquadData(0, "footman_squad", 1, 0), SquadData(2, "archer_squad", 1, 0)};
    data.StoredBattlefieldSquads = {SquadData(0, "footman_squad", 2, 3)};
    // Id 0 means no id yet. The inventory is numbered before the battlefield: the counter goes
    // from 4 to 5 for the first list and to 6 for the second, while the stored id 2 is kept.
    const auto& manager = a.Manager();
    EXPECT_EQ(a.Ids(manager.InventorySquads()), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(a.Ids(manager.BattlefieldSquads()), (std::vector<int32_t>{6}));
    EXPECT_EQ(manager.InventorySquads()[1]->Name, "archer");
    // twin shares footman's stored name and loads as footman, the first in table order.
    EXPECT_EQ(manager.BattlefieldSquads()[0]->Name, "footman");
    EXPECT_EQ(data.SquadDataIdCounter, 6);

    // Unlike the append checks, loading compares ids across both lists. In the last case the
    // inventory squad has id 0 and receives 4 + 1 = 5, which then collides with the stored 5 on
    // the battlefield.
    for (const auto& [inventory, field, fails] :
         {std::tuple{2, 2, true}, std::tuple{3, 4, false}, std::tuple{0, 5, true}}) {
        Army b;
        b.Data().SquadDataIdCounter = 4;
        b.Data().StoredInventorySquads = {SquadData(inventory, "footman_squad", 1, 0)};
        b.Data().StoredBattlefieldSquads = {SquadData(field, "archer_squad", 1, 0)};
        if (!fails) {
            EXPECT_NO_THROW(b.Manager());
            continue;
        }
        try {
            b.Manager();
            ADD_FAILURE() << inventory << " " << field;
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(std::string(e.what()), "Found duplicated squad: " + std::to_string(field));
        }
    }

    Army unknown;
    unknown.Data().StoredInventorySquads = {SquadData(1, "footman", 1, 0)};  // a key, not a stored name
    EXPECT_THROW(unknown.Manager(), Ember::KeyNotFoundException);
}

TEST(SquadsSection, FoundTypesAndTheIdCounter) {
    Army a;
    auto& manager = a.Manager();
    manager.FoundNewSquad(a.Troop("archer"));
    // Passing a config twice is accepted and leaves one entry. Passing a key that is already found
    // throws, as the string call below shows.
    manager.FoundNewSquad(a.Troop("archer"));
    manager.FoundNewSquad("footman");
    try {
        manager.FoundNewSquad("footman");
        FAIL();
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Squad is already found: key footman");
    }
    EXPECT_EQ(manager.FoundSquads(), (std::vector<std::string>{"archer", "footman"}));
    EXPECT_TRUE(manager.SquadIsFound(a.Troop("footman")));
    EXPECT_FALSE(manager.SquadIsFound("twin"));
    // The counter is raised first and then returned, so the first id is 1 and the stored value is
    // the last id handed out.
    EXPECT_EQ(manager.GetNextDataIdCounter(), 1);
    EXPECT_EQ(manager.GetNextDataIdCounter(), 2);
    EXPECT_EQ(a.Data().SquadDataIdCounter, 2);
}

TEST(SquadsSection, TheHashReportsFiveMembersWithStoredNames) {
    Army a;
    a.Data().InventoryHeroes = {SquadData(-1, "hero_kept", 3, 1)};
    a.Manager().FoundNewSquad("footman");
    a.Manager().GetNextDataIdCounter();
    a.Data().InventorySquads.push_back(std::make_shared<SquadData>(1, "footman", 2, 0));
    a.Data().BattlefieldSquads.push_back(std::make_shared<SquadData>(2, "archer", 1, 9));
    TraceEncoder trace(TraceEncoder::Strings::Quoted);
    a.Data().Serialize(trace);
    // The order and names of these lines are what the hash is built from, so reordering members
    // changes the trace. Squad names appear in stored form, FoundSquads keeps the run-time key,
    // and the hero's name passes through unchanged.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "SquadDataIdCounter int 1",
                               "FoundSquads strings footman",
                               "InventorySquads records",
                               "  -",
                               "  Id int 1",
                               "  Name \"footman_squad\"",
                               "  Level int 2",
                               "  FieldPosition int 0",
                               "BattlefieldSquads records",
                               "  -",
                               "  Id int 2",
                               "  Name \"archer_squad\"",
                               "  Level int 1",
                               "  FieldPosition int 9",
                               "InventoryHeroes records",
                               "  -",
                               "  Id int -1",
                               "  Name \"hero_kept\"",
                               "  Level int 3",
                               "  FieldPosition int 1",
                           }));
}

TEST(SquadsSection, ASaveAndReloadKeepsTheHashAndTheRunTimeNames) {
    Army a;
    a.player->level = 12;
    a.Cards().AddSquad(a.Troop("footman"), 2, 1, -1);
    a.Squads().AddToInventory(std::make_shared<SquadData>(a.Manager().GetNextDataIdCounter(), "archer", 1, 4));
    HashEncoder encoder;
    const int32_t hash = encoder.CalcHash(a.Data());
    const std::string text = Written(a.Data());
    EXPECT_NE(text.find("\"footman_squad\""), std::string::npos);
    EXPECT_EQ(text.find("\"Name\":\"footman\""), std::string::npos);
    EXPECT_NE(text.find("\"FoundSquads\":[\"footman\"]"), std::string::npos);
    // The section just read hashes the same although no manager has loaded it, so hashing has to
    // give equal results from stored and from run-time lists.
    EXPECT_EQ(encoder.CalcHash(*Read(text)), hash);

    Army b;
    const auto reread = Read(text);
    // This reference points into the object held by reread and is valid only while that pointer
    // lives.
    auto& typed = static_cast<PlayerSquadsSaveData&>(*reread);
    b.Data().SquadDataIdCounter = typed.SquadDataIdCounter;
    b.Data().FoundSquads = typed.FoundSquads;
    b.Data().StoredInventorySquads = typed.StoredInventorySquads;
    b.Data().StoredBattlefieldSquads = typed.StoredBattlefieldSquads;
    // This first use of Squads loads the section, so the copies above have to come before it.
    EXPECT_EQ(b.Squads().BattlefieldSquads()[0]->Name, "footman");
    EXPECT_EQ(b.Squads().InventorySquads()[0]->Name, "archer");
    EXPECT_EQ(encoder.CalcHash(b.Data()), hash);
    // The run-time key is not what the hash sees.
    b.Data().BattlefieldSquads[0]->Name = "twin";
    EXPECT_EQ(encoder.CalcHash(b.Data()), hash);
}

TEST(SquadsSection, TheNewPlayerDefaultReadsAsAFreshSection) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/squadsData.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    HashEncoder encoder;
    PlayerSquadsSaveData fresh;
    EXPECT_EQ(encoder.CalcHash(*Read(text.str())), encoder.CalcHash(fresh));
    // The comparison is exact text, so a new member or a change in formatting also needs the
    // default data updated.
    EXPECT_EQ(Written(fresh), text.str());
}

// The full state hash of a state read back from this one's saved files.
int32_t ReloadedHash(Army& a) {
    // The sum is unsigned because adding section hashes may overflow, which is undefined for
    // signed integers. Addition also makes the order of the sections irrelevant.
    uint32_t sum = 0;
    // Going through the registered types means a newly registered section is covered without a
    // change here.
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const auto reloaded = type.Read(type.Write(*a.provider->Get(type.Type)));
        HashEncoder encoder;
        sum += static_cast<uint32_t>(encoder.CalcHash(*reloaded));
    }
    return static_cast<int32_t>(sum);
}

TEST(SquadsStateHash, AGrantMovesTheFullHashAndAReloadedStateReachesIt) {
    Army a;
    a.player->level = 12;
    auto hashes = a.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
    const int32_t before = hashes->GetFullStateHash();
    // Checking before the grant as well shows that the round trip holds for the starting state
    // too, not only for the squads section.
    EXPECT_EQ(ReloadedHash(a), before);
    a.Cards().AddSquad(a.Troop("footman"), 1, 1, -1);
    const int32_t after = hashes->GetFullStateHash();
    EXPECT_NE(after, before);
    EXPECT_EQ(ReloadedHash(a), after);
}

TEST(CardsHelper, AddSquadGrantsSeparatelyPlacedSquadsWithConsecutiveIds) {
    Army a;
    a.player->level = 12;
    // Uses up id 1, so the three granted squads must continue from the counter with 2, 3 and 4.
    a.Manager().GetNextDataIdCounter();
    // The arguments after the troop are level, count and priority cell. The three squads are equal
    // and could merge, but a grant keeps them apart on cells 0, 1 and 2.
    a.Cards().AddSquad(a.Troop("footman"), 2, 3, -1);
    const auto& field = a.Squads().BattlefieldSquads();
    EXPECT_EQ(a.Ids(field), (std::vector<int32_t>{2, 3, 4}));
    for (size_t i = 0; i < field.size(); ++i) {
        EXPECT_EQ(field[i]->FieldPosition, static_cast<int32_t>(i));
        EXPECT_EQ(field[i]->Level, 2);
        EXPECT_EQ(field[i]->Name, "footman");
    }
    EXPECT_EQ(a.bus->Of<Meta::Managers::EventSquadGained>().size(), 3U);
    a.Cards().AddSquad(a.Troop("footman"), 2, 1, 20);
    EXPECT_EQ(a.Squads().FindInBattlefield(5)->FieldPosition, 20);
    // Two grants of one troop leave a single found entry and do not raise the duplicate error.
    EXPECT_EQ(a.Manager().FoundSquads(), (std::vector<std::string>{"footman"}));
}

TEST(CardsHelper, LooksUnitsUpByKeyThenByStoredName) {
    Army a;
    EXPECT_EQ(a.Cards().GetUnitConfig("archer_squad"), &a.Troop("archer"));
    EXPECT_EQ(a.Cards().GetTroopConfig("footman_squad"), &a.Troop("footman"));
    // twin also shares a stored name with footman, so this result depends on keys being tried
    // first. A lookup by footman_squad gives footman.
    EXPECT_EQ(a.Cards().GetTroopConfig("twin"), &a.Troop("twin"));
    // An unknown name yields null here instead of an exception, so callers have to test the
    // result.
    EXPECT_EQ(a.Cards().GetUnitConfig("nobody"), nullptr);
    const auto* hero = a.config->HeroTable()->Item("ember_knight");
    EXPECT_EQ(a.Cards().GetUnitConfig("ember_knight"), hero);
    EXPECT_EQ(a.Cards().GetHeroConfig(*hero->SquadInfoName()), hero);
    EXPECT_EQ(a.Cards().GetHeroConfig("archer"), nullptr);

    a.Manager().FoundNewSquad("twin");
    a.Manager().FoundNewSquad("footman");
    a.Manager().FoundNewSquad("archer");
    const std::unordered_set<std::string> excluded{"archer"};
    // footman is found but has another rarity, so it drops out. A null set excludes nothing, and
    // the result follows the order in which the troops were found.
    EXPECT_EQ(a.Cards().GetFoundTroopsWithRarity(Model::Configs::RarityType::epic, nullptr),
              (std::vector<Model::Configs::TroopsConfig*>{&a.Troop("twin"), &a.Troop("archer")}));
    EXPECT_EQ(a.Cards().GetFoundTroopsWithRarity(Model::Configs::RarityType::epic, &excluded),
              (std::vector<Model::Configs::TroopsConfig*>{&a.Troop("twin")}));
}

}  // namespace
