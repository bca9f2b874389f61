// The boss rewards popup over the server's "bossLeague" config, and the boss info popup: the
// boss row's texts and art, the season left as the boss's health, and its lobby abilities.

#include <gtest/gtest.h>

#include "BossScreensFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/boss/BossAbilityViews.h"
#include "client/ui/modes/boss/BossSeasonSlider.h"
#include "client/ui/modes/boss/UIPopupBossInfo.h"
#include "client/ui/modes/boss/UIPopupHonorHuntRankingRewards.h"
#include "config/LocalizationConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossAbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace BossScreenTests {
namespace {

using Client::Boss::BossSeasonSlider;
using Client::Boss::UIPopupBossInfo;
using Client::Boss::UIPopupHonorHuntRankingRewards;
using Client::Boss::UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement;
using Mode = Client::AbstractUIPopupPvpRewardsTabWithLoading::Mode;

// Checks the season rewards popup and the boss info popup, and on their own the season slider's
// arithmetic, the choice of lobby abilities and the ability list view. The rewards popup loads its
// config from the server, so the answer is scripted before OpenRewards activates it and six frames
// are run for the reply. The boss info is handed its boss and season in the setup object and needs
// only two. The config below has three place ranges, with a gap between places 1 and 51 and no
// rewards in the last, so a single place, a range and an empty row are all covered.
const std::string League = R"({"GetConfigResponse":{"Name":"bossLeague","Config":{)"
                           R"("first":{"Key":1,"PlaceMinIn":1,"PlaceMaxIn":1,"SeasonRewards":{"gold":500,"gems":20}},)"
                           R"("top":{"Key":2,"PlaceMinIn":51,"PlaceMaxIn":100,"SeasonRewards":{"gold":100}},)"
                           R"("rest":{"Key":3,"PlaceMinIn":101,"PlaceMaxIn":200,"SeasonRewards":{}}}}})";

class PopupsTest : public BossScreensFixture {
protected:
    std::shared_ptr<UIPopupHonorHuntRankingRewards> OpenRewards(UIPopupHonorHuntRankingRewards::Tab tab) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupHonorHuntRankingRewards>(
            std::make_shared<Client::Boss::UISetupWindowHonorHuntRankingRewards>(tab));
        RunFrames(6);
        return Popup<UIPopupHonorHuntRankingRewards>();
    }
    std::shared_ptr<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement> RewardRow(
        UIPopupHonorHuntRankingRewards& popup, int i) {
        // The row views are found by name, numbered from 0 in display order, which is what lets
        // the tests check the order of the ranges.
        return UiTests::NodeAt(*popup.Node(), "Qualifying/Content/List/Content/Row" + std::to_string(i))
            .GetComponent<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement>();
    }
    std::shared_ptr<UIPopupBossInfo> OpenInfo(int64_t startAt, int64_t finishAt) {
        // The season is filled by hand, so the start and finish given by a test decide the health
        // shown, together with the clock.
        Client::Net::NetGetBossSeasonInfoResult season;
        season.SeasonNumber = 3;
        season.StartAt = startAt;
        season.FinishAt = finishAt;
        Client::UIManager::Instance()->ActivatePopup<UIPopupBossInfo>(
            std::make_shared<Client::Boss::UISetupPopupBossInfo>(bossMode_->GetCurrentBossConfig(), season));
        RunFrames(2);
        return Popup<UIPopupBossInfo>();
    }
};

TEST_F(PopupsTest, TheQualifyingTabListsThePlaceRangesInTheConfigsOrder) {
    AnswerTo("GetConfig", League);
    auto popup = OpenRewards(UIPopupHonorHuntRankingRewards::Tab::QualifyingRewards);
    ASSERT_NE(popup, nullptr);
    auto tab = popup->QualifyingTab();
    EXPECT_EQ(tab->CurrentMode(), Mode::Content);
    ASSERT_EQ(tab->Content().size(), 3u);
    struct Case {
        int Row;
        std::string Place;
        float Red;
        std::vector<std::string> Cells;
    };
    // Equal bounds print as one number, 1 to 1 as "1", others as "51-100". The third row has the
    // red of 0.8 that third place has in the damage ranking, although its places start at 101.
    // Empty rewards give a row without cells.
    for (const auto& c : {Case{0, "1", 1.0f, {"gold", "gems"}}, Case{1, "51-100", 1.0f, {"gold"}}, Case{2, "101-200", 0.8f, {}}}) {
        auto row = RewardRow(*popup, c.Row);
        EXPECT_EQ(TextAt(*row->Node(), "Place"), c.Place);
        EXPECT_EQ(UiTests::NodeAt(*row->Node(), "Place").GetComponent<Platform::Label>()->GetColor().r, c.Red) << c.Place;
        EXPECT_EQ(row->ShownCurrencies(), c.Cells) << c.Place;
    }
    EXPECT_FALSE(ActiveAt(*popup->Node(), "Rules"));
    popup->SwitchPageRules();
    EXPECT_TRUE(ActiveAt(*popup->Node(), "Rules"));
    EXPECT_FALSE(ActiveAt(*popup->Node(), "Qualifying"));
    // Counted before the tab is shown again, so a second request for the config would raise it.
    const size_t sent = Sent("GetConfig");
    popup->SwitchPageQualifyingRewards();
    RunFrames(2);
    EXPECT_EQ(Sent("GetConfig"), sent) << "the loaded ranges are shown again";
}

