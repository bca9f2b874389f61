// The battle HUD's header, money view and regression panel on the client side of the harness,
// over the device's meta: they follow campaign and boss battles as those are fought,
// and no step's hash moves.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "ClientMetaFixture.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/WarModeControllers.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/screens/UIArmy.h"
#include "client/ui/screens/UIArmyInfoControllerAutoTest.h"
#include "client/ui/screens/UIMoneyFromBattlefield.h"
#include "client/util/format/TimeSpanFormat.h"
#include "config/IConfigManager.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/Engine.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"

namespace Client::Tests {
namespace {

// Compares the header's counts with the battle's right after each unit is disposed of: the
// header's own handlers ran first, as they subscribed first.
struct CountProbe {
    // Mismatches are only counted here and judged by the test after the run. The number of checks
    // matters as well, since zero mismatches prove nothing if no unit was ever disposed of.
    void OnDisposed(const Battle::EventUnitDisposed&) {
        const auto battle = ServiceLocator::Instance().GetInstance<BattleServiceClient>();
        ++checks;
        if (player->Text() != std::to_string(battle->PlayerUnitsCount()) ||
            enemy->Text() != std::to_string(battle->EnemyUnitsCount()))
            ++mismatches;
    }
    // Units created and not yet disposed of, from before the first one.
    void OnCreatedLive(const Battle::EventUnitCreated&) { ++live; }
    void OnDisposedLive(const Battle::EventUnitDisposed&) { --live; }
    // The same label objects the header writes to. Play fills them in once the HUD is built,
    // before OnDisposed is subscribed.
    std::shared_ptr<Platform::Label> player, enemy;
    int checks = 0;
    int mismatches = 0;
    int live = 0;
};

// What the HUD built on the client side shows, read each frame.
struct Hud {
    // Null until Build has run, so the frame callbacks test it, or the money view, before they
    // read anything else.
    std::shared_ptr<UIArmy> army;
    std::shared_ptr<Platform::Label> playerCount, enemyCount, bossCount, arenaPlayerCount;
    std::shared_ptr<UIArmyTimerView> defaultTimer, arenaTimer, bossTimer;
    std::shared_ptr<Platform::Label> defaultTimerText, arenaTimerText, bossTimerText;
    std::shared_ptr<UIMoneyFromBattlefield2> money;
    std::shared_ptr<UIArmyInfoControllerAutoTest> panel;
    // Plain pointers to nodes made through the engine, set by Build and null before it.
    Platform::SceneNode* header = nullptr;
    Platform::SceneNode* moneyContent = nullptr;
    // The campaign's counters go to a container marked not visible.
    bool hideCampaignContainer = false;
};

// Builds a small HUD from bare nodes, attaches it to the client side of a harness run and puts
// back what it replaced. Play runs Build as part of the wiring, so the HUD exists before the war
// starts, switches the header on before frame 1 and then passes each frame index to the test.
// Tests look only at the Hud struct, whose labels and views are the very objects the HUD works
// with.
class BattleHudHashTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        // The bundles are copied into the installed engine's package folder, so the base fixture
        // is set up first. The back end this replaces is kept for TearDown.
        previousBundles_ = BattleHashHarness::InstallUnitBundles();
        // The effect pools are cleared at both ends of a test, so that pooled effects do not carry
        // over into the next one.
        VfxService::ClearPoolsForTests();
        Platform::RegisterPlatformUiComponentTypes();
        Platform::RegisterPlatformSceneComponentTypes();
        RegisterSettingsAssetTypes();
        RegisterBattleHudHeaderTypes();
        // Puts the test's own reward source in place, which lets a test change the reached reward
        // while the battle runs.
        previousBoss_ = IBossDamageReward::Install(boss_);
    }
    void TearDown() override {
        IBossDamageReward::Install(previousBoss_);
        ServiceLocator::Instance().Wipe();
        // Build made the fixture's locator the parent of this process-wide one. The link is cut
        // before the base TearDown, so no pointer to the fixture's locator stays behind.
        ServiceLocator::Instance().SetParent(nullptr);
        Platform::AssetBundles::Install(previousBundles_);
        VfxService::ClearPoolsForTests();
        ClientMetaFixture::TearDown();
    }

