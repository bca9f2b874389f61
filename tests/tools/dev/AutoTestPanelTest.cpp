// The developer menu's auto-test list over the device's battle client: the filter, the rows,
// a tap, and the run through every listed key with its hashes, its stuck and failing keys and
// its cancelling.

#include "tools/dev/AutoTestPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "BattleToolsFixture.h"
#include "RegressionKit.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/startup/modes/BattleAutoTestRunner.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/IEngine.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/InputField.h"

namespace DevTools::Tests {
namespace {

using Client::ServiceLocator;
using Run = UICheatsEditorAutoTestDebugRun;

constexpr const char* KeyA = "Duel.FootmenVsRaiders";
constexpr const char* KeyB = "Heroes.EmberKnightVsAshMage";

// Runs the auto-test list against a real battle client and a recording device. Tests start runs
// through the panel or through Run directly, drive them with Play, then compare the console lines
// and the clipboard with hashes from a separate headless battle. The current run, the installed
// device services and the battle context are shared by the whole process, so TearDown has to undo
// all three.
class AutoTestPanelTest : public BattleToolsFixture {
protected:
    void SetUp() override {
        BattleToolsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        locator.Register<Client::ZoomService>();
        locator.Register<Client::BattleAutoTestRunner>();
        // Stands in for the device so that the copied JSON can be read back through Clipboard().
        // The earlier services are kept and restored in TearDown.
        device_ = std::make_shared<Platform::RecordingDeviceServices>(0);
        previousDevice_ = Platform::DeviceServices::Install(device_);
    }
    void TearDown() override {
        // A test may end with a run still going, for example when an assertion returns early. It
        // is killed first so that it cannot step on while the battle below is taken apart.
        if (Run::CurrentRun()) Run::CurrentRun()->Kill();
        Platform::DeviceServices::Install(previousDevice_);
        // The runner's battle context holds the runner as its finisher.
        if (battle_->IsWarRunning()) battle_->CancelWar();
        // Dropping the context releases its hold on the runner. The war is cancelled before this,
        // while its context is still set.
        battle_->SetupContext(nullptr);
        BattleToolsFixture::TearDown();
    }
    // Calls Show each time, so a test takes the reference once and keeps it; calling again would
    // also bring back a panel that RunAll has hidden.
    UICheatsEditorAutoTest& Panel() {
        Show("AutoTest");
        return *At("AutoTest").GetComponent<UICheatsEditorAutoTest>();
    }
    Client::BattleAutoTestRunner& Runner() { return *ServiceLocator::Instance().GetInstance<Client::BattleAutoTestRunner>(); }
    std::vector<std::string> RegistryKeys() {
        std::vector<std::string> keys;
        auto registry = ServiceLocator::Instance().GetInstance<Battle::AutoTestsSharedDataRegistry>();
        // Keeps the registry's own order without sorting, because the panel is expected to list
        // its keys in that same order.
        for (const auto& [key, data] : registry->AllAutoTests()) keys.push_back(key);
        return keys;
    }
    void Filter(const std::string& text) {
        At("AutoTest/Search").GetComponent<Platform::InputField>()->SetText(text);
        // The list is given one frame after the text changes before a test reads its keys or rows.
        RunFrames(1);
    }
    std::shared_ptr<UICheatsEditorAutoTestElement> Row(int32_t index) {
        return At("AutoTest/List/Content/Row" + std::to_string(index)).GetComponent<UICheatsEditorAutoTestElement>();
    }
    // Frames of the timer service and the battle, until the run has ended or the frames run out.
    void Play(int32_t frames, double dt = 0.05) {
        // The battle screen's switch, which a headless run has no screen for.
        Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
        // Ends as soon as no run is current, so the frame count is only an upper limit. A caller
        // that finds a run still set afterwards knows that the frames ran out: 600 frames of 0.05
        // s are 30 s.
        for (int32_t i = 0; i < frames && Run::CurrentRun(); ++i) StepFrames(1, dt);
    }
    std::vector<std::string> Lines(const std::string& from) {
        std::vector<std::string> lines;
        // An empty start text collects from the first console line. Otherwise collecting begins at
        // the first line equal to it, that line included, and does not stop again.
        bool started = from.empty();
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text == from) started = true;
            // Keeps only lines of the kinds a run writes, so that other output during the battle
            // does not shift the indexes and exact lists compared by the tests. "TEST " and "test
            // " are separate because stuck and failing keys are reported in different case.
            const bool ours = line.Text.starts_with("Running") || line.Text.starts_with("Finished test") ||
                              line.Text == "Tests finished" || line.Text == "Run finished" ||
                              line.Text == "Cancel current run" || line.Text.starts_with("{") ||
                              line.Text.starts_with("TEST ") || line.Text.starts_with("test ");
            if (started && ours) lines.push_back(line.Text);
        }
        return lines;
    }
    // The headless battle's hash after step 300.
    static int32_t HeadlessHash(const std::string& key) {
        auto& shared = Battle::TestKit::ReplayShared::Instance().Container;
        Battle::TestKit::TestInfo record = Battle::TestKit::RecordOf(shared, key);
        std::ostringstream out;
        // The last argument stops the battle at step 300, the step whose hash the panel's run
        // takes. LastStepHash is then comparable with the run's value.
        Battle::TestKit::Runner::RunBattleTest(record, {}, Battle::TestKit::Compositions(shared), false, out, 300);
        EXPECT_FALSE(record.Failed) << record.FailedReason;
        // A battle that ended earlier would leave the hash of some other step, and the comparison
        // with the run would mean nothing.
        EXPECT_EQ(record.MaxSteps, 300) << key << " ends before step 300";
        return record.LastStepHash;
    }

