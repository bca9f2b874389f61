/*
 * Fills the home page's widget columns from game services and keeps them in step with bus events.
 * Three columns work alike: Initialize makes a pool from a template and a root, and a refresh
 * empties that pool and takes one widget for each entry to show. Special offers and premium pass
 * offers also refresh in Activate, and special offers on a timer as well, while races wait for
 * their events. The default widgets are built once, in Initialize. The shop shortcut has no
 * widgets and only counts taps between switch events. Controllers that use the bus keep a flag, so
 * that handlers are added once and removed once, in the destructor at the latest.
 */
#include "client/ui/screens/HomePageControllers.h"

#include "base/Format.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWidget.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIWidgetBattlePassOffer.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "config/economy/IPlacementOffer.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RaceService.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {
namespace {

// Without a template there is no pool, and the null result is what the refresh methods test first;
// such a column stays empty.
template <class T>
std::unique_ptr<ComponentObjectPoolSceneNode<T>> PoolOf(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                        const Platform::NodeHandle& root) {
    if (original == nullptr) return nullptr;
    return std::make_unique<ComponentObjectPoolSceneNode<T>>(original, root.Get());
}

// The sorter is optional: when it is unset or already gone, the widgets keep the order in which
// the pool gave them.
void Sort(const std::weak_ptr<UIWidgetSorter>& sorter) {
    if (auto shown = sorter.lock()) shown->Sort();
}

// Gives an empty list before Initialize or without a template, so callers need not know whether a
// pool exists.
template <class T>
std::vector<std::shared_ptr<T>> Active(const std::unique_ptr<ComponentObjectPoolSceneNode<T>>& pool) {
    return pool ? pool->GetAllActive() : std::vector<std::shared_ptr<T>>{};
}

}  // namespace

// The setup is made by its registered name, and when that yields nothing no window opens. The
// metadata has to be set before the call below, because the setup is moved into it.
void OpenBankWindow(const std::string& source) {
    auto setup = NewRegisteredSetup("Client.UIWindowBank", "Client.UISetupWindowBank");
    if (setup == nullptr) return;
    setup->AnalyticsMetadata = AnalyticsOverlayMetadata::WithCurrentScreen(source);
    OpenRegisteredWindow("Client.UIWindowBank", std::move(setup), true);
}

// ---- special offers

UISpecialOffersController::UISpecialOffersController() = default;
// The bus was given a bare pointer to this object, so the handlers must go before the memory does,
// even if Unsubscribe never ran. A timer entry still registered at this point finds its weak
// pointer expired and does nothing.
UISpecialOffersController::~UISpecialOffersController() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventPlacementsChanged>(this, &UISpecialOffersController::OnPlacementsChanged);
        bus.Unsubscribe<EventTransactionEnded>(this, &UISpecialOffersController::OnTransactionEnded);
    }
}

void UISpecialOffersController::Initialize() { pool_ = PoolOf<UIWidgetOfferOfPlacement>(template_, rootOffers_); }

void UISpecialOffersController::Activate() { RefreshOffers(); }

void UISpecialOffersController::Subscribe() {
    // The flag guards only the bus handlers, so a repeated call does not add them twice. The timer
    // below is outside the guard and is registered on each call under the same key.
    if (!subscribed_) {
        subscribed_ = true;
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventPlacementsChanged>(this, &UISpecialOffersController::OnPlacementsChanged);
        bus.Subscribe<EventTransactionEnded>(this, &UISpecialOffersController::OnTransactionEnded);
    }
    if (auto* timers = CentralizedTimerService::Instance()) {
        // The timer gets a weak pointer, so it does not keep the controller alive. A tick first
        // locks it and then asks IsAlive, since a component can still be held by someone after it
        // was destroyed. The cast back is exact, because the pointer was taken from this very
        // object. The periodic refresh is there because an offer's availability depends on the
        // time and may change without an event.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        timers->RegisterEntry(
            TimeInterval,
            [self] {
                if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                    static_cast<UISpecialOffersController&>(*alive).RefreshOffers();
                }
            },
            -1, TimeKey, true);
    }
}

void UISpecialOffersController::Unsubscribe() {
    if (subscribed_) {
        subscribed_ = false;
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventPlacementsChanged>(this, &UISpecialOffersController::OnPlacementsChanged);
        bus.Unsubscribe<EventTransactionEnded>(this, &UISpecialOffersController::OnTransactionEnded);
    }
    // Also outside the guard, so the timer is stopped whatever the flag says; the key must be the
    // one used to register it.
    if (auto* timers = CentralizedTimerService::Instance()) timers->Kill(TimeKey, false);
}

