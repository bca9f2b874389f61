/*
 * Checks how six client-side save sections become JSON text and come back from it. ReadText and
 * WriteText go through SaveDataType::Of, so the cases drive the shared reader and writer and do
 * not call the sections' own encoding. Written text is mostly compared as a whole string, which
 * makes member names, member order and the lack of spaces part of what is fixed here. The last
 * case covers the other side of these sections: asking for their state hash throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "base/Exceptions.h"
#include "client/persistence/sections/LocalNotificationServiceSaveData.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/MetaSaveDataList.h"
#include "records/serialization/HashEncoder.h"

namespace Client {
namespace {

using Meta::Managers::SaveData::SaveDataType;

// Through the section's file form; sections have identity and are not copied.
template <class T>
std::unique_ptr<T> ReadText(std::string_view text) {
    // Read hands back an owner of the base type. The pointer is released and wrapped again as T,
    // so exactly one owner exists at the end; the unchecked cast relies on the reader of T
    // creating a T.
    auto section = SaveDataType::Of<T>().Read(text);
    return std::unique_ptr<T>(static_cast<T*>(section.release()));
}

template <class T>
std::string WriteText(const T& section) {
    return SaveDataType::Of<T>().Write(section);
}

// A path that cannot be opened gives an empty string and no error here, so a missing file shows up
// only when the text is parsed.
std::string DataFile(const char* path) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/data/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the music value varies between callers. The checks are EXPECT, so one run reports every
// member that differs, and 0.5 and 1 have exact binary forms, so plain equality is enough.
void ExpectSettingsDefaultsBut(const SettingsData& s, float music) {
    EXPECT_EQ(s.MusicValue, music);
    EXPECT_EQ(s.SfxValue, 1.0f);
    EXPECT_TRUE(s.Vibration);
    EXPECT_TRUE(s.FX);
    EXPECT_TRUE(s.Notifications);
    EXPECT_FALSE(s.IsSpeedUpMode);
    EXPECT_FALSE(s.IsAutoUseAbility);
    EXPECT_TRUE(s.IsInventoryEye);
}

TEST(ClientLocalSectionsTest, SettingsKeepTheirDefaultsWhereTheFileIsSilent) {
    {
        SCOPED_TRACE("new");
        ExpectSettingsDefaultsBut(SettingsData(), 1.0f);
    }
    {
        // "Volume" is no member of the section and is passed over without an error, while the
        // seven members the text leaves out keep their initial values.
        SCOPED_TRACE("one member and an unknown one");
        ExpectSettingsDefaultsBut(*ReadText<SettingsData>(R"({"MusicValue":0.5,"Volume":3})"), 0.5f);
    }
    {
        // Ties the data file to the defaults in code: a member the file does hold must agree with
        // its initial value, so a default changed in one place only fails here.
        SCOPED_TRACE("the built-in default text");
        ExpectSettingsDefaultsBut(*ReadText<SettingsData>(DataFile("SaveData/settings.json")), 1.0f);
    }
}

TEST(ClientLocalSectionsTest, AMemberOfTheWrongKindFailsNamingIt) {
    // The message matters as well as the type, hence a catch block in place of EXPECT_THROW. FAIL
    // leaves the test if nothing is thrown.
    try {
        ReadText<PvpNicknameManagerSaveData>(R"({"Offset":"abc"})");
        FAIL() << "no failure";
    } catch (const Ember::FormatException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Offset"));
    }
}

TEST(ClientLocalSectionsTest, LeagueWatcherStoresItsPrivateStateUnderItsNames) {
    PvpLeagueWatcherSaveData watcher;
    watcher.SetNewSeason("s1");
    watcher.SetPrevLeagueId("gold");
    // Transitions form a list and not a set: "silver" added twice is stored twice.
    watcher.AddTransition("silver");
    watcher.AddTransition("silver");
    EXPECT_EQ(WriteText(watcher),
              R"({"SeasonId":"s1","PrevLeagueId":"gold","LeagueTransitions":["silver","silver"]})");

    const auto read = ReadText<PvpLeagueWatcherSaveData>(WriteText(watcher));
    EXPECT_EQ(read->SeasonId(), "s1");
    EXPECT_EQ(read->PrevLeagueId(), "gold");
    EXPECT_TRUE(read->ContainsTransition("silver"));
    // Adds to the section after loading it, so the season change is seen to drop both the loaded
    // "silver" and the new "gold", along with the previous league.
    read->AddTransition("gold");
    read->SetNewSeason("s2");
    EXPECT_EQ(read->SeasonId(), "s2");
    EXPECT_FALSE(read->PrevLeagueId());
    EXPECT_FALSE(read->ContainsTransition("silver"));
    EXPECT_FALSE(read->ContainsTransition("gold"));
}

TEST(ClientLocalSectionsTest, TheNotificationMapIsNotStored) {
    LocalNotificationServiceSaveData permissions;
    // An unknown name and a refused one give the same answer, false.
    EXPECT_FALSE(permissions.IsAllowed("daily"));
    permissions.SetAllowed("daily", true);
    permissions.SetAllowed("chest", false);
    EXPECT_TRUE(permissions.IsAllowed("daily"));
    EXPECT_FALSE(permissions.IsAllowed("chest"));
    EXPECT_EQ(WriteText(permissions), "{}");
    // "daily" was allowed a moment ago, but the text is just "{}", so the section read from it
    // knows nothing of that permission.
    EXPECT_FALSE(ReadText<LocalNotificationServiceSaveData>(WriteText(permissions))->IsAllowed("daily"));
}

TEST(ClientLocalSectionsTest, OfferTimerAndNicknamesRoundTrip) {
    OfferPopupAutoOpenSaveData offer;
    offer.nextPopupTs = 1700000000;
    EXPECT_EQ(WriteText(offer), R"({"nextPopupTs":1700000000})");
    EXPECT_EQ(ReadText<OfferPopupAutoOpenSaveData>(WriteText(offer))->nextPopupTs, 1700000000);

    PvpNicknameManagerSaveData nicknames;
    // The hex escapes spell multi-byte UTF-8 directly, so the test does not depend on the encoding
    // of the source. A hex escape runs on while hex digits follow; here a space, a backslash or
    // the closing quote ends each run.
    nicknames.Nicknames = {"Zo\xC3\xAB \xE5\x90\x8D\xE5\x89\x8D", "Ash"};
    nicknames.Offset = 1;
    const auto read = ReadText<PvpNicknameManagerSaveData>(WriteText(nicknames));
    EXPECT_EQ(read->Nicknames, nicknames.Nicknames);
    EXPECT_EQ(read->Offset, 1);
}

TEST(ClientLocalSectionsTest, TheRoomKeepsItsRowsButNotWhoIsThePlayer) {
    PvpRoomManagerSaveData room;
    // Absent optional values are written as null and not left out.
    EXPECT_FALSE(room.Players);
    EXPECT_FALSE(room.RoomSettingsKey);
    EXPECT_EQ(WriteText(room), R"({"Players":null,"LastUpdateTs":0,"RoomSettingsKey":null})");

    std::vector<PvpLeaderBoardItemDto> players{{"a1", true, "Ann", 120, 30, 1}, {std::nullopt, false, "Bo", 90, 10, 2}};
    // The address has to be taken before the move. Moving a vector hands over its buffer, so the
    // same address afterwards shows that no rows were copied.
    const auto* rows = players.data();
    room.Replace(std::move(players));
    ASSERT_TRUE(room.Players);
    EXPECT_EQ(room.Players->data(), rows);  // the list itself, not a copy
    room.LastUpdateTs = 1700000000;
    room.RoomSettingsKey = "bronze";
    EXPECT_EQ(WriteText(room),
              R"({"Players":[{"AvatarId":"a1","Name":"Ann","Power":120,"Points":30,"Place":1},)"
              R"({"AvatarId":null,"Name":"Bo","Power":90,"Points":10,"Place":2}],)"
              R"("LastUpdateTs":1700000000,"RoomSettingsKey":"bronze"})");

    const auto read = ReadText<PvpRoomManagerSaveData>(WriteText(room));
    ASSERT_TRUE(read->Players);
    ASSERT_EQ(read->Players->size(), 2U);
    // Ann went in with the flag set to true, but the text carries no such member, so the row that
    // is read keeps false.
    EXPECT_FALSE((*read->Players)[0].IsPlayer);
    EXPECT_EQ((*read->Players)[0].Name, "Ann");
    EXPECT_EQ((*read->Players)[1].Place, 2);
    EXPECT_FALSE((*read->Players)[1].AvatarId);
    EXPECT_EQ(read->RoomSettingsKey, "bronze");
    EXPECT_EQ(read->LastUpdateTs, 1700000000);
}

TEST(ClientLocalSectionsTest, NoneTakesPartInTheStateHash) {
    const SettingsData settings;
    const PvpNicknameManagerSaveData nicknames;
    const PvpRoomManagerSaveData room;
    const PvpLeagueWatcherSaveData watcher;
    const OfferPopupAutoOpenSaveData offer;
    const LocalNotificationServiceSaveData permissions;
    const Meta::Managers::SaveData::AbstractSaveData* sections[] = {&settings, &nicknames, &room,
                                                                    &watcher,  &offer,     &permissions};
    Meta::Utils::Serialization::HashEncoder encoder;
    // Default-constructed sections are enough, since the refusal does not depend on their
    // contents.
    for (const auto* section : sections) {
        EXPECT_THROW(encoder.CalcHash(*section), Ember::NotImplementedException);
    }
}

}  // namespace
}  // namespace Client
