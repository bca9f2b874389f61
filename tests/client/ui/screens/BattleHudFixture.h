/*
 * Lets a test play the battle's side of the HUD: it sets public fields on the fakes, and the HUD
 * reads them through the interfaces the fakes implement. What the HUD does in return is read back
 * from the call log, the command queue and the event counters. The fixture owns the fakes, and the
 * locator shares them from SetUp until TearDown. The HUD accessors need SetUp to have run, since
 * the tree does not exist before it.
 */
#pragma once
// The battle HUD over the lobby screens and the device's meta: a battle service whose mode,
// counts and war the test sets, the battle's command queue and step count, player abilities the
// test drives, the boss, library and missions clients as recorders, and our HUD template
// ("UI/Tests/BattleHud") under the core canvas.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "../../battle/support/FakeBattleService.h"
#include "battle/input/CommandsSystem.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/world/IBattleService.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/IAutoBattle.h"
#include "client/core/IBossBattleStarter.h"
#include "client/core/IMissionsManager2Client.h"

namespace Battle::TestKit {
// A forward declaration is enough for the shared_ptr member below and keeps the test kit's header
// out of every test that includes this one.
class FakeBattlefieldService;
}

namespace ScreenTests {

// An ability whose state is its public fields. Use, SetAutoUse, Update and Reset do nothing, so
// readiness and cooldown stay as the test wrote them. The base is virtual so that a subclass that
// also reaches it virtually through another interface shares a single copy.
class TestAbility : public virtual Battle::IPlayerAbility {
public:
    ~TestAbility() override;
    // Returns the field as it is. It is not worked out from Duration, so a test sets the two
    // independently.
    FixMath::F64 NormalizedCooldown() const override { return Cooldown; }
    FixMath::F64 CooldownDuration() const override { return Duration; }
    std::string Key() const override { return AbilityKey; }
    bool IsReadyToUse() const override { return Ready; }
    bool IsCooldownTimerEnabled() const override { return Timer; }
    void Update() override {}
    void Use() override {}
    void SetAutoUse(bool) override {}
    std::optional<std::string> AdditionalInfo() const override { return Info; }
    bool IsEnabled() const override { return Enabled; }
    void Reset() override {}

