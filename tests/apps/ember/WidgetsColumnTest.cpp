// The widget sorter with its own type order over a column of widgets (chests, roulette, a race
// and a placement offer) made out of order, and a race rewards line over a small line layout,
// in a client run over our lobby screens: the input beside this test taps the chests widget,
// then an unreached level of the line, and the column and the line's popup are dumped as the
// golden beside it holds them. The shipped home page's columns are played by
// tests/apps/ember/WidgetsColumnScenarioTest.cpp.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HomePageFixture.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIWidget.h"
#include "client/ui/screens/UIRewardsLine.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/progression/RaceSaveData.h"

namespace ScreenTests {
namespace {

// The base of the test's times, in seconds. The cloud is initialised with Start + 7200, which is
// past StartAt + AnnounceDuration (Start + 3600) and 79200 seconds, or 22 hours, before the race's
// FinishAt.
constexpr int64_t Start = 1'800'000'000;
using RaceCommand = Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand;
namespace Line = Meta::Support::ExperienceLine;

// Fixed answers for the roulette widget made in SetUp: the roulette is available, the community is
// not, and the boss season is unknown.
class ColumnSources final : public Client::IWidgetFeatureSources {
public:
    bool IsCommunityAvailable() const override { return false; }
    bool IsRouletteAvailable() const override { return true; }
    Client::WidgetSeasonState BossSeasonState() const override { return Client::WidgetSeasonState::Unknown; }
};

// A lobby offer with constant answers. It has no icon, so the template passed in is the only art
// it provides. That template is held by plain pointer and not owned, and Key returns a reference
// into this object, so the object has to outlive whoever keeps either.
class ColumnPlacement final : public Model::Configs::IPlacementLobby {
public:
    explicit ColumnPlacement(Model::Configs::ResourceBundleTemplateConfig* art) : art_(art) {}
    const std::string& Key() const override { return key_; }
    std::string AnalyticsKey() const override { return key_; }
    std::string AnalyticsType() const override { return "special"; }
    std::string AnalyticsInappId() const override { return key_; }
    Model::Configs::ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    Model::Configs::ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return art_; }
    void ClickAction(Locator&) const override {}
    int64_t GetRemainingTime(Locator&) const override { return 3600; }
    bool IsShowReminder(Locator&) const override { return false; }

private:
    std::string key_ = "column_offer";
    Model::Configs::ResourceBundleTemplateConfig* art_;
};

// Stands for a reward where only its presence matters. The overrides can stay private because the
// reward is handed out as an IRewardLine pointer.
class PlainReward final : public Model::Configs::IRewardLine {
    void SetupRewardView(Model::Configs::IUIReward&) const override {}
    void GrantLine(Locator&, Meta::Progression::RewardLineSource, int32_t) const override {}
    void CheckLine(Locator&, Meta::Progression::RewardLineSource, int32_t) const override {}
};

// Three levels at 0, 100 and 300 points; the player holds 150.
struct Points final : Line::IExperienceLineDataProvider,
                      Line::IExperienceLineDataRewardProvider,
                      Line::IExperienceLineReceiveCommandGenerator {
    // 150 points lie between the second level's 100 and the third's 300, so the third level is the
    // unreached one. Keep this in step with the level data, the available count of 0 and the
    // gathered levels below.
    int32_t GetExperience() const override { return 150; }
    int32_t GetLevelData(int32_t index) const override { return std::vector<int32_t>{0, 100, 300}[static_cast<size_t>(index)]; }
    int32_t GetAvailableRewardsCount() const override { return 0; }
    int32_t Length() const override { return 3; }
    int32_t MaxLevel() const override { return 3; }
    // The same reward answers for each level. The pointer leads into this object and is valid only
    // while it lives.
    const Model::Configs::IRewardLine* GetLevelReward(int32_t) const override { return &reward; }
    bool IsRewardGathered(int32_t level) const override { return level <= 2; }
    std::unique_ptr<Line::IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(int32_t) const override {
        return std::make_unique<RaceCommand>();
    }
    PlainReward reward;
};

// A file that cannot be opened reads as an empty string, so a missing golden shows up as a
// difference from the dumped lines.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump's lines below the column and the line, in order.
std::string ColumnLines(const std::string& dump) {
    std::istringstream in(dump);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        // These are the names the test gives its two nodes, with the slash that follows their
        // parent in a path. Renaming a node means changing this filter and the golden as well.
        if (line.find("/WidgetsColumn") != std::string::npos || line.find("/RewardsLine") != std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

class WidgetsColumnTest : public HomePageFixture {
protected:
    void SetUp() override {
        HomePageFixture::SetUp();
        cloud_->Initialize(Start + 7200);
        widgets_->AddWidget(std::make_shared<Client::WidgetChests>(1, false, false));
        widgets_->AddWidget(std::make_shared<Client::WidgetRoulette>(std::make_shared<ColumnSources>(), 2, false, false));
        Meta::Managers::SaveData::Race::RaceServiceSaveDataEntry race;
        race.RaceId = "r1";
        race.RaceConfigId = "race_temple";
        race.StartAt = Start;
        race.AnnounceDuration = 3600;
        race.FinishAt = Start + 86400;
        Section<Meta::Managers::SaveData::Race::RaceSaveData>().Races.push_back(race);
        // The lookup's result is not read here. The test asserts that art_ is set before it uses
        // it.
        Get<Model::Configs::IConfigManager>().ResourceBundleTemplateTable()->TryGetValue("lobby_ember_valley", art_);
        clock_->SetExecuting(true);
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentLobbyChestIdRef());
        clock_->SetExecuting(false);
    }

    Model::Configs::ResourceBundleTemplateConfig* art_ = nullptr;
};

TEST_F(WidgetsColumnTest, TheSortedColumnAndTheLinesPopupMatchTheGolden) {
    ASSERT_NE(art_, nullptr);
    // The set-up callback passes on the placement's address and the helper, and the helper is
    // built over points. All three are locals declared ahead of the run so that they live until it
    // has ended.
    ColumnPlacement placement(art_);
    Points points;
    const Line::ExperienceLineHelper<RaceCommand> helper(points, points, points, "race_progress_reward_hint_format");
    Platform::ResourceTypes::Register<Client::UISimplePopup>();

    const auto run = RunLobbyInput(EMBER_SOURCE_DIR "/tests/client/ui/screens/widgets_column.jsonl", "widgets-column", 120, [&](Platform::HeadlessEngine& engine, Platform::SceneNode& lobby) {
        // The canvas is two levels above the lobby node. The column and the line both become its
        // children.
        auto& canvas = *lobby.Parent()->Parent();
        const auto load = [&engine](const std::string& path) {
            // The cast gives null for a resource of another type as well as for a missing one, so
            // the null checks below cover both.
            return std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource(path));
        };
        auto& column = engine.CreateNode("WidgetsColumn");
        auto rect = std::make_shared<Platform::RectTransform>();
        engine.AddComponent(column, rect);
        engine.SetParent(column, &canvas, false);
        // Equal anchors at the middle of the canvas's left edge make the size delta the actual
        // size. With the pivot on the column's own left middle, it spans x from 20 to 180 and
        // reaches 400 units above and below the centre.
        rect->SetAnchorMin({0.0f, 0.5f});
        rect->SetAnchorMax({0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetAnchoredPosition({20.0f, 0.0f});
        rect->SetSizeDelta({160.0f, 800.0f});
        engine.AddComponent(column, std::make_shared<Platform::VerticalLayoutGroup>());
        auto sorter = std::make_shared<Client::UIWidgetSorter>();
        // The widgets below are made in exactly the reverse of this order, so a sort that did
        // nothing would leave the offer first and the race last, and the golden would not match.
        sorter->SetOrderedWidgetTypes({"UIWidgetRace", "UIWidgetChests", "UIWidgetRoulette", "UIWidgetOfferOfPlacement"});
        engine.AddComponent(column, sorter);
        // Made in another order than the sorted one.
        for (const char* name : {"UIWidgetOfferOfPlacement", "UIWidgetRoulette", "UIWidgetChests", "UIWidgetRace"}) {
            const auto tmpl = load(std::string("UI/Widgets/") + name);
            if (tmpl == nullptr) throw std::runtime_error(std::string("no template ") + name);
            engine.Instantiate(*tmpl, &column);
        }
        // Only the race and the offer are given content here, as the component lookup is null on
        // the other widgets. The id "r1" has to match the race that SetUp put into the save.
        for (const auto& child : column.Children()) {
            if (auto race = child->GetComponent<Client::UIWidgetRace>()) race->SetContent("r1", 0);
            if (auto offer = child->GetComponent<Client::UIWidgetOfferOfPlacement>()) offer->SetContent(&placement, {});
        }
        sorter->Sort();

        const auto lineTemplate = load("UI/Tests/RewardsLine");
        if (lineTemplate == nullptr) throw std::runtime_error("no line template");
        auto& line = engine.Instantiate(*lineTemplate, &canvas);
        line.SetName("RewardsLine");
        line.GetComponent<Client::UIRewardsLineRace>()->SetContent(helper);
    });
    ASSERT_EQ(run.Status, 0) << run.Err << run.Out;

    const std::string dumped = ColumnLines(run.Dump);
    const std::string goldenPath = EMBER_SOURCE_DIR "/tests/client/ui/screens/widgets_column.golden.txt";
    EXPECT_EQ(dumped, ReadText(goldenPath)) << run.Dump;
}

}  // namespace
}  // namespace ScreenTests
