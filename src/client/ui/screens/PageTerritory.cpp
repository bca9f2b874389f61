/*
 * Fills the territory page's tiles with a lock state, a click action and a badge, and opens the
 * matching feature when a tile is pressed. Initialize resolves the services, ReminderSource builds
 * the badges once, and RefreshContent combines both into a provider for each tile. Availability is
 * read at refresh time for the lock and again at click time for the decision. A locked tile still
 * reacts: it shows a hint. The library timer is refreshed with the page, through RefreshExtra and
 * on a new day.
 */
#include "client/ui/screens/PageTerritory.h"

#include <utility>

#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/HomePageButtons.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/GloryRoadService.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {
namespace {

// Shortens the lookups in Initialize. The result is passed on unchecked.
template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// A window of another folder, opened by its registered name with an empty setup.
void OpenWindow(const char* windowName, const char* setupName) { OpenRegisteredWindow(windowName, setupName, true); }

// The order of the list is passed on unchanged; the lists built below put the content unlock badge
// first.
std::shared_ptr<IReminderSource> FirstActive(std::vector<std::shared_ptr<IReminderSource>> sources) {
    return std::make_shared<FirstActiveReminderSource>(std::move(sources));
}

std::shared_ptr<IReminderSource> ContentUnlock(const Model::Configs::ContentConfig* content) {
    return std::make_shared<ContentUnlockReminderSource>(content);
}

}  // namespace

// ---- tiles

IContentProviderPageTerritoryElement::~IContentProviderPageTerritoryElement() = default;

// A short-lived carrier: RefreshContent builds one per tile, and SetContent takes what it needs
// from it during the call.
ContentProviderPageTerritoryDefault::ContentProviderPageTerritoryDefault(bool isLocked, std::function<void()> clickAction,
                                                                         std::shared_ptr<IReminderSource> reminderSource)
    : isLocked_(isLocked), clickAction_(std::move(clickAction)), reminderSource_(std::move(reminderSource)) {}
ContentProviderPageTerritoryDefault::~ContentProviderPageTerritoryDefault() = default;

UIPageTerritoryElement::UIPageTerritoryElement() = default;
UIPageTerritoryElement::~UIPageTerritoryElement() = default;

// Subscribes to the button once and leaves the choice of action to ButtonClicked, so SetContent
// can run many times without stacking up click handlers.
void UIPageTerritoryElement::Initialize() {
    if (auto button = button_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPageTerritoryElement&>(*alive).ButtonClicked();
            }
        });
    }
}

void UIPageTerritoryElement::ButtonClicked() {
    // Works on a copy, because the action may lead to a refresh that replaces onClick_ while it is
    // still running.
    if (auto click = onClick_) click();
}

void UIPageTerritoryElement::SetContent(const IContentProviderPageTerritoryElement& content) {
    NodeActivation::SetActive(objectLocked_, content.IsLocked());
    // A null source leaves the badge as it was; it does not clear it. The lock and the click
    // action, in contrast, are replaced on every call.
    if (auto source = content.ReminderSource()) {
        if (auto reminder = reminder_.lock()) reminder->SetContent(source);
    }
    onClick_ = content.ClickAction();
}

// Reads the lock node's own flag. A tile without a lock object counts as not locked.
bool UIPageTerritoryElement::IsLockShown() const {
    auto* lock = objectLocked_.Get();
    return lock != nullptr && lock->ActiveSelf();
}

const Platform::SerializedMembers<UIPageTerritoryElement>& UIPageTerritoryElement::Serialized() {
    using T = UIPageTerritoryElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::objectLocked_>("_objectLocked"), M::Member<&T::button_>("_button"),
                           M::Member<&T::reminder_>("_reminder")};
    return members;
}

// ---- the page

PageTerritory::BrambleSiegeReminderSourceFactory& PageTerritory::BrambleSiegeReminderSourceHook() {
    // Empty until someone installs a factory. That has to happen before the page's badge is first
    // requested, because CreateReminderSource reads the hook once and its result is kept.
    static BrambleSiegeReminderSourceFactory hook;
    return hook;
}

PageTerritory::PageTerritory() = default;
// Covers a page destroyed while still subscribed, since the bus was given a plain pointer to it.
PageTerritory::~PageTerritory() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventNewDay>(this, &PageTerritory::OnNewDay);
    }
}

// The refresh and click methods use these services without null checks, so the services have to be
// registered before the page is initialized.
void PageTerritory::Initialize() {
    missionsManager_ = Resolve<Meta::Managers::Missions2::MissionsManager2>();
    rouletteServiceClient_ = Resolve<RouletteServiceClient>();
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    gloryRoadService_ = Resolve<Meta::Managers::GloryRoadService>();
    brambleSiegeService_ = Resolve<Meta::Managers::BrambleSiegeService>();
    templeFuseService_ = Resolve<TempleFuseService>();
    libraryService_ = Resolve<Meta::Managers::LibraryService>();
}

