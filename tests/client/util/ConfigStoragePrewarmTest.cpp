/*
 * Runs the folder, archive, path and prewarm helpers against real files on disk. The tests share
 * one fixture that gives each its own folder under the system's temporary directory; inputs are
 * laid out there as small text files or archives, and results are read back as whole files. The
 * prewarm tests follow a package folder into a persistent one, its archive unpacked on the way,
 * and check the ready flag, the log line and what remains on disk after success and after failure.
 * Two tests change process-wide state, the working folder and the installed application paths, and
 * put it back afterwards.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/DirectoryExtension.h"
#include "client/util/PathHelper.h"
#include "client/util/SapPrewarmer.h"
#include "client/util/ZipHelper.h"
#include "platform/Application.h"

namespace Client {
namespace {
namespace fs = std::filesystem;

// Replaces a file that is already there. The stream is a temporary, so it is closed and its bytes
// are written out by the end of the statement; callers can read or copy the file at once.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that can't be opened reads as an empty string rather than failing, so a comparison with
// non-empty text also proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes an archive holding the given entries (stored name, content) in that order.
void WriteArchive(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // An ASSERT in a helper leaves only the helper: the calling test records the failure and
    // carries on.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 means libzip neither copies nor frees the buffer. It reads the bytes
        // when the archive is closed, so the loop binds by reference to the caller's entries,
        // which outlive that call.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // Nothing reaches the disk before this call; the entries added above are only queued until
    // then.
    ASSERT_EQ(zip_close(archive), 0);
}

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests apart and the process id keeps simultaneous runs apart, so
        // parallel runs don't delete each other's folders.
        root = fs::temp_directory_path() /
               ("ember_util_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // Clears what an earlier run with the same name and process id may have left. On a first
        // run the folder is missing, which this call has to accept; the first test below pins that
        // down.
        DirectoryExtension::DeleteFullDirectory(root);
        fs::create_directories(root);
    }
    void TearDown() override { DirectoryExtension::DeleteFullDirectory(root); }

    fs::path root;
};

TEST_F(FolderTest, DeleteFullDirectoryRemovesReadOnlyTreesAndIgnoresMissingFolders) {
    WriteFile(root / "tree/a.json", "a");
    WriteFile(root / "tree/sub/b.json", "b");
    // Replacing the whole permission set leaves read for the owner and nothing else, so the delete
    // meets a file without write permission.
    fs::permissions(root / "tree/sub/b.json", fs::perms::owner_read, fs::perm_options::replace);
    DirectoryExtension::DeleteFullDirectory(root / "tree");
    EXPECT_FALSE(fs::exists(root / "tree"));
    EXPECT_NO_THROW(DirectoryExtension::DeleteFullDirectory(root / "missing"));
}

TEST_F(FolderTest, DirectoryCopyCopiesFilesAndOnlyOptionallySubfolders) {
    WriteFile(root / "src/a.json", "a");
    WriteFile(root / "src/sub/b.json", "b");
    // The last argument decides about subfolders: false leaves src/sub out, true in the second
    // copy below takes it along.
    DirectoryExtension::DirectoryCopy(root / "src", root / "flat", true, false);
    EXPECT_EQ(ReadFile(root / "flat/a.json"), "a");
    EXPECT_FALSE(fs::exists(root / "flat/sub"));

    DirectoryExtension::DirectoryCopy(root / "src", root / "deep", true, true);
    EXPECT_EQ(ReadFile(root / "deep/sub/b.json"), "b");

    // Caught by hand rather than with EXPECT_THROW because the message is checked too, including
    // the full source path.
    try {
        DirectoryExtension::DirectoryCopy(root / "none", root / "never", true, true);
        FAIL() << "copied a missing folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("Source directory does not exist or could not be found: " +
                                             (root / "none").string()),
                  std::string::npos);
    }
    // The source has to be checked before the target is created, otherwise an empty folder would
    // be left here.
    EXPECT_FALSE(fs::exists(root / "never"));
}

TEST_F(FolderTest, UnzipToDirectoryWritesEntriesAtTheirPathsAndReplacesFiles) {
    WriteArchive(root / "a.zip", {{"common/a.json", "new"}, {"localization/en.json", "{}"}});
    // One entry meets an existing file and must replace it; the other needs a folder that doesn't
    // exist yet.
    WriteFile(root / "out/common/a.json", "old");
    ZipHelper::UnzipToDirectory(root / "a.zip", root / "out");
    EXPECT_EQ(ReadFile(root / "out/common/a.json"), "new");
    EXPECT_EQ(ReadFile(root / "out/localization/en.json"), "{}");
}

TEST_F(FolderTest, UnzipToDirectoryRefusesEntriesOutsideTheFolder) {
    // Four ways out of the target: straight up, an absolute path, up again after a harmless first
    // folder (common/../../outside.json comes down to ../outside.json), and a sibling whose name
    // starts with the target's own. A plain text comparison would take out2 for something inside
    // out.
    for (const char* name : {"../outside.json", "/abs.json", "common/../../outside.json", "../out2/x.json"}) {
        // The acceptable entry is stored first, so the check at the end of the loop shows that a
        // refusal does not undo entries already written.
        WriteArchive(root / "bad.zip", {{"common/first.json", "1"}, {name, "escape"}});
        EXPECT_THROW(ZipHelper::UnzipToDirectory(root / "bad.zip", root / "out"), Ember::InvalidOperationException)
            << name;
        EXPECT_FALSE(fs::exists(root / "outside.json")) << name;
        EXPECT_FALSE(fs::exists(root / "out2")) << name;
        EXPECT_FALSE(fs::exists("/abs.json")) << name;
        EXPECT_EQ(ReadFile(root / "out/common/first.json"), "1");
    }
}

// Keeps the messages of all three levels in one list, in call order. OnLine runs for Log alone,
// before the line is stored, so a test can look at the state of the world at the moment of
// logging.
class RecordingLogger final : public Meta::Managers::ILogger {
public:
    std::function<void()> OnLine;
    std::vector<std::string> Lines;
    void LogError(const std::string& message) override { Lines.push_back(message); }
    void Log(const std::string& message) override {
        if (OnLine) OnLine();
        Lines.push_back(message);
    }
    void LogWarning(const std::string& message) override { Lines.push_back(message); }
};

TEST_F(FolderTest, SapPrewarmerCopiesThePackageFolderAndUnpacksItsArchive) {
    WriteFile(root / "package/configs/version.txt", "7");
    WriteArchive(root / "package/configs/configs.zip", {{"common/avatar.json", "{}"}});
    WriteFile(root / "persistent/configs/stale.json", "stale");

    auto logger = std::make_shared<RecordingLogger>();
    SapPrewarmer prewarmer(root / "package/configs", root / "persistent/configs", logger);
    // Starts as true so that the later EXPECT_FALSE proves two things: the callback ran, and the
    // flag was still down when it did.
    bool readyWhenLogged = true;
    logger->OnLine = [&] { readyWhenLogged = prewarmer.IsPrewarmed(); };
    EXPECT_FALSE(prewarmer.IsPrewarmed());
    prewarmer.Prewarm();

    EXPECT_TRUE(prewarmer.IsPrewarmed());
    // The ready flag goes up only after the log line has been written.
    EXPECT_FALSE(readyWhenLogged);
    EXPECT_EQ(ReadFile(root / "persistent/configs/version.txt"), "7");
    EXPECT_EQ(ReadFile(root / "persistent/configs/common/avatar.json"), "{}");
    // The archive is gone from the persistent copy but stays in the package, which must remain
    // usable as a source. The stale file is gone as well, so the folder is replaced and not merged
    // into.
    EXPECT_FALSE(fs::exists(root / "persistent/configs/configs.zip"));
    EXPECT_FALSE(fs::exists(root / "persistent/configs/stale.json"));
    EXPECT_TRUE(fs::exists(root / "package/configs/configs.zip"));
    ASSERT_EQ(logger->Lines.size(), 1u);
    // regex_match has to cover the whole line, so extra text before or after the time would fail.
    EXPECT_TRUE(std::regex_match(logger->Lines[0], std::regex("Unzipped configs in [0-9]+ms")));
}

TEST_F(FolderTest, ADamagedArchiveLeavesTheLastGoodCopyForTheNextStart) {
    WriteFile(root / "package/configs/version.txt", "7");
    WriteArchive(root / "package/configs/configs.zip", {{"common/avatar.json", "{\"good\": 1}"}});
    // The first, good run sets up the copy that the damaged ones must not touch. No logger is
    // passed here, so prewarming has to work without one.
    SapPrewarmer(root / "package/configs", root / "persistent/configs").Prewarm();
    ASSERT_EQ(ReadFile(root / "persistent/configs/common/avatar.json"), "{\"good\": 1}");

    std::string good = ReadFile(root / "package/configs/configs.zip");
    // The truncated case loses its second half, and a zip file keeps its central directory at the
    // end. The random case passes its length explicitly because a zero byte in the middle would
    // otherwise end the string early.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"random", std::string("\x50\x4b\x03\x04\x9f\x01\xff\x00 random bytes", 22)},
    };
    for (const auto& [name, bytes] : damaged) {
        // The package now says 8 while the good copy says 7, so the version read back tells which
        // of the two is in place.
        WriteFile(root / "package/configs/version.txt", "8");
        WriteFile(root / "package/configs/configs.zip", bytes);
        SapPrewarmer prewarmer(root / "package/configs", root / "persistent/configs");
        EXPECT_ANY_THROW(prewarmer.Prewarm()) << name;
        EXPECT_FALSE(prewarmer.IsPrewarmed()) << name;
        EXPECT_EQ(ReadFile(root / "persistent/configs/common/avatar.json"), "{\"good\": 1}") << name;
        EXPECT_EQ(ReadFile(root / "persistent/configs/version.txt"), "7") << name;
        // The half-built folder must not outlive a failure.
        EXPECT_FALSE(fs::exists(root / "persistent/configs.new")) << name;
    }

    // A start stopped between putting the old copy aside and moving the new one in.
    fs::rename(root / "persistent/configs", root / "persistent/configs.old");
    // With the archive empty this start can't produce a new copy, so reading version 7 from
    // configs afterwards proves that the copy set aside as configs.old was put back.
    WriteFile(root / "package/configs/configs.zip", "");
    EXPECT_ANY_THROW(SapPrewarmer(root / "package/configs", root / "persistent/configs").Prewarm());
    EXPECT_EQ(ReadFile(root / "persistent/configs/version.txt"), "7");

    // The package's version.txt still holds 8 from the loop, so a repaired archive is enough to
    // move the storage from 7 to 8. Both helper folders have to be gone once that succeeds.
    WriteFile(root / "package/configs/configs.zip", good);
    SapPrewarmer(root / "package/configs", root / "persistent/configs").Prewarm();
    EXPECT_EQ(ReadFile(root / "persistent/configs/version.txt"), "8");
    EXPECT_FALSE(fs::exists(root / "persistent/configs.old"));
    EXPECT_FALSE(fs::exists(root / "persistent/configs.new"));
}

TEST_F(FolderTest, AFailedPrewarmLeavesTheStorageNotPrewarmed) {
    WriteFile(root / "noarchive/version.txt", "7");
    WriteFile(root / "damaged/configs.zip", "this is not an archive");
    // Three separate failures: no package folder, a folder without configs.zip, and a configs.zip
    // that can't be opened. The target is the same each time, so leftovers of one case meet the
    // next.
    for (const char* package : {"missing", "noarchive", "damaged"}) {
        SapPrewarmer prewarmer(root / package, root / "persistent");
        EXPECT_ANY_THROW(prewarmer.Prewarm()) << package;
        EXPECT_FALSE(prewarmer.IsPrewarmed()) << package;
    }

    PersistentCopyPrewarmer copy(root / "none", root / "persistent");
    try {
        copy.Prewarm();
        FAIL() << "copied a missing folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("Source directory does not exist or could not be found: "),
                  std::string::npos);
    }
    EXPECT_FALSE(copy.IsPrewarmed());

    WriteFile(root / "dev/common/a.json", "a");
    // A plain folder without an archive is enough for this prewarmer, whereas the one above fails
    // on it. It also succeeds on a target that earlier attempts have failed on.
    PersistentCopyPrewarmer dev(root / "dev", root / "persistent");
    dev.Prewarm();
    EXPECT_TRUE(dev.IsPrewarmed());
    EXPECT_EQ(ReadFile(root / "persistent/common/a.json"), "a");
}

TEST_F(FolderTest, CopyAllFilesToNewFolderUsesTheTargetAsAPrefix) {
    WriteFile(root / "src/a.json", "a");
    WriteFile(root / "src/sub/b.json", "b");
    fs::create_directories(root / "dst");
    // The target is joined to the file name as text, so the trailing separator matters: "dst/"
    // gives dst/a.json, "dst" gives dsta.json beside the folder. Files in subfolders are not
    // copied.
    DirectoryExtension::CopyAllFilesToNewFolder(root / "src", (root / "dst").string() + "/");
    EXPECT_EQ(ReadFile(root / "dst/a.json"), "a");
    EXPECT_FALSE(fs::exists(root / "dst/b.json"));
    // Without its separator the target's name runs on into the file's.
    DirectoryExtension::CopyAllFilesToNewFolder(root / "src", root / "dst");
    EXPECT_EQ(ReadFile(root / "dsta.json"), "a");
}

TEST_F(FolderTest, CopyFilesFromStreamingAssetFolderFlattensAndKeepsTheLastOfOneName) {
    WriteFile(root / "pkg/a/x.json", "first");
    WriteFile(root / "pkg/b/x.json", "second");
    WriteFile(root / "pkg/top.json", "top");
    fs::create_directories(root / "flat");
    DirectoryExtension::CopyFilesFromStreamingAssetFolder(root / "pkg", root / "flat");
    // Both x.json files land on one flat name and the copy from b replaces the one from a without
    // an error.
    EXPECT_EQ(ReadFile(root / "flat/x.json"), "second");
    EXPECT_EQ(ReadFile(root / "flat/top.json"), "top");
    // The target folder is not created on demand; the caller has to make it first.
    EXPECT_THROW(DirectoryExtension::CopyFilesFromStreamingAssetFolder(root / "pkg", root / "missing"),
                 fs::filesystem_error);
}

TEST_F(FolderTest, RewriteFileReplacesTheFileWhole) {
    DirectoryExtension::RewriteFile(root / "f.txt", "a long first text");
    // The second text is shorter than the first, so a write that did not truncate would leave the
    // old tail behind. The three escaped bytes form one UTF-8 character and must come back
    // unchanged.
    DirectoryExtension::RewriteFile(root / "f.txt", "short \xE2\x82\xAC");
    EXPECT_EQ(ReadFile(root / "f.txt"), "short \xE2\x82\xAC");
}

TEST_F(FolderTest, CreateDirectoryForFileRecursivelyMakesTheFilesFolder) {
    // Saves the working folder on construction and restores it in the destructor, even when a FAIL
    // leaves the test early. That happens before TearDown, so the folder being deleted is no
    // longer the current one.
    struct WorkingFolder {
        fs::path previous = fs::current_path();
        ~WorkingFolder() { fs::current_path(previous); }
    } restore;
    // The calls below use relative paths, so they have to resolve inside the fixture's folder.
    fs::current_path(root);
    DirectoryExtension::CreateDirectoryForFileRecursively("a/b/c.txt");
    EXPECT_TRUE(fs::is_directory(root / "a/b"));
    EXPECT_FALSE(fs::exists(root / "a/b/c.txt"));
    EXPECT_NO_THROW(DirectoryExtension::CreateDirectoryForFileRecursively("a"));  // a folder already
    try {
        // A name without a separator has no folder part to create. If it isn't an existing folder
        // either, the call throws, with a "no such file" code next to the message.
        DirectoryExtension::CreateDirectoryForFileRecursively("bare");
        FAIL();
    } catch (const fs::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("bare is directory already!"), std::string::npos);
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    DirectoryExtension::EnsureDirExists("x/y");
    // The repeat shows that an existing folder is accepted.
    DirectoryExtension::EnsureDirExists("x/y");
    EXPECT_TRUE(fs::is_directory(root / "x/y"));
}

TEST_F(FolderTest, ExtractToFileWritesAnEntryAndRespectsOverwrite) {
    WriteArchive(root / "a.zip", {{"one.txt", "entry"}});
    int error = 0;
    // zip_discard closes the handle without writing anything back, whichever way the test ends.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open((root / "a.zip").c_str(), ZIP_RDONLY, &error),
                                                          &zip_discard);
    ASSERT_NE(archive, nullptr);
    // The entry holds the raw archive handle and the index of the first entry, so the archive must
    // stay open while the entry is in use.
    const ZipArchiveEntry entry{archive.get(), 0};
    WriteFile(root / "out.txt", "old");
    try {
        // Without overwrite an existing file is an error, and the check after the catch shows its
        // content is untouched. The same flag is no obstacle when the file is new, as with new.txt
        // below.
        ZipHelper::ExtractToFile(&entry, root / "out.txt", false);
        FAIL();
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_exists);
    }
    EXPECT_EQ(ReadFile(root / "out.txt"), "old");
    ZipHelper::ExtractToFile(&entry, root / "out.txt", true);
    EXPECT_EQ(ReadFile(root / "out.txt"), "entry");
    ZipHelper::ExtractToFile(&entry, root / "new.txt", false);
    EXPECT_EQ(ReadFile(root / "new.txt"), "entry");

    struct Case {
        const ZipArchiveEntry* source;
        fs::path destination;
        const char* named;
    };
    // A null source and an empty destination are both reported as null arguments, and the
    // exception names the parameter at fault.
    for (const Case& c : {Case{nullptr, root / "n1.txt", "source"}, Case{&entry, fs::path(), "destinationFileName"}}) {
        try {
            ZipHelper::ExtractToFile(c.source, c.destination, true);
            FAIL() << c.named;
        } catch (const Ember::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.named);
        }
    }
    EXPECT_FALSE(fs::exists(root / "n1.txt"));
}

TEST_F(FolderTest, GetRelativePathFollowsTheUriRules) {
    struct Case {
        const char* file;
        const char* reference;
        const char* expected;
    };
    // As with URIs, the reference's last segment counts as a folder only with a trailing slash.
    // From "/a/d/" the way is up and then b/c.txt; from "/a/d" the d is dropped, the base is /a/,
    // and b/c.txt is enough. A space comes back as a space, not as %20.
    for (const Case& c : {Case{"/a/b/c.txt", "/a/d/", "../b/c.txt"}, Case{"/a/b/c.txt", "/a/d", "b/c.txt"},
                          Case{"/a/b/c.txt", "/a/b/", "c.txt"}, Case{"/a/b/c d.txt", "/x/", "../a/b/c d.txt"}}) {
        EXPECT_EQ(PathHelper::GetRelativePath(c.file, c.reference), c.expected) << c.file << " from " << c.reference;
    }
}

TEST_F(FolderTest, FolderCopiesAndMovesAddressedFromTheProjectRoot) {
    // Install hands back the paths it replaces, and they are kept for the last line. Relative
    // names resolve against the folder above Assets, so "from" means proj/from.
    const Platform::ApplicationPaths previous = Platform::Application::Install({root / "p", root / "s", root / "proj/Assets"});
    fs::create_directories(root / "proj/Assets");
    WriteFile(root / "proj/from/a.txt", "a");
    WriteFile(root / "proj/from/deep/b.txt", "b");
    // Both sides are normalised, so the comparison is about the location and not how the path is
    // spelled.
    EXPECT_EQ(PathHelper::GetAbsolutePath("from").lexically_normal(), (root / "proj/from").lexically_normal());

    PathHelper::CopyFolderRelative("from", "copy");
    EXPECT_EQ(ReadFile(root / "proj/copy/deep/b.txt"), "b");
    EXPECT_THROW(PathHelper::CopyFolderRelative("from", "copy"), fs::filesystem_error);  // no overwrite

    PathHelper::MoveFolderRelative("from", "moved");
    EXPECT_EQ(ReadFile(root / "proj/moved/a.txt"), "a");
    EXPECT_FALSE(fs::exists(root / "proj/from"));
    // The paths are process-wide, so later tests would see this test's deleted folder without this
    // call.
    Platform::Application::Install(previous);
}

}  // namespace
}  // namespace Client
