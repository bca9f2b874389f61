// The shared lobby views over our own template: the cloud timer on a settable server clock,
// the hero level bar, the remaining badge, the leaderboard row with its portrait, the
// three-mode panel and the image wrapper.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedControlsFixture.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/army/PlayerData.h"
#include "services/ServiceLocatorCore.h"

namespace UiTests {

// A leaderboard row that adds nothing to the base.
class UIRatingRowTest final : public Client::AbstractRatingUserElement {
public:
    // The table is a function-local static, so it is built on the first call and later calls
    // return the same object. Each quoted name is paired with an inherited member through T,
    // because this class declares no fields of its own.
    static const Platform::SerializedMembers<UIRatingRowTest>& Serialized() {
        using T = UIRatingRowTest;
        using M = Platform::SerializedMembers<T>;
        static const M members{M::Member<&T::rankSprites_>("_rankSprites"),
                               M::Member<&T::rankColors_>("_rankColors"),
                               M::Member<&T::rankDefaultColorText_>("_rankDefaultColorText"),
                               M::Member<&T::rankDefaultColorPlayerText_>("_rankDefaultColorPlayerText"),
                               M::Member<&T::modeDefault_>("_modeDefault"),
                               M::Member<&T::modePlayer_>("_modePlayer"),
                               M::Member<&T::imageRank_>("_imageRank"),
                               M::Member<&T::portraitObject1_>("_portraitObject1"),
                               M::Member<&T::portraitObject2_>("_portraitObject2"),
                               M::Member<&T::uiPortrait_>("_uiPortrait"),
                               M::Member<&T::imageRankPoints_>("_imageRankPoints"),
                               M::Member<&T::imageRankPower1_>("_imageRankPower1"),
                               M::Member<&T::imageRankPower2_>("_imageRankPower2"),
                               M::Member<&T::captionRankPower_>("_captionRankPower"),
                               M::Member<&T::captionRank_>("_captionRank"),
                               M::Member<&T::captionName_>("_captionName"),
                               M::Member<&T::captionRankPoints_>("_captionRankPoints"),
                               M::Member<&T::captions_>("_captions")};
        return members;
    }
};

}  // namespace UiTests

// The macro stands outside the namespace and names the type in full, which is why UiTests is
// closed just above and opened again below.
EMBER_TYPE_NAME(UiTests::UIRatingRowTest, "Tests.UIRatingRowTest")

