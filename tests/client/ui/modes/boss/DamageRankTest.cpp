// The boss damage ranking: the data source's rows over one answer, the row look, rows that
// wait for their player's info, the prewarm window, the jump plans, the pinned own row and the
// board's creation time, and the failure look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "BossScreensFixture.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/LeaderBoardScroll.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/boss/BossLeaderBoardDataSource.h"
#include "client/ui/modes/boss/UIBossLeaderBoard.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRank.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRankElement.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "meta/army/ProfileManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace BossScreenTests {
namespace {

using Client::Boss::BossLeaderBoardData;
using Client::Boss::UIBossLeaderBoard;
using Client::Boss::UIPopupHonorHuntDamageRank;
using Client::Boss::UIPopupHonorHuntDamageRankElement;

// Opens the damage ranking popup over scripted server answers and checks what its rows, pinned row
// and jumps show. The answers must be scripted before the popup is activated, because its load
// starts then; Open does both and runs eight frames so the content is in place. From there a test
// reads either the data source, for the bare values, or a row view found by its data row, for what
// is drawn. The player is "u4" unless a test changes the id, and Board numbers its users from "u0"
// in rank order, so the player is normally fifth, at index 4.
class DamageRankTest : public BossScreensFixture {
protected:
    void SetUp() override {
        BossScreensFixture::SetUp();
        setenv("TZ", "Europe/Berlin", 1);
        // setenv only changes the environment; tzset makes the C library take over the new zone at
        // once, so the creation time comes out the same on every machine.
        tzset();
    }
    void TearDown() override {
        // With the variable gone and the zone read again, later tests in the same process run in
        // the system's default zone.
        unsetenv("TZ");
        tzset();
        BossScreensFixture::TearDown();
    }

