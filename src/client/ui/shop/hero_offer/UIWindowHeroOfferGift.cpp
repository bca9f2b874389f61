/*
 * Fills a window that offers one hero and moves it between three states: locked by criteria,
 * buyable and bought. The first half is logic shared by hero offer windows: it swaps the hero
 * model, writes the reward amounts, starts the countdown and holds delayed currency events until
 * teardown. The second half finds the offer through the placement in SetContent, passes it to
 * those shared steps and picks the state in UpdateControls. SetContent has to store the offer
 * first, since the purchase, the hero info and UpdateControls have nothing to work on without it.
 */
#include "client/ui/shop/hero_offer/UIWindowHeroOfferGift.h"

#include <mutex>
#include <string>

#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/CameraHeroInfoController.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroShowcase.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/camera/Camera.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IOfferCriteria.h"

namespace Client {
namespace {

constexpr int32_t HeroInfoJustInfo = 2;

// A hero row without a name reference gives an empty string, so the labels go blank rather than
// keep the previous hero's name.
std::string NameOf(const Model::Configs::HeroConfig& hero) {
    return hero.NameRef() != nullptr ? hero.NameRef()->Value() : std::string();
}

}  // namespace

// ---- the shared part

HeroOfferWindowCore::HeroOfferWindowCore() = default;
HeroOfferWindowCore::~HeroOfferWindowCore() = default;

// Both callbacks are moved into their subscriptions, and each is dropped if its component is not
// there. Earlier subscriptions are not removed here, so this belongs in one-time setup.
void HeroOfferWindowCore::InitializeCore(std::function<void()> onTimerExpired, std::function<void()> onHeroButton) {
    // SetHero moves the camera only if this controller exists, so a hero set before this call
    // appears without the camera move.
    cameraController_ = std::make_unique<CameraHeroInfoController>(camera_, safeZone_, cameraHeroesSettings_);
    if (auto button = heroOfferButton_.lock()) button->OnClick.Subscribe(std::move(onHeroButton));
    if (auto timer = timer_.lock()) timer->OnTimerExpired.Subscribe(std::move(onTimerExpired));
}

// Shows the hero with its primary skin. A null hero is passed on together with a null skin; the
// check only keeps the skin lookup from dereferencing it.
void HeroOfferWindowCore::OpenHeroInfo(const Model::Configs::HeroConfig* hero) {
    OpenHeroInfoWindow(hero, hero != nullptr ? hero->PrimarySkinIdRef() : nullptr, HeroInfoJustInfo);
}

// Swaps the model, name, rarity and camera over to another hero. A call with the key already shown
// returns at once, so refreshing the window does not rebuild the model.
void HeroOfferWindowCore::SetHero(const Model::Configs::HeroConfig& hero) {
    if (currentHero_ == hero.Key()) return;
    // Stored before the model loads, so a hero whose skin or template is missing is not tried
    // again until another hero is set or FinalCore runs.
    currentHero_ = hero.Key();
    // The old copy belongs to this window and is destroyed here. The handle is emptied as well,
    // because the new hero may turn out to have no model to replace it.
    if (auto* model = heroModel_.Get()) Platform::Engine::Current()->Destroy(*model);
    heroModel_ = {};
    auto follower = follower_.lock();
    if (follower != nullptr) follower->Release(true);
    const auto* skin = hero.PrimarySkinIdRef();
    auto templates = FindService<BundlesTemplateService>(ServiceLocator::Instance());
    if (skin != nullptr && templates != nullptr) {
        // The loaded node serves as a template: the window shows, and later destroys, its own copy
        // of it.
        if (auto original = templates->LoadSceneNode(skin->ShowcaseTemplateRef())) {
            auto& node = Platform::Engine::Current()->Instantiate(*original, nullptr);
            // Clears any offset or turn carried over from the template, so heroes start from the
            // same pose.
            node.GetTransform().SetLocalPosition({});
            node.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
            heroModel_ = node.Handle();
            ++heroModelsMade_;
            // The model is seen through the follower's render texture, which is why the raw image
            // gets that texture and not the node. Without a follower the image keeps what it had.
            if (follower != nullptr) {
                follower->SetContent(node);
                if (auto raw = rawImage_.lock()) raw->SetRenderTexture(follower->GetRenderTexture());
            }
            if (auto model = node.GetComponent<ShowcaseObject>(); model != nullptr) {
                if (auto showcase = showcase_.lock()) showcase->SetContent(model, follower);
            }
        }
    }
    // These steps run even when no model could be made, so the name, the rarity and the camera
    // still follow the new hero.
    if (auto caption = heroName_.lock()) caption->SetText(NameOf(hero));
    if (auto header = rarityHeader_.lock()) header->SetContent(hero.RarityIdRef());
    if (cameraController_) cameraController_->Lerp(&hero);
}

// Copies coins, gems and the hero reward from the offer's row. Each widget is optional, and
// without a sprite source the icons are skipped while the amounts are still written.
void HeroOfferWindowCore::SetRewards(const Meta::Managers::BankOfferLobbyHero& offer) {
    const auto* row = offer.Config();
    if (row == nullptr) return;
    auto sprites = IBundleSprites::Current();
    if (auto label = coinAmount_.lock()) label->SetText(NumFormatExtensions::ToStringLeadingSpaces(row->GoldAmount()));
    if (auto image = coinImage_.lock(); image && sprites) image->SetSprite(sprites->LoadSprite(row->GoldIconIdRef()));
    if (auto label = gemAmount_.lock()) label->SetText(NumFormatExtensions::ToStringLeadingSpaces(row->GemCount()));
    if (auto image = gemImage_.lock(); image && sprites) image->SetSprite(sprites->LoadSprite(row->GemIconIdRef()));
    // A row without a hero leaves the card as it was. The gift window turns such an offer down in
    // SetContent before it gets here.
    if (const auto* hero = row->HeroIdRef()) {
        if (auto card = rewardHeroCard_.lock()) card->SetContent(*hero, 1, row->HeroCount());
        if (auto label = rewardHeroName_.lock()) label->SetText(NameOf(*hero));
    }
}

// An end time that is not above 0 hides the timer. The end is 0 when the service or the offer's
// config is missing, so such an offer is shown without a countdown.
void HeroOfferWindowCore::SetTimer(const Meta::Managers::BankOfferLobbyHero& offer) {
    auto offers = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    const int64_t end = offers != nullptr && offer.OfferConfig() != nullptr ? offers->GetExpired(offer.OfferConfig()->Key()) : 0;
    NodeActivation::SetActive(timer_, end > 0);
    if (auto timer = timer_.lock(); timer && end > 0) timer->SetContent(Localization::Get("caption_ends_in"), end);
}

// The event may concern a different offer, so the keys are compared first. A match is held under
// its placement until FinalCore hides it.
void HeroOfferWindowCore::HoldDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event,
                                      const std::string& offerKey) {
    if (event.OfferKey == offerKey) delayed_.Hold(event.Placement, emitSource_);
}