    // The caller shares ownership of the component, so it can give it its parts afterwards and
    // still read it when the run is over.
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        Engine().AddComponent(node, component);
        return component;
    }
    // Names such as "Content" and "Player" repeat across the branches. That does no harm here, as
    // the builder keeps references and never looks a node up by name.
    Platform::SceneNode& Child(Platform::SceneNode& parent, const std::string& name) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent);
        return node;
    }
    std::shared_ptr<Platform::Label> Text(Platform::SceneNode& parent, const std::string& name) {
        return Add<Platform::Label>(Child(parent, name));
    }
    // The count label goes both to the view and, through the out parameter, to a field of Hud, so
    // a test reads exactly the text the view writes.
    std::shared_ptr<UIArmyInfoView> View(Platform::SceneNode& parent, const std::string& name,
                                         std::shared_ptr<Platform::Label>& count) {
        auto& node = Child(parent, name);
        count = Text(node, "Count");
        auto view = Add<UIArmyInfoView>(node);
        view->SetParts(count, nullptr);
        return view;
    }
    // Works as View does: the caption label is handed back through the out parameter, and the
    // timer view is the return value.
    std::shared_ptr<UIArmyTimerView> Timer(Platform::SceneNode& parent, std::shared_ptr<Platform::Label>& text) {
        auto& node = Child(parent, "Timer");
        text = Text(node, "Text");
        auto timer = Add<UIArmyTimerView>(node);
        timer->SetCaption(text);
        return timer;
    }
    // A resource of another type comes back as null, because the cast checks the type that was
    // loaded.
    template <class T>
    std::shared_ptr<const T> Template(const std::string& name) {
        return std::dynamic_pointer_cast<const T>(Engine().LoadResource("UI/Tests/" + name));
    }

    // The header, the money view and the panel, built where the screen would hold them.
    void Build(Hud& hud) {
        // With the fixture's locator as parent, the HUD can reach the fixture's meta services as
        // well as those of the battle.
        ServiceLocator::Instance().SetParent(&Locator());
        auto& root = Engine().CreateNode("BattleHud");
        // The root stays inactive while the tree is put together. Play activates it before frame
        // 1, when every controller already has its parts.
        Engine().SetActive(root, false);
        auto& content = Child(root, "Content");
        auto& def = Child(content, "Default");
        auto& defContent = Child(def, "Content");
        auto defaultController = Add<UIArmyInfoController>(def);
        // The inner assignment keeps the timer view for the tests, while the same call to Timer
        // fills in the text label.
        defaultController->SetBaseParts(&defContent, hud.defaultTimer = Timer(defContent, hud.defaultTimerText));
        // C++ leaves the order of evaluating these arguments open, so the sibling nodes may be
        // created in any order. Nothing here depends on their position.
        defaultController->SetParts(View(defContent, "Player", hud.playerCount), View(defContent, "Enemy", hud.enemyCount),
                                    &Child(defContent, "Vs"), nullptr);
        auto& arena = Child(content, "Arena");
        auto& arenaContent = Child(arena, "Content");
        auto arenaController = Add<UIArmyInfoControllerArena>(arena);
        arenaController->SetBaseParts(&arenaContent, hud.arenaTimer = Timer(arenaContent, hud.arenaTimerText));
        // The arena header uses a portrait view, so it is built by hand instead of through View.
        // Only the player's side is given; the other parts stay null.
        auto arenaPlayer = Add<UIArmyInfoViewPortrait>(Child(arenaContent, "Player"));
        hud.arenaPlayerCount = Text(*arenaPlayer->Node(), "Count");
        arenaPlayer->SetParts(hud.arenaPlayerCount, nullptr);
        arenaController->SetParts(arenaPlayer, nullptr, nullptr);
        auto& boss = Child(content, "Boss");
        auto& bossContent = Child(boss, "Content");
        auto bossController = Add<UIArmyInfoControllerBoss>(boss);
        bossController->SetBaseParts(&bossContent, hud.bossTimer = Timer(bossContent, hud.bossTimerText));
        // The boss header gets a count for the player's units only, and a damage label where the
        // campaign header has the enemy's view.
        bossController->SetParts(View(bossContent, "Player", hud.bossCount), Text(bossContent, "Damage"), {}, 0, 1, 0.2f);
        auto& panel = Child(content, "AutoTest");
        auto& panelContent = Child(panel, "Content");
        hud.panel = Add<UIArmyInfoControllerAutoTest>(panel);
        // The regression panel is given no timer.
        hud.panel->SetBaseParts(&panelContent, nullptr);
        UIArmyInfoControllerAutoTest::Parts panelParts;
        // Both sides use the same bar template, looked up under the side's name.
        panelParts.hpBarTemplates = {{"Player", Template<Platform::NodeTemplate>("UnitHpBar")},
                                     {"Enemy", Template<Platform::NodeTemplate>("UnitHpBar")}};
        panelParts.hpBarParent = Child(panelContent, "HpBars").Handle();
        panelParts.cooldownBarTemplate = Template<Platform::NodeTemplate>("HeroCooldownBar");
        panelParts.cooldownBarParent = Child(panelContent, "CooldownBars").Handle();
        hud.panel->SetParts(panelParts);
        hud.army = Add<UIArmy>(root);
        // The parts are matched by position. The two empty entries keep the arena, boss and panel
        // controllers in their own places.
        hud.army->SetParts(&content, {defaultController, {}, {}, arenaController, bossController, hud.panel});

        hud.header = &root;
        // The money view listens from the set-up on; the header is shown with the battle screen.
        auto& moneyRoot = Engine().CreateNode("BattleMoney");
        auto& money = Child(moneyRoot, "Money");
        auto& moneyContent = Child(money, "Content");
        UIMoneyFromBattlefield2::Parts parts;
        parts.content = moneyContent.Handle();
        parts.battleMoneyTemplate = Template<Platform::NodeTemplate>("BattleMoneyCounter");
        parts.moneyTemplate3 = Template<Platform::NodeTemplate>("BattleMoneyLabel");
        parts.containerDefault.ParentTransform = moneyContent.Handle();
        // Read once, while building, so a test must set the flag on its Hud before it calls Play.
        // The campaign entry comes on top of the default container, and its false marks it as not
        // visible.
        if (hud.hideCampaignContainer)
            parts.containers.push_back({Meta::Modes::BattleMode::Campaign, false, moneyContent.Handle()});
        // Kept so that a test can check whether the content was ever switched on.
        hud.moneyContent = &moneyContent;
        hud.money = Add<UIMoneyFromBattlefield2>(money);
        hud.money->SetParts(parts);
    }

    // Runs the record at a steady 0.02 s with four workers, for at most 6000 frames. The Hud and
    // the probe are held by reference and must outlive the call. A caller that passes a probe has
    // to unsubscribe it afterwards, since nothing here does so.
    HashRun Play(const std::string& record, Hud& hud, const std::function<void(int32_t)>& eachFrame,
                 CountProbe* probe = nullptr) {
        return BattleHashHarness::Play(record, {0.02}, 4, 6000,
                                       [&](int32_t frame) {
                                           if (frame == 1) {
                                               // Activation comes before the probe's subscription,
                                               // so the header's handlers are ahead of it in line.
                                               // The other way round, the probe would read the
                                               // labels before the header had updated them for that
                                               // unit.
                                               Engine().SetActive(*hud.header, true);
                                               if (probe != nullptr)
                                                   ServiceBus::Instance().Subscribe<Battle::EventUnitDisposed>(
                                                       probe, &CountProbe::OnDisposed);
                                           }
                                           // The test's callback is called for frames 0 and 1 too.
                                           // Tests that need a header which has already run
                                           // through a frame start at frame 2.
                                           eachFrame(frame);
                                       },
                                       [&](Meta::Core::ServiceLocation::IServiceLocator&) {
                                           Build(hud);
                                           if (probe == nullptr) return;
                                           // The labels exist only once Build has returned, so
                                           // they are copied here and not when the probe is made.
                                           probe->player = hud.playerCount;
                                           probe->enemy = hud.enemyCount;
                                           auto& bus = ServiceBus::Instance();
                                           // These two are subscribed during the wiring, not at
                                           // frame 1, so that units created at the start of the
                                           // battle are counted. Subscribing later would leave the
                                           // live count too low for the rest of the run.
                                           bus.Subscribe<Battle::EventUnitCreated>(probe, &CountProbe::OnCreatedLive);
                                           bus.Subscribe<Battle::EventUnitDisposed>(probe, &CountProbe::OnDisposedLive);
                                       });
    }
    // The money view's counters are keyed by currency, and this is the key the tests look up.
    std::string SoftKey() { return Get<Meta::Managers::CurrencyAlias>().Soft()->Key(); }

    std::shared_ptr<SettableBossDamageReward> boss_ = std::make_shared<SettableBossDamageReward>();

