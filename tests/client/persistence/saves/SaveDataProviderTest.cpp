// The save data provider over a fresh persistent folder: registration, the load chain of the
// client-local sections, the "GetUserData" request against a loopback game API, and the
// writes that either move every section file into place or leave all of them as they were.

#include "client/persistence/saves/SaveDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/LoopbackClientFixture.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/army/HeroData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/JournalRecord.h"
#include "records/core/RandomData.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

namespace fs = std::filesystem;
using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;
using Meta::Managers::SaveData::SaveDataType;
using Registration = SaveDataProvider::Registration;
using testing::Contains;
using testing::HasSubstr;

// Sections that only exist to break the registration.
class UnnamedSection : public ClientLocalSection {
public:
    // The savable path given here is the one the registration refuses as invalid.
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{"", "", false};
};
// A different type with the same savable path as SettingsData. It passes a check for repeated
// types and must be caught by the one for repeated paths.
class SecondSettings : public ClientLocalSection {
public:
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{"settings", "", false};
};
// Declares no SaveDataEntry of its own, so it can be registered only through
// Registration::Undescribed.
class NoDescriptor : public ClientLocalSection {};

}  // namespace
}  // namespace Client

// These stand at the outer level, which is why the namespaces are closed above and opened again
// below. The refusal messages for a bad descriptor or path show just the last part of the name,
// "NoDescriptor" for "Client.Tests.NoDescriptor".
EMBER_TYPE_NAME(Client::UnnamedSection, "Client.Tests.UnnamedSection")
EMBER_TYPE_NAME(Client::SecondSettings, "Client.Tests.SecondSettings")
EMBER_TYPE_NAME(Client::NoDescriptor, "Client.Tests.NoDescriptor")

namespace Client {
namespace {

// Wraps ready-made JSON in the game API's envelope. An empty argument gives an empty Responses
// array, which the "no event" case uses.
std::string Replying(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

// Opened in binary so the bytes compare exactly, without newline translation. A file that cannot
// be opened reads as an empty string, so a test that cares about existence has to check it
// separately.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Replaces an existing file. The stream is a temporary and closes at the end of its statement, so
// the text is written out before the caller goes on.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The directory iterator would throw on a missing folder; an empty map lets such a folder
    // compare like one without files.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Directories are left out, so an empty one, or one that only has a file's name, does not
        // show in a snapshot.
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path());
    }
    return files;
}

std::vector<Registration> LocalRegistrations() { return SaveDataProvider::LocalRegistrations(); }

