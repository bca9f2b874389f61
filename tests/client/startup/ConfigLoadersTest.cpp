/*
 * Runs the config start-up steps against a package folder on disk and a headless engine. The steps
 * pass their results on through one shared Globals: the storage prewarm unpacks the chosen folder,
 * its awaiter finishes that work, the initializer sets up the manager and the background walk, the
 * checker reacts to a changed folder, and the last awaiter commits. The order matters, since later
 * steps use what earlier ones left in Globals. The tests watch the commit count, the unpacked
 * folder's name and the error lines on the console.
 */
#include "client/startup/ConfigLoaders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "../config/ClientConfigFixture.h"
#include "base/Exceptions.h"
#include "client/config/ConfigPathStorage.h"
#include "client/core/ServiceBus.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Startup::ConfigChecker;
using Startup::ConfigInitializationAwaiter;
using Startup::ConfigInitializer;
using Startup::ConfigStorageInitializationAwaiter;
using Startup::ConfigStoragePrewarmer;

constexpr auto Error = Platform::HeadlessEngine::ConsoleKind::Error;

// Holds back the console line that starts with the prefix until Open, so a test can act
// while the thread writing it waits.
class GatedEngine : public Platform::HeadlessEngine {
public:
    explicit GatedEngine(std::string prefix) : prefix_(std::move(prefix)) {}

    void Log(std::string_view message) override {
        // Other lines skip the gate and its mutex, so the remaining threads keep logging while one
        // line is held.
        if (!message.starts_with(prefix_)) {
            HeadlessEngine::Log(message);
            return;
        }
        std::unique_lock lock(mutex_);
        // The predicate covers an Open that came before the line. There is no time limit here, so
        // a test that lets the line arrive has to call Open or the writing thread never ends.
        changed_.wait(lock, [this] { return open_; });
        HeadlessEngine::Log(message);
        // Set after the line is written, so a true result from Open means the line is already in
        // the console record.
        passed_ = true;
        changed_.notify_all();
    }

    // Lets the line through and waits until it is written.
    bool Open() {
        std::unique_lock lock(mutex_);
        open_ = true;
        changed_.notify_all();
        // The limit turns a line that never arrives into a false result instead of a hung test.
        // The same condition variable serves both directions, which is why both waits have a
        // predicate.
        return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return passed_; });
    }

private:
    std::string prefix_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool passed_ = false;
};

class ConfigLoadersTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", BundledData());
        locator.Register<ConfigPathStorage>();
        paths = locator.GetInstance<ConfigPathStorage>();
        // Counts completed commits, so a test can tell a step that commits from one that only
        // prepares.
        globals.CommitCompleted().Subscribe([this] { ++commits; });
    }

    void TearDown() override {
        // Walks still running log to this test's engine.
        if (auto prewarmer = globals.ConfigPrewarmer()) {
            // Both checks are needed: a test may end without a prewarmer, and the stop call may
            // return no task. Waiting here keeps a walk from running on while the base fixture is
            // taken down.
            if (auto walk = prewarmer->StopPrewarmConfigsAsync()) walk->Wait();
        }
        ClientConfigTest::TearDown();
    }

    void Storage(const std::string& stored) { preferences->SetString(ConfigPathStorage::ConfigsSubfolderKey, stored); }

    ServiceLocatorCore locator;
    std::shared_ptr<ConfigPathStorage> paths;
    Globals globals;
    int commits = 0;
};

TEST_F(ConfigLoadersTest, TheStepsInStartUpOrderCommitTheChosenFolderOnce) {
    Storage("configs-b");  // remembered, but no longer in the package
    ConfigStoragePrewarmer(locator, globals).Run();
    // The remembered "configs-b" has no package folder, so the prewarm falls back to "configs" and
    // also overwrites the stored preference.
    EXPECT_EQ(preferences->GetString(ConfigPathStorage::ConfigsSubfolderKey), "configs");
    ConfigStorageInitializationAwaiter(globals).Run();
    EXPECT_EQ(ReadFile(PersistentConfigs() / "folder.txt"), "configs");
    ConfigInitializer(globals).Run();
    auto manager = globals.ConfigManager();

    // The folder passed in equals the current one, so the checker leaves the manager alone and
    // commits nothing; the count stays 0 until the final step.
    ConfigChecker(paths->ConfigSubfolder(), locator, globals).Run();  // the handshake kept the folder
    EXPECT_EQ(globals.ConfigManager(), manager);
    EXPECT_EQ(commits, 0);

    ConfigInitializationAwaiter(globals).Run();
    EXPECT_TRUE(globals.IsValid());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "en");
    EXPECT_TRUE(ConsoleLines(Error).empty());
}

TEST_F(ConfigLoadersTest, AFailedBackgroundStoragePrewarmIsLoggedAndRunAgainHere) {
    WriteFile(root / "package/configs/configs.zip", "damaged");
    ConfigStoragePrewarmer(locator, globals).Run();
    ConfigStorageInitializationAwaiter awaiter(globals);
    awaiter.Task()->Wait();
    EXPECT_EQ(awaiter.Task()->GetStatus(), Config::BackgroundTask::Status::Faulted);

    // The finished background task is faulted, so this call logs that and repeats the work in
    // place. The archive is still damaged, and the second failure reaches the caller.
    EXPECT_ANY_THROW(awaiter.OnTaskCompleted());  // the run here fails too: the step's failure
    WritePackageFolder("configs", BundledData());
    // The task stays faulted, so the call logs once more, but the repeated work now finds a good
    // package. That accounts for two error lines from two calls.
    awaiter.OnTaskCompleted();
    EXPECT_TRUE(globals.ConfigPrewarmer() != nullptr);
    EXPECT_EQ(ReadFile(PersistentConfigs() / "folder.txt"), "configs");

    auto errors = ConsoleLines(Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& line : errors) {
        EXPECT_TRUE(std::regex_search(line, std::regex("^ConfigStorageInitializationAwaiter failed, exception: .+")))
            << line;
    }
}

