// The quests' Go navigation over the device's meta and our lobby screens: the availability
// answers, the lock hints, what each trip closes and opens and in which order, with stand-ins
// for the shop and the pass windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/startup/CriteriaUIHelper.h"
#include "client/ui/framework/IWindowTargetPage.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/modes/head_hunt/MissionsManager2Client.h"
#include "client/ui/modes/head_hunt/UIWindowHeadHunt2.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Label.h"

namespace NavigationTests {

// Stand-ins of the shop and the pass windows until they land.
class UIWindowBank final : public Client::UIWindowBase<Client::UISetupWindowBank> {
public:
    ~UIWindowBank() override;
    // The member table is empty because the window binds no scene fields; what the tests read is
    // set in SetContent instead.
    static const Platform::SerializedMembers<UIWindowBank>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBank> members{};
        return members;
    }
    // Copied from the setup when the window is filled, and empty until then, so a test can tell a
    // shop opened with metadata from one opened without.
    std::optional<Client::AnalyticsOverlayMetadata> Metadata;
    // The starting value is a marker that is not null and must not be dereferenced. The purchase
    // test expects null here, and with this start null can only come from a setup that SetContent
    // copied.
    const Model::Configs::CurrencyConfig* Currency = reinterpret_cast<const Model::Configs::CurrencyConfig*>(1);

protected:
    // A popup that comes up with the window, as the shop's offers do.
    bool SetContent(Client::UISetupWindowBank& setup) override {
        Metadata = setup.AnalyticsMetadata;
        Currency = setup.ScrollToCurrency;
        // The popup is opened while the window is still being filled, so it is already there when
        // the window reports itself active. The purchase test counts on this: the trip has to
        // close this popup too, after the shop is up.
        Client::UIManager::Instance()->ActivatePopup<UiTests::UIPopupTest>(std::make_shared<UiTests::UISetupTest>(),
                                                                          Client::ActivationSettings(false));
        return true;
    }
};

// Takes the page and level through the IWindowTargetPage interface and holds them until the window
// is filled. The navigation can then aim the window without knowing this class.
class UISetupWindowBattlePassAndQuests final : public Client::AbstractUISetup, public Client::IWindowTargetPage {
public:
    ~UISetupWindowBattlePassAndQuests() override;
    std::string_view TypeName() const override { return "UISetupWindowBattlePassAndQuests"; }
    void SetTarget(int32_t page, int32_t level) override {
        TargetPage = page;
        TargetLevel = level;
    }
    // -7 marks a target that was never set. It differs from the 1 and -1 the quests trip is
    // expected to pass, so a trip that skips SetTarget fails the test.
    int32_t TargetPage = -7;
    int32_t TargetLevel = -7;
};

class UIWindowBattlePassAndQuests final : public Client::UIWindowBase<UISetupWindowBattlePassAndQuests> {
public:
    ~UIWindowBattlePassAndQuests() override;
    static const Platform::SerializedMembers<UIWindowBattlePassAndQuests>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBattlePassAndQuests> members{};
        return members;
    }
    // Starts at the same marker as the setup. The value changes only if SetContent ran, and it
    // becomes a real target only if SetTarget ran before that.
    int32_t TargetPage = -7;
    int32_t TargetLevel = -7;

protected:
    bool SetContent(UISetupWindowBattlePassAndQuests& setup) override {
        // The target is copied onto the window because a test reaches the window through
        // FindWindow and has no hold on the setup that the navigation made.
        TargetPage = setup.TargetPage;
        TargetLevel = setup.TargetLevel;
        return true;
    }
};

// The fuse window's stand-in, under the names the navigation opens.
struct UISetupWindowTempleFuse final : Client::AbstractUISetup {
    ~UISetupWindowTempleFuse() override;
    std::string_view TypeName() const override { return "UISetupWindowTempleFuse"; }
};

class UIWindowTempleFuse final : public Client::UIWindowBase<UISetupWindowTempleFuse> {
public:
    ~UIWindowTempleFuse() override;
    static const Platform::SerializedMembers<UIWindowTempleFuse>& Serialized() {
        static const Platform::SerializedMembers<UIWindowTempleFuse> members{};
        return members;
    }

protected:
    bool SetContent(UISetupWindowTempleFuse&) override { return true; }
};