TEST_F(PopupsTest, TheConfigExpiringWhileTheTabIsOpenLoadsAgain) {
    AnswerTo("GetConfig", League);
    auto popup = OpenRewards(UIPopupHonorHuntRankingRewards::Tab::QualifyingRewards);
    ASSERT_NE(popup, nullptr);
    const size_t sent = Sent("GetConfig");
    // The cache is emptied before the event goes out: the event makes the tab load again, and that
    // load must not be served from the old config.
    Get<Client::Boss::BossSeasonConfigManager>().Expire();
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonConfigExpired());
    // No frame has run since the event, so the tab has to switch to loading inside Publish itself.
    EXPECT_EQ(popup->QualifyingTab()->CurrentMode(), Mode::Loading);
    RunFrames(6);
    EXPECT_EQ(popup->QualifyingTab()->CurrentMode(), Mode::Content);
    // The content alone could come from a cache; the higher count proves that the config was asked
    // for again.
    EXPECT_GT(Sent("GetConfig"), sent);
}

TEST_F(PopupsTest, AFailedConfigLoadShowsTheErrorWithItsCodesAndTheBossPopup) {
    // The whole game route answers with status 500, so the failure comes from the HTTP reply and
    // not from an error object inside a batch. It must be in place before the popup opens.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    auto popup = OpenRewards(UIPopupHonorHuntRankingRewards::Tab::QualifyingRewards);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->QualifyingTab()->CurrentMode(), Mode::Error);
    EXPECT_EQ(TextAt(*popup->Node(), "Qualifying/Error/Text"), "Error Loading Content");
    ASSERT_EQ(bossMode_->Errors.size(), 1u);
    ASSERT_TRUE(bossMode_->LastOk);
    bossMode_->LastOk();
    RunFrames(2);
    EXPECT_EQ(Popup<UIPopupHonorHuntRankingRewards>(), nullptr);
}

TEST_F(PopupsTest, TheSeasonLeftStaysWithinZeroAndOne) {
    Client::Net::NetGetBossSeasonInfoResult season;
    season.StartAt = 1000;
    season.FinishAt = 2000;
    struct Case {
        int64_t Now;
        float Value;
        std::string Caption;
    };
    // The value is the time left over the length: at 1500 it is 500 / 1000 = 0.5, and at 1999 it
    // is 0.001, shown as 0.10%. At 2600 the quotient would be negative and at 400 it would be 1.6,
    // so both are clamped.
    for (const auto& c : {Case{1000, 1.0f, "100.00%"}, Case{1500, 0.5f, "50.00%"}, Case{1999, 0.001f, "0.10%"},
                          Case{2000, 0.0f, "0.00%"}, Case{2600, 0.0f, "0.00%"}, Case{400, 1.0f, "100.00%"}}) {
        const float value = BossSeasonSlider::Value(season, c.Now);
        EXPECT_FLOAT_EQ(value, c.Value) << c.Now;
        EXPECT_EQ(BossSeasonSlider::Caption(value), c.Caption) << c.Now;
    }
    // A season of no length would divide by zero; it counts as over, even at 900, before its
    // start.
    season.FinishAt = season.StartAt;
    EXPECT_EQ(BossSeasonSlider::Value(season, 900), 0.0f);
}

