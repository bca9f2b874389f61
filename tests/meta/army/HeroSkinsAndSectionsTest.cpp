/*
 * Checks hero skin selection, the hashing and saving of the hero and skin sections, and the replay
 * of hero commands from journal records. Most tests build a Heroes fixture, put rows into its
 * sections with Stored() and only then ask for Manager(), after which heroes are addressed by key.
 * Section tests compare HashEncoder results, so two states count as equal when their hashes match.
 * Command tests go through Replay, which sends a JournalRecord to JournalHelper and compares the
 * full state hash and the journal index before and after.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroSkinConfig.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/army/HeroData.h"
#include "records/army/HeroSkinData.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using HeroTesting::Heroes;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;
using Meta::Managers::SaveData::Heroes::HeroData;
using Meta::Managers::SaveData::Heroes::HeroDataProgress;
using Meta::Managers::SaveData::HeroSkin::HeroSkinData;
using Meta::Utils::Serialization::HashEncoder;

// Returns a reference to the table's own row, so tests can compare addresses with what the skin
// manager returns. The key must exist, because the lookup result is dereferenced unchecked.
Model::Configs::HeroSkinConfig& Skin(Heroes& w, const std::string& key) {
    return *w.config->HeroSkinTable()->Item(key);
}

TEST(HeroSkins, SelectionAndTheWornSkin) {
    Heroes w;
    auto& skins = w.Skins();
    // With nothing selected, the primary skin is the answer and no warning is logged. The warning
    // is kept for a stored skin that does not belong to the hero.
    EXPECT_EQ(skins.GetSelectedHeroSkin(w.Hero("mira")), &Skin(w, "mira_base"));
    EXPECT_TRUE(w.logger->lines.empty());

    // A locked skin is ignored; the primary one needs no unlocking.
    skins.SetSelectedHeroSkin("mira", std::string("mira_gold"));
    EXPECT_EQ(skins.Data().GetSelectedHeroSkin("mira"), std::nullopt);
    skins.SetSelectedHeroSkin("mira", std::string("mira_base"));
    EXPECT_EQ(skins.Data().GetSelectedHeroSkin("mira"), "mira_base");
    // Unlocking twice must leave a single entry, since the unlock list is hashed and saved.
    skins.MarkSkinUnlocked(Skin(w, "mira_gold"));
    skins.MarkSkinUnlocked(Skin(w, "mira_gold"));
    EXPECT_EQ(skins.Data().HeroesSkinsUnlocks, std::vector<std::string>{"mira_gold"});
    EXPECT_TRUE(skins.IsSkinUnlocked(Skin(w, "mira_gold")));
    skins.SetSelectedHeroSkin("mira", std::string("mira_gold"));
    EXPECT_EQ(skins.GetSelectedHeroSkin(w.Hero("mira")), &Skin(w, "mira_gold"));
    // bram_dark is still locked here, so the call is dropped and mira_gold stays. The lock is what
    // stops it, not the owner: the same call succeeds below once the skin is unlocked.
    skins.SetSelectedHeroSkin("mira", std::string("bram_dark"));
    EXPECT_EQ(skins.Data().GetSelectedHeroSkin("mira"), "mira_gold");

    // Another hero's unlocked skin is saved, then read back as the primary one.
    skins.MarkSkinUnlocked(Skin(w, "bram_dark"));
    skins.SetSelectedHeroSkin("mira", std::string("bram_dark"));
    EXPECT_EQ(skins.Data().GetSelectedHeroSkin("mira"), "bram_dark");
    // The fallback happens on reading only; the stored selection remains bram_dark. The exact
    // match on the log also shows that the ignored selections above logged nothing.
    EXPECT_EQ(skins.GetSelectedHeroSkin(w.Hero("mira")), &Skin(w, "mira_base"));
    EXPECT_EQ(w.logger->lines,
              std::vector<std::string>{
                  "warning Skin 'bram_dark' is not found for hero 'mira'. Picking primary skin 'mira_base'"});
    // Unlocking a skin does not flag it as new; the two lists are separate.
    EXPECT_FALSE(skins.IsNewSkin(Skin(w, "bram_dark")));

    try {
        // An unknown hero throws, unlike a locked skin, which is ignored silently.
        skins.SetSelectedHeroSkin("x", std::string("mira_base"));
        ADD_FAILURE() << "no failure";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Unknown hero: x");
    }
}

TEST(HeroSections, TheHashFollowsEveryMemberAndTheStoredNames) {
    HashEncoder encoder;
    Heroes w;
    w.Stored("mira_unit", 2, 5);
    // Called for its effect on the section: the row was stored as mira_unit, yet the changes below
    // reach it as mira.
    w.Manager();
    const int32_t start = encoder.CalcHash(w.Data());

    // The hash sees the squad-info name, as a section never mapped would carry it.
    HeroData plain;
    plain.StoredHeroesProgress.Add("mira_unit", std::make_shared<HeroDataProgress>(2, 5, false));
    EXPECT_EQ(encoder.CalcHash(plain), start);

    // Each change differs from the stored row in one member, for example level 3 against 2, or
    // progress 6 against 5. A member left out of the encoding would give the starting hash again.
    const std::vector<std::function<void(HeroData&)>> changes = {
        [](HeroData& d) { d.ActivePointIndex = 1; },   [](HeroData& d) { d.HeroId = ""; },
        [](HeroData& d) { d.SetLevel("mira", 3); },    [](HeroData& d) { d.SetLevelProgress("mira", 6); },
        [](HeroData& d) { d.SetIsNew("mira", true); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // A new fixture for each change keeps the changes from adding up, so a differing hash can
        // only come from the one just applied.
        Heroes other;
        other.Stored("mira_unit", 2, 5);
        other.Manager();
        changes[i](other.Data());
        EXPECT_NE(encoder.CalcHash(other.Data()), start);
    }

    HeroSkinData skins;
    // Each hash is compared with the one before it, not with the empty one, so every step proves
    // that its own member is encoded: selection, then unlocks, then new skins.
    const int32_t empty = encoder.CalcHash(skins);
    skins.SetSelectedHeroSkin("mira", "mira_base");
    const int32_t chosen = encoder.CalcHash(skins);
    EXPECT_NE(chosen, empty);
    skins.MarkSkinUnlocked("mira_gold");
    const int32_t unlocked = encoder.CalcHash(skins);
    EXPECT_NE(unlocked, chosen);
    skins.HeroesSkinsNew.push_back("mira_gold");
    EXPECT_NE(encoder.CalcHash(skins), unlocked);
}

TEST(HeroSections, ASaveAndReloadKeepsTheHashAndTheHeroKeys) {
    HashEncoder encoder;
    Heroes w;
    w.Manager().AddHeroCard("mira", 4);
    w.Manager().SetActivePoint(2);
    const std::string text = SaveDataFile::Write<HeroData>(w.Data());
    // The two names differ in the text on purpose: progress rows are written under the squad-info
    // name, while HeroId keeps the hero key.
    EXPECT_NE(text.find("\"mira_unit\""), std::string::npos);
    EXPECT_NE(text.find("\"HeroId\":\"mira\""), std::string::npos);
    const auto reread = SaveDataFile::Read<HeroData>(text);
    EXPECT_EQ(encoder.CalcHash(*reread), encoder.CalcHash(w.Data()));

    Heroes b;
    // The loaded members are copied in before the first Manager() call, so the manager starts from
    // them as it would from a loaded save. Finding the 4 cards under mira shows that the stored
    // name was mapped back.
    b.Data().StoredHeroesProgress = static_cast<HeroData&>(*reread).StoredHeroesProgress;
    b.Data().HeroId = static_cast<HeroData&>(*reread).HeroId;
    b.Data().ActivePointIndex = static_cast<HeroData&>(*reread).ActivePointIndex;
    EXPECT_EQ(b.Manager().GetLevelProgress("mira"), 4);
    EXPECT_EQ(encoder.CalcHash(b.Data()), encoder.CalcHash(w.Data()));

    HeroSkinData skins;
    skins.SetSelectedHeroSkin("mira", "mira_gold");
    skins.MarkSkinUnlocked("mira_gold");
    skins.HeroesSkinsNew.push_back("mira_gold");
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<HeroSkinData>(SaveDataFile::Write<HeroSkinData>(skins))),
              encoder.CalcHash(skins));
}

// Returns void because ASSERT_TRUE needs it. A file that can't be opened ends only this call, so
// the caller still checks its next section.
template <class T>
void ExpectDefaultIsFresh(const char* path) {
    // EMBER_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time.
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/SaveData/") + path);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    HashEncoder encoder;
    T fresh;
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<T>(text.str())), encoder.CalcHash(fresh));
}

TEST(HeroSections, TheNewPlayerDefaultsReadAsFreshSections) {
    ExpectDefaultIsFresh<HeroData>("hero.json");
    ExpectDefaultIsFresh<HeroSkinData>("heroSkins.json");
}

// The state as the server replays it, for a born player owning mira at level 2.
struct Replay : Heroes {
    // shards is the progress mira already has at level 2: 25 pays for level 3, 12 does not. The
    // constructor leaves Manager() to the test, so further rows can be stored first.
    explicit Replay(int32_t shards) {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        serverClock->SetNow(EconomyTesting::kNow);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        Saved("gold") = 500;
        Stored("mira_unit", 2, shards);
        Data().HeroId = "mira";
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    // Hands back the command's exception instead of throwing it; nullptr means success. The task
    // must already be complete on return, as nothing here waits for it.
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

TEST(HeroCommands, AnUpgradeReplaysAndItsHashChecksOnAnotherState) {
    const char* data = R"({"HeroKey":"mira"})";
    Replay device(25);
    device.Manager();
    // The hash is taken after Manager(), so whatever the manager does to the section is part of
    // the baseline on every state.
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, EconomyTesting::kNow, "HeroesUpgradeLevelCommand", data)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Manager().GetLevel("mira"), 3);
    EXPECT_EQ(device.Index(), 1);

    Replay server(25);
    server.Manager();
    EXPECT_EQ(server.Hash(), h0);
    // The extended record carries h1, the hash the device reached. Starting from the same h0, the
    // server has to arrive at it too.
    EXPECT_EQ(
        server.Run(JournalRecordExtended(1, EconomyTesting::kNow, h1, "HeroesUpgradeLevelCommand", data)),
        nullptr);
    EXPECT_EQ(server.Hash(), h1);

    Replay poor(12);
    poor.Manager();
    const int32_t p0 = poor.Hash();
    const auto failure = poor.Run(JournalRecord(1, EconomyTesting::kNow, "HeroesUpgradeLevelCommand", data));
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), Meta::Exceptions::Journal::ExecuteException);
    // A failed command leaves both the state and the journal index as they were, so the index is
    // still 0 and not 1.
    EXPECT_EQ(poor.Hash(), p0);
    EXPECT_EQ(poor.Index(), 0);
}

TEST(HeroCommands, EachCommandReachesItsManager) {
    Replay w(0);
    w.Stored("bram", 1, 0, true);
    w.Manager();
    int64_t id = 1;
    const auto run = [&](const char* type, const char* data) {
        // Record ids rise by one with each command, starting at 1 on a state whose journal index
        // is 0.
        EXPECT_EQ(w.Run(JournalRecord(id++, EconomyTesting::kNow, type, data)), nullptr) << type;
    };
    run("HeroesSetActiveCommand", R"({"HeroKey":"bram"})");
    EXPECT_EQ(w.Manager().ActiveHeroKey(), "bram");
    // The payload has no flag value: the command clears the mark that Stored() set with its last
    // argument.
    run("HeroesSetIsNewCommand", R"({"HeroKey":"bram"})");
    EXPECT_FALSE(w.Manager().IsNew("bram"));
    run("HeroesSetPointCommand", R"({"PointIndex":2})");
    EXPECT_EQ(w.Manager().ActivePointIndex(), 2);
    run("HeroesSkinsSelectCommand", R"({"HeroKey":"bram","HeroSkinKey":"bram_base"})");
    EXPECT_EQ(w.Skins().Data().GetSelectedHeroSkin("bram"), "bram_base");
    // A JSON null is a valid key here and leaves no active hero.
    run("HeroesSetActiveCommand", R"({"HeroKey":null})");
    EXPECT_EQ(w.Manager().ActiveHeroKey(), std::nullopt);
}

}  // namespace