UIWindowBank::~UIWindowBank() = default;
UISetupWindowBattlePassAndQuests::~UISetupWindowBattlePassAndQuests() = default;
UIWindowBattlePassAndQuests::~UIWindowBattlePassAndQuests() = default;
UISetupWindowTempleFuse::~UISetupWindowTempleFuse() = default;
UIWindowTempleFuse::~UIWindowTempleFuse() = default;

}  // namespace NavigationTests

EMBER_TYPE_NAME(NavigationTests::UIWindowBank, "Client.UIWindowBank")
EMBER_TYPE_NAME(NavigationTests::UISetupWindowBattlePassAndQuests, "Client.UISetupWindowBattlePassAndQuests")
EMBER_TYPE_NAME(NavigationTests::UIWindowBattlePassAndQuests, "Client.UIWindowBattlePassAndQuests")
EMBER_TYPE_NAME(NavigationTests::UISetupWindowTempleFuse, "Client.UISetupWindowTempleFuse")
EMBER_TYPE_NAME(NavigationTests::UIWindowTempleFuse, "Client.UIWindowTempleFuse")

namespace NavigationTests {
namespace {

using Client::CriteriaUIHelper;
using Client::PageIdentifier;
using Meta::Managers::GoCriteriaType;
using Model::Configs::AliasConfig;

// Builds a one-node template whose only component is a T. The name given here becomes the node's
// name, and that is what the recorded steps show once Name has cut the copy's suffix.
template <class T>
std::shared_ptr<const Platform::NodeTemplate> WindowTemplate(const std::string& name) {
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = name;
    // A factory is stored and not an instance, so each call makes a fresh T and two copies of the
    // template never share a window object.
    original->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<T>()); });
    return original;
}

// Walks the tree depth first and gathers label texts at or below a node whose name contains
// "UIHintGradient". The flag passes down to children, so a label several levels under the hint's
// root still counts. Texts come out in tree order, which is why the tests compare the last one.
void CollectHints(const Platform::SceneNode& node, bool inHint, std::vector<std::string>& out) {
    // An inactive node ends the walk for its whole subtree, so hidden hints are not reported.
    if (!node.ActiveInHierarchy()) return;
    const bool hint = inHint || node.Name().find("UIHintGradient") != std::string::npos;
    if (hint) {
        // Labels without text are left out, so an empty result means that no hint with words is
        // showing.
        if (auto label = node.GetComponent<Platform::Label>(); label && !label->Text().empty()) {
            out.push_back(label->Text());
        }
    }
    for (const auto& child : node.Children()) CollectHints(*child, hint, out);
}

