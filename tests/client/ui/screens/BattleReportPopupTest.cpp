// The battle report popups over the device's meta and a report filled by hand: each column's
// head by mode, the hero and boss panels, the rows and their roundings, the hint popup, and
// the details grid with its layouts, visible cells and percent bands.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/ServiceBus.h"
#include "client/features/player/AvatarCollection.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIPopupBattleReport.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "meta/army/HeroesManager.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/army/SquadData.h"

namespace ScreenTests {
namespace {

using namespace Client;
using Battle::BattleReportSessionMeta;
using Battle::BattleReportUnitType;
using Battle::CharacterGroup;
using Meta::Modes::BattleMode;

// The mode's report hook: the test fills both sides' labels.
class Starter final : public Battle::IBattleReportServiceSessionStarter {
public:
    // The mode is read from the field on each call, so it has to be set before the session starts.
    Meta::Modes::BattleMode GetMode() const override { return Mode; }
    void EnrichPlayerMeta(BattleReportSessionMeta& meta) override {
        // Calling an empty std::function throws, so a side with no callback simply keeps its
        // default labels.
        if (Player) Player(meta);
    }
    void EnrichEnemyMeta(BattleReportSessionMeta& meta) override {
        if (Enemy) Enemy(meta);
    }
    // Changes of the battle context add nothing here, so a report holds only what the test put
    // into it.
    void ContextChangedPlayer(BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(BattleReportSessionMeta&, const Battle::BattleContext&) override {}

    BattleMode Mode = BattleMode::Campaign;
    std::function<void(BattleReportSessionMeta&)> Player;
    std::function<void(BattleReportSessionMeta&)> Enemy;
};

// Builds an arena line-up. With heroLevel 0 the Hero field is left at its default, which the hero
// card test relies on for its level 0 case; otherwise the hero gets id 99 and cell -1, which lies
// off the grid.
Meta::Modes::PvpFormationSquad Formation(std::vector<Meta::Army::SquadData> squads, int32_t heroLevel = 0) {
    Meta::Modes::PvpFormationSquad formation;
    formation.Squads = std::move(squads);
    if (heroLevel > 0) formation.Hero = Meta::Army::SquadData(99, "ember_knight", heroLevel, -1);
    return formation;
}

// Registers the report service with what it needs, lets a test fill a session through Start and
// Squad, then opens a popup and reads its nodes by path. The order matters: Start comes before
// Squad or Session, and a popup has to be open before At and the helpers built on it.
class BattleReportPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        // The shared pointer is built from an empty owner, so it points at the bus singleton
        // without owning it, and dropping the registration never deletes the bus.
        locator.Register<Battle::IBattleServiceBus>(
            std::shared_ptr<Battle::IBattleServiceBus>(std::shared_ptr<void>(), &ServiceBus::Instance()));
        // The concrete collection is registered first, then the interface is mapped onto it.
        locator.Register<AvatarCollection>();
        locator.RegisterInterface<IAvatarCollection, AvatarCollection>();
        report_ = std::make_shared<BattleReportService>();
        locator.Register<BattleReportService>(report_);
        static_cast<void>(locator.GetInstance<BattleReportService>());
    }
    void TearDown() override {
        // The base fixture shuts down while the services are still registered; the locator is
        // wiped only afterwards, so nothing carries over to the next test.
        ScreensFixture::TearDown();
        ServiceLocator::Instance().Wipe();
    }

