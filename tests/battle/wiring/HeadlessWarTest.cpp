// One war through the frame as a headless host drives it: set up, install the recorded
// input, start, step until the battlefield reports a winner.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/WarKit.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/PlayerAbilitiesSystem.h"

namespace Battle {
namespace {

using TestKit::RecordingSystem;
using TestKit::WarKit;

// The war has no real fight in it: the last system publishes the finish event itself at step 10.
// That leaves three things to check: the step at which the recorded command runs, that the loop
// stops on the event, and the result that is reported.
TEST(HeadlessWarTest, ARecordedInputReplaysAtItsStepAndTheWarEnds) {
    WarKit kit;
    std::vector<std::string> journal;
    auto abilities = std::make_shared<PlayerAbilitiesSystem>();
    auto commands = std::make_shared<CommandsSystem>();
    auto finisher = std::make_shared<RecordingSystem>(journal, "Test.Finisher");
    auto manager = std::make_shared<SystemsManager>();
    kit.Locator.Register(std::make_shared<PlayerAbilitiesSystem::GetPlayerAbilities>(
        [] { return std::vector<std::shared_ptr<IPlayerAbility>>{}; }));
    kit.Locator.Register<PlayerAbilitiesSystem>(abilities);
    kit.Locator.RegisterInterface<IPlayerAbilitiesInput, PlayerAbilitiesSystem>();
    kit.Locator.Register<CommandsSystem>(commands);
    kit.Locator.Register<SystemsManager>(manager);
    kit.Locator.Register<SystemsManager::GetSystemsDelegate>(
        std::make_shared<SystemsManager::GetSystemsDelegate>([&]() -> std::vector<std::shared_ptr<IBaseSystem>> {
            // The list order matters for the check on step 4. The finisher comes after the
            // commands system, so it sees the flag in the same step in which the command set it.
            return {kit.Locator.GetInstance<BattleTimerService>(), abilities,
                    kit.Locator.GetInstance<CommandsSystem>(), finisher};
        }));
    kit.Locator.GetInstance<SystemsManager>();

    // -1 means not seen yet; the test for a negative value keeps the first step and ignores the
    // later ones, where the flag is still on.
    int32_t autoUseSeenAt = -1;
    finisher->OnUpdate = [&] {
        if (abilities->IsAutoUse() && autoUseSeenAt < 0) {
            autoUseSeenAt = manager->CurrentStep();
        }
        // Steps count from 1: the loop below ends after ten updates, and the tenth is the one in
        // which CurrentStep is 10.
        if (manager->CurrentStep() == 10) {
            kit.Bus->Publish(EventBattleFinished{kit.Battlefields->CurrentBattlefield(), CharacterGroup::Player});
        }
    };

    auto context = std::make_shared<BattleContext>();
    context->Mode = Meta::Modes::BattleMode::Arena;
    kit.Random->SetSeed(12345);
    kit.War->SetupContext(context);
    // The queue maps a step number to the list of commands for that step, and "$type" picks the
    // command class. Here step 4 holds a single command that turns auto use on.
    commands->CommandsQueue = Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(
        R"({"4":[{"$type":"AutoUseAbilityCommand","AutoUse":true}]})");
    kit.War->StartWar();
    int steps = 0;
    // The limit of 100 keeps a war that misses its finish event from looping forever; the exact
    // count is checked afterwards.
    while (kit.War->IsWarRunning() && steps < 100) {
        manager->FullUpdateCycle(SystemsManager::TimeStep);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(autoUseSeenAt, 4) << "the command ran at its recorded step, before later systems";
    ASSERT_EQ(kit.Events.Results.size(), 1u);
    EXPECT_EQ(kit.Events.Results[0], (BattleResult{false, true, Meta::Modes::BattleMode::Arena,
                                                   Meta::Modes::ArenaBattleType::NotApplicable}));
    // Time moves by one TimeStep per update, so ten updates leave exactly ten of them on the
    // clock.
    EXPECT_EQ(kit.Time->time, SystemsManager::TimeStep * 10);
    EXPECT_TRUE(manager->StepCompleted());
}

}  // namespace
}  // namespace Battle
