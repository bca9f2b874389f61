// The territory page over the real meta services of a fresh player: locked tiles, the lock
// hints and the click reports, an available tile, the reminder sources built on first read,
// the library timer, and the player id label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/UIPlayerId.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/Label.h"
#include "records/modes/LibrarySaveData.h"
#include "services/AbstractInstanceEvent.h"

namespace ScreenTests {
namespace {

using Client::PageIdentifier;

class PageTerritoryTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The instant switch avoids waiting for a slide, so every test starts with the territory
        // page already in place.
        Pages().SwitchPageWithoutAnimation(PageIdentifier::Territory);
        RunFrames(1);
    }
    Client::UIPageTerritoryElement& Tile(const std::string& name) {
        return *At("Menu/Pages/Territory/" + name).GetComponent<Client::UIPageTerritoryElement>();
    }
    // Takes a pointer to one of the alias config's getters, so a test names the feature by its
    // accessor and not by an id. The content it returns is dereferenced, so the alias must
    // resolve.
    void Unlock(Model::Configs::ContentConfig* (Model::Configs::AliasConfig::*content)() const) {
        const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
        Get<Meta::Managers::ContentManager>().Unlock(*(alias->*content)());
        // Events of the unlock wait in the buffer until this call; without it, tiles and badges
        // would not hear of the unlock before the test looks at them.
        Get<Client::BufferedBusPublisher>().Flush();
    }
    // Every label text under the canvas, in tree order.
    static void Texts(const Platform::SceneNode& node, std::vector<std::string>& out) {
        // Stops at an inactive node and leaves out everything below it, so a hint that exists but
        // is hidden does not count as shown.
        if (!node.ActiveInHierarchy()) return;
        if (auto label = node.GetComponent<Platform::Label>()) out.push_back(label->Text());
        for (const auto& child : node.Children()) Texts(*child, out);
    }
    bool Shows(const std::string& text) {
        std::vector<std::string> texts;
        for (auto* root : Engine().SceneRoots()) Texts(*root, texts);
        for (const auto& t : texts) {
            // The whole label text must match; a longer text that merely contains it does not
            // count.
            if (t == text) return true;
        }
        return false;
    }
};

TEST_F(PageTerritoryTest, ALockedTileShowsItsLockHintAndIsStillReported) {
    ASSERT_TRUE(Tile("Library").IsLockShown());
    Tile("Library").ButtonClicked();
    RunFrames(3);
    EXPECT_TRUE(Shows("The library opens later in the campaign."));
    // The full list is compared, so the click must be reported exactly once and nothing else may
    // be.
    EXPECT_EQ(Reported(), std::vector<std::string>{"territory_item_click Name=library IsAvailable=false"});
}

TEST_F(PageTerritoryTest, EachLockedTileReportsItsName) {
    struct Case {
        const char* TileName;
        std::string Report;
    };
    // The reported name is not always the tile's name: TempleFuse reports units_fuse and Headhunt
    // head_hunt. GloryRoad sends an event of its own, with the place of the click in it.
    const std::vector<Case> cases{
        {"TempleFuse", "territory_item_click Name=units_fuse IsAvailable=false"},
        {"Headhunt", "territory_item_click Name=head_hunt IsAvailable=false"},
        {"Casino", "territory_item_click Name=casino IsAvailable=false"},
        {"Expeditions", "territory_item_click Name=expeditions IsAvailable=false"},
        {"BrambleSiege", "territory_item_click Name=bramble_siege IsAvailable=false"},
        {"GloryRoad", "glory_road_click ClickPlace=Territory IsAvailable=false"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Tile(c.TileName).IsLockShown()) << c.TileName;
        Tile(c.TileName).ButtonClicked();
        EXPECT_EQ(Reported().back(), c.Report);
    }
    // With the check of the last report after each click, the total shows that no click was
    // reported twice.
    EXPECT_EQ(Reported().size(), cases.size());
}

