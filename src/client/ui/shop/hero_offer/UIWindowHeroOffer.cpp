/*
 * Turns a placement's two lobby hero offers into a filled window and keeps its buy buttons in step
 * with purchases. Initialize has to run before SetContent, because drawing the hero uses the
 * camera controller made there. SetContent resolves both offers, wraps each in a transaction
 * source and then draws background, hero, amounts, buttons and countdown. A click on a card or
 * info button opens the details popup with the same offer and source objects. An ended transaction
 * refreshes the window's buttons and closes the popup, while delayed currency waits in a
 * timer-polled queue. Final empties that queue and takes down the hero model.
 */
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"

#include <mutex>
#include <string>

#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/CameraHeroInfoController.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHeroInfoSetup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroShowcase.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/CardDrawVisibility.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/LobbyBackgroundConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/PlacementOfferLobbyHeroConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/camera/Camera.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IRewardManager.h"

namespace Client {
namespace {

constexpr int32_t HeroInfoJustInfo = 2;

// Looked up again on each call instead of being cached, and the result may be null, so both
// callers test it before use.
std::shared_ptr<Meta::Managers::OfferService> Offers() {
    return FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
}

// An offer without a config yields an empty key instead of a null dereference, so callers can
// compare and log keys without their own check.
std::string KeyOf(const Meta::Managers::BankOfferLobbyHero& offer) {
    return offer.OfferConfig() != nullptr ? offer.OfferConfig()->Key() : std::string();
}

// The Many offer's button crosses out twice its price.
std::optional<UniversalPurchaseButtonCreatorOptions> ButtonOptions(bool isOne) {
    // No options at all means the One button keeps whatever look the button creator gives by
    // default.
    if (isOne) return std::nullopt;
    return UniversalPurchaseButtonCreatorOptions(std::nullopt, UIButtonStyle::Gold, UIButtonStyle::GrayRedText, 2.0);
}

// Builds the button under the container and returns a handle to its node. The result is an empty
// handle when the container is gone or no button was made, and UpdateButtons takes an empty handle
// as a reason to try again on its next run. The source comes in as a raw pointer, so ownership
// stays with the caller: the window holds it in source1_ and source2_, the popup's setup in a
// shared pointer.
Platform::NodeHandle CreatePriceButton(const Meta::Managers::IShopOffer& offer, const Shop::ITransactionSource* source,
                                       const Platform::NodeHandle& container, bool isOne) {
    auto* parent = container.Get();
    if (parent == nullptr) return {};
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(offer, source, ButtonOptions(isOne));
    auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *parent);
    return button != nullptr && button->Node() != nullptr ? button->Node()->Handle() : Platform::NodeHandle{};
}

// Accepts a handle that is empty or whose node has already gone. The handle is reset in either
// case, so a second call does nothing and a later Get() reads as "no node".
void DestroyNode(Platform::NodeHandle& handle) {
    if (auto* node = handle.Get()) Platform::Engine::Current()->Destroy(*node);
    handle = {};
}

// A label that no longer exists is skipped. Zero is written like any other amount, so a missing
// config shows as zero and not as text left over from the layout.
void SetAmount(const std::weak_ptr<Platform::Label>& caption, int32_t amount) {
    if (auto label = caption.lock()) label->SetText(NumFormatExtensions::ToStringLeadingSpaces(amount));
}

// The countdown shows only for an offer that expires.
void SetOfferTimer(const std::weak_ptr<UICloudTimer>& timer, const std::string& offerKey) {
    auto offers = Offers();
    // A missing service counts as "does not expire". With end = 0 the timer node is hidden and its
    // content is left alone; with a positive end it is shown and counts towards that moment.
    const int64_t end = offers != nullptr ? offers->GetExpired(offerKey) : 0;
    NodeActivation::SetActive(timer, end > 0);
    if (auto label = timer.lock(); label && end > 0) label->SetContent(Localization::Get("caption_offer_ends_in"), end);
}

// Finds the hero info window and its setup through registered type names, so this code depends on
// the IHeroInfoSetup interface alone and not on the concrete window class. A null hero is passed
// on as a null hero with a null skin.
void OpenHeroInfoPopup(const Model::Configs::HeroConfig* hero) {
    const auto factory = UIManager::FindSetupClass(IHeroInfoSetup::SetupTypeName);
    const auto* window = UIManager::FindOverlayClass(IHeroInfoSetup::WindowTypeName);
    // A missing factory gives a null setup, and the cast below turns both that and a setup of the
    // wrong type into null. One check therefore covers all these cases before anything is
    // activated.
    auto setup = factory != nullptr ? factory() : nullptr;
    auto* heroInfo = dynamic_cast<IHeroInfoSetup*>(setup.get());
    if (heroInfo == nullptr || window == nullptr) {
        Platform::Engine::Current()->LogError("The hero info window is not registered");
        return;
    }
    heroInfo->SetHeroInfo(hero, hero != nullptr ? hero->PrimarySkinIdRef() : nullptr, HeroInfoJustInfo);
    UIManager::Instance()->ActivatePopup(*window, setup, ActivationSettings::Default());
}

}  // namespace

