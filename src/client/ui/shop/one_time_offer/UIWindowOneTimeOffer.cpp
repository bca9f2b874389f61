/*
 * Runs a troops offer window from filling its pictures and price to removing the offer when it
 * closes. SetContent finds the offer and fills the widgets; a price the store does not know yet is
 * retried from Update. A purchase is followed through bus events about the one pending
 * transaction, and on success a named timer waits for the card draw to disappear. That wait and a
 * confirmed close request both lead to PlayEnd, after which Update sees the clip finish and calls
 * CloseForGood. The flags isEnding_ and isClosed_ keep these paths from running the exit twice.
 */
#include "client/ui/shop/one_time_offer/UIWindowOneTimeOffer.h"

#include <mutex>
#include <string>

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/CardDrawVisibility.h"
#include "client/ui/shop/PriceCaptionResolvers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sdk/StoreService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IOfferPrice.h"

namespace Client {
namespace {

// Goes through the whole subtree, because the setting is made on each graphic separately. Nodes
// added later are not covered.
void MakeNonMaskable(Platform::SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Platform::Graphic*>(component.get())) graphic->SetMaskable(false);
    }
    for (const auto& child : node.Children()) MakeNonMaskable(*child);
}

// Playing goes by name, so a clip the player does not hold yet is added first. A missing player or
// clip means that nothing plays.
void PlayClip(const std::weak_ptr<Platform::ClipPlayer>& animation, const std::shared_ptr<const Platform::Clip>& clip) {
    auto player = animation.lock();
    if (player == nullptr || clip == nullptr) return;
    if (player->GetClip(clip->Name) == nullptr) player->AddClip(clip);
    player->Play(clip->Name);
}

// Callers pass Level() - 1: level 1 takes clip 0, while level 0 gives -1 and so null. A level
// beyond the end of the list also gives null, which PlayClip ignores.
std::shared_ptr<const Platform::Clip> ClipAt(const std::vector<std::shared_ptr<const Platform::Clip>>& clips,
                                             int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < clips.size() ? clips[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Asks for frame updates, since the price retry, the immediate exit and the wait for the closing
// clip all run in Update.
UIWindowOneTimeOffer::UIWindowOneTimeOffer() : UIWindowBase(Platform::ComponentUpdates::Update) {}

// The bus handlers and the timer callback refer to this window by bare pointer, so both have to be
// gone before it is. HasInstance is asked first so that teardown also works without a timer
// service.
UIWindowOneTimeOffer::~UIWindowOneTimeOffer() {
    if (subscribed_) Unsubscribe();
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TimerKey, false);
}

// Keeps the setup by address, so it has to stay alive as long as the window: Update and
// CloseForGood still read its OnClose. A missing offer also returns true, since the exit is then
// made by Update.
bool UIWindowOneTimeOffer::SetContent(UISetupWindowOneTimeOffer& setup) {
    setup_ = &setup;
    targetOffer_ = nullptr;
    const auto* placement = setup.Placement;
    const auto* row = placement != nullptr ? placement->OfferIdRef() : nullptr;
    // Prefers the key of the resolved row and falls back to the raw id, so the lookup and the
    // warning below still have a name when the row cannot be resolved.
    const std::string key = row != nullptr ? row->Key() : (placement != nullptr && placement->OfferId() ? *placement->OfferId() : std::string());
    if (auto offers = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance()); offers && !key.empty()) {
        targetOffer_ = offers->GetOffer<Meta::Managers::BankOfferTroops>(key);
    }
    // Hidden until TrySetPrice has a price to write, so no stale or empty crossed-out price is
    // seen.
    NodeActivation::SetActive(discountNode_, false);
    isPriceSet_ = false;
    if (targetOffer_ == nullptr) {
        // Nothing to sell: leave at once, keeping the placement for a later start.
        Platform::Engine::Current()->LogWarning("Can't find registered offer with id: " + key);
        // Update picks this up and leaves by a short path that calls OnClose but does not send the
        // remove command.
        closeAtOnce_ = true;
        return true;
    }
    SetSquad();
    TrySetPrice();
    // Has to come before UpdateBoughtState, which hides this button if the offer is already
    // bought.
    SetBuyButton();
    SetStars();
    UpdateBoughtState();
    PlayStart();
    return true;
}

