/*
 * Feeds the updater frame times and checks when the battle steps, what time is left over and how
 * far views should move in between. The fixture wires a real SystemsManager to a recording system,
 * and Frame runs engine time, UpdateService and LateUpdateService in that order. UpdateService
 * spends gathered time on a step, and LateUpdateService schedules jobs after one. The remaining
 * tests cover states outside battle, developer hooks and a step that throws.
 */
#include "client/battle/driver/SystemsManagerUpdater.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/support/ShippedTexts.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

using Battle::SystemsManager;
using FixMath::F64;

TEST(SystemsManagerUpdaterConversion, FrameTimeToFixedPoint) {
    struct Case {
        float seconds;
        int64_t raw;
    };
    // Raw is seconds times 2^32, so 0.5 gives 2147483648. A finite product beyond the int64 range
    // saturates by sign: 1e18 gives about 4.3e27, hence the maximum. 1e30 times 2^32 exceeds what
    // a float can hold and becomes infinity, and infinity of either sign maps to the minimum.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 4294967296LL},
        {0.5f, 2147483648LL},
        {-0.5f, -2147483648LL},
        {0.02f, static_cast<int64_t>(0.02f * 4294967296.0f)},
        {1e18f, std::numeric_limits<int64_t>::max()},
        {-1e18f, std::numeric_limits<int64_t>::min()},
        // The float product itself overflows to infinity.
        {1e30f, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int64_t>::min()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int64_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemsManagerUpdater::ToFixed(c.seconds).Raw, c.raw) << c.seconds;
    }
}

class UpdaterFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Both are process-wide, so entries left by an earlier test are dropped before new ones go
        // in.
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        battle_ = std::make_shared<Tests::FakeBattleService>();
        ServiceLocator::Instance().Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));

        system_ = std::make_shared<Battle::TestKit::RecordingJobSystem>(journal_, "Battle.Job");
        // The delegate below captures this vector by value and so keeps the system alive after
        // SetUp returns.
        auto systems = std::vector<std::shared_ptr<Battle::IBaseSystem>>{system_};
        kit_.Locator.Register<SystemsManager::GetSystemsDelegate>(
            std::make_shared<SystemsManager::GetSystemsDelegate>([systems] { return systems; }));
        kit_.Locator.Register<Battle::BattlefieldService>(battlefields_);
        kit_.Locator.RegisterInterface<Battle::IBattlefieldActivity, Battle::BattlefieldService>();
        kit_.Locator.Register<SystemsManager>(manager_);
        kit_.Locator.Register<AuthFlagsService>(flags_);
        kit_.Locator.GetInstance<SystemsManager>();
        battlefields_->CreateBattlefield(true);
        // Comes after the registrations, because Initialize is handed the locator they were made
        // in. Battle state is entered last, as time is gathered in that state.
        updater_ = std::make_shared<SystemsManagerUpdater>();
        updater_->Initialize(kit_.Locator);
        GameStateController::Instance().SwitchState(GameState::Battle);
    }

    void TearDown() override {
        // Battle is left while the updater still exists, and the updater goes before the services
        // are wiped.
        GameStateController::Instance().SwitchState(GameState::Menu);
        updater_.reset();
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    // One frame as the lobby root runs it; true when a step ran.
    bool Frame(double dt) {
        // Comparing the counter tells whether a step ran in this frame, not how many.
        const int32_t before = manager_->CurrentStep();
        engine_->RunFrame(dt);
        updater_->UpdateService();
        updater_->LateUpdateService();
        return manager_->CurrentStep() != before;
    }

    // Turns the fixed-point raw value back into a double by dividing by 2^32.
    static double Factor(const SystemsManagerUpdater& updater) {
        return static_cast<double>(updater.InterpolationValue().Raw) / 4294967296.0;
    }

    Battle::TestKit::BattleKit kit_;
    // Declared ahead of system_, which writes to it; members are destroyed in reverse order, so
    // the journal outlives its writer here.
    std::vector<std::string> journal_;
    std::shared_ptr<Battle::TestKit::FakeBattlefieldService> battlefields_ =
        std::make_shared<Battle::TestKit::FakeBattlefieldService>();
    std::shared_ptr<SystemsManager> manager_ = std::make_shared<SystemsManager>();
    std::shared_ptr<AuthFlagsService> flags_ = std::make_shared<AuthFlagsService>();
    std::shared_ptr<Battle::TestKit::RecordingJobSystem> system_;
    std::shared_ptr<Tests::FakeBattleService> battle_;
    std::shared_ptr<SystemsManagerUpdater> updater_;
};