    std::shared_ptr<Platform::RecordingDeviceServices> device_;
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
};

TEST_F(AutoTestPanelTest, TheListFiltersIgnoringCaseInRegistryOrderAndATapRunsItsKey) {
    auto& panel = Panel();
    const std::vector<std::string> all = RegistryKeys();
    // Rows 0 to 2 are read by index below, so the registry must hold enough keys for them.
    ASSERT_GT(all.size(), 4u);
    EXPECT_EQ(panel.AllTests(), all);

    Filter("DUEL.");
    std::vector<std::string> duels;
    // Builds the expected list by copying in registry order with a case-sensitive prefix,
    // independently of the panel's own matching.
    std::copy_if(all.begin(), all.end(), std::back_inserter(duels),
                 [](const std::string& key) { return key.starts_with("Duel."); });
    EXPECT_EQ(panel.AllTests(), duels);
    Filter("duel.");
    EXPECT_EQ(panel.AllTests(), duels) << "either case lists the same keys";

    Filter("");
    EXPECT_EQ(Row(0)->Caption(), all[0]);
    EXPECT_EQ(Row(1)->Caption(), all[1]);
    EXPECT_EQ(Row(0)->Tint(), (Platform::Color{1, 1, 1, 1}));
    // Rows alternate by index: even rows white, odd rows cyan.
    EXPECT_EQ(Row(1)->Tint(), (Platform::Color{0, 1, 1, 1}));
    EXPECT_EQ(Row(2)->Tint(), (Platform::Color{1, 1, 1, 1}));

    Row(1)->OnClick();
    ASSERT_TRUE(Runner().CurrentKey().has_value());
    // The tap hands the row's key straight to the battle runner; no run through the list is needed
    // for it.
    EXPECT_EQ(*Runner().CurrentKey(), all[1]);

    Filter("no such test");
    EXPECT_TRUE(panel.AllTests().empty());
    panel.RunAll();
    // With nothing listed, RunAll must neither create a run nor hide the panel; hiding it would
    // leave the user without a list and without a battle.
    EXPECT_EQ(Run::CurrentRun(), nullptr) << "an empty list runs nothing";
    EXPECT_TRUE(At("AutoTest").ActiveSelf());
}

TEST_F(AutoTestPanelTest, RunningAllTakesEachKeysOwnHashAtStepThreeHundredAndCopiesThemAsJson) {
    auto& panel = Panel();
    // Narrows the panel to one key for the RunAll at the end. The direct RunTests call in between
    // takes its own keys and is not affected by the filter.
    Filter(std::string("Duel.FootmenVsRaiders"));
    ASSERT_EQ(panel.AllTests(), std::vector<std::string>{KeyA});
    // Two keys back to back: the second must not take the first battle's hash.
    Run::RunTests({KeyA, KeyB});
    EXPECT_EQ(Run::CurrentRun()->CurrentTest(), 0);
    // At most 1200 frames of 0.05 s, which is 60 s for both battles together.
    Play(1200);
    ASSERT_EQ(Run::CurrentRun(), nullptr) << "the run ended";

    const int32_t hashA = HeadlessHash(KeyA);
    const int32_t hashB = HeadlessHash(KeyB);
    // If both keys had the same hash, the comparison below could not tell whether the second key
    // had wrongly taken the first one's result.
    EXPECT_NE(hashA, hashB);
    const std::string json = "{\"" + std::string(KeyA) + "\":" + std::to_string(hashA) + ",\"" + KeyB +
                             "\":" + std::to_string(hashB) + "}";
    // "Tests finished" stands between two keys and "Run finished" after the last one, followed by
    // the JSON. The exact list also shows that no key was skipped or run twice.
    EXPECT_EQ(Lines("Running all tests"),
              (std::vector<std::string>{"Running all tests", std::string("Running test ") + KeyA,
                                        std::string("Finished test ") + KeyA + ":" + std::to_string(hashA),
                                        "Tests finished", std::string("Running test ") + KeyB,
                                        std::string("Finished test ") + KeyB + ":" + std::to_string(hashB),
                                        "Run finished", json}));
    EXPECT_EQ(device_->Clipboard(), json);

    // Run all from the panel hides it.
    panel.RunAll();
    EXPECT_FALSE(At("AutoTest").ActiveSelf());
    ASSERT_NE(Run::CurrentRun(), nullptr);
    Play(600);
    // The second run replaces the clipboard text instead of adding to it, and it holds only the
    // key left by the filter.
    EXPECT_EQ(device_->Clipboard(), "{\"" + std::string(KeyA) + "\":" + std::to_string(hashA) + "}");
}

