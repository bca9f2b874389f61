// Save dumps: the listing under the saves root, the shell notation, the dump button, a dump
// loaded into the account by one rewrite request, and one section file uploaded.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "SaveToolsFixture.h"
#include "support/TextFile.h"
#include "base/Exceptions.h"
#include "client/net/AuthInfoManager.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/persistence/saveservice/SaveService.h"
#include "platform/Application.h"
#include "records/MetaSaveDataList.h"
#include "tools/dev/CheatSaveUtils.h"
#include "tools/dev/SaveFileDump.h"
#include "tools/dev/UICheatsSaveToFiles.h"

namespace DevTools::Tests {
namespace {

namespace fs = std::filesystem;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::SaveDataType;

// Asks the provider for the root at each call, so the tests and the code under test work on the
// same folder.
fs::path Saves() { return Client::SaveDataProvider::SaveDataPath(); }

// Takes calendar values and converts them to what std::tm stores: years since 1900 and months from
// 0. December 2024 becomes tm_year 124 and tm_mon 11.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

// Keeps the registration order, which is also the order the rewrite request is expected to have.
// Sections that are not held by the server are left out.
std::vector<std::string> ServerHeldNames() {
    std::vector<std::string> names;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (type.Entry.IsNetwork()) names.emplace_back(type.Entry.SavablePath);
    }
    return names;
}

// Takes the first registered section without testing IsNetwork, so these tests depend on the list
// opening with a server-held one.
const SaveDataType& FirstServerHeld() { return MetaSaveDataList::RegisteredMetaSaveDataTypes().front(); }

// The wrapper is removed and its argument stays as written: NumberLong(5) becomes a number, while
// NumberLong("9") remains a string.
TEST(DbSaveFileDumpRewrite, TheShellFormsBecomePlainJson) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // The case with two ObjectId forms on one line guards against a match that is too wide:
    // running from the first opening bracket to the last closing one would swallow the member
    // between them.
    const Case cases[]{
        {R"({"_id":ObjectId("abc"),"v":NumberLong(5),"w":NumberLong("9")})", R"({"_id":"abc","v":5,"w":"9"})"},
        {R"({"a":ObjectId("x1"),"b":ObjectId("y2")})", R"({"a":"x1","b":"y2"})"},
        // The dot stops at a line break, and the forms are case-sensitive.
        {"{\"a\":ObjectId(\"x\n\")}", "{\"a\":ObjectId(\"x\n\")}"},
        {R"({"a":objectid("x")})", R"({"a":objectid("x")})"},
    };
    for (const auto& c : cases) EXPECT_EQ(DbSaveFileDump::Rewrite(c.text), c.plain) << c.text;
}

class SaveDumpTest : public SaveToolsFixture {
protected:
    // A folder dump of the loaded sections, named as the button names it.
    std::string Dump() {
        // The time is fixed, so the folder name can be given below as a literal. That literal also
        // pins the level 3 and the user id p_7 of the loaded account.
        UICheatsSaveToFiles::DumpSaves(LocalTime(2024, 12, 31, 23, 59, 58));
        return "Dump_L3 31.12.2024 23;59;58 p_7";
    }
    // Usable only after MakeSaveService, which creates the service that is dereferenced here.
    Client::SaveDataProvider& Provider() { return *service_->DataProvider(); }
};

TEST_F(SaveDumpTest, TheListingHasDumpFoldersDescendingThenTheUsersDocuments) {
    // Only the folders with the exact prefix count: dump_y fails on its case and Other on its
    // name.
    for (const char* folder : {"Dump_L3 x", "Dump_L10 x", "dump_y", "Other"}) fs::create_directories(Saves() / folder);
    WriteText(Saves() / "Dump_z.json", "{}");
    // Descending by characters and not by level: "Dump_L3" precedes "Dump_L10" because '3' is
    // greater than '1'. The file Dump_z.json is not listed, since it is no folder.
    EXPECT_EQ(CheatSaveUtils::GetDumpEntries(), (std::vector<std::string>{"Dump_L3 x", "Dump_L10 x"}));
    fs::create_directories(Saves() / "Users");
    // A Users folder with nothing in it adds no entry.
    EXPECT_EQ(CheatSaveUtils::GetDumpEntries().size(), 2U);
    WriteText(Saves() / "Users/a.json", "{}");
    WriteText(Saves() / "Users/b.txt", "{}");
    fs::create_directories(Saves() / "Users/deeper.json");
    // From Users just the regular .json file is taken. The text file is skipped, and so is the
    // folder, even though its name ends in .json.
    EXPECT_EQ(CheatSaveUtils::GetDumpEntries(),
              (std::vector<std::string>{"Dump_L3 x", "Dump_L10 x", "Users/a.json"}));
}