void PageTerritory::Subscribe() {
    // The flag keeps repeated calls from registering the handler twice, which would refresh the
    // timer more than once a day.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventNewDay>(this, &PageTerritory::OnNewDay);
}

void PageTerritory::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventNewDay>(this, &PageTerritory::OnNewDay);
}

// The current season may be a different one after the day changes, or there may be none, so the
// scheduler is looked up again.
void PageTerritory::OnNewDay(Meta::BusEvents::EventNewDay&) { RefreshLibraryTimer(); }

// Besides building the tab's badge, the first call fills the members that RefreshContent hands to
// the tiles. It therefore has to come before a refresh that is to bind the tile badges.
std::shared_ptr<IReminderSource> PageTerritory::ReminderSource() {
    if (pageReminderSource_ == nullptr) CreateReminderSource();
    return pageReminderSource_;
}

void PageTerritory::CreateReminderSource() {
    const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
    // Takes a pointer to one of the alias config's getters, so the null check for the config is
    // written once. Without the config, the unlock source receives a null content.
    const auto content = [alias](auto member) -> const Model::Configs::ContentConfig* {
        return alias != nullptr ? (alias->*member)() : nullptr;
    };
    gloryRoadReminderSource_ = FirstActive(
        {ContentUnlock(content(&Model::Configs::AliasConfig::ContentGloryRoadIdRef)),
         std::make_shared<GloryRoadReminderSource>()});
    // This tile has nothing but the unlock badge in its list; the glory road, head hunt,
    // expedition and library tiles add a source of their own.
    templeFuseReminderSource_ = FirstActive({ContentUnlock(content(&Model::Configs::AliasConfig::ContentFuseIdRef))});
    headHuntReminderSource_ = FirstActive(
        {ContentUnlock(content(&Model::Configs::AliasConfig::ContentHeadhuntIdRef)),
         std::make_shared<HeadHuntReminderSource>()});
    // Held in its own variable because, unlike the sources created inline, it needs Init before it
    // goes into the list.
    auto expeditions = std::make_shared<ExpeditionsReminderSource>();
    expeditions->Init();
    expeditionsReminderSource_ =
        FirstActive({ContentUnlock(content(&Model::Configs::AliasConfig::ContentExpeditionIdRef)), expeditions});
    // The list is built step by step because the second source is optional: without a hook, or
    // when the hook returns null, the unlock badge stands alone.
    std::vector<std::shared_ptr<IReminderSource>> bramble{
        ContentUnlock(content(&Model::Configs::AliasConfig::ContentBrambleSiegeIdRef))};
    if (const auto& hook = BrambleSiegeReminderSourceHook()) {
        if (auto own = hook("PageTerritory")) bramble.push_back(std::move(own));
    }
    brambleSiegeReminderSource_ = FirstActive(std::move(bramble));
    libraryReminderSource_ = FirstActive(
        {ContentUnlock(content(&Model::Configs::AliasConfig::ContentLibraryIdRef)),
         std::make_shared<LibraryReminderSource>()});
    // The page badge combines the same six objects the tiles receive, so tile and tab read the
    // same state. The casino tile has no source and adds nothing here.
    pageReminderSource_ = std::make_shared<ReminderCompositeSource>(
        nullptr, std::vector<std::shared_ptr<IReminderSource>>{gloryRoadReminderSource_, templeFuseReminderSource_,
                                                               headHuntReminderSource_, expeditionsReminderSource_,
                                                               brambleSiegeReminderSource_, libraryReminderSource_});
}

void PageTerritory::RefreshContent() {
    // A tile that is not set is skipped. The provider is a temporary, which is enough because
    // SetContent finishes with it before returning.
    const auto bind = [](const std::weak_ptr<UIPageTerritoryElement>& tile, bool isLocked, std::function<void()> click,
                         std::shared_ptr<IReminderSource> source) {
        if (auto element = tile.lock()) {
            element->SetContent(ContentProviderPageTerritoryDefault(isLocked, std::move(click), std::move(source)));
        }
    };
    // This tile opens through the glory road button's own function instead of Open, so neither the
    // hint nor the click report of this page applies to it.
    bind(elementGloryRoad_, !gloryRoadService_->IsAvailable(), [] { UIGloryRoadButton::OpenGloryRoad(true); },
         gloryRoadReminderSource_);
    bind(elementTempleFuse_, !templeFuseService_->IsAvailable(), [this] { OpenTempleFuse(); },
         templeFuseReminderSource_);
    bind(elementHeadhunt_, !missionsManager_->IsAvailable(), [this] { OpenHeadHunt(); }, headHuntReminderSource_);
    // With a null source the casino tile's badge is left as it stands.
    bind(elementCasino_, !rouletteServiceClient_->IsRouletteAvailable(), [this] { OpenCasino(); }, nullptr);
    bind(elementExpeditions_, !expeditionService_->IsAvailable(), [this] { OpenExpeditions(); },
         expeditionsReminderSource_);
    bind(elementBrambleSiege_, !brambleSiegeService_->IsAvailable(), [this] { OpenBrambleSiege(); },
         brambleSiegeReminderSource_);
    bind(elementLibrary_, !libraryService_->IsAvailable(), [this] { OpenLibrary(); }, libraryReminderSource_);
    RefreshLibraryTimer();
}

