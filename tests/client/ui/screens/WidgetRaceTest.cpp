// The race widget over the device's meta: its model made when created and kept on hide, the
// 5 s timer named after the race, the grey look of the announce period and the countdowns.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/progression/RaceSaveData.h"

namespace ScreenTests {
namespace {

// A single race is written into the save before any view exists, with its times set as offsets
// from this start, so a test chooses the race's phase just by moving the cloud clock. The view is
// left for each test to make, which lets the clock be set first. One test follows the model that
// the view adds to the widgets service, the other the materials before and after the announce
// period.
constexpr int64_t Start = 1'800'000'000;

class WidgetRaceTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        widgets_ = std::make_shared<Client::WidgetsService>();
        meta_->Register<Client::WidgetsService>(widgets_);
        // The race badge reads the race boards.
        meta_->Register<Client::Races::RaceLeaderboardServiceClient>(
            std::make_shared<Client::Races::RaceLeaderboardServiceClient>());
        // The announce period covers the first 3600 seconds after Start and the race ends 86400
        // seconds after it, so Start + 60 is announced and Start + 7200 is active.
        Meta::Managers::SaveData::Race::RaceServiceSaveDataEntry race;
        race.RaceId = "r1";
        race.RaceConfigId = "race_temple";
        race.StartAt = Start;
        race.AnnounceDuration = 3600;
        race.FinishAt = Start + 86400;
        Section<Meta::Managers::SaveData::Race::RaceSaveData>().Races.push_back(race);
    }

    Platform::SceneNode& Make() {
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/WidgetRace"));
        EXPECT_NE(tmpl, nullptr);
        auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
        RunFrames(1);
        return view;
    }
    // A missing child gives a word that matches neither the grey material nor the empty default,
    // so a renamed node fails the check and is not taken for an ungreyed one.
    std::string Material(Platform::SceneNode& view, const char* child) {
        for (const auto& node : view.Children()) {
            if (node->Name() == child) return node->GetComponent<Platform::Image>()->Material();
        }
        return "missing";
    }

    std::shared_ptr<Client::WidgetsService> widgets_;
};

TEST_F(WidgetRaceTest, TheModelIsMadeOnCreationAndKeptOnHide) {
    auto& view = Make();
    auto widget = view.GetComponent<Client::UIWidgetRace>();
    // The service was empty in SetUp and SetContent has not been called, so the one model in it
    // comes from creating the view.
    ASSERT_EQ(widgets_->Widgets().size(), 1u);
    const auto& model = *widgets_->Widgets().front();
    EXPECT_EQ(widget->GetWidget(), &model);
    // The link goes both ways: the view knows its model and the model points back at its view.
    EXPECT_EQ(model.View, widget.get());
    EXPECT_EQ(model.Position(), -1);
    EXPECT_TRUE(model.IsAutoOpen());
    EXPECT_TRUE(model.IsLeftSide());
    EXPECT_EQ(widgets_->GetWidget<Client::WidgetRace>(), &model);
    EXPECT_EQ(widget->WidgetTypeName(), "UIWidgetRace");

    // Hiding must leave the model registered, or the service would forget the race widget while it
    // is off.
    Engine().SetActive(view, false);
    EXPECT_EQ(widgets_->Widgets().size(), 1u);
}

TEST_F(WidgetRaceTest, AnnouncePeriodIsGreyThenTheActiveRaceIsNot) {
    // Set before Make, so the view already sees the announce period in its first frame.
    cloud_->Initialize(Start + 60);
    auto& view = Make();
    auto widget = view.GetComponent<Client::UIWidgetRace>();
    widget->SetContent("r1", 2);
    EXPECT_EQ(widget->TimerName(), "UIWidgetRace_r1");
    EXPECT_EQ(Material(view, "Icon"), "UI/Grayscale");
    EXPECT_EQ(Material(view, "Frame"), "UI/Grayscale");

    // Past the announce period, but a single frame is too short for the view's timer, so the old
    // look must still be there.
    cloud_->Initialize(Start + 7200);
    RunFrames(1);
    EXPECT_EQ(Material(view, "Icon"), "UI/Grayscale");  // refreshed only by the 5 s timer
    // Setting the same race again refreshes at once without waiting for the timer; the empty
    // material is the normal look.
    widget->SetContent("r1", 2);
    EXPECT_EQ(Material(view, "Icon"), "");
}

}  // namespace
}  // namespace ScreenTests