TEST_F(UpdaterFixture, StepCadenceAtSteadyFrameTimes) {
    struct Case {
        double dt;
        std::vector<int> stepFrames;
        int frames;
    };
    // The lists fit a step of 0.05 s with at most one step a frame. At 0.02 s the third frame
    // reaches 0.06 and steps. Frame 5 would reach 0.10, but 0.02 as a float lies slightly below
    // its decimal value, so the second step waits for frame 6.
    const Case cases[] = {
        {0.02, {3, 6, 8, 11, 13, 16, 18}, 18},
        {1.0 / 60.0, {3, 6, 9, 12, 15, 18}, 18},
        {0.1, {1, 2, 3, 4, 5, 6}, 6},
    };
    for (const auto& c : cases) {
        // A fresh updater starts each case with no time left over. The manager's step counter runs
        // on, which is harmless because Frame looks at differences.
        updater_ = std::make_shared<SystemsManagerUpdater>();
        updater_->Initialize(kit_.Locator);
        std::vector<int> steps;
        for (int frame = 1; frame <= c.frames; ++frame) {
            if (Frame(c.dt)) {
                steps.push_back(frame);
                // On a stepping frame the factor is frame time over step time: 0.02 / 0.05 = 0.4.
                // At 0.1 s the ratio would be 2, so it is held at one.
                if (c.dt == 0.02) {
                    EXPECT_NEAR(Factor(*updater_), 0.4, 1e-3) << frame;
                }
                if (c.dt == 0.1) {
                    EXPECT_EQ(updater_->InterpolationValue(), F64::One) << frame;
                }
            }
        }
        EXPECT_EQ(steps, c.stepFrames) << c.dt;
    }
}

TEST_F(UpdaterFixture, FactorsAtSixtyFramesAndTheUncappedAccumulator) {
    std::vector<double> factors;
    for (int frame = 1; frame <= 6; ++frame) {
        Frame(1.0 / 60.0);
        factors.push_back(Factor(*updater_));
    }
    // The factor is the share of the remaining gap to close in this frame. With three frames to a
    // step it is 1/3, then 1/2 of what is left, then all of it: a gap of 9 shrinks to 6, 3 and 0.
    EXPECT_NEAR(factors[2], 1.0 / 3.0, 1e-2);
    EXPECT_NEAR(factors[3], 0.5, 1e-2);
    EXPECT_NEAR(factors[4], 1.0, 1e-2);

    updater_ = std::make_shared<SystemsManagerUpdater>();
    updater_->Initialize(kit_.Locator);
    // Four frames bring in 0.4 s while four steps use 0.2 s. The other 0.2 s is carried along, not
    // cut off.
    for (int frame = 1; frame <= 4; ++frame) Frame(0.1);
    EXPECT_NEAR(static_cast<double>(updater_->CumulativeDt().Raw) / 4294967296.0, 0.2, 1e-3);
}

TEST_F(UpdaterFixture, OtherStatesNeitherStepNorAccumulate) {
    for (const auto state : {GameState::Pause, GameState::AfterBattle}) {
        // Leaves some time in the accumulator, so the later comparison is made against a value
        // other than zero.
        Frame(0.02);
        const F64 accumulated = updater_->CumulativeDt();
        const F64 factor = updater_->InterpolationValue();
        GameStateController::Instance().SwitchState(state);
        // Half a second passes here, enough for a step in every frame if the state were Battle.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(Frame(0.1));
        EXPECT_EQ(updater_->CumulativeDt(), accumulated);
        EXPECT_EQ(updater_->InterpolationValue(), factor);
        GameStateController::Instance().SwitchState(GameState::Battle);
    }
}

