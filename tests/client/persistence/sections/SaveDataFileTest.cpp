/*
 * Checks the text form of save sections across the whole list of types, client-side and registered
 * meta ones alike. EverySectionType gathers the types, TypeNamed picks one by its savable path,
 * and the cases then pass text through that type's Read and Write. Valid text in the writer's own
 * form must survive unchanged, and unusable text must throw an error that names the culprit.
 * PartlyDeclaredData stays outside the list and serves the case about members a section keeps
 * without declaring them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/sections/LocalNotificationServiceSaveData.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/MetaSaveDataList.h"
#include "records/army/HeroData.h"
#include "records/army/PlayerData.h"
#include "records/core/CounterServiceSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace Client {
namespace {

// A section that declares some of its members and keeps the others as it read them.
class PartlyDeclaredData final : public Meta::Managers::SaveData::AbstractSaveData {
public:
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        "partlyDeclared", "SaveData/partlyDeclared", true};
    // With this set, a member missing from Fields() survives a read and a write. A section such as
    // offerPopupAutoOpen drops it instead.
    static constexpr bool KeepsUndeclaredMembers = true;

    bool WasBorn = false;
    int64_t TimeRider = 0;

    // Pairs each JSON name with its member. The order here is the order in the written text,
    // whatever order the input had.
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("WasBorn", &PartlyDeclaredData::WasBorn),
                               Field("TimeRider", &PartlyDeclaredData::TimeRider));
    }
    // Hands over the two declared members only, so kept ones cannot change the hash.
    void Serialize(Meta::Managers::SaveData::IEncoder& encoder) const override {
        encoder.Encode("WasBorn", WasBorn);
        encoder.Encode("TimeRider", TimeRider);
    }
};

}  // namespace
}  // namespace Client

// Stands at global scope, which is why both namespaces close above and open again below. Within
// this source file the class can still be named through Client, although it sits in an unnamed
// namespace.
EMBER_TYPE_NAME(Client::PartlyDeclaredData, "Client.PartlyDeclaredData")

namespace Client {
namespace {

using Meta::Managers::SaveData::AbstractSaveData;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::SaveDataType;

// The seven client types are listed by hand and the rest come from the registry, so a new client
// section is covered only once it is added here.
std::vector<SaveDataType> EverySectionType() {
    std::vector<SaveDataType> types{SaveDataType::Of<SettingsData>(),
                                    SaveDataType::Of<PvpNicknameManagerSaveData>(),
                                    SaveDataType::Of<PvpRoomManagerSaveData>(),
                                    SaveDataType::Of<PvpLeagueWatcherSaveData>(),
                                    SaveDataType::Of<OfferPopupAutoOpenSaveData>(),
                                    SaveDataType::Of<LocalNotificationServiceSaveData>(),
                                    SaveDataType::Of<JournalContainerSaveData>()};
    const auto& meta = MetaSaveDataList::RegisteredMetaSaveDataTypes();
    types.insert(types.end(), meta.begin(), meta.end());
    return types;
}

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. An unknown name throws, so a mistyped section cannot pass unnoticed.
const SaveDataType& TypeNamed(std::string_view name) {
    static const auto types = EverySectionType();
    for (const auto& type : types) {
        if (type.Entry.SavablePath == name) {
            return type;
        }
    }
    throw Ember::KeyNotFoundException(std::string(name));
}

TEST(SaveDataFileTest, EverySectionRoundTripsThroughItsCompactText) {
    const auto types = EverySectionType();
    // 7 client types plus 49 registered ones. The count has to change whenever a section is added
    // or removed.
    ASSERT_EQ(types.size(), 56U);
    Meta::Utils::Serialization::HashEncoder encoder;
    for (const auto& type : types) {
        SCOPED_TRACE(std::string(type.Entry.SavablePath));
        const auto fresh = type.Create();
        const std::string text = type.Write(*fresh);
        // ASSERT, because front() on an empty string is undefined.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.front(), '{');  // no byte-order mark
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const auto read = type.Read(text);
        ASSERT_TRUE(read);
        const auto& section = *read;
        // typeid on a reference to a polymorphic object gives its dynamic type, so this shows that
        // Read created the right class behind the base pointer.
        EXPECT_EQ(typeid(section), type.Type);
        EXPECT_EQ(type.Write(*read), text);
        // CalcHash throws for client-local sections such as SettingsData, so hashes are compared
        // for network sections only.
        if (type.Entry.IsNetwork()) {
            EXPECT_EQ(encoder.CalcHash(*read), encoder.CalcHash(*fresh));
        }
    }
}

// Texts in the writer's own member order come back byte for byte.
struct FileCase {
    // The savable path that TypeNamed looks up.
    const char* Section;
    const char* Text;
};

TEST(SaveDataFileTest, DeclaredAndKeptMembersComeBackByteForByte) {
    // Floats are given in the writer's exponent form: 0.25 is spelled 2.5E-1, and a plain 0.25
    // would read well but fail the byte comparison. Absence has two forms: PrevLeagueId stays as
    // null, while the first journal entry has no StateHash at all and none is added.
    const FileCase cases[] = {
        {"settings",
         R"({"MusicValue":2.5E-1,"SfxValue":0E0,"Vibration":false,"FX":true,"Notifications":false,)"
         R"("IsSpeedUpMode":true,"IsAutoUseAbility":true,"IsInventoryEye":false})"},
        {"pvpNicknames", "{\"Nicknames\":[\"Zo\xC3\xAB \xE5\x90\x8D\xE5\x89\x8D\",\"Ash\"],\"Offset\":1}"},
        {"pvpLeagueWatcher", R"({"SeasonId":"s1","PrevLeagueId":null,"LeagueTransitions":["a","a"]})"},
        {"journalIndex", R"({"Index":41,"Timestamp":1700000000123})"},
        {"journalSaveData",
         R"({"Journal":[{"Id":4,"Timestamp":17,"CommandType":"A","CommandData":"{\"x\":[1]}"},)"
         R"({"Id":5,"Timestamp":18,"CommandType":"B","CommandData":"[]","StateHash":-2}]})"},
        {"random", R"({"RandomSeed":-12345})"},
        {"counters", R"({"Counters":{"wins":3,"chests":-1}})"},
        {"transactionsData", R"({"FinishedTransactions":["gp.1","gp.2"]})"},
        {"player",
         R"({"Wallet":{"WalletDictionary":{"coins":5}},"FlagPosition":{"X":1.5E0,"Y":0E0,"Z":-2.5E-1},)"
         R"("CurrentLevel":3,"LastCompletedLevel":2,"NewCampaignLevel":4,"MigrationCampaignLevel":{"1":6},)"
         R"("UseDoubleCoins":false,"UseX4Coins":true,"WasBorn":true,"FirstUpgrade":true,"IsPayer":false,)"
         R"("TimeRider":-60,"MaxArenaRating":7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Section);
        const auto& type = TypeNamed(c.Section);
        // The section from Read is a temporary that lives until the end of this full expression,
        // long enough for Write.
        EXPECT_EQ(type.Write(*type.Read(c.Text)), c.Text);
    }
}

TEST(SaveDataFileTest, KeptMembersFollowTheDeclaredOnesAndLeaveTheHashAlone) {
    const auto type = SaveDataType::Of<PartlyDeclaredData>();
    // The input order is FlagPosition, TimeRider, WasBorn; the output puts the two declared
    // members first and the kept object last.
    const auto read = type.Read(R"({"FlagPosition":{"X":5},"TimeRider":7,"WasBorn":true})");
    const auto& partly = static_cast<const PartlyDeclaredData&>(*read);
    EXPECT_TRUE(partly.WasBorn);
    EXPECT_EQ(partly.TimeRider, 7);
    EXPECT_EQ(type.Write(*read), R"({"WasBorn":true,"TimeRider":7,"FlagPosition":{"X":5}})");

    PartlyDeclaredData same;
    same.WasBorn = true;
    same.TimeRider = 7;
    Meta::Utils::Serialization::HashEncoder encoder;
    // The second section never held FlagPosition, yet both hashes agree.
    EXPECT_EQ(encoder.CalcHash(*read), encoder.CalcHash(same));
}

TEST(SaveDataFileTest, ClientLocalSectionsDropWhatTheyDoNotDeclare) {
    const auto& type = TypeNamed("offerPopupAutoOpen");
    EXPECT_EQ(type.Write(*type.Read(R"({"Extra":[1],"nextPopupTs":9})")), R"({"nextPopupTs":9})");
}

TEST(SaveDataFileTest, UnusableTextGivesNoSection) {
    const struct {
        const char* Section;
        const char* Text;
        // Text the error must contain. It is the nearest name to the fault: the list's member for
        // a bad element, the inner member for a nested row, the key for a map value. Where no
        // member is to blame, as with an array at the top, cut-off text or empty text, it is the
        // section's own name.
        const char* Named;
    } cases[] = {
        {"pvpNicknames", R"({"Offset":"abc"})", "Offset"},
        {"pvpNicknames", R"({"Nicknames":["a",3]})", "Nicknames"},
        {"pvpRoomManager", R"({"Players":[{"Power":"high"}]})", "Power"},
        {"counters", R"({"Counters":{"wins":true}})", "wins"},
        {"player", R"({"WasBorn":1})", "WasBorn"},
        {"random", R"([1])", "random"},
        {"hero", R"({"A":)", "hero"},
        {"settings", "", "settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Declared outside the try so it can be checked after the throw; the assignment never
        // happens when Read fails.
        std::unique_ptr<AbstractSaveData> section;
        try {
            section = TypeNamed(c.Section).Read(c.Text);
            // ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Ember::FormatException& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.Named));
        }
        EXPECT_FALSE(section);
    }
}

TEST(SaveDataFileTest, AWriterRefusesASectionOfAnotherType) {
    const Meta::Managers::SaveData::Heroes::HeroData hero;
    // Write accepts the base type, so a mismatch passes the compiler and is caught only at run
    // time.
    EXPECT_THROW(TypeNamed("player").Write(hero), Ember::ArgumentException);
}

}  // namespace
}  // namespace Client