// ---- delayed currency

HeroOfferDelayedCurrency::~HeroOfferDelayedCurrency() {
    // The timer callback captures this, so the entry must not outlive the object. HasInstance is
    // asked first because the timer service may already be gone at shutdown, and Instance() should
    // not be called then.
    if (registered_ && CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TimerKey, false);
}

// Queues the placement and starts polling with the first one. If two placements arrive while the
// scene plays, waiting_ holds two entries but there is one timer entry, because the second call
// returns at the registered_ check.
void HeroOfferDelayedCurrency::Hold(Meta::Core::PlacementTokenPtr placement,
                                    const std::weak_ptr<UIDelayedRewardEmitSource>& emitSource) {
    waiting_.push_back({std::move(placement), emitSource});
    if (registered_) return;
    registered_ = true;
    CentralizedTimerService::Instance()->RegisterEntry(CheckInterval, [this] { Check(); }, -1, TimerKey, false);
}

void HeroOfferDelayedCurrency::Check() {
    // While the scene is visible the tick leaves everything as it is, and the timer entry stays
    // registered for the next try.
    if (IsCardDrawSceneVisible() || waiting_.empty()) return;
    // The queue is moved to a local and the flag and timer are reset before any flight starts.
    // Should a flight lead to another Hold, that call finds an empty queue and registers a fresh
    // timer, and the loop below does not see its vector change.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    registered_ = false;
    CentralizedTimerService::Instance()->Kill(TimerKey, false);
    auto flyIn = ICurrencyFlyIn::Current();
    for (auto& entry : waiting) {
        // The emit source is locked for the length of the call, so it cannot be destroyed while
        // the flight is being set up from it.
        auto source = entry.EmitSource.lock();
        if (flyIn != nullptr && source != nullptr) flyIn->TryPlayAnimationEvent(entry.Placement, *source);
    }
}

// Stops polling and settles what is left. Calling it again, or with nothing queued, does no more
// than clear the flag, so Final can call it unconditionally.
void HeroOfferDelayedCurrency::Hide() {
    if (registered_ && CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TimerKey, false);
    registered_ = false;
    if (waiting_.empty()) return;
    // The flights can no longer play: book the currencies at once so the shown wallet keeps up.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    if (auto rewards = FindService<Meta::Managers::IRewardManager>(ServiceLocator::Instance())) {
        for (const auto& entry : waiting) rewards->ApplyByPlacement(entry.Placement);
    }
}

// ---- setups

UISetupWindowHeroOffer::~UISetupWindowHeroOffer() = default;
UISetupHeroOfferDetails::~UISetupHeroOfferDetails() = default;

// ---- the window

UIWindowHeroOffer::UIWindowHeroOffer() = default;

// The bus was given this pointer in Subscribe, so a window destroyed while still subscribed has to
// remove itself. The class is final, so the virtual call from the destructor reaches the
// Unsubscribe below.
UIWindowHeroOffer::~UIWindowHeroOffer() {
    if (subscribed_) Unsubscribe();
}

void UIWindowHeroOffer::Initialize() {
    UIWindowBase::Initialize();
    cameraController_ = std::make_unique<CameraHeroInfoController>(camera_, safeZone_, cameraHeroesSettings_);
    // Card and info button of the same offer share one handler, differing from the other pair just
    // in isOne. A button absent from the layout is skipped. The handlers look up the offer at
    // click time, so they can be bound here, before SetContent has chosen any.
    const auto bind = [this](const std::weak_ptr<UIButton>& button, bool isOne) {
        if (auto shown = button.lock()) shown->OnClick.Subscribe([this, isOne] { OpenDetails(isOne); });
    };
    bind(buttonInfo1_, true);
    bind(buttonCard1_, true);
    bind(buttonInfo2_, false);
    bind(buttonCard2_, false);
}

