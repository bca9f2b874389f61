// The test battle's hit log: its rows and their numbering, the amount texts, and the switches
// that outlive hiding and a restart.

#include "tools/dev/TestBattleDamageLogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleToolsFixture.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UISliderButtons.h"
#include "math/F64.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using FixMath::F64;
namespace HealthEvents = BusEvents::Units::HealthAbilities;

// Path of the log's node below the root that At() searches; its children Rows, Logs,
// SettingsButton and Settings are reached by appending to it.
constexpr const char* LogPath = "TestBattle/DamageLogs";

// Opens the test battle panel and feeds its log by publishing the damage events straight on the
// service bus. No blow has to be struck: a test states the numbers it wants, publishes, and reads
// the rows back either from the component or from the labels in the scene.
class TestBattleDamageLogsTest : public BattleToolsFixture {
protected:
    // The first call opens the panel and later calls find the component again. It is looked up
    // afresh each time, so no reference is kept across a Restart(), after which the test must
    // clear shown_ itself.
    UICheatsTestBattleDamageLogs& Log() {
        if (!shown_) {
            Show("TestBattle");
            shown_ = true;
        }
        return *At(LogPath).GetComponent<UICheatsTestBattleDamageLogs>();
    }
    // The first number is the damage dealt and the second the one the log can put in brackets
    // behind it. Source and target may both be null, which is enough for tests that look at
    // numbering alone.
    static Battle::Damage Hit(Battle::Unit* source, Battle::Unit* target, double amount, double unmodified,
                              const char* type = "Melee") {
        return Battle::Damage(source, target, F64::FromDouble(amount), std::string(type), true, nullptr,
                              F64::FromDouble(unmodified), false);
    }
    // The event points at this by-value copy, which is gone when the call returns, so a listener
    // must take what it needs while Publish runs.
    static void Damaged(Battle::Damage damage) {
        Client::ServiceBus::Instance().Publish(HealthEvents::EventUnitDamaged(&damage));
    }
    std::vector<int32_t> Numbers() {
        std::vector<int32_t> numbers;
        for (const auto& row : Log().Rows()) numbers.push_back(row->Index());
        return numbers;
    }
    // The shown rows' labels, bottom last, after the frame.
    std::vector<std::string> Texts(const std::string& child) {
        // One frame passes first so that rows dropped since the last look have left the scene
        // before they are counted.
        RunFrames(1);
        std::vector<std::string> texts;
        for (const auto& row : At(LogPath + std::string("/Rows")).Children()) {
            // This asks for the row's own flag, not for that of its parents, so rows are found
            // even while the Rows node above them is switched off.
            if (!row->ActiveSelf()) continue;
            for (const auto& part : row->Children()) {
                if (part->Name() == child) texts.push_back(part->GetComponent<Platform::Label>()->Text());
            }
        }
        return texts;
    }
    Platform::SceneNode& Part(const std::shared_ptr<UICheatsTestBattleDamageLogsElement>& row, const std::string& name) {
        for (const auto& part : row->Node()->Children()) {
            if (part->Name() == name) return *part;
        }
        ADD_FAILURE() << name;
        // A reference must be returned even when the name is missing; the failure is already
        // recorded at this point, so the row's own node stands in.
        return *row->Node();
    }
    Platform::Label& LabelOf(const std::shared_ptr<UICheatsTestBattleDamageLogsElement>& row, const std::string& name) {
        return *Part(row, name).GetComponent<Platform::Label>();
    }

    // Whether Log() has opened the panel in the present run of the engine; set back by hand after
    // a restart.
    bool shown_ = false;
};