// Tests choose between two providers: Local() has the client-local sections and no request
// manager, Full() has the server sections too and loads them from the loopback API. Both read
// built-in texts from defaults_.
class SaveDataProviderTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        StartEngine(Platform::WebRequestMode::Free);
        locator_->Register<Net::ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<Net::AuthInfoManager>();
        authInfo->SetUserId("u-1");
        locator_->Register<Net::AuthInfoManager>(authInfo);
        game_ = std::make_shared<Net::GameServerRequestManager>(
            Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
        game_->Initialize(*locator_);
        game_->SetToken(server_.Url("/game"), "tok");
    }

    // With no server section registered, a load finishes without any request, so the null request
    // manager is enough.
    std::unique_ptr<SaveDataProvider> Local(std::string user = "") {
        return std::make_unique<SaveDataProvider>(nullptr, std::move(user), Texts(), LocalRegistrations());
    }
    // Passing no registrations selects the provider's own full list, local sections first and then
    // the server's.
    std::unique_ptr<SaveDataProvider> Full(std::string user = "") {
        return std::make_unique<SaveDataProvider>(game_, std::move(user), Texts());
    }
    // The lookup reads defaults_ when it is called, not when the provider is built, so a text may
    // be added at any time before the load. The provider must not outlive the fixture, whose
    // pointer is captured.
    SaveDataProvider::DefaultTexts Texts() {
        return [this](std::string_view path) -> std::optional<std::string> {
            const auto found = defaults_.find(std::string(path));
            // No value means there is no built-in text for the path, and the load goes on to a new
            // section.
            return found == defaults_.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    }
    // Takes the JSON object of sections and closes the two objects opened before it. "{}" is a
    // good reply that names no section.
    void UserData(const std::string& userData) {
        server_.Route("POST", "/game",
                      {.Body = Replying(R"({"GetUserDataResponse":{"UserData":)" + userData + "}}")});
    }

    // The load ended; its failure, or null.
    std::exception_ptr Load(SaveDataProvider& provider) {
        const auto task = provider.LoadAllAsync();
        RunUntilDone(task);
        return FirstFailure(task);
    }
    // Needs a task that has already ended. It is shared by loads and asynchronous saves, whose
    // failures surface in the task and not at the call.
    static std::exception_ptr FirstFailure(const Tasks::Task<void>& task) {
        try {
            task.Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    // The pointer must not be null, because rethrowing a null exception_ptr is undefined; tests
    // assert that first or expect a failure by design. No return is needed at the end, since
    // rethrow_exception does not come back.
    static std::string Message(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // Reads the log from its start, without a mark, so lines from earlier steps of the same test
    // are included.
    std::vector<std::string> Console(ConsoleKind kind) {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind == kind) out.push_back(line.Text);
        }
        return out;
    }
    fs::path Saves() const { return SaveDataProvider::SaveDataPath(); }

    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_ =
        std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    std::shared_ptr<Net::GameServerRequestManager> game_;
    // Built-in texts by path without an extension, for example "SaveData/pvpNicknames".
    std::map<std::string, std::string> defaults_;
};

// The order matters beyond looks: the same list, less its first seven names, must be what the
// request asks the server for.
TEST_F(SaveDataProviderTest, RegistersTheLocalSectionsThenTheServerOnesAndAsksForTheServerOnesInOrder) {
    const std::vector<std::string> expected{
        "settings", "pvpNicknames", "pvpRoomManager", "pvpLeagueWatcher", "offerPopupAutoOpen",
        "localNotificationService", "journalSaveData", "squadsData", "hero", "heroTalent", "battlePassManager",
        "battlePassArenaManager", "campaignChests", "cardChestManager", "expeditionChest", "luckyChestManager",
        "heroSkins", "locationSkin", "quests", "scheduler", "vip", "contentLocker", "offers", "random", "roulette",
        "passiveRewardManager", "transactionsData", "brambleSiege", "bossFight", "formationData", "expeditions",
        "counters", "dailyQuest", "namedRewards", "playerTutorial", "gloryRoadManager", "missionManager",
        "missionManager2", "rewardManager", "arena", "midnight", "modeReminders", "pvpSeasonRewards", "player",
        "levelAnalytics", "levelService", "journalIndex", "clanChest", "premiumCampaignRewards", "clanSpend",
        "bossFightHistory", "library", "playerWalletTime", "heroCollection", "limits", "race"};
    auto provider = Full();
    std::vector<std::string> names;
    for (const auto& type : provider->RegisteredTypes()) {
        names.emplace_back(type.Entry.SavablePath);
        // The name has already been added when this runs, so the size is its position counted from
        // one. The seven local sections give 1 to 7 and must not be network ones; "squadsData"
        // gives 8 and must be.
        EXPECT_EQ(type.Entry.IsNetwork(), names.size() > 7) << names.back();
    }
    EXPECT_EQ(names, expected);

    UserData("{}");
    ASSERT_EQ(Load(*provider), nullptr);
    const auto requests = Received("/game");
    // All the server sections travel in one request, not one each.
    ASSERT_EQ(requests.size(), 1U);
    const auto batch = boost::json::parse(requests[0].Body).as_object();
    const auto& member = batch.at("Requests").as_array().at(0).as_object().at("GetUserData").as_object();
    std::vector<std::string> required;
    for (const auto& name : member.at("RequiredData").as_array()) required.emplace_back(name.as_string());
    // Skipping the 7 local names leaves 49 of the 56, compared in order.
    EXPECT_EQ(required, std::vector<std::string>(expected.begin() + 7, expected.end()));
}

// Broken registrations and user names are both refused in the constructor, before any load or file
// access is asked for.
TEST_F(SaveDataProviderTest, RefusesBrokenRegistrationsAndUserNamesThatLeaveTheSavesFolder) {
    struct Case {
        std::vector<Registration> Registrations;
        std::string Message;
    };
    const auto settings = Registration::Of(SaveDataType::Of<SettingsData>());
    // Covers a type without a descriptor, an invalid path, one type registered twice and two types
    // sharing a path. The last two differ in the key the message names: the full type name for a
    // repeated type, the savable path for a repeated path.
    const std::vector<Case> cases{
        {{Registration::Undescribed<NoDescriptor>()}, "Invalid registered type NoDescriptor"},
        {{Registration::Of(SaveDataType::Of<UnnamedSection>())}, "Invalid savable path for type UnnamedSection"},
        {{settings, settings}, "An item with the same key has already been added. Key: Client.SettingsData"},
        {{settings, Registration::Of(SaveDataType::Of<SecondSettings>())},
         "An item with the same key has already been added. Key: settings"},
    };
    for (const auto& c : cases) {
        try {
            SaveDataProvider provider(nullptr, "", Texts(), c.Registrations);
            ADD_FAILURE() << c.Message;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // Covers a parent folder, an absolute path, a nested path, the two dot names and a backslash.
    // The backslash is refused even where the platform would allow it in a file name.
    for (const std::string user : {"../other", "/tmp", "a/b", "..", ".", "a\\b"}) {
        try {
            SaveDataProvider provider(nullptr, user, Texts(), LocalRegistrations());
            ADD_FAILURE() << user;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Invalid save user name: " + user);
        }
    }
    // An accepted name becomes one folder directly under the saves; with no name, the saves folder
    // itself is used.
    EXPECT_EQ(Local("alice")->GetCurrentSaveDataPath(), Saves() / "alice");
    EXPECT_EQ(Local()->GetCurrentSaveDataPath(), Saves());
}

// Runs as user "alice", who has no folder yet, so each section has to come from a later link of
// the chain: the file in the root folder, the built-in text or a new section.
TEST_F(SaveDataProviderTest, TheLoadChainTakesTheFileTheRootFileTheBuiltInTextOrANewSection) {
    defaults_["SaveData/pvpNicknames"] = R"({"Nicknames":["built-in"],"Offset":4})";
    // A file that exists but holds only white space counts as a fresh section and not as damaged
    // JSON.
    WriteText(Saves() / "settings.json", "  \n\t ");
    WriteText(Saves() / "journalSaveData.json",
              R"({"Journal":[{"Id":7,"Timestamp":70,"CommandType":"C","CommandData":"{}"}]})");
    auto provider = Local("alice");
    ASSERT_EQ(Load(*provider), nullptr);

    // No file exists for this section in either folder, so the offset of 4 can only come from the
    // built-in text.
    EXPECT_EQ(provider->Get<PvpNicknameManagerSaveData>()->Offset, 4);
    ASSERT_NE(provider->Get<SettingsData>(), nullptr);  // white space: defaults
    ASSERT_EQ(provider->Get<JournalContainerSaveData>()->Journal.size(), 1U);  // the root file
    EXPECT_EQ(provider->Get<JournalContainerSaveData>()->Journal[0]->Id, 7);
    const auto warnings = Console(ConsoleKind::Warning);
    // This section has neither a file nor a built-in text, yet the warning is worded the same as
    // for one that does have a text.
    EXPECT_THAT(warnings, Contains(HasSubstr("Loaded default data of pvpRoomManager at path SaveData/pvpRoomManager")));
    EXPECT_THAT(warnings, Contains(HasSubstr("Loaded default data of pvpNicknames at path SaveData/pvpNicknames")));
    // A section read from the root file is not a default and must not be reported as one.
    EXPECT_THAT(warnings, testing::Not(Contains(HasSubstr("Loaded default data of journalSaveData"))));

    const std::string root = ReadText(Saves() / "journalSaveData.json");
    // Changes the section in memory, so the saved file must differ from the root file it was
    // loaded from.
    provider->Get<JournalContainerSaveData>()->Journal.clear();
    provider->SaveAll();
    // Loading falls back to the root folder but saving does not: the change goes to alice's own
    // file and the root file keeps its bytes.
    EXPECT_EQ(ReadText(Saves() / "journalSaveData.json"), root);
    EXPECT_EQ(ReadText(Saves() / "alice" / "journalSaveData.json"), R"({"Journal":[]})");
    EXPECT_TRUE(fs::exists(Saves() / "alice" / "settings.json"));
}

// Tries two kinds of damage, a value of the wrong type in valid JSON and text that is not JSON at
// all.
TEST_F(SaveDataProviderTest, ADamagedLocalFileFailsTheLoadAndNoFileIsTouched) {
    for (const std::string damaged : {R"({"Offset":"abc"})", "this is not JSON"}) {
        WriteText(Saves() / "settings.json", R"({"MusicValue":0.5})");
        WriteText(Saves() / "pvpNicknames.json", damaged);
        // A readable leftover in Temp must neither stand in for the damaged file nor be cleared
        // away by the failed load.
        WriteText(Saves() / "Temp" / "pvpNicknames.json", R"({"Offset":1})");
        // Taken over the whole persistent folder, so a file written outside the saves would show
        // up too.
        const auto before = Snapshot(Platform::Application::PersistentDataPath());
        auto provider = Local();
        const auto error = Load(*provider);
        ASSERT_NE(error, nullptr) << damaged;
        EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr("Savable: pvpNicknames, Exception: ")));
        // The failed load leaves no data behind, not even the settings that could be read. That is
        // what makes SaveAll() refuse, so defaults cannot overwrite a file that might still be
        // repaired.
        EXPECT_FALSE(provider->SaveData().has_value());
        EXPECT_THROW(provider->SaveAll(), Ember::InvalidOperationException);
        EXPECT_EQ(Snapshot(Platform::Application::PersistentDataPath()), before);
    }
}

TEST_F(SaveDataProviderTest, ADamagedSectionNamesItsFileAndABuiltInDefaultItsPathUnderTheData) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        if (bad.Name == "empty") continue;  // a blank text is a fresh section
        SCOPED_TRACE(bad.Name);
        defaults_["SaveData/settings"] = bad.Text;
        // A file wins over a built-in text, and the previous pass left a settings.json here.
        // Without this the default would not be read from the second pass on.
        fs::remove_all(Saves());
        auto fromDefault = Local();
        const std::string message = Message(Load(*fromDefault));
        // rfind with position 0 matches at the start alone, so this is a prefix check. The message
        // adds ".json" to the path, though the key in defaults_ has no extension.
        EXPECT_EQ(message.rfind("SaveData/settings.json: Invalid JSON in save section \"settings\": line ", 0), 0u)
            << message.substr(0, 300);
        EXPECT_NE(message.find(bad.Fault), std::string::npos) << message.substr(0, 300);

        WriteText(Saves() / "settings.json", bad.Text);
        auto fromFile = Local();
        const std::string fileMessage = Message(Load(*fromFile));
        // For a file the message starts with its full path on disk, which tells it apart from a
        // built-in text of the same section.
        EXPECT_EQ(fileMessage.rfind((Saves() / "settings.json").string() + ": Invalid JSON in save section", 0), 0u)
            << fileMessage.substr(0, 300);
    }
}

