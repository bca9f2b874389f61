// The hero collection screens over the bundled collections: coming-soon, empty and missing sets
// first in the tab, the claimable tile and the jump target, the jump buttons over a list cut to
// one row and the reopened tab's scroll back to the top, the window's header modes and task
// order, one claim of two tasks with its reward flights, sound and revealed pieces, the full art,
// and the bonuses popup.

#include <gtest/gtest.h>

#include "TroopScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/ui/army/HeroCollectionScreens.h"
#include "client/ui/army/HeroCollectionViews.h"
#include "client/ui/army/PageHeroes.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "meta/army/HeroCollectionService.h"
#include "records/army/ArmyCommands.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using HeaderMode = Client::UIHeroCollectionHeader::Mode;
using Meta::Managers::HeroCollectionService;

// The tests run the real collection service, but reward flights and sounds go to recorders, so
// they can be counted and compared without playing anything.
class HeroCollectionScreensTest : public TroopScreensFixture {
protected:
    // The base fixture is set up first. Install hands back the player that was in place before,
    // and it is kept so that TearDown can return it.
    void SetUp() override {
        TroopScreensFixture::SetUp();
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
        previousSfx_ = Client::ISfxClipPlayer::Install(sfx_);
    }
    // The earlier players go back before the base fixture is torn down, so that nothing running
    // later still reaches this test's recorders.
    void TearDown() override {
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        Client::ISfxClipPlayer::Install(previousSfx_);
        TroopScreensFixture::TearDown();
    }

    HeroCollectionService& Service() { return Get<HeroCollectionService>(); }
    // The reference points into the configuration's table, so the addresses of rows can be
    // compared to tell collections apart.
    const Model::Configs::HeroCollectionConfig& Collection(const std::string& key) {
        return *Locator().GetInstance<Model::Configs::IConfigManager>()->HeroCollectionTable()->Item(key);
    }
    // Both starter heroes at the level: tasks 5 and 10 are done at 10.
    void FindStarters(int32_t level) {
        Find("ember_knight", level);
        Find("ash_mage", level);
    }

    // Builds a new page and opens its collection tab. A second call replaces page_, and from then
    // on TabAt and Tile look at the new page, so nodes taken from the earlier one should not be
    // mixed with them.
    Client::HeroesPageTabHeroCollection& OpenTab() {
        page_ = Make<Client::PageHeroes>("UI/Heroes/PageHeroes");
        RunFrames(1);
        page_->RefreshContent();
        page_->ShowTab(Client::PageHeroes::Tab::HeroCollections, true);
        RunFrames(2);
        auto tab = std::dynamic_pointer_cast<Client::HeroesPageTabHeroCollection>(page_->heroesPageTabHeroCollection_.lock());
        // Throws, since a function returning a reference can't use gtest's fatal assertions.
        if (!tab) throw std::runtime_error("no collection tab");
        return *tab;
    }
    Platform::SceneNode& TabAt(const std::string& path) { return PopupAt(*page_->Node(), "TabHeroCollection/" + path); }
    // The tile bound to the i-th listed collection: the list hands its views out from the back.
    Platform::SceneNode& Tile(int i, const std::string& path) {
        auto tab = std::dynamic_pointer_cast<Client::HeroesPageTabHeroCollection>(page_->heroesPageTabHeroCollection_.lock());
        // at() makes an index past the end throw instead of reading a wrong row.
        const auto* row = tab->Rows().at(static_cast<size_t>(i));
        for (const auto& tile : Platform::FindComponentsOfType<Client::UIHeroCollectionElement>(Engine())) {
            // The search covers the whole engine. Tiles are reused by the list, so a tile counts
            // only if it is bound to this very row and is active in the scene.
            if (tile->Content() != row || !tile->Node()->ActiveInHierarchy()) continue;
            // Climbs to the root to make sure that the tile belongs to the current page. A test
            // that opened the tab twice may still have tiles of the earlier page showing the same
            // row.
            for (auto* node = tile->Node(); node != nullptr; node = node->Parent()) {
                if (node == page_->Node()) return UiTests::NodeAt(*tile->Node(), path);
            }
        }
        // Also reached when the row exists but is scrolled out of view, as the list binds tiles to
        // the rows in sight.
        throw std::runtime_error("no tile shows " + row->Key());
    }