TEST_F(AutoTestPanelTest, AStuckKeyAndAFailingKeyAreSkippedAndNothingIsRecordedForThem) {
    Panel();
    // The key that cannot start comes first, so the test also shows that the run carries on to the
    // next one.
    Run::RunTests({"NoSuch.Test", KeyA});
    EXPECT_EQ(Run::CurrentRun()->CurrentTest(), 1) << "a key whose battle cannot start is skipped at once";
    auto lines = Lines("Running all tests");
    ASSERT_GE(lines.size(), 4u);
    // Index 0 is the run's opening line and index 1 the start line of the key, so the failure is
    // reported directly after them.
    EXPECT_EQ(lines[2], "test NoSuch.Test failed with exception");
    const auto errors = Engine().ConsoleLines();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const auto& line) {
        return line.Kind == Platform::HeadlessEngine::ConsoleKind::Error && line.Text == "test NoSuch.Test failed with exception";
    }));

    // Paused: the step stands still; after more than five seconds of unscaled time the key is skipped.
    Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
    StepFrames(5, 0.05);
    // The battle must really have started before it is paused; otherwise the wait below would test
    // a battle that never began rather than one that stands still.
    ASSERT_GT(CurrentStep(), 0);
    // A factor of 0 stops battle time while the frames keep passing, so the step number no longer
    // changes but unscaled time still adds up.
    Client::GameTimeController::Instance()->SetModifier(Client::TestBattleService::TimeControlModifier(), "test", 0.0f);
    StepFrames(90, 0.05);
    ASSERT_NE(Run::CurrentRun(), nullptr) << "4.5 s: still waiting";
    // 90 frames gave 4.5 s, under the limit; 20 more make 5.5 s, past five seconds, and the key is
    // given up.
    StepFrames(20, 0.05);
    EXPECT_EQ(Run::CurrentRun(), nullptr);
    lines = Lines("Running all tests");
    // Counted from the end: the stuck line, then "Run finished", then the JSON.
    EXPECT_EQ(lines[lines.size() - 3], std::string("TEST ") + KeyA + " stuck - skipped");
    // Neither key left an entry, not even a zero hash, so the object is empty. It is still printed
    // and copied.
    EXPECT_EQ(lines.back(), "{}");
    EXPECT_EQ(device_->Clipboard(), "{}");
}

TEST_F(AutoTestPanelTest, TwoRunsStartedInOneFrameLeaveOneRunThatAdvances) {
    Panel();
    Run::RunTests({KeyA});
    auto first = Run::CurrentRun();
    // Called with no frame in between, so the first run is replaced before the timer service has
    // had a chance to step it.
    Run::RunTests({KeyA});
    auto second = Run::CurrentRun();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->Running()) << "cancelled";
    EXPECT_TRUE(second->Running());
    // Had the second run failed to get its timer entry, it would stay current and never advance,
    // and the check after this would find it still set.
    Play(600);
    EXPECT_EQ(Run::CurrentRun(), nullptr) << "the second run's timer entry was not refused";
    EXPECT_FALSE(second->Running());
    EXPECT_EQ(second->Hashes().size(), 1u);
    // The hash belongs to the second run alone; the cancelled one must not pick up a result from
    // the battle that followed.
    EXPECT_TRUE(first->Hashes().empty());
    const auto lines = Lines("");
    // One cancel line for two starts: starting the first run had nothing to cancel, and the second
    // ended by itself.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Cancel current run"), 1);
}

}  // namespace
}  // namespace DevTools::Tests