// One bad reply and what it should lead to. The text fields must be empty rather than null, since
// the test reads their first character to decide whether to check them.
struct ServerCase {
    const char* Name;
    StandIns::LoopbackServer::Reply Reply;
    const char* Failure;      // a part of the failure's message, or empty when the load succeeds
    const char* PublicCode;   // the failure's public error code, or empty
    const char* LoggedError;  // a part of an error line, or empty
};

TEST_F(SaveDataProviderTest, AnyBadServerReplyFailsTheLoadAndWritesNothing) {
    // "local name" fails because the server sends a section the client keeps itself. The public
    // codes carry the number from their source: ErrorCode 3 in a failure event gives "s3", HTTP
    // status 500 gives "w500". The last case has a ResponseCode of 200 in its body, so the HTTP
    // status must win.
    const std::vector<ServerCase> cases{
        {"unknown name", {.Body = Replying(R"({"GetUserDataResponse":{"UserData":{"bar":{}}}})")},
         "Unsupported property of SaveData: bar", "", ""},
        {"local name", {.Body = Replying(R"({"GetUserDataResponse":{"UserData":{"settings":{}}}})")},
         "An item with the same key has already been added", "", ""},
        {"wrong shape",
         {.Body = Replying(R"({"GetUserDataResponse":{"UserData":{"random":{"RandomSeed":"x","AuthToken":"s3cr3t"}}}})")},
         "RandomSeed", "", "Could not parse JSON. CurrentObject = [Meta.Managers.SaveData.RandomData]"},
        {"failure event", {.Body = Replying(R"({"GetUserDataFailed":{"Error":"x","ErrorCode":3}})")}, "x", "s3", ""},
        {"no event", {.Body = Replying("")}, "No events after NetGetUserData", "", ""},
        {"http 500", {.Status = 500, .Body = R"({"ResponseCode":200})"}, "", "w500", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        server_.Route("POST", "/game", c.Reply);
        // A new provider for each case, so nothing loaded or failed before can affect the result.
        auto provider = Full();
        const auto error = Load(*provider);
        ASSERT_NE(error, nullptr);
        EXPECT_THAT(Message(error), HasSubstr(c.Failure));
        // Tests the first character, so a case with an empty code skips the check.
        if (*c.PublicCode) {
            try {
                std::rethrow_exception(error);
            } catch (const IHasPublicErrorCode& coded) {
                EXPECT_EQ(coded.PublicErrorCode(), c.PublicCode);
            } catch (...) {
                ADD_FAILURE() << "no public error code";
            }
        }
        if (*c.LoggedError) {
            EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr(c.LoggedError)));
            // The log quotes the section that failed to parse, which is why the next check
            // matters: the token's value from the same section must not appear in any error line.
            EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr("Could not parse {\"random\":")));
            EXPECT_THAT(Console(ConsoleKind::Error), testing::Each(testing::Not(HasSubstr("s3cr3t"))));
        }
        EXPECT_FALSE(provider->SaveData().has_value());
        // Not even the folder may be created. This holds because the test starts without one and
        // no earlier case has written to it.
        EXPECT_FALSE(fs::exists(Saves()));
    }
}