// Guarded by subscribed_, so repeated calls do not register the handlers twice and each event is
// handled once. Unsubscribe must list the same events as this method.
void UIWindowHeroOffer::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIWindowHeroOffer::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this, &UIWindowHeroOffer::OnCurrencyDelayed);
}

void UIWindowHeroOffer::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIWindowHeroOffer::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this, &UIWindowHeroOffer::OnCurrencyDelayed);
}

// Returns false, before anything is drawn, when the service, the placement or either of its two
// offers is missing: the window never shows half a pair. The draw calls at the end rely on the
// offers, sources and heroConfig_ set above them.
bool UIWindowHeroOffer::SetContent(UISetupWindowHeroOffer& setup) {
    auto offers = Offers();
    if (offers == nullptr || setup.Placement == nullptr) return false;
    const auto all = offers->GetOffersOfType<Meta::Managers::BankOfferLobbyHero>();
    if (all.empty()) return false;
    // Matches by config key among the live offers and returns the first hit. A null row matches
    // nothing, even an offer whose own key is empty, and yields a null pointer that the check
    // below turns into a refusal.
    const auto find = [&all](const Model::Configs::OfferLobbyHeroConfig* row) {
        std::shared_ptr<Meta::Managers::BankOfferLobbyHero> found;
        for (const auto& offer : all) {
            if (row != nullptr && KeyOf(*offer) == row->Key()) return offer;
        }
        return found;
    };
    offerOne_ = find(setup.Placement->Offer1Ref());
    offerMany_ = find(setup.Placement->Offer2Ref());
    if (offerOne_ == nullptr || offerMany_ == nullptr) return false;
    // The hero shown in the window comes from the One offer alone. The details popup reads the
    // hero from the row of the offer it was opened for.
    heroConfig_ = offerOne_->Config() != nullptr ? offerOne_->Config()->HeroIdRef() : nullptr;
    // Each offer gets its own source, whose analytics contents carry the offer's key. The sources
    // are made before UpdateButtons, which hands them to the price buttons.
    const auto sourceFor = [](const std::shared_ptr<Meta::Managers::BankOfferLobbyHero>& offer) {
        return std::make_shared<OfferTransactionSourceButton>(
            offer, Shop::TransactionSettings(
                       Shop::TransactionAnalyticsContents(std::string("hero_offer"), KeyOf(*offer), std::nullopt), false,
                       false));
    };
    source1_ = sourceFor(offerOne_);
    source2_ = sourceFor(offerMany_);
    // SetRewards dereferences both offers without a check and UpdateButtons passes the sources on,
    // so this block has to stay below the assignments.
    SetLobbyBackground();
    SetHero();
    SetRewards();
    UpdateButtons();
    SetTimer();
    return true;
}

