/*
 * Exercises the config manager from table lookup down to the bytes read from disk. A
 * ConfigManagerTest fixture puts a CountingStorage in front of the real file storage, so a test
 * can tell a cached answer from a new read and can block or fail a chosen read through a hook.
 * Storage readiness comes from a ControlledPrewarmer and log output goes to a RecordingLogger,
 * both of which outlive a rebuilt manager. Knobs such as the delay or the readiness flag have to
 * be set before the call that starts the work. The later tests use the member reader, the JSON
 * writer and the file storage directly, without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/JsonText.h"
#include "config/ConfigManager.h"
#include "config/ConfigRows.h"
#include "config/FileConfigStorage.h"
#include "config/IgnorePropertiesContractResolver.h"
#include "config/economy/QuestCriterion.h"

namespace Config {
namespace {

using namespace Model::Configs;

// Puts the three levels into one list, told apart by a prefix, so a test can check the order of
// messages across levels as well as their text. The mutex is there because prewarm tasks may log
// from another thread while the test reads.
class RecordingLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string& message) override { Add("error: " + message); }
    void Log(const std::string& message) override { Add("info: " + message); }
    void LogWarning(const std::string& message) override { Add("warning: " + message); }

    // Returns a copy made under the lock, so callers can index and iterate it while other threads
    // go on logging. The copy is a snapshot: a test that expects new lines has to call this again.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A prewarmer whose readiness, speed and failure a test sets, and which records overlaps.
class ControlledPrewarmer final : public IConfigStoragePrewarmer {
public:
    std::atomic<bool> Ready{true};
    std::atomic<bool> Fail{false};
    std::atomic<int> Calls{0};
    std::atomic<int> MaxActive{0};
    std::atomic<bool> Started{false};
    // Not atomic, unlike the flags around it, so it has to be set before a prewarm is started on
    // another thread.
    std::chrono::milliseconds Delay{0};

    bool IsPrewarmed() const override { return Ready; }
    // Counts the call and the overlap before sleeping, so a second caller arriving during Delay
    // shows up as MaxActive 2. The active count goes down before the possible throw, which keeps
    // it balanced after a failure, and Ready is set only when the run succeeds.
    void Prewarm() override {
        ++Calls;
        int now = ++active_;
        MaxActive = std::max(MaxActive.load(), now);
        // Set before the sleep, so a test that spins on it knows the prewarm is under way and
        // still has Delay ahead of it.
        Started = true;
        std::this_thread::sleep_for(Delay);
        --active_;
        if (Fail) throw Ember::InvalidOperationException("copy failed");
        Ready = true;
    }

private:
    std::atomic<int> active_{0};
};

// Counts the files asked for; a hook runs before each read.
class CountingStorage final : public IConfigStorage {
public:
    CountingStorage(std::filesystem::path root, std::shared_ptr<ControlledPrewarmer> prewarmer)
        : prewarmer_(prewarmer), files_(std::move(root), prewarmer) {}

    // May be empty. It runs on the thread doing the read, and an exception thrown from it reaches
    // the caller as if the read itself had failed.
    std::function<void(const std::string& path)> OnRead;

    bool IsPrewarmed() const override { return files_.IsPrewarmed(); }
    void Prewarm() override { files_.Prewarm(); }
    std::string ReadTextFile(const std::string& path) override {
        {
            // The count goes up before the hook and the file access, so failed reads are counted
            // too. The retry tests depend on that.
            std::lock_guard lock(mutex_);
            ++reads_[path];
            ++total_;
        }
        // Called after the lock is released. Hooks here block for a long time or call
        // TotalReads(), which takes the same mutex and would deadlock if it were still held.
        if (OnRead) OnRead(path);
        return files_.ReadTextFile(path);
    }

    // A path that was not asked for gives 0. The key is the exact string the manager passed,
    // leading slash included.
    int Reads(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = reads_.find(path);
        return it == reads_.end() ? 0 : it->second;
    }
    int TotalReads() const {
        std::lock_guard lock(mutex_);
        return total_;
    }

private:
    std::shared_ptr<ControlledPrewarmer> prewarmer_;
    FileConfigStorage files_;
    mutable std::mutex mutex_;
    std::map<std::string, int> reads_;
    int total_ = 0;
};

class ConfigManagerTest : public ::testing::Test {
protected:
    // Replaces both storage and manager, so table pointers taken from an earlier manager must not
    // be used afterwards. The prewarmer and logger stay the same objects, and settings or lines
    // from before the call carry over. With no scheduler given, the manager falls back on its own
    // way of running background work.
    void Use(const std::filesystem::path& root, ConfigManager::Scheduler scheduler = {}) {
        storage = std::make_shared<CountingStorage>(root, prewarmer);
        manager = std::make_shared<ConfigManager>(storage, nullptr, logger, std::move(scheduler));
    }
    void SetUp() override { Use(std::filesystem::path(EMBER_SOURCE_DIR) / "tests/config/fixture"); }

    std::shared_ptr<ControlledPrewarmer> prewarmer = std::make_shared<ControlledPrewarmer>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<CountingStorage> storage;
    std::shared_ptr<ConfigManager> manager;
};

// The pattern has to cover the whole line, not just a part of it, which is why callers spell out
// the level prefix and escape the final dot.
bool Matches(const std::string& line, const char* pattern) { return std::regex_match(line, std::regex(pattern)); }

TEST_F(ConfigManagerTest, ATableIsReadOnceFromItsPathAndShared) {
    auto* avatars = manager->AvatarTable();
    EXPECT_EQ(manager->AvatarTable(), avatars);
    // The named accessor and the generic lookup share one cache entry, so the same pointer comes
    // back and the read count below stays at 1.
    EXPECT_EQ(manager->GetTable<AvatarConfig>("avatar"), avatars);
    EXPECT_EQ(storage->Reads("/common/avatar.json"), 1);
    ASSERT_EQ(avatars->Count(), 2);
    EXPECT_EQ(avatars->Item("a2")->Key(), "a2");
    // Rows point back at the manager that loaded them; it is compared by address.
    EXPECT_EQ(avatars->Item("a1")->ConfigManager(), manager.get());

    ASSERT_NE(manager->CampaignMigration_180Table(), nullptr);
    EXPECT_EQ(storage->Reads("/common/campaignMigration_180.json"), 1);
    EXPECT_NE(manager->Constants(), nullptr);
    EXPECT_TRUE(logger->Lines().empty());
}

TEST_F(ConfigManagerTest, DifferentTablesLoadAtOnceAndEachIsReadOnce) {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> reading;
    bool overlapped = false;
    // Each read waits a while for the other table's read to begin; one table's load must not
    // hold the other back.
    storage->OnRead = [&](const std::string& path) {
        // The wait gives up this mutex, which lets the other table's read come in, add its path
        // and wake the first. The time limit lets a read go on alone in the end, so the test
        // cannot hang here.
        std::unique_lock lock(mutex);
        reading.insert(path);
        changed.notify_all();
        if (changed.wait_for(lock, std::chrono::seconds(30), [&] { return reading.size() >= 2; })) overlapped = true;
    };
    // Each thread writes its own slot, so the array needs no lock. It is declared outside the
    // inner block because the jthreads join when that block ends, and the slots are read only
    // after that.
    std::array<const void*, 8> got{};
    {
        std::vector<std::jthread> readers;
        for (size_t i = 0; i < got.size(); ++i) {
            readers.emplace_back([&, i] {
                got[i] = i % 2 == 0 ? static_cast<const void*>(manager->AvatarTable())
                                    : static_cast<const void*>(manager->Constants());
            });
        }
    }
    EXPECT_TRUE(overlapped);
    EXPECT_EQ(storage->Reads("/common/avatar.json"), 1);
    EXPECT_EQ(storage->Reads("/common/constants.json"), 1);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NE(got[i], nullptr);
        // Even slots hold the avatar table and odd ones the constants, so slot 5 is compared with
        // slot 1 and slot 6 with slot 0.
        EXPECT_EQ(got[i], got[i % 2]) << i;
    }
}

TEST_F(ConfigManagerTest, AFailedLoadCachesNothingAndIsReadAgain) {
    struct Case {
        const char* table;
        std::function<void()> read;
        const char* messagePart;
    };
    // The inner closure copies the name pointer. Capturing it by reference would leave it
    // dangling, since it is a parameter of the outer call that has already returned when the case
    // runs.
    auto languages = [&](const char* name) { return [=, this] { manager->GetTable<LocalizationLanguageConfig>(name); }; };
    const Case cases[] = {
        {"missing", languages("missing"), "missing.json"},
        {"broken", languages("broken"), "broken"},
        {"mismatch", languages("mismatch"), "order"},
        {"empty", languages("empty"), "empty"},
        // A row named by one key that calls itself another would be found under the wrong name.
        {"renamed", languages("renamed"), R"(row "fr", member KEY: "de" is not the row's name)"},
    };
    for (const auto& c : cases) {
        // The second attempt shows that a failure is not remembered: the read count must equal the
        // attempt number, 1 and then 2, and the same kind of error must come again.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            try {
                c.read();
                ADD_FAILURE() << c.table << " loaded";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
                // A file that is not there surfaces as the file system's own error, while bad
                // content becomes a FormatException. The pointer form of dynamic_cast gives null
                // on a mismatch, so a wrong kind is reported with its message and does not end the
                // test.
                bool expectedKind = std::string(c.table) == "missing"
                                        ? dynamic_cast<const std::filesystem::filesystem_error*>(&e) != nullptr
                                        : dynamic_cast<const Ember::FormatException*>(&e) != nullptr;
                EXPECT_TRUE(expectedKind) << c.table << ": " << e.what();
            }
            EXPECT_EQ(storage->Reads(std::string("/common/") + c.table + ".json"), attempt) << c.table;
        }
    }
    // Load errors reach the caller as exceptions alone; the manager does not log them as well.
    EXPECT_TRUE(logger->Lines().empty());
}

TEST_F(ConfigManagerTest, ANameAskedForWithAnotherTypeFailsWithoutReadingAgain) {
    ASSERT_NE(manager->Constants(), nullptr);
    // Constants() has already filled the entry for this name with something other than a keyed
    // table of ConstantsConfig rows. The type check works on the cached entry, so asking wrongly
    // costs no read and leaves the entry usable.
    EXPECT_THROW(manager->GetTable<ConstantsConfig>("constants"), Ember::InvalidCastException);
    manager->AvatarTable();
    EXPECT_THROW(manager->GetTable<HeroConfig>("avatar"), Ember::InvalidCastException);
    EXPECT_EQ(storage->Reads("/common/constants.json"), 1);
    EXPECT_EQ(storage->Reads("/common/avatar.json"), 1);
}

TEST_F(ConfigManagerTest, TheReaderMatchesNamesSkipsUnknownMembersAndKeepsDefaults) {
    auto* languages = manager->LocalizationLanguageTable();
    ASSERT_EQ(languages->Count(), 2);
    auto* en = languages->Item("en");
    EXPECT_EQ(en->Title(), "English");  // "TITLE" matches without regard to case
    EXPECT_EQ(en->Order(), 2);
    EXPECT_EQ(en->LocalizationFolder(), "en");
    EXPECT_EQ(en->AllowedPlatforms(), std::vector<std::string>{"android"});
    EXPECT_EQ(en->DeviceLocals(), (std::vector<std::string>{"english", "en-gb"}));
    auto* de = languages->Item("de");
    EXPECT_EQ(de->Title(), "Deutsch");
    // The row that leaves members out keeps the values a new row starts with, 0 for the order and
    // an empty list for the platforms.
    EXPECT_EQ(de->Order(), 0);
    EXPECT_TRUE(de->AllowedPlatforms().empty());
    EXPECT_EQ(de->ConfigManager(), manager.get());
}

// Rows nested in rows, and a plain record, as later row types declare them.
class ChildRow : public IConfig {
public:
    std::string_view ConfigName() const override { return "childRow"; }
    std::string Name;
    // A pointer because a class cannot hold itself by value. It also lets the member be absent,
    // which is null.
    std::unique_ptr<ChildRow> Grandchild;
    // Pairs each member with the name it has in JSON, given first, and a second name. The static
    // is built on the first call and shared from then on, so the reader can use it without
    // rebuilding the list.
    static const ConfigDeclaration<ChildRow>& Declaration() {
        using D = ConfigDeclaration<ChildRow>;
        static const D declaration{D::Field<&ChildRow::Name>("name", "Name"),
                                   D::Field<&ChildRow::Grandchild>("grandchild", "Grandchild")};
        return declaration;
    }
};

// Not an IConfig, so it has no manager of its own, yet the row inside it must still get one. This
// forces the reader and the visitor to pass through records that they do not report.
struct PlainRecord {
    int32_t Count = 0;
    ChildRow Child;
    static const ConfigDeclaration<PlainRecord>& Declaration() {
        using D = ConfigDeclaration<PlainRecord>;
        static const D declaration{D::Field<&PlainRecord::Count>("count", "Count"),
                                   D::Field<&PlainRecord::Child>("child", "Child")};
        return declaration;
    }
};

// Holds one member of each shape the declaration has to classify: a plain value, rows held by
// value and by pointer, a list of rows, a record without a manager, raw JSON and an ordered map.
class NestedRow : public IConfig {
public:
    std::string_view ConfigName() const override { return "nestedRow"; }
    std::string Key;
    ChildRow Child;
    std::unique_ptr<ChildRow> OptionalChild;
    std::unique_ptr<ChildRow> AbsentChild;
    std::vector<ChildRow> Children;
    PlainRecord Plain;
    boost::json::value Command;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t> Weights;
    // The order of this list matters to the test below, which compares the member kinds and the
    // visited rows position by position. A member added here needs a matching entry there.
    static const ConfigDeclaration<NestedRow>& Declaration() {
        using D = ConfigDeclaration<NestedRow>;
        static const D declaration{
            D::Field<&NestedRow::Key>("key", "Key"),
            D::Field<&NestedRow::Child>("child", "Child"),
            D::Field<&NestedRow::OptionalChild>("optionalChild", "OptionalChild"),
            D::Field<&NestedRow::AbsentChild>("absentChild", "AbsentChild"),
            D::Field<&NestedRow::Children>("children", "Children"),
            D::Field<&NestedRow::Plain>("plain", "Plain"),
            D::Field<&NestedRow::Command>("command", "Command"),
            D::Field<&NestedRow::Weights>("weights", "Weights"),
        };
        return declaration;
    }
};

TEST_F(ConfigManagerTest, RowsNestedAtAnyDepthGetTheManagerBeforeTheirMembers) {
    auto* row = manager->GetTable<NestedRow>("nested")->Item("n1");
    // Held as the interface pointer, the type the rows' ConfigManager() results are compared with
    // below.
    IConfigManager* expected = manager.get();
    EXPECT_EQ(row->ConfigManager(), expected);
    EXPECT_EQ(row->Child.Name, "inline");
    EXPECT_EQ(row->Child.ConfigManager(), expected);
    ASSERT_NE(row->OptionalChild, nullptr);
    EXPECT_EQ(row->OptionalChild->ConfigManager(), expected);
    // An optional row that was not supplied stays null and is not filled with a default row, so
    // code using such a member must check it.
    EXPECT_EQ(row->AbsentChild, nullptr);
    ASSERT_EQ(row->Children.size(), 2u);
    EXPECT_EQ(row->Children[1].Name, "second");
    ASSERT_NE(row->Children[1].Grandchild, nullptr);
    EXPECT_EQ(row->Children[1].Grandchild->Name, "deep");
    EXPECT_EQ(row->Children[1].Grandchild->ConfigManager(), expected);
    EXPECT_EQ(row->Plain.Count, 3);
    EXPECT_EQ(row->Plain.Child.ConfigManager(), expected);
    EXPECT_EQ(row->Command.at("op").as_string(), "add");
    ASSERT_EQ(row->Weights.Count(), 2);
    std::vector<std::string> weightKeys;
    for (auto&& entry : row->Weights) weightKeys.push_back(entry.first);
    // Expecting b before a shows that the map iterates in insertion order and does not sort its
    // keys.
    EXPECT_EQ(weightKeys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(row->Weights.Item("a"), 1);

    // The declaration knows each member's kind.
    std::vector<ConfigMemberKind> kinds;
    // A row by value, a row by pointer and a plain record all count as Embedded; only a list of
    // rows has a kind of its own.
    for (const auto& member : NestedRow::Declaration().Members()) kinds.push_back(member.Kind);
    EXPECT_EQ(kinds, (std::vector<ConfigMemberKind>{ConfigMemberKind::Value, ConfigMemberKind::Embedded,
                                                    ConfigMemberKind::Embedded, ConfigMemberKind::Embedded,
                                                    ConfigMemberKind::EmbeddedList, ConfigMemberKind::Embedded,
                                                    ConfigMemberKind::Json, ConfigMemberKind::Map}));

    // A walk reaches every embedded IConfig record, through plain records too.
    std::vector<std::string> reached;
    // The cast holds because the embedded IConfig rows of this type are all ChildRow. The expected
    // names do not include "deep", the grandchild of "second": the visit hands over an embedded
    // row without going into that row's own members, while it does go through the plain record to
    // reach "in plain".
    NestedRow::Declaration().Visit(*row, [&](const IConfig& r) {
        reached.push_back(static_cast<const ChildRow&>(r).Name);
    });
    EXPECT_EQ(reached, (std::vector<std::string>{"inline", "pointer", "first", "second", "in plain"}));

    // Made in code, a row has no manager.
    NestedRow made;
    EXPECT_EQ(made.ConfigManager(), nullptr);
}

TEST_F(ConfigManagerTest, ANotReadyStorageIsPrewarmedByTheFirstRead) {
    prewarmer->Ready = false;
    std::deque<std::function<void()>> scheduled;
    // The scheduler just stores the job, so the background prewarm stays pending for as long as
    // the test wants and the first table read has to do the work itself.
    Use(std::filesystem::path(EMBER_SOURCE_DIR) / "tests/config/fixture",
        [&](std::function<void()> job) { scheduled.push_back(std::move(job)); });
    manager->StartPrewarmStorage();

    ASSERT_NE(manager->AvatarTable(), nullptr);
    auto lines = logger->Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The order shows the steps of a forced prewarm: the complaint first, then the start, then the
    // finish with its duration. The duration varies, so that line is matched by pattern.
    EXPECT_EQ(lines[0], "error: Config storage is not ready yet. Forcing prewarm");
    EXPECT_EQ(lines[1], "info: Started prewarming config storage");
    EXPECT_TRUE(Matches(lines[2], "info: Prewarmed config storage in [0-9]+ms\\.")) << lines[2];
    EXPECT_EQ(prewarmer->Calls, 1);

    // A second table finds the storage ready, so no further lines appear.
    manager->Constants();
    EXPECT_EQ(logger->Lines().size(), 3u);

    // The scheduled background prewarm was cancelled before it began.
    ASSERT_EQ(scheduled.size(), 1u);
    // Running the stale job late must have no effect. Its task ends as Canceled, and neither the
    // prewarm count nor the log grows.
    scheduled.front()();
    EXPECT_EQ(manager->StopStoragePrewarmAsync()->GetStatus(), BackgroundTask::Status::Canceled);
    EXPECT_EQ(prewarmer->Calls, 1);
    EXPECT_EQ(logger->Lines().size(), 3u);
}

TEST_F(ConfigManagerTest, StoragePrewarmTasksEndCompletedFailedOrCancelled) {
    std::deque<std::function<void()>> scheduled;
    Use(std::filesystem::path(EMBER_SOURCE_DIR) / "tests/config/fixture",
        [&](std::function<void()> job) { scheduled.push_back(std::move(job)); });
    // Before the first start there is no task, and callers get null, not a finished one.
    EXPECT_EQ(manager->StopStoragePrewarmAsync(), nullptr);

    prewarmer->Ready = false;
    prewarmer->Fail = true;
    manager->StartPrewarmStorage();
    // The exception from the prewarmer does not come out of the job. The task keeps it, turns
    // Faulted and throws it again from Get().
    scheduled.front()();
    scheduled.pop_front();
    auto failed = manager->StopStoragePrewarmAsync();
    EXPECT_EQ(failed->GetStatus(), BackgroundTask::Status::Faulted);
    EXPECT_THROW(failed->Get(), Ember::InvalidOperationException);
    EXPECT_FALSE(storage->IsPrewarmed());
    // The start was logged but there is no finish line, and the failure itself is not logged; it
    // can be seen only through the task.
    EXPECT_EQ(logger->Lines(), std::vector<std::string>{"info: Started prewarming config storage"});

    prewarmer->Fail = false;
    manager->StartPrewarmStorage();
    // A failed task does not block a new start, which creates a fresh one. Asking for it before
    // its job has run does not cancel it either, as the completed status below shows.
    EXPECT_NE(manager->StopStoragePrewarmAsync(), failed);
    scheduled.front()();
    EXPECT_EQ(manager->StopStoragePrewarmAsync()->GetStatus(), BackgroundTask::Status::RanToCompletion);
    EXPECT_TRUE(storage->IsPrewarmed());
    // One start line from the failed run, plus a start and a finish line from the good one.
    EXPECT_EQ(logger->Lines().size(), 3u);
}

TEST_F(ConfigManagerTest, AForcedPrewarmWaitsForARunningOneInsteadOfRepeatingIt) {
    prewarmer->Ready = false;
    // Keeps the background prewarm busy long enough for the table read below to arrive in the
    // middle of it. This test uses the default scheduler, since the loop that waits for Started
    // needs the work to run on another thread.
    prewarmer->Delay = std::chrono::milliseconds(200);
    manager->StartPrewarmStorage();
    while (!prewarmer->Started) std::this_thread::yield();

    ASSERT_NE(manager->AvatarTable(), nullptr);
    // Waits for the task to finish before the counts are checked. Calls and MaxActive both at 1
    // mean the forced prewarm joined the running one.
    manager->StopStoragePrewarmAsync()->Get();
    EXPECT_EQ(prewarmer->Calls, 1);
    EXPECT_EQ(prewarmer->MaxActive, 1);
    auto lines = logger->Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "error: Config storage is not ready yet. Forcing prewarm"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "info: Started prewarming config storage"), 1);
}

// With c already in the target, a and b are copied, c throws and d is not reached, which leaves 3
// entries. Nothing is rolled back, so a caller that catches the exception holds a partly filled
// table.
TEST_F(ConfigManagerTest, CombineDictionaryStopsAtTheFirstRepeatedKey) {
    LoadedTable<OfferHeroConfig> source;
    for (const char* key : {"a", "b", "c", "d"}) {
        auto row = std::make_unique<OfferHeroConfig>();
        row->SetKey(key);
        source.Add(key, std::move(row));
    }
    // Declared before the target, which holds plain pointers to it and to the source's rows, so
    // the rows outlive the table that refers to them.
    OfferCurrencyConfig existing;
    CompositeTable<IOffer> target;
    target.Add("c", &existing);
    EXPECT_THROW(manager->CombineDictionary<IOffer>(target, source.Rows()), Ember::ArgumentException);
    EXPECT_EQ(target.Count(), 3);
    // The target stores interface pointers. Converting the row pointer in the same way compares
    // the same subobject, and shows that the row is shared and not copied.
    EXPECT_EQ(target.Item("a"), static_cast<IOffer*>(source.Rows().Item("a")));
    EXPECT_EQ(target.Item("c"), static_cast<IOffer*>(&existing));
    EXPECT_FALSE(target.ContainsKey("d"));
}

// The test writes the field directly and nothing is signalled, so the manager can notice a new
// language only by asking again.
class FixedLanguage final : public ILocalizationManager {
public:
    std::string Language;
    const std::string& CurrentLanguage() const override { return Language; }
};

class LocalizeTest : public ConfigManagerTest {
protected:
    // Builds the pair by hand because Use() passes no language source. The manager gets a plain
    // pointer to the fixture's member, which the fixture keeps alive during the test.
    void SetUp() override {
        storage = std::make_shared<CountingStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "tests/config/fixture",
                                                    prewarmer);
        manager = std::make_shared<ConfigManager>(storage, &languages, logger);
    }
    FixedLanguage languages;
};

// The replacement goes by character and not by byte: the five letters of the second key take seven
// bytes in UTF-8 and still give five X's. Digits, spaces, underscores and hyphens stay as they
// are. In the third key the four-byte sequence turns into a single X and the three-byte one is
// kept.
TEST_F(LocalizeTest, ThePseudoLanguageTurnsEveryLetterIntoXAndReadsNoTexts) {
    languages.Language = "xx";
    struct Case {
        const char* key;
        const char* expected;
    };
    for (auto [key, expected] : {Case{"menu_Title 2", "XXXX_XXXXX 2"}, Case{"Größe_1", "XXXXX_1"},
                                 Case{"\xF0\x90\x90\x80-\xE2\x82\xAC", "X-\xE2\x82\xAC"}, Case{"", ""}}) {
        EXPECT_EQ(manager->Localize(key), expected) << key;
    }
    // The pseudo language is handled before storage is touched, so it needs no text file of its
    // own.
    EXPECT_EQ(storage->TotalReads(), 0);
}

TEST_F(LocalizeTest, TextsOfTheCurrentLanguageAreReadOncePerChange) {
    EXPECT_EQ(manager->Localize("menu.play"), "[menu.play]");  // no language yet
    languages.Language = "en";
    EXPECT_EQ(manager->Localize("menu.play"), "Play");
    // A key without a text comes back in brackets, and the miss does not cause another read of the
    // language file.
    EXPECT_EQ(manager->Localize("menu.none"), "[menu.none]");
    EXPECT_EQ(storage->Reads("/localization/en.json"), 1);

    auto* row = manager->LocalizationTable()->Item("play");
    EXPECT_EQ(row->Value(), "Play");
    languages.Language = "de";
    // The same row object gives the new language's text, so Value() looks it up on each call and
    // does not keep what it found. Callers should not hold on to the result across a language
    // change.
    EXPECT_EQ(row->Value(), "Spielen");
    EXPECT_EQ(manager->Localize("menu.quit"), "[menu.quit]");
    EXPECT_EQ(storage->Reads("/localization/de.json"), 1);
    EXPECT_EQ(storage->Reads("/common/localization.json"), 1);
}

TEST_F(LocalizeTest, AFailedReadOfTextsChangesNothingAndIsTriedAgain) {
    languages.Language = "en";
    EXPECT_EQ(manager->Localize("menu.play"), "Play");
    languages.Language = "de";
    bool failNext = true;
    storage->OnRead = [&](const std::string&) {
        // The exchange returns the old value and clears the flag, so the first read fails and
        // later ones go through.
        if (std::exchange(failNext, false)) throw std::runtime_error("disk error");
    };
    EXPECT_THROW(manager->Localize("menu.play"), std::runtime_error);
    EXPECT_EQ(manager->Localize("menu.play"), "Spielen");
    // Two reads, the failed one and the retry. The failure must not leave an empty set of texts
    // marked as loaded for this language.
    EXPECT_EQ(storage->Reads("/localization/de.json"), 2);

    languages.Language = "fr";
    EXPECT_THROW(manager->Localize("menu.play"), std::filesystem::filesystem_error);
    languages.Language = "de";
    // The failed switch to fr did not drop the de texts, so going back needs no third read.
    EXPECT_EQ(manager->Localize("menu.play"), "Spielen");
    EXPECT_EQ(storage->Reads("/localization/de.json"), 2);
}

// Runs over the shipped data instead of the small fixture, so the expected read counts below
// change when tables are added to or removed from it.
class ConfigPrewarmTest : public ConfigManagerTest {
protected:
    void SetUp() override { Use(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs"); }
};

TEST_F(ConfigPrewarmTest, AFullWalkLoadsEveryTableAndBuildsEveryComposite) {
    EXPECT_EQ(manager->StopPrewarmConfigsAsync(), nullptr);
    manager->CancelPrewarmConfigs();  // nothing started: nothing to cancel
    manager->StartPrewarmConfigs();
    // Hands back the task of the latest walk without cancelling it, as the full number of reads
    // below shows.
    auto walk = manager->StopPrewarmConfigsAsync();
    ASSERT_NE(walk, nullptr);
    walk->Get();
    EXPECT_EQ(walk->GetStatus(), BackgroundTask::Status::RanToCompletion);
    // The same number is expected after the property loop and in the test with two walks, so all
    // of these have to change together.
    EXPECT_EQ(storage->TotalReads(), 283);
    auto lines = logger->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Matches(lines[0], "info: Prewarmed configs in [0-9]+ms\\.")) << lines[0];

    // Goes through the generated list of properties. With the total unchanged afterwards, each one
    // was answered from tables the walk had already loaded.
    for (const auto& property : ConfigManagerGenerated::Properties()) {
        EXPECT_NE(property.Read(*manager), nullptr) << property.Name;
    }
    EXPECT_EQ(storage->TotalReads(), 283);

    // Once a walk has ended, starting again does nothing.
    manager->StartPrewarmConfigs();
    EXPECT_EQ(manager->StopPrewarmConfigsAsync(), walk);
}

TEST_F(ConfigPrewarmTest, ACancelledWalkEndsAfterTheTableItIsLoading) {
    storage->OnRead = [&](const std::string&) {
        // The storage counts a read before calling the hook, so this fires during the third read.
        // That table is still loaded, and the walk stops before asking for a fourth.
        if (storage->TotalReads() == 3) manager->CancelPrewarmConfigs();
    };
    manager->StartPrewarmConfigs();
    auto walk = manager->StopPrewarmConfigsAsync();
    walk->Get();
    // A cancelled walk counts as completed, not as Canceled, and still writes one log line. The
    // status alone cannot tell a caller whether the walk was cut short.
    EXPECT_EQ(walk->GetStatus(), BackgroundTask::Status::RanToCompletion);
    EXPECT_EQ(storage->TotalReads(), 3);
    EXPECT_EQ(storage->Reads("/common/credentials.json"), 0);
    ASSERT_EQ(logger->Lines().size(), 1u);

    // The cancelled walk has ended, so starting again returns the same task and loads nothing
    // more. Tables that were left out load when they are first asked for.
    manager->StartPrewarmConfigs();
    EXPECT_EQ(manager->StopPrewarmConfigsAsync(), walk);
    EXPECT_EQ(storage->TotalReads(), 3);
}

TEST_F(ConfigPrewarmTest, AMissingTableFailsTheWalkAndKeepsTheTablesBeforeIt) {
    storage->OnRead = [](const std::string& path) {
        // The failure is raised in the hook, so the shipped data needs no change and the walk gets
        // as far as this table before it stops.
        if (path == "/common/clanAvatar.json") {
            throw std::filesystem::filesystem_error("Could not find file", path,
                                                    std::make_error_code(std::errc::no_such_file_or_directory));
        }
    };
    manager->StartPrewarmConfigs();
    auto walk = manager->StopPrewarmConfigsAsync();
    EXPECT_THROW(walk->Get(), std::filesystem::filesystem_error);
    EXPECT_EQ(walk->GetStatus(), BackgroundTask::Status::Faulted);
    // The failing read is counted as well: 100 reads that succeeded and this one. The error ends
    // the walk, so no later table is tried.
    EXPECT_EQ(storage->TotalReads(), 101);
    EXPECT_TRUE(logger->Lines().empty());

    manager->BossDamageThresholdNestedTable();  // loaded before the failure
    EXPECT_EQ(storage->TotalReads(), 101);
    manager->CurrencyTable();  // after it: never loaded
    EXPECT_EQ(storage->Reads("/common/currency.json"), 1);
}

TEST_F(ConfigPrewarmTest, AStartDuringAWalkStartsASecondWalk) {
    std::atomic<bool> release{false};
    storage->OnRead = [&](const std::string& path) {
        // Holds a walk in the middle of a load, so that the second start surely comes while the
        // first is still running.
        if (path == "/common/alias.json") {
            while (!release) std::this_thread::yield();
        }
    };
    manager->StartPrewarmConfigs();
    auto first = manager->StopPrewarmConfigsAsync();
    manager->StartPrewarmConfigs();
    auto second = manager->StopPrewarmConfigsAsync();
    EXPECT_NE(first, second);
    // Has to come before the Get() calls, or they would wait forever on a walk that is stuck in
    // the hook.
    release = true;
    first->Get();
    second->Get();
    // Two walks together still cost the reads of one, because they share the manager's cached
    // tables and a load already under way is not repeated.
    EXPECT_EQ(storage->TotalReads(), 283);
}

// Each member records its name and the number it was given.
template <char Name>
void RecordMember(void* owner, const boost::json::value& v, const ConfigCreationConverter&) {
    // The owner is untyped, and here it is the output string instead of a config row. With the
    // name a and the JSON number 1 it appends "a1 ", so the string shows which members were set
    // and in what order.
    static_cast<std::string*>(owner)->append(std::string(1, Name) + std::to_string(v.as_int64()) + " ");
}

TEST(ConfigMemberListTest, MembersAreFoundInAnyOrderAndTheFirstOfARepeatedNameWins) {
    // The second b entry would write x, and no expected result contains one. The Children entry e
    // is declared but must be passed over when an object is read.
    const ConfigMemberList members{
        {"a", "A", ConfigMemberKind::Value, &RecordMember<'a'>},
        {"b", "B", ConfigMemberKind::Value, &RecordMember<'b'>},
        {"b", "B2", ConfigMemberKind::Value, &RecordMember<'x'>},
        {"Cc", "C", ConfigMemberKind::Value, &RecordMember<'c'>},
        {"d", "D", ConfigMemberKind::Value, &RecordMember<'d'>},
        {"e", "E", ConfigMemberKind::Children, &RecordMember<'e'>},
    };
    struct Case {
        const char* json;
        const char* read;
    };
    const Case cases[] = {
        {R"({"a": 1, "b": 2, "Cc": 3, "d": 4})", "a1 b2 c3 d4 "},
        {R"({"d": 4, "Cc": 3, "b": 2, "a": 1})", "d4 c3 b2 a1 "},
        {R"({"a": 1, "cc": 3, "d": 4})", "a1 c3 d4 "},
        {R"({"a": 1, "zz": 9, "b": 2, "b2": 5, "d": 4})", "a1 b2 d4 "},
        {R"({"a": 1, "B": 2})", "a1 b2 "},
        // A member of child rows is not read from the row's own JSON.
        {R"({"d": 4, "e": 5})", "d4 "},
    };
    ConfigCreationConverter creation(nullptr);
    for (const auto& c : cases) {
        std::string read;
        // The results follow the order of the JSON and not the order of the declaration, which the
        // second case shows with its reversed output.
        members.ReadObject(&read, boost::json::parse(c.json), creation);
        EXPECT_EQ(read, c.read) << c.json;
    }
}

TEST(ConfigMemberListTest, AKeptRawCriterionDoesNotHoldTheArenaOfItsTable) {
    Ember::JsonReadOptions options;
    // A value that shares this arena also shares its ownership, so one small kept value would hold
    // the memory of the whole parsed table.
    options.Storage = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    const boost::json::value tree = Ember::ParseJson(R"({"type": "win", "count": 3})", options);
    QuestCriterion criterion;
    ConfigCreationConverter creation(nullptr);
    ReadConfigValue(criterion, tree, creation);
    ASSERT_TRUE(criterion.Raw().has_value());
    EXPECT_EQ(*criterion.Raw(), tree);
    // The comparison above looks at content and would pass for a shared value too. Comparing the
    // memory resources is what shows that the criterion made its own copy elsewhere.
    EXPECT_NE(criterion.Raw()->storage().get(), options.Storage.get());
}

TEST(IgnorePropertiesContractResolverTest, IgnoredJsonNamesAreNotWrittenButStillRead) {
    LocalizationLanguageConfig row;
    Meta::Utils::JsonConverters::ConfigCreationConverter creation(nullptr);
    ReadConfigValue(row, boost::json::parse(R"({"key": "en", "title": "English"})"), creation);
    EXPECT_EQ(row.Title(), "English");

    using Meta::Utils::JsonContractResolvers::IgnorePropertiesContractResolver;
    // A repeated name in the ignore list does no harm. Ignoring affects writing only, and members
    // not in the list are still written.
    auto written = WriteConfigValue(row, IgnorePropertiesContractResolver({"title", "order", "title"})).as_object();
    EXPECT_FALSE(written.contains("title"));
    EXPECT_FALSE(written.contains("order"));
    EXPECT_EQ(written.at("key").as_string(), "en");
    EXPECT_TRUE(written.contains("deviceLocals"));

    // The ignore list matches names exactly, so "Title" does not hide "title". Reading, by
    // contrast, disregards case.
    auto caseSensitive = WriteConfigValue(row, IgnorePropertiesContractResolver({"Title"})).as_object();
    EXPECT_EQ(caseSensitive.at("title").as_string(), "English");
}

}  // namespace
}  // namespace Config

namespace Config {
namespace {

TEST(FileConfigStorageTest, StoragePathsReadTheSameFileWithOrWithoutALeadingSeparator) {
    FileConfigStorage storage(std::filesystem::path(EMBER_SOURCE_DIR) / "tests/config/fixture",
                              std::make_shared<CompletedPrewarmer>());
    const std::string expected = storage.ReadTextFile("/common/constants.json");
    EXPECT_EQ(expected, "{}\n");
    // The C++ escape stands for one backslash, so either kind of leading separator is dropped
    // before the path is joined to the root.
    EXPECT_EQ(storage.ReadTextFile("\\common/constants.json"), expected);
    EXPECT_EQ(storage.ReadTextFile("common/constants.json"), expected);
    // An empty path is an argument error, kept apart from the file system error for a path that
    // names no file.
    EXPECT_THROW(storage.ReadTextFile(""), Ember::ArgumentException);
    EXPECT_THROW(storage.ReadTextFile("/common/none.json"), std::filesystem::filesystem_error);

    auto files = storage.GetFiles("/common");
    // Listed paths have the same leading-slash form that ReadTextFile takes, so they can be passed
    // straight back to it.
    EXPECT_NE(std::find(files.begin(), files.end(), "/common/avatar.json"), files.end());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
}

TEST(FileConfigStorageTest, AByteOrderMarkIsDropped) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("ember_config_bom_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    {
        std::ofstream out(root / "bom.json", std::ios::binary);
        // The stream is opened in binary so these bytes reach the disk unchanged. It closes with
        // its block, which flushes the file before the storage reads it.
        out << "\xEF\xBB\xBF{\"a\": 1}";
    }
    FileConfigStorage storage(root, std::make_shared<CompletedPrewarmer>());
    EXPECT_EQ(storage.ReadTextFile("/bom.json"), "{\"a\": 1}");
    std::filesystem::remove_all(root);
}

TEST(FileConfigStorageTest, FilesAreReadWholeAndAFolderIsNoFile) {
    auto root = std::filesystem::temp_directory_path() / ("ember_config_read_test_" + std::to_string(::getpid()));
    // Creates the root and, in the same call, a folder whose name looks like a table file for the
    // last check.
    std::filesystem::create_directories(root / "folder.json");
    // Sizes around the read sizes, with every byte value, so nothing is cut or dropped.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{300000}}) {
        std::string bytes(size, '\0');
        // As 7 and 256 share no factor, any 256 bytes in a row hold every value once. The pattern
        // starts 3, 10, 17, reaches 255 at index 36 and goes on with 6.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
        // The storage drops a leading byte order mark, so content starting with one would come
        // back three bytes short and fail the comparison.
        if (size >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes[0] = 'x';
        {
            std::ofstream out(root / "table.json", std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        FileConfigStorage storage(root, std::make_shared<CompletedPrewarmer>());
        EXPECT_EQ(storage.ReadTextFile("/table.json"), bytes) << size;
    }
    FileConfigStorage storage(root, std::make_shared<CompletedPrewarmer>());
    try {
        storage.ReadTextFile("/folder.json");
        ADD_FAILURE() << "a folder was read";
    } catch (const std::filesystem::filesystem_error& e) {
        // A folder gives the same message as a file that is not there, so callers need no separate
        // case for it.
        EXPECT_NE(std::string(e.what()).find("Could not find file"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Config
