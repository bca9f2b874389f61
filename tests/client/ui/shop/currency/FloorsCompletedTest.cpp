// The library's floor widget over the library tower of the meta tests: five floors in the
// first season, one in the third.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/CloudTimeManager.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/shop/currency/UICurrencyViews.h"
#include "platform/time/Time.h"
#include "client/ui/shop/currency/UIFloorsCompleted.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/LibraryFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "CurrencyBarFixture.h"

namespace CurrencyBarTests {
namespace {

using Client::UIFloorsCompleted;

// Replaces the tables of the base library with a small tower whose sums can be done by hand. The
// constructor does all the work, so the data is complete before a fixture attaches a widget to it.
struct Tower : LibraryTesting::Library {
    Tower() {
        // LevelId is what links a floor to its treasure row below. Floors 1, 3 and 5 use t1, floor
        // 4 uses t2, and floor 2 uses c1, which has no treasure row and so adds no books.
        config.SetTable("librarySeasonEntry", R"({
          "f1": {"Key": "f1", "SeasonId": "s1", "FloorLevel": 1, "Rating": 10, "LevelId": "t1", "UnlockPrice": 0, "UnlockCurrency": ""},
          "f2": {"Key": "f2", "SeasonId": "s1", "FloorLevel": 2, "Rating": 20, "LevelId": "c1", "UnlockPrice": 0, "UnlockCurrency": ""},
          "f3": {"Key": "f3", "SeasonId": "s1", "FloorLevel": 3, "Rating": 30, "LevelId": "t1", "UnlockPrice": 0, "UnlockCurrency": ""},
          "f4": {"Key": "f4", "SeasonId": "s1", "FloorLevel": 4, "Rating": 40, "LevelId": "t2", "UnlockPrice": 0, "UnlockCurrency": ""},
          "f5": {"Key": "f5", "SeasonId": "s1", "FloorLevel": 5, "Rating": 50, "LevelId": "t1", "UnlockPrice": 0, "UnlockCurrency": ""},
          "g1": {"Key": "g1", "SeasonId": "s3", "FloorLevel": 1, "Rating": 7, "LevelId": "c1", "UnlockPrice": 0, "UnlockCurrency": ""}})");
        // Talent books: t1 gives 4 of them beside its gold, t2 none.
        config.SetTable("libraryLevelTreasure", R"({
          "t1": {"Key": "t1", "Reward1Id": "rw_gold", "Reward2Id": "rw_books", "Reward3Id": ""},
          "t2": {"Key": "t2", "Reward1Id": "rw_gems", "Reward2Id": "", "Reward3Id": ""}})");
        // Only the TalentSphere reward counts as books; gold and gems are there to show that other
        // rewards are left out of the sum.
        config.SetTable("rewardCurrency", R"({
          "rw_gold": {"key": "rw_gold", "Type": "gold", "Count": 5},
          "rw_gems": {"key": "rw_gems", "Type": "gems", "Count": 2},
          "rw_books": {"key": "rw_books", "Type": "TalentSphere", "Count": 4}})");
        // LibraryKey is the one currency here with a limit and an interval: up to 3 keys, one each
        // 600 s. The keys view tests depend on both numbers.
        config.SetTable("currency", R"({
          "gold": {"Key": "gold"}, "gems": {"Key": "gems"}, "badges_x2": {"Key": "badges_x2"},
          "badges_x4": {"Key": "badges_x4"}, "hunt_medals": {"Key": "hunt_medals"},
          "campaign_chest_troops": {"Key": "campaign_chest_troops"},
          "campaign_chest_heroes": {"Key": "campaign_chest_heroes"},
          "LibraryKey": {"Key": "LibraryKey", "GenerationLimit": 3, "GenerationIntervalInSeconds": 600},
          "TalentSphere": {"Key": "TalentSphere"}})");
        // Without a language the texts read as "[text]", formatted all the same.
        config.SetTable("localization", R"({
          "caption_floor_rating_format": {"key": "caption_floor_rating_format", "value": "Rating {0}"},
          "description_library_popup_current_floor_01_format": {"key": "description_library_popup_current_floor_01_format", "value": "Books {0}/{1}"},
          "description_library_popup_current_floor_02_format": {"key": "description_library_popup_current_floor_02_format", "value": "Best {0}"},
          "description_library_popup_current_floor_03_format": {"key": "description_library_popup_current_floor_03_format", "value": "Floor {0} rating {1}"}})");
        // With this id the widget reads the five floors of s1; the one-floor test switches to w3
        // to reach s3.
        Data().CurrentSeasonId = "w1";
        clock->SetTimestamp(LibraryTesting::kT0 + 10);
    }
};

