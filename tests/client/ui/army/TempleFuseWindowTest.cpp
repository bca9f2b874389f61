// The fuse window over our template: the camera it takes and gives back, the rarity cards, which
// squads it lists and in what order, the two list parts with the sticky header, and choosing
// squads into the slots.

#include <gtest/gtest.h>

#include <algorithm>

#include "TempleFuseFixture.h"
#include "UiTestViews.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using Client::UIWindowTempleFuse;
using TempleFuseWindowTest = TempleFuseFixture;

// Looks the camera up again on each call instead of caching it, so what it returns depends on the
// moment: call it while the window is open to get the camera the window draws with.
std::shared_ptr<Platform::Camera> UiCamera() {
    auto canvas = Client::UIManager::Instance()->CoreCanvas()->Canvas();
    return canvas->WorldCamera();
}

// The canvas mode, the popup root and the camera belong to the shared core canvas and outlive the
// window, so the test compares them both while the window is open and after it has closed.
TEST_F(TempleFuseWindowTest, TakesTheUiCameraAndGivesItBack) {
    auto core = Client::UIManager::Instance()->CoreCanvas();
    // Has to be read before Open(), because the open window puts its own PopupRoot node in this
    // place.
    auto* defaultPopupRoot = core->PopupRoot();
    auto& window = Open();

    EXPECT_EQ(core->Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(core->PopupRoot(), &WindowAt("PopupRoot"));
    auto camera = UiCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), -41.1f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 563.0f);
    // The currency bar shows coins and gems.
    const auto* bars = window.CurrencyVisibilityEntries();
    ASSERT_NE(bars, nullptr);

    window.Close();
    // The removal of the window and the restored values are checked after two more frames, not
    // straight after Close().
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(core->Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(core->PopupRoot(), defaultPopupRoot);
    // This is the camera object captured while the window was open. The same object must get its
    // settings back: size 10 to 5, near plane -41.1 to 0.3, far plane 563 to 1000.
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000.0f);
}

TEST_F(TempleFuseWindowTest, StartsOnTheRareCardAndMarksTheContentVisited) {
    const auto* content = Get<Model::Configs::IConfigManager>().Alias()->ContentFuseIdRef();
    ASSERT_NE(content, nullptr);
    // If the content were already visited, the IsVisited check after opening would pass without
    // the window doing anything.
    ASSERT_FALSE(Get<Meta::Managers::ContentManager>().IsVisited(*content));
    // Marks the end of the journal before opening, so that the names read at the end are only
    // those of commands the opening itself added.
    const size_t journalBefore = JournalSize();
    auto& window = Open();

    auto* swipes = WindowAt("Carousel").GetComponent<Client::UICardSwipesController>().get();
    // The loop below indexes three elements, so a wrong count has to stop the test here.
    ASSERT_EQ(swipes->Elements().size(), 3U);
    for (int32_t i = 0; i < 3; ++i) {
        auto card =
            std::dynamic_pointer_cast<Client::UIRarityCardClosed>(swipes->Elements()[static_cast<size_t>(i)]);
        ASSERT_NE(card, nullptr);
        // Cards count from 0 and rarity types from 1: card 0 carries type 1 and card 2 carries
        // type 3.
        EXPECT_EQ(card->RarityType(), i + 1);
    }
    EXPECT_EQ(swipes->CurrentIndex(), 0);
    EXPECT_EQ(window.CurrentRarityType(), 1);
    // The first card has no neighbour on the left, so only the right arrow is offered.
    EXPECT_FALSE(Shown(WindowAt("Carousel/Left")));
    EXPECT_TRUE(Shown(WindowAt("Carousel/Right")));
    EXPECT_TRUE(Get<Meta::Managers::ContentManager>().IsVisited(*content));
    // Comparing the whole vector also rules out a second visit command or any other command sent
    // by opening.
    EXPECT_EQ(JournalNames(journalBefore), std::vector<std::string>{"ContentManagerVisitCommand"});
}