// The flag keeps each handler subscribed once however often this is called, and tells the
// destructor whether there is anything left to undo.
void UIWindowOneTimeOffer::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIWindowOneTimeOffer::OnTransactionEnded);
    bus.Subscribe<EventTransactionFailed>(this, &UIWindowOneTimeOffer::OnTransactionFailed);
}

void UIWindowOneTimeOffer::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIWindowOneTimeOffer::OnTransactionEnded);
    bus.Unsubscribe<EventTransactionFailed>(this, &UIWindowOneTimeOffer::OnTransactionFailed);
}

// Returns 0 if the offer, its row or its level is missing. SetStars then lights no star.
int32_t UIWindowOneTimeOffer::Level() const {
    const auto* row = targetOffer_ != nullptr ? targetOffer_->Config() : nullptr;
    const auto* level = row != nullptr ? row->TroopsLevelIdRef() : nullptr;
    return level != nullptr ? level->Level() : 0;
}

// SetContent calls this only after finding the offer, so targetOffer_ is not checked. A broken
// config link skips the picture and rarity, and a missing row shows the amount as x0.
void UIWindowOneTimeOffer::SetSquad() {
    const auto* row = targetOffer_->Config();
    const auto* level = row != nullptr ? row->TroopsLevelIdRef() : nullptr;
    const auto* troop = level != nullptr ? level->TroopIdRef() : nullptr;
    if (troop != nullptr) {
        if (auto image = squadImage_.lock(); image && IBundleSprites::Current()) {
            image->SetSprite(IBundleSprites::Current()->LoadSprite(troop->IconRef()));
        }
        const Rarity* rarity = RarityInfo::Instance()->GetRarity(troop->RarityIdRef());
        if (auto image = rarityGradientImage_.lock()) {
            // An unknown rarity turns the gradient off instead of leaving the colours of an
            // earlier one.
            image->SetEnabled(rarity != nullptr);
            if (rarity != nullptr) SimpleGradient::SetGradientToImage(image.get(), rarity->GradientBackgroundColor);
        }
    }
    if (auto caption = captionSquadAmount_.lock()) caption->SetText(Ember::Format("x{0}", row != nullptr ? row->Amount() : 0));
    if (auto caption = captionSquadLevel_.lock()) {
        // The placement cannot be null here, because the offer was found by a key taken from it.
        // The level shown is the placement's own summary level, not the result of Level().
        caption->SetText(Ember::Format(Localization::Get("description_one_time_offer_title"),
                                       std::to_string(setup_->Placement->SummaryLevel())));
    }
}

// Writes the crossed-out price once and returns whether it is in place. After a false result
// discountNode_ stays hidden and Update tries again; once the price is set, further calls return
// at once.
bool UIWindowOneTimeOffer::TrySetPrice() {
    if (isPriceSet_ || targetOffer_ == nullptr || targetOffer_->Price() == nullptr) return isPriceSet_;
    const auto* price = targetOffer_->Price();
    auto caption = captionOldPrice_.lock();
    if (const auto* currency = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(price)) {
        // Always twice the real price, whatever the offer's data says.
        if (caption) caption->SetText(std::to_string(static_cast<int64_t>(currency->Amount) * 2));
    } else if (const auto* inapp = dynamic_cast<const Meta::Managers::OfferPriceInApp*>(price)) {
        // A missing SKU, a missing product id and a price the store does not know yet all end in
        // false, which leaves the next attempt to Update.
        if (inapp->Sku == nullptr) return false;
        const auto& productId = Meta::Managers::SkuConfigExtension::GetSkuByPlatform(*inapp->Sku);
        if (!productId) return false;
        const auto answer = Platform::StoreService::Current()->GetPrice(*productId);
        if (answer.State != Platform::StorePriceAnswer::Kind::Known) return false;
        // Only one of the two fonts gets set, depending on the kind of label; the other is passed
        // to the resolver as null.
        std::shared_ptr<const Platform::FontAsset> plainFont;
        std::shared_ptr<const Platform::FontAsset> richTextFont;
        if (caption) {
            if (dynamic_cast<const Platform::PlainLabel*>(caption.get()) != nullptr) {
                plainFont = caption->Font();
            } else {
                richTextFont = caption->Font();
            }
            caption->SetText(PriceCaptionResolverX2Stroke(answer.Price, plainFont, richTextFont).GetStrokedPrice());
        }
    } else {
        return false;
    }
    // Reached even without a caption label: the price then counts as set and Update stops asking
    // the store.
    NodeActivation::SetActive(discountNode_, true);
    isPriceSet_ = true;
    return true;
}