TEST_F(ConfigLoadersTest, AHandshakeThatChangesTheFolderRestartsTheWalkOnANewCommit) {
    auto data = BundledData();
    data["localization/en.json"] = R"({"caption_run_summary": "B"})";
    WritePackageFolder("configs-b", data);
    // Taken before the handshake, because the checker compares the folder that start-up began with
    // to the current one.
    const std::string initial = paths->ConfigSubfolder();
    ConfigStoragePrewarmer(locator, globals).Run();
    ConfigStorageInitializationAwaiter(globals).Run();
    ConfigInitializer(globals).Run();
    auto firstManager = globals.ConfigManager();
    // Keeps the first walk's task, both to tell it from the new one and to wait for its end
    // further down.
    auto firstWalk = globals.ConfigPrewarmer()->StopPrewarmConfigsAsync();

    ServiceBus::Instance().Publish(EventHandshakeResponse(std::string("configs-b")));
    ConfigChecker checker(initial, locator, globals);
    checker.Run();
    EXPECT_NE(globals.ConfigManager(), firstManager);
    EXPECT_EQ(commits, 1);  // inside the commit
    EXPECT_EQ(ReadFile(PersistentConfigs() / "folder.txt"), "configs-b");
    // This is how the test gets at the new walk's task; the final step must still succeed after
    // the call.
    auto walk = globals.ConfigPrewarmer()->StopPrewarmConfigsAsync();
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(walk, firstWalk);
    firstWalk->Wait();

    ConfigInitializationAwaiter(globals).Run();
    // One commit came from the checker when the folder changed and one from the final step, which
    // makes 2.
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(globals.ConfigManager()->Localize("caption_run_summary"), "B");
}

TEST_F(ConfigLoadersTest, TheFinalStepLogsAndRaisesAFailedWalkOrCommit) {
    auto data = BundledData();
    data.erase("common/abilityMelee.json");
    WritePackageFolder("configs", data);
    ConfigStoragePrewarmer(locator, globals).Run();
    ConfigStorageInitializationAwaiter(globals).Run();
    ConfigInitializer(globals).Run();
    // The walk's own exception type comes through the step unchanged, and the failure keeps the
    // commit from happening.
    EXPECT_THROW(ConfigInitializationAwaiter(globals).Run(), std::filesystem::filesystem_error);
    EXPECT_FALSE(globals.IsValid());
    EXPECT_EQ(commits, 0);

    // A walk that succeeds, then a commit that fails in a language listener.
    WritePackageFolder("configs", BundledData());
    ConfigStoragePrewarmer(locator, globals).Run();
    ConfigStorageInitializationAwaiter(globals).Run();
    ConfigInitializer(globals).Run();
    // The listener runs as part of the commit, so its exception leaves Globals invalid and the
    // commit count at 0.
    globals.LocalizationManager()->LanguageChanged().Subscribe(
        [](const std::string&) { throw Ember::InvalidOperationException("listener broke"); });
    EXPECT_THROW(ConfigInitializationAwaiter(globals).Run(), Ember::InvalidOperationException);
    EXPECT_FALSE(globals.IsValid());
    EXPECT_EQ(commits, 0);

    auto errors = ConsoleLines(Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(std::regex_search(errors[0], std::regex("^ConfigInitializationAwaiter failed, exception: .*abilityMelee")))
        << errors[0];
    EXPECT_TRUE(std::regex_search(errors[1], std::regex("^ConfigInitializationAwaiter failed, exception: .*listener broke")))
        << errors[1];
}

TEST_F(ConfigLoadersTest, TheFinalStepRaisesACancelledWalkAsATaskCancellation) {
    // The gate is installed before the prewarm starts, so the walk's closing line cannot slip past
    // it.
    auto gated = std::make_shared<GatedEngine>("Prewarmed configs");
    auto fixtureEngine = Platform::Engine::Install(gated);
    ConfigStoragePrewarmer(locator, globals).Run();
    ConfigStorageInitializationAwaiter(globals).Run();
    ConfigInitializer(globals).Run();
    ConfigInitializationAwaiter awaiter(globals);
    awaiter.Task()->Cancel();  // the walk cannot end before: its last line waits at the gate

    // The exception arrives while the walk's thread is still held at the gate, so a cancelled task
    // is reported without waiting for that thread.
    EXPECT_THROW(awaiter.OnTaskCompleted(), Ember::TaskCanceledException);
    EXPECT_FALSE(globals.IsValid());
    // The gate opens before the fixture's engine returns and before TearDown, which waits for the
    // walk and would otherwise block.
    EXPECT_TRUE(gated->Open());
    Platform::Engine::Install(fixtureEngine);

    std::vector<std::string> errors;
    // The step logged to the gated engine, so the errors are gathered from that one.
    for (const auto& line : gated->ConsoleLines()) {
        if (line.Kind == Error) errors.push_back(line.Text);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(std::regex_search(errors[0], std::regex("^ConfigInitializationAwaiter failed, exception: .*A task was canceled")))
        << errors[0];
}

}  // namespace
}  // namespace Client::Tests
