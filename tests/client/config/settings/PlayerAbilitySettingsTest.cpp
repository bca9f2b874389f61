#include "client/config/settings/PlayerAbilitySettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/input/CommandsSystem.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BusEvents.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "battle/kit/BattleTestKit.h"
#include "meta/army/PlayerManager.h"
#include "platform/input/Input.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

namespace {

// Reads counts how often the saved position is fetched, which is how a test shows that it is read
// only once.
class StandInPlayer final : public Meta::Managers::PlayerManager {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    int32_t CurrentLevel() override { return Level; }
    Meta::Vector3 FlagPosition() override {
        ++Reads;
        return Saved;
    }

    int32_t Level = 1;
    int32_t Reads = 0;
    Meta::Vector3 Saved{1.0F, 0.0F, 2.0F};
};

// Each answer is a plain field, and the defaults describe a valid tap, so a test spoils one
// condition by changing one field.
class StandInWorld final : public IFlagPlacementWorld {
public:
    bool IsBattleState() const override { return Battle; }
    bool IsPointerOverUIObject() const override { return OverUi; }
    std::optional<Platform::Vector3> RaycastPointer(int32_t layerMask) const override {
        LastMask = layerMask;
        return Hit;
    }
    // Bounds of x in [-5, 5].
    Platform::Vector3 GetClosestPointToFlagBounds(Platform::Vector3 point) const override {
        // Only x is limited: (9, 0, 1) becomes (5, 0, 1).
        point.x = std::clamp(point.x, -5.0f, 5.0f);
        return point;
    }