    // A new report; then squads and the special records by hand.
    void Start(BattleMode mode, std::function<void(BattleReportSessionMeta&)> player = {},
               std::function<void(BattleReportSessionMeta&)> enemy = {}) {
        // The starter is filled completely before StartNewSession receives it. An omitted callback
        // arrives empty and replaces the earlier one, so labels from a previous Start do not leak
        // into the new report.
        starter_.Mode = mode;
        starter_.Player = std::move(player);
        starter_.Enemy = std::move(enemy);
        report_->StartNewSession(starter_);
    }
    // Registers the guid and returns the session's own record, so figures written through the
    // reference are the ones the popup shows. Heroes and bosses use squad id -1 and are told apart
    // by type and key.
    BattleReportSessionSquad& Squad(CharacterGroup group, const std::string& guid, int32_t squadId,
                                    BattleReportUnitType type = BattleReportUnitType::Default, const std::string& key = "") {
        report_->RegisterGuid(guid, squadId, key, group, type);
        return *Session(group).GetReport(guid);
    }
    // Dereferences the session without a check, so a Start must have come first.
    BattleReportSession& Session(CharacterGroup group) { return *report_->GetSession(group); }

    // Opens the popup by its registered name and points popup_ at it. The result may be null,
    // which is why callers assert on it before using any path.
    std::shared_ptr<UIOverlayWindowBase> OpenReport() {
        UIManager::Instance()->ActivatePopupByName("Client.UIPopupBattleReport",
                                                   std::make_shared<UISetupPopupBattleReport>());
        Settle();
        popup_ = UIManager::Instance()->FindPopup<UIPopupBattleReport>();
        // Each console error fails the test without stopping it, so a broken layout or missing
        // resource shows up even when the texts happen to match.
        for (const auto& error : ConsoleErrors()) ADD_FAILURE() << error;
        return popup_;
    }
    // Opens the details directly, without the report popup and its button, and makes them the root
    // for At.
    std::shared_ptr<UIPopupBattleReportDetails> OpenDetails() {
        UIManager::Instance()->ActivatePopup<UIPopupBattleReportDetails>(std::make_shared<UISetupPopupBattleReportDetails>());
        Settle();
        auto details = UIManager::Instance()->FindPopup<UIPopupBattleReportDetails>();
        popup_ = details;
        return details;
    }
    // Paths are relative to the popup opened last. A test that reaches another popup by a click
    // has to reassign popup_ itself.
    Platform::SceneNode& At(const std::string& path) { return UiTests::NodeAt(*popup_->Node(), path); }
    // A node counts as shown only when its parents are active too, so a hidden panel hides
    // everything below it.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return At(path).GetComponent<Platform::Label>()->Text(); }
    UIPopupBattleReportStats& Column(const std::string& side) { return *At(side).GetComponent<UIPopupBattleReportStats>(); }
    // Checks all six heads of a column, so comparing the result with a single name also proves
    // that the other five are hidden.
    std::vector<std::string> ActiveHeads(const std::string& side) {
        std::vector<std::string> heads;
        for (const char* head : {"HeadPlayer", "HeadEnemy", "HeadCampaign", "HeadMissions", "HeadBoss", "HeadLibrary"}) {
            if (Shown(side + "/" + head)) heads.push_back(head);
        }
        return heads;
    }
    // Returns the errors logged after the given count. The min keeps the start iterator valid if
    // the list is shorter than that count, and the result is then empty.
    std::vector<std::string> ConsoleErrorsSince(size_t from) {
        auto errors = ConsoleErrors();
        return std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(std::min(from, errors.size())),
                                        errors.end());
    }

    std::shared_ptr<BattleReportService> report_;
    Starter starter_;
    // The root that At resolves paths against; null until a popup has been opened.
    std::shared_ptr<UIOverlayWindowBase> popup_;
};

TEST(BattleReportValueText, StatsRowsRoundUpAndCellsRoundHalvesToEven) {
    struct Case {
        float value;
        const char* stats;
        const char* cell;
    };
    // Stats rows round up, so 2.1 gives 3, while cells round to nearest with ties to even: 2.5
    // gives 2 but 3.5 gives 4. Both group digits in threes, and 12344.2 shows the two roundings
    // apart in a long number.
    const Case cases[] = {{2.1f, "3", "2"}, {2.5f, "3", "2"}, {3.5f, "4", "4"},
                          {0.0f, "0", "0"}, {12344.2f, "12 345", "12 344"}, {1234567.0f, "1 234 567", "1 234 567"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReportStatsValueText(c.value), c.stats) << c.value;
        EXPECT_EQ(ReportCellValueText(c.value), c.cell) << c.value;
    }
}

