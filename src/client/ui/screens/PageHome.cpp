/*
 * Shows the lobby scenery through a camera follower, keeps two buttons on markers inside it and
 * builds the badges for the shop button and the home tab. RefreshContent and the skin event both
 * lead to SetupRawImage, which turns the scenery on, hands it to the follower, finds the markers
 * and places the buttons. TearDown turns the scenery off again. The skin subscription lasts from
 * Initialize to the destructor, while the window subscriptions come and go with Subscribe and
 * Unsubscribe. The badge sources are built from the makers current at that moment and then kept.
 */
#include "client/ui/screens/PageHome.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/LocationSkinEvents.h"
#include "client/features/skins/LobbyMarker.h"
#include "client/features/skins/LobbySkinService.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/HomePageButtons.h"
#include "client/ui/screens/HomePageControllers.h"
#include "client/ui/screens/HomeReminderSources.h"
#include "client/util/Localization.h"
#include "client/util/ScenePools.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/economy/IRewardManager.h"

namespace Client {
namespace {

// Binds a button to a page method through a weak reference, so a click after the page is gone does
// nothing. The downcast holds because the reference was taken from a PageHome. A button that is
// not set is skipped.
void OnClick(const std::weak_ptr<UIButton>& button, PageHome& page, void (PageHome::*action)()) {
    auto shown = button.lock();
    if (shown == nullptr) return;
    std::weak_ptr<Platform::Component> self = page.shared_from_this();
    shown->OnClick.Subscribe([self, action] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<PageHome&>(*alive).*action)();
    });
}

// If several markers carry the same id, the first one collected wins; null means there is none.
std::shared_ptr<LobbyMarker> FirstMarker(const Platform::SceneNode& scenery, const std::string& id) {
    std::vector<std::shared_ptr<LobbyMarker>> markers;
    Detail::ComponentsInChildren(scenery, markers);
    for (const auto& marker : markers) {
        if (marker->MarkerId() == id) return marker;
    }
    return nullptr;
}

// A laid-out button keeps its place through its anchored position, which the layout writes back.
void PlaceAt(const Platform::Component* button, const Platform::Vector3& worldPosition) {
    if (button == nullptr || button->Node() == nullptr) return;
    auto& node = *button->Node();
    auto& transform = node.GetTransform();
    auto rect = Platform::RectTransform::Of(node);
    // A node without a rect transform has no layout to write it back, so its world position can be
    // set directly.
    if (rect == nullptr) {
        transform.SetPosition(worldPosition);
        return;
    }
    // Brings the transform up to date with the anchored position, because the difference below is
    // measured from the current local place.
    rect->Apply();
    const auto* parent = node.Parent();
    // The target is converted to the parent's space, the one LocalPosition is given in. For a node
    // without a parent, world and local are the same.
    const Platform::Vector3 local =
        parent != nullptr ? parent->GetTransform().InverseTransformPoint(worldPosition) : worldPosition;
    const Platform::Vector3 now = transform.LocalPosition();
    // Shifts the anchored position by the distance still missing. With a target of (120, 30), a
    // current place of (100, 50) and an anchored position of (10, 10), the result is (30, -10).
    // Depth is ignored.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Platform::Vector2(local.x - now.x, local.y - now.y));
    rect->Apply();
}

}  // namespace

PageHome::PageHome() = default;

// The flags say what is still registered, so a page that was never initialized, or has already
// unsubscribed, removes nothing twice. The skin handler is registered with a plain pointer to this
// page and must not outlive it.
PageHome::~PageHome() {
    if (skinSubscribed_) ServiceBus::Instance().Unsubscribe<EventLobbySkinUpdated>(this, &PageHome::OnEventLobbySkinUpdated);
    if (windowsSubscribed_) {
        if (auto ui = UIManager::Instance()) {
            ui->OnWindowActivated.Unsubscribe(windowActivated_);
            ui->OnWindowDeactivated.Unsubscribe(windowDeactivated_);
        }
    }
}

void PageHome::Initialize() {
    auto& locator = ServiceLocator::Instance();
    lobbySkinService_ = locator.GetInstance<LobbySkinService>();
    levelService_ = locator.GetInstance<Meta::Managers::LevelService>();
    OnClick(startBattle_, *this, &PageHome::OnStartBattleClick);
    OnClick(buttonShop_, *this, &PageHome::ButtonOpenBankClicked);
    // Followed for the page's whole life: the scenery may change while the page is hidden.
    ServiceBus::Instance().Subscribe<EventLobbySkinUpdated>(this, &PageHome::OnEventLobbySkinUpdated);
    skinSubscribed_ = true;
    const auto& sources = HomeReminderSources::Current();
    // The shop badge asks for the bank source without the gift switch, while the home tab's badge
    // asks for it with the switch. Make accepts just makers without arguments, so an unset maker
    // or a null result is replaced by hand below.
    auto bank = sources.BankFreeOffer ? sources.BankFreeOffer(false, "shop") : nullptr;
    shopReminderFreeOfferSource_ = std::make_shared<ReminderCompositeSource>(
        nullptr, std::vector<std::shared_ptr<IReminderSource>>{bank ? bank : HomeReminderSources::Empty(),
                                                               HomeReminderSources::Make(sources.PremiumCampaign)});
    if (auto badge = uiReminderShop_.lock()) badge->SetContent(shopReminderFreeOfferSource_);
}