// Keeps a handle to the new button because UpdateBoughtState has to hide it once the offer is
// bought.
void UIWindowOneTimeOffer::SetBuyButton() {
    auto* container = buyButtonContainer_.Get();
    if (container == nullptr) return;
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*targetOffer_, this);
    if (auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *container)) {
        buttonObject_ = button->Node()->Handle();
        // The window's masks never clip the price.
        MakeNonMaskable(*button->Node());
    }
}

void UIWindowOneTimeOffer::SetStars() {
    const int32_t level = Level();
    // At level 3 the stars with index 0, 1 and 2 light up and the one with index 3 stays dark. A
    // level above the number of stars lights them all.
    for (size_t i = 0; i < stars_.size(); ++i) NodeActivation::SetActive(stars_[i], static_cast<int32_t>(i) < level);
}

// Asks the offer itself, so the button and the bought mark swap only when the offer reports the
// purchase, not merely because a transaction has ended.
void UIWindowOneTimeOffer::UpdateBoughtState() {
    const bool bought = targetOffer_ != nullptr && targetOffer_->IsBought();
    NodeActivation::SetActive(buttonObject_, !bought);
    NodeActivation::SetActive(boughtNode_, bought);
}

void UIWindowOneTimeOffer::PlayStart() {
    PlayClip(mainAnimation_, mainStartClip_);
    PlayClip(starsAnimation_, ClipAt(starsStartClips_, Level() - 1));
}

// Setting isEnding_ first blocks a second start from Close or CheckCardDrawClosed and makes Update
// watch for the end of the clip.
void UIWindowOneTimeOffer::PlayEnd() {
    isEnding_ = true;
    if (auto player = mainAnimation_.lock(); player && mainEndClip_) {
        if (player->GetClip(mainEndClip_->Name) == nullptr) player->AddClip(mainEndClip_);
        // Made the default so that Update can tell that the player stopped after this clip and not
        // after the start clip.
        player->SetDefaultClip(mainEndClip_);
        player->Play();
    }
    PlayClip(starsAnimation_, ClipAt(starsEndClips_, Level() - 1));
}

// Handles one stage per frame: nothing once closed, then the immediate exit, then the price retry
// and, while ending, the wait for the clip.
void UIWindowOneTimeOffer::Update() {
    if (isClosed_) return;
    if (closeAtOnce_) {
        isClosed_ = true;
        if (setup_ != nullptr && setup_->OnClose) setup_->OnClose();
        // The base version is named on purpose: this class's own Close would only open the
        // confirmation popup.
        UIWindowBase::Close();
        return;
    }
    TrySetPrice();
    if (!isEnding_) return;
    auto player = mainAnimation_.lock();
    // Without an animation to wait for the window leaves in the frame the end was asked.
    const bool ended = player == nullptr || mainEndClip_ == nullptr ||
                       (player->DefaultClip() == mainEndClip_ && !player->IsPlaying());
    if (ended) CloseForGood();
}

// The final step after the closing animation. The flag goes up first, so Update and Close do
// nothing more, and the remove command is sent before OnClose tells the window's opener.
void UIWindowOneTimeOffer::CloseForGood() {
    isClosed_ = true;
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Offers::OneTimeOfferRemoveCommand());
    if (setup_ != nullptr && setup_->OnClose) setup_->OnClose();
    UIWindowBase::Close();
}