    std::shared_ptr<UIPopupHonorHuntDamageRank> Open(const std::string& board, int64_t damage = 777) {
        AnswerTo("BossLeaderBoard", board);
        AnswerTo("BossSeasonInfo", Season(3, Now() - 100, Now() + 900));
        // The damage feeds the pinned own row, not the list. Place 5 agrees with "u4" at index 4
        // of a board of ten.
        AnswerTo("BossProgress", Progress(damage, 5, 1, 3, Now() + 60));
        Client::UIManager::Instance()->ActivatePopup<UIPopupHonorHuntDamageRank>(
            std::make_shared<Client::Boss::UISetupPopupUIPopupHonorHuntDamageRank>());
        RunFrames(8);
        return Popup<UIPopupHonorHuntDamageRank>();
    }
    static Platform::SceneNode& Root(const std::shared_ptr<UIPopupHonorHuntDamageRank>& popup) { return *popup->Node(); }
    // The row view bound to that data row; null when none is.
    static std::shared_ptr<UIPopupHonorHuntDamageRankElement> RowView(UIPopupHonorHuntDamageRank& popup, int32_t row) {
        auto board = UiTests::NodeAt(*popup.Node(), "Content/Board").GetComponent<UIBossLeaderBoard>();
        // Views are reused for different data rows, so the index alone is not enough: the entry
        // must also be displayed. The entry holds its view weakly, and lock gives null once that
        // view is gone.
        for (const auto& entry : board->Entries()) {
            if (entry.IsDisplayed && entry.RowIndex == row) return entry.UIElement.lock();
        }
        return nullptr;
    }
    static std::string Text(const std::shared_ptr<UIPopupHonorHuntDamageRankElement>& row, const std::string& part) {
        return TextAt(*row->Node(), part);
    }
};

TEST_F(DamageRankTest, RowsTakeTheirPlaceFromTheListAndNamesFromTheUserInfos) {
    // The answers are response objects joined by commas. Only "u0" has a usable name; "u1" has
    // three spaces and an unknown avatar, and the other eight rows have no user info at all.
    auto popup = Open(Board(10, 1'700'000'000) + "," + User("u0", "Ada", "avatar_ash_mage") + "," + User("u1", "   ", "nope"));
    ASSERT_NE(popup, nullptr);
    const auto* source = popup->DataSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->TotalCount(), 10);
    EXPECT_EQ(source->GetPlayerIndex(), 4);
    const auto first = source->GetDataItem(0);
    EXPECT_EQ(first.Ranking(), 1);
    // Board's hero text "ember_knight_1" is taken apart into the portrait "avatar_ember_knight"
    // and the level 1 checked next.
    EXPECT_EQ(first.LastHeroUsed(), "avatar_ember_knight");
    EXPECT_EQ(first.LastHeroLevel(), 1);
    EXPECT_EQ(first.Damage(), 100000);
    EXPECT_TRUE(first.IsFullData());
    EXPECT_EQ(first.Nickname(), "Ada");
    EXPECT_TRUE(source->GetDataItem(4).IsPlayer());
    EXPECT_FALSE(source->GetDataItem(3).IsPlayer());

    // Medals for the first three, colours of the medal; the fourth a plain number.
    auto row0 = RowView(*popup, 0);
    ASSERT_NE(row0, nullptr);
    EXPECT_EQ(Text(row0, "Place"), "1");
    EXPECT_EQ(Text(row0, "Name"), "Ada");
    EXPECT_EQ(Text(row0, "Damage"), "100k");
    EXPECT_EQ(SpriteAt(*row0->Node(), "Avatar/Icon"), "avatar_ash_mage");
    auto row2 = RowView(*popup, 2);
    EXPECT_TRUE(ActiveAt(*row2->Node(), "Medal"));
    EXPECT_EQ(SpriteAt(*row2->Node(), "Medal"), "MedalBronze");
    EXPECT_EQ(UiTests::NodeAt(*row2->Node(), "Place").GetComponent<Platform::Label>()->GetColor().r, 0.8f);
    auto row3 = RowView(*popup, 3);
    EXPECT_FALSE(ActiveAt(*row3->Node(), "Medal"));
    EXPECT_EQ(Text(row3, "Place"), "4");
    // A name of spaces is the obfuscated id; the player's row takes the own look.
    auto row1 = RowView(*popup, 1);
    EXPECT_EQ(Text(row1, "Name"), Client::SecurityHelper::GetObfuscatedPlayerName("u1"));
    auto row4 = RowView(*popup, 4);
    // "Player" and "Default" are two looks of one row of which one is shown, so both are checked
    // here, and a neighbour is checked for the opposite.
    EXPECT_TRUE(ActiveAt(*row4->Node(), "Player"));
    EXPECT_FALSE(ActiveAt(*row4->Node(), "Default"));
    EXPECT_FALSE(ActiveAt(*row3->Node(), "Player"));
}

TEST_F(DamageRankTest, HeroLevelsAndPortraitsOfTheLastHero) {
    auto popup = Open(Board(10, 1'700'000'000));
    ASSERT_NE(popup, nullptr);
    auto row = RowView(*popup, 3);
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t Level;
        std::string Hero;
        std::string Shown;
        std::string Portrait;
    };
    // Level -2 shows as 1 while 0 stays 0, so this is not a plain lower bound. An empty and an
    // unknown hero both fall back to the default portrait. One row takes all three cases in turn,
    // so each call must overwrite what the one before left.
    for (const auto& c : {Case{-2, "", "1", "avatar_default"}, Case{0, "nobody", "0", "avatar_default"},
                          Case{7, "avatar_ash_mage", "7", "avatar_ash_mage"}}) {
        row->SetContentWithDto(BossLeaderBoardData("u3", 4, "", "Cy", c.Hero, c.Level, 10, false));
        EXPECT_EQ(Text(row, "HeroLevel"), Client::Localization::Get("caption_lvl") + c.Shown) << c.Level;
        EXPECT_EQ(SpriteAt(*row->Node(), "Hero/Icon"), c.Portrait) << c.Hero;
    }
}

TEST_F(DamageRankTest, ARowWithoutItsPlayersInfoPollsUntilTheInfoArrives) {
    auto popup = Open(Board(10, 1'700'000'000));
    ASSERT_NE(popup, nullptr);
    auto row = RowView(*popup, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsNeedRequestData());
    EXPECT_EQ(Text(row, "Name"), Client::SecurityHelper::GetObfuscatedPlayerName("u2"));
    EXPECT_EQ(SpriteAt(*row->Node(), "Avatar/Icon"), "avatar_default");
    // The info arrives with an unrelated reply, not as the answer to this row's own request; the
    // row finds it on its next poll, one frame later.
    Publish(User("u2", "Bea", "avatar_ash_mage"));
    RunFrames(1);
    EXPECT_FALSE(row->IsNeedRequestData());
    EXPECT_EQ(Text(row, "Name"), "Bea");
    EXPECT_EQ(SpriteAt(*row->Node(), "Avatar/Icon"), "avatar_ash_mage");
}

TEST_F(DamageRankTest, PrewarmAsksForTheMissingUsersOfTheWindowAndNothingWhenNoneIsMissing) {
    auto popup = Open(Board(10, 1'700'000'000));
    ASSERT_NE(popup, nullptr);
    // The popup hands out its source as const, and Prewarm needs a mutable one.
    auto* source = const_cast<Client::Boss::BossLeaderBoardDataSource*>(popup->DataSource());
    const size_t before = Sent("UserInfo");
    EXPECT_GE(before, 1u) << "the rows in view asked for their players";
    // Everyone known: nothing is sent.
    std::string all;
    // The avatar is left empty on purpose: a user counts as known once the info has arrived, even
    // with no avatar in it.
    for (int i = 0; i < 10; ++i) all += (i ? "," : "") + User("u" + std::to_string(i), "P" + std::to_string(i), "");
    Publish(all);
    RunFrames(2);
    // Counted after two frames, so requests from the rows' own polling are already in the number
    // and only Prewarm could raise it.
    const size_t known = Sent("UserInfo");
    // The window reaches past the ten rows, so it must neither ask for rows that don't exist nor
    // repeat known users.
    source->Prewarm(0, 30);
    RunFrames(2);
    EXPECT_EQ(Sent("UserInfo"), known);
    EXPECT_FALSE(RowView(*popup, 0)->IsNeedRequestData());
}

TEST_F(DamageRankTest, JumpPlansToThePlayerAndTheTop) {
    using Client::LeaderBoardScroll::ToPlayer;
    using Client::LeaderBoardScroll::ToTop;
    using Plan = Client::LeaderBoardScrollPlan;
    // Eleven rows of 90 fit the 928 of the list: half is 5.
    EXPECT_EQ(ToPlayer(928, 90, 0, 0, 50), (Plan{-5, false}));
    // Going down, half a page is added to the player's index: 40 + 5 = 45. For the player at 60
    // the travel is over the limit of 50, which sets the flag.
    EXPECT_EQ(ToPlayer(928, 90, 40, 0, 50), (Plan{45, false}));
    EXPECT_EQ(ToPlayer(928, 90, 60, 0, 50), (Plan{65, true}));
    // Going up from 80, the half page is subtracted instead: 40 - 5 = 35. The travel is under 50,
    // so the flag stays off.
    EXPECT_EQ(ToPlayer(928, 90, 40, 80, 50), (Plan{35, false}));
    EXPECT_EQ(ToTop(50, 50), (Plan{0, false}));
    // The limit is strict: 50 rows to travel leave the flag off, 51 set it.
    EXPECT_EQ(ToTop(51, 50), (Plan{0, true}));
}

TEST_F(DamageRankTest, AnEmptyBoardShowsNoRowsAndTheJumpToThePlayerDoesNothing) {
    auto popup = Open(Board(0, 1'700'000'000));
    ASSERT_NE(popup, nullptr);
    auto board = UiTests::NodeAt(Root(popup), "Content/Board").GetComponent<UIBossLeaderBoard>();
    for (const auto& entry : board->Entries()) EXPECT_FALSE(entry.IsDisplayed);
    // With no rows there is no player index to aim at, so the click must not start a movement; the
    // jump to the top must equally leave the start at 0.
    board->ButtonPlayerElementClicked();
    EXPECT_FALSE(board->List()->IsMoving());
    board->ScrollToTop();
    RunFrames(2);
    EXPECT_EQ(board->List()->StartIndex(), 0);
}

TEST_F(DamageRankTest, TheJumpToAFarPlayerReachesTheRowAndClampsAtTheTop) {
    // Set before the popup loads, so the data source takes "u60", at index 60 of the hundred rows,
    // for the player.
    authInfo_->SetUserId("u60");
    auto popup = Open(Board(100, 1'700'000'000));
    ASSERT_NE(popup, nullptr);
    auto board = UiTests::NodeAt(Root(popup), "Content/Board").GetComponent<UIBossLeaderBoard>();
    // The player (row 60) from the top: target 65, reached in a second.
    board->ButtonPlayerElementClicked();
    RunFrames(60);
    EXPECT_GT(board->List()->StartIndex(), 0);
    board->ScrollToTop();
    RunFrames(60);
    EXPECT_EQ(board->List()->StartIndex(), 0);
}

TEST_F(DamageRankTest, TheFirstOrAbsentPlayerHasNoPinnedRowAndTheListTakesTheFullHeight) {
    std::string first = Board(10, 1'700'000'000);
    // Swaps the first and fifth users. After this replacement "u4" stands in the text twice, and
    // the search from the end on the next line finds the original fifth one. The quotes are part
    // of the match, which makes it four characters long.
    first.replace(first.find("\"u0\""), 4, "\"u4\"");
    first.replace(first.rfind("\"u4\""), 4, "\"u0\"");
    // A board of three rows doesn't hold "u4" at all, and the swapped one has it first; both must
    // hide the pinned row.
    for (const std::string& board : {Board(3, 1'700'000'000), first}) {
        auto popup = Open(board);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(ActiveAt(Root(popup), "Content/Pinned"));
        EXPECT_EQ(Platform::RectTransform::Of(UiTests::NodeAt(Root(popup), "Content/Board/List"))->SizeDelta().y, 928.0f);
        // Popup gives the first open popup of the class, so this one has to be gone before the
        // next round opens its own.
        popup->Close();
        RunFrames(2);
    }
}

TEST_F(DamageRankTest, ThePlayerFifthIsPinnedWithTheProfileAndTheProgressDamage) {
    // No user info is scripted for "u4", so the pinned name and avatar can only come from the
    // local profile.
    Get<Meta::Managers::ProfileManager>().SetNicknameValue("Me");
    Get<Meta::Managers::ProfileManager>().SetAvatarIdValue("avatar_ash_mage");
    auto popup = Open(Board(10, 1'700'000'000), 123456);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ActiveAt(Root(popup), "Content/Pinned"));
    EXPECT_EQ(TextAt(Root(popup), "Content/Pinned/Place"), "5");
    EXPECT_EQ(TextAt(Root(popup), "Content/Pinned/Name"), "Me");
    // Four significant digits are kept: 123456 is 123.456 thousand and shows as 123.5k.
    EXPECT_EQ(TextAt(Root(popup), "Content/Pinned/Damage"), "123.5k");
    EXPECT_EQ(SpriteAt(Root(popup), "Content/Pinned/Avatar/Icon"), "avatar_ash_mage");
    // The pinned row takes 136 of the list's 928, which leaves 792.
    EXPECT_EQ(Platform::RectTransform::Of(UiTests::NodeAt(Root(popup), "Content/Board/List"))->SizeDelta().y, 792.0f);
    // 2023-11-14 22:13:20 UTC in Berlin.
    EXPECT_EQ(TextAt(Root(popup), "CreatedAt"), Client::Localization::Get("boss_leaderboard_refresh") + "\n14/11/2023 23:13:20");
    EXPECT_TRUE(ActiveAt(Root(popup), "Content"));
    EXPECT_FALSE(ActiveAt(Root(popup), "Error"));
}

TEST_F(DamageRankTest, AFailedLoadShowsTheErrorLookAndTheBossPopupWhoseOkClosesThePopup) {
    AnswerTo("BossLeaderBoard", R"({"ErrorResponse":{"Code":"x"}})");
    Client::UIManager::Instance()->ActivatePopup<UIPopupHonorHuntDamageRank>(
        std::make_shared<Client::Boss::UISetupPopupUIPopupHonorHuntDamageRank>());
    RunFrames(8);
    auto popup = Popup<UIPopupHonorHuntDamageRank>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ActiveAt(Root(popup), "Error"));
    EXPECT_FALSE(ActiveAt(Root(popup), "Content"));
    EXPECT_EQ(TextAt(Root(popup), "Error/Text"), "Error Loading Content");
    EXPECT_EQ(TextAt(Root(popup), "Error/Code"), "1");
    ASSERT_EQ(bossMode_->Errors.size(), 1u);
    // Calling an empty std::function throws, so the action is checked first. It is the popup's own
    // OK handler, run here in place of a tap.
    ASSERT_TRUE(bossMode_->LastOk);
    bossMode_->LastOk();
    RunFrames(2);
    EXPECT_EQ(Popup<UIPopupHonorHuntDamageRank>(), nullptr);
}

TEST_F(DamageRankTest, ClosingDuringALoadLeavesTheLooksAndShowsNoPopup) {
    AnswerTo("BossLeaderBoard", Board(10, 1'700'000'000));
    AnswerTo("BossSeasonInfo", Season(3, Now() - 100, Now() + 900));
    AnswerTo("BossProgress", Progress(1, 5, 1, 3, Now() + 60));
    Client::UIManager::Instance()->ActivatePopup<UIPopupHonorHuntDamageRank>(
        std::make_shared<Client::Boss::UISetupPopupUIPopupHonorHuntDamageRank>());
    // One frame opens the popup but, unlike the eight in Open, leaves the load under way.
    RunFrames(1);
    auto popup = Popup<UIPopupHonorHuntDamageRank>();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    // The answers come in during these frames and find the popup closed; a load given up this way
    // must not be reported as an error.
    RunFrames(8);
    EXPECT_TRUE(bossMode_->Errors.empty());
}

}  // namespace
}  // namespace BossScreenTests
