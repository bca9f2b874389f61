// The expedition, offer and roulette panels over the device's meta: what showing them resends,
// the commands of each control, and the list and drop-down contents.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/IOffer.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/RouletteService.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "records/modes/ExpeditionSaveData.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/FeatureEditors.h"

namespace DevTools::Tests {
namespace {

namespace Cheats = Meta::CommandProcessor::Commands::Cheats;
using Records = std::vector<std::pair<std::string, std::string>>;

// Adds the reading side to the base fixture: a test marks the journal, drives a panel through its
// control paths, then compares what was sent since the mark. Order counts, because Sent() is
// compared with a whole vector.
class FeatureEditorsTest : public ArmyEditorsFixture {
protected:
    bool LoggedLine(const std::string& line) {
        const auto lines = Logged();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Puts the start of the checked stretch at the journal's present end, so commands sent to
    // prepare a test stay out of the next comparison.
    void Mark() { start_ = Journal().size(); }
    // Reads a label if the node has one, otherwise the node's input field. The second lookup is
    // dereferenced unchecked, so the path must lead to one of the two.
    std::string Text(const char* panel, const char* path) {
        if (auto label = At(Panel(panel), path).GetComponent<Platform::Label>()) return label->Text();
        return At(Panel(panel), path).GetComponent<Platform::InputField>()->Text();
    }
    Platform::Slider& Progress() { return *At(Panel("Expeditions"), "Progress").GetComponent<Platform::Slider>(); }
    // Collects the rows now in use; inactive children are skipped. The pointers are borrowed from
    // the nodes.
    std::vector<UICheatsEditorOffersElement*> OfferRows() {
        std::vector<UICheatsEditorOffersElement*> rows;
        for (const auto& child : At(Panel("Offers"), "List/Content").Children()) {
            if (child->ActiveSelf()) rows.push_back(child->GetComponent<UICheatsEditorOffersElement>().get());
        }
        return rows;
    }
};

TEST_F(FeatureEditorsTest, ExpeditionLevelsAndTheClampedFactionProgressAreResentOnShowing) {
    // Saved progress above the faction's requirement (ash needs 8).
    DevPanelKit::SendCheat(Cheats::CheatsExpeditionsSetFactionProgressCommand(std::string("ash"), 20));
    Mark();
    Show<UICheatsEditorExpeditions>("Expeditions");
    const std::vector<std::string> levels = {"0", "1", "2"};
    EXPECT_EQ(Drop("Expeditions", "GlobalLevel").Options(), levels);
    EXPECT_EQ(Drop("Expeditions", "GlobalLevel").Value(), 0);
    const std::vector<std::string> factions = {"ash", "ember"};
    EXPECT_EQ(Drop("Expeditions", "Factions").Options(), factions);
    EXPECT_EQ(Progress().MaxValue(), 8.0f);
    EXPECT_EQ(Text("Expeditions", "ProgressCaption"), "8");
    // The saved 20 is cut to ash's maximum of 8 and that value is sent back. The global level is
    // only displayed: filling its drop-down sends nothing.
    EXPECT_EQ(Sent(), (Records{{"CheatsExpeditionsSetFactionProgressCommand", R"({"Faction":"ash","Progress":8})"}}));

    Mark();
    Drop("Expeditions", "GlobalLevel").SetValue(2);
    EXPECT_EQ(Sent(), (Records{{"CheatsExpeditionsSetGlobalLevelCommand", R"({"Value":2})"}}));
    // The service must report the new level too, which shows that the command was executed and not
    // merely recorded.
    EXPECT_EQ(meta_->Locator().GetInstance<Meta::Managers::ExpeditionService>()->GetCurrentGlobalLevel().Level(), 2);

    Mark();
    Progress().SetValue(3.0f);
    EXPECT_EQ(Text("Expeditions", "ProgressCaption"), "3");
    EXPECT_EQ(Sent(), (Records{{"CheatsExpeditionsSetFactionProgressCommand", R"({"Faction":"ash","Progress":3})"}}));

    Mark();
    Click("Expeditions", "InitializeNew");
    Click("Expeditions", "FinishAll");
    Click("Expeditions", "Duplicate");
    EXPECT_EQ(Sent(), (Records{{"CheatsExpeditionsInitializeNewCommand", "{}"},
                               {"CheatsExpeditionsFinishAllCommand", "{}"},
                               {"CheatsExpeditionsDuplicateActiveCommand", "{}"}}));
}

TEST_F(FeatureEditorsTest, ChoosingAnotherFactionRunsItsHandlerAndResendsItsProgress) {
    Show<UICheatsEditorExpeditions>("Expeditions");
    Mark();
    // Index 1 is ember, whose requirement is 5 where ash had 8. The handler must leave the
    // selection at 1.
    Drop("Expeditions", "Factions").SetValue(1);
    EXPECT_EQ(Progress().MaxValue(), 5.0f);
    EXPECT_EQ(Drop("Expeditions", "Factions").Value(), 1);
    // The number of commands is left open; what is sent has to be a progress command naming ember,
    // not the faction selected before.
    for (const auto& [type, data] : Sent()) {
        EXPECT_EQ(type, "CheatsExpeditionsSetFactionProgressCommand");
        EXPECT_NE(data.find(R"("Faction":"ember")"), std::string::npos) << data;
    }
}

TEST_F(FeatureEditorsTest, ASavedGlobalLevelWithoutARowStopsTheShowingBeforeTheFactions) {
    auto provider = meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    // The level rows go from 0 to 2, so 9 has no match. It is written straight into the save
    // record and leaves no entry in the journal.
    provider->GetRequired<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>().CurrentGlobalLevel = 9;
    // Index 1 serves as a marker that a refill would put back to 0. It is set without notifying,
    // so the change handler does not run and send progress.
    Drop("Expeditions", "Factions").SetValueWithoutNotify(1);
    Mark();
    ShowPanel("Expeditions");
    EXPECT_TRUE(LoggedLine("No global progress level of expeditions (level: [ 9 ]")) << ::testing::PrintToString(Logged());
    // The faction list was not refilled, which would select its first option.
    EXPECT_EQ(Drop("Expeditions", "Factions").Value(), 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FeatureEditorsTest, OffersAreListedByKeyAndEachClickTakesOneReward) {
    auto& panel = Show<UICheatsEditorOffers>("Offers");
    ASSERT_GT(panel.Offers().size(), 8U);
    EXPECT_TRUE(std::is_sorted(panel.Offers().begin(), panel.Offers().end(),
                               [](const auto* a, const auto* b) { return a->Key() < b->Key(); }));
    RunFrames(1);
    auto rows = OfferRows();
    const std::string first = panel.Offers()[0]->Key();
    // Found by key instead of position, so the order of the row nodes under the content does not
    // matter.
    const auto top = std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return row->OfferKey() == first; });
    ASSERT_NE(top, rows.end());
    EXPECT_EQ((*top)->Node()->Name(), first);