// Undoes what SetHero and HoldDelayed built up. The model handle is checked and then emptied, so a
// second call finds no model to destroy.
void HeroOfferWindowCore::FinalCore() {
    delayed_.Hide();
    // The follower and the showcase let go of the model before it is destroyed.
    if (auto follower = follower_.lock()) follower->Release(true);
    if (auto showcase = showcase_.lock()) showcase->Invalidate();
    if (auto* model = heroModel_.Get()) Platform::Engine::Current()->Destroy(*model);
    heroModel_ = {};
    // Without this, SetHero would take the same hero for already shown at the next opening and
    // build no model.
    currentHero_.clear();
}

// ---- the gift window

UISetupWindowHeroOfferGift::~UISetupWindowHeroOfferGift() = default;

UIWindowHeroOfferGift::UIWindowHeroOfferGift() = default;
UIWindowHeroOfferGift::~UIWindowHeroOfferGift() = default;

void UIWindowHeroOfferGift::Initialize() {
    AbstractWindowHeroOffer::Initialize();
    // The callback holds a bare this, so the subscription must not outlive the window.
    if (auto button = buttonGoToStore_.lock()) button->OnClick.Subscribe([this] { ButtonGoToStoreClicked(); });
}

// Goes from placement to row to live offer. A break at either step leaves offer_ null, so one
// check below covers them all. A false return leaves the widgets untouched, though offer_ has
// already been replaced.
bool UIWindowHeroOfferGift::SetContent(UISetupWindowHeroOfferGift& setup) {
    const auto* row = setup.Placement != nullptr ? setup.Placement->OfferRef() : nullptr;
    auto offers = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    offer_ = offers != nullptr && row != nullptr ? offers->GetOffer<Meta::Managers::BankOfferLobbyHero>(row->Key()) : nullptr;
    // Without its lobby hero offer there is nothing to show.
    if (offer_ == nullptr || offer_->Config() == nullptr || offer_->Config()->HeroIdRef() == nullptr) return false;
    SetHero(*offer_->Config()->HeroIdRef());
    SetRewards(*offer_);
    SetTimer(*offer_);
    UpdateControls();
    return true;
}

// An offer without criteria counts as met, and so does a missing offer. UpdateControls rules out
// the missing offer itself; OnTimerExpired then leaves the window open.
bool UIWindowHeroOfferGift::IsCriteriaMet() const {
    const auto* criteria = offer_ != nullptr ? offer_->Criteria() : nullptr;
    return criteria == nullptr || criteria->IsCriteriaMet();
}

// Bought is tested before the criteria, so a bought offer stays shown as bought even if its
// criteria do not hold.
void UIWindowHeroOfferGift::UpdateControls() {
    if (offer_ == nullptr) return;
    if (offer_->IsBought()) {
        SetMode(Mode::Bought);
        return;
    }
    if (!IsCriteriaMet()) {
        SetMode(Mode::CriteriaIsNotMet);
        return;
    }
    SetMode(Mode::CriteriaMet);
    // Each pass in this mode builds a new button, so the previous one is destroyed first;
    // otherwise they would pile up in the container. With the handle emptied, PriceButton gives
    // null if no new button can be made.
    if (auto* old = buttonBuy_.Get()) Platform::Engine::Current()->Destroy(*old);
    buttonBuy_ = {};
    if (auto* container = buyContainer_.Get()) {
        auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, this);
        if (auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *container)) {
            buttonBuy_ = button->Node()->Handle();
        }
    }
}