class CriteriaUIHelperTest : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: the lines below already use the engine, the meta
        // locator and the UI manager.
        ScreensFixture::SetUp();
        UiTests::RegisterTestViews();
        Client::HeadHunt::RegisterHeadHuntTypes();
        // The pass and fuse setups are defined above, so they are registered together with their
        // windows. The shop's setup is the client's own type, and only its window is registered
        // here.
        Client::UIManager::RegisterOverlayClass<UIWindowBank>();
        Client::UIManager::RegisterOverlayClass<UIWindowBattlePassAndQuests>();
        Client::UIManager::RegisterSetupClass<UISetupWindowBattlePassAndQuests>();
        Client::UIManager::RegisterOverlayClass<UIWindowTempleFuse>();
        Client::UIManager::RegisterSetupClass<UISetupWindowTempleFuse>();
        // Each path is "UI/" followed by the window's name, and the template carries that same
        // name. The step strings therefore match the last part of the path.
        Engine().AddResource("UI/UIWindowBank", WindowTemplate<UIWindowBank>("UIWindowBank"));
        Engine().AddResource("UI/UIWindowTempleFuse", WindowTemplate<UIWindowTempleFuse>("UIWindowTempleFuse"));
        Engine().AddResource("UI/UIWindowBattlePassAndQuests",
                             WindowTemplate<UIWindowBattlePassAndQuests>("UIWindowBattlePassAndQuests"));
        meta_->Register<Client::HeadHunt::MissionsManager2Client>(
            std::make_shared<Client::HeadHunt::MissionsManager2Client>());
        meta_->Register<CriteriaUIHelper>(std::make_shared<CriteriaUIHelper>());
        auto ui = Client::UIManager::Instance();
        // The three subscriptions cover windows opening, windows closing and popups closing.
        // Popups that open are not logged, so the tests check them through OpenedPopups. Windows
        // and popups share the "close" prefix and differ only by name.
        ui->OnWindowActivated.Subscribe([this](Client::UIOverlayWindowBase& w, const Client::AnalyticsOverlayMetadata*) {
            steps_.push_back("open " + Name(w));
        });
        ui->OnWindowDeactivated.Subscribe(
            [this](Client::UIOverlayWindowBase& w) { steps_.push_back("close " + Name(w)); });
        ui->OnPopupDeactivated.Subscribe(
            [this](Client::UIOverlayBase& p) { steps_.push_back("close " + Name(p)); });
    }

    CriteriaUIHelper& Helper() { return Get<CriteriaUIHelper>(); }
    // The overlay's template name, without the copy's suffix.
    static std::string Name(const Client::UIOverlayBase& overlay) {
        std::string name(overlay.Node()->Name());
        // Everything from the marker to the end goes, so "UIWindowBank(Clone)" becomes
        // "UIWindowBank". A name without the marker is returned whole.
        if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
        return name;
    }
    const AliasConfig& Alias() { return *Get<Model::Configs::IConfigManager>().Alias(); }
    // Takes an AliasConfig accessor as a member pointer, calls it on the loaded config and unlocks
    // the content it returns. The result is dereferenced directly, so the accessor must name
    // content that the config holds.
    void Unlock(Model::Configs::ContentConfig* (AliasConfig::*content)() const) {
        Get<Meta::Managers::ContentManager>().Unlock(*(Alias().*content)());
    }
    // Gives a trip one window and one popup to close or leave alone.
    void OpenWindowAndPopup() {
        auto ui = Client::UIManager::Instance();
        ui->ActivateWindow<UiTests::UIWindowTest>(std::make_shared<UiTests::UISetupTest>(),
                                                  Client::ActivationSettings(false));
        ui->ActivatePopup<UiTests::UIPopupTest>(std::make_shared<UiTests::UISetupTest>(),
                                               Client::ActivationSettings(false));
        RunFrames(2);
        // Cleared last, so steps_ starts empty for the trip and keeps nothing from the opening
        // above or from an earlier turn of a test's loop.
        steps_.clear();
    }
    // Runs two frames before looking, so a hint raised just now has time to appear. Calling it
    // therefore also moves pending work on, which the failing boss trip relies on.
    std::vector<std::string> Hints() {
        RunFrames(2);
        std::vector<std::string> out;
        for (auto* root : Engine().SceneRoots()) CollectHints(*root, false, out);
        return out;
    }
    static size_t OpenedPopups() { return Client::UIManager::Instance()->OpenedPopups().size(); }
    static size_t OpenedWindows() { return Client::UIManager::Instance()->OpenedWindows().size(); }

    std::vector<std::string> steps_;
};

TEST_F(CriteriaUIHelperTest, AvailabilityOutsideTheTableFailsAndUntestedTargetsAreAlwaysOpen) {
    // Caught by hand because the parameter name is checked as well as the type. An exception of
    // another type passes this handler and fails the test.
    try {
        Helper().IsGoAvailable(static_cast<GoCriteriaType>(22));
        FAIL() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "criteriaType");
    }
    EXPECT_THROW(Helper().Go(static_cast<GoCriteriaType>(22)), Ember::ArgumentOutOfRangeException);
    // Nothing has been unlocked at this point, so a true answer shows that these targets have no
    // lock test in IsGoAvailable.
    for (auto type : {GoCriteriaType::GoUseHero, GoCriteriaType::GoAcquireHero, GoCriteriaType::GoOpenChest,
                      GoCriteriaType::GoCompleteQuests, GoCriteriaType::GoPurchaseHuntMedal}) {
        EXPECT_TRUE(Helper().IsGoAvailable(type)) << static_cast<int>(type);
    }
}