TEST_F(SaveDumpTest, TheDumpButtonWritesEveryLoadedSectionIntoADatedFolder) {
    // Day, month and time parts are padded to two digits, so 7 March at 9:05:02 gives 07.03.2025
    // 09;05;02.
    EXPECT_EQ(UICheatsSaveToFiles::DumpFolderName(12, LocalTime(2025, 3, 7, 9, 5, 2), "u1"), "Dump_L12 07.03.2025 09;05;02 u1");
    MakeSaveService();
    const std::string folder = Dump();
    ASSERT_TRUE(fs::is_directory(Saves() / folder));
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(Saves() / folder)) files += entry.is_regular_file() ? 1 : 0;
    // One file for each loaded section, with nothing extra in the folder.
    EXPECT_EQ(files, Provider().SaveData()->size());
    const auto& type = FirstServerHeld();
    const std::string name(type.Entry.SavablePath);
    // The file holds exactly the text the section's own writer gives.
    EXPECT_EQ(TestSupport::ReadTextFile(Saves() / folder / (name + ".json")), type.Write(*Provider().Get(type.Type)));
    EXPECT_EQ(CheatSaveUtils::GetDumpEntries(), (std::vector<std::string>{folder}));

    // An empty section slot is skipped; the same second writes into the same folder.
    fs::remove(Saves() / folder / (name + ".json"));
    // The section's file was deleted first. Since the second dump goes to the same folder, a file
    // found afterwards could only come from that dump.
    Provider().ReplaceSection(type.Type, nullptr);
    Dump();
    EXPECT_EQ(LinesContaining("Save data '" + name + "' is null, skipping save"), 1U);
    EXPECT_FALSE(fs::exists(Saves() / folder / (name + ".json")));
}

TEST_F(SaveDumpTest, NoDumpBeforeTheLoadOrUnderAUserIdThatIsNoPlainName) {
    // Creates the service without loading the saves, so there are no sections to write yet.
    MakeSaveService(false);
    EXPECT_THROW(
        {
            try {
                Dump();
            } catch (const Ember::InvalidOperationException& error) {
                // The message is checked here and the exception thrown on, so that EXPECT_THROW
                // can still check its type.
                EXPECT_STREQ(error.what(), "No save data available");
                throw;
            }
        },
        Ember::InvalidOperationException);
    // The failed dump must not leave an empty folder behind, as the listing would offer it as a
    // dump.
    EXPECT_TRUE(CheatSaveUtils::GetDumpEntries().empty());

    LoadSaves();
    // The user id becomes part of the folder name, so an id with path parts would lead the dump to
    // another place. It is refused before a folder appears in the listing.
    authInfo_->SetUserId("../elsewhere");
    EXPECT_THROW(Dump(), Ember::ArgumentException);
    EXPECT_TRUE(CheatSaveUtils::GetDumpEntries().empty());
}

