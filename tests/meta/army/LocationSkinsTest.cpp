/*
 * Drives the location skin, profile and tutorial services over a test library world, first through
 * direct calls and then through journal records. The direct tests write save sections, call a
 * service and read back the sections, the log or the published messages. The record tests run one
 * command list on two separate states, where the hash the first ends with is the hash the second
 * must reach. Services and sections come from the same fixture, so a test sees exactly the state
 * the service works on.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../modes/LibraryFixture.h"
#include "base/Exceptions.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/army/LocationSkinService.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/TutorialManager.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/army/LocationSkinsSaveData.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerTutorialData.h"
#include "records/army/ProfileData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::LocationSkinService;
using Meta::Managers::ProfileManager;
using Meta::Managers::TutorialManager;
using Meta::Managers::SaveData::PlayerTutorialData;
using Meta::Managers::SaveData::ProfileData;
using Meta::Managers::SaveData::LocationSkins::LocationSkinsSaveData;
using Meta::Modes::BattleMode;
using Meta::Utils::Serialization::HashEncoder;
namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;
using Strings = std::vector<std::string>;

// The library tower world with campaign skins, mission level sets, a boss and library floor
// locations: floor 0 of season w1 fights on tower_loc, floor 1 is a treasure, floor 2 fights on a
// location without template; season w2 starts on tower_loc too.
struct Skins : LibraryTesting::Library {
    // Rows refer to each other by key: a library combat names a location, and a location, boss or
    // level set names a template. The template table lists each id used here, so a fallback is
    // never due to a missing template row.
    Skins() {
        config.SetTable("resourceBundleTemplate", R"({
          "tpl_default": {"Key": "tpl_default"}, "tpl_snow": {"Key": "tpl_snow"}, "tpl_dunes": {"Key": "tpl_dunes"},
          "tpl_arena": {"Key": "tpl_arena"}, "tpl_missions": {"Key": "tpl_missions"},
          "tpl_missions_hard": {"Key": "tpl_missions_hard"}, "tpl_ogre": {"Key": "tpl_ogre"},
          "tpl_tower": {"Key": "tpl_tower"}})");
        config.SetTable("campaignLocationSkin", R"({
          "location_default": {"Key": "location_default", "LocationTemplateId": "tpl_default"},
          "snow": {"Key": "snow", "LocationTemplateId": "tpl_snow"},
          "dunes": {"Key": "dunes", "LocationTemplateId": "tpl_dunes"}})");
        // Missions must answer with tpl_missions, so neither the empty template of n_bare, which
        // stands first, nor the later normal row n2 may win over n1.
        config.SetTable("headHunt2LevelSet", R"({
          "n_bare": {"Key": "n_bare", "ModeId": "normal", "LocationTemplateId": ""},
          "h1": {"Key": "h1", "ModeId": "hard", "LocationTemplateId": "tpl_missions_hard"},
          "n1": {"Key": "n1", "ModeId": "normal", "LocationTemplateId": "tpl_missions"},
          "n2": {"Key": "n2", "ModeId": "normal", "LocationTemplateId": "tpl_snow"}})");
        config.SetTable("boss", R"({"ogre": {"Key": "ogre", "LocationTemplateId": "tpl_ogre"}})");
        config.SetTable("location", R"({
          "tower_loc": {"Key": "tower_loc", "LocationTemplateId": "tpl_tower"},
          "bare_loc": {"Key": "bare_loc"}})");
        config.SetTable("libraryLevelCombat", R"({
          "c1": {"Key": "c1", "FormationKey": "Form1", "LocationId": "tower_loc"},
          "c2": {"Key": "c2", "LocationId": "bare_loc"}})");
        config.SetTable("constants", R"({"NewCampaignBalanceVersion": 0, "ArenaLocationTemplateId": "tpl_arena",
          "BattleGoldLimit": {"Campaign": 100, "Arena": 10, "HeadHunt": 40, "Library": 30}})");
    }

    LocationSkinService& Service() { return *locator.GetInstance<LocationSkinService>(); }
    LocationSkinsSaveData& Data() { return Section<LocationSkinsSaveData>(); }
    // Returns the row inside the loaded table, so its address can be compared with the pointer the
    // service hands out. The key must have a row, since the result is dereferenced at once.
    Model::Configs::CampaignLocationSkinConfig& Skin(const std::string& key) {
        return *config->CampaignLocationSkinTable()->Item(key);
    }
    // Data() above hides the library fixture's own Data(), so the tower section needs the
    // qualified call.
    Meta::Managers::SaveData::LibrarySaveData& Tower() { return LibraryTesting::Library::Data(); }
    Strings SkinEvents() const {
        Strings names;
        for (const auto& m : bus->messages) {
            // Keeps what follows the last dot. A name without a dot stays whole, because rfind
            // then gives npos and npos + 1 wraps to 0.
            const std::string name(m.Name.substr(m.Name.rfind('.') + 1));
            if (name.find("LocationCampaignSkin") != std::string::npos) names.push_back(name);
        }
        return names;
    }
};

// Three states lead to the default skin: nothing stored, an empty string and a key without a row.
// The first two are ordinary and leave the log empty, the third is reported. The fallback must not
// count as a selection, so IsSelected stays false for the default.
TEST(LocationSkins, ANewPlayerFightsOnTheDefaultSkinWhichIsNotSelected) {
    Skins w;
    auto& skins = w.Service();
    EXPECT_EQ(skins.GetSelectedCampaignSkin(), &w.Skin("location_default"));
    EXPECT_FALSE(skins.IsSelected(w.Skin("location_default")));
    EXPECT_EQ(skins.GetLocationDataKey(BattleMode::Campaign, ""), "tpl_default");
    w.Data().SelectedCampaignSkin = "";
    EXPECT_EQ(skins.GetSelectedCampaignSkin(), &w.Skin("location_default"));
    EXPECT_FALSE(skins.IsSelected(w.Skin("location_default")));
    EXPECT_FALSE(skins.IsAnyNew());
    EXPECT_TRUE(w.logger->lines.empty());

    w.Data().SelectedCampaignSkin = "k";
    EXPECT_EQ(skins.GetSelectedCampaignSkin(), &w.Skin("location_default"));
    EXPECT_EQ(w.logger->lines, Strings{"error CampaignLocationSkinConfig is not found k"});
}

// One unlock writes the unlocked list, the new list and the selection. Both lists grow in the
// order of unlocking, while the selection holds just the latest skin.
TEST(LocationSkins, UnlockingSelectsMarksNewAndPublishesTheChangeFirst) {
    Skins w;
    auto& skins = w.Service();
    skins.UnlockSkin(w.Skin("snow"));
    EXPECT_EQ(w.Data().UnlockedSkins, Strings{"snow"});
    EXPECT_EQ(w.Data().NewSkins, Strings{"snow"});
    EXPECT_EQ(w.Data().SelectedCampaignSkin, "snow");
    EXPECT_TRUE(skins.IsSelected(w.Skin("snow")));
    EXPECT_EQ(w.SkinEvents(), (Strings{"EventLocationCampaignSkinChanged", "EventLocationCampaignSkinUnlocked"}));
    const auto unlocked = w.Of<Meta::Managers::EventLocationCampaignSkinUnlocked>();
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]->LocationSkinConfig, &w.Skin("snow"));
    EXPECT_EQ(skins.GetLocationDataKey(BattleMode::Campaign, ""), "tpl_snow");

    // Again: nothing at all.
    w.ClearOrder();
    // The messages of the first unlock had to be cleared above, or SkinEvents would still list
    // them and the empty check would fail.
    skins.UnlockSkin(w.Skin("snow"));
    EXPECT_EQ(w.Data().UnlockedSkins, Strings{"snow"});
    EXPECT_TRUE(w.SkinEvents().empty());

    skins.UnlockSkin(w.Skin("dunes"));
    EXPECT_EQ(w.Data().UnlockedSkins, (Strings{"snow", "dunes"}));
    EXPECT_EQ(w.Data().NewSkins, (Strings{"snow", "dunes"}));
    EXPECT_EQ(w.Data().SelectedCampaignSkin, "dunes");

    // The current or a locked skin changes nothing; an unlocked one is selected again.
    w.ClearOrder();
    skins.SetSelectedLocationSkin(std::string("dunes"));
    // location_default has a row but was never unlocked in this save, whose list holds snow and
    // dunes, so it is refused as locked. The null key is ignored too and does not clear the
    // selection.
    skins.SetSelectedLocationSkin(std::string("location_default"));
    skins.SetSelectedLocationSkin(std::nullopt);
    EXPECT_EQ(w.Data().SelectedCampaignSkin, "dunes");
    EXPECT_TRUE(w.SkinEvents().empty());
    skins.SetSelectedLocationSkin(std::string("snow"));
    EXPECT_EQ(w.Data().SelectedCampaignSkin, "snow");
    EXPECT_EQ(w.SkinEvents(), Strings{"EventLocationCampaignSkinChanged"});

    skins.ClearNew();
    EXPECT_FALSE(skins.IsAnyNew());
    EXPECT_EQ(w.Data().UnlockedSkins, (Strings{"snow", "dunes"}));
}

// The same boss key goes into each call, yet among the supported modes listed just HonorHunt
// answers with the ogre's template. Snow is unlocked first so that the campaign modes give
// tpl_snow; on the default skin they could not be told from a mode that falls back to tpl_default.
TEST(LocationSkins, EachBattleModeHasItsLocationKey) {
    Skins w;
    w.Service().UnlockSkin(w.Skin("snow"));
    w.Tower().CurrentSeasonId = "w1";
    w.Tower().CurrentFloor = 0;
    const struct {
        BattleMode mode;
        const char* key;
    } cases[] = {
        {BattleMode::Campaign, "tpl_snow"},      {BattleMode::EditorSimulation, "tpl_snow"},
        {BattleMode::Replay, "tpl_snow"},        {BattleMode::TestBattle, "tpl_snow"},
        {BattleMode::AutoTest, "tpl_snow"},      {BattleMode::Missions, "tpl_missions"},
        {BattleMode::MissionsHard, "tpl_missions_hard"}, {BattleMode::Arena, "tpl_arena"},
        {BattleMode::HonorHunt, "tpl_ogre"},     {BattleMode::Library, "tpl_tower"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Meta::Modes::NameOfBattleMode(c.mode));
        EXPECT_EQ(w.Service().GetLocationDataKey(c.mode, "ogre"), c.key);
    }
    for (BattleMode mode : {BattleMode::None, BattleMode::BrambleSiege, BattleMode::AutoTestBoss,
                            BattleMode::TournamentPvE, BattleMode::TournamentPvP}) {
        const std::string name(Meta::Modes::NameOfBattleMode(mode));
        try {
            w.Service().GetLocationDataKey(mode, "ogre");
            // Reached when nothing was thrown. It records the failure without leaving the loop, so
            // the remaining modes are still tried.
            ADD_FAILURE() << name;
        } catch (const Ember::NotImplementedException& e) {
            EXPECT_EQ(e.Message(), "Battle type " + name + " is unsupported");
        }
    }
}

// One service instance is asked again after the save has changed under it, so an answer remembered
// from an earlier floor would fail. Floor 0 goes through tower_loc to tpl_tower; floor 1 has no
// fight and floor 2 a location without template, and both give tpl_default.
TEST(LocationSkins, TheLibraryReadsTheTowerOnEveryCall) {
    Skins w;
    auto& skins = w.Service();
    w.Tower().CurrentSeasonId = "w1";
    const struct {
        int32_t floor;
        const char* key;
    } cases[] = {{0, "tpl_tower"}, {1, "tpl_default"}, {2, "tpl_default"}, {3, "tpl_tower"}, {9, "tpl_default"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        w.Tower().CurrentFloor = c.floor;
        EXPECT_EQ(skins.GetLocationDataKey(BattleMode::Library, ""), c.key);
    }
    // A new season shows at once.
    w.Tower().CurrentFloor = 1;
    w.Tower().CurrentSeasonId = "w2";
    w.clock->SetTimestamp(LibraryTesting::kT0 + 1010);
    EXPECT_EQ(skins.GetLibrarySkin()->Key(), "tpl_default");
    w.Tower().CurrentFloor = 0;
    EXPECT_EQ(skins.GetLibrarySkin()->Key(), "tpl_tower");
}

// A refused key is recognised by the avatar staying at plain. mira_face is refused until a mira
// hero card is added, and the same call then succeeds, so the card is the one thing that makes the
// difference.
TEST(Profile, AvatarsNeedTheirUnitFoundAndNicknamesAreKeptAsSent) {
    Skins w;
    auto& profile = *w.locator.GetInstance<ProfileManager>();
    EXPECT_EQ(profile.Nickname(), std::nullopt);
    profile.SetAvatar(std::string("plain"));
    EXPECT_EQ(profile.AvatarId(), "plain");

    // Not yet earned, unknown or null: ignored.
    for (const std::optional<std::string>& key :
         {std::optional<std::string>("mira_face"), std::optional<std::string>("nobody"),
          std::optional<std::string>()}) {
        profile.SetAvatar(key);
        EXPECT_EQ(profile.AvatarId(), "plain");
    }
    EXPECT_FALSE(profile.IsFound(std::string("nobody")));
    EXPECT_FALSE(profile.IsValidAvatar(std::nullopt));
    w.Manager().AddHeroCard("mira", 1);
    profile.SetAvatar(std::string("mira_face"));
    EXPECT_EQ(profile.AvatarId(), "mira_face");

    // The spaces and the line break must reach the save unchanged; trimming would alter a text
    // that is part of the state hash.
    profile.SetNickname(std::string("  Ann\n"));
    EXPECT_EQ(w.Section<ProfileData>().Nickname, "  Ann\n");
}

// The list behaves as an ordered set: the second intro adds nothing and keeps its first position,
// false takes a name out, and removing a name that is not there changes nothing.
TEST(Tutorials, ANameIsKeptOnceAndFalseRemovesIt) {
    Skins w;
    auto& tutorials = *w.locator.GetInstance<TutorialManager>();
    tutorials.SetTutorialCompleted("intro", true);
    tutorials.SetTutorialCompleted("merge", true);
    tutorials.SetTutorialCompleted("intro", true);
    EXPECT_EQ(w.Section<PlayerTutorialData>().CompletedTutorialsByName, (Strings{"intro", "merge"}));
    EXPECT_TRUE(tutorials.IsTutorialCompletedByName("intro"));
    tutorials.SetTutorialCompleted("intro", false);
    tutorials.SetTutorialCompleted("never", false);
    EXPECT_EQ(w.Section<PlayerTutorialData>().CompletedTutorialsByName, Strings{"merge"});
    EXPECT_FALSE(tutorials.IsAutoUseAbilityButtonFirstTime());
    tutorials.SetAutoUseAbilityButtonFirstTime(true);
    tutorials.SetAutoUseAbilityButtonFirstTime(true);
    EXPECT_TRUE(w.Section<PlayerTutorialData>().IsAutoUseAbilityButtonFirstTime);
}

// Saves the section as text, reads it back and compares both hashes. A member that is hashed but
// not saved shows up only when it differs from its default, so callers fill the section first.
template <class T>
void ExpectSameHashAfterReload(const T& section) {
    HashEncoder encoder;
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<T>(SaveDataFile::Write<T>(section))), encoder.CalcHash(section));
}

// EMBER_SOURCE_DIR must expand to a string literal, since it is joined to the one after it. A file
// that cannot be opened is recorded with its path through EXPECT, because ASSERT does not compile
// in a function that returns a value.
template <class T>
auto ReadDefault(const char* path) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/SaveData/") + path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return SaveDataFile::Read<T>(text.str());
}

TEST(ProfileSections, EveryMemberMovesTheHashAndSurvivesAReload) {
    HashEncoder encoder;
    LocationSkinsSaveData skins;
    ProfileData profile;
    PlayerTutorialData tutorial;
    // Taken before any change: each hash starts a chain of comparisons, and those of the profile
    // and the tutorial are also what their default files must match at the end.
    const int32_t skins0 = encoder.CalcHash(skins);
    const int32_t profile0 = encoder.CalcHash(profile);
    const int32_t tutorial0 = encoder.CalcHash(tutorial);

    skins.SelectedCampaignSkin = "snow";
    // Each hash is compared with the one just before it, so a member the encoder passes over would
    // give two equal values.
    const int32_t skins1 = encoder.CalcHash(skins);
    skins.UnlockedSkins.push_back("snow");
    const int32_t skins2 = encoder.CalcHash(skins);
    skins.NewSkins.push_back("snow");
    EXPECT_NE(skins1, skins0);
    EXPECT_NE(skins2, skins1);
    EXPECT_NE(encoder.CalcHash(skins), skins2);

    profile.Nickname = "Ann";
    const int32_t profile1 = encoder.CalcHash(profile);
    profile.AvatarId = "plain";
    EXPECT_NE(profile1, profile0);
    EXPECT_NE(encoder.CalcHash(profile), profile1);

    tutorial.IsAutoUseAbilityButtonFirstTime = true;
    const int32_t tutorial1 = encoder.CalcHash(tutorial);
    tutorial.CompletedTutorialsByName.push_back("intro");
    EXPECT_NE(tutorial1, tutorial0);
    EXPECT_NE(encoder.CalcHash(tutorial), tutorial1);

    ExpectSameHashAfterReload(skins);
    ExpectSameHashAfterReload(profile);
    ExpectSameHashAfterReload(tutorial);

    // The new player's defaults: the default skin can be chosen back, the rest is empty.
    const auto defaultSkins = ReadDefault<LocationSkinsSaveData>("locationSkin.json");
    EXPECT_EQ(static_cast<const LocationSkinsSaveData&>(*defaultSkins).UnlockedSkins, Strings{"location_default"});
    // These two files must equal a default-constructed section, so a default changed in the code
    // has to be changed in the data file as well.
    EXPECT_EQ(encoder.CalcHash(*ReadDefault<ProfileData>("arena.json")), profile0);
    EXPECT_EQ(encoder.CalcHash(*ReadDefault<PlayerTutorialData>("playerTutorial.json")), tutorial0);
}

// The state as the server replays it, for a born player who unlocked snow.
struct Replay : Skins {
    // Snow is both unlocked and new, which gives the select and clear-new commands something to
    // change. The server clock stands at the time the records carry.
    Replay() {
        serverClock->SetNow(EconomyTesting::kNow);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        Data().UnlockedSkins = {"location_default", "snow"};
        Data().NewSkins = {"snow"};
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    // Hands back the failure of a record instead of throwing it; null means success. The command
    // has to finish within the call. Taking the record by reference lets a JournalRecordExtended
    // arrive with its hash.
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

// Each record runs on the device state first, and the hash it leaves goes into the extended record
// for the server state. The two start equal and must be equal after each step, so a difference
// shows at the command that made it. Ids rise by one, from 1 to 6.
TEST(ProfileCommands, RecordsReplayAndTheirHashesCheckOnAFreshState) {
    const struct {
        const char* type;
        const char* data;
    } records[] = {
        {"LocationSkinsSelectCommand", R"({"LocationSkinConfigKey":"snow"})"},
        {"SetNicknameCommand", R"({"Nickname":"Ann"})"},
        {"SetTutorialCompletedCommand", R"({"TutorialName":"intro","IsCompleted":true})"},
        {"SetAvatarCommand", R"({"AvatarId":"plain"})"},
        {"SetTutorialAutoUseAbilityCommand", R"({"AutoUse":true})"},
        {"LocationSkinsClearNewCommand", "{}"},
    };
    Replay device;
    Replay server;
    int64_t id = 1;
    for (const auto& r : records) {
        SCOPED_TRACE(r.type);
        const int32_t before = device.Hash();
        EXPECT_EQ(server.Hash(), before);
        EXPECT_EQ(device.Run(JournalRecord(id, EconomyTesting::kNow, r.type, r.data)), nullptr);
        const int32_t after = device.Hash();
        // The journal entry alone already moves the hash, so this shows that the record was taken;
        // what the commands did is read from the sections after the loop.
        EXPECT_NE(after, before);
        EXPECT_EQ(server.Run(JournalRecordExtended(id, EconomyTesting::kNow, after, r.type, r.data)), nullptr);
        EXPECT_EQ(server.Hash(), after);
        ++id;
    }
    EXPECT_EQ(device.Data().SelectedCampaignSkin, "snow");
    EXPECT_TRUE(device.Data().NewSkins.empty());
    EXPECT_EQ(device.Section<ProfileData>().AvatarId, "plain");
    EXPECT_EQ(device.Section<PlayerTutorialData>().CompletedTutorialsByName, Strings{"intro"});
}

// Selecting a locked skin is a successful command without effect. To show that nothing but the
// journal moved, a second state gets index 1 and the same timestamp by hand and must reach the
// same hash.
TEST(ProfileCommands, ALockedSkinMovesOnlyTheJournalEntry) {
    Replay w;
    Replay indexOnly;
    const int32_t before = w.Hash();
    EXPECT_EQ(w.Run(JournalRecord(1, EconomyTesting::kNow, "LocationSkinsSelectCommand",
                                  R"({"LocationSkinConfigKey":"dunes"})")),
              nullptr);
    EXPECT_EQ(w.Index(), 1);
    EXPECT_EQ(w.Data().SelectedCampaignSkin, std::nullopt);
    EXPECT_TRUE(w.SkinEvents().empty());
    indexOnly.Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index = 1;
    indexOnly.Section<Meta::Managers::SaveData::JournalIndexSaveData>().Timestamp = EconomyTesting::kNow;
    EXPECT_NE(w.Hash(), before);
    EXPECT_EQ(w.Hash(), indexOnly.Hash());

    // A tutorial record without a name fails and is not journalled.
    EXPECT_NE(w.Run(JournalRecord(2, EconomyTesting::kNow, "SetTutorialCompletedCommand",
                                  R"({"TutorialName":null,"IsCompleted":true})")),
              nullptr);
    EXPECT_EQ(w.Index(), 1);
}

}  // namespace
