// The player abilities system over scripted abilities: war-start reset, update order, auto
// use, the boss ability only in boss modes, a use command for a key that finds nothing, the
// refused duplicate key and the hash; and the common run of an ability.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/FakeWar.h"
#include "PlayerAbilitiesKit.h"
#include "WarSetupKit.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/AbstractPlayerAbility.h"
#include "battle/setup/BossPlayerAbility.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "config/battle/AbilityTargetMinionsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using Journal = std::vector<std::string>;
using Meta::Modes::BattleMode;
using TestKit::WarSetupKit;

// Writes every Update, Use, SetAutoUse and Reset with its own key into a journal shared by several
// abilities, so that one comparison checks both which calls came and their order across abilities.
class ScriptedAbility final : public IPlayerAbility {
public:
    ScriptedAbility(Journal& journal, std::string key) : journal_(&journal), key_(std::move(key)) {}

    F64 NormalizedCooldown() const override { return Cooldown; }
    F64 CooldownDuration() const override { return F64::One; }
    std::string Key() const override { return key_; }
    bool IsReadyToUse() const override { return true; }
    bool IsCooldownTimerEnabled() const override { return false; }
    void Update() override { Record("Update"); }
    void Use() override { Record("Use"); }
    void SetAutoUse(bool isAutoUse) override { Record(isAutoUse ? "AutoUse on" : "AutoUse off"); }
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    bool IsEnabled() const override { return true; }
    void Reset() override { Record("Reset"); }

    F64 Cooldown = F64::Zero;

private:
    void Record(const std::string& what) { journal_->push_back(what + " " + key_); }
    // Not owned: the journal has to outlive the ability. The fixture declares Calls before the
    // abilities for that reason.
    Journal* journal_;
    std::string key_;
};

// Registers the system with a list of two scripted abilities in place of the real ones. Nothing is
// resolved in the constructor, so the system is first built when a test calls System().
struct AbilitiesSystem : ::testing::Test {
    explicit AbilitiesSystem(std::string secondKey = "hero")
        : Flag(std::make_shared<ScriptedAbility>(Calls, "flag")),
          Hero(std::make_shared<ScriptedAbility>(Calls, std::move(secondKey))) {
        // The list is read through this when the system is built, and its order, flag then hero,
        // is the order of the resets and updates the tests expect.
        Kit.Locator.Register(std::make_shared<PlayerAbilitiesSystem::GetPlayerAbilities>(
            [this] { return std::vector<std::shared_ptr<IPlayerAbility>>{Flag, Hero}; }));
        Kit.Locator.Register<PlayerAbilitiesSystem>();
        Kit.Locator.RegisterInterface<IPlayerAbilitiesInput, PlayerAbilitiesSystem>();
    }

    // The first call builds the system, which resets both abilities; later calls give the same
    // instance. The reference outlives the temporary pointer because the locator keeps the system.
    PlayerAbilitiesSystem& System() { return *Kit.Locator.GetInstance<PlayerAbilitiesSystem>(); }

    Journal Calls;
    std::shared_ptr<ScriptedAbility> Flag;
    std::shared_ptr<ScriptedAbility> Hero;
    WarSetupKit Kit;
};

TEST_F(AbilitiesSystem, OwnsTheListedAbilitiesResetsThemAtWarStartAndUpdatesThemInOrder) {
    PlayerAbilitiesSystem& system = System();
    // Building the system resets the abilities but does not touch their auto use; only the war
    // start below does both.
    EXPECT_EQ(Calls, (Journal{"Reset flag", "Reset hero"}));
    EXPECT_EQ(system.GetPlayerAbility("flag"), Flag.get());
    EXPECT_EQ(system.GetPlayerAbility("hero"), Hero.get());
    EXPECT_EQ(system.GetPlayerAbility("boss"), nullptr);

    Calls.clear();
    system.SetAutoUseAbilities(true);
    EXPECT_TRUE(system.IsAutoUse());
    // The event handler goes ability by ability, Reset and then AutoUse off, before it turns to
    // the next one, hence the interleaved journal.
    Kit.Bus->Publish(EventWarManagerWarStarted{});
    EXPECT_FALSE(system.IsAutoUse());
    system.UpdateSystem();
    EXPECT_EQ(Calls, (Journal{"AutoUse on flag", "AutoUse on hero", "Reset flag", "AutoUse off flag", "Reset hero",
                              "AutoUse off hero", "Update flag", "Update hero"}));
    EXPECT_EQ(system.GetSystemTypeName(), "Battle.PlayerAbilitiesSystem");
}