TEST_F(TestBattleDamageLogsTest, TheLogKeepsItsLengthAndNumbersRowsOnAcrossWars) {
    Log();
    // One hit more than the default length of 15: row 1 falls out and the numbers 2 to 16 stay.
    for (int32_t i = 0; i < 16; ++i) Damaged(Hit(nullptr, nullptr, 1.0, 1.0));
    std::vector<int32_t> expected;
    for (int32_t i = 2; i <= 16; ++i) expected.push_back(i);
    EXPECT_EQ(Numbers(), expected) << "the 16th row drops the first";
    EXPECT_EQ(Texts("Amount").size(), 15u) << "rows written while the log is hidden still count";

    // A new war empties the log but does not reset the counter. Sixteen numbers were given out
    // before, so the next hit gets 17.
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    EXPECT_TRUE(Log().Rows().empty());
    EXPECT_TRUE(Texts("Amount").empty());
    // Two frames of a quarter second bring the war clock to 0.5, which is written with one
    // decimal.
    RunFrames(2, 0.25);
    Damaged(Hit(nullptr, nullptr, 1.0, 1.0));
    EXPECT_EQ(Numbers(), std::vector<int32_t>{17});
    EXPECT_EQ(Texts("Time"), std::vector<std::string>{"0.5"}) << "the clock restarted with the war";
}

TEST_F(TestBattleDamageLogsTest, ALengthSetOnTheLayoutKeepsThatManyRows) {
    // The edit must come before Log(), since the component takes its length from the layout when
    // the panel is made.
    EditLayout("Content/Panels/TestBattle/DamageLogs", "DevTools.UICheatsTestBattleDamageLogs", "_damageLogLength", 3);
    Log();
    for (int32_t i = 0; i < 5; ++i) Damaged(Hit(nullptr, nullptr, 1.0, 1.0));
    // With a length of 3, five hits leave the last three rows, and after the new war the sixth hit
    // carries on the count.
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{3, 4, 5}));
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    Damaged(Hit(nullptr, nullptr, 1.0, 1.0));
    EXPECT_EQ(Numbers(), std::vector<int32_t>{6});
}

