// The replay files on the device: seeding from the package, listing, saving and deleting,
// and names that must stay inside the replay folder.

#include "client/persistence/replay/CommandReplayService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/Application.h"
#include "platform/HeadlessEngine.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

namespace fs = std::filesystem;
using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;

// Joins the text without escaping, so names and commands must not hold quotes or backslashes. The
// tests also use the result as the exact file content to expect.
std::string ReplayJson(const std::string& name, const std::string& command) {
    return R"({"Name":")" + name + R"(","Records":[{"CommandName":")" + command + R"(","CommandData":"{}"}]})";
}

// Creates the folders on the way and writes in binary mode, so line ends stay as given. The stream
// is a temporary that closes at the end of the statement, so the service can read the complete
// file straight after.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the raw bytes of the file. A missing file gives an empty string and no exception, so in
// a comparison it shows up as a mismatch.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommandReplayServiceTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Both folders are worked out here from the platform paths and not taken from the service, so
    // a changed folder name in the service makes the tests fail.
    fs::path Shipped() const { return Platform::Application::StreamingAssetsPath() / "airtest-replays"; }
    fs::path Saved() const { return Platform::Application::PersistentDataPath() / "Replays"; }

    // Sorted so that a comparison does not depend on the order in which the service lists its
    // files.
    std::vector<std::string> Names(const CommandReplayService& service) const {
        std::vector<std::string> names;
        for (const auto& replay : service.GetAllReplays()) {
            names.push_back(replay->Name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Picks the warnings out of the engine's console lines, leaving out other kinds of output that
    // a test did not ask about.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Kind == ConsoleKind::Warning) {
                lines.push_back(line.Text);
            }
        }
        return lines;
    }
};

TEST_F(CommandReplayServiceTest, FileNamesAndFolders) {
    EXPECT_EQ(CommandReplayService::GetFileName("a"), "a.json");
    EXPECT_EQ(CommandReplayService::RecordingsPath(), Saved());
    EXPECT_EQ(CommandReplayService::ReplaysStreamingAssets(), Shipped());
}

TEST_F(CommandReplayServiceTest, TheFirstPreparationOfARunReplacesSavedReplaysWithShippedOnes) {
    // The files cover the three cases: boss exists on both sides and is overwritten, mine exists
    // only as saved and stays, and nested/deep exists only in the package and is copied with its
    // folder.
    Write(Saved() / "boss.json", ReplayJson("boss", "Saved"));
    Write(Saved() / "mine.json", ReplayJson("mine", "Mine"));
    Write(Shipped() / "boss.json", ReplayJson("boss", "Shipped"));
    Write(Shipped() / "nested" / "deep.json", ReplayJson("deep", "Deep"));

    CommandReplayService service;
    service.InitReplays();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(Read(Saved() / "boss.json"), ReplayJson("boss", "Shipped"));
    EXPECT_EQ(Read(Saved() / "mine.json"), ReplayJson("mine", "Mine"));
    EXPECT_EQ(Read(Saved() / "nested" / "deep.json"), ReplayJson("deep", "Deep"));

    // Later in the same run nothing is copied again.
    service.SaveReplay("boss", ReplayJson("boss", "Edited"));
    // The second call on the same service must leave the edit alone. If it copied again, boss
    // would be back to its shipped content.
    service.InitReplays();
    EXPECT_EQ(Read(Saved() / "boss.json"), ReplayJson("boss", "Edited"));

    // A new run (a new service) seeds again.
    CommandReplayService nextRun;
    // The mark that seeding is done belongs to the service object and not to the disk. A new
    // service therefore overwrites an edited replay that shares its name with a shipped one.
    nextRun.InitReplays();
    EXPECT_EQ(Read(Saved() / "boss.json"), ReplayJson("boss", "Shipped"));
}

TEST_F(CommandReplayServiceTest, APackageWithoutShippedReplaysStillPreparesTheFolder) {
    // Guards the setup: if the fixture ever came with shipped replays, the test would pass without
    // covering the missing source folder.
    ASSERT_FALSE(fs::exists(Shipped()));
    CommandReplayService service;
    EXPECT_NO_THROW(service.InitReplays());
    // The folder must be made even when there is nothing to copy, because GetAllReplays throws
    // when it does not exist.
    EXPECT_TRUE(fs::is_directory(Saved()));
    EXPECT_TRUE(service.GetAllReplays().empty());
}

TEST_F(CommandReplayServiceTest, ListingSkipsABadFileWithOneWarningAndReadsOnlyJsonDirectlyInTheFolder) {
    CommandReplayService service;
    service.InitReplays();
    Write(Saved() / "good.json", ReplayJson("good", "Open"));
    Write(Saved() / "bad.json", "{not json");
    Write(Saved() / "notes.txt", ReplayJson("notes", "Open"));
    Write(Saved() / "sub" / "inner.json", ReplayJson("inner", "Open"));

    const auto replays = service.GetAllReplays();
    // Of the four files written, bad.json fails to parse, notes.txt has another ending and
    // inner.json lies in a subfolder. That leaves only good.json.
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0]->Name, "good");
    ASSERT_EQ(replays[0]->Records().size(), 1u);
    EXPECT_EQ(replays[0]->Records()[0].CommandName, "Open");

    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    const std::string prefix = "Unable to parse " + (Saved() / "bad.json").string() + " : ";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the warning begins with the prefix.
    EXPECT_EQ(warnings[0].rfind(prefix, 0), 0u) << warnings[0];
    EXPECT_GT(warnings[0].size(), prefix.size()) << "the failure follows the path";
}