TEST_F(BattleReportPopupTest, TheEnemyColumnModeFollowsTheBattleModeAndOtherModesThrow) {
    struct Case {
        BattleMode mode;
        UIPopupBattleReportStats::Mode enemy;
    };
    using M = UIPopupBattleReportStats::Mode;
    // Several battle modes share one column mode: hard missions look like missions, the auto test
    // like the arena, and the boss auto test like the honor hunt. The player's side is Player for
    // each of them.
    const Case cases[] = {{BattleMode::Campaign, M::Campaign}, {BattleMode::Missions, M::Missions},
                          {BattleMode::MissionsHard, M::Missions}, {BattleMode::Arena, M::Enemy},
                          {BattleMode::AutoTest, M::Enemy}, {BattleMode::HonorHunt, M::Boss},
                          {BattleMode::AutoTestBoss, M::Boss}, {BattleMode::Library, M::Library}};
    for (const auto& c : cases) {
        Start(c.mode);
        EXPECT_EQ(UIPopupBattleReportStats::ModeOf(Session(CharacterGroup::Player)), M::Player);
        EXPECT_EQ(UIPopupBattleReportStats::ModeOf(Session(CharacterGroup::Enemy)), c.enemy);
    }
    // Replay has no enemy column, so only the enemy side throws; the player side resolves as in
    // the other modes.
    Start(BattleMode::Replay);
    EXPECT_EQ(UIPopupBattleReportStats::ModeOf(Session(CharacterGroup::Player)), M::Player);
    try {
        UIPopupBattleReportStats::ModeOf(Session(CharacterGroup::Enemy));
        // Reached only when ModeOf returned normally, which is the failing case here.
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("Unsupported mode: Replay"), std::string::npos) << e.what();
    }
}

TEST_F(BattleReportPopupTest, AnArenaReportShowsTwoPortraitsWithPowerAndEachSidesWinMarker) {
    Start(
        BattleMode::Arena, [](auto& meta) { meta.Player = Battle::BattleReportSessionPlayer("Ana", "avatar_1", 12345); },
        [](auto& meta) { meta.Player = Battle::BattleReportSessionPlayer("Bo", "avatar_2", 980); });
    // Only the player's session is marked as won, so the enemy's marker must stay hidden.
    Session(CharacterGroup::Player).SetWin(true);
    ASSERT_NE(OpenReport(), nullptr);
    EXPECT_EQ(ActiveHeads("Left"), std::vector<std::string>{"HeadPlayer"});
    EXPECT_EQ(ActiveHeads("Right"), std::vector<std::string>{"HeadEnemy"});
    EXPECT_EQ(Text("Left/HeadPlayer/Avatar/Name"), "Ana");
    // The power is grouped in threes, 12345 becoming 12 345, while 980 is too short to be split.
    EXPECT_EQ(Text("Left/HeadPlayer/Avatar/Power"), "12 345");
    EXPECT_EQ(Text("Right/HeadEnemy/Avatar/Name"), "Bo");
    EXPECT_EQ(Text("Right/HeadEnemy/Avatar/Power"), "980");
    EXPECT_TRUE(Shown("Left/HeadPlayer/Win"));
    EXPECT_FALSE(Shown("Right/HeadEnemy/Win"));
    EXPECT_TRUE(Shown("Right/PanelTotalArmy"));
}