private:
    // What SetUp replaced, held until TearDown installs it again.
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<IBossDamageReward> previousBoss_;
};

// Checks the header, the money view and the hidden panel against the battle's own state before
// each frame of the war, and afterwards that the war's end cleared the labels and bars.
TEST_F(BattleHudHashTest, ACampaignBattleCountsUnitsAndKillMoney) {
    Hud hud;
    CountProbe probe;
    bool labelsFlew = false;
    // Stays -1 if no soft currency counter ever appears, so the final check for more than zero
    // also proves that one was shown.
    int32_t shownMoney = -1;
    size_t mostHeroes = 0;
    const HashRun run = Play(
        "campaign_valley", hud,
        [&](int32_t frame) {
            if (frame < 2 || !hud.army) return;
            const auto battle = ServiceLocator::Instance().GetInstance<BattleServiceClient>();
            // Bars and labels are compared only while the war runs, because they are taken away
            // when it ends.
            if (!battle->IsWarRunning()) return;
            labelsFlew = labelsFlew || !hud.money->Labels().empty();
            const auto& counters = hud.money->Counters();
            if (auto soft = counters.find(SoftKey()); soft != counters.end()) {
                shownMoney = soft->second->CurrentMoney();
                // The counter must equal the battle's reward on every frame it is seen, so a value
                // that lags by a single frame already fails.
                EXPECT_EQ(shownMoney, battle->MoneyRewardFromBattle());
            }
            EXPECT_FALSE(hud.defaultTimer->IsVisible()) << "a campaign war has no time limit";
            // The hidden regression panel keeps a bar per live unit, and a cooldown bar per hero.
            const auto* battlefield = ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>()->CurrentBattlefield();
            size_t heroes = 0;
            for (const auto* unit : battlefield->Units) heroes += unit->IsHero() ? 1 : 0;
            // The probe's live count comes from the events alone, which makes it a source
            // independent of the panel's own list.
            EXPECT_EQ(static_cast<int>(hud.panel->HpBars().size()), probe.live);
            EXPECT_EQ(hud.panel->CooldownBars().size(), heroes);
            // The largest hero count is kept so that the test can show afterwards that the
            // cooldown bars were compared with something other than zero.
            mostHeroes = std::max(mostHeroes, heroes);
            for (const auto& [unit, bar] : hud.panel->HpBars()) {
                EXPECT_EQ(bar->Model(), unit);
                EXPECT_FALSE(bar->IsVisible()) << "the health bar switch reads 0 when unset";
            }
        },
        &probe);
    // The bus was given the address of a local probe, so all three subscriptions are dropped
    // before it goes out of scope. This stands ahead of the first ASSERT, which would leave the
    // test early.
    ServiceBus::Instance().Unsubscribe<Battle::EventUnitDisposed>(&probe, &CountProbe::OnDisposed);
    ServiceBus::Instance().Unsubscribe<Battle::EventUnitCreated>(&probe, &CountProbe::OnCreatedLive);
    ServiceBus::Instance().Unsubscribe<Battle::EventUnitDisposed>(&probe, &CountProbe::OnDisposedLive);
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    // Without at least one check, the zero mismatches below would hold trivially.
    EXPECT_GT(probe.checks, 0);
    EXPECT_EQ(probe.mismatches, 0);
    EXPECT_TRUE(labelsFlew);
    EXPECT_GT(shownMoney, 0);
    EXPECT_TRUE(hud.money->Labels().empty()) << "the war's end returns every label";
    EXPECT_GT(mostHeroes, 0u);
    EXPECT_TRUE(hud.panel->HpBars().empty()) << "no bar outlives the war";
    // An ASSERT, because the next line dereferences the pool root.
    ASSERT_NE(hud.money->PoolRoot(), nullptr);
    EXPECT_EQ(hud.money->PoolRoot()->Name(), "UIMoneyFromBattlefield2 Elements Pool");
}