// The rarity rows number their Order one above the type: the rare card lists common troops.
TEST_F(TempleFuseWindowTest, ListsTheSquadsOfTheRarityBelowByLevelThenTroopOrder) {
    Barracks(1, "dread_wing", 2);  // common, troop order 16
    Barracks(2, "raider", 1);      // rare
    Barracks(3, "archer", 2);      // common, troop order 2
    Barracks(4, "footman", 3);     // common, troop order 1
    Barracks(5, "footman", 1);
    Barracks(6, "archer", 2);       // ties keep the manager's order
    Field(7, "wolf", 1, 3);         // rare
    Field(8, "twin_archer", 1, 4);  // common
    auto& window = Open();

    // Level decides first: squad 5 is the only common one at level 1. At level 2 the archers 3 and
    // 6 (order 2) come before the dread_wing 1 (order 16), and the level 3 footman 4 is last
    // although its troop order is lowest. The rare raider 2 is left out.
    EXPECT_EQ(Ids(window.ContentInventory()), (std::vector<int32_t>{5, 3, 6, 1, 4}));
    EXPECT_EQ(Ids(window.ContentBattlefield()), std::vector<int32_t>{8});

    WindowAt("Carousel").GetComponent<Client::UICardSwipesController>()->MoveRight();
    // Card type 2 asks for rare squads, so both parts are rebuilt and only the raider 2 and the
    // wolf 7 are left.
    EXPECT_EQ(window.CurrentRarityType(), 2);
    EXPECT_EQ(Ids(window.ContentInventory()), std::vector<int32_t>{2});
    EXPECT_EQ(Ids(window.ContentBattlefield()), std::vector<int32_t>{7});
    EXPECT_TRUE(Shown(WindowAt("Carousel/Left")));
}

TEST_F(TempleFuseWindowTest, NoSquadOfTheRarityShowsTheRarityText) {
    // A single rare squad: the opening card needs common ones, so it finds nothing to list.
    Barracks(1, "raider", 1);
    auto& window = Open();

    EXPECT_TRUE(window.ContentInventory().empty());
    EXPECT_TRUE(window.ContentBattlefield().empty());
    // The slots stay in the collection as empty optionals, so the check looks at their values and
    // not at the size.
    EXPECT_TRUE(std::none_of(window.SlotsData().begin(), window.SlotsData().end(),
                             [](const auto& s) { return s.has_value(); }));
    EXPECT_EQ(Text(WindowAt("Availability")), Localization::Get("caption_fuse_rare_troops"));
    EXPECT_EQ(Text(WindowAt("Availability")), "Choose three common squads to fuse into a rare one");
    EXPECT_FALSE(Shown(WindowAt("Fuse")));
    // The row nodes exist even when there is nothing to list, so Row0 to Row7 must each be hidden.
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE(Shown(WindowAt("List/Viewport/Content/Row" + std::to_string(r)))) << r;

    // Each rarity forms its own key.
    auto* swipes = WindowAt("Carousel").GetComponent<Client::UICardSwipesController>().get();
    // Two moves go from type 1 to type 3, whose text key names the legendary rarity.
    swipes->MoveRight();
    swipes->MoveRight();
    EXPECT_EQ(Text(WindowAt("Availability")), Localization::Get("caption_fuse_legendary_troops"));
}

TEST_F(TempleFuseWindowTest, OnlyBattlefieldSquadsHaveNoHeaderRow) {
    Field(1, "footman", 1, 3);
    Field(2, "archer", 1, 4);
    auto& window = Open();

    EXPECT_EQ(window.NumBattlefieldRows(), 1);
    EXPECT_EQ(Ids(window.ContentBattlefield()), (std::vector<int32_t>{1, 2}));
    // Ids() leaves out null entries, so the raw size is checked as well: 2 means that no null
    // header cells were put in front of the squads.
    EXPECT_EQ(window.ContentBattlefield().size(), 2U);
    EXPECT_FALSE(window.IsBarracksCategoryShown());
    EXPECT_EQ(Text(WindowAt("Header")), Localization::Get("caption_on_the_field"));
    auto& row = WindowAt("List/Viewport/Content/Row0");
    EXPECT_TRUE(Shown(row));
    EXPECT_TRUE(Shown(UiTests::NodeAt(row, "Squads")));
    ASSERT_NE(ViewOf(1), nullptr);
    EXPECT_TRUE(ViewOf(1)->IsFromBattlefield());
    EXPECT_EQ(window.InventoryHeight(), -10.0f);  // no barracks rows: minus one spacing
}