    bool Battle = true;
    bool OverUi = false;
    std::optional<Platform::Vector3> Hit = Platform::Vector3{1.5f, 0.0f, -2.25f};
    // Mutable because RaycastPointer is const but has to record the mask it was given.
    mutable int32_t LastMask = 0;
};

struct FlagListener {
    void OnPlaced(const BusEvents::Abilities::EventAbilityFlagPlaced&) { ++Heard; }
    int32_t Heard = 0;
};


class PlayerAbilityFlagTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        PlayerAbilityFlagSettings::Reset();
        auto& locator = ServiceLocator::Instance();
        // The locator and the bus are process-wide, so services and subscriptions left by an
        // earlier test are dropped first.
        locator.Wipe();
        ServiceBus::Instance().Wipe();
        locator.Register<Battle::IBattleServiceBus>(std::make_shared<Battle::BattleServiceBus>());
        locator.Register<Meta::Managers::ILogger>(std::make_shared<Battle::TestKit::RecordingLogger>());
        locator.Register<Battle::BattleTimeManager>(std::make_shared<Battle::BattleTimeManager>());
        // With no battle systems to run, the tests look only at the commands that were queued.
        locator.Register<Battle::SystemsManager::GetSystemsDelegate>(std::make_shared<Battle::SystemsManager::GetSystemsDelegate>(
            [] { return std::vector<std::shared_ptr<Battle::IBaseSystem>>(); }));
        locator.Register<Battle::BattlefieldService>(std::make_shared<Battle::TestKit::FakeBattlefieldService>());
        locator.RegisterInterface<Battle::IBattlefieldActivity, Battle::BattlefieldService>();
        // This type and the next are registered without an instance, so the locator has to build
        // them; they come after the bus, logger, time and battlefield services.
        locator.Register<Battle::SystemsManager>();
        locator.Register<Battle::CommandsSystem>();
        locator.Register<Meta::Managers::PlayerManager>(std::shared_ptr<Meta::Managers::PlayerManager>(player_));
        locator.Register<IFlagPlacementWorld>(std::shared_ptr<IFlagPlacementWorld>(world_));
        commands_ = locator.GetInstance<Battle::CommandsSystem>();
        // The bus gets the address of a fixture member, so the wipe in TearDown must come before
        // the fixture is destroyed.
        ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventAbilityFlagPlaced>(&listener_, &FlagListener::OnPlaced);
        // Sets bit 8, a mask of 256, so a test can check that this very value reaches the raycast.
        settings_.targetLayer_ = 1 << 8;
        settings_.Initialize();
    }
    void TearDown() override {
        // The settings go first, while the locator and the bus still hold their entries, and the
        // engine goes last.
        settings_.TearDown();
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        PlayerAbilityFlagSettings::Reset();
        HeadlessEngineFixture::TearDown();
    }

    // One frame with the event, then the button's per-frame update, as the HUD runs it.
    void Frame(std::optional<Platform::InputEvent::Kind> kind = std::nullopt, double dt = 0.02) {
        // The event is injected before the frame runs, so the frame delivers it and the Update
        // that follows can see it.
        if (kind) {
            Platform::InputEvent event;
            event.EventKind = *kind;
            event.Position = {100.0f, 200.0f};
            Platform::Input::Current()->Inject(event);
        }
        RunFrames(1, dt);
        settings_.Update();
    }
    // The time from press to release is (heldFrames + 1) * dt, because the release takes a frame
    // of its own. With the default dt, two held frames give 0.06 s.
    void Press(int32_t heldFrames, double dt = 0.02) {
        Frame(Platform::InputEvent::Kind::PointerDown, dt);
        for (int32_t i = 0; i < heldFrames; ++i) Frame(std::nullopt, dt);
        Frame(Platform::InputEvent::Kind::PointerUp, dt);
    }
    // Turns the queue into texts such as "1:use flag", in the queue's order. Positions are written
    // as raw fixed-point integers, so the comparison is exact. Commands of other types are left
    // out.
    std::vector<std::string> Scheduled() const {
        std::vector<std::string> names;
        for (const auto& [step, list] : commands_->CommandsQueue) {
            for (const auto& command : list) {
                if (auto* flag = dynamic_cast<Battle::PlaceFlagCommand*>(command.get())) {
                    names.push_back(std::to_string(step) + ":flag " + std::to_string(flag->Position().RawX) + " " +
                                    std::to_string(flag->Position().RawZ));
                } else if (auto* use = dynamic_cast<Battle::UseAbilityCommand*>(command.get())) {
                    names.push_back(std::to_string(step) + ":use " + use->Key());
                }
            }
        }
        return names;
    }

    std::shared_ptr<StandInPlayer> player_ = std::make_shared<StandInPlayer>();
    std::shared_ptr<StandInWorld> world_ = std::make_shared<StandInWorld>();
    std::shared_ptr<Battle::CommandsSystem> commands_;
    FlagListener listener_;
    PlayerAbilityFlagSettings settings_;
};

TEST_F(PlayerAbilityFlagTest, ATapSchedulesThePlaceThenTheAbilityForTheNextStepAndTellsTheBus) {
    Press(2);
    // 1.5 and -2.25 times 2^32, for step 0 + 1.
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{"1:flag 6442450944 -9663676416", "1:use flag"}));
    EXPECT_EQ(listener_.Heard, 1);
    EXPECT_EQ(world_->LastMask, 1 << 8);
    EXPECT_EQ(PlayerAbilityFlagSettings::FlagPosition(), (Platform::Vector3{1.5f, 0.0f, -2.25f}));
}

TEST_F(PlayerAbilityFlagTest, ATapOutsideTheBoundsLandsOnTheirNearestPoint) {
    world_->Hit = Platform::Vector3{9.0f, 0.0f, 1.0f};
    Press(0);
    EXPECT_EQ(PlayerAbilityFlagSettings::FlagPosition(), (Platform::Vector3{5.0f, 0.0f, 1.0f}));
}