// Follows hero, primary skin, background and template in turn. If a link is missing, or the root
// node is gone, the method leaves the lobby root as it is and the rest of the window is still
// filled.
void UIWindowHeroOffer::SetLobbyBackground() {
    const auto* skin = heroConfig_ != nullptr ? heroConfig_->PrimarySkinIdRef() : nullptr;
    const auto* background = skin != nullptr ? skin->LobbyBackgroundIdRef() : nullptr;
    auto templates = FindService<BundlesTemplateService>(ServiceLocator::Instance());
    if (background == nullptr || templates == nullptr || lobbyRoot_.Get() == nullptr) return;
    auto original = templates->LoadSceneNode(background->LobbyTemplateRef());
    if (!original) return;
    auto& node = Platform::Engine::Current()->Instantiate(*original, lobbyRoot_.Get());
    // The pose is reset relative to lobbyRoot_, so the background sits at the root's origin
    // whatever offset was saved in the template.
    node.GetTransform().SetLocalPosition({});
    node.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

// Loading the model is optional: without a skin, a template service or a template, the camera
// setup and the captions at the end still run.
void UIWindowHeroOffer::SetHero() {
    if (heroConfig_ == nullptr) return;
    const auto* skin = heroConfig_->PrimarySkinIdRef();
    auto templates = FindService<BundlesTemplateService>(ServiceLocator::Instance());
    if (skin != nullptr && templates != nullptr) {
        if (auto original = templates->LoadSceneNode(skin->ShowcaseTemplateRef())) {
            // The model is created without a parent, so it does not go away with the window's own
            // nodes. heroModel_ keeps its handle and Final destroys it.
            auto& node = Platform::Engine::Current()->Instantiate(*original, nullptr);
            node.GetTransform().SetLocalPosition({});
            node.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
            heroModel_ = node.Handle();
            // The follower is locked once and used for both the render texture and the showcase.
            // It may be null here, in which case the raw image is not touched and the showcase
            // receives a null follower.
            auto follower = follower_.lock();
            if (follower != nullptr) {
                follower->SetContent(node);
                if (auto raw = rawImage_.lock()) raw->SetRenderTexture(follower->GetRenderTexture());
            }
            if (auto model = node.GetComponent<ShowcaseObject>(); model != nullptr) {
                if (auto showcase = showcase_.lock()) showcase->SetContent(model, follower);
            }
        }
    }
    // cameraController_ exists from Initialize onwards and is used here without a null check.
    cameraController_->Instant(heroConfig_);
    SetCommon(*heroConfig_, Common());
}

// Static and fed through HeroOfferCommonParts, so the window and the details popup fill their
// different widgets with the same code. Widgets that have gone are skipped one by one.
void UIWindowHeroOffer::SetCommon(const Model::Configs::HeroConfig& hero, const HeroOfferCommonParts& parts) {
    const std::string name = hero.NameRef() != nullptr ? hero.NameRef()->Value() : std::string();
    for (const auto& caption : parts.HeroCaptions) {
        if (auto label = caption.lock()) label->SetText(name);
    }
    std::shared_ptr<const Platform::Sprite> icon;
    // Without a sprite service the icon stays null, and that null is still passed to the images
    // below.
    if (auto sprites = IBundleSprites::Current()) icon = sprites->LoadSprite(hero.IconRef());
    for (const auto& image : parts.HeroImages) {
        if (auto shown = image.lock()) shown->SetSprite(icon);
    }
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(hero.RarityIdRef());
    // Names and icons are already set at this point. An unknown rarity leaves out the gradients,
    // the borders and the type caption.
    if (rarity == nullptr) return;
    for (const auto& image : parts.HeroRarityImages) {
        if (auto shown = image.lock()) SimpleGradient::SetGradientToImage(shown.get(), rarity->GradientBackgroundColor);
    }
    for (const auto& image : parts.HeroBorderImages) {
        if (auto shown = image.lock()) shown->SetSprite(rarity->CardBorder);
    }
    if (auto caption = parts.CaptionHeroType.lock()) {
        // The exclamation mark is added in code, not in the translation: a localized "Epic hero"
        // is shown as "Epic hero!".
        caption->SetText(Localization::Get(rarity->LocalizationKeyHero) + "!");
        caption->SetStyle(rarity->LuxaryStyle);
    }
}

HeroOfferCommonParts UIWindowHeroOffer::Common() const {
    return {heroCaptions_, heroImages_, heroBorderImages_, heroRarityImages_, captionHeroType_};
}

// Needs both offers to be set, which SetContent has made sure of; the configs behind them may
// still be null and then count as zero.
void UIWindowHeroOffer::SetRewards() {
    const auto* one = offerOne_->Config();
    const auto* many = offerMany_->Config();
    SetAmount(coinAmount1_, one != nullptr ? one->GoldAmount() : 0);
    SetAmount(gemAmount1_, one != nullptr ? one->GemCount() : 0);
    SetAmount(coinAmount2_, many != nullptr ? many->GoldAmount() : 0);
    SetAmount(gemAmount2_, many != nullptr ? many->GemCount() : 0);
}

// Brings both sides in line with IsBought and can be run as often as wanted. For example, once the
// Many offer is bought, its button is destroyed and bought2_ is shown, while the One side finds
// its button still there and keeps it.
void UIWindowHeroOffer::UpdateButtons() {
    const auto update = [](const std::shared_ptr<Meta::Managers::BankOfferLobbyHero>& offer,
                           const std::shared_ptr<OfferTransactionSourceButton>& source, Platform::NodeHandle& button,
                           const Platform::NodeHandle& container, const Platform::NodeHandle& bought, bool isOne) {
        if (offer == nullptr) return;
        if (offer->IsBought()) {
            DestroyNode(button);
            NodeActivation::SetActive(bought, true);
            return;
        }
        // An existing button is reused, so a transaction that did not buy this offer does not
        // rebuild it or stack a second one in the container.
        if (button.Get() == nullptr) button = CreatePriceButton(*offer, source.get(), container, isOne);
        NodeActivation::SetActive(bought, false);
    };
    update(offerOne_, source1_, buttonBuy1_, buyContainer1_, bought1_, true);
    update(offerMany_, source2_, buttonBuy2_, buyContainer2_, bought2_, false);
}

// One countdown serves the whole window and follows the expiry of the One offer.
void UIWindowHeroOffer::SetTimer() {
    if (offerOne_ != nullptr) SetOfferTimer(timer_, KeyOf(*offerOne_));
}

void UIWindowHeroOffer::LocalizationChanged(const std::string& language) {
    UIWindowBase::LocalizationChanged(language);
    // The captions hold text that was already resolved for the previous language, so they are
    // written again. The null check covers a language change that comes before SetContent.
    if (heroConfig_ != nullptr) SetCommon(*heroConfig_, Common());
    SetTimer();
}

// The popup shares ownership of the offer and source, so both stay alive for it even if the window
// drops them. It does nothing until SetContent has found the offers.
void UIWindowHeroOffer::OpenDetails(bool isOne) {
    const auto& offer = isOne ? offerOne_ : offerMany_;
    if (offer == nullptr) return;
    UIManager::Instance()->ActivatePopup<UIPopupHeroOfferDetails>(
        std::make_shared<UISetupHeroOfferDetails>(offer, isOne ? source1_ : source2_, isOne));
}

// The event is not inspected: whichever transaction ended, both sides are compared with their
// current bought state.
void UIWindowHeroOffer::OnTransactionEnded(const EventTransactionEnded&) { UpdateButtons(); }

// The offer key decides which side the currency will fly from. Events for offers outside this
// window match neither key and are ignored.
void UIWindowHeroOffer::OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    if (offerOne_ != nullptr && event.OfferKey == KeyOf(*offerOne_)) {
        delayed_.Hold(event.Placement, emitSource1_);
    } else if (offerMany_ != nullptr && event.OfferKey == KeyOf(*offerMany_)) {
        delayed_.Hold(event.Placement, emitSource2_);
    }
}