TEST_F(SaveDumpTest, ALoadSendsEveryServerHeldSectionInOneRewriteThenSavesAndQuits) {
    MakeSaveService();
    const std::string folder = Dump();
    const auto& type = FirstServerHeld();
    const std::string kept(type.Entry.SavablePath);
    const auto names = ServerHeldNames();
    // The test needs two sections: one whose file stays and one whose file is removed.
    ASSERT_GE(names.size(), 2U);
    const std::string missing = names[1];
    fs::remove(Saves() / folder / (missing + ".json"));

    // With true the text is the name of a listed dump; with false, as in the failure test, it is
    // the document itself.
    const auto task = CheatSaveUtils::LoadFromDumpAsync(folder, true);
    RunUntilDone(task);
    ASSERT_FALSE(task.IsFaulted());
    const auto sent = Sent("UserRewrite");
    ASSERT_EQ(sent.size(), 1U);
    // The request carries the account as a string of JSON inside its own JSON, so it is parsed a
    // second time here.
    const auto userData = boost::json::parse(std::string(sent[0].at("UserData").as_string())).as_object();
    std::vector<std::string> keys;
    for (const auto& member : userData) keys.emplace_back(member.key());
    // Compares the order as well, because a boost::json object yields its members in insertion
    // order. The section without a file is still present, filled with its defaults.
    EXPECT_EQ(keys, names);
    EXPECT_EQ(userData.at(kept), boost::json::parse(TestSupport::ReadTextFile(Saves() / folder / (kept + ".json"))));
    EXPECT_EQ(LinesContaining("Loaded default data of " + missing + " at path SaveData/" + missing), 1U);
    // The space after the name keeps a section whose name merely begins the same from being
    // counted.
    EXPECT_EQ(LinesContaining("Loaded default data of " + kept + " "), 0U);
    // Save-and-exit without the journal.
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    EXPECT_TRUE(Sent("JournalSynchronize").empty());
}

TEST_F(SaveDumpTest, AFailedLoadSendsNothingOrKeepsTheGameRunning) {
    MakeSaveService();
    const std::string folder = Dump();
    const auto& type = FirstServerHeld();
    const std::string name(type.Entry.SavablePath);

    // Only what the listing gives.
    auto outside = CheatSaveUtils::LoadFromDumpAsync("../" + folder, true);
    // Checked right after the call, without running the loop: a name outside the listing is
    // refused at once.
    EXPECT_TRUE(outside.IsFaulted());
    EXPECT_THROW(SaveFileDump::Create(Saves() / "gone"), Ember::ArgumentException);
    try {
        // Called a second time to read the message, which EXPECT_THROW does not give access to.
        SaveFileDump::Create(Saves() / "gone");
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown file save dump from path '" + (Saves() / "gone").string() + "'");
    }

    // A document that does not parse fails at its first section, never with the defaults.
    const size_t defaultsBefore = LinesContaining("Loaded default data");
    // Counted before the call, so just new lines matter. A section absent from a valid dump falls
    // back to defaults, but a broken document must not, or the load would replace the account with
    // an empty one.
    auto broken = CheatSaveUtils::LoadFromDumpAsync("{not json", false);
    RunUntilDone(broken);
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_EQ(LinesContaining("Loaded default data"), defaultsBefore);

    // A section that does not read as its type.
    WriteText(Saves() / folder / (name + ".json"), "[1]");
    // The file now holds valid JSON of the wrong shape, an array. One such section stops the whole
    // load, and no rewrite is sent for the others.
    auto unreadable = CheatSaveUtils::LoadFromDumpAsync(folder, true);
    RunUntilDone(unreadable);
    EXPECT_TRUE(unreadable.IsFaulted());
    EXPECT_EQ(LinesContaining("Savable: " + name + ", Exception:"), 1U);
    EXPECT_TRUE(Sent("UserRewrite").empty());

    // A refused rewrite: logged, and the game goes on.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    // The server now answers the rewrite with status 500. The document uses a shell form and
    // parses once rewritten, so this load does get as far as the request.
    CheatSaveUtils::LoadFromJsomStringAsync(R"({"_id":ObjectId("abc")})");
    // No task is kept from this call, so the log line is the sign that it has finished.
    RunUntil([&] { return LinesContaining("Exception when loading from raw string:") == 1; });
    // This one request belongs to the refused rewrite; the earlier failures sent none.
    EXPECT_EQ(Sent("UserRewrite").size(), 1U);
    EXPECT_EQ(Platform::Application::QuitCalls(), 0);
}