TEST_F(PlayerAbilityFlagTest, PressesThatAreNoTapsPlaceNothing) {
    // The arrange member is a plain function pointer, so the lambdas in the table must not
    // capture; they get the world and the settings as arguments.
    struct Case {
        const char* name;
        void (*arrange)(StandInWorld&, PlayerAbilityFlagSettings&);
        int32_t heldFrames;
    };
    const Case cases[] = {
        // 0.18 s of real time between the press and the release.
        {"held longer than the click delay", [](StandInWorld&, PlayerAbilityFlagSettings&) {}, 8},
        {"missing the target layers", [](StandInWorld& w, PlayerAbilityFlagSettings&) { w.Hit.reset(); }, 0},
        {"in another game state", [](StandInWorld& w, PlayerAbilityFlagSettings&) { w.Battle = false; }, 0},
        {"over blocking UI", [](StandInWorld& w, PlayerAbilityFlagSettings&) { w.OverUi = true; }, 0},
        {"while blocked", [](StandInWorld&, PlayerAbilityFlagSettings& s) { s.IsBlocked = true; }, 0},
    };
    // The world is reset by assigning to the existing object, because the locator holds that same
    // object and a new one would not reach the button. The queue is not cleared between cases, so
    // each check also covers the ones before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *world_ = StandInWorld();
        settings_.IsBlocked = false;
        c.arrange(*world_, settings_);
        Press(c.heldFrames);
        EXPECT_TRUE(Scheduled().empty());
        EXPECT_EQ(listener_.Heard, 0);
    }
}

TEST_F(PlayerAbilityFlagTest, APressJustWithinTheClickDelayStillCounts) {
    // Seven held frames give 8 * 0.02 s, below the delay of 0.175 s; one more frame gives 0.18 s
    // and is refused in the test above.
    Press(7);  // 0.16 s
    EXPECT_EQ(Scheduled().size(), 2u);
}

TEST_F(PlayerAbilityFlagTest, ThePositionIsReadFromThePlayerRecordOncePerProcess) {
    EXPECT_EQ(PlayerAbilityFlagSettings::FlagPosition(), (Platform::Vector3{1.0f, 0.0f, 2.0f}));
    // The record changes after the first read. The second instance must still report the old
    // position, and the count of 1 covers both Initialize calls.
    player_->Saved = Meta::Vector3{7.0F, 0.0F, 7.0F};
    PlayerAbilityFlagSettings second;
    second.Initialize();
    EXPECT_EQ(PlayerAbilityFlagSettings::FlagPosition(), (Platform::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(player_->Reads, 1);
}

TEST_F(PlayerAbilityFlagTest, TheButtonShowsAboveTheLevelOrOncePlacedWhileAutoUseNeedsAtLeastItsLevel) {
    // Both thresholds are 2 here, which brings out the difference: at level 2 the button's test, 2
    // > 2, fails while the auto-use test, 2 >= 2, holds.
    PlayerAbilityAutoUse autoUse;
    autoUse.enableLevel_ = 2;
    player_->Level = 2;
    EXPECT_FALSE(settings_.IsUICondition());
    EXPECT_TRUE(autoUse.IsEnabled());
    player_->Level = 3;
    EXPECT_TRUE(settings_.IsUICondition());
    player_->Level = 2;
    // The tap is handled although the button's condition is false, and the placed flag then makes
    // the condition true at the same level.
    Press(0);
    EXPECT_TRUE(settings_.IsUICondition());
    player_->Level = 1;
    EXPECT_FALSE(autoUse.IsEnabled());
}

TEST(PlayerAbilitySettings, NamesAndTheHeroSettingsDoNothing) {
    PlayerAbilityFlagSettings flag;
    PlayerAbilityUseHeroSettings hero;
    EXPECT_EQ(flag.AbilityName(), "flag");
    EXPECT_EQ(hero.AbilityName(), "hero");
    // The two timing tests rest on this value lying between 0.16 and 0.18 s, so changing it means
    // choosing new frame counts there.
    EXPECT_FLOAT_EQ(flag.clickDelay_, 0.175f);
    EXPECT_EQ(flag.enableLevel_, 2);
}

}  // namespace
}  // namespace Client::Tests