// Attaches the floor widget to a fresh tower for each test. Tests change the tower's data and then
// ask the widget to read it again.
class FloorsCompletedTest : public LayoutFixture {
protected:
    // The base set-up runs first, then the layout is attached, and only then can the widget be
    // looked up on the root node.
    void SetUp() override {
        LayoutFixture::SetUp();
        Attach(tower_.locator, tower_.config.Manager(), "FloorsCompleted");
        widget_ = root_->GetComponent<UIFloorsCompleted>();
    }
    std::string Text(const std::string& name) { return Find(name).GetComponent<Platform::Label>()->Text(); }
    // Serves both sliders, the current floor's and the previous best's, which are told apart by
    // node name.
    float Value(const std::string& name) { return Find(name).GetComponent<Platform::Slider>()->Value(); }
    Platform::SceneNode& Child(const std::string& name) { return Find(name); }

    Tower tower_;
    std::shared_ptr<UIFloorsCompleted> widget_;
};

// Needs no fixture, since the function is static and works on its two arguments alone.
TEST(FloorsCompletedVisualFloor, AFloorOutsideTheSeasonCountsAsTheFirstEntry) {
    // Floors count from 1 and entries from 0, so floor 3 of 5 is entry 2.
    EXPECT_EQ(UIFloorsCompleted::GetVisualFloor(3, 5), 2);
    EXPECT_EQ(UIFloorsCompleted::GetVisualFloor(1, 5), 0);
    EXPECT_EQ(UIFloorsCompleted::GetVisualFloor(5, 5), 4);
    EXPECT_EQ(UIFloorsCompleted::GetVisualFloor(0, 5), 0);
    // Too high a floor falls back to the first entry; it is not held at the last one, so 7 of 5
    // gives 0 and not 4.
    EXPECT_EQ(UIFloorsCompleted::GetVisualFloor(7, 5), 0);
}

// The first three fields go into the saved data, the rest are what the widget must show for them.
// Rows are filled by position.
struct FloorCase {
    int32_t Current;
    int32_t LastReached;
    int32_t LastMax;
    std::string Floors;
    std::string Rating;
    float Slider;
    bool PreviousShown;
    float Previous;
};