namespace UiTests {
namespace {

// Server time in seconds at which the clock starts. The timer tests write their ends as offsets
// from it, so Now + 86400 is one day left and Now - 100 has already passed.
constexpr int64_t Now = 1'768'024'800;

// The avatar table's rows, with "Infantry" as the fallback.
class TableAvatars final : public Client::IAvatarCollection {
public:
    explicit TableAvatars(Model::Configs::IConfigManager& configs) : configs_(configs) {}
    // An id with a row comes back unchanged and any other id becomes "Infantry". The fallback
    // itself is not looked up here, so FindAvatar still returns null if the table has no such row.
    std::string ValidateAvatar(const std::string& id) override { return Row(id) != nullptr ? id : "Infantry"; }
    const Model::Configs::AvatarConfig* FindAvatar(const std::string& id) override { return Row(ValidateAvatar(id)); }
    // Records the id after validation, not the one requested, so a test can see which avatar the
    // portrait settled on. The sprite is null, so the portrait is exercised without a picture.
    std::shared_ptr<const Platform::Sprite> FindAvatarSprite(const std::string& id) override {
        sprites.push_back(ValidateAvatar(id));
        return nullptr;
    }
    std::vector<std::string> sprites;

private:
    Model::Configs::AvatarConfig* Row(const std::string& id) {
        // Starts as null so that a lookup that finds nothing and leaves it untouched reads as "no
        // row".
        Model::Configs::AvatarConfig* row = nullptr;
        configs_.AvatarTable()->TryGetValue(id, row);
        return row;
    }
    Model::Configs::IConfigManager& configs_;
};

class LobbyElementsTest : public SharedControlsFixture {
protected:
    // The order matters. Component types, including the test's own row, are registered before the
    // template is instantiated, and the clock and the avatars are in the global locator before the
    // views run their first frame.
    void SetUp() override {
        SharedControlsFixture::SetUp();
        Client::RegisterFrameworkComponentTypes();
        Platform::ResourceTypes::Register<UIRatingRowTest>();
        auto player = std::make_unique<Meta::Managers::SaveData::PlayerData>();
        // The raw pointer is taken before the move. Moving a unique_ptr does not relocate the
        // object, so player_ stays valid for as long as saves_ keeps the record.
        player_ = player.get();
        saves_->Add(std::move(player));
        clockLocator_.Register<Meta::Managers::SaveData::ISaveDataProvider>(saves_);
        // Two overloads are at work: the first hands over the locator that holds the save data,
        // the second sets the server time. Tests call the second one again later to move the
        // clock.
        cloud_->Initialize(clockLocator_);
        cloud_->Initialize(Now);
        cloud_->InitializeTime();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Client::CloudTimeManager>(cloud_);
        avatars_ = std::make_shared<TableAvatars>(Configs());
        locator.Register<Client::IAvatarCollection>(avatars_);
        root_ = &Instantiate("LobbyElements");
        RunFrames(1);
    }
    void TearDown() override {
        // The locator is a process-wide instance, so the clock and avatars of this test are
        // removed before the next test registers its own.
        Client::ServiceLocator::Instance().Wipe();
        SharedControlsFixture::TearDown();
    }
    std::string Text(const std::string& path) { return Get<Platform::Label>(*root_, path)->Text(); }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> saves_ =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    // Kept apart from the global locator: the clock receives the save data through this one alone.
    Meta::Core::ServiceLocation::ServiceLocatorCore clockLocator_;
    std::shared_ptr<Client::CloudTimeManager> cloud_ = std::make_shared<Client::CloudTimeManager>();
    std::shared_ptr<TableAvatars> avatars_;
    // Not owned; the record belongs to saves_. The offset test writes to it directly.
    Meta::Managers::SaveData::PlayerData* player_ = nullptr;
    Platform::SceneNode* root_ = nullptr;
};

using Format = Client::UICloudTimer::Format;

// The cases trace as follows. 2 days and 3 hours is 183600 seconds, and the hours format does not
// split off days, hence 51:00:00. 3661 seconds gives 01:01:01. 93900 seconds is 1 day, 2 hours and
// 5 minutes, so the days format writes 1.02:05 and drops the seconds. Below one day the days
// format falls back to hours, minutes and seconds, hence 03:04:05.
TEST_F(LobbyElementsTest, TheCloudTimerWritesEachFormat) {
    struct Case {
        Format TimeFormat;
        int64_t Left;
        bool PrefixEnabled;
        std::string Expected;
    };
    const std::vector<Case> cases{
        {Format::HoursMax, 2 * 86400 + 3 * 3600, true, "51:00:00"},
        {Format::HoursMaxNoPrefix, 3600 + 61, false, "01:01:01"},
        {Format::DaysStr3NoLetters, 86400 + 7200 + 300, true, "1.02:05"},
        {Format::DaysStr3NoPrefixNoLetters, 3 * 3600 + 4 * 60 + 5, false, "03:04:05"},
    };
    auto timer = Get<Client::UICloudTimer>(*root_, "Timer");
    // The hours form without prefix still writes the caption to the disabled label.
    timer->SetTimeFormat(Format::HoursMaxNoPrefix);
    timer->SetContent("Soon", Now + 60);
    EXPECT_EQ(Text("Timer/Prefix"), "Soon");
    // Unlike the hours form above, this format leaves the caption alone, so "Later" never reaches
    // the label and "Soon" remains.
    timer->SetTimeFormat(Format::DaysStr3NoPrefix);
    timer->SetContent("Later", Now + 60);
    EXPECT_EQ(Text("Timer/Prefix"), "Soon");
    for (const auto& c : cases) {
        timer->SetTimeFormat(c.TimeFormat);
        timer->SetContent("Ends in", Now + c.Left);
        EXPECT_EQ(Text("Timer/Time"), c.Expected) << static_cast<int>(c.TimeFormat);
        EXPECT_EQ(Get<Platform::Label>(*root_, "Timer/Prefix")->Enabled(), c.PrefixEnabled);
    }
    EXPECT_EQ(Text("Timer/Prefix"), "Ends in");
}

// The test writes "marker" straight into the label. If it survives a refresh, the timer skipped
// the write; if it is gone, the timer wrote. No frames run here, so the only refreshes are the
// explicit ones.
TEST_F(LobbyElementsTest, TheCloudTimerRewritesOnlyWhenItsTextWouldChange) {
    auto timer = Get<Client::UICloudTimer>(*root_, "Timer");
    timer->SetTimeFormat(Format::DaysStr3NoLetters);
    timer->SetContent("", Now + 2 * 86400 + 40);
    EXPECT_EQ(Text("Timer/Time"), "2.00:00");
    Get<Platform::Label>(*root_, "Timer/Time")->SetText("marker");
    // 10 seconds past the two full days remain, which still reads 2.00:00, so an unforced refresh
    // has nothing to write. Passing true writes regardless.
    cloud_->Initialize(Now + 30);  // the days and minutes stay
    timer->RefreshContent(false);
    EXPECT_EQ(Text("Timer/Time"), "marker");
    timer->RefreshContent(true);
    EXPECT_EQ(Text("Timer/Time"), "2.00:00");
    // Now 20 seconds are missing from two full days: 172780 seconds is 1 day, 23 hours and 59
    // minutes, so the text changes.
    cloud_->Initialize(Now + 60);
    timer->RefreshContent(false);
    EXPECT_EQ(Text("Timer/Time"), "1.23:59");

    // In the hours format the seconds are part of the text, so one second is enough: 100 seconds
    // reads 00:01:40 and 99 reads 00:01:39. The clock goes back to Now first, because the steps
    // above moved it.
    timer->SetTimeFormat(Format::HoursMax);
    cloud_->Initialize(Now);
    timer->SetContent("", Now + 100);
    Get<Platform::Label>(*root_, "Timer/Time")->SetText("marker");
    timer->RefreshContent(false);
    EXPECT_EQ(Text("Timer/Time"), "marker");
    cloud_->Initialize(Now + 1);
    timer->RefreshContent(false);
    EXPECT_EQ(Text("Timer/Time"), "00:01:39");
}

// Moving the clock alone does not change the label; the refresh comes with the frames, and 15 of
// them are sure to include one.
TEST_F(LobbyElementsTest, TheCloudTimerRefreshesEvery15thFrameAndExpiresOnce) {
    auto timer = Get<Client::UICloudTimer>(*root_, "Timer");
    int expired = 0;
    timer->OnTimerExpired.Subscribe([&expired] { ++expired; });
    timer->SetContent("", Now + 3);
    EXPECT_EQ(Text("Timer/Time"), "00:00:03");
    // The end is now 2 seconds in the past. The text is held at zero instead of going negative,
    // the event is raised and the timer stops, so the 30 further frames, two more refresh periods,
    // raise nothing.
    cloud_->Initialize(Now + 5);
    RunFrames(15);
    EXPECT_EQ(Text("Timer/Time"), "00:00:00");
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsRunning());
    RunFrames(30);
    EXPECT_EQ(expired, 1);