TEST_F(CriteriaUIHelperTest, LockedTargetsShowTheirHintAndChangeNothing) {
    struct Case {
        GoCriteriaType type;
        const char* hint;
    };
    // GoAcquireHero is the odd one: IsGoAvailable answers true for it even when nothing is
    // unlocked, yet Go still stops with a hint. The answer of IsGoAvailable alone does not tell
    // whether a trip will run.
    const Case cases[] = {{GoCriteriaType::GoHeadhunt, "lock_head_hunt"},
                          {GoCriteriaType::GoPlayArena, "Arena_Unavailable"},
                          {GoCriteriaType::GoBrambleSiege, "lock_bramble_siege"},
                          {GoCriteriaType::GoAcquireHero, "caption_heroChest_is_unavailable"},
                          {GoCriteriaType::GoPlayHonorHunt, "lock_boss"},
                          {GoCriteriaType::GoTempleFuse, "lock_temple_fuse"},
                          {GoCriteriaType::GoLibrary, "lock_library"}};
    // Opened once for all the cases, so the same window and popup must outlast every refused trip.
    OpenWindowAndPopup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        Helper().Go(c.type);
        const auto hints = Hints();
        ASSERT_FALSE(hints.empty());
        // Hints of earlier cases may still be on screen, so only the last text is compared. The
        // assertion before it matters, because back() on an empty vector is undefined.
        EXPECT_EQ(hints.back(), Client::Localization::Get(c.hint));
        EXPECT_EQ(OpenedWindows(), 1U);
        // The count stays at one while a hint is showing, so hints are not among the opened
        // popups.
        EXPECT_EQ(OpenedPopups(), 1U);
    }
    // Counts alone would miss a window that was closed and opened again; the empty log rules that
    // out.
    EXPECT_TRUE(steps_.empty());
}

TEST_F(CriteriaUIHelperTest, HeadHuntLeavesPopupsOpenUntilItsWindowIsActive) {
    Unlock(&AliasConfig::ContentHeadhuntIdRef);
    EXPECT_TRUE(Helper().IsGoAvailable(GoCriteriaType::GoHeadhunt));
    OpenWindowAndPopup();
    Helper().Go(GoCriteriaType::GoHeadhunt);
    RunFrames(2);
    // The order is the point here: the popup goes last, after the new window is active, whereas
    // the purchase and fuse trips close it before theirs opens.
    EXPECT_EQ(steps_, (std::vector<std::string>{"close UIWindowTest", "open UIWindowHeadHunt2", "close UIPopupTest"}));
    EXPECT_NE(Client::UIManager::Instance()->FindWindow<Client::HeadHunt::UIWindowHeadHunt2>(), nullptr);
    EXPECT_EQ(OpenedPopups(), 0U);
}

TEST_F(CriteriaUIHelperTest, PurchasesCloseEverythingOpenTheShopAndClosePopupsOnceItIsUp) {
    for (auto type : {GoCriteriaType::GoInappPurchase, GoCriteriaType::GoPurchaseHuntMedal}) {
        OpenWindowAndPopup();
        Helper().Go(type);
        RunFrames(2);
        // "close UIPopupTest" stands here twice for two different popups. The first was opened by
        // OpenWindowAndPopup and closes before the shop opens; the second was raised by the shop's
        // own SetContent and closes once the shop is active.
        EXPECT_EQ(steps_, (std::vector<std::string>{"close UIWindowTest", "close UIPopupTest", "open UIWindowBank",
                                                    "close UIPopupTest"}));
        auto bank = Client::UIManager::Instance()->FindWindow<UIWindowBank>();
        ASSERT_NE(bank, nullptr);
        // Null has replaced the starting marker, so the window was filled by a setup that names no
        // currency to scroll to.
        EXPECT_EQ(bank->Currency, nullptr);
        ASSERT_TRUE(bank->Metadata.has_value());
        EXPECT_EQ(bank->Metadata->Source, "criteria_helper");
        EXPECT_EQ(OpenedPopups(), 0U);
        // The shop is closed so that the second purchase type starts without it. The closing step
        // this logs is dropped by the next OpenWindowAndPopup.
        Client::UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
    }
}

TEST_F(CriteriaUIHelperTest, QuestsOpenOnTheirPageUnlessThePassWindowIsAlreadyOnTop) {
    Helper().Go(GoCriteriaType::GoCompleteQuests);
    RunFrames(2);
    auto pass = Client::UIManager::Instance()->FindWindow<UIWindowBattlePassAndQuests>();
    ASSERT_NE(pass, nullptr);
    // Page 1 and level -1 travel from SetTarget through the setup to the window.
    EXPECT_EQ(pass->TargetPage, 1);
    EXPECT_EQ(pass->TargetLevel, -1);

    // This popup lies over the pass window before the second trip. A trip that ran in full would
    // close it, so its survival shows that Go stopped early.
    Client::UIManager::Instance()->ActivatePopup<UiTests::UIPopupTest>(std::make_shared<UiTests::UISetupTest>(),
                                                                      Client::ActivationSettings(false));
    RunFrames(2);
    steps_.clear();
    Helper().Go(GoCriteriaType::GoCompleteQuests);
    RunFrames(2);
    // No step at all means the pass window was neither closed nor opened a second time.
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(OpenedPopups(), 1U);
}