// Each cooldown is folded to 32 bits by combining the high and low halves of its raw value with
// exclusive or. The sum is done in uint32_t, where wrap-around is defined, and cast to int32_t
// only at the end.
TEST_F(AbilitiesSystem, TheHashSumsEachKeysHashAndItsFoldedCooldownWithWrapAround) {
    Flag->Cooldown = F64::FromRaw(0x0000000180000000);  // folds to 0x80000001
    // Both halves are 0xFFFFFFFF and cancel out. Adding the halves would give 0xFFFFFFFE instead,
    // so this value tells the two ways of folding apart.
    Hero->Cooldown = F64::FromRaw(-1);                   // folds to 0
    const uint32_t expected = static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(std::string("flag"))) +
                              0x80000001U +
                              static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(std::string("hero")));
    EXPECT_EQ(System().GetSystemHashCode(), static_cast<int32_t>(expected));
    // One is raw 0x100000000, so the halves are 1 and 0 and the hash rises by exactly 1 over the
    // previous case.
    Hero->Cooldown = F64::One;  // folds to 1
    EXPECT_EQ(System().GetSystemHashCode(), static_cast<int32_t>(expected + 1U));
}

// One system serves all four modes, so the mode has to be looked at on each lookup and not once
// when the system is built.
TEST_F(AbilitiesSystem, TheBossAbilityIsFoundByItsKeyOnlyInBossModes) {
    for (BattleMode mode : {BattleMode::HonorHunt, BattleMode::AutoTestBoss, BattleMode::Arena, BattleMode::Campaign}) {
        Kit.Setup(mode, "golem");
        IBossPlayerAbility* boss = Kit.BossManager->CurrentAbility();
        // The boss ability exists in every mode here, so a null result below comes from the mode
        // and not from a missing boss.
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->Key(), "boss");
        const bool bossMode = mode == BattleMode::HonorHunt || mode == BattleMode::AutoTestBoss;
        EXPECT_EQ(System().GetPlayerAbility("boss"), bossMode ? boss : nullptr) << static_cast<int>(mode);
        EXPECT_EQ(System().GetPlayerAbility("flag"), Flag.get());
    }
}

TEST_F(AbilitiesSystem, AnArenaLogThatUsesTheBossAbilityOnlyLogsAWarning) {
    Kit.Setup(BattleMode::Arena, "golem");
    // The cast to a reference throws if the golem's ability has another type, which fails the test
    // at once.
    auto& boss = dynamic_cast<BossPlayerAbility<Model::Configs::AbilityTargetMinionsConfig>&>(
        *Kit.BossManager->CurrentAbility());
    const auto log = Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(
        R"({"1":[{"$type":"UseAbilityCommand","Key":"boss"},{"$type":"UseAbilityCommand","Key":"flag"}]})");
    // Built before the commands run so that its two construction resets can be cleared. The
    // commands then reach this same instance; a second one would add its own resets to the
    // journal.
    System();
    Calls.clear();
    for (const auto& command : log.Item(1)) {
        command->Execute(Kit.Locator);
    }
    EXPECT_EQ(Calls, Journal{"Use flag"}) << "the next command still runs";
    EXPECT_EQ(boss.CurrentCooldown(), F64::Zero) << "the boss ability is not used";
    EXPECT_EQ(Kit.Log->Lines, (std::vector<TestKit::LogLine>{
                                  {"Warning", "No player ability with key 'boss' in this battle; the use is ignored"}}));
}

// The same refusal inside a running battle. The commands are keyed to step 3, and ten full cycles
// run well past it, so a war stopped by the bad key would show in the step count.
TEST(PlayerAbilitiesBattleTest, AnArenaBattleWhoseLogUsesTheBossAbilityRunsOnWithOneWarning) {
    TestKit::AbilitiesBattleKit kit;
    kit.Start({BattleMode::Arena, 10});
    // A full flag reload folds to 1, the hero button without a hero to 0.
    EXPECT_EQ(kit.Abilities->GetSystemHashCode(),
              static_cast<int32_t>(static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(std::string("flag"))) + 1U +
                                   static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(std::string("hero")))));
    auto commands = kit.Locator.GetInstance<CommandsSystem>();
    commands->CommandsQueue = Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(
        R"({"3":[{"$type":"UseAbilityCommand","Key":"boss"},{"$type":"AutoUseAbilityCommand","AutoUse":true}]})");
    for (int step = 0; step < 10; ++step) {
        kit.Manager->FullUpdateCycle(SystemsManager::TimeStep);
    }
    EXPECT_TRUE(kit.War->IsWarRunning());
    EXPECT_EQ(kit.Manager->CurrentStep(), 10);
    EXPECT_TRUE(kit.Abilities->IsAutoUse()) << "the rest of the step's commands ran";
    EXPECT_EQ(kit.Log->Lines, (std::vector<TestKit::LogLine>{
                                  {"Warning", "No player ability with key 'boss' in this battle; the use is ignored"}}));
}