// The list's cells are 160 high with 10 between them, a top inset of 20, in a 900 viewport.
TEST_F(TempleFuseWindowTest, TheBottomInsetLetsAShortBattlefieldPartReachTheTop) {
    struct Case {
        const char* name;
        int barracks;
        int field;
        int32_t bottom;
        int32_t rows;
    };
    // Six squads fill a row, so 7 make two rows and 13 make three. One battlefield row leaves an
    // inset of 720 and two rows leave 550; with three rows, or when either part is missing, it is
    // 40. The row count is barracks rows plus one header row plus battlefield rows, and the header
    // row exists only when both parts do.
    const Case cases[] = {
        {"one battlefield row", 7, 2, 900 - 20 - 160, 2 + 1 + 1},
        {"two battlefield rows", 1, 7, 900 - 20 - (160 * 2 + 10), 1 + 2 + 1},
        {"three battlefield rows", 1, 13, 40, 1 + 3 + 1},
        {"no barracks part", 0, 2, 40, 1},
        {"no battlefield part", 3, 0, 40, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ids start over in every case, which works because the squads of the previous case are
        // deleted at the end of the loop.
        int32_t id = 1;
        for (int i = 0; i < c.barracks; ++i)
            Barracks(id++, "footman", 1);
        for (int i = 0; i < c.field; ++i)
            Field(id++, "archer", 1, i);
        auto& window = Open();
        auto list = WindowAt("List").GetComponent<Client::InfinityScrollRect>();
        EXPECT_EQ(list->Padding().Bottom, c.bottom);
        EXPECT_EQ(list->GetElementCount(), c.rows);
        // There is one gap fewer than there are rows: two rows give 330, one row gives 160, and no
        // rows give -10.
        EXPECT_EQ(window.InventoryHeight(), 160.0f * static_cast<float>(window.NumInventoryRows()) +
                                                10.0f * static_cast<float>(window.NumInventoryRows() - 1));
        // Six nulls take up exactly one row, so the first real battlefield squad starts at the
        // beginning of the next row.
        if (c.barracks > 0 && c.field > 0) {
            // The first battlefield row is the in-list header.
            EXPECT_EQ(
                std::count(window.ContentBattlefield().begin(), window.ContentBattlefield().end(), nullptr),
                6);
        }
        window.Close();
        RunFrames(2);
        // The squads are removed only after the window is gone. Left in place, they would add to
        // the next case's rows and clash with its restarted ids.
        const auto inventory = Squads().InventorySquads();
        const auto battlefield = Squads().BattlefieldSquads();
        Squads().DeleteFromInventory(inventory);
        Squads().DeleteFromBattlefield(battlefield);
    }
}

TEST_F(TempleFuseWindowTest, TheStickyHeaderFollowsTheScrollAndKeepsTheHeaderRowHidden) {
    int32_t id = 1;
    for (int i = 0; i < 12; ++i)
        Barracks(id++, "footman", 1);  // two rows: 330 high
    for (int i = 0; i < 6; ++i)
        Field(id++, "archer", 1, i);
    auto& window = Open();
    EXPECT_FLOAT_EQ(window.InventoryHeight(), 330.0f);
    EXPECT_TRUE(window.IsBarracksCategoryShown());
    // The layout's text until the category changes.
    EXPECT_EQ(Text(WindowAt("Header")), "In the barracks");
    // Rows 0 and 1 hold the twelve barracks squads, so Row2 is the header row between the two
    // parts.
    EXPECT_EQ(Text(UiTests::NodeAt(WindowAt("List/Viewport/Content/Row2"), "Header")),
              Localization::Get("caption_on_the_field"));

    auto list = WindowAt("List").GetComponent<Client::InfinityScrollRect>();
    // 340 is the 330 of the barracks rows plus one spacing of 10, the point where the barracks
    // part has been scrolled past.
    list->SetPosition({0.0f, 340.0f});
    RunFrames(1);
    EXPECT_FALSE(window.IsBarracksCategoryShown());
    EXPECT_EQ(Text(WindowAt("Header")), Localization::Get("caption_on_the_field"));
    // Below the header row's end it snaps to it over 0.1 s.
    RunFrames(10);
    // The target is 500: barracks 330, header row 160 and spacing 10. There the in-list header is
    // out of view and does not repeat the sticky one.
    EXPECT_FLOAT_EQ(list->GetContentPosition(), 330.0f + 160.0f + 10.0f);

    // 100 lies well inside the 330 high barracks part, so the category has to switch back.
    list->SetPosition({0.0f, 100.0f});
    RunFrames(1);
    EXPECT_TRUE(window.IsBarracksCategoryShown());
    EXPECT_EQ(Text(WindowAt("Header")), Localization::Get("caption_in_the_barracks"));
}

TEST_F(TempleFuseWindowTest, TapsFillTheSlotsInOrderAndEmptyingASlotUnmarksTheSquad) {
    Barracks(1, "footman", 1);
    Barracks(2, "footman", 2);
    Barracks(3, "archer", 3);
    Field(4, "twin_archer", 1, 5);
    Barracks(9, "raider", 1);
    auto& window = Open();
    const auto slot = [&](int i) -> Platform::SceneNode& {
        return WindowAt("Slots/Slot" + std::to_string(i));
    };
    // An empty slot is written as 0, an id no squad here has, so a gap between filled slots stays
    // visible in the comparison.
    const auto filled = [&] {
        std::vector<int32_t> ids;
        for (const auto& s : window.SlotsData())
            ids.push_back(s ? s->SquadData->Id : 0);
        return ids;
    };
    // The slots take the colour of the rarity below the result (common).
    EXPECT_EQ(slot(0).GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0.6f, 0.6f, 0.6f, 1.0f}));

    ViewOf(4)->Tap();
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 0, 0}));
    EXPECT_TRUE(Shown(UiTests::NodeAt(slot(0), "Squad")));
    // Slot 0 holds a battlefield squad and shows the mark; slot 1 later holds a barracks squad and
    // does not.
    EXPECT_TRUE(Shown(UiTests::NodeAt(slot(0), "Mark")));
    EXPECT_TRUE(ViewOf(4)->IsChoosed());
    EXPECT_TRUE(Shown(UiTests::NodeAt(*ViewOf(4)->Node(), "Overlay")));
    // The star of a chosen squad is tinted with the same grey as the slots and turns white again
    // once the squad is released.
    EXPECT_EQ(UiTests::NodeAt(*ViewOf(4)->Node(), "Star").GetComponent<Platform::Image>()->GetColor(),
              (Platform::Color{0.6f, 0.6f, 0.6f, 1.0f}));
    EXPECT_FALSE(Shown(WindowAt("Fuse")));

    ViewOf(4)->Tap();  // already chosen
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 0, 0}));
    ViewOf(2)->Tap();
    ViewOf(1)->Tap();
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 2, 1}));
    EXPECT_FALSE(Shown(UiTests::NodeAt(slot(1), "Mark")));
    // The third squad completes the set: the Fuse button replaces the availability text.
    EXPECT_TRUE(Shown(WindowAt("Fuse")));
    EXPECT_FALSE(Shown(WindowAt("Availability")));
    ViewOf(3)->Tap();  // every slot is full
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 2, 1}));
    EXPECT_FALSE(ViewOf(3)->IsChoosed());

    // Slot indexes start at 0, so this empties the middle slot. The others do not move up, which
    // leaves {4, 0, 1}.
    window.OnSlotClick(1);
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 0, 1}));
    EXPECT_FALSE(ViewOf(2)->IsChoosed());
    EXPECT_EQ(UiTests::NodeAt(*ViewOf(2)->Node(), "Star").GetComponent<Platform::Image>()->GetColor(),
              (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(Shown(UiTests::NodeAt(slot(1), "Squad")));
    EXPECT_FALSE(Shown(WindowAt("Fuse")));
    window.OnSlotClick(1);  // empty
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 0, 1}));
    // The tap takes the first free slot, here the gap at index 1, and not the position after the
    // last filled one. Squad 3, refused while the slots were full, can now be chosen.
    ViewOf(3)->Tap();
    EXPECT_EQ(filled(), (std::vector<int32_t>{4, 3, 1}));

    // Another rarity card empties every slot.
    WindowAt("Carousel").GetComponent<Client::UICardSwipesController>()->MoveRight();
    EXPECT_EQ(filled(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FALSE(Shown(UiTests::NodeAt(slot(0), "Squad")));
    // The second card's slots take rare squads, so their colour changes from grey to blue.
    EXPECT_EQ(slot(0).GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0.2f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(TempleFuseWindowTest, TheRulesButtonOpensTheDescription) {
    Open();
    // Clicking through the button component also tests that the button is wired to the window.
    WindowAt("Rules").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    const auto& activations = Client::UIManager::Instance()->Activations();
    // back() on an empty collection is undefined, so the test has to stop here if nothing was
    // opened.
    ASSERT_FALSE(activations.empty());
    const auto* setup = activations.back().SetupAs<Client::UISetupDescription>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Title, Localization::Get("TempleFuseTitle"));
    EXPECT_EQ(setup->Subtitle, Localization::Get("caption_event_rules"));
    EXPECT_EQ(setup->Content, Localization::Get("description_temple_fuse_rules"));
    ASSERT_TRUE(setup->AnalyticsMetadata.has_value());
    EXPECT_EQ(setup->AnalyticsMetadata->Payload,
              (std::vector<std::pair<std::string, std::string>>{{"Name", "info_temple_fuse"}}));
}

}  // namespace
}  // namespace ArmyTests