    // Opens the window for one collection and waits two frames. The reference stays good until the
    // window is closed, and a test that loops has to take a new one each time.
    Client::UIWindowHeroCollection& OpenWindow(const std::string& key) {
        try {
            Client::UIManager::Instance()->ActivateWindow<Client::UIWindowHeroCollection>(
                std::make_shared<Client::UISetupWindowHeroCollection>(&Collection(key)), Client::ActivationSettings(false));
        } catch (const Ember::AggregateException&) {
            // The aggregate's inner errors are turned into one readable text while the exception
            // is still being handled, which current_exception needs.
            throw std::runtime_error(Ember::ExceptionText(std::current_exception()));
        }
        RunFrames(2);
        auto* window = CollectionWindow();
        if (window == nullptr) throw std::runtime_error("the collection window did not open");
        return *window;
    }
    // Returns null when no window is open. The pointer owns nothing; the window is kept alive by
    // the UI.
    Client::UIWindowHeroCollection* CollectionWindow() {
        return Client::UIManager::Instance()->FindWindow<Client::UIWindowHeroCollection>().get();
    }
    // Dereferences the window unchecked, so it needs one to be open.
    Platform::SceneNode& At(const std::string& path) { return PopupAt(*CollectionWindow()->Node(), path); }
    static Platform::SceneNode& Row(const Client::UIWindowHeroCollectionTaskElement& row, const std::string& path) {
        return UiTests::NodeAt(*row.Node(), path);
    }
    // Reading the ids in display order lets a test compare the whole order at once.
    static std::vector<std::string> TaskOrder(const Client::UIWindowHeroCollection& window) {
        std::vector<std::string> out;
        for (const auto& row : window.Tasks()) out.push_back(row->TaskId());
        return out;
    }

    // Held here so that the page lives through the test and the path helpers can reach it.
    std::shared_ptr<Client::PageHeroes> page_;
    // Created with the fixture object, so the recorders exist before SetUp installs them and start
    // empty for each test.
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    std::shared_ptr<Client::RecordingSfxClipPlayer> sfx_ = std::make_shared<Client::RecordingSfxClipPlayer>();
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Client::ISfxClipPlayer> previousSfx_;
};

// The first of the four collections has an empty set of heroes and the last a missing one. Both
// must be listed in their place by order and shown as coming soon, not left out.
TEST_F(HeroCollectionScreensTest, TheTabListsEveryCollectionByOrderWithTheComingSoonOnesAndVisitsTheFeature) {
    // Taken before the tab opens, because opening it is what sends the visit command.
    const size_t before = JournalSize();
    auto& tab = OpenTab();
    std::vector<std::string> keys;
    for (const auto* row : tab.Rows()) keys.push_back(row->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"collection_embers", "collection_starters", "collection_tide", "collection_frost"}));
    // An empty set (first) and a missing one (last) are coming soon; the others show content.
    for (int i : {0, 3}) {
        EXPECT_TRUE(Tile(i, "Empty").ActiveSelf()) << i;
        EXPECT_FALSE(Tile(i, "Content").ActiveSelf()) << i;
    }
    EXPECT_TRUE(Tile(1, "Content").ActiveSelf());
    EXPECT_EQ(Text(Tile(1, "Name")), Collection("collection_starters").NameRef()->Value());
    // The coming-soon cover is a button of its own and answers with a hint.
    Tile(0, "Empty/ComingSoon").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(HintText(), Localization::Get("lock_coming_soon"));

    EXPECT_EQ(Text(TabAt("HpBonus")), "Health bonus: 0%");
    EXPECT_EQ(Text(TabAt("DmgBonus")), Ember::Format(Localization::Get("caption_dmg_bonus_format"), "0"));
    EXPECT_EQ(Commands(before), (std::vector<std::string>{"ContentManagerVisitCommand"}));
    // The same tab is shown again on the same page, and the journal must not grow.
    page_->ShowTab(Client::PageHeroes::Tab::HeroCollections, true);
    EXPECT_EQ(Commands(before).size(), 1u) << "a visited feature is not visited again";
}