// The bar runs over the steps between floors: floor 3 is entry 2, and five floors have four steps,
// so 2 / 4 = 0.5. The caption counts against the same four, hence "3/4". A floor of 0 or 7 is not
// in the season and reads like floor 1.
TEST_F(FloorsCompletedTest, TheCaptionsBarAndPreviousBestFollowTheCurrentFloor) {
    const std::vector<FloorCase> cases{
        {3, 0, 0, "3/4", "[Rating 30]", 0.5f, false, 0.0f},
        {0, 0, 0, "1/4", "[Rating 10]", 0.0f, false, 0.0f},
        {7, 0, 0, "1/4", "[Rating 10]", 0.0f, false, 0.0f},
        {3, 3, 4, "3/4", "[Rating 30]", 0.5f, true, 0.75f},
        {3, 2, 4, "3/4", "[Rating 30]", 0.5f, false, 0.5f},
        // No previous season's floor count: the mark shows at 0 rather than dividing by it.
        {1, 3, 0, "1/4", "[Rating 10]", 0.0f, true, 0.0f},
    };
    for (const auto& c : cases) {
        // Packs the three inputs into one number for the failure message; the row {3, 3, 4} prints
        // 334.
        SCOPED_TRACE(c.Current * 100 + c.LastReached * 10 + c.LastMax);
        tower_.Data().CurrentFloor = c.Current;
        tower_.Data().LastReachedFloor = c.LastReached;
        tower_.Data().LastMaxFloor = c.LastMax;
        // No frame is run here, so the widget is told directly to read the changed data. It is the
        // same widget for each row, which means whatever an earlier row switched on must be
        // switched off again.
        widget_->RefreshContent();
        EXPECT_EQ(Text("Floors"), c.Floors);
        EXPECT_EQ(Text("Rating"), c.Rating);
        EXPECT_FLOAT_EQ(Value("Slider"), c.Slider);
        EXPECT_EQ(Child("Previous").ActiveSelf(), c.PreviousShown);
        // The flag goes with the previous best's bar: both show or neither does.
        EXPECT_EQ(Child("Flag").ActiveSelf(), c.PreviousShown);
        // Checked for hidden bars too: the row {3, 2, 4} keeps the bar hidden, yet its value is
        // already set to 2 / 4 = 0.5.
        EXPECT_FLOAT_EQ(Value("Previous"), c.Previous);
    }
}

// One floor means no steps between floors, so the bar's divisor is 0. The widget has to show 0
// here and not the result of that division.
TEST_F(FloorsCompletedTest, ASeasonOfOneFloorShowsAnEmptyBar) {
    // The season id and the clock move together to the third season, whose only floor is g1.
    tower_.Data().CurrentSeasonId = "w3";
    tower_.clock->SetTimestamp(LibraryTesting::kT0 + 5010);
    tower_.Data().CurrentFloor = 1;
    widget_->RefreshContent();
    EXPECT_EQ(Text("Floors"), "0/0");
    EXPECT_FLOAT_EQ(Value("Slider"), 0.0f);
}

TEST_F(FloorsCompletedTest, TheHintButtonOpensTheTooltipWithTheCurrentFloorsLines) {
    EXPECT_FALSE(Child("HintPopup").ActiveSelf());
    // Set after the widget was attached and without a refresh, so the lines can only be right if
    // they are put together when the button is clicked.
    tower_.Data().CurrentFloor = 3;
    Find("Hint").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_TRUE(Child("HintPopup").ActiveSelf());
    const auto popup = Find("HintPopup").GetComponent<Client::UISimplePopupMultistring>();
    std::vector<std::string> shown;
    // Reads only the labels in use. With no previous best there are two lines, the books and the
    // current floor.
    for (const auto& label : popup->ShownLabels()) shown.push_back(label->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"[Books 8/12]", "[Floor 3 rating 30]"}));
    // The popup must know which button opened it.
    EXPECT_EQ(popup->OpenButton(), Find("Hint").GetComponent<Client::UIButton>());
}

// Books are 4 for each t1 floor: floors 1 and 3 give 8 up to the current floor, and floor 5 brings
// the season to 12.
TEST_F(FloorsCompletedTest, TheHintCountsTheSeasonsTalentBooksAndTheBestFloorOnceThereIsOne) {
    tower_.Data().CurrentFloor = 3;
    EXPECT_EQ(widget_->HintLines(), (std::vector<std::string>{"[Books 8/12]", "[Floor 3 rating 30]"}));
    tower_.Data().LastReachedFloor = 2;
    tower_.Data().LastMaxFloor = 5;
    // The best floor is put between the other two lines and reads one higher than the saved value:
    // 2 is shown as 3.
    EXPECT_EQ(widget_->HintLines(), (std::vector<std::string>{"[Books 8/12]", "[Best 3]", "[Floor 3 rating 30]"}));
    tower_.Data().LastReachedFloor = 5;
    // The shown best stops one below the number of floors: a saved 5 out of 5 reads 4, in the same
    // way as the caption counts to 4.
    EXPECT_EQ(widget_->HintLines(), (std::vector<std::string>{"[Books 8/12]", "[Best 4]", "[Floor 3 rating 30]"}));
}