// Updates just the timer; locks, click actions and badges wait for RefreshContent.
void PageTerritory::RefreshExtra() { RefreshLibraryTimer(); }

void PageTerritory::RefreshLibraryTimer() {
    auto timer = elementLibraryTimer_.lock();
    // The timer is optional, and leaving here also spares the library service a needless query.
    if (timer == nullptr) return;
    const auto* scheduler = libraryService_->CurrentSeasonScheduler();
    // Between seasons there is no end time to count down to, so the timer is hidden rather than
    // left showing an old one.
    if (scheduler == nullptr) {
        timer->SetVisibility(false);
        return;
    }
    // Shown again explicitly, because an earlier refresh without a season may have hidden it.
    timer->SetVisibility(true);
    timer->SetContent("", scheduler->EndAt());
}

// Shared by the tiles that open a window. For a locked library the player sees the "lock_library"
// text, no window opens, and the click is reported as "library" with IsAvailable "false". The
// caller passes availability in, so the choice and the report can't differ.
void PageTerritory::Open(bool isAvailable, const char* windowName, const char* setupName, const char* lockKey,
                         const char* clickName) {
    if (isAvailable) {
        OpenWindow(windowName, setupName);
    } else {
        UIManager::Instance()->ShowHint(Localization::Get(lockKey));
    }
    ReportClick(clickName, isAvailable);
}

// The reported name is "units_fuse", unlike the window and the lock text; metrics depend on that
// string, so it should not be aligned with them.
void PageTerritory::OpenTempleFuse() {
    Open(templeFuseService_->IsAvailable(), "Client.UIWindowTempleFuse", "Client.UISetupWindowTempleFuse",
         "lock_temple_fuse", "units_fuse");
}

void PageTerritory::OpenHeadHunt() {
    Open(missionsManager_->IsAvailable(), "Client.UIWindowHeadHunt2", "Client.UISetupWindowHeadHunt2",
         "lock_head_hunt", "head_hunt");
}

// Goes by two names: the window and the hint say roulette, the reported click says "casino".
void PageTerritory::OpenCasino() {
    Open(rouletteServiceClient_->IsRouletteAvailable(), "Client.UIWindowRoulette", "Client.UISetupWindowRoulette",
         "lock_roulette", "casino");
}

void PageTerritory::OpenExpeditions() {
    Open(expeditionService_->IsAvailable(), "Client.UIWindowExpeditions", "Client.UISetupWindowExpeditions",
         "lock_expedition", "expeditions");
}

// Leads to another screen instead of a window, so it repeats the steps of Open with its own first
// branch. Availability is read once and kept, which makes the hint and the report agree. Without a
// screen controller nothing switches, but the click is still reported.
void PageTerritory::OpenBrambleSiege() {
    const bool isAvailable = brambleSiegeService_->IsAvailable();
    if (isAvailable) {
        if (auto* controller = UIScreenController::Instance()) controller->SwitchScreen(ScreenIdentifier::BrambleSiegeMap);
    } else {
        UIManager::Instance()->ShowHint(Localization::Get("lock_bramble_siege"));
    }
    ReportClick("bramble_siege", isAvailable);
}

void PageTerritory::OpenLibrary() {
    Open(libraryService_->IsAvailable(), "Client.UIWindowLibrary", "Client.UISetupWindowLibrary", "lock_library",
         "library");
}

// The flag is sent as the text "true" or "false", next to the name, so both values are strings.
void PageTerritory::ReportClick(const std::string& clickName, bool isAvailable) {
    MetricsWrapper::Instance().ReportEvent("territory_item_click",
                                           {{"Name", clickName}, {"IsAvailable", isAvailable ? "true" : "false"}});
}

const Platform::SerializedMembers<PageTerritory>& PageTerritory::Serialized() {
    using T = PageTerritory;
    using M = Platform::SerializedMembers<T>;
    // The services and badge sources are missing from this list because Initialize and
    // CreateReminderSource provide them at run time; what is listed are the links authored with
    // the page.
    static const M members{M::Member<&T::rootTransform_>("_rootTransform"),
                           M::Member<&T::elementGloryRoad_>("_elementGloryRoad"),
                           M::Member<&T::elementTempleFuse_>("_elementTempleFuse"),
                           M::Member<&T::elementHeadhunt_>("_elementHeadhunt"),
                           M::Member<&T::elementCasino_>("_elementCasino"),
                           M::Member<&T::elementExpeditions_>("_elementExpeditions"),
                           M::Member<&T::elementBrambleSiege_>("_elementBrambleSiege"),
                           M::Member<&T::elementLibrary_>("_elementLibrary"),
                           M::Member<&T::elementLibraryTimer_>("_elementLibraryTimer")};
    return members;
}

}  // namespace Client
