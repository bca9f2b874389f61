#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/Exceptions.h"
#include "client/persistence/sections/LocalNotificationServiceSaveData.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/serialization/HashEncoder.h"

namespace Client {
namespace {

namespace Json = Meta::Records::Json;

// Sections have identity and are not copied.
template <class T>
std::unique_ptr<T> ReadText(std::string_view text) {
    auto section = std::make_unique<T>();
    Json::FromJsonObject(boost::json::parse(text), *section, T::SavableName);
    return section;
}

template <class T>
std::string WriteText(const T& section) {
    return boost::json::serialize(Json::ToJsonObject(section));
}

std::string DataFile(const char* path) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/data/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        SCOPED_TRACE("one member and an unknown one");
        ExpectSettingsDefaultsBut(*ReadText<SettingsData>(R"({"MusicValue":0.5,"Volume":3})"), 0.5f);
    }
    {
        SCOPED_TRACE("the built-in default text");
        ExpectSettingsDefaultsBut(*ReadText<SettingsData>(DataFile("SaveData/settings.json")), 1.0f);
    }
}

TEST(ClientLocalSectionsTest, AMemberOfTheWrongKindFailsNamingIt) {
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
    watcher.AddTransition("silver");
    watcher.AddTransition("silver");
    EXPECT_EQ(WriteText(watcher),
              R"({"SeasonId":"s1","PrevLeagueId":"gold","LeagueTransitions":["silver","silver"]})");

    const auto read = ReadText<PvpLeagueWatcherSaveData>(WriteText(watcher));
    EXPECT_EQ(read->SeasonId(), "s1");
    EXPECT_EQ(read->PrevLeagueId(), "gold");
    EXPECT_TRUE(read->ContainsTransition("silver"));
    read->AddTransition("gold");
    read->SetNewSeason("s2");
    EXPECT_EQ(read->SeasonId(), "s2");
    EXPECT_FALSE(read->PrevLeagueId());
    EXPECT_FALSE(read->ContainsTransition("silver"));
    EXPECT_FALSE(read->ContainsTransition("gold"));
}

TEST(ClientLocalSectionsTest, TheNotificationMapIsNotStored) {
    LocalNotificationServiceSaveData permissions;
    EXPECT_FALSE(permissions.IsAllowed("daily"));
    permissions.SetAllowed("daily", true);
    permissions.SetAllowed("chest", false);
    EXPECT_TRUE(permissions.IsAllowed("daily"));
    EXPECT_FALSE(permissions.IsAllowed("chest"));
    EXPECT_EQ(WriteText(permissions), "{}");
    EXPECT_FALSE(ReadText<LocalNotificationServiceSaveData>(WriteText(permissions))->IsAllowed("daily"));
}

TEST(ClientLocalSectionsTest, OfferTimerAndNicknamesRoundTrip) {
    OfferPopupAutoOpenSaveData offer;
    offer.nextPopupTs = 1700000000;
    EXPECT_EQ(WriteText(offer), R"({"nextPopupTs":1700000000})");
    EXPECT_EQ(ReadText<OfferPopupAutoOpenSaveData>(WriteText(offer))->nextPopupTs, 1700000000);

    PvpNicknameManagerSaveData nicknames;
    nicknames.Nicknames = {"Zo\xC3\xAB \xE5\x90\x8D\xE5\x89\x8D", "Ash"};
    nicknames.Offset = 1;
    const auto read = ReadText<PvpNicknameManagerSaveData>(WriteText(nicknames));
    EXPECT_EQ(read->Nicknames, nicknames.Nicknames);
    EXPECT_EQ(read->Offset, 1);
}

TEST(ClientLocalSectionsTest, NoneTakesPartInTheStateHash) {
    const SettingsData settings;
    const PvpNicknameManagerSaveData nicknames;
    const PvpLeagueWatcherSaveData watcher;
    const OfferPopupAutoOpenSaveData offer;
    const LocalNotificationServiceSaveData permissions;
    const Meta::Managers::SaveData::AbstractSaveData* sections[] = {&settings, &nicknames, &watcher, &offer,
                                                                    &permissions};
    Meta::Utils::Serialization::HashEncoder encoder;
    for (const auto* section : sections) {
        EXPECT_THROW(encoder.CalcHash(*section), Ember::NotImplementedException);
    }
}

}  // namespace
}  // namespace Client