void UISpecialOffersController::OnPlacementsChanged(EventPlacementsChanged&) { RefreshOffers(); }
void UISpecialOffersController::OnTransactionEnded(EventTransactionEnded&) { RefreshOffers(); }

std::vector<const Model::Configs::IConfig*> UISpecialOffersController::ActivePlacements() const {
    // A source set on this controller wins outright: if it returns an empty list, the service is
    // not asked as a second choice.
    if (placementSource_) return placementSource_();
    if (const auto& service = ServicePlacements()) return service();
    return {};
}

UISpecialOffersController::PlacementSource& UISpecialOffersController::ServicePlacements() {
    // One source shared by all these controllers, made on first use. It is returned by reference
    // so that it can be assigned from outside.
    static PlacementSource source;
    return source;
}

void UISpecialOffersController::RefreshOffers() {
    if (pool_ == nullptr) return;
    // Widgets go back to the pool before the list is read, so a placement that has ended leaves no
    // widget behind and a lasting one is not shown twice.
    pool_->ReleaseAll(true);
    auto& locator = ServiceLocator::Instance();
    const auto clock = locator.GetInstance<CloudTimeManager>();
    // Without a clock, availability is judged at time zero instead of skipping the refresh.
    const int64_t timestamp = clock ? clock->Timestamp() : 0;
    for (const auto* placement : ActivePlacements()) {
        const auto* lobby = dynamic_cast<const Model::Configs::IPlacementLobby*>(placement);
        const auto* offer = dynamic_cast<const Model::Configs::IPlacementOffer*>(placement);
        // A placement must be both a lobby placement and an offer, and be available now. For
        // example, of three placements where one is no offer and one is not available, a single
        // widget is shown. The cast to a lobby placement alone is not enough, as the availability
        // check belongs to the offer interface.
        if (lobby == nullptr || offer == nullptr || !offer->IsAvailableForWidget(locator, timestamp)) continue;
        auto widget = pool_->Get();
        if (widget == nullptr) continue;
        // The callback lets a widget hand itself back to the pool. It holds the widget weakly,
        // because a widget that stored a strong pointer to itself would never be freed. The pool
        // is captured as a plain pointer, so it has to outlive any callback that can still lock
        // its widget.
        auto* pool = pool_.get();
        std::weak_ptr<UIWidgetOfferOfPlacement> handed = widget;
        widget->SetContent(lobby, [pool, handed](UIWidgetOfferOfPlacement&) {
            if (auto item = handed.lock()) pool->Release(item);
        });
    }
    // Sorting comes last, once all widgets have their content.
    Sort(widgetSorter_);
}

std::vector<std::shared_ptr<UIWidgetOfferOfPlacement>> UISpecialOffersController::ShownWidgets() const {
    return Active(pool_);
}

const Platform::SerializedMembers<UISpecialOffersController>& UISpecialOffersController::Serialized() {
    using T = UISpecialOffersController;
    using M = Platform::SerializedMembers<T>;
    // The table is built on the first call and then reused. Only what is set from outside is
    // listed; the pool, the flag and the placement source are made or set in code. The strings are
    // separate from the C++ names, so renaming a member does not rename its entry.
    static const M members{M::Member<&T::rootOffers_>("_rootOffers"), M::Member<&T::template_>("_template"),
                           M::Member<&T::widgetSorter_>("_widgetSorter")};
    return members;
}

// ---- premium pass offers

UIBattlePassWidgetsController::UIBattlePassWidgetsController() = default;
UIBattlePassWidgetsController::~UIBattlePassWidgetsController() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventBattlePassPlacementsChanged>(
            this, &UIBattlePassWidgetsController::OnPlacementsChanged);
    }
}

void UIBattlePassWidgetsController::Initialize() { pool_ = PoolOf<UIWidgetBattlePassOffer>(template_, root_); }

void UIBattlePassWidgetsController::Activate() { RefreshWidgets(); }

void UIBattlePassWidgetsController::Subscribe() {
    // Unlike the special offers, this column has no timer, so the guard can cover the whole
    // method.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventBattlePassPlacementsChanged>(this,
                                                                       &UIBattlePassWidgetsController::OnPlacementsChanged);
}

void UIBattlePassWidgetsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventBattlePassPlacementsChanged>(
        this, &UIBattlePassWidgetsController::OnPlacementsChanged);
}

void UIBattlePassWidgetsController::OnPlacementsChanged(EventBattlePassPlacementsChanged&) { RefreshWidgets(); }

