/*
 * Drives the command queue step by step and checks which commands run, in which order, and what
 * stays stored. The fixture wires a real queue and step counter into a battle kit's locator, with
 * a fake in place of the player abilities. Test commands write their names into a journal that
 * also receives a marker for each step, so one list shows both timing and order. The last test
 * treats the queue itself as the JSON record of a battle's input.
 */
#include "battle/input/CommandsSystem.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/WarKit.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/PlayerAbilitiesSystem.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::WarKit;
using Journal = std::vector<std::string>;

const auto& Json() { return Utils::JsonConverters::BattleInfoJsonSettings::Serializer(); }

// Notes its name in a journal it does not own, so the journal has to be alive whenever the command
// runs. The name is noted before the optional throw, which is why a failing command still shows up
// in the journal.
class RecordingCommand final : public IBattleCommand {
public:
    RecordingCommand(Journal& journal, std::string name, bool fails = false)
        : journal_(&journal), name_(std::move(name)), fails_(fails) {}

    void Execute(IServiceLocator& locator) override {
        journal_->push_back(name_);
        Locator = &locator;
        if (fails_) {
            throw std::runtime_error(name_ + " failed");
        }
    }

    // Address of the locator passed to the last Execute, null until the command has run.
    IServiceLocator* Locator = nullptr;

private:
    Journal* journal_;
    std::string name_;
    bool fails_;
};

// Counts its uses and answers the rest with fixed values; it reports itself ready and enabled, so
// nothing about its state stands in the way of a use.
class RecordingAbility final : public IPlayerAbility {
public:
    F64 NormalizedCooldown() const override { return F64::Zero; }
    F64 CooldownDuration() const override { return F64::Zero; }
    std::string Key() const override { return "flag"; }
    bool IsReadyToUse() const override { return true; }
    bool IsCooldownTimerEnabled() const override { return false; }
    void Update() override {}
    void Use() override { ++Uses; }
    void SetAutoUse(bool /*isAutoUse*/) override {}
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    bool IsEnabled() const override { return true; }
    void Reset() override {}
    int Uses = 0;
};

// Finds only its own flag; stands alone, without a battle's abilities.
class FakePlayerAbilities final : public PlayerAbilitiesSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // The pointer refers to a member of the fake, so it is valid for as long as the fake is. Any
    // key other than "flag" gives null.
    IPlayerAbility* GetPlayerAbility(const std::string& key) override { return key == "flag" ? &Flag : nullptr; }
    RecordingAbility Flag;
};

struct CommandsFixture : ::testing::Test {
    CommandsFixture() {
        // The manager is given an empty list of systems, so the tests call UpdateSystem on the
        // queue themselves.
        kit.Locator.Register<SystemsManager::GetSystemsDelegate>(std::make_shared<SystemsManager::GetSystemsDelegate>(
            [] { return std::vector<std::shared_ptr<IBaseSystem>>{}; }));
        kit.Locator.Register<SystemsManager>(manager);
        kit.Locator.Register<CommandsSystem>(commands);
        kit.Locator.Register<PlayerAbilitiesSystem>(abilities);
        kit.Locator.RegisterInterface<IPlayerAbilitiesInput, PlayerAbilitiesSystem>();
        // Nothing in this constructor registers BattleService; it has to come from the kit, whose
        // War is later asked for the flag position.
        kit.Locator.RegisterInterface<IFlagPositionInput, BattleService>();
        kit.Locator.GetInstance<CommandsSystem>();
    }

    // Runs the queue for steps 1 .. last.
    void RunSteps(int32_t last) {
        // The marker is written before the update, so a command's name lands behind the marker of
        // the step it ran in. Counting starts at 1 on each call, which makes a second call a
        // replay.
        for (int32_t step = 1; step <= last; ++step) {
            manager->SetCurrentStep(step);
            journal.push_back("step " + std::to_string(step));
            commands->UpdateSystem();
        }
    }

    WarKit kit;
    Journal journal;
    std::shared_ptr<SystemsManager> manager = std::make_shared<SystemsManager>();
    std::shared_ptr<CommandsSystem> commands = std::make_shared<CommandsSystem>();
    std::shared_ptr<FakePlayerAbilities> abilities = std::make_shared<FakePlayerAbilities>();
};