// Passes "flag" as the second key too. The exception comes when the system is first resolved,
// inside the test body, and not in this constructor.
struct DuplicateKeys : AbilitiesSystem {
    DuplicateKeys() : AbilitiesSystem("flag") {}
};

TEST_F(DuplicateKeys, TwoAbilitiesWithOneKeyAreRefused) {
    EXPECT_THROW(System(), Ember::ArgumentException);
}

// The common run, over a reload of one second.
class OneSecondAbility final : public AbstractPlayerAbility {
public:
    explicit OneSecondAbility(Journal& journal) : journal_(&journal) {}
    std::string Key() const override { return "test"; }
    std::optional<std::string> AbilityName() const override { return "test"; }
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    // With a duration of one second the remaining time is already the fraction; the clamp keeps a
    // reload that ran below zero at 0.
    F64 NormalizedCooldown() const override { return F64::Clamp01(CurrentReloadTime); }
    F64 CooldownDuration() const override { return F64::One; }
    // Has to set CurrentReloadTime itself: without it the ability would be ready again right after
    // a use.
    void SetCooldown() override {
        journal_->push_back("SetCooldown");
        CurrentReloadTime = F64::One;
    }
    void Block(bool blocked) { SetIsBlocked(blocked); }

protected:
    void CooldownCompleted() override { journal_->push_back("CooldownCompleted"); }
    void UseEffect() override { journal_->push_back("UseEffect"); }

private:
    Journal* journal_;
};

TEST(AbstractPlayerAbilityTest, TheReloadRunsOnlyInWarAndAUseFiresTheEffectThenTheReload) {
    TestKit::BattleKit kit;
    auto war = std::make_shared<TestKit::FakeWar>();
    // Registered before Initialize, so that the ability finds this war when it resolves its
    // services and the test can switch Running.
    kit.Locator.Register<IBattleService>(war);
    Journal calls;
    OneSecondAbility ability(calls);
    ability.Initialize(kit.Locator);
    EXPECT_TRUE(ability.IsReadyToUse());
    ability.Use();
    EXPECT_EQ(calls, (Journal{"UseEffect", "SetCooldown"}));
    EXPECT_FALSE(ability.IsReadyToUse());
    ability.Use();
    EXPECT_EQ(calls.size(), 2u) << "not ready: nothing";

    calls.clear();
    war->Running = false;
    // Sets the step length to half a second. No further AddTime follows, so each Update that
    // reloads takes off the same half again: 1, 0.5, 0.
    kit.Time->AddTime(F64::Half);
    ability.Update();
    EXPECT_EQ(ability.CurrentReloadTime, F64::One) << "no war, no reload";
    war->Running = true;
    ability.Update();
    EXPECT_EQ(ability.CurrentReloadTime, F64::Half);
    ability.Update();
    EXPECT_EQ(calls, Journal{"CooldownCompleted"});
    EXPECT_TRUE(ability.IsReadyToUse());

    ability.Block(true);
    EXPECT_FALSE(ability.IsReadyToUse());
    // Without the block this update would take off another half second and report a completion;
    // the block stops both.
    ability.Update();
    EXPECT_EQ(ability.CurrentReloadTime, F64::Zero) << "a blocked ability does not reload";
    ability.Block(false);

    calls.clear();
    ability.SetAutoUse(true);
    EXPECT_TRUE(ability.IsAutoUse());
    // The reload already stands at zero, so this update completes it once more. The automatic use
    // comes after the completion, in the same update, and starts a new reload.
    ability.Update();
    EXPECT_EQ(calls, (Journal{"CooldownCompleted", "UseEffect", "SetCooldown"}));
    ability.ResetToZeroCurrentReloadTime();
    EXPECT_EQ(ability.CurrentReloadTime, F64::Zero);
}

}  // namespace
}  // namespace Battle