// Each section can be treated in three ways by a reply: given a value, given null or left out.
TEST_F(SaveDataProviderTest, AGoodReplyReplacesTheDefaultsItNamesAndKeepsTheRest) {
    UserData(R"({"random":{"RandomSeed":42},"journalIndex":null})");
    auto provider = Full();
    ASSERT_EQ(Load(*provider), nullptr);
    EXPECT_EQ(provider->Get<Meta::Managers::SaveData::RandomData>()->RandomSeed, 42);
    // An explicit null is kept as null and is not replaced by a default, so callers of Get() must
    // allow for it even after a good load.
    EXPECT_EQ(provider->Get<Meta::Managers::SaveData::JournalIndexSaveData>(), nullptr);  // an empty entry
    EXPECT_NE(provider->Get<Meta::Managers::SaveData::Heroes::HeroData>(), nullptr);   // left out: default

    // A reply with no UserData at all is still a success, with a warning.
    server_.Route("POST", "/game", {.Body = Replying(R"({"GetUserDataResponse":{}})")});
    ASSERT_EQ(Load(*provider), nullptr);
    EXPECT_THAT(Console(ConsoleKind::Warning), Contains(HasSubstr("No user data acquired")));
    // The second load starts again from defaults: the 42 from the first one is gone, not carried
    // over.
    EXPECT_EQ(provider->Get<Meta::Managers::SaveData::RandomData>()->RandomSeed, 0);

    // An unregistered type gives null and an error line instead of an exception.
    EXPECT_EQ(provider->Get(typeid(int)), nullptr);
    EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr("No save data registered for type")));
}