TEST_F(CommandsFixture, CommandsRunAtTheirStepInQueueOrderAndStay) {
    auto first = std::make_shared<RecordingCommand>(journal, "first");
    commands->ScheduleCommand(first, 5);
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "second"), 5);
    // A step of -1 asks for the next step. No step has run yet, so "next" lands in step 1, ahead
    // of the two commands queued for step 5 before it.
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "next"), -1);
    RunSteps(6);
    EXPECT_EQ(journal, (Journal{"step 1", "next", "step 2", "step 3", "step 4", "step 5", "first", "second", "step 6"}));
    EXPECT_EQ(first->Locator, &kit.Locator) << "commands run against the battle's locator";

    // The counter stands at 6, so step 3 has passed and the command is just stored. The replay
    // below goes through step 3 again and runs it there.
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "late"), 3);
    journal.clear();
    RunSteps(8);
    EXPECT_EQ(journal, (Journal{"step 1", "next", "step 2", "step 3", "late", "step 4", "step 5", "first", "second",
                                "step 6", "step 7", "step 8"}))
        << "replaying the same steps runs the same commands";

    // Three distinct steps hold commands: 5, 1 (from the -1) and 3. Running them twice has removed
    // none.
    ASSERT_EQ(commands->CommandsQueue.Count(), 3);
    EXPECT_EQ(commands->CommandsQueue.Item(5).size(), 2u);
    EXPECT_EQ(commands->GetSystemHashCode(), 0);
    commands->Dispose();
    EXPECT_EQ(commands->CommandsQueue.Count(), 0);
}

TEST_F(CommandsFixture, ACommandForAPassedStepIsStoredAndNeverRun) {
    manager->SetCurrentStep(10);
    // Updates at steps 10 and 11 must not pick up the command for step 4: a step runs what is
    // queued under exactly its own number, with no catch-up.
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "past"), 4);
    commands->UpdateSystem();
    manager->SetCurrentStep(11);
    commands->UpdateSystem();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(commands->CommandsQueue.ContainsKey(4));
}

TEST_F(CommandsFixture, AFailingCommandStopsTheRestOfItsStep) {
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "a"), 1);
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "b", true), 1);
    commands->ScheduleCommand(std::make_shared<RecordingCommand>(journal, "c"), 1);
    manager->SetCurrentStep(1);
    // "a" runs, "b" notes its name and throws, and "c" is not reached. The exception leaves
    // UpdateSystem with its own type.
    EXPECT_THROW(commands->UpdateSystem(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    // A null command is refused when it is scheduled, not later when its step runs.
    EXPECT_THROW(commands->ScheduleCommand(nullptr, 1), Ember::ArgumentNullException);
}

TEST_F(CommandsFixture, PlayerCommandsReachTheirTargets) {
    // The fake does not override how a use request is handled, so the base class does that and
    // reaches Flag through GetPlayerAbility.
    UseAbilityCommand("flag").Execute(kit.Locator);
    EXPECT_EQ(abilities->Flag.Uses, 1);

    AutoUseAbilityCommand(true).Execute(kit.Locator);
    EXPECT_TRUE(abilities->IsAutoUse());
    AutoUseAbilityCommand(false).Execute(kit.Locator);
    EXPECT_FALSE(abilities->IsAutoUse());

    // Raw 4294967297 is 1.0 plus the smallest possible fraction, and -1 is the smallest negative
    // one. Any rounding on the way through text, command and battle would show in the raw values.
    auto input = Json().Deserialize<CommandsSystem::Queue>(
        R"({"1":[{"$type":"PlaceFlagCommand","Position":{"x":"4294967297","y":"0","z":"-1"}}]})");
    input.Item(1).front()->Execute(kit.Locator);
    EXPECT_EQ(kit.War->FlagPosition().RawX, 4294967297);
    EXPECT_EQ(kit.War->FlagPosition().RawY, 0);
    EXPECT_EQ(kit.War->FlagPosition().RawZ, -1);
}

TEST_F(CommandsFixture, TheQueueIsTheBattleInputRecord) {
    const std::string log = R"({"1":[{"$type":"AutoUseAbilityCommand","AutoUse":true}]})";
    commands->CommandsQueue = Json().Deserialize<CommandsSystem::Queue>(log);
    RunSteps(2);
    EXPECT_TRUE(abilities->IsAutoUse());
    EXPECT_EQ(Json().Serialize(commands->CommandsQueue), log) << "run commands stay in the record";

    commands->CommandsQueue.Clear();
    // Puts the counter back to 0 so that all the steps scheduled below lie ahead.
    manager->SetCurrentStep(0);
    // Steps keep the order in which they were first used and are not sorted: 5, 1, 3. The second
    // command for step 1 joins the entry already there.
    for (int32_t step : {5, 1, 3, 1}) {
        commands->ScheduleCommand(std::make_shared<UseAbilityCommand>("s" + std::to_string(step)), step);
    }
    EXPECT_EQ(Json().Serialize(commands->CommandsQueue),
              R"({"5":[{"$type":"UseAbilityCommand","Key":"s5"}],"1":[{"$type":"UseAbilityCommand","Key":"s1"},)"
              R"({"$type":"UseAbilityCommand","Key":"s1"}],"3":[{"$type":"UseAbilityCommand","Key":"s3"}]})");

    EXPECT_ANY_THROW(Json().Deserialize<CommandsSystem::Queue>(R"({"1":[{"$type":"SurrenderCommand"}]})"));
}

}  // namespace
}  // namespace Battle