void PageHome::Subscribe() {
    auto ui = UIManager::Instance();
    // A second call would register the handlers again and lose the first tokens. If there is no
    // UIManager yet, the flag stays false and a later call can still subscribe.
    if (ui == nullptr || windowsSubscribed_) return;
    windowsSubscribed_ = true;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // Both window handlers resolve the page through this check, so neither keeps the page alive
    // nor runs on a destroyed one.
    const auto alive = [self]() -> PageHome* {
        auto page = self.lock();
        return Platform::IsAlive(page.get()) ? static_cast<PageHome*>(page.get()) : nullptr;
    };
    windowActivated_ = ui->OnWindowActivated.Subscribe([alive](UIOverlayWindowBase&, const AnalyticsOverlayMetadata*) {
        if (auto* page = alive()) page->SetCameraDisabled();
    });
    windowDeactivated_ = ui->OnWindowDeactivated.Subscribe([alive](UIOverlayWindowBase&) {
        if (auto* page = alive()) page->SetCameraEnabled();
    });
}

void PageHome::Unsubscribe() {
    if (!windowsSubscribed_) return;
    // Cleared even when the UIManager is gone, since there is then nothing left to unsubscribe
    // from; the destructor relies on the same flag.
    windowsSubscribed_ = false;
    if (auto ui = UIManager::Instance()) {
        ui->OnWindowActivated.Unsubscribe(windowActivated_);
        ui->OnWindowDeactivated.Unsubscribe(windowDeactivated_);
    }
}

// The scenery belongs to the skin service and not to this page, so it is switched off here rather
// than destroyed. SetupRawImage switches it on again.
void PageHome::TearDown() { SetLobbyObjectEnabled(false); }

void PageHome::SetLobbyObjectEnabled(bool isEnabled) {
    if (lobbySkinService_ == nullptr) return;
    if (auto* scenery = lobbySkinService_->GetCurrentLobbyInstance()) {
        Platform::Engine::Current()->SetActive(*scenery, isEnabled);
    }
}

void PageHome::SetCameraDisabled() {}

// Runs for each window that closes, without counting those still open.
void PageHome::SetCameraEnabled() {
    if (auto follower = follower_.lock()) follower->SetEnabled(true);
}

// A new skin brings other scenery with its own markers, so the picture and both button places are
// set up again from the start.
void PageHome::OnEventLobbySkinUpdated(EventLobbySkinUpdated&) { SetupRawImage(); }

// The scenery is set up first, and an exception for a missing marker also prevents the reward
// animations. Those need the emit source as their starting point; without it the method ends after
// the scenery. The level placement is tried before the conversion placement.
void PageHome::RefreshContent() {
    SetupRawImage();
    auto emit = delayedEmitSource_.lock();
    if (emit == nullptr) return;
    auto flyIn = ICurrencyFlyIn::Current();
    if (levelService_ != nullptr) flyIn->TryPlayAnimationEvent(levelService_->Placement(), *emit);
    if (auto rewards = ServiceLocator::Instance().GetInstance<Meta::Managers::IRewardManager>()) {
        flyIn->TryPlayAnimationEvent(rewards->ConversionPlacement(), *emit);
    }
}

void PageHome::SetupRawImage() {
    if (lobbySkinService_ == nullptr) return;
    auto* scenery = lobbySkinService_->GetCurrentLobbyInstance();
    if (scenery == nullptr) return;
    // Needed because TearDown may have left this scenery inactive.
    Platform::Engine::Current()->SetActive(*scenery, true);
    if (auto follower = follower_.lock()) {
        follower->SetContent(*scenery);
        // The texture is fetched after SetContent, once the follower has been given the scenery it
        // is to show.
        if (auto image = lobbyImage_.lock()) image->SetRenderTexture(follower->GetRenderTexture());
    }
    // Replaces the markers of the previous scenery. A marker that is not found leaves an empty
    // weak pointer, which UpdateMarkers reports.
    buttonFollowGloryRoad_ = FirstMarker(*scenery, "glory_road");
    buttonFollowPassiveReward_ = FirstMarker(*scenery, "chest");
    UpdateMarkers();
}