TEST_F(UpdaterFixture, JobsAreScheduledOnlyAfterAStepAndNotAfterAWarStart) {
    // 0.06 s covers one step and leaves 0.01. The next 0.01 makes 0.02, too little for another.
    ASSERT_TRUE(Frame(0.06));
    EXPECT_EQ(journal_.back(), "schedule Battle.Job");
    journal_.clear();
    EXPECT_FALSE(Frame(0.01));
    EXPECT_TRUE(journal_.empty()) << "no step in this frame: nothing scheduled";

    // The frame is run by hand so the war start can fall between the two service calls. With 0.02
    // left over, 0.04 more is enough for a step.
    engine_->RunFrame(0.04);
    updater_->UpdateService();
    ASSERT_TRUE(updater_->NeedUpdate());
    kit_.Bus->Publish(Battle::EventWarManagerWarStarted{});
    // The war start withdraws the pending update, and that flag is what LateUpdateService goes by
    // when it schedules jobs.
    EXPECT_FALSE(updater_->NeedUpdate());
    journal_.clear();
    updater_->LateUpdateService();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(UpdaterFixture, TickedOnlyWithTheDeveloperFlagAndFailuresAreSwallowed) {
    std::vector<F64> seen;
    // The throwing hook is added first, so a call reaching the second one shows that a failure
    // does not stop those after it.
    updater_->AddTicked([](F64) { throw std::runtime_error("hook"); });
    const auto id = updater_->AddTicked([&](F64 rest) { seen.push_back(rest); });
    Frame(0.1);
    EXPECT_TRUE(seen.empty());

    // Set after the hooks were added: the flag is consulted when a tick happens, not at
    // registration.
    flags_->SetFlags(AuthFlagsService::UserFlagCheatPanel);
    EXPECT_NO_THROW(Frame(0.1));
    ASSERT_EQ(seen.size(), 1u);
    // Hooks receive the time left after the step. Two frames of 0.1 with two steps of 0.05 leave
    // 0.1.
    EXPECT_EQ(seen[0], updater_->CumulativeDt());

    updater_->RemoveTicked(id);
    Frame(0.1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UpdaterFixture, ViewsCloseTheGapByTheFactor) {
    // The third frame reaches 0.06 and steps, which sets the factor to 0.4.
    Frame(0.02);
    Frame(0.02);
    Frame(0.02);
    F64 displayed = F64::Zero;
    // Lerp writes the new value into its first argument and returns it too. From 0 towards 10 at
    // 0.4 that is 4; the vector's -5 gives -2 in the same way.
    EXPECT_EQ(updater_->Lerp(displayed, F64::FromInt(10)), displayed);
    EXPECT_NEAR(static_cast<double>(displayed.Raw) / 4294967296.0, 4.0, 1e-2);
    FixMath::F64Vec3 position{F64::Zero, F64::Zero, F64::Zero};
    updater_->Lerp(position, FixMath::F64Vec3{F64::FromInt(10), F64::Zero, F64::FromInt(-5)});
    EXPECT_NEAR(static_cast<double>(position.X().Raw) / 4294967296.0, 4.0, 1e-2);
    EXPECT_NEAR(static_cast<double>(position.Z().Raw) / 4294967296.0, -2.0, 1e-2);
}

class RecordingSaveAndExit final : public ISaveAndExit {
public:
    // Keeps the flush argument of each call, so the test sees both that it was called and how.
    void SaveAndExit(bool flush) override { calls.push_back(flush); }
    std::vector<bool> calls;
};

TEST_F(UpdaterFixture, AFailingStepFreezesTimeAndOpensTheExceptionPopup) {
    Tests::ShippedTexts texts;
    // The source is held by pointer to a local, so it is unset again before texts goes out of
    // scope.
    Localization::SetProcessSource(&texts);
    auto previousUi = UIManager::Install(std::make_shared<UIManager>());
    auto save = std::make_shared<RecordingSaveAndExit>();
    ServiceLocator::Instance().Register<ISaveAndExit>(std::shared_ptr<ISaveAndExit>(save));
    Frame(0.06);
    // The hook throws from inside the system's update, so the failure rises through the step
    // itself.
    system_->OnUpdate = [] { throw std::runtime_error("broken system"); };
    // Printed but not handled: the lobby root logs what comes back.
    EXPECT_THROW(Frame(0.06), std::runtime_error);
    // A failed step leaves no update pending, so no jobs follow from it.
    EXPECT_FALSE(updater_->NeedUpdate());

    const auto& activations = UIManager::Instance()->Activations();
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].PopupName, "Client.UIPopupException");
    const auto* setup = activations[0].SetupAs<UISetupPopupException>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->WindowCaption, Localization::Get("caption_internal_error"));
    EXPECT_EQ(setup->ButtonCaption, Localization::Get("caption_button_reload"));
    // The modifier is keyed by the updater's address, and 0 brings game time to a stop.
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(updater_.get()), 0.0f);

    // Read after the failure, so the check below does not depend on whether the failed step was
    // counted.
    const int32_t step = manager_->CurrentStep();
    const F64 accumulated = updater_->CumulativeDt();
    // With the system healthy again, only the stopped time can keep the battle from stepping in
    // the next five frames.
    system_->OnUpdate = nullptr;
    for (int i = 0; i < 5; ++i) Frame(0.1);
    EXPECT_EQ(manager_->CurrentStep(), step) << "frozen game time: nothing steps";
    EXPECT_EQ(updater_->CumulativeDt(), accumulated);

    // Pressing the reload button leads to a single save and exit, with flush set.
    setup->ButtonOkCallback();
    EXPECT_EQ(save->calls, (std::vector<bool>{true}));
    // Undoes what the test put into shared places; the modifier goes while updater_ still has the
    // address it was keyed by.
    GameTimeController::Instance()->RemoveModifier(updater_.get());
    UIManager::Install(previousUi);
    Localization::SetProcessSource(nullptr);
}

}  // namespace
}  // namespace Client