// The queue is settled first, then the follower and showcase let go of the hero model, and the
// model is destroyed last because both were given that node.
void UIWindowHeroOffer::Final() {
    UIWindowBase::Final();
    delayed_.Hide();
    if (auto follower = follower_.lock()) follower->Release(true);
    if (auto showcase = showcase_.lock()) showcase->Invalidate();
    DestroyNode(heroModel_);
}

// Maps the layout's field names to members; the table is built on the first call and shared
// afterwards. A new widget member needs an entry here, and the quoted names have to match the
// saved layout, so renaming a C++ member must not change its string. Runtime state such as offers,
// sources and buttons is left out on purpose of this mapping.
const Platform::SerializedMembers<UIWindowHeroOffer>& UIWindowHeroOffer::Serialized() {
    using T = UIWindowHeroOffer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::follower_>("_follower"),
                           M::Member<&T::rawImage_>("_rawImage"),
                           M::Member<&T::showcase_>("_showcase"),
                           M::Member<&T::lobbyRoot_>("_lobbyRoot"),
                           M::Member<&T::heroCaptions_>("_heroCaptions"),
                           M::Member<&T::heroImages_>("_heroImages"),
                           M::Member<&T::heroBorderImages_>("_heroBorderImages"),
                           M::Member<&T::heroRarityImages_>("_heroRarityImages"),
                           M::Member<&T::captionHeroType_>("_captionHeroType"),
                           M::Member<&T::camera_>("_camera"),
                           M::Member<&T::safeZone_>("_safeZone"),
                           M::Member<&T::cameraHeroesSettings_>("_cameraHeroesSettings"),
                           M::Member<&T::coinAmount1_>("_coinAmount1"),
                           M::Member<&T::gemAmount1_>("_gemAmount1"),
                           M::Member<&T::coinAmount2_>("_coinAmount2"),
                           M::Member<&T::gemAmount2_>("_gemAmount2"),
                           M::Member<&T::buttonInfo1_>("_buttonInfo1"),
                           M::Member<&T::buttonInfo2_>("_buttonInfo2"),
                           M::Member<&T::buttonCard1_>("_buttonCard1"),
                           M::Member<&T::buttonCard2_>("_buttonCard2"),
                           M::Member<&T::timer_>("_timer"),
                           M::Member<&T::buyContainer1_>("_buyContainer1"),
                           M::Member<&T::buyContainer2_>("_buyContainer2"),
                           M::Member<&T::bought1_>("_bought1"),
                           M::Member<&T::bought2_>("_bought2"),
                           M::Member<&T::emitSource1_>("_emitSource1"),
                           M::Member<&T::emitSource2_>("_emitSource2")};
    return members;
}