TEST_F(BattleHudHashTest, MoneyIsOffOnceTheLastCampaignLevelWasCompleted) {
    // Set before Play builds the HUD, so the money view finds the campaign completed from the
    // start.
    Get<Meta::Managers::PlayerManager>().SetLastCompletedLevel(10000);
    Hud hud;
    bool anyMoney = false;
    const HashRun run = Play("campaign_valley", hud, [&](int32_t frame) {
        if (frame < 2 || !hud.money) return;
        // The flag latches, so a single frame with a label or with the content switched on fails
        // the test. ActiveSelf reads the node's own switch, whatever the state of its parents.
        anyMoney = anyMoney || !hud.money->Labels().empty() || hud.moneyContent->ActiveSelf();
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_FALSE(hud.money->IsMoneyEnabled());
    EXPECT_FALSE(anyMoney) << "no counter content and no label";
}

TEST_F(BattleHudHashTest, AHiddenContainerGetsNoCountersWhileLabelsStillFly) {
    Hud hud;
    // Has to be set before Play, because Build reads it only once.
    hud.hideCampaignContainer = true;
    bool labelsFlew = false;
    bool anyCounter = false;
    const HashRun run = Play("campaign_valley", hud, [&](int32_t frame) {
        if (frame < 2 || !hud.money) return;
        // Labels and counters are followed separately: the labels must turn up at some point,
        // while the counters must stay empty on every frame looked at.
        labelsFlew = labelsFlew || !hud.money->Labels().empty();
        anyCounter = anyCounter || !hud.money->Counters().empty();
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_TRUE(labelsFlew);
    EXPECT_FALSE(anyCounter);
}

TEST_F(BattleHudHashTest, ABossBattleShowsTimeLeftAndCountsTheReachedRewardStepNotKills) {
    Hud hud;
    // Takes the first row that pays soft currency, whichever that is. A row paying nothing could
    // not be told apart from the zero the counter shows before the reward is set.
    const auto* reward = [&]() -> const Model::Configs::BossBattleRewardConfig* {
        for (const auto& [key, row] : *Locator().GetInstance<Model::Configs::IConfigManager>()->BossBattleRewardTable()) {
            if (row->SoftReward() > 0) return row;
        }
        return nullptr;
    }();
    ASSERT_NE(reward, nullptr);
    // Holds the last value seen, so after the run it is what the counter showed at the end. It
    // stays -1 if the counter never appeared.
    int32_t softSeen = -1;
    int timerFrames = 0;
    bool playerCountOnly = true;
    std::optional<float> previous;
    const HashRun run = Play("boss_ash_golem", hud, [&](int32_t frame) {
        if (frame < 2 || !hud.army) return;
        const auto battle = ServiceLocator::Instance().GetInstance<BattleServiceClient>();
        // The cast gives null for a controller without a time limit, and such frames take the else
        // branch.
        const auto* limited = dynamic_cast<const Battle::TimeRestrictedWarModeController*>(battle->CurrentController());
        if (battle->IsWarRunning() && limited != nullptr) {
            // Inside the lambda a failed ASSERT leaves only this frame's callback, not the whole
            // test.
            ASSERT_TRUE(hud.bossTimer->IsVisible());
            // The boss header refreshes every frame, before that frame's step.
            if (previous) {
                // The text on show was written during the frame before, from the time left at that
                // frame's start. If 60.00 s was read before frame 300 and 59.98 s before frame
                // 301, the text checked before frame 301 must be the one for 60.00 s.
                EXPECT_EQ(hud.bossTimerText->Text(),
                          TimeSpanFormat::Format(
                              std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(*previous)), "mm\\:ss"));
                ++timerFrames;
            }
            // Stored after the comparison, as the value expected on the next frame. Time below
            // zero is clamped, so an overrun is expected to show as zero.
            previous = std::max(0.0f, limited->TimeRemaining().Float());
        } else {
            // Outside the war the chain is broken, so the first war frame has no older value to be
            // compared with.
            previous.reset();
        }
        playerCountOnly = playerCountOnly && hud.bossCount->Text() == std::to_string(battle->PlayerUnitsCount());
        const auto& counters = hud.money->Counters();
        const auto soft = counters.find(SoftKey());
        // This return comes ahead of the switch at frame 200, so the counter must exist by then or
        // the reward is never set.
        if (soft == counters.end()) return;
        // The reward is set between frames and the money view has not run since, so the counter
        // must still read 0 on frame 200 itself. That is why the check below includes 200. Later
        // frames are left unchecked, because the view picks the new step up only at its next read.
        if (frame == 200) boss_->reward = reward;
        softSeen = soft->second->CurrentMoney();
        if (frame <= 200) {
            EXPECT_EQ(softSeen, 0) << "kills leave the boss counters";
        }
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_GT(timerFrames, 0);
    EXPECT_EQ(softSeen, reward->SoftReward()) << "the reached step, read every 30th frame";
    EXPECT_TRUE(playerCountOnly);
}

}  // namespace
}  // namespace Client::Tests