void PageHome::UpdateMarkers() {
    auto follower = follower_.lock();
    auto image = lobbyImage_.lock();
    std::shared_ptr<Platform::RectTransform> viewport =
        image != nullptr && image->Node() != nullptr ? Platform::RectTransform::Of(*image->Node()) : nullptr;
    // Maps the marker's place as the follower sees it onto the picture's rect, then moves the
    // button there. The marker is used without a null check, so a call must come after the
    // matching expired test. Without a follower or a picture the buttons stay where they are.
    const auto place = [&](const std::weak_ptr<LobbyMarker>& marker, const Platform::Component* button) {
        auto found = marker.lock();
        if (follower != nullptr && viewport != nullptr && found->Node() != nullptr) {
            PlaceAt(button, follower->GetViewportWorldPosition(found->Node()->GetTransform(), *viewport));
        }
    };
    // Both markers are required in the scenery, even if the page has no button for them. The tests
    // run one after the other, so a missing chest marker is reported after the glory road button
    // has been placed.
    if (buttonFollowGloryRoad_.expired()) throw Ember::GameDesignException("Glory road marker is not found!");
    place(buttonFollowGloryRoad_, buttonGloryRoad_.lock().get());
    if (buttonFollowPassiveReward_.expired()) throw Ember::GameDesignException("Chest marker is not found!");
    place(buttonFollowPassiveReward_, buttonPassiveReward_.lock().get());
}

// Built on the first request and then reused, so makers installed after that no longer affect this
// page's badge.
std::shared_ptr<IReminderSource> PageHome::ReminderSource() {
    if (pageReminderSource_ == nullptr) CreateReminderSource();
    return pageReminderSource_;
}

void PageHome::CreateReminderSource() {
    const auto& sources = HomeReminderSources::Current();
    const auto make = [](const HomeReminderSources::Maker& maker) { return HomeReminderSources::Make(maker); };
    // This maker takes arguments and can't go through Make, so the lambda supplies the empty badge
    // itself; roulette below does the same.
    const auto bank = [&sources] {
        auto made = sources.BankFreeOffer ? sources.BankFreeOffer(true, "page_home_composite") : nullptr;
        return made ? made : HomeReminderSources::Empty();
    };
    const auto roulette = [&sources] {
        auto made = sources.Roulette ? sources.Roulette("PageHome") : nullptr;
        return made ? made : HomeReminderSources::Empty();
    };
    // A braced list makes them in this order.
    pageReminderSource_ = std::make_shared<ReminderCompositeSource>(
        nullptr, std::vector<std::shared_ptr<IReminderSource>>{
                     make(sources.IdleChest), make(sources.CampaignChest), make(sources.BattlePass),
                     make(sources.DailyQuest), bank(), roulette(), make(sources.HonorHuntAttempts),
                     make(sources.HonorHuntRewards), make(sources.Placement), make(sources.Mail),
                     make(sources.PremiumCampaign), make(sources.Race)});
}

// Returns true as soon as the popup is requested, without waiting for the answer. Quit runs from
// the popup's callback, which holds the page weakly because the popup may outlast it.
bool PageHome::HandleBack() {
    std::weak_ptr<Platform::Component> self = shared_from_this();
    auto setup = std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("caption_confirmation"), Localization::Get("caption_leave_game"),
        [self] {
            if (auto alive = self.lock()) static_cast<PageHome&>(*alive).Quit();
        },
        nullptr);
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(setup);
    return true;
}

void PageHome::Quit() {
    Platform::Engine::Current()->Log("Closing application");
    ServiceLocator::Instance().GetInstance<ISaveAndExit>()->SaveAndExit(true);
}

void PageHome::OnStartBattleClick() {
    // The battle entry is a replaceable function; while it is unset, a click does nothing.
    if (const auto& setup = BattleHudDoors::Current().SetupCampaignArmies) setup();
}

void PageHome::ButtonOpenBankClicked() { OpenBankWindow("button_open_bank"); }

const Platform::SerializedMembers<PageHome>& PageHome::Serialized() {
    using T = PageHome;
    using M = Platform::SerializedMembers<T>;
    // The quoted names are the keys the authored data is matched by, so renaming a member here
    // must leave its string alone. The root transform is inherited, the other members are declared
    // in PageHome.
    static const M members{M::Member<&T::rootTransform_>("_rootTransform"),
                           M::Member<&T::startBattle_>("_startBattle"),
                           M::Member<&T::follower_>("_follower"),
                           M::Member<&T::lobbyImage_>("_lobbyImage"),
                           M::Member<&T::buttonGloryRoad_>("_buttonGloryRoad"),
                           M::Member<&T::buttonPassiveReward_>("_buttonPassiveReward"),
                           M::Member<&T::buttonShop_>("_buttonShop"),
                           M::Member<&T::uiReminderShop_>("_uiReminderShop"),
                           M::Member<&T::delayedEmitSource_>("_delayedEmitSource")};
    return members;
}

}  // namespace Client