    auto scroll = At(Panel("Offers"), "List").GetComponent<Client::InfinityScrollRect2>();
    // At the top already, Up must leave the index at 0 instead of going negative; Down then moves
    // by exactly one entry.
    Click("Offers", "Up");
    RunFrames(1);
    EXPECT_EQ(scroll->StartIndex(), 0);
    Click("Offers", "Down");
    RunFrames(1);
    EXPECT_EQ(scroll->StartIndex(), 1);

    Mark();
    // Read again after the scrolling, because the row object could by now show another offer than
    // the first one.
    const std::string key = (*top)->OfferKey();
    (*top)->PerformNormalClick();
    (*top)->PerformNormalClick();
    // A key of abc yields {"OfferKey":"abc"}. Two clicks must give two equal records, so repeated
    // claims are not merged.
    const std::string data = R"({"OfferKey":")" + key + R"("})";
    EXPECT_EQ(Sent(), (Records{{"CheatsOfferTakeRewardCommand", data}, {"CheatsOfferTakeRewardCommand", data}}));
}

TEST_F(FeatureEditorsTest, RouletteButtonsForceARewardPositionAndMinusOneAlwaysClearsIt) {
    Show<UICheatsEditorRoulette>("Roulette");
    // The options run from -1 to 11, thirteen in all, so reward position p sits at index p + 1.
    const auto& options = Drop("Roulette", "TargetRoll").Options();
    ASSERT_EQ(options.size(), 13U);
    EXPECT_EQ(options.front(), "-1");
    EXPECT_EQ(options.back(), "11");
    EXPECT_EQ(At(Panel("Roulette"), "Roll7").GetComponent<Client::UIButtonText>()->GetContent(), "7");

    Mark();
    Click("Roulette", "Roll4");
    // Position 4 is option 4 + 1 = 5. The service must hold the position, not the index.
    EXPECT_EQ(Drop("Roulette", "TargetRoll").Value(), 5);
    EXPECT_EQ(meta_->Locator().GetInstance<Meta::Managers::RouletteService>()->GetOverrideRollResult(), 4);
    // The first click moves the selection from 5 to 0, the second finds it at 0 already. Both must
    // send -1, so sending cannot depend on the selection changing.
    Click("Roulette", "ResetRoll");
    Click("Roulette", "ResetRoll");
    EXPECT_EQ(Drop("Roulette", "TargetRoll").Value(), 0);
    EXPECT_EQ(Sent(), (Records{{"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":4})"},
                               {"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":-1})"},
                               {"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":-1})"}}));

    Mark();
    // Text that is not a number sends nothing, not even a zero. With 12 the command carries the
    // number as SpinsCount.
    Type("Roulette", "Experience", "many");
    Click("Roulette", "SetExperience");
    EXPECT_TRUE(Sent().empty());
    Type("Roulette", "Experience", "12");
    Click("Roulette", "SetExperience");
    Click("Roulette", "ClearRewards");
    Click("Roulette", "FreeSpin");
    EXPECT_EQ(Sent(), (Records{{"CheatsRouletteResetSpinsCountCommand", R"({"SpinsCount":12})"},
                               {"CheatsRouletteResetClaimedRewardsCommand", "{}"},
                               {"CheatsRouletteResetFreeSpinCommand", "{}"}}));
}

TEST_F(FeatureEditorsTest, ShowingTheRouletteSelectsTheSavedResultOrResetsOneOutsideTheOptions) {
    // The override is stored before the panel is shown, so the showing has to pick it up: position
    // 6 becomes option 7 and is sent once more.
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteOverrideRollCommand(6));
    Mark();
    Show<UICheatsEditorRoulette>("Roulette");
    EXPECT_EQ(Drop("Roulette", "TargetRoll").Value(), 7);
    EXPECT_EQ(Sent(), (Records{{"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":6})"}}));
    Hide("Roulette");

    // 20 lies beyond the last option, 11, so the showing falls back to option 0 and sends -1 in
    // place of the stored value.
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteOverrideRollCommand(20));
    Mark();
    ShowPanel("Roulette");
    EXPECT_EQ(Drop("Roulette", "TargetRoll").Value(), 0);
    EXPECT_EQ(Sent(), (Records{{"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":-1})"}}));
    Hide("Roulette");
    // Also when the first option is already selected.
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteOverrideRollCommand(20));
    Mark();
    ShowPanel("Roulette");
    EXPECT_EQ(Sent(), (Records{{"CheatsRouletteOverrideRollCommand", R"({"OrderedReward":-1})"}}));
}

}  // namespace
}  // namespace DevTools::Tests