    // An end already passed: zero at once and the event on that first refresh.
    timer->SetContent("", Now - 100);
    EXPECT_EQ(Text("Timer/Time"), "00:00:00");
    EXPECT_EQ(expired, 2);
}

TEST_F(LobbyElementsTest, TheCloudTimerCanIgnoreThePlayersOffset) {
    // The offset moves the player's time one hour ahead: of the 7200 seconds to the end 3600 are
    // left, hence 01:00:00. With the flag set the plain server time counts and the full two hours
    // show. The content is set again after the flag so that the text is written under the new
    // rule.
    player_->TimeRider = 3600;
    auto timer = Get<Client::UICloudTimer>(*root_, "Timer");
    timer->SetContent("", Now + 7200);
    EXPECT_EQ(Text("Timer/Time"), "01:00:00");
    timer->SetNotRewoundTimestamp(true);
    timer->SetContent("", Now + 7200);
    EXPECT_EQ(Text("Timer/Time"), "02:00:00");
}

// The value 42 has no formatter. Setting it neither throws nor blanks the timer: the next content
// is still written in hours, minutes and seconds.
TEST_F(LobbyElementsTest, AFormatOutsideTheTableKeepsThePreviousFormatter) {
    auto timer = Get<Client::UICloudTimer>(*root_, "Timer");
    timer->SetContent("", Now + 3600);
    timer->SetTimeFormat(static_cast<Format>(42));
    timer->SetContent("", Now + 7200);
    EXPECT_EQ(Text("Timer/Time"), "02:00:00");
}

// Covers the three states in turn. 3 of 10 fills 0.3 with no upgrade mark, 10 of 10 swaps the
// background and the gradient and shows the mark, and the maximum level goes back to the first
// background with a full bar.
TEST_F(LobbyElementsTest, TheHeroLevelBarShowsProgressCompletionAndTheMaximum) {
    auto bar = Get<Client::UIHeroLevelSlider>(*root_, "HeroLevel");
    auto background = Get<Platform::Image>(*root_, "HeroLevel/Background");
    auto fill = Get<Platform::Image>(*root_, "HeroLevel/Fill");
    auto gradient = Get<Client::SimpleGradient>(*root_, "HeroLevel/Fill");
    bar->SetContent(4, false, 3, 10);
    EXPECT_EQ(Text("HeroLevel/Level"), "4");
    EXPECT_EQ(Text("HeroLevel/Progress"), "3/10");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    EXPECT_FALSE(At(*root_, "HeroLevel/Upgrade").ActiveSelf());
    const auto progressSprite = background->GetSprite();
    EXPECT_EQ(gradient->StartColor().r, 1.0f);

    bar->SetContent(4, false, 10, 10);
    EXPECT_NE(background->GetSprite(), progressSprite);
    EXPECT_EQ(gradient->StartColor().g, 1.0f);
    EXPECT_TRUE(At(*root_, "HeroLevel/Upgrade").ActiveSelf());

    // At the maximum both counts are zero. The flag decides, so the text is "MAX" and the fill is
    // 1 instead of a division of zero by zero.
    bar->SetContent(30, true, 0, 0);
    EXPECT_EQ(Text("HeroLevel/Progress"), "MAX");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(background->GetSprite(), progressSprite);
    EXPECT_FALSE(At(*root_, "HeroLevel/Upgrade").ActiveSelf());
}

// The badge compares a requested style with the last real one, not with what is visible. None
// hides the group but is not remembered, so asking for Troops again counts as no change and the
// group stays hidden. Callers that hide the badge cannot bring it back with the same style.
TEST_F(LobbyElementsTest, TheRemainingBadgeRemembersItsLastStyle) {
    using Style = Client::UIRemaining::Style;
    auto remaining = Get<Client::UIRemaining>(*root_, "Remaining");
    auto troops = Get<Platform::CanvasGroup>(*root_, "Remaining/Troops");
    auto hero = Get<Platform::CanvasGroup>(*root_, "Remaining/Hero");
    EXPECT_EQ(troops->Alpha(), 0.0f);
    remaining->SetStyle(Style::Troops, true);
    EXPECT_EQ(troops->Alpha(), 1.0f);
    remaining->SetStyle(Style::None, true);
    EXPECT_EQ(troops->Alpha(), 0.0f);
    remaining->SetStyle(Style::Troops, true);
    EXPECT_EQ(troops->Alpha(), 0.0f);
    EXPECT_EQ(remaining->CurrentStyle(), Style::Troops);

    // Hero differs from the remembered Troops, so it takes effect. With false the change is not
    // immediate, and 30 frames are enough for the group to reach full alpha.
    remaining->SetStyle(Style::Hero, false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(hero->Alpha(), 1.0f);
    // The count goes to both labels, including the one in the hidden group, so a later change of
    // style does not show an old number.
    remaining->SetCount(7);
    EXPECT_EQ(Text("Remaining/Hero/Count"), "7");
    EXPECT_EQ(Text("Remaining/Troops/Count"), "7");
    EXPECT_EQ(remaining->GetCanvasGroup(Style::None), nullptr);
}

TEST_F(LobbyElementsTest, TheLeaderboardRowShowsMedalsPlacesAndItsLoadingMode) {
    auto row = Get<UIRatingRowTest>(*root_, "Row");
    auto medal = Get<Platform::Image>(*root_, "Row/Medal");
    struct Case {
        int32_t Place;
        bool Medal;
        std::string Caption;
    };
    // Place 3 still has a medal and 4 has none, while 0 stands for no place and is written as a
    // dash. Place 1 comes last to prove that the medal returns after it was hidden.
    for (const auto& c : std::vector<Case>{{3, true, "3"}, {4, false, "4"}, {0, false, "-"}, {1, true, "1"}}) {
        row->SetPlace(c.Place);
        EXPECT_EQ(At(*root_, "Row/Medal").ActiveSelf(), c.Medal) << c.Place;
        EXPECT_EQ(Text("Row/Place"), c.Caption);
    }
    row->SetPlace(3);
    const auto third = medal->GetSprite();
    const auto thirdColour = Get<Platform::Label>(*root_, "Row/Place")->GetColor();
    row->SetPlace(4);
    EXPECT_EQ(Get<Platform::Label>(*root_, "Row/Place")->GetColor().b, thirdColour.b);  // keeps its colour
    ASSERT_NE(third, nullptr);

    // Digits are grouped in threes from the right, so 1234567 becomes "1 234 567".
    row->SetContentPoints(1234567);
    EXPECT_EQ(Text("Row/Points"), "1 234 567");
    row->SetColorMode(true);
    EXPECT_EQ(Get<Platform::Label>(*root_, "Row/Name")->GetColor().g, 1.0f);
    EXPECT_EQ(Get<Platform::Label>(*root_, "Row/Name")->GetColor().r, 0.0f);
    EXPECT_TRUE(At(*root_, "Row/Player").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Row/Default").ActiveSelf());

    // Loading mode keeps only the place, here 2, and hides the name, frame, portrait and points.
    // SetActiveMode brings the hidden parts back.
    row->SetLoadingMode(2);
    EXPECT_EQ(Text("Row/Place"), "2");
    for (const char* part : {"Row/Name", "Row/Frame1", "Row/Portrait", "Row/PointsIcon", "Row/Points"}) {
        EXPECT_FALSE(At(*root_, part).ActiveSelf()) << part;
    }
    EXPECT_TRUE(At(*root_, "Row/Place").ActiveSelf());
    row->SetActiveMode();
    EXPECT_TRUE(At(*root_, "Row/Name").ActiveSelf());
}

// The stub records validated ids, so its last entry tells which avatar was used: the fallback for
// an unknown id, the id itself for a known one. The shadow runs from transparent to opaque.
TEST_F(LobbyElementsTest, ThePortraitFallsBackAndTakesItsRarity) {
    auto portrait = Get<Client::UIPortrait>(*root_, "Portrait");
    auto shadow = Get<Client::SimpleGradient>(*root_, "Portrait/Shadow");
    portrait->SetContent("no_such_avatar");
    EXPECT_EQ(avatars_->sprites.back(), "Infantry");
    EXPECT_EQ(shadow->StartColor().a, 0.0f);
    EXPECT_EQ(shadow->EndColor().a, 1.0f);
    portrait->SetContent("avatar_ember_knight");
    EXPECT_EQ(avatars_->sprites.back(), "avatar_ember_knight");
}

// Selecting a mode must also switch off the one before it, which is why the test goes from Error
// to Loading and checks both.
TEST_F(LobbyElementsTest, TheModePanelAndTheImageWrapper) {
    using Mode = Client::UILoadingContentModes::Mode;
    auto modes = Get<Client::UILoadingContentModes>(*root_, "Modes");
    modes->SetMode(Mode::Error);
    EXPECT_TRUE(At(*root_, "Modes/Error").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Modes/Content").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Modes/Loading").ActiveSelf());
    modes->SetMode(Mode::Loading);
    EXPECT_TRUE(At(*root_, "Modes/Loading").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Modes/Error").ActiveSelf());

    auto image = Get<Client::UIAsyncImage>(*root_, "Async");
    // A null image leaves the wrapper waiting: after 5 frames the cap and the loading mark are
    // still on and the target has no sprite.
    image->SetContent(nullptr);
    RunFrames(5);
    EXPECT_TRUE(At(*root_, "Async/Cap").ActiveSelf());
    EXPECT_TRUE(At(*root_, "Async/Loading").ActiveSelf());
    EXPECT_EQ(image->TargetImage()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace UiTests