TEST_F(SaveDataProviderTest, SavesWriteTheLocalSectionsOrEverythingLoadedInADump) {
    auto provider = Local();
    // Before a load each way of saving is refused, but in its own manner: SaveAll() and
    // SaveAllTo() throw at the call, while SaveAllAsync() returns a task that carries the failure.
    EXPECT_THROW(provider->SaveAll(), Ember::InvalidOperationException);
    const auto early = provider->SaveAllAsync();
    RunUntilDone(early);
    EXPECT_EQ(Message(FirstFailure(early)), "No save data available");
    try {
        provider->SaveAllTo("dump");
        ADD_FAILURE();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "No save data available");
    }

    server_.Route("POST", "/game",
                  {.Body = Replying(R"({"GetUserDataResponse":{"UserData":{"random":{"RandomSeed":5},"vip":null}}})")});
    auto full = Full();
    ASSERT_EQ(Load(*full), nullptr);
    // hero is a server section, so SaveAll() has no file of its own to write under this name. Its
    // disappearance therefore shows that leftovers in Temp are removed, not merely overwritten.
    WriteText(Saves() / "Temp" / "hero.json", "leftover");
    full->SaveAll();
    EXPECT_FALSE(fs::exists(Saves() / "Temp" / "hero.json"));
    auto files = Snapshot(Saves());
    // One file for each of the 7 local sections. The snapshot goes into subfolders, so it also
    // shows that no file stays behind in Temp.
    EXPECT_EQ(files.size(), 7U);
    EXPECT_TRUE(files.contains("journalSaveData.json"));
    EXPECT_FALSE(files.contains("random.json"));

    // The folder name is taken relative to the saves folder. A dump also includes the server
    // sections.
    full->SaveAllTo("dump");
    const auto dump = Snapshot(Saves() / "dump");
    // 56 registered sections less "vip", which the reply set to null, leaves 55. A null section is
    // skipped with a log line and gets no file.
    EXPECT_EQ(dump.size(), 55U);
    EXPECT_EQ(dump.at("random.json"), R"({"RandomSeed":5})");
    EXPECT_FALSE(dump.contains("vip.json"));
    EXPECT_THAT(Console(ConsoleKind::Log), Contains(HasSubstr("Save data 'vip' is null, skipping save")));
}