// A request made while the window is already ending or closed is dropped. Otherwise only the popup
// opens, and declining it changes nothing.
void UIWindowOneTimeOffer::Close() {
    if (isEnding_ || isClosed_) return;
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("caption_warning_description"), Localization::Get("caption_one_time_offer_warning"),
        [this] {
            // Checked again because the popup may be answered late, when a finished purchase has
            // already started the ending.
            if (!isEnding_ && !isClosed_) PlayEnd();
        },
        nullptr));
}

// Compares addresses, so another transaction for the same offer does not match. With nothing
// pending the answer is false.
bool UIWindowOneTimeOffer::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return pendingTransaction_ != nullptr && pendingTransaction_.get() == &transaction;
}

void UIWindowOneTimeOffer::RunTransaction() {
    auto service = FindService<Shop::TransactionService>(ServiceLocator::Instance());
    if (service == nullptr || targetOffer_ == nullptr) return;
    // Hidden only after the checks above, since without a transaction no event would bring the
    // button back. It returns on failure or, after a success, once the card draw is over.
    SetButtonCloseVisibility(false);
    pendingTransaction_ =
        Shop::TransactionHelperUI::RunTransactionFromButton(*service, targetOffer_, Shop::TransactionSettings::Default());
}

// The bus also reports transactions started elsewhere, so only the pending one is handled.
void UIWindowOneTimeOffer::OnTransactionEnded(const EventTransactionEnded& event) {
    if (event.Transaction() == nullptr || !IsMyTransaction(*event.Transaction())) return;
    pendingTransaction_ = nullptr;
    UpdateBoughtState();
    // Polls instead of closing now, so the window stays until the card draw is gone. The entry
    // runs until CheckCardDrawClosed or the destructor kills it by its key.
    CentralizedTimerService::Instance()->RegisterEntry(
        CheckInterval, [this] { CheckCardDrawClosed(); }, -1, TimerKey, false);
}

// The first check that finds the card draw gone stops the polling. This way out goes straight to
// PlayEnd, without the confirmation that Close asks for.
void UIWindowOneTimeOffer::CheckCardDrawClosed() {
    if (IsCardDrawSceneVisible()) return;
    CentralizedTimerService::Instance()->Kill(TimerKey, false);
    SetButtonCloseVisibility(true);
    if (!isEnding_ && !isClosed_) PlayEnd();
}

// The offer stays on sale: nothing is animated or removed, and the player may try again or leave
// through the close button.
void UIWindowOneTimeOffer::OnTransactionFailed(const EventTransactionFailed& event) {
    if (event.Transaction() == nullptr || !IsMyTransaction(*event.Transaction())) return;
    pendingTransaction_ = nullptr;
    SetButtonCloseVisibility(true);
}

// Pairs serialized names with the widgets and clips they fill. The offer, the transaction, the
// button and the flags are left out, as they belong to a running window.
const Platform::SerializedMembers<UIWindowOneTimeOffer>& UIWindowOneTimeOffer::Serialized() {
    using T = UIWindowOneTimeOffer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::squadImage_>("_squadImage"),
                           M::Member<&T::rarityGradientImage_>("_rarityGradientImage"),
                           M::Member<&T::captionSquadAmount_>("_captionSquadAmount"),
                           M::Member<&T::captionSquadLevel_>("_captionSquadLevel"),
                           M::Member<&T::captionOldPrice_>("_captionOldPrice"),
                           M::Member<&T::buyButtonContainer_>("_buyButtonContainer"),
                           M::Member<&T::boughtNode_>("_boughtNode"),
                           M::Member<&T::discountNode_>("_discountNode"),
                           M::Member<&T::mainAnimation_>("_mainAnimation"),
                           M::Member<&T::mainStartClip_>("_mainStartClip"),
                           M::Member<&T::mainEndClip_>("_mainEndClip"),
                           M::Member<&T::stars_>("_stars"),
                           M::Member<&T::starsAnimation_>("_starsAnimation"),
                           M::Member<&T::starsStartClips_>("_starsStartClips"),
                           M::Member<&T::starsEndClips_>("_starsEndClips")};
    return members;
}

// The once flag turns repeated calls into no-ops.
void RegisterOneTimeOfferTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIWindowOneTimeOffer>();
        UIManager::RegisterOverlayClass<UIWindowOneTimeOffer>();
    });
}

}  // namespace Client