TEST_F(PageTerritoryTest, AnAvailableTileOpensItsWindowOrScreen) {
    Unlock(&Model::Configs::AliasConfig::ContentLibraryIdRef);
    // Brings the tile's lock up to date with the unlock before it is read.
    Territory().RefreshContent();
    EXPECT_FALSE(Tile("Library").IsLockShown());
    Tile("Library").ButtonClicked();
    RunFrames(3);
    EXPECT_NE(Client::UIManager::Instance()->FindWindow<UIWindowLibrary>(), nullptr);
    EXPECT_EQ(Reported().back(), "territory_item_click Name=library IsAvailable=true");

    Unlock(&Model::Configs::AliasConfig::ContentBrambleSiegeIdRef);
    Tile("BrambleSiege").ButtonClicked();
    // This tile leads to another screen and not to a window, and the controller has changed over
    // by the time the click returns, so no frames are run.
    EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::BrambleSiegeMap);
    EXPECT_EQ(Reported().back(), "territory_item_click Name=bramble_siege IsAvailable=true");
}

TEST_F(PageTerritoryTest, TheReminderSourcesAreBuiltOnTheirFirstRead) {
    // Showing the page in SetUp has not built the sources, and the tile has none either; the first
    // read below is what creates them.
    EXPECT_FALSE(Territory().HasReminderSources());
    EXPECT_FALSE(Tile("Library").Reminder()->HasSource());
    const auto source = Territory().ReminderSource();
    ASSERT_NE(source, nullptr);
    // The second read must return the same object, so the sources are built only once.
    EXPECT_EQ(Territory().ReminderSource(), source);
    EXPECT_EQ(source->Get(), Client::ReminderData::EmptyInstance);
    // Building the sources does not hand them to the tiles; this refresh does. Casino has none
    // even then.
    Territory().RefreshContent();
    EXPECT_TRUE(Tile("Library").Reminder()->HasSource());
    EXPECT_FALSE(Tile("Casino").Reminder()->HasSource());

    // A feature that unlocks shows its new mark until visited, on its tile and in the sum.
    Unlock(&Model::Configs::AliasConfig::ContentLibraryIdRef);
    EXPECT_TRUE(At("Menu/Pages/Territory/Library/Badge/New").ActiveSelf());
    // The unlocked library is the only thing to report, so the sum goes from empty to 1. The
    // source read earlier is used again, which shows that it follows the player's state and is not
    // a snapshot.
    EXPECT_EQ(source->Get().FreeCounter, 1);
    EXPECT_TRUE(source->Get().IsNew);
}

TEST_F(PageTerritoryTest, TheLibraryTimerFollowsTheSeasonAndTheNewDay) {
    auto& timer = *At("Menu/Pages/Territory/LibraryTimer").GetComponent<Client::UICloudTimer>();
    EXPECT_FALSE(timer.IsVisible());
    // Writing to the save alone announces nothing; the new day event makes the page read the
    // season and start the timer.
    Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentSeasonId = "library_window_1";
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventNewDay());
    EXPECT_TRUE(timer.IsVisible());
    EXPECT_TRUE(timer.IsRunning());

    // Hidden, the page no longer listens.
    Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentSeasonId = std::nullopt;
    Pages().SwitchPageWithoutAnimation(PageIdentifier::Main);
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventNewDay());
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(PageTerritoryTest, ThePlayerIdIsShownAndCopied) {
    // Install swaps the services for the whole process and returns the earlier ones, which go back
    // at the end so that later tests do not get the recording ones.
    auto previous = Platform::DeviceServices::Install(std::make_shared<Platform::RecordingDeviceServices>(600));
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/PlayerId"));
    ASSERT_NE(tmpl, nullptr);
    auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
    RunFrames(1);
    // The label must be the first child of the template's root, as it is found by position and not
    // by name.
    EXPECT_EQ(view.Children().front()->GetComponent<Platform::Label>()->Text(), "User Id: u-4242");
    view.GetComponent<Client::UIPlayerId>()->CopyToClipboard();
    // Only the id is copied, without the "User Id: " prefix that the label shows.
    EXPECT_EQ(Platform::DeviceServices::Current()->Clipboard(), "u-4242");
    Platform::DeviceServices::Install(previous);
}

}  // namespace
}  // namespace ScreenTests