void UIBattlePassWidgetsController::RefreshWidgets() {
    if (pool_ == nullptr) return;
    // Unlike the other columns these are made anew each time: a widget binds its offer when created.
    pool_->DestroyAll();
    // When the service is not there, the column has already been emptied and stays so.
    if (auto service = ServiceLocator::Instance().GetInstance<Arena::BattlePassPlacementService>()) {
        // Only the number of placements matters here: with three active, Get is called three times
        // and its results are dropped, since no content is handed over from this side.
        for (size_t i = 0; i < service->ActivePlacements().size(); ++i) pool_->Get();
    }
    Sort(widgetSorter_);
}

// Zero before Initialize or without a template.
int32_t UIBattlePassWidgetsController::UsedCount() const { return pool_ ? pool_->UsedCount() : 0; }

const Platform::SerializedMembers<UIBattlePassWidgetsController>& UIBattlePassWidgetsController::Serialized() {
    using T = UIBattlePassWidgetsController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::root_>("_root"), M::Member<&T::template_>("_template"),
                           M::Member<&T::widgetSorter_>("_widgetSorter")};
    return members;
}

// ---- races

UIRaceWidgetController::UIRaceWidgetController() = default;
UIRaceWidgetController::~UIRaceWidgetController() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<Meta::BusEvents::EventRaceChanged>(this, &UIRaceWidgetController::OnRaceChanged);
        bus.Unsubscribe<EventGameLoaded>(this, &UIRaceWidgetController::OnGameLoaded);
    }
}

void UIRaceWidgetController::Initialize() {
    // The clock is fetched once here, whereas the race service is fetched at the first refresh and
    // then kept.
    timeManager_ = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    pool_ = PoolOf<UIWidgetRace>(template_, root_);
}

// No refresh on show: races change only with their events.
void UIRaceWidgetController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventRaceChanged>(this, &UIRaceWidgetController::OnRaceChanged);
    bus.Subscribe<EventGameLoaded>(this, &UIRaceWidgetController::OnGameLoaded);
}

void UIRaceWidgetController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventRaceChanged>(this, &UIRaceWidgetController::OnRaceChanged);
    bus.Unsubscribe<EventGameLoaded>(this, &UIRaceWidgetController::OnGameLoaded);
}

void UIRaceWidgetController::OnRaceChanged(Meta::BusEvents::EventRaceChanged&) { RefreshRaces(); }
void UIRaceWidgetController::OnGameLoaded(EventGameLoaded&) { RefreshRaces(); }

void UIRaceWidgetController::RefreshRaces() {
    if (pool_ == nullptr) return;
    pool_->ReleaseAll(true);
    if (raceService_ == nullptr) raceService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::RaceService>();
    const int64_t now = timeManager_ ? timeManager_->Timestamp() : 0;
    for (const auto& entry : raceService_->GetActiveRaces()) {
        // The call has two answers: its result says whether the race is running, and the third
        // argument whether it is being announced. A race that is not active but is announced still
        // gets a widget; only one that is neither is skipped. The flag starts as false for every
        // race, so that no answer carries over from the one before.
        bool isAnnounce = false;
        const bool isActive = raceService_->IsRaceActive(now, entry.RaceServerId, isAnnounce);
        if (!isActive && !isAnnounce) continue;
        // The widget gets the race's id and group rather than the entry itself, and an entry for
        // which the pool has no widget is passed over.
        if (auto widget = pool_->Get()) widget->SetContent(entry.RaceServerId, entry.Group);
    }
}

std::vector<std::shared_ptr<UIWidgetRace>> UIRaceWidgetController::ShownWidgets() const { return Active(pool_); }

const Platform::SerializedMembers<UIRaceWidgetController>& UIRaceWidgetController::Serialized() {
    using T = UIRaceWidgetController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::root_>("_root"), M::Member<&T::template_>("_template")};
    return members;
}

// ---- the shop by repeated home taps

UIPageHomeSliderShopController::UIPageHomeSliderShopController() = default;
// Usually OnDestroy has done this already, and then the flag turns the second call into nothing.
UIPageHomeSliderShopController::~UIPageHomeSliderShopController() { Unsubscribe(); }

void UIPageHomeSliderShopController::OnCreate() {
    // Starts the count higher than a switch event does. With the default threshold of 2, the first
    // counted tap makes it 3 and opens the shop, unless a screen or page switch has set it to 0
    // before.
    counter_ = 2;
    if (auto slider = sliderButtons_.lock()) {
        // The slider's event holds the controller weakly, as it may outlive it. This needs an
        // object already owned by a shared pointer, so it could not be done in the constructor.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        tabToken_ = slider->OnSliderButtonClicked.Subscribe([self](int32_t index) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPageHomeSliderShopController&>(*alive).OnTabClicked(index);
            }
        });
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventScreenSwitched>(this, &UIPageHomeSliderShopController::OnScreenSwitched);
    bus.Subscribe<EventPageSwitched>(this, &UIPageHomeSliderShopController::OnPageSwitched);
    // Set even when no slider was found, because the bus handlers alone already need removing.
    subscribed_ = true;
}