TEST_F(PopupsTest, TheBossInfoShowsTheBossAndItsLobbyAbilities) {
    SetNow(10'000);
    // One second is left of 1001, about 0.000999, which rounds to the 0.10% expected below. The
    // clock is set before the popup opens because the health is worked out from it.
    auto popup = OpenInfo(9'000, 10'001);
    ASSERT_NE(popup, nullptr);
    const auto* boss = bossMode_->GetCurrentBossConfig();
    EXPECT_EQ(TextAt(*popup->Node(), "Name"), boss->NameRef()->Value());
    EXPECT_EQ(TextAt(*popup->Node(), "Description"), boss->DescriptionRef()->Value());
    EXPECT_NE(SpriteAt(*popup->Node(), "Icon"), "");
    // The season's last second.
    EXPECT_EQ(TextAt(*popup->Node(), "Health/Caption"), "0.10%");
    EXPECT_NEAR(UiTests::NodeAt(*popup->Node(), "Health").GetComponent<Platform::Slider>()->Value(), 0.0f, 0.01f);
    // The tentacle (active) and the cannon (passive); the hidden minion targeting is left out.
    std::vector<std::string> shown;
    // The container can also hold inactive children, so only the active ones count as shown.
    for (const auto& child : UiTests::NodeAt(*popup->Node(), "Abilities").Children()) {
        if (child->ActiveSelf()) shown.push_back(TextAt(*child, "Active"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Active ability", "Passive ability"}));
    // On a 30th frame after the season end the health reads 0.
    SetNow(20'000);
    // The health is refreshed on every 30th frame, so 31 frames contain a refresh wherever the
    // count stood before.
    RunFrames(31);
    EXPECT_EQ(TextAt(*popup->Node(), "Health/Caption"), "0.00%");
}

TEST_F(PopupsTest, TheLobbyAbilitiesAreTheLevelOneAbilitiesWhoseInfoAsksForTheLobby) {
    const auto shown = Client::Boss::BossLobbyAbilities(*bossMode_->GetCurrentBossConfig());
    ASSERT_EQ(shown.size(), 2u);
    // The order matters as well as the choice: the boss info popup lists its tooltips in this same
    // order.
    EXPECT_EQ(shown[0].Ability->Key(), "ash_golem_1_tentacle");
    EXPECT_EQ(shown[1].Ability->Key(), "ash_golem_1_ironWarden_ironSkin");
    EXPECT_TRUE(shown[0].Info->IsActive());
    EXPECT_FALSE(shown[1].Info->IsActive());
}

TEST_F(PopupsTest, TheBossAbilityListShowsOneTooltipPerContentAndHidesItsScrollWhenEmpty) {
    // The cast gives null if the resource is missing or is no node template, so it is checked
    // before it is instantiated.
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Platform::Engine::Current()->LoadResource("UI/Tests/BossSpellList"));
    ASSERT_NE(tmpl, nullptr);
    auto& view = Platform::Engine::Current()->Instantiate(*tmpl, canvas_.Get());
    RunFrames(1);
    auto list = view.GetComponent<Client::Boss::UIBossSpellDescriptionList>();
    ASSERT_NE(list, nullptr);
    auto& scroll = UiTests::NodeAt(view, "Scroll");
    auto& content = UiTests::NodeAt(view, "Scroll/Content");
    // Reads the children anew on each call, so the same lambda serves after every SetContent.
    auto shown = [&] {
        std::vector<std::string> active;
        for (const auto& child : content.Children()) {
            if (child->ActiveSelf()) active.push_back(TextAt(*child, "Active"));
        }
        return active;
    };

    list->SetContent({});
    EXPECT_FALSE(scroll.ActiveSelf());

    // Both contents share this one spell and differ only in the flag, so the "Active ability" and
    // "Passive ability" texts can only come from that flag.
    const Model::Configs::SpellDescriptionContent spell(std::string("Tentacle"), std::nullopt, 1, false, {}, {});
    const Client::Boss::BossSpellDescriptionContent active{spell, true, nullptr};
    const Client::Boss::BossSpellDescriptionContent passive{spell, false, nullptr};
    list->SetContent({active, passive});
    EXPECT_TRUE(scroll.ActiveSelf());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Active ability", "Passive ability"}));
    // A shorter list releases the rest of the pool.
    list->SetContent({passive});
    EXPECT_EQ(shown(), (std::vector<std::string>{"Passive ability"}));

    // The name is passed as a localization key, and the caption shows its translated text.
    list->SetBossName("caption_internal_error");
    EXPECT_EQ(TextAt(view, "Caption"), Client::Localization::Get("caption_internal_error"));
}

}  // namespace
}  // namespace BossScreenTests