TEST_F(TestBattleDamageLogsTest, RowsShowTheUnitsTheKindTheAmountAndTheirParity) {
    Log();
    service_->SetupArmies(false);
    Select("footman");
    Battle::Unit* player = service_->Spawn(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f), CharacterGroup::Player);
    Select("raider");
    Battle::Unit* enemy = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);

    struct Case {
        double amount, unmodified;
        bool showUnmodified;
        std::string text;
    };
    // Halves round away from zero: 7.5 gives 8 and 12.5 gives 13, where rounding to even would
    // give 12. The brackets need both the switch and a second number that differs, so 7.5 with 7.5
    // stays "8" even with the switch on.
    for (const Case& c : {Case{7.5, 6.0, true, "8 (6)"}, Case{7.5, 6.0, false, "8"}, Case{7.5, 7.5, true, "8"},
                          Case{7.5, 7.5, false, "8"}, Case{12.5, 10.0, true, "13 (10)"}, Case{2.4, 2.4, true, "2"}}) {
        UICheatsTestBattleDamageLogsSettings::ShowUnmodified = c.showUnmodified;
        EXPECT_EQ(UICheatsTestBattleDamageLogsElement::DamageText(Hit(player, enemy, c.amount, c.unmodified)), c.text)
            << c.amount << " " << c.unmodified << " " << c.showUnmodified;
    }
    // The switch is static and the loop left it on; it must be off here, or the first row below
    // would read "8 (6)".
    UICheatsTestBattleDamageLogsSettings::ShowUnmodified = false;

    Damaged(Hit(player, enemy, 7.5, 6.0));
    // The event takes a pointer, so the damage is a named local. Source and target are swapped
    // against the first hit, so that an enemy appears as the damager too.
    auto miss = Hit(enemy, player, 3.0, 3.0, "Range");
    Client::ServiceBus::Instance().Publish(HealthEvents::EventUnitMissed(&miss));
    auto evasion = Hit(nullptr, player, 3.0, 3.0);
    Client::ServiceBus::Instance().Publish(HealthEvents::EventUnitEvadedDamage(&evasion));
    // Stops the test here if a row is missing, because the checks below index into the list.
    ASSERT_EQ(Log().Rows().size(), 3u);
    const auto& rows = Log().Rows();

    EXPECT_EQ(LabelOf(rows[0], "Amount").Text(), "8");
    // The amount's colour tells the outcome: black for a hit, red for a miss, green for an
    // evasion. The names are coloured by side instead, blue for the player's units and red for the
    // enemy's.
    EXPECT_EQ(LabelOf(rows[0], "Amount").GetColor(), (Platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(LabelOf(rows[0], "Damager").Text(), "footman/" + std::to_string(player->Id()));
    EXPECT_EQ(LabelOf(rows[0], "Damager").GetColor(), (Platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(LabelOf(rows[0], "Target").Text(), "raider/" + std::to_string(enemy->Id()));
    EXPECT_EQ(LabelOf(rows[0], "Target").GetColor(), (Platform::Color{1, 0, 0, 1}));

    EXPECT_EQ(LabelOf(rows[1], "Amount").Text(), "MISS");
    EXPECT_EQ(LabelOf(rows[1], "Amount").GetColor(), (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(LabelOf(rows[1], "Damager").Text(), "raider/" + std::to_string(enemy->Id()));
    EXPECT_EQ(LabelOf(rows[2], "Amount").Text(), "EVASION");
    EXPECT_EQ(LabelOf(rows[2], "Amount").GetColor(), (Platform::Color{0, 1, 0, 1}));
    // The evaded hit has no source; the row must still be written, with a word in place of the key
    // and id.
    EXPECT_EQ(LabelOf(rows[2], "Damager").Text(), "none");
    EXPECT_EQ(LabelOf(rows[2], "Damager").GetColor(), (Platform::Color{0, 0, 1, 1})) << "none in the player colour";
    EXPECT_EQ(LabelOf(rows[2], "Time").Text(), "0.0");

    // The backgrounds are compared with each other and not with fixed colours, so the layout may
    // choose its own pair.
    const auto background = [&](size_t i) { return rows[i]->Node()->GetComponent<Platform::Image>()->GetColor(); };
    EXPECT_EQ(background(0), background(2)) << "rows 1 and 3 are odd";
    EXPECT_NE(background(0), background(1));
}

TEST_F(TestBattleDamageLogsTest, TheLogSwitchAndTheOptionOutliveHidingAndARestart) {
    Log();
    auto toggle = At(LogPath + std::string("/Logs")).GetComponent<Client::UIToggle>();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(At(LogPath + std::string("/Rows")).ActiveSelf());
    EXPECT_FALSE(At(LogPath + std::string("/Settings")).ActiveSelf()) << "the settings area starts hidden";
    toggle->PerformNormalClick();
    EXPECT_TRUE(At(LogPath + std::string("/Rows")).ActiveSelf());
    EXPECT_TRUE(At(LogPath + std::string("/SettingsButton")).ActiveSelf());
    Click(LogPath + std::string("/SettingsButton"));
    EXPECT_TRUE(At(LogPath + std::string("/Settings")).ActiveSelf());
    At(LogPath + std::string("/Settings/ShowUnmodified/Button")).GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_TRUE(UICheatsTestBattleDamageLogsSettings::ShowUnmodified);

    // Hiding the panel comes before the look at the preferences, so both switches must be stored
    // by the time it is hidden.
    Show("TestBattle", false);
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_Logs"), "1");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattleDamageLogsSettings_ShowUnmodified"), "1");
    // Published while the panel is hidden; the log opened further down must come up without a row
    // for it.
    Damaged(Hit(nullptr, nullptr, 1.0, 1.0));

    Restart();
    // A static keeps its value through Restart(), so it is turned off by hand. If it is on again
    // after Log(), the value can have come from the stored preference alone.
    UICheatsTestBattleDamageLogsSettings::ShowUnmodified = false;
    shown_ = false;
    Log();
    EXPECT_TRUE(UICheatsTestBattleDamageLogsSettings::ShowUnmodified);
    EXPECT_TRUE(At(LogPath + std::string("/Settings/ShowUnmodified")).GetComponent<Client::UISliderAnimated>()->IsOn());
    EXPECT_TRUE(At(LogPath + std::string("/Logs")).GetComponent<Client::UIToggle>()->IsOn());
    EXPECT_TRUE(At(LogPath + std::string("/Rows")).ActiveSelf());
    EXPECT_TRUE(Log().Rows().empty()) << "nothing was written while hidden";
    // Left off for the tests that run later in the same process.
    UICheatsTestBattleDamageLogsSettings::ShowUnmodified = false;
}

}  // namespace
}  // namespace DevTools::Tests