    std::string AbilityKey = "power";
    FixMath::F64 Cooldown = FixMath::F64::Zero;
    FixMath::F64 Duration = FixMath::F64::FromInt(10);
    bool Ready = true;
    bool Timer = true;
    bool Enabled = true;
    std::optional<std::string> Info;
};

// Adds the boss interface to the same fields, with its life-cycle calls left empty.
class TestBossAbility final : public TestAbility, public Battle::IBossPlayerAbility {
public:
    ~TestBossAbility() override;
    void Initialize() override {}
    Model::Configs::AbilityInfoConfig* AbilityInfo() const override { return nullptr; }
    // This method hides the field of the same name, hence the qualified access; a test holding a
    // TestBossAbility must also write TestAbility::Cooldown to set it. NormalizedCooldown returns
    // the same value.
    FixMath::F64 Cooldown() const override { return TestAbility::Cooldown; }
    void SetCurrentCooldown(FixMath::F64) override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void StartBattle() override {}
};

class TestAbilities final : public Battle::PlayerAbilitiesSystem {
public:
    ~TestAbilities() override;
    // Stands alone: no abilities of its own to make.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDown() override {}
    // Counts every request, including those that find nothing and return null, so a test can tell
    // whether callers look an ability up again or keep it.
    Battle::IPlayerAbility* GetPlayerAbility(const std::string& key) override {
        ++Lookups;
        auto found = Abilities.find(key);
        return found == Abilities.end() ? nullptr : found->second;
    }
    // The pointers are not owned: the test keeps each ability alive for as long as it can be
    // looked up.
    std::map<std::string, Battle::IPlayerAbility*> Abilities;
    int32_t Lookups = 0;
};

// Counts its life-cycle calls, so a test can check that Initialize, Update and TearDown arrive as
// often as expected.
class TestAbilitySettings final : public Client::AbstractPlayerAbilitySettings {
public:
    explicit TestAbilitySettings(std::string name) : name_(std::move(name)) {}
    ~TestAbilitySettings() override;
    std::string AbilityName() const override { return name_; }
    void Initialize() override { ++Initialized; }
    void Update() override { ++Updated; }
    void TearDown() override { ++TornDown; }
    int32_t Initialized = 0;
    int32_t Updated = 0;
    int32_t TornDown = 0;

private:
    std::string name_;
};

// The boss, library and missions clients and the auto battle switch, writing their calls.
class RecordingModeClients final : public Client::IBossBattleStarter,
                                   public Client::ILibraryBattleStarter,
                                   public Client::IMissionsManager2Client,
                                   public Client::IAutoBattle {
public:
    explicit RecordingModeClients(std::vector<std::string>& calls) : calls_(calls) {}
    ~RecordingModeClients() override;
    void StartBattle() override { calls_.push_back("StartBattle"); }
    void SetupForBattle(bool adReplayUsed, bool second) override {
        // to_string turns a bool into a digit, so SetupForBattle(true, false) is logged as
        // "SetupForBattle 1 0".
        calls_.push_back("SetupForBattle " + std::to_string(adReplayUsed) + " " + std::to_string(second));
    }
    Battle::Unit* CurrentBattleBossUnit() const override { return BossUnit; }
    const Model::Configs::BossConfig* CurrentBattleBossConfig() const override { return BossConfig; }
    void StartCurrentLevel() override { calls_.push_back("StartCurrentLevel"); }
    Meta::Modes::MissionsDifficultyMode CurrentDifficultyMode() const override { return Difficulty; }
    // Logs the mode's number but leaves Difficulty alone; a test that wants CurrentDifficultyMode
    // to follow sets the field itself.
    void SelectMission(Meta::Modes::MissionsDifficultyMode difficultyMode) override {
        calls_.push_back("SelectMission " + std::to_string(static_cast<int32_t>(difficultyMode)));
    }
    bool IsAvailable() const override { return AutoAvailable; }
    bool IsEnabled() const override { return AutoEnabled; }
    void SetIsEnabled(bool value) override;
    int32_t TicketCount() const override { return Tickets; }
    int32_t AddEnabledChanged(std::function<void()> handler) override;
    // Erasing a handle that is unknown or already removed does nothing.
    void RemoveEnabledChanged(int32_t handle) override { changed_.erase(handle); }
    void Stop() override { calls_.push_back("Stop"); }
    // Lets a test check that listeners have been taken off again.
    size_t EnabledChangedListeners() const { return changed_.size(); }

    Battle::Unit* BossUnit = nullptr;
    const Model::Configs::BossConfig* BossConfig = nullptr;
    Meta::Modes::MissionsDifficultyMode Difficulty{};
    bool AutoAvailable = true;
    // Writing this field directly neither logs nor notifies; SetIsEnabled does both.
    bool AutoEnabled = false;
    int32_t Tickets = 3;

private:
    // A reference to the fixture's log, which has to outlive this object.
    std::vector<std::string>& calls_;
    // Keyed by rising handles, so handlers run in the order in which they were added.
    std::map<int32_t, std::function<void()>> changed_;
    int32_t next_ = 0;
};

class BattleHudFixture : public ScreensFixture {
protected:
    BattleHudFixture();
    ~BattleHudFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The HUD template's copy, built inactive; Show makes it active.
    Platform::SceneNode& Hud() { return *hud_; }
    Platform::SceneNode& HudAt(const std::string& path);
    template <class T>
    std::shared_ptr<T> View(const std::string& path) {
        // An unknown path throws in HudAt before any component is asked for.
        return HudAt(path).GetComponent<T>();
    }
    void Show(const std::string& path);
    void Hide(const std::string& path);
    void ShowHud();
    // Reports the node's own flag, so it can be true while a parent is hidden.
    bool Active(const std::string& path) { return HudAt(path).ActiveSelf(); }
    // The commands queued for the battle, as "step:name value".
    std::vector<std::string> Queued() const;
    void SetCanStart(bool canStart);
    // Whether a shown label anywhere in the scene has the text.
    bool Shows(const std::string& text);

    // Declared ahead of the fakes that point to it, so it is destroyed after them.
    std::vector<std::string> calls_;
    std::shared_ptr<Client::Tests::FakeBattleService> battleService_;
    // Made with the fixture rather than in SetUp, so abilities can be filled in before SetUp
    // registers it.
    std::shared_ptr<TestAbilities> abilities_ = std::make_shared<TestAbilities>();
    std::shared_ptr<RecordingModeClients> modes_;
    std::shared_ptr<Battle::CommandsSystem> commands_;
    std::shared_ptr<Battle::TestKit::FakeBattlefieldService> battlefield_;
    // Set by SetUp and cleared by TearDown; Hud dereferences it unchecked, whereas HudAt throws
    // while it is null.
    Platform::SceneNode* hud_ = nullptr;
    // Raised by Listener, one for each EventInterruptingBattle; returned_ does the same for
    // EventReturnedFromBattleSettings.
    int32_t interrupted_ = 0;
    int32_t returned_ = 0;

private:
    // Defined in the source file, which is why the constructor and destructor live there too.
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace ScreenTests
