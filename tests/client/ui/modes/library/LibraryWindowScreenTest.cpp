/*
 * Shows the library window over a real save, real asset bundles and the client's wallet, and
 * follows what its rows draw and what their buttons journal. Open writes the current and the
 * unlocked floor into the save, marks the journal and activates the window, and a test then finds
 * the list row of a floor and presses its buttons directly. Starting a battle and asking about a
 * currency cap go through shared hooks that the fixture replaces and later restores. Changes made
 * while the window is open reach it as bus events, which arrive only when the buffered publisher
 * is flushed. The list runs from the top down, so a low floor has a high row index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/library/UIPopupsLibrary.h"
#include "client/ui/modes/library/UIWindowLibrary.h"
#include "client/ui/modes/library/UIWindowLibraryInfinityElement.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "meta/progression/ContentManager.h"
#include "platform/SceneNode.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/modes/LibrarySaveData.h"
#include "services/AbstractInstanceEvent.h"
#include "services/economy/IPlayerWalletManager.h"

namespace {

using Client::UIWindowLibrary;
using Element = Client::UIWindowLibraryInfinityElement;

// Floor indexes start at 0, so the listed floors are 0 to 19 and the top floor, drawn apart from
// the list, is index 20. Row and floor run against each other: floor f sits at row 19 - f, which
// puts floor 0 at row 19.
constexpr int32_t ListedFloors = 20;

class LibraryWindowScreenTest : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override {
        // The real window before the lobby's stand-in.
        Client::RegisterLibraryTypes();
        Client::RegisterLibraryWindowTypes();
        ScreensFixture::SetUp();
        // The installed bundles are taken out before the folder is filled and are kept for
        // TearDown. The new set is created only when the files are in place.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        // The floor backgrounds' bundle, the one it depends on, and the shortcut icons'.
        for (const char* bundle : {"lobby", "locations", "icons"}) {
            // The tests work on copies in the bundles' own folder, so the source tree is left
            // untouched.
            std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                                  Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
        }
        Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
        // This pointer shares ownership of nothing: it is built on an empty owner and only points
        // at the fixture's config manager. The asset service may hold it freely, but config_ has
        // to outlive that service.
        const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, config_.Manager());
        meta_->Register<Client::AssetDeliveryService>(
            std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([configs] { return configs; })));
        meta_->Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
        meta_->Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());
        // The client's wallet, which answers at the server clock outside commands.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
        // The hooks are one shared object, so a full copy is taken before any is changed.
        previousHooks_ = Client::LibraryWindowHooks::Current();
        auto& hooks = Client::LibraryWindowHooks::Current();
        // A battle is only counted. The tests check that the window asked for it, and no battle
        // runs.
        hooks.StartCurrentLevel = [this] { ++battlesStarted_; };
        // By default no currency is over its cap, so the confirmation can stay empty. A test that
        // reports one over the cap has to set ConfirmConversion as well.
        hooks.IsOverLimit = [](const Model::Configs::CurrencyConfig&, int32_t) { return false; };
        hooks.ConfirmConversion = nullptr;
        // The season is written straight into the save. The library's commands carry this id, and
        // the tests look for it in the journaled data.
        Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentSeasonId = "library_window_2";
    }
    void TearDown() override {
        // The replaced hooks capture this fixture, so they have to go before it does. The earlier
        // bundles come back last, once the base fixture has taken the screens down.
        Client::LibraryWindowHooks::Current() = previousHooks_;
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        ScreensFixture::TearDown();
        Platform::AssetBundles::Install(previousBundles_);
    }

    UIWindowLibrary& Open(int32_t floor, bool unlocked) {
        auto& save = Section<Meta::Managers::SaveData::LibrarySaveData>();
        save.CurrentFloor = floor;
        // An unlocked current floor has both numbers equal; a locked one has its unlock one floor
        // behind. Open(3, false) gives floor 3 with 2 unlocked, and Open(0, false) gives -1,
        // nothing unlocked yet.
        save.UnlockedFloor = unlocked ? floor : floor - 1;
        // The mark is taken before the window is activated, so commands sent by the showing itself
        // are counted too.
        journalBefore_ = JournalSize();
        Client::UIManager::Instance()->ActivateWindow<UIWindowLibrary>(std::make_shared<Client::UISetupWindowLibrary>());
        RunFrames(2);
        auto window = Client::UIManager::Instance()->FindWindow<UIWindowLibrary>();
        EXPECT_NE(window, nullptr) << ::testing::PrintToString(ConsoleErrors());
        // The function returns a reference, so it can't go on without a window. The expectation
        // above has already printed the console errors by then.
        if (!window) throw std::runtime_error("the library window did not open");
        return *window;
    }
    static Platform::SceneNode& Child(Platform::SceneNode& root, const std::string& path) {
        return UiTests::NodeAt(root, path);
    }
    // The shown list row bound to that floor.
    std::shared_ptr<Element> Row(UIWindowLibrary& window, int32_t floor) {
        for (const auto& child : Child(*window.Node(), "List/Viewport/Content").Children()) {
            auto element = child->GetComponent<Element>();
            // Hidden rows are passed over, as the floor they hold isn't on screen. Asking for the
            // floor index as well picks the right one among those in view.
            if (element && child->ActiveSelf() && element->FloorIndex() == floor) return element;
        }
        // A floor outside the view has no row, so this is an ordinary answer, and callers check it
        // before use.
        return nullptr;
    }
    static bool Active(const std::shared_ptr<Element>& row, const std::string& path) {
        // The parents count as well: when the whole Combat block is off, its battle button is
        // reported off too.
        return UiTests::NodeAt(*row->Node(), path).ActiveInHierarchy();
    }
    static std::string Text(Platform::SceneNode& node) { return node.GetComponent<Platform::Label>()->Text(); }

    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    int battlesStarted_ = 0;
    size_t journalBefore_ = 0;

private:
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    Client::LibraryWindowHooks previousHooks_;
};

TEST_F(LibraryWindowScreenTest, OpensOnTheCurrentFloorWithTheHeaderAndTheTopFloor) {
    auto& window = Open(0, false);
    ASSERT_EQ(window.ContentLength(), ListedFloors);
    auto scroll = Child(*window.Node(), "List").GetComponent<Client::InfinityScrollRect2>();
    // Row 19, the one of floor 0, has to lie between the first and the last index in view. The
    // exact range depends on the size of the view, so it isn't fixed here.
    EXPECT_LE(scroll->StartIndex(), ListedFloors - 1);
    EXPECT_GE(scroll->EndIndex(), ListedFloors - 1);
    auto row = Row(window, 0);
    ASSERT_NE(row, nullptr) << "floor 0's row is not shown";
    // Captions count from 1 while floors count from 0, so floor 0 is called 1.
    EXPECT_EQ(Text(Child(*row->Node(), "Caption")), Client::Localization::Get("caption_floor") + " 1");

    auto top = Child(*window.Node(), "Top").GetComponent<Element>();
    EXPECT_EQ(top->FloorIndex(), ListedFloors);
    EXPECT_EQ(Text(Child(*top->Node(), "Caption")), Client::Localization::Get("caption_library_top"));
    EXPECT_EQ(Text(Child(*window.Node(), "Header/Season")), Client::Localization::Get("caption_season") + " 2");
    // Showing the window marks the library visited.
    const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
    EXPECT_TRUE(Get<Meta::Managers::ContentManager>().IsVisited(*alias->ContentLibraryIdRef()));
}

TEST_F(LibraryWindowScreenTest, RowsShowTheLookOfTheirFloorAgainstTheCurrentOne) {
    // Floor 2 is a treasure between combat floors 1 and 3.
    auto& window = Open(2, true);
    auto done = Row(window, 1);
    auto current = Row(window, 2);
    auto above = Row(window, 3);
    ASSERT_TRUE(done && current && above);
    EXPECT_TRUE(Active(done, "Combat/Completed"));
    EXPECT_TRUE(Active(done, "Unlocked"));
    EXPECT_FALSE(Active(done, "Combat/Battle"));
    EXPECT_TRUE(Active(current, "Treasure/Gather"));
    EXPECT_FALSE(Active(current, "Treasure/Cap"));
    EXPECT_FALSE(Active(current, "Combat"));
    EXPECT_TRUE(Active(above, "Disabled"));
    // The three looks exclude each other: a floor above the current one is disabled, and is
    // neither locked nor unlocked. It offers no button either, so floors can't be skipped.
    EXPECT_FALSE(Active(above, "Locked") || Active(above, "Unlocked"));
    EXPECT_FALSE(Active(above, "Combat/Battle") || Active(above, "Combat/UnlockContainer"));
    // The current row plays the library's pending fly-outs.
    ASSERT_FALSE(flyIn_->Calls.empty());
    // Only the latest call is looked at, since the test cares that the library's placement was
    // played and not how many calls came before it.
    EXPECT_EQ(flyIn_->Calls.back().Placement, Get<Meta::Managers::LibraryService>().Placement());
}

TEST_F(LibraryWindowScreenTest, UnlockingTheCurrentCombatFloorJournalsItAndStartsItsBattle) {
    auto& library = Get<Meta::Managers::LibraryService>();
    auto* key = Get<Meta::Managers::CurrencyAlias>().LibraryCurrency();
    ASSERT_NE(key, nullptr);
    clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
    // The wallet works at the server clock outside commands. The clock is therefore set and marked
    // as executing while the keys are added, as if a command did it, and released before the
    // window opens.
    clock_->SetExecuting(true);
    // The keys are what the unlock is paid with, so they have to be there before the button is
    // pressed.
    Get<Meta::Managers::IPlayerWalletManager>().Add(*key, 5, nullptr);
    clock_->SetExecuting(false);
    auto& window = Open(3, false);
    auto row = Row(window, 3);
    ASSERT_NE(row, nullptr) << ::testing::PrintToString(ConsoleErrors());
    EXPECT_TRUE(Active(row, "Combat/UnlockContainer"));
    EXPECT_TRUE(Active(row, "Locked"));
    EXPECT_FALSE(Active(row, "Combat/Battle"));
    row->ButtonUnlockClicked();
    RunFrames(2);
    // The first showing marks the library visited.
    EXPECT_EQ(JournalNames(journalBefore_),
              (std::vector<std::string>{"ContentManagerVisitCommand", "LibraryUnlockCurrentFloorCommand"}));
    // The command names the season it was pressed in, along with its own name in the journal.
    EXPECT_NE(FirstCommandData("LibraryUnlockCurrentFloorCommand").find("library_window_2"), std::string::npos);
    EXPECT_TRUE(library.IsCurrentFloorUnlocked());
    // One press does both: it unlocks the floor and goes straight on to the battle, with no second
    // click, and the window closes behind it.
    EXPECT_EQ(battlesStarted_, 1);
    EXPECT_EQ(Client::UIManager::Instance()->FindWindow<UIWindowLibrary>(), nullptr);
}

TEST_F(LibraryWindowScreenTest, GatheringOverACurrencyCapAsksFirstOtherwiseTakesTheTreasureAtOnce) {
    // Floor 2's treasure holds 20 gems.
    struct Case {
        bool OverLimit;
        std::vector<std::string> Before;
    };
    // Before is what the click alone may journal. Over the cap that is nothing, as the player has
    // to agree first; within the cap the gather command goes out at once.
    const Case cases[] = {{true, {}}, {false, {"LibraryGatherRewardCommand"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.OverLimit ? "over the cap" : "within the cap");
        std::vector<std::pair<std::string, int32_t>> asked;
        std::function<void()> confirm;
        auto& hooks = Client::LibraryWindowHooks::Current();
        hooks.IsOverLimit = [&c](const Model::Configs::CurrencyConfig&, int32_t) { return c.OverLimit; };
        hooks.ConfirmConversion = [&](const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                      std::function<void()> action) {
            // The question is recorded and its action put aside without being run. That leaves a
            // moment between asking and agreeing in which the journal can be checked.
            asked.emplace_back(currency->Key(), amount);
            confirm = std::move(action);
        };
        auto& window = Open(2, true);
        // This mark is taken after the opening, unlike the one in Open, so a visit sent by the
        // showing doesn't mix with what the click sends.
        const size_t opened = JournalSize();
        auto row = Row(window, 2);
        ASSERT_NE(row, nullptr);
        row->ButtonGatherRewardsClicked();
        EXPECT_EQ(JournalNames(opened), c.Before);
        if (c.OverLimit) {
            ASSERT_EQ(asked, (std::vector<std::pair<std::string, int32_t>>{{"gems", 20}}));
            // Running the stored action stands for the player's agreement. Only now is the
            // treasure gathered, and by the same single command as in the other case.
            confirm();
            EXPECT_EQ(JournalNames(opened), std::vector<std::string>{"LibraryGatherRewardCommand"});
        } else {
            EXPECT_TRUE(asked.empty());
        }
        EXPECT_NE(FirstCommandData("LibraryGatherRewardCommand").find("library_window_2"), std::string::npos);
        // The window is closed before the next case, so that one opens anew with its own hooks.
        window.Close();
        RunFrames(2);
        Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentFloor = 2;
    }
}

TEST_F(LibraryWindowScreenTest, TheShortcutLeadsToTheNextFloorWithAnIconWhileItIsAboveTheView) {
    // Floor 12 as players count carries the season's only shortcut icon: list row 20 - 12.
    auto& window = Open(3, false);
    // Floor 12 as players count is index 11, and 19 - 11 = 8. The window opens on floor 3, which
    // is row 16, so row 8 is further up.
    EXPECT_EQ(window.ShortcutTarget(), 8);
    auto& shortcut = Child(*window.Node(), "Shortcut");
    EXPECT_TRUE(shortcut.ActiveSelf());
    // The sprite has to be found in the copied icons bundle; a shown shortcut without one would be
    // an empty frame.
    EXPECT_NE(Child(shortcut, "Icon").GetComponent<Platform::Image>()->GetSprite(), nullptr);
    // At the top nothing with an icon is above the view, and the top floor has none.
    Child(*window.Node(), "List").GetComponent<Client::InfinityScrollRect2>()->SetIndex(0);
    // The shortcut is worked out again by hand, because no frame has run since the list was moved.
    // At row 0 nothing is left above, so it hides.
    window.UpdateShortcut();
    EXPECT_FALSE(shortcut.ActiveSelf());
}

TEST_F(LibraryWindowScreenTest, ReachingAFloorRedrawsTheRowsAndScrollsToTheNewOne) {
    auto& window = Open(3, true);
    auto scroll = Child(*window.Node(), "List").GetComponent<Client::InfinityScrollRect2>();
    ASSERT_TRUE(Active(Row(window, 3), "Combat/Battle"));
    // The save moves first and the event follows, as the rows compare their floor with the current
    // one when they redraw.
    Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentFloor = 4;
    Get<Client::BufferedBusPublisher>().Publish(Meta::BusEvents::BlackTower::EventLibraryFloorReached(4));
    // The publisher holds events back until it is flushed, so without this line the window would
    // hear nothing.
    Get<Client::BufferedBusPublisher>().Flush();
    EXPECT_TRUE(scroll->IsAnimating());
    // No frame has run since the flush, so the row of floor 3 is redrawn at once and not at the
    // end of the scroll.
    auto done = Row(window, 3);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(Active(done, "Combat/Completed"));
    EXPECT_FALSE(Active(done, "Combat/Battle"));
    // This is ample time for the scroll to end. The new floor's row is looked for only afterwards,
    // when it has come to rest in view.
    RunFrames(180);
    EXPECT_FALSE(scroll->IsAnimating());
    // The test leaves UnlockedFloor at 3, so a treasure can be gathered without its floor being
    // unlocked first.
    EXPECT_TRUE(Active(Row(window, 4), "Treasure/Gather"));
}

TEST_F(LibraryWindowScreenTest, EachRowMakesABackgroundTemplateOnceAndTheSeasonChangeClosesTheWindow) {
    auto& window = Open(0, false);
    auto row = Row(window, 0);
    ASSERT_NE(row, nullptr);
    auto& library = Get<Meta::Managers::LibraryService>();
    // Combat floors 0 and 4 share a template, treasure floor 2 has the other.
    for (int32_t floor : {4, 2, 0, 2}) row->SetContent(library.GetFloor(floor), floor);
    // The row was drawn with floor 0 at the opening and then with 4, 2, 0 and 2. That is five
    // drawings over two templates, so each template is made once and reused when its floor comes
    // back.
    EXPECT_EQ(row->BackgroundTemplateCount(), 2u);
    auto& disabled = Child(*row->Node(), "Disabled");
    auto& locked = Child(*row->Node(), "Locked");
    auto& unlocked = Child(*row->Node(), "Unlocked");
    // Each holder has its own copy of both templates, six nodes in all. They stay as the row
    // changes floors, and only their visibility switches.
    ASSERT_EQ(disabled.Children().size(), 2u);
    ASSERT_EQ(locked.Children().size(), 2u);
    ASSERT_EQ(unlocked.Children().size(), 2u);
    // One copy of each holder is shown, in its look.
    for (size_t i = 0; i < 2; ++i) {
        // Both copies are checked, the hidden one too, because a look is given to a copy for its
        // holder and has to be right when the row switches back to it. The disabled holder is gray
        // with its cap on, and its effects are off.
        auto& gray = *disabled.Children()[i];
        EXPECT_EQ(gray.GetComponent<Platform::Image>()->Material(), "UI/Grayscale");
        EXPECT_TRUE(UiTests::NodeAt(gray, "Cap").ActiveSelf());
        EXPECT_FALSE(UiTests::NodeAt(gray, "Fx").ActiveSelf());
        EXPECT_EQ(UiTests::NodeAt(gray, "Fog").GetComponent<Platform::Image>()->Material(), "UI/FogLocked");
        auto& fogged = *locked.Children()[i];
        EXPECT_EQ(fogged.GetComponent<Platform::Image>()->Material(), "");
        EXPECT_FALSE(UiTests::NodeAt(fogged, "Cap").ActiveSelf());
        EXPECT_EQ(UiTests::NodeAt(fogged, "Fog").GetComponent<Platform::Image>()->Material(), "UI/FogDefault");
        auto& open = *unlocked.Children()[i];
        // An unlocked floor is the only one of the three looks without fog, and it has its effects
        // running.
        EXPECT_FALSE(UiTests::NodeAt(open, "Fog").ActiveSelf());
        EXPECT_TRUE(UiTests::NodeAt(open, "Fx").ActiveSelf());
    }
    // Only the child's own flag is counted. A holder that is itself hidden, like the disabled one
    // of a current floor, still has to have exactly one copy switched on.
    const auto shown = [](Platform::SceneNode& holder) {
        int count = 0;
        for (const auto& child : holder.Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(disabled), 1);
    EXPECT_EQ(shown(unlocked), 1);

    Get<Client::BufferedBusPublisher>().Publish(Meta::BusEvents::BlackTower::EventLibrarySeasonChanged::Instance());
    Get<Client::BufferedBusPublisher>().Flush();
    // The event doesn't need the window gone at once, so it gets two frames to close. Its rows
    // were drawn for the old season and aren't redrawn.
    RunFrames(2);
    EXPECT_EQ(Client::UIManager::Instance()->FindWindow<UIWindowLibrary>(), nullptr);
}

}  // namespace