void UIPageHomeSliderShopController::OnDestroy() { Unsubscribe(); }

void UIPageHomeSliderShopController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventScreenSwitched>(this, &UIPageHomeSliderShopController::OnScreenSwitched);
    bus.Unsubscribe<EventPageSwitched>(this, &UIPageHomeSliderShopController::OnPageSwitched);
    // The slider may be gone before this controller; then its event has gone with it and there is
    // nothing to remove. Otherwise the token from OnCreate picks out this one handler.
    if (auto slider = sliderButtons_.lock()) slider->OnSliderButtonClicked.Unsubscribe(tabToken_);
}

// Any switch of screen or page starts the count over, so only taps made in a row on the main page
// add up.
void UIPageHomeSliderShopController::OnScreenSwitched(EventScreenSwitched&) { counter_ = 0; }
void UIPageHomeSliderShopController::OnPageSwitched(EventPageSwitched&) { counter_ = 0; }

void UIPageHomeSliderShopController::OnTabClicked(int32_t index) {
    if (index != targetButtonIndex_) return;
    // A tap counts only while the main page of the menu is showing. On any other page the same tab
    // leaves the counter as it is, and without a screen controller nothing is counted.
    if (UIScreenController::HasInstance()) {
        const auto* screens = UIScreenController::Instance();
        if (screens->CurrentScreen() == ScreenIdentifier::Menu && screens->CurrentPage() == PageIdentifier::Main) {
            ++counter_;
        }
    }
    // The counter has to exceed the threshold. With 2, and starting from 0 after a switch, taps
    // give 1, 2 and 3, and the third opens the shop. The counter then goes to 1 rather than 0, so
    // if no switch event comes between, two more taps (2, then 3) open it again.
    if (counter_ <= requiredClickCounts_) return;
    OpenBankWindow("button_home");
    counter_ = 1;
}

const Platform::SerializedMembers<UIPageHomeSliderShopController>& UIPageHomeSliderShopController::Serialized() {
    using T = UIPageHomeSliderShopController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::requiredClickCounts_>("_requiredClickCounts"),
                           M::Member<&T::targetButtonIndex_>("_targetButtonIndex"),
                           M::Member<&T::sliderButtons_>("_sliderButtons")};
    return members;
}

// ---- default widgets

WidgetViewsCreator::WidgetViewsCreator() = default;
WidgetViewsCreator::~WidgetViewsCreator() = default;

void WidgetViewsCreator::Initialize() {
    auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>();
    auto ui = UIManager::Instance();
    // Nothing here tries again later, so both services must exist by the time this runs, or the
    // default widgets are not made.
    if (widgets == nullptr || ui == nullptr) return;
    for (const auto& model : widgets->DefaultWidgets()) {
        const auto key = model->TemplateKey();
        // A model may have no template key, or a blank one; it then gets no view.
        if (!key.has_value() || key->empty()) continue;
        auto* parent = model->IsLeftSide() ? leftPart_.Get() : rightPart_.Get();
        // A key of Clock, for instance, becomes Widgets/Clock, which GetUIPath then turns into the
        // full path.
        auto view = ui->CreateView<UIWidget>(UIManager::GetUIPath(Ember::Format(TemplatePathFormat, *key)), parent);
        // The model gets a plain pointer, which does not keep the view alive.
        model->SetView(view.get());
        // A negative position means no wish, and the view stays where it was added under its
        // parent.
        if (view != nullptr && model->Position() >= 0 && view->Node() != nullptr) {
            Platform::Engine::Current()->SetSiblingIndex(*view->Node(), model->Position());
        }
    }
}

const Platform::SerializedMembers<WidgetViewsCreator>& WidgetViewsCreator::Serialized() {
    using T = WidgetViewsCreator;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::leftPart_>("_leftPart"), M::Member<&T::rightPart_>("_rightPart")};
    return members;
}

// Each class registered here also has a Serialized table and a type name line in the header; keep
// the three in step when adding one.
void RegisterHomePageControllerTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UISpecialOffersController>();
    ResourceTypes::Register<UIBattlePassWidgetsController>();
    ResourceTypes::Register<UIRaceWidgetController>();
    ResourceTypes::Register<UIPageHomeSliderShopController>();
    ResourceTypes::Register<WidgetViewsCreator>();
}

}  // namespace Client