// Sections are first written to Temp and moved into place later. The failure comes on the third
// one, when the first two already have their new text in Temp.
TEST_F(SaveDataProviderTest, AWriteFailureOnTheThirdSectionLeavesEverySectionFileAsItWas) {
    auto provider = Local();
    ASSERT_EQ(Load(*provider), nullptr);
    provider->SaveAll();
    const auto before = Snapshot(Saves());
    // Both changed sections come before pvpRoomManager in the save order, so their files would
    // change if each were moved as soon as it was written.
    provider->Get<SettingsData>()->MusicValue = 0.25F;
    provider->Get<PvpNicknameManagerSaveData>()->Offset = 9;
    // A directory occupies the path where the section's temporary file has to be opened for
    // writing.
    fs::create_directories(Saves() / "Temp" / "pvpRoomManager.json");  // the open fails, also as root

    EXPECT_ANY_THROW(provider->SaveAll());
    EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr("Exception when saving 'pvpRoomManager', Exception: ")));
    EXPECT_EQ(Snapshot(Saves()).at("settings.json"), before.at("settings.json"));
    EXPECT_EQ(Snapshot(Saves()).at("pvpNicknames.json"), before.at("pvpNicknames.json"));

    // The asynchronous save must keep the same promise, with its failure in the task.
    const auto task = provider->SaveAllAsync();
    RunUntilDone(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(Snapshot(Saves()).at("pvpNicknames.json"), before.at("pvpNicknames.json"));

    // With the obstacle gone the same provider can save again. The offset of 9 was kept in memory
    // through both failures, so it reaches the file now.
    fs::remove(Saves() / "Temp" / "pvpRoomManager.json");
    provider->SaveAll();
    EXPECT_EQ(ReadText(Saves() / "pvpNicknames.json"), R"({"Nicknames":[],"Offset":9})");
}