// ---- the details popup

UIPopupHeroOfferDetails::UIPopupHeroOfferDetails() = default;

// Same duty as in the window: the bus must not keep a pointer to a destroyed popup.
UIPopupHeroOfferDetails::~UIPopupHeroOfferDetails() {
    if (subscribed_) Unsubscribe();
}

void UIPopupHeroOfferDetails::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ButtonInfoClicked(); });
}

void UIPopupHeroOfferDetails::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIPopupHeroOfferDetails::OnTransactionEnded);
}

void UIPopupHeroOfferDetails::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPopupHeroOfferDetails::OnTransactionEnded);
}

// Refuses a setup without an offer or config, since hero, amounts and timer key are all read from
// that row. A missing hero is accepted and just leaves the hero parts as they are.
bool UIPopupHeroOfferDetails::SetContent(UISetupHeroOfferDetails& setup) {
    if (setup.Offer == nullptr || setup.Offer->Config() == nullptr) return false;
    const auto& row = *setup.Offer->Config();
    heroConfig_ = row.HeroIdRef();
    if (heroConfig_ != nullptr) UIWindowHeroOffer::SetCommon(*heroConfig_, Common());
    SetAmount(coinAmount_, row.GoldAmount());
    SetAmount(gemAmount_, row.GemCount());
    // A button from an earlier call is removed first, because it was built for the previous offer
    // and source. This differs from the window, where the offer behind a button does not change
    // between refreshes.
    DestroyNode(buttonBuy_);
    const bool bought = setup.Offer->IsBought();
    if (!bought) buttonBuy_ = CreatePriceButton(*setup.Offer, setup.OfferTransactionSource.get(), buyContainer_, setup.IsOne);
    NodeActivation::SetActive(bought_, bought);
    // Exactly one of the two nodes is requested active, so the layout for the other offer kind
    // does not show through.
    NodeActivation::SetActive(oneOfferNode_, setup.IsOne);
    NodeActivation::SetActive(manyOfferNode_, !setup.IsOne);
    SetOfferTimer(timer_, row.Key());
    return true;
}

HeroOfferCommonParts UIPopupHeroOfferDetails::Common() const {
    return {heroCaptions_, heroImages_, heroBorderImages_, heroRarityImages_, captionHeroType_};
}

void UIPopupHeroOfferDetails::ButtonInfoClicked() { OpenHeroInfoPopup(heroConfig_); }

// Closes on the end of any transaction, not just one for this offer. The popup therefore never has
// to swap its own button for the bought mark; the window behind it does that.
void UIPopupHeroOfferDetails::OnTransactionEnded(const EventTransactionEnded&) { Close(); }

const Platform::SerializedMembers<UIPopupHeroOfferDetails>& UIPopupHeroOfferDetails::Serialized() {
    using T = UIPopupHeroOfferDetails;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::heroCaptions_>("_heroCaptions"),
                           M::Member<&T::heroImages_>("_heroImages"),
                           M::Member<&T::heroBorderImages_>("_heroBorderImages"),
                           M::Member<&T::heroRarityImages_>("_heroRarityImages"),
                           M::Member<&T::captionHeroType_>("_captionHeroType"),
                           M::Member<&T::coinAmount_>("_coinAmount"),
                           M::Member<&T::gemAmount_>("_gemAmount"),
                           M::Member<&T::buyContainer_>("_buyContainer"),
                           M::Member<&T::bought_>("_bought"),
                           M::Member<&T::timer_>("_timer"),
                           M::Member<&T::oneOfferNode_>("_oneOfferNode"),
                           M::Member<&T::manyOfferNode_>("_manyOfferNode"),
                           M::Member<&T::buttonInfo_>("_buttonInfo")};
    return members;
}

// May be called repeatedly and from several threads: call_once runs the body a single time and
// other callers wait until it has finished. The types have to be registered before the UI manager
// or a resource looks them up by name.
void RegisterHeroOfferTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIWindowHeroOffer>();
        Platform::ResourceTypes::Register<UIPopupHeroOfferDetails>();
        UIManager::RegisterOverlayClass<UIWindowHeroOffer>();
        UIManager::RegisterOverlayClass<UIPopupHeroOfferDetails>();
        UIManager::RegisterSetupClass<UISetupWindowHeroOffer>();
    });
}

}  // namespace Client