// Keys come one each 600 s; the last one came 100 s ago by the server's clock.
class LibraryKeysViewTest : public LayoutFixture {
protected:
    // The saved keys, their time stamp and the clock are all set before the view is attached, and
    // one frame then writes the first captions.
    void SetUp() override {
        LayoutFixture::SetUp();
        // One key below the limit of 3, so a wait is still running.
        tower_.Saved("LibraryKey") = 2;
        // 100 of the 600 s have passed, which leaves 500 s, or 08:20.
        tower_.WalletTime().SetGenerationTs("LibraryKey", Now - 100);
        clock_->Initialize(Now);
        tower_.locator.Register<Client::CloudTimeManager>(clock_);
        Attach(tower_.locator, tower_.config.Manager(), "LibraryKeys");
        RunFrames(1);
    }
    std::string Amount() { return Find("Contents/Amount").GetComponent<Platform::Label>()->Text(); }
    std::string Timer() { return Find("Contents/Time/Caption").GetComponent<Platform::Label>()->Text(); }

    // The same moment the tower's own clock is set to, so both clocks agree when a test starts.
    static constexpr int64_t Now = LibraryTesting::kT0 + 10;
    Tower tower_;
    // Kept by the fixture as well as by the locator, so a test can move the time after the view
    // has been attached.
    std::shared_ptr<Client::CloudTimeManager> clock_ = std::make_shared<Client::CloudTimeManager>();
};

// Shows both halves of the rule: the caption stays as it is between timer frames and changes on
// the timer frame itself.
TEST_F(LibraryKeysViewTest, BelowTheLimitTheTimerShowsTheWaitForTheNextKeyOnEveryThirtiethFrame) {
    EXPECT_EQ(Amount(), "2/3");
    EXPECT_TRUE(Find("Contents/Time").ActiveSelf());
    EXPECT_EQ(Timer(), "08:20");
    // 20 s later 120 of the 600 s have passed, so the right text would now be 08:00, but the view
    // may not write it yet.
    clock_->Initialize(Now + 20);
    // Runs up to the frame just before the next multiple of TimerFrames. If the count is already
    // there, the loop is skipped. The old text must hold on each frame on the way.
    while ((Platform::Time::FrameCount() + 1) % Client::UICurrencyViewLibraryKeys::TimerFrames != 0) {
        RunFrames(1);
        ASSERT_EQ(Timer(), "08:20") << Platform::Time::FrameCount();
    }
    // This is the timer frame, the first on which the new wait may appear.
    RunFrames(1);
    EXPECT_EQ(Timer(), "08:00");
}

TEST_F(LibraryKeysViewTest, TheHintButtonOpensTheKeysTooltip) {
    // The tooltip lies beside Contents and not inside it, while the button that opens it is a
    // child of Contents.
    EXPECT_FALSE(Find("HintPopup").ActiveSelf());
    Find("Contents/Hint").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_TRUE(Find("HintPopup").ActiveSelf());
}

TEST_F(LibraryKeysViewTest, TheKeysReadAgainstTheirLimitAndTheTimerHidesAtTheLimit) {
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    EXPECT_EQ(Amount(), "2/3");
    tower_.Saved("LibraryKey") = 3;
    // A full round of frames is sure to contain one timer frame, whatever the count was at the
    // start.
    RunFrames(Client::UICurrencyViewLibraryKeys::TimerFrames);
    EXPECT_EQ(Amount(), "3/3");
    // At 3 of 3 there is no next key to wait for, so the whole timer node goes and not just its
    // text.
    EXPECT_FALSE(Find("Contents/Time").ActiveSelf());
}

}  // namespace
}  // namespace CurrencyBarTests