// Two kinds of index meet here. The service counts the collections that have heroes, while the tab
// counts the rows it lists, so a target has to be converted before it is used for scrolling.
TEST_F(HeroCollectionScreensTest, AClaimableTileShowsItsClaimButtonAndTheJumpTargetSkipsTheEmptyCollectionBeforeIt) {
    {
        auto& tab = OpenTab();
        // With nothing to claim the target is -1, and neither jump button is shown.
        EXPECT_EQ(Client::HeroCollectionRules::DisplayedTarget(Service(), tab.Rows()), -1);
        EXPECT_FALSE(TabAt("JumpButtons/Up").ActiveSelf());
        EXPECT_FALSE(TabAt("JumpButtons/Down").ActiveSelf());
        EXPECT_FALSE(Tile(1, "Claim").ActiveSelf());
        EXPECT_TRUE(Tile(1, "Name").ActiveSelf());
    }
    // Both starters at level 10 complete the tasks for 5 and 10 but not the one for 15.
    FindStarters(10);
    // The tab is opened afresh, so the new levels are read while the rows are built.
    auto& tab = OpenTab();
    // The empty collection stands first in the list but is not counted by the service, so its 0
    // becomes row 1 in the display.
    ASSERT_EQ(Service().GetLastCollectionIndexWithAnyCompletedTask(), 0) << "first among the collections with heroes";
    EXPECT_EQ(Client::HeroCollectionRules::DisplayedTarget(Service(), tab.Rows()), 1) << "second in the list";
    EXPECT_TRUE(Tile(1, "Claim").ActiveSelf());
    EXPECT_FALSE(Tile(1, "Name").ActiveSelf()) << "the first caption gives way to the claim";
    // While the claim button is shown the name appears through a second label inside it, so both
    // have to receive the text.
    EXPECT_EQ(Text(Tile(1, "Claim/Name2")), Collection("collection_starters").NameRef()->Value());
    // Nothing claimed: the tile's illustration is at stage 0.
    EXPECT_TRUE(Tile(1, "Art/HeroCollectionStarters(Clone)/Empty").ActiveSelf());
    // The "(Clone)" in the path is the suffix of a node made from a template, so the illustration
    // is an instance placed under Art.
    EXPECT_FALSE(Tile(1, "Art/HeroCollectionStarters(Clone)/Progress").ActiveSelf());

    // A claim elsewhere: the total and the shown tile follow.
    Send(Meta::CommandProcessor::Commands::HeroCollection::HeroCollectionClaimRewardCommand("collection_starters"));
    EXPECT_EQ(Text(TabAt("HpBonus")), "Health bonus: 1%");
    EXPECT_FALSE(Tile(1, "Claim").ActiveSelf());
    EXPECT_TRUE(Tile(1, "Name").ActiveSelf());
    EXPECT_TRUE(Tile(1, "Art/HeroCollectionStarters(Clone)/Progress/Piece1").ActiveInHierarchy());
    // One claim took both finished tasks: pieces 0 and 1 belong to them, and piece 2 waits for
    // level 15.
    EXPECT_FALSE(Tile(1, "Art/HeroCollectionStarters(Clone)/Progress/Piece2").ActiveSelf());
    EXPECT_EQ(Client::HeroCollectionRules::DisplayedTarget(Service(), tab.Rows()), -1);
}