TEST_F(BattleReportPopupTest, TheHeadsOfCampaignMissionsLibraryAndBoss) {
    struct Case {
        BattleMode mode;
        std::function<void(BattleReportSessionMeta&)> enemy;
        std::string head;
        std::vector<std::pair<std::string, std::string>> texts;
    };
    // The campaign level is shown as stored, 7 as 7, but the floor is stored from zero, so 3 is
    // shown as 4. The caption and the boss name are taken from the loaded data, so the
    // expectations follow it.
    const Case cases[] = {
        {BattleMode::Campaign, [](auto& meta) { meta.CampaignLevel = 7; }, "HeadCampaign", {{"HeadCampaign/Level", "7"}}},
        {BattleMode::Library, [](auto& meta) { meta.FloorLevel = 3; }, "HeadLibrary",
         {{"HeadLibrary/Floor", Localization::Get("caption_floor") + " 4"}}},
        {BattleMode::HonorHunt, [](auto& meta) { meta.BossId = "ash_golem"; }, "HeadBoss",
         {{"HeadBoss/Name", config_.Manager()->BossTable()->Item("ash_golem")->GetFullName()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        Start(c.mode, {}, c.enemy);
        ASSERT_NE(OpenReport(), nullptr);
        EXPECT_EQ(ActiveHeads("Left"), std::vector<std::string>{"HeadPlayer"});
        EXPECT_EQ(ActiveHeads("Right"), std::vector<std::string>{c.head});
        for (const auto& [path, text] : c.texts) EXPECT_EQ(Text("Right/" + path), text);
        const bool boss = c.mode == BattleMode::HonorHunt;
        // A boss replaces both the hero panel and the army panel, so these three checks always
        // flip together.
        EXPECT_EQ(Shown("Right/PanelBoss"), boss);
        EXPECT_EQ(Shown("Right/PanelHero"), !boss);
        EXPECT_EQ(Shown("Right/PanelTotalArmy"), !boss);
        // Closes the popup and lets two frames pass, so the next case opens its own popup over its
        // own session.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

TEST_F(BattleReportPopupTest, AMissionsHeadShowsTheSetTitleAndTheLevelOfItsLevels) {
    Start(BattleMode::Missions, {}, [](auto& meta) { meta.CampaignLevel = 2; });
    ASSERT_NE(OpenReport(), nullptr);
    EXPECT_EQ(ActiveHeads("Right"), std::vector<std::string>{"HeadMissions"});
    EXPECT_FALSE(Text("Right/HeadMissions/Name").empty());
    const std::string level = Text("Right/HeadMissions/Level");
    // Searching backwards from position 0 tests for a prefix. The total after the slash depends on
    // the configured set, so only the 2/ is fixed.
    EXPECT_EQ(level.rfind("2/", 0), 0U) << level;
    // A total of 0 would mean that the levels of the set were not found.
    EXPECT_NE(level, "2/0");
}

TEST_F(BattleReportPopupTest, ABossReportTakesTheLocalisedNameAndItsOwnRows) {
    Start(BattleMode::HonorHunt, {}, [](auto& meta) { meta.BossId = "ash_golem"; });
    // The record's key and the meta's BossId name the same boss: the meta feeds the head, the
    // record feeds the rows.
    auto& boss = Squad(CharacterGroup::Enemy, "boss", -1, BattleReportUnitType::Boss, "ash_golem");
    boss.DamageDealt = 1500.2f;
    boss.IncomingHeal = 2.1f;
    ASSERT_NE(OpenReport(), nullptr);
    // The name's localisation key is built around the boss id: ash_golem gives
    // boss_ash_golem_name.
    EXPECT_EQ(Text("Right/HeadBoss/Name"), Localization::Get("boss_ash_golem_name"));
    EXPECT_TRUE(Shown("Right/PanelHeroAndBossStats"));
    // Rows round up and group digits, so 1500.2 reads 1 501, and the heal of 2.1 in the third row
    // reads 3.
    EXPECT_EQ(Text("Right/PanelHeroAndBossStats/Row0/Value"), "1 501");
    EXPECT_EQ(Text("Right/PanelHeroAndBossStats/Row2/Value"), "3");
}

TEST_F(BattleReportPopupTest, UnknownHeroesAndBossesThrowWithTheirKeys) {
    struct Case {
        BattleMode mode;
        CharacterGroup group;
        BattleReportUnitType type;
        std::string key;
        std::string message;
    };
    const Case cases[] = {
        {BattleMode::Campaign, CharacterGroup::Player, BattleReportUnitType::Hero, "no_such_hero", "Unknown hero: no_such_hero"},
        {BattleMode::HonorHunt, CharacterGroup::Enemy, BattleReportUnitType::Boss, "no_such_boss", "Unknown boss: no_such_boss"},
    };
    // One popup over a valid report serves all the cases; each then calls SetContent on a column
    // directly, so the exception reaches the test.
    Start(BattleMode::Campaign);
    ASSERT_NE(OpenReport(), nullptr);
    for (const auto& c : cases) {
        // The boss id in the meta is a valid one, so in the boss case the failure has to come from
        // the record's unknown key and not from the head.
        Start(c.mode, {}, [](auto& meta) { meta.BossId = "ash_golem"; });
        Squad(c.group, "special", -1, c.type, c.key);
        try {
            Column(c.group == CharacterGroup::Player ? "Left" : "Right").SetContent(Session(c.group));
            ADD_FAILURE() << "no failure for " << c.key;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // And a boss id of the meta that names no row.
    Start(BattleMode::HonorHunt, {}, [](auto& meta) { meta.BossId = "gone"; });
    // Here no record is registered at all, so the unknown id in the meta must be enough to throw.
    EXPECT_THROW(Column("Right").SetContent(Session(CharacterGroup::Enemy)), Ember::ArgumentException);
}

TEST_F(BattleReportPopupTest, TheHeroCardTakesTheRightLevelAndIsGreyedWhenTheHeroDied) {
    auto& heroes = Get<Meta::Managers::HeroesManager>();
    // Read from the manager rather than written as a number, so the expectation follows whatever
    // profile the fixture loads.
    const int32_t savedLevel = heroes.GetLevel(Meta::Managers::HeroesManager::HeroKey("ember_knight"));
    struct Case {
        const char* name;
        BattleMode mode;
        CharacterGroup group;
        std::function<void(BattleReportSessionMeta&)> enemy;
        int32_t level;
    };
    // The level comes from a different source in each case: the save for the player, the
    // formation's hero for the enemy (6), the meta's HeroLevel when the formation has none (4).
    // The auto test reads the player's formation instead of the save, and with no hero in it the
    // level is 0.
    const Case cases[] = {
        {"player side: the saved level", BattleMode::Campaign, CharacterGroup::Player, {}, savedLevel},
        {"enemy side: the formation's hero", BattleMode::Arena, CharacterGroup::Enemy,
         [](auto& meta) { meta.PvpFormationSquad = Formation({}, 6); }, 6},
        {"enemy side: the meta's level", BattleMode::Arena, CharacterGroup::Enemy, [](auto& meta) { meta.HeroLevel = 4; }, 4},
        {"auto test: the formation on the player side too", BattleMode::AutoTest, CharacterGroup::Player, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player side gets a formation without a hero in every case, so the campaign case also
        // shows that the save is used although a formation is present.
        Start(c.mode, [](auto& meta) { meta.PvpFormationSquad = Formation({}, 0); }, c.enemy);
        auto& hero = Squad(c.group, "hero", -1, BattleReportUnitType::Hero, "ember_knight");
        // Killing only the enemy's hero covers both looks of the card: grey on the right, the
        // plain material on the left.
        hero.IsKilled = c.group == CharacterGroup::Enemy;
        ASSERT_NE(OpenReport(), nullptr);
        const std::string side = c.group == CharacterGroup::Player ? "Left" : "Right";
        ASSERT_TRUE(Shown(side + "/PanelHero/Available"));
        auto card = At(side + "/PanelHero/Available/Card").GetComponent<UIHeroCard>();
        EXPECT_EQ(card->Level(), c.level);
        // Level 0 hides the level node instead of showing a zero.
        EXPECT_EQ(Shown(side + "/PanelHero/Available/Card/Level"), c.level > 0);
        EXPECT_TRUE(card->IsFound());
        EXPECT_NE(card->Rarity(), nullptr);
        const std::string material = hero.IsKilled ? "UI/Grayscale" : "";
        EXPECT_EQ(At(side + "/PanelHero/Available/Card/Icon").GetComponent<Platform::Image>()->Material(), material);
        EXPECT_EQ(At(side + "/PanelHero/Available/Card/Frame").GetComponent<Platform::Image>()->Material(), material);
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

TEST_F(BattleReportPopupTest, ArmyRowsFollowTheirOrderAndColoursAndAHintPointsAtItsRow) {
    Start(BattleMode::Campaign);
    auto& a = Squad(CharacterGroup::Player, "a", 1);
    a.DamageDealt = 2.1f;
    a.UnitsCount = 4.0f;
    a.IncomingControlTime = 0.5f;
    auto& b = Squad(CharacterGroup::Player, "b", 2);
    b.DamageDealt = 10.0f;
    b.UnitsCount = 3.0f;
    ASSERT_NE(OpenReport(), nullptr);
    // The army rows add up both squads: 2.1 + 10 = 12.1 rounds up to 13, 4 + 3 units give 7, and a
    // control time of 0.5 gives 1. The two rows with no figures show 0.
    const std::vector<std::string> expected = {"13", "0", "7", "0", "1"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string row = "Left/PanelTotalArmy/Row" + std::to_string(i);
        EXPECT_EQ(Text(row + "/Value"), expected[i]) << row;
        // The row index has to match BattleReportOrderArmy, because that order decides which
        // figure and which hint a row carries.
        EXPECT_EQ(At(row).GetComponent<UIPopupBattleReportStatsElement>()->RecordType(),
                  UIPopupBattleReportStats::BattleReportOrderArmy[i]);
    }
    const auto colour = [this](const std::string& row) { return At(row).GetComponent<Platform::Image>()->GetColor(); };
    // Even rows share one colour and odd rows have another.
    EXPECT_EQ(colour("Left/PanelTotalArmy/Row0"), colour("Left/PanelTotalArmy/Row2"));
    EXPECT_EQ(colour("Left/PanelTotalArmy/Row0"), colour("Left/PanelTotalArmy/Row4"));
    EXPECT_NE(colour("Left/PanelTotalArmy/Row0"), colour("Left/PanelTotalArmy/Row1"));

    auto popup = At("Left/SimplePopup").GetComponent<UISimplePopup>();
    EXPECT_FALSE(popup->IsVisible());
    // The third row holds the unit count, so its hint must show the text for Count.
    auto hint = At("Left/PanelTotalArmy/Row2/Hint").GetComponent<UIButton>();
    hint->PerformNormalClick();
    EXPECT_TRUE(popup->IsVisible());
    // One hint popup serves the column, so it has to remember which button opened it.
    EXPECT_EQ(popup->OpenButton(), hint);
    EXPECT_EQ(Text("Left/SimplePopup/Message"),
              Localization::Get(UIBattleReportStyles::Instance()->GetLocalization(BattleReportRecordType::Count)));
}

TEST_F(BattleReportPopupTest, HeroRowsTakeTheOddColourOnEvenRows) {
    Start(BattleMode::Campaign);
    // Damage received is the second of the hero's rows, so the 7 is expected in Row1.
    Squad(CharacterGroup::Player, "hero", -1, BattleReportUnitType::Hero, "ember_knight").DamageReceived = 7.0f;
    ASSERT_NE(OpenReport(), nullptr);
    EXPECT_EQ(Text("Left/PanelHeroAndBossStats/Row1/Value"), "7");
    const auto colour = [this](int row) {
        return At("Left/PanelHeroAndBossStats/Row" + std::to_string(row)).GetComponent<Platform::Image>()->GetColor();
    };
    const auto armyEven = At("Left/PanelTotalArmy/Row0").GetComponent<Platform::Image>()->GetColor();
    // Hero rows stripe the other way round from army rows: their row 0 differs from the army's row
    // 0, and their row 1 matches it.
    EXPECT_NE(colour(0), armyEven);
    EXPECT_EQ(colour(0), colour(2));
    EXPECT_EQ(colour(1), armyEven);
    // No hero was registered for the enemy, so its rows are hidden and the panel shows its empty
    // state.
    EXPECT_FALSE(Shown("Right/PanelHeroAndBossStats"));
    EXPECT_TRUE(Shown("Right/PanelHero/NotAvailable"));
}

TEST_F(BattleReportPopupTest, TheDetailsButtonOpensTheGridOfThePlayersBattlefieldSquads) {
    Start(BattleMode::Campaign);
    // This is a reference into the save itself. It is cleared first so that only the squads added
    // below can be matched with the report.
    auto& squads = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().BattlefieldSquads;
    squads.clear();
    // The last argument is the cell, 7 * row + column, so 8 is 7 * 1 + 1.
    squads.push_back(std::make_shared<Meta::Army::SquadData>(11, "footman", 2, 8));   // row 1, column 1
    squads.push_back(std::make_shared<Meta::Army::SquadData>(12, "archer", 1, 10));   // row 1, column 3
    squads.push_back(std::make_shared<Meta::Army::SquadData>(13, "footman", 1, 14));  // row 2, column 0
    Squad(CharacterGroup::Player, "a", 11).DamageDealt = 2.5f;
    Squad(CharacterGroup::Player, "b", 12).DamageDealt = 3.5f;
    Squad(CharacterGroup::Player, "c", 13).DamageDealt = 10.0f;
    // Its 1000 must not count towards the maximum either, or squad 13 with 10 would drop out of
    // the top band checked below.
    Squad(CharacterGroup::Player, "gone", 77).DamageDealt = 1000.0f;  // no such squad: dropped
    ASSERT_NE(OpenReport(), nullptr);
    At("Details").GetComponent<UIButton>()->PerformNormalClick();
    Settle();
    auto details = UIManager::Instance()->FindPopup<UIPopupBattleReportDetails>();
    ASSERT_NE(details, nullptr);
    // From here on the paths are resolved in the details, no longer in the report popup.
    popup_ = details;

    // A fresh player fights on the 5 × 3 field: columns 1 to 5, rows 0 to 2.
    EXPECT_EQ(At("Scroll/Grid").GetComponent<Platform::GridLayoutGroup>()->ConstraintCount(), 5);
    // In a campaign there is no second side to switch to, so the tabs stay hidden.
    EXPECT_FALSE(Shown("Tabs"));
    const auto cell = [](int index) { return "Scroll/Grid/Cell" + std::to_string(index); };
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const int index = 7 * i + j;
            const bool record = index == 8 || index == 10 || index == 14;
            // A cell is shown when it lies on the field or holds a record. Cell 14 is in column 0,
            // outside the field, and appears only because squad 13 stood there.
            const bool visible = i < 3 && (record || (j >= 1 && j <= 5));
            EXPECT_EQ(Shown(cell(index)), visible) << index;
            if (visible) {
                // Empty cells on the field are drawn without content.
                EXPECT_EQ(Shown(cell(index) + "/Content"), record) << index;
            }
        }
    }
    // Cells round ties to even, so 2.5 reads 2 and 3.5 reads 4.
    EXPECT_EQ(Text(cell(8) + "/Content/Value"), "2");
    EXPECT_EQ(Text(cell(10) + "/Content/Value"), "4");
    EXPECT_EQ(Text(cell(14) + "/Content/Value"), "10");
    EXPECT_FALSE(Shown(cell(8) + "/Content/Percent"));
    const auto& styles = *UIBattleReportStyles::Instance();
    const auto grade = [&](int index) { return At(cell(index) + "/Content/Grade").GetComponent<Platform::Image>()->GetColor(); };
    // The band follows the place between the lowest and the highest value: 2.5 gives 0, 10 gives
    // 100, and 3.5 gives 1 / 7.5, about 13.3 percent.
    EXPECT_EQ(grade(8), styles.GetPercentColor(0.0f));
    EXPECT_EQ(grade(10), styles.GetPercentColor((3.5f - 2.5f) / (10.0f - 2.5f) * 100.0f));
    EXPECT_EQ(grade(14), styles.GetPercentColor(100.0f));
    // The popup opens on damage dealt without any record button being pressed.
    EXPECT_EQ(Text("SelectedRecord"), Localization::Get("caption_report_damage_dealt"));
}

TEST_F(BattleReportPopupTest, EqualValuesAreAllAtTheTopBandAndTheArenaDetailsOfferTheEnemyTab) {
    Start(BattleMode::Arena, {}, [](auto& meta) {
        // The enemy's squads are placed by the formation in the meta: ids 5 and 6 match the
        // records below, and cells 2 and 3 lie in the top row.
        meta.PvpFormationSquad = Formation({Meta::Army::SquadData(5, "archer", 1, 2), Meta::Army::SquadData(6, "footman", 1, 3)});
    });
    Squad(CharacterGroup::Enemy, "x", 5).Lifetime = 30.0f;
    // The 0.004 difference must count as equal. Plain scaling between minimum and maximum would
    // put squad 5 at 0 percent and squad 6 at 100.
    Squad(CharacterGroup::Enemy, "y", 6).Lifetime = 30.004f;
    auto details = OpenDetails();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_FLOAT_EQ(At("Scroll").GetComponent<Platform::RectTransform>()->SizeDelta().y, 900.0f);
    // Group 1 is the enemy's side; the records were registered only there.
    details->SelectGroup(1);
    details->SelectRecordType(BattleReportRecordType::Lifetime);
    EXPECT_TRUE(Shown("Records/Button4/Selected"));
    EXPECT_FALSE(Shown("Records/Button0/Selected"));
    const auto& styles = *UIBattleReportStyles::Instance();
    // Both cells must reach the top band, which also keeps a zero range from being divided by.
    for (int index : {2, 3}) {
        const std::string cell = "Scroll/Grid/Cell" + std::to_string(index);
        ASSERT_TRUE(Shown(cell + "/Content")) << index;
        EXPECT_EQ(At(cell + "/Content/Grade").GetComponent<Platform::Image>()->GetColor(), styles.GetPercentColor(100.0f));
    }
}

TEST_F(BattleReportPopupTest, ADetailsLayoutWithTheWrongNumberOfRecordButtonsFails) {
    Start(BattleMode::Campaign);
    // A layout made for this test with four record buttons, so that the count check in
    // InitializeWith has something to refuse.
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Engine().LoadResource("UI/Tests/UIPopupBattleReportDetailsFourButtons"));
    ASSERT_NE(tmpl, nullptr);
    auto& node = Engine().Instantiate(*tmpl, canvas_.Get());
    RunFrames(1);
    auto details = node.GetComponent<UIPopupBattleReportDetails>();
    // Counted after the node is created, so only errors logged by InitializeWith itself are
    // examined.
    const size_t before = ConsoleErrors().size();
    // A wrong button count is reported by a false result and exactly one console error, not by an
    // exception.
    EXPECT_FALSE(details->InitializeWith(std::make_shared<UISetupPopupBattleReportDetails>()));
    const auto errors = ConsoleErrorsSince(before);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Invalid buttons count!"), std::string::npos) << errors[0];
    // The value 2 is forced in by a cast and is not a layout that SetLayout accepts, so it has to
    // throw.
    EXPECT_THROW(details->SetLayout(static_cast<UIPopupBattleReportDetails::LayoutMode>(2)),
                 Ember::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace ScreenTests