TEST_F(CriteriaUIHelperTest, WithoutAnActivePassTheBattlePassTripOpensNothing) {
    // Whether a pass is running depends on the configuration and the clock, so the test steps
    // aside when one is active.
    if (Helper().IsGoAvailable(GoCriteriaType::GoBattlePass)) GTEST_SKIP() << "the bundled pass is running";
    // Taken before the trip and compared by count afterwards: unlike the locked targets, this trip
    // ends without a hint.
    const auto hintsBefore = Hints().size();
    OpenWindowAndPopup();
    Helper().Go(GoCriteriaType::GoBattlePass);
    RunFrames(2);
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(Hints().size(), hintsBefore);
}

TEST_F(CriteriaUIHelperTest, LobbyTripsCloseEverythingAndSwitchThePage) {
    struct Case {
        GoCriteriaType type;
        PageIdentifier page;
    };
    Unlock(&AliasConfig::ContentArenaIdRef);
    ASSERT_FALSE(Helper().IsGoAvailable(GoCriteriaType::GoClans));  // the clans go without a lock test
    const Case cases[] = {{GoCriteriaType::GoClans, PageIdentifier::Clans},
                          {GoCriteriaType::GoPlayArena, PageIdentifier::Arena},
                          {GoCriteriaType::GoAcquireTroops, PageIdentifier::Main}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Territory is no case's target, so each trip has to switch the page itself and cannot
        // pass on the page the previous case left.
        Controller().SwitchScreenToPage(PageIdentifier::Territory);
        OpenWindowAndPopup();
        Helper().Go(c.type);
        RunFrames(2);
        EXPECT_EQ(OpenedWindows(), 0U);
        EXPECT_EQ(OpenedPopups(), 0U);
        EXPECT_EQ(Controller().CurrentPage(), c.page);
    }
}

TEST_F(CriteriaUIHelperTest, TheFuseTripClosesEverythingAndOpensTheFuseWindowByItsName) {
    Unlock(&AliasConfig::ContentFuseIdRef);
    ASSERT_TRUE(Helper().IsGoAvailable(GoCriteriaType::GoTempleFuse));
    OpenWindowAndPopup();
    Helper().Go(GoCriteriaType::GoTempleFuse);
    RunFrames(2);
    EXPECT_EQ(steps_, (std::vector<std::string>{"close UIWindowTest", "close UIPopupTest", "open UIWindowTempleFuse"}));
    EXPECT_NE(Client::UIManager::Instance()->FindWindow<UIWindowTempleFuse>(), nullptr);
    // One window remains and the line above found the fuse window, so the test window is gone.
    EXPECT_EQ(OpenedWindows(), 1U);
    EXPECT_EQ(OpenedPopups(), 0U);
}

TEST_F(CriteriaUIHelperTest, TheChestTripOpensTheChestList) {
    const size_t before = Client::UIManager::Instance()->Activations().size();
    OpenWindowAndPopup();
    Helper().Go(GoCriteriaType::GoOpenChest);
    const auto& activations = Client::UIManager::Instance()->Activations();
    ASSERT_GT(activations.size(), before);
    // The last entry of the activation log is read straight after Go, with no frame run in
    // between, so the request must be logged within the call itself.
    EXPECT_EQ(activations.back().PopupName, "Client.UIPopupBoxList");
    EXPECT_EQ(OpenedWindows(), 0U);
}

TEST_F(CriteriaUIHelperTest, ABossSeasonTripThatCannotLoadClosesOverlaysAndShowsTheInternalError) {
    // Without this the trip would stop at the "lock_boss" hint and never reach the loading that
    // fails here.
    Unlock(&AliasConfig::ContentBossWidgetIdRef);
    OpenWindowAndPopup();
    Helper().Go(GoCriteriaType::GoPlayHonorHunt);
    // The two frames run inside Hints let the failed trip put up its message.
    const auto hints = Hints();
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), Client::Localization::Get("caption_internal_error"));
    // The overlays are gone although the trip failed, so they are closed without waiting for the
    // load to succeed.
    EXPECT_EQ(OpenedWindows(), 0U);
    EXPECT_EQ(OpenedPopups(), 0U);
    const auto errors = ConsoleErrors();
    // Only a part of the line is searched for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) { return line.find("boss season services") != std::string::npos; }),
              errors.end());
}

}  // namespace
}  // namespace NavigationTests