// The list cut to one row high, so the claimable tide collection (third) lies below it.
TEST_F(HeroCollectionScreensTest, TheDownButtonScrollsToTheClaimableCollectionAndReopeningTheTabScrollsBack) {
    // These two heroes at level 10 finish tasks of the third collection, which makes row 2 the
    // target.
    Find("tide_caller", 10);
    Find("marsh_toad", 10);
    auto& tab = OpenTab();
    ASSERT_EQ(Client::HeroCollectionRules::DisplayedTarget(Service(), tab.Rows()), 2);
    for (const char* part : {"List", "List/Viewport"})
        TabAt(part).GetComponent<Platform::RectTransform>()->SetSizeDelta({1000.0f, 300.0f});
    // Shown again after the resize, so that the list lays itself out for the smaller height.
    page_->ShowTab(Client::PageHeroes::Tab::HeroCollections, true);
    RunFrames(16);
    auto list = TabAt("List").GetComponent<Client::InfinityScrollRect2>();
    ASSERT_NE(list, nullptr);
    // The test means something only if the target is below the visible rows at the start, so this
    // is a fatal check.
    ASSERT_LT(list->EndIndex(), 2) << "the target starts out of sight";
    EXPECT_FALSE(TabAt("JumpButtons/Up").ActiveSelf());
    ASSERT_TRUE(TabAt("JumpButtons/Down").ActiveSelf());

    TabAt("JumpButtons/Down").GetComponent<Client::UIButton>()->PerformNormalClick();
    // Two frames are enough for the scroll to start and too few for it to finish, which the next
    // part relies on.
    RunFrames(2);
    ASSERT_TRUE(list->IsAnimating());
    // Shown again while the list still moves: the scroll goes on.
    page_->ShowTab(Client::PageHeroes::Tab::HeroCollections, false);
    // Showing the tab normally takes the list back to its top. During a running scroll it must
    // not, or the jump would be cut off.
    EXPECT_TRUE(list->IsAnimating());
    // A generous wait for the scroll to end; the next line fails if it hasn't.
    RunFrames(300);
    ASSERT_FALSE(list->IsAnimating());
    // Together with the next check this says that row 2 is within the visible range, without
    // fixing the exact place where the scroll stops.
    EXPECT_LE(list->StartIndex(), 2);
    EXPECT_GE(list->EndIndex(), 2) << "the claimable collection is in sight";
    // The buttons are given some frames after the scroll before they are read; the same wait is
    // used wherever this test checks them.
    RunFrames(16);
    EXPECT_FALSE(TabAt("JumpButtons/Down").ActiveSelf());

    // Shown again at rest: back to the first collection.
    page_->ShowTab(Client::PageHeroes::Tab::HeroCollections, false);
    RunFrames(2);
    // The list is at rest now, so showing the tab does scroll it back to row 0.
    EXPECT_EQ(list->StartIndex(), 0);
    RunFrames(16);
    EXPECT_TRUE(TabAt("JumpButtons/Down").ActiveSelf()) << "the target is out of sight again";
}

// The cases run in order on one service and build on each other. The first must come before
// ash_mage is found, since a missing hero outranks any level, and the third relies on ash_mage
// from the second.
TEST_F(HeroCollectionScreensTest, TheHeaderTellsMissingHeroesThenProgressThenCompletion) {
    struct Case {
        // Heroes to find with their levels, added to those of the cases before.
        std::vector<std::pair<std::string, int32_t>> Heroes;
        // Zero-based index of the last claimed task, with -1 for leaving the service as it is.
        // Index 0 therefore shows as 1/3, and index 2, the last of three tasks, as completed.
        int32_t LastClaimed;
        HeaderMode Mode;
        // A node path and its expected text, joined by the first '='. Empty when the mode has no
        // caption to check.
        std::string Caption;
    };
    const std::string missing = Ember::Format(Localization::Get("caption_hero_missing_format"), 1);
    const std::vector<Case> cases{
        {{{"ember_knight", 5}}, -1, HeaderMode::NotStarted, "HeroMissing/Text=" + missing},
        {{{"ember_knight", 1}, {"ash_mage", 1}}, -1, HeaderMode::Progress, "Progress/SliderText=0/3"},
        {{{"ember_knight", 10}}, 0, HeaderMode::Progress, "Progress/SliderText=1/3"},
        {{{"ember_knight", 15}, {"ash_mage", 15}}, 2, HeaderMode::Completed, ""},
    };
    for (const auto& c : cases) {
        // The mode's number is added to failure messages. Cases two and three share a mode, so
        // their captions tell them apart.
        SCOPED_TRACE(static_cast<int>(c.Mode));
        for (const auto& [hero, level] : c.Heroes) Find(hero, level);
        if (c.LastClaimed >= 0) Service().Data().SetLastClaimedId("collection_starters", c.LastClaimed);
        auto& window = OpenWindow("collection_starters");
        auto header = window.Header();
        EXPECT_EQ(header->CurrentMode(), c.Mode);
        // The three header blocks exclude one another, so each is compared with the mode and not
        // just the one that is expected to show.
        EXPECT_EQ(At("Header/HeroMissing").ActiveSelf(), c.Mode == HeaderMode::NotStarted);
        EXPECT_EQ(At("Header/Progress").ActiveSelf(), c.Mode == HeaderMode::Progress);
        EXPECT_EQ(At("Header/MaxLevel").ActiveSelf(), c.Mode == HeaderMode::Completed);
        if (!c.Caption.empty()) {
            // Splits at the first '=', so the text may contain further ones but the path may not.
            const auto eq = c.Caption.find('=');
            EXPECT_EQ(Text(At("Header/" + c.Caption.substr(0, eq))), c.Caption.substr(eq + 1));
        }
        auto art = header->Illustration();
        ASSERT_NE(art, nullptr);
        if (c.Mode == HeaderMode::Completed) {
            // The current bonus only, the full art without its shine.
            EXPECT_EQ(Text(At("Header/Common/Bonus/Hp")),
                      Ember::Format(Localization::Get("caption_hp_bonus_format2"), "2.2"));
            EXPECT_TRUE(art->full_.Get()->ActiveSelf());
            // The shine belongs to the animated completion. A window opened on a finished
            // collection shows the result at rest.
            EXPECT_FALSE(art->shine_.Get()->ActiveSelf());
        }
        // The window is closed in each pass, so the next case builds its header from the new
        // state.
        window.Close();
        RunFrames(2);
        ASSERT_EQ(CollectionWindow(), nullptr);
    }
}