TEST_F(SaveDumpTest, AnUploadSendsTheOneSectionAndReplacesTheLoadedOne) {
    MakeSaveService();
    const std::string folder = Dump();
    const auto& type = FirstServerHeld();
    const std::string name(type.Entry.SavablePath);
    // Kept as an address to compare with later. The following test shows that a replaced section
    // stays alive, so the new one can't reuse this address.
    const auto* before = Provider().Get(type.Type);

    server_.Route("POST", "/pvp", {.Body = Replying(R"({"SaveUserDataResult":{}})")});
    // The path is relative to the saves root and made of the dump folder and the file name.
    const auto task = UICheatsSaveToFiles::UploadSave(folder + "/" + name + ".json", type.Type);
    RunUntilDone(task);
    ASSERT_FALSE(task.IsFaulted());
    const auto sent = Sent("SaveUserData");
    ASSERT_EQ(sent.size(), 1U);
    // Here UserData is a JSON object with one member, unlike the string that the full rewrite
    // sends.
    const auto& userData = sent[0].at("UserData").as_object();
    ASSERT_EQ(userData.size(), 1U);
    EXPECT_EQ(userData.at(name), boost::json::parse(TestSupport::ReadTextFile(Saves() / folder / (name + ".json"))));
    const auto* after = Provider().Get(type.Type);
    EXPECT_NE(after, before);

    // The JSON null fails before the loaded section is touched; other paths before any read.
    WriteText(Saves() / folder / "empty.json", "null");
    // The text null parses without an error but gives no section, so the upload fails and the
    // loaded section keeps its address.
    auto empty = UICheatsSaveToFiles::UploadSave(folder + "/empty.json", type.Type);
    RunUntilDone(empty);
    EXPECT_TRUE(empty.IsFaulted());
    EXPECT_EQ(Provider().Get(type.Type), after);
    // Among the refused paths are some that climb out of the root, directly or through an existing
    // dump folder, an absolute one, and one nested deeper than a folder and a file.
    for (const std::string& path : std::vector<std::string>{"../x.json", folder + "/../../x.json", "/etc/passwd", "a/b/c.json", ""}) {
        auto refused = UICheatsSaveToFiles::UploadSave(path, type.Type);
        EXPECT_TRUE(refused.IsFaulted()) << path;
    }
    // Still the single request of the first upload, so none of the refused ones reached the
    // server.
    EXPECT_EQ(Sent("SaveUserData").size(), 1U);
}

TEST_F(SaveDumpTest, ADumpFoldersFilesReplaceTheLoadedSectionsOfTheirNames) {
    MakeSaveService();
    const std::string folder = Dump();
    const auto& type = FirstServerHeld();
    const std::string name(type.Entry.SavablePath);
    const auto files = CheatSaveUtils::GetSavePaths(Saves() / folder);
    const auto saves = CheatSaveUtils::ReadSaves(files);
    // Each file gives one entry, kept under the file's name.
    EXPECT_EQ(static_cast<size_t>(saves.Count()), files.size());
    const auto* before = Provider().Get(type.Type);
    // The text is taken before the change, as the value both the new and the old section are
    // compared with.
    const std::string text = type.Write(*before);
    CheatSaveUtils::ApplyChanges(Provider(), saves);
    // A different object with the same content: the section is replaced and not written over in
    // place.
    EXPECT_NE(Provider().Get(type.Type), before);
    EXPECT_EQ(type.Write(*Provider().Get(type.Type)), text);
    // The replaced section stays valid for the services that took it.
    EXPECT_EQ(type.Write(*before), text);

    // Two files of one name, or a name no loaded section has, fail.
    WriteText(Saves() / "other" / (name + ".json"), "{}");
    // Both paths end in the same file name but lie in different folders. The name alone identifies
    // a section, so the second file is a duplicate and not a later value that wins.
    EXPECT_THROW(CheatSaveUtils::ReadSaves({files.front(), Saves() / "other" / (files.front().filename())}),
                 Ember::ArgumentException);
    WriteText(Saves() / "other" / "noSuchSection.json", "{}");
    // A name that matches no loaded section is an error and is not skipped quietly.
    EXPECT_THROW(CheatSaveUtils::ApplyChanges(Provider(), CheatSaveUtils::ReadSaves({Saves() / "other/noSuchSection.json"})),
                 Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace DevTools::Tests