// Each node is compared with the mode, so switching does not depend on the mode before. A new mode
// needs its own line here, or all three nodes go dark.
void UIWindowHeroOfferGift::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(modeCriteriaIsNotMet_, mode == Mode::CriteriaIsNotMet);
    NodeActivation::SetActive(modeCriteriaMet_, mode == Mode::CriteriaMet);
    NodeActivation::SetActive(modeBought_, mode == Mode::Bought);
}

// Gives null without starting anything if the service or the offer is missing, so callers have to
// handle null.
Shop::TransactionPtr UIWindowHeroOfferGift::RunSelectedTransaction() {
    auto service = FindService<Shop::TransactionService>(ServiceLocator::Instance());
    if (service == nullptr || offer_ == nullptr) return nullptr;
    // The row key goes into the analytics contents beside the fixed tag, which tells apart the
    // offers bought through this window.
    const Shop::TransactionSettings settings(
        Shop::TransactionAnalyticsContents(std::string("offer_gift"), offer_->Config()->Key(), std::nullopt), false,
        false);
    return Shop::TransactionHelperUI::RunTransactionFromButton(*service, offer_, settings);
}

// Takes the hero from the same row as SetContent does, so the info window and the model show the
// same hero.
const Model::Configs::HeroConfig* UIWindowHeroOfferGift::HeroConfigForInfo() const {
    return offer_ != nullptr && offer_->Config() != nullptr ? offer_->Config()->HeroIdRef() : nullptr;
}

// Once the criteria are met the window stays after its countdown.
void UIWindowHeroOfferGift::OnTimerExpired() {
    // Asks the criteria afresh instead of reading mode_, so criteria met since the last
    // UpdateControls already keep the window open.
    if (!IsCriteriaMet()) Close();
}

// The click itself does not close this window: that is left to the callback given to the manager.
// If the shop's class is not registered, the error is logged and the window stays.
void UIWindowHeroOfferGift::ButtonGoToStoreClicked() {
    const auto* bank = UIManager::FindOverlayClass(UIWindowBankTypeName);
    if (bank == nullptr) {
        Platform::Engine::Current()->LogError(std::string(UIWindowBankTypeName) + " is not registered");
        return;
    }
    auto metadata = AnalyticsOverlayMetadata::WithCurrentScreen("hero_offer_gift");
    UIManager::Instance()->ActivateWindow(*bank, std::make_shared<UISetupWindowBank>(nullptr, std::move(metadata)),
                                          ActivationSettings(true, [this](const std::shared_ptr<UIOverlayBase>&) {
                                              Close();
                                          }));
}

// Pairs each serialized name with the member it fills, for this class and for HeroOfferWindowCore.
// The offer, the mode and the buy button are left out because they are made at run time.
const Platform::SerializedMembers<UIWindowHeroOfferGift>& UIWindowHeroOfferGift::Serialized() {
    using T = UIWindowHeroOfferGift;
    using C = HeroOfferWindowCore;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::modeCriteriaIsNotMet_>("_modeCriteriaIsNotMet"),
                           M::Member<&T::modeCriteriaMet_>("_modeCriteriaMet"),
                           M::Member<&T::modeBought_>("_modeBought"),
                           M::Member<&T::buyContainer_>("_buyContainer"),
                           M::Member<&T::buttonGoToStore_>("_buttonGoToStore"),
                           M::Member<&C::follower_>("_follower"),
                           M::Member<&C::rawImage_>("_rawImage"),
                           M::Member<&C::heroName_>("_heroName"),
                           M::Member<&C::showcase_>("_showcase"),
                           M::Member<&C::rarityHeader_>("_rarityHeader"),
                           M::Member<&C::heroOfferButton_>("_heroOfferButton"),
                           M::Member<&C::coinImage_>("_coinImage"),
                           M::Member<&C::coinAmount_>("_coinAmount"),
                           M::Member<&C::gemImage_>("_gemImage"),
                           M::Member<&C::gemAmount_>("_gemAmount"),
                           M::Member<&C::rewardHeroCard_>("_rewardHeroCard"),
                           M::Member<&C::rewardHeroName_>("_rewardHeroName"),
                           M::Member<&C::timer_>("_timer"),
                           M::Member<&C::camera_>("_camera"),
                           M::Member<&C::safeZone_>("_safeZone"),
                           M::Member<&C::cameraHeroesSettings_>("_cameraHeroesSettings"),
                           M::Member<&C::emitSource_>("_emitSource")};
    return members;
}

// The once flag makes repeated calls do nothing, so callers need not track whether the types are
// registered already.
void RegisterHeroOfferGiftTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIWindowHeroOfferGift>();
        UIManager::RegisterOverlayClass<UIWindowHeroOfferGift>();
        UIManager::RegisterSetupClass<UISetupWindowHeroOfferGift>();
    });
}

}  // namespace Client