// The claim names a collection, not a task. Clicking either finished row takes both, and the
// rewards, flights and revealed pieces must match that count while the sound plays once.
TEST_F(HeroCollectionScreensTest, OneClaimTakesBothTasksFliesBothRewardsPlaysTheSoundOnceAndRevealsTwoPieces) {
    FindStarters(10);
    auto& window = OpenWindow("collection_starters");
    EXPECT_EQ(TaskOrder(window), (std::vector<std::string>{"collection_starters_level_5", "collection_starters_level_10",
                                                           "collection_starters_level_15"}));
    // A copy of the list. Comparing it again after the claim shows whether the rows were kept or
    // rebuilt.
    const auto rows = window.Tasks();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Both starters are at level 10, so the first two tasks are complete and the third has 0
        // of 2 heroes at its level.
        const bool done = i < 2;
        EXPECT_EQ(Row(*rows[i], "Claim").ActiveSelf(), done);
        // Complete is not yet claimed, so the done mark stays hidden before the click.
        EXPECT_FALSE(Row(*rows[i], "Done").ActiveSelf());
        EXPECT_EQ(Text(Row(*rows[i], "ProgressText")), done ? Localization::Get("caption_completed_exclamation") : "0/2");
    }
    EXPECT_EQ(Text(Row(*rows[0], "Bonus")), "+0.2%") << "health first, halves to even";
    // The shared auto-size leaves every description at one size.
    const float size = Row(*rows[0], "Description").GetComponent<Platform::Label>()->FontSize();
    // Compared exactly, since one shared size is assigned to all the labels.
    for (const auto& row : rows) EXPECT_EQ(Row(*row, "Description").GetComponent<Platform::Label>()->FontSize(), size);

    auto art = window.Header()->Illustration();
    ASSERT_NE(art, nullptr);
    const size_t before = JournalSize();
    // The second row is clicked on purpose: the first task must be claimed along with it.
    rows[1]->ButtonClaimClicked();
    EXPECT_EQ(Commands(before), (std::vector<std::string>{"HeroCollectionClaimRewardCommand"}));
    EXPECT_EQ(FirstCommandData("HeroCollectionClaimRewardCommand"), R"({"HeroCollectionId":"collection_starters"})");
    // The index moves from -1 straight to 1, past both tasks at once.
    EXPECT_EQ(Service().GetLastClaimedIndex("collection_starters"), 1);
    ASSERT_EQ(flyIn_->Calls.size(), 2u);
    // Each flight starts from its own row, in the order of the tasks and not from the row that was
    // clicked.
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, rows[0]->EmitSource().get());
    EXPECT_EQ(flyIn_->Calls[1].EmitSource, rows[1]->EmitSource().get());
    EXPECT_EQ(flyIn_->Calls[0].Placement, HeroCollectionService::Placement());
    EXPECT_EQ(sfx_->Calls.size(), 1u);

    // Two pieces fade in together from -1 to 1 over 3 s, each with its own material.
    ASSERT_EQ(art->Materials().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& material = art->Materials()[i];
        // The first recorded write is read, not the current value, so the start of the fade can be
        // checked even if it has already moved on.
        EXPECT_EQ(std::get<float>(material->Writes().front().Value), -1.0f);
        // The image refers to its material by name, so each piece needs a material with a name of
        // its own to fade separately.
        EXPECT_EQ(art->pieces_[i].Get()->GetComponent<Platform::Image>()->Material(), material->Name());
    }
    // The third task is unclaimed, so its piece stays hidden.
    EXPECT_FALSE(art->pieces_[2].Get()->ActiveSelf());
    // Halfway through, the fade must still be running. The 155 frames reached below lie past its 3
    // s end.
    RunFrames(75);
    EXPECT_LT(art->Materials()[0]->GetFloat("_FadePosition"), 1.0f);
    // Equal to the last bit, which holds if both pieces are driven from the same moment of the
    // same animation.
    EXPECT_EQ(art->Materials()[0]->GetFloat("_FadePosition"), art->Materials()[1]->GetFloat("_FadePosition"));
    RunFrames(80);
    EXPECT_FLOAT_EQ(art->Materials()[0]->GetFloat("_FadePosition"), 1.0f);

    // The rows keep their places; the claimed ones show the done mark.
    EXPECT_EQ(window.Tasks(), rows);
    // Claim and done swap on the two claimed rows; the header's count below follows from the same
    // claim.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Row(*rows[i], "Done").ActiveSelf());
        EXPECT_FALSE(Row(*rows[i], "Claim").ActiveSelf());
    }
    EXPECT_EQ(At("Header/Progress/SliderText").GetComponent<Platform::Label>()->Text(), "2/3");
}