TEST_F(CommandReplayServiceTest, ListingAMissingFolderFails) {
    CommandReplayService service;
    // InitReplays was not called, so the folder does not exist yet. The caller gets the file
    // system error and not an empty list, which would look like having no replays.
    EXPECT_THROW(service.GetAllReplays(), fs::filesystem_error);
}

TEST_F(CommandReplayServiceTest, SavingReplacesAndDeletingAMissingReplayIsNoError) {
    CommandReplayService service;
    service.InitReplays();
    service.SaveReplay("run", ReplayJson("run", "First"));
    service.SaveReplay("run", ReplayJson("run", "Second"));
    EXPECT_EQ(Read(Saved() / "run.json"), ReplayJson("run", "Second"));
    service.Delete("run");
    EXPECT_FALSE(fs::exists(Saved() / "run.json"));
    // Deleting the same name twice is accepted, so a caller need not check first whether the file
    // exists.
    EXPECT_NO_THROW(service.Delete("run"));
    EXPECT_NO_THROW(service.Delete("never"));
}

TEST_F(CommandReplayServiceTest, ASavedReplayIsListedAgainAfterTheServicesAreBuiltAnew) {
    {
        // The inner block destroys this service before the next one is built, so the replay can
        // reach the second service only through the file.
        CommandReplayService service;
        service.InitReplays();
        service.SaveReplay("keep", ReplayJson("keep", "Open"));
    }
    CommandReplayService reopened;
    // The new service seeds again, but no shipped file is called keep, so the saved one is still
    // there to be listed.
    reopened.InitReplays();
    EXPECT_EQ(Names(reopened), std::vector<std::string>{"keep"});
}

TEST_F(CommandReplayServiceTest, NamesThatAreNotPlainFileNamesAreRefusedAndTouchNothing) {
    CommandReplayService service;
    service.InitReplays();
    // Neighbours a stray name could reach.
    const fs::path outside = Platform::Application::PersistentDataPath() / "victim.json";
    // Together with the other two files this gives a stray name something to hit: "../victim"
    // would reach the outer file, "sub/victim" this one, and a name cut down to its last part the
    // one directly in the folder.
    const fs::path inner = Saved() / "sub" / "victim.json";
    Write(outside, "outside");
    Write(inner, "inner");
    Write(Saved() / "victim.json", ReplayJson("victim", "Kept"));

    // Both kinds of slash and the drive forms are refused whatever separator the platform uses.
    // The entry with an embedded null is built with its length of 3, since the plain literal would
    // end at the null and become just "a".
    const std::vector<std::string> badNames = {
        "",           ".",           "..",          "../victim",  "sub/victim", "sub\\victim", "/tmp/victim",
        "C:victim",   "C:\\victim",  "a\nb",        std::string("a\0b", 3),     "tab\tname",  "\x7f",
    };
    for (const auto& name : badNames) {
        // Prints control characters in escaped form, so the trace of a failing case stays
        // readable.
        SCOPED_TRACE(testing::PrintToString(name));
        try {
            service.SaveReplay(name, "overwritten");
            ADD_FAILURE() << "saved";
        } catch (const Ember::ArgumentException& error) {
            // The message is read as a C string, which ends at the first null character. The
            // quoted name could not be found whole in it, so that entry is checked only for the
            // exception type.
            if (name.find('\0') == std::string::npos) {
                EXPECT_NE(std::string(error.what()).find("'" + name + "'"), std::string::npos) << error.what();
            }
        }
        // Delete has to apply the same rule as SaveReplay, or a refused name could still remove a
        // file elsewhere.
        EXPECT_THROW(service.Delete(name), Ember::ArgumentException);
    }
    EXPECT_EQ(Read(outside), "outside");
    EXPECT_EQ(Read(inner), "inner");
    EXPECT_EQ(Read(Saved() / "victim.json"), ReplayJson("victim", "Kept"));
    EXPECT_FALSE(fs::exists(Platform::Application::PersistentDataPath() / "overwritten"));

    // Plain names with dots and spaces are fine.
    EXPECT_NO_THROW(service.SaveReplay("boss v1.2", ReplayJson("boss v1.2", "Open")));
    // The ending is added to the name and does not replace what follows the last dot, which would
    // have turned "boss v1.2" into "boss v1.json".
    EXPECT_TRUE(fs::exists(Saved() / "boss v1.2.json"));
}

TEST_F(CommandReplayServiceTest, TheDeveloperCopyTakesOnlyTheFilesBesideTheWorkingFoldersParent) {
    // The source is looked up beside the working folder. From checkout/build the copy reads
    // checkout/airtest-replays.
    const fs::path work = TempDir() / "checkout" / "build";
    fs::create_directories(work);
    Write(TempDir() / "checkout" / "airtest-replays" / "one.json", ReplayJson("one", "Open"));
    Write(TempDir() / "checkout" / "airtest-replays" / "sub" / "two.json", ReplayJson("two", "Open"));
    const fs::path previous = fs::current_path();
    // The working folder belongs to the whole process, so it is changed only around the call and
    // put back before the checks.
    fs::current_path(work);
    CommandReplayService::CopyAirtestCommandReplays();
    fs::current_path(previous);
    EXPECT_EQ(Read(Shipped() / "one.json"), ReplayJson("one", "Open"));
    EXPECT_FALSE(fs::exists(Shipped() / "sub"));

    // Without the folder nothing happens.
    fs::remove_all(Shipped());
    fs::current_path(TempDir());
    EXPECT_NO_THROW(CommandReplayService::CopyAirtestCommandReplays());
    fs::current_path(previous);
    EXPECT_FALSE(fs::exists(Shipped()));
}

}  // namespace
}  // namespace Client