// Cancelling differs from a write failure: sections already written are still moved into place,
// and the task ends successfully with a warning for each section skipped.
TEST_F(SaveDataProviderTest, CancellingWhileASectionWaitsForItsLockSkipsItAndTheRestAndMovesTheOnesWritten) {
    auto provider = Local();
    ASSERT_EQ(Load(*provider), nullptr);
    // Locks are keyed by the temporary file's path, so holding this one stops the save at the
    // third section.
    const fs::path held = provider->TemporaryFile("pvpRoomManager");
    const auto lock = provider->Locks().WaitAsync(held, {});
    // Nobody else holds the slot, so the wait must be over at once. If it were not, the test would
    // not own the lock and the steps below would prove nothing.
    ASSERT_TRUE(lock.IsCompletedSuccessfully());

    Tasks::CancellationTokenSource cancel;
    const auto save = provider->SaveAllAsync(cancel.Token());
    // Once the second section's temporary file exists, the save has got past settings and is about
    // to reach the held lock. Cancelling earlier could skip more sections than expected.
    RunUntil([&] { return fs::exists(provider->TemporaryFile("pvpNicknames")); });
    // Gives the save time to finish if it were going to; it has to be still waiting when the
    // cancellation comes.
    RunFrames(20);
    EXPECT_FALSE(save.IsCompleted());
    cancel.Cancel();
    RunUntilDone(save);
    EXPECT_TRUE(save.IsCompletedSuccessfully());
    const auto warnings = Console(ConsoleKind::Warning);
    // The third to seventh local sections, in save order: the one that was waiting and the four
    // not yet started.
    for (const char* name : {"pvpRoomManager", "pvpLeagueWatcher", "offerPopupAutoOpen", "localNotificationService",
                             "journalSaveData"}) {
        EXPECT_THAT(warnings, Contains(HasSubstr(std::string("Was cancelled: ") + name)));
        EXPECT_FALSE(fs::exists(provider->SectionFile(name))) << name;
    }
    // The two sections written before the cancellation are the ones that arrive in place: 2 moved
    // and 5 skipped make up the 7.
    EXPECT_TRUE(fs::exists(provider->SectionFile("settings")));
    EXPECT_TRUE(fs::exists(provider->SectionFile("pvpNicknames")));

    // The slot is still the test's; once released, the next writer takes it.
    provider->Locks().Release(held);
    const auto again = provider->SaveAllAsync();
    RunUntilDone(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(fs::exists(provider->SectionFile("journalSaveData")));
}

// Nothing is loaded here: single files can be written, read and deleted without a LoadAllAsync()
// first.
TEST_F(SaveDataProviderTest, SingleSectionFilesAndDeletionsStayInsideTheUserFolder) {
    auto provider = Full("bob");
    PvpNicknameManagerSaveData section;
    section.Offset = 3;
    provider->SaveToFile(typeid(PvpNicknameManagerSaveData), section);
    EXPECT_TRUE(provider->IsLocalSaveExists("pvpNicknames"));
    // LoadFromFile returns a pointer to a base type. The cast is valid because the type asked for
    // is the one cast to.
    EXPECT_EQ(std::static_pointer_cast<PvpNicknameManagerSaveData>(
                  provider->LoadFromFile(typeid(PvpNicknameManagerSaveData)))
                  ->Offset,
              3);

    Meta::Managers::SaveData::RandomData random;
    provider->SaveToFile(typeid(random), random);
    // Lies one level above bob's folder, within reach of a name that starts with "../".
    WriteText(Saves() / "outside.json", "{}");
    EXPECT_THROW(provider->DeleteLocalSave("../outside"), Ember::ArgumentException);
    // Despite its name, this keeps the client-local pvpNicknames and removes random, a section
    // that belongs to the server.
    provider->DeleteAllLocalData();
    EXPECT_FALSE(provider->IsLocalSaveExists("random"));
    EXPECT_TRUE(provider->IsLocalSaveExists("pvpNicknames"));
    provider->DeleteLocalSave("pvpNicknames");
    EXPECT_FALSE(provider->IsLocalSaveExists("pvpNicknames"));
    // Checked at the end, so it covers the refused name as well as both kinds of deletion.
    EXPECT_TRUE(fs::exists(Saves() / "outside.json"));

    // Valid JSON of the wrong shape, an array where the section needs an object. It must fail the
    // read with a FormatException and not yield a default section.
    WriteText(Saves() / "bob" / "pvpNicknames.json", "[1]");
    EXPECT_THROW(provider->LoadFromFile(typeid(PvpNicknameManagerSaveData)), Ember::FormatException);
    EXPECT_THAT(Console(ConsoleKind::Error), Contains(HasSubstr("Savable: pvpNicknames, Exception: ")));
}

}  // namespace
}  // namespace Client