// The wait depends on time alone. The third claim has nothing left to take and still plays the
// sound, because by then the 80 frames have outlasted it.
TEST_F(HeroCollectionScreensTest, TheStainedGlassSoundWaitsForItsLength) {
    FindStarters(10);
    auto& window = OpenWindow("collection_starters");
    // The row is fetched again at each call, so the lambda doesn't rely on the rows staying the
    // same.
    auto claim = [&] { window.Tasks()[0]->ButtonClaimClicked(); };
    claim();
    ASSERT_EQ(sfx_->Calls.size(), 1u);
    claim();
    EXPECT_EQ(sfx_->Calls.size(), 1u) << "within the sound's length";
    EXPECT_TRUE(flyIn_->Calls.size() == 2u) << "a claim of nothing flies nothing";
    RunFrames(80);
    claim();
    EXPECT_EQ(sfx_->Calls.size(), 2u);
}

// The full art is a copy of the illustration turned by 90 degrees, made at the first showing and
// kept for the next ones.
TEST_F(HeroCollectionScreensTest, TheFullArtIsOneSidewaysCopyThatFillsTheRootsHeight) {
    FindStarters(10);
    // Index 0 means that one task is claimed, so the copy must show piece 0.
    Service().Data().SetLastClaimedId("collection_starters", 0);
    auto& window = OpenWindow("collection_starters");
    EXPECT_FALSE(At("FullArt").ActiveSelf());
    window.ButtonShowFullArtClicked();
    EXPECT_TRUE(At("FullArt").ActiveSelf());
    auto* clone = window.FullArtInstance();
    ASSERT_NE(clone, nullptr);
    // After the turn the picture's width runs along the height of the screen, which is why the
    // scale below mixes the two.
    EXPECT_NEAR(clone->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    const float height = Platform::RectTransform::Of(At("FullArt"))->GetRect().height;
    const float width = Platform::RectTransform::Of(*window.Header()->Illustration()->Node())->GetRect().width;
    // The scale is the root's height over the picture's width. A root 1600 high and a picture 800
    // wide would give 2, and the turned picture then spans the full height.
    EXPECT_FLOAT_EQ(clone->GetTransform().LocalScale().x, height / width);
    EXPECT_TRUE(UiTests::NodeAt(*clone, "Progress/Piece0").ActiveSelf()) << "at the claimed stage";
    // Closing hides the node and keeps the copy, so the same pointer must come back when the art
    // is shown again.
    window.ButtonCloseFullArtClicked();
    EXPECT_FALSE(At("FullArt").ActiveSelf());
    window.ButtonShowFullArtClicked();
    EXPECT_EQ(window.FullArtInstance(), clone) << "made once per window";
}

// The total above the list equals the one collection that has a claimed task, and its row shows
// the current value next to the highest it can reach.
TEST_F(HeroCollectionScreensTest, TheBonusesPopupShowsTheTotalAndEachCollectionsCurrentAndMaximum) {
    FindStarters(10);
    // Set before the tab and the popup open, as both read the claimed state when they are built.
    Service().Data().SetLastClaimedId("collection_starters", 0);
    auto& tab = OpenTab();
    TabAt("Bonuses").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupHeroCollection>();
    ASSERT_NE(popup, nullptr);
    // The popup lists the same rows in the same order as the tab, the coming-soon ones included.
    EXPECT_EQ(popup->Rows(), tab.Rows());
    auto& node = *popup->Node();
    EXPECT_EQ(Text(PopupAt(node, "Hp")), "+0.2%");
    EXPECT_EQ(Text(PopupAt(node, "Dmg")), "+0.5%");
    // Finds the row view bound to a collection. Views that have no content yet are skipped, and a
    // missing row throws because the lambda returns a reference.
    auto row = [&](const std::string& key, const std::string& path) -> Platform::SceneNode& {
        for (const auto& view : Platform::FindComponentsOfType<Client::UIPopupHeroCollectionInfinityElement>(Engine())) {
            if (view->Content() != nullptr && view->Content()->Key() == key) return UiTests::NodeAt(*view->Node(), path);
        }
        throw std::runtime_error("no row shows " + key);
    };
    EXPECT_TRUE(row("collection_embers", "Empty").ActiveSelf());
    EXPECT_FALSE(row("collection_embers", "Content").ActiveSelf());
    EXPECT_TRUE(row("collection_starters", "Content/Hp").ActiveSelf());
    // Passes when the damage caption is hidden or its text is empty; either way no second value is
    // visible to the player.
    EXPECT_FALSE(row("collection_starters", "Content/Dmg").ActiveSelf() &&
                 !Text(row("collection_starters", "Content/Dmg/Value")).empty())
        << "one text, in the health caption";
    EXPECT_EQ(Text(row("collection_starters", "Content/Hp/Value")), "+0.2% (MAX 2.2%)");
    EXPECT_EQ(Text(row("collection_starters", "Content/SliderText")), "1/3");
}

// The stages animate on nodes made here, so that the timing and the materials are the test's.
class HeroCollectionIllustrationTest : public TroopScreensFixture {
protected:
    // The nodes here are made by hand, so they are destroyed here too, before the base fixture
    // goes. A test that has already destroyed them sets root_ to null.
    void TearDown() override {
        if (root_ != nullptr) Engine().DestroyImmediate(*root_);
        TroopScreensFixture::TearDown();
    }
    // Builds a bare illustration with the given number of pieces and hands back the component. It
    // hides the inherited Make template, so this class can't load a view by path without naming
    // the base.
    std::shared_ptr<Client::UIHeroCollectionIllustration> Make(int pieces) {
        root_ = &Engine().CreateNode("Illustration");
        auto art = std::make_shared<Client::UIHeroCollectionIllustration>();
        // Each node gets an Image, because the animation puts its materials on images.
        auto child = [&](const std::string& name, Platform::SceneNode* parent) -> Platform::SceneNode& {
            auto& node = Engine().CreateNode(name);
            Engine().SetParent(node, parent);
            Engine().AddComponent(node, std::make_shared<Platform::Image>());
            return node;
        };
        art->empty_ = child("Empty", root_).Handle();
        art->progress_ = child("Progress", root_).Handle();
        art->full_ = child("Full", root_).Handle();
        art->shine_ = child("Shine", root_).Handle();
        for (int i = 0; i < pieces; ++i) {
            auto& piece = child("Piece" + std::to_string(i), art->progress_.Get());
            // Pieces start hidden, as if no stage had been reached, so one seen later was switched
            // on by the component.
            Engine().SetActive(piece, false);
            art->pieces_.push_back(piece.Handle());
        }
        // Attached last, when all its node handles are filled in, so that it never starts with
        // empty ones.
        Engine().AddComponent(*root_, art);
        return art;
    }
    // Not owning: the engine holds the node. Null means that there is nothing left to destroy.
    Platform::SceneNode* root_ = nullptr;
};

// Reaching the last stage runs in two parts: the new pieces fade in, then the full picture takes
// the place of the pieces and the shine sweeps across it. Both parts are set up at once, so the
// shine's material exists from the start.
TEST_F(HeroCollectionIllustrationTest, TheLastPiecesFadeInThenTheFullLookAndTheShineSweepsOnce) {
    auto art = Make(3);
    // Stage 1 is set without animation, so going to 3 leaves two pieces to fade and not three.
    art->SetStage(1);
    art->SetStageAnimated(3);
    // Two new pieces and the shine.
    ASSERT_EQ(art->Materials().size(), 3u);
    // The pieces' materials come first and the shine's last. This is a reference into the
    // component's own list, which keeps the material after the sweep, so it can still be read at
    // the end.
    const auto& shine = art->Materials()[2];
    EXPECT_EQ(shine->GetFloat("_LinePosX"), -1.0f);
    EXPECT_TRUE(art->shine_.Get()->ActiveSelf());
    EXPECT_TRUE(art->progress_.Get()->ActiveSelf());
    // At 140 frames the fade is still running and at 160 it has ended. The swap to the full
    // picture must fall between these two points.
    RunFrames(140);
    EXPECT_FALSE(art->full_.Get()->ActiveSelf()) << "the pieces are still fading";
    RunFrames(20);
    EXPECT_TRUE(art->full_.Get()->ActiveSelf());
    EXPECT_FALSE(art->progress_.Get()->ActiveSelf());
    // The full picture is already up while the shine is still on its way from -1 to 1.
    EXPECT_LT(shine->GetFloat("_LinePosX"), 1.0f);
    RunFrames(110);
    EXPECT_FLOAT_EQ(shine->GetFloat("_LinePosX"), 1.0f);
    EXPECT_FALSE(art->shine_.Get()->ActiveSelf()) << "hidden once swept";
}

// A running sequence writes to the materials, so destroying the component midway has to stop the
// sequence and let go of the materials as well.
TEST_F(HeroCollectionIllustrationTest, DestroyingItEndsItsSequenceAndReleasesEveryMaterialItMade) {
    auto art = Make(2);
    art->SetStageAnimated(2);
    // Weak pointers watch the materials without keeping them alive, so expiry later means that no
    // owner is left.
    std::vector<std::weak_ptr<Platform::Material>> made(art->Materials().begin(), art->Materials().end());
    // Starting from nothing, both pieces are new: two materials for them and one for the shine.
    ASSERT_EQ(made.size(), 3u);
    const auto sequence = art->Sequence();
    ASSERT_TRUE(sequence.IsActive());
    Engine().DestroyImmediate(*root_);
    // Tells TearDown that the node is gone, so it isn't destroyed a second time.
    root_ = nullptr;
    // The test's own pointer would keep the component and its materials alive, so it is dropped
    // before the checks.
    art.reset();
    EXPECT_FALSE(sequence.IsActive());
    for (const auto& material : made) EXPECT_TRUE(material.expired());
}

// Stage -1 leaves the picture as it stands and stage 0 goes straight to the empty one. Neither has
// a piece to fade, so no material is made.
TEST_F(HeroCollectionIllustrationTest, AnimatedStagesBelowOneOnlyEmptyOrDoNothing) {
    auto art = Make(2);
    // With two pieces stage 2 is the last one, so the full picture shows at once.
    art->SetStage(2);
    art->SetStageAnimated(-1);
    EXPECT_TRUE(art->full_.Get()->ActiveSelf());
    EXPECT_TRUE(art->Materials().empty());
    art->SetStageAnimated(0);
    EXPECT_TRUE(art->empty_.Get()->ActiveSelf());
    EXPECT_FALSE(art->full_.Get()->ActiveSelf());
    EXPECT_TRUE(art->Materials().empty());
}

}  // namespace
}  // namespace ArmyTests
