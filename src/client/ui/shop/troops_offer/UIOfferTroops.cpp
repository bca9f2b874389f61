/*
 * Shows the lobby troop offers in two forms: a scene placed over the lobby, owned by a wrapper
 * service, and an ordinary popup run by the UI manager. Both take a placement with up to three
 * offer rows, turn each row into a live offer through the offer service and hand it to a card. A
 * card holds its offer, builds a buy button when the offer is not yet bought, and can open a
 * purchase panel with the details. The scene is loaded once and then hidden and shown again, while
 * the popup builds its cards anew for each content. Showing the scene also changes the core
 * canvas, so hiding it has to go through the method that changes it back.
 */
#include "client/ui/shop/troops_offer/UIOfferTroops.h"

#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/OfferLobbyTroopsEntryConfig.h"
#include "config/economy/PlacementOfferLobbyTroopsConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopChestNestedConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

using Meta::Managers::BankOfferLobbyTroops;

// Looked up afresh at each call, so no stale service is kept; the result can be null and both
// users check it.
std::shared_ptr<Meta::Managers::OfferService> Offers() {
    return FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
}

// Gives null when the offer has no config or one of another type. Callers take null to mean that
// there is nothing to show.
const Model::Configs::OfferLobbyTroopsConfig* RowOf(const BankOfferLobbyTroops& offer) {
    return dynamic_cast<const Model::Configs::OfferLobbyTroopsConfig*>(offer.OfferConfig());
}

std::string OfferName(const Model::Configs::OfferLobbyTroopsConfig& row) {
    return row.OfferNameRef() != nullptr ? row.OfferNameRef()->Value() : std::string();
}

// A missing service, a null row and an unknown offer are all passed on as null, which the cards'
// SetContent ignores.
std::shared_ptr<BankOfferLobbyTroops> OfferOf(const Model::Configs::OfferLobbyTroopsConfig* row) {
    auto offers = Offers();
    return offers != nullptr && row != nullptr ? offers->GetOffer<BankOfferLobbyTroops>(row->Key()) : nullptr;
}

std::string Amount(int64_t amount) { return Ember::Format("x{0}", amount); }

// A store-price button for the offer under container; an extra click action runs first.
Platform::NodeHandle CreateBuyButton(const BankOfferLobbyTroops& offer, const Shop::ITransactionSource* source,
                                     const Platform::NodeHandle& container, std::function<void()> beforeClick) {
    // The container may be unset or already destroyed; the caller then gets an empty handle, which
    // DestroyNode accepts later.
    auto* parent = container.Get();
    if (parent == nullptr) return {};
    // The source travels as a raw pointer, so callers first store the owning pointer in their
    // source_ member and keep it there while the button exists.
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(offer, source);
    auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *parent);
    if (button == nullptr || button->Node() == nullptr) return {};
    // An empty function converts to false, so a caller passing {} gets a button without an extra
    // action.
    if (beforeClick) button->SetAdditionalActionMode(std::move(beforeClick));
    return button->Node()->Handle();
}

// Clearing the handle makes a second call do nothing, so callers can use this before the first
// button has been built.
void DestroyNode(Platform::NodeHandle& handle) {
    if (auto* node = handle.Get()) Platform::Engine::Current()->Destroy(*node);
    handle = {};
}

void ShowTooltip(const std::weak_ptr<UIChestTooltip>& tooltip, const Model::Configs::OfferLobbyTroopsConfig& row) {
    auto shown = tooltip.lock();
    // The tooltip compares two chests. A row with fewer than two entries, or with a chest missing
    // from either of the first two, leaves the tooltip as it is.
    if (shown == nullptr || row.Entries.size() < 2) return;
    const auto* first = row.Entries[0].TroopChestIdRef();
    const auto* second = row.Entries[1].TroopChestIdRef();
    if (first == nullptr || second == nullptr) return;
    shown->SetContent(OfferName(row), *first, *second);
    shown->SetVisibility(true);
}

// One countdown serves the whole placement and follows the first offer's expiry. Without a first
// offer the label is left untouched.
void StartCountdown(const std::weak_ptr<UICloudTimer>& timer, const Model::Configs::PlacementOfferLobbyTroopsConfig* placement) {
    auto offers = Offers();
    const auto* first = placement != nullptr ? placement->Offer1Ref() : nullptr;
    if (auto label = timer.lock(); label && offers && first) {
        label->SetContent(Localization::Get("caption_refresh_in"), offers->GetExpired(first->Key()));
    }
}

// Lets the back key reach the service without knowing its type. It holds a plain reference, so it
// must be uninstalled before the service dies, which the service's destructor does.
class TroopsOfferBackTarget final : public ITroopsOfferScene {
public:
    explicit TroopsOfferBackTarget(UIOfferTroops2WrapperService& service) : service_(service) {}
    bool IsVisible() const override { return service_.IsVisible(); }
    void Close() override { service_.Close(); }

private:
    UIOfferTroops2WrapperService& service_;
};

}  // namespace

UISetupPopupTroopsOffer::~UISetupPopupTroopsOffer() = default;
UISetupPopupOfferTroopsPurchase::~UISetupPopupOfferTroopsPurchase() = default;

// ---- a chest card

UIPopupOfferTroopsPurchaseCard::UIPopupOfferTroopsPurchaseCard() = default;
UIPopupOfferTroopsPurchaseCard::~UIPopupOfferTroopsPurchaseCard() = default;

void UIPopupOfferTroopsPurchaseCard::SetContent(const Model::Configs::OfferLobbyTroopsEntryConfig& entry,
                                                bool isDoubleRewardAvailable) {
    // The checks come before any widget is written, so bad chest data throws with the card still
    // unchanged. Only the first rarity drop decides how the card looks; further drops in the list
    // are not read.
    const auto* chest = entry.TroopChestIdRef();
    const auto* drops = chest != nullptr ? &chest->RarityDropList() : nullptr;
    if (drops == nullptr || drops->empty() || drops->front() == nullptr) throw Ember::GameDesignException("No rarity found!");
    const auto& target = *drops->front();
    // An unknown rarity is tolerated, unlike a missing drop set below: the picture and caption
    // simply keep what they had.
    if (const Rarity* rarity = RarityInfo::Instance()->GetRarity(target.RarityIdRef())) {
        if (auto image = cardImage_.lock()) image->SetSprite(rarity->CardImage);
        if (auto caption = rarityCaption_.lock()) {
            caption->SetColor(rarity->TextColor2);
            caption->SetText(Localization::Get(rarity->LocalizationKey));
        }
    }
    const Model::Configs::TroopsDropSetNestedConfig* dropSet = nullptr;
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    if (auto* table = configs != nullptr ? configs->TroopsDropSetNestedTable() : nullptr; table && target.TroopDropSetId()) {
        // Rows are matched by their drop set id, not by the table's key, hence the scan. If
        // several rows share the id, the first one met supplies the stars.
        for (const auto& [key, row] : *table) {
            if (row != nullptr && row->DropSetId() == target.TroopDropSetId()) {
                dropSet = row;
                break;
            }
        }
    }
    // Reached with null when the config service, the table, the id or a matching row is missing.
    // The star count has no other source, so the card cannot be completed.
    if (dropSet == nullptr) throw Ember::GameDesignException("No drop set found!");
    // With 3 stars in the row and five star nodes, indices 0 to 2 are switched on and 3 and 4 off.
    // Setting each node both ways lets a card be refilled with a lower count.
    for (size_t i = 0; i < stars_.size(); ++i) NodeActivation::SetActive(stars_[i], static_cast<int32_t>(i) < dropSet->Stars());
    const int64_t amount = entry.ChestAmount();
    // For an amount of 10 with the double reward, the crossed caption reads x10 and the main one
    // x20; without it the crossed caption is hidden and the main one reads x10.
    NodeActivation::SetActive(crossedAmountCaption_, isDoubleRewardAvailable);
    if (auto caption = crossedAmountCaption_.lock(); caption && isDoubleRewardAvailable) caption->SetText(Amount(amount));
    if (auto caption = amountCaption_.lock()) caption->SetText(Amount(isDoubleRewardAvailable ? amount * 2 : amount));
}

const Platform::SerializedMembers<UIPopupOfferTroopsPurchaseCard>& UIPopupOfferTroopsPurchaseCard::Serialized() {
    using T = UIPopupOfferTroopsPurchaseCard;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. The quoted names are the keys of the
    // serialized data, so a field may be renamed in C++ while its string has to stay.
    static const M members{M::Member<&T::cardImage_>("_cardImage"), M::Member<&T::stars_>("_stars"),
                           M::Member<&T::rarityCaption_>("_rarityCaption"), M::Member<&T::amountCaption_>("_amountCaption"),
                           M::Member<&T::crossedAmountCaption_>("_crossedAmountCaption")};
    return members;
}

// ---- the purchase panel

UIPopupOfferTroopsPurchase::UIPopupOfferTroopsPurchase() = default;
UIPopupOfferTroopsPurchase::~UIPopupOfferTroopsPurchase() = default;

void UIPopupOfferTroopsPurchase::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonHint_.lock()) button->OnClick.Subscribe([this] { ButtonHintClicked(); });
    // The tooltip starts hidden and appears only through the hint button.
    if (auto tooltip = tooltip_.lock()) tooltip->SetVisibility(false);
}

bool UIPopupOfferTroopsPurchase::SetContent(UISetupPopupOfferTroopsPurchase& setup) {
    const auto* row = setup.BankOffer != nullptr ? RowOf(*setup.BankOffer) : nullptr;
    // Refuses a missing offer or one with a different config type before anything on the panel
    // changes.
    if (row == nullptr) return false;
    // The parameter is only a reference, so the shared setup is kept as well; the hint button
    // needs the offer long after this call has returned.
    setup_ = std::dynamic_pointer_cast<UISetupPopupOfferTroopsPurchase>(Setup());
    const auto& offer = *setup.BankOffer;
    const bool isDouble = offer.IsDoubleRewardAvailable();
    if (auto caption = windowCaption_.lock()) caption->SetText(OfferName(*row));
    int64_t total = 0;
    // The total runs over all entries of the row. Entries of 10 and 20 give 30, or 60 while the
    // double reward is available, which matches the doubled amounts on the cards.
    for (const auto& entry : row->Entries) total += entry.ChestAmount();
    if (isDouble) total *= 2;
    if (auto caption = totalCardsCaption_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_troops_offer_total_cards"), std::to_string(total)));
    }
    if (auto caption = todayLimitCaption_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_troops_offer_today_limit"), offer.RemainingLimit()));
    }
    NodeActivation::SetActive(firstDailyPurchase_, isDouble);
    if (auto card = leftCard_.lock(); card && !row->Entries.empty()) card->SetContent(row->Entries[0], isDouble);
    if (auto card = rightCard_.lock(); card && row->Entries.size() > 1) card->SetContent(row->Entries[1], isDouble);
    // Content can be set repeatedly, so the old button goes first or buttons would pile up in the
    // container. It also has to go before source_ is replaced, because it was built on that
    // source.
    DestroyNode(buttonBuy_);
    NodeActivation::SetActive(buyContainer_, !offer.IsBought());
    // A bought offer gets no button, and its container was hidden just above.
    if (!offer.IsBought()) {
        source_ = std::make_shared<OfferTransactionSourceButton>(setup.BankOffer, Shop::TransactionSettings::Default());
        buttonBuy_ = CreateBuyButton(offer, source_.get(), buyContainer_, [] { UIManager::Instance()->CloseAllPopups(); });
    }
    return true;
}

// Reads the stored setup at the moment of the click, so it describes the offer currently shown and
// does nothing before the first content.
void UIPopupOfferTroopsPurchase::ButtonHintClicked() {
    const auto* row = setup_ != nullptr && setup_->BankOffer != nullptr ? RowOf(*setup_->BankOffer) : nullptr;
    if (row != nullptr) ShowTooltip(tooltip_, *row);
}

void UIPopupOfferTroopsPurchase::Close() {
    // Inside the scene the panel is a fixed part that is used again and again, so closing merely
    // hides it. Opened through the UI manager, it takes the regular popup path below.
    if (isSimpleClose_) {
        SetVisibility(false);
        return;
    }
    UIPopupBase::Close();
}

const Platform::SerializedMembers<UIPopupOfferTroopsPurchase>& UIPopupOfferTroopsPurchase::Serialized() {
    using T = UIPopupOfferTroopsPurchase;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::windowCaption_>("_windowCaption"),
                           M::Member<&T::todayLimitCaption_>("_todayLimitCaption"),
                           M::Member<&T::firstDailyPurchase_>("_firstDailyPurchase"),
                           M::Member<&T::leftCard_>("_leftCard"),
                           M::Member<&T::rightCard_>("_rightCard"),
                           M::Member<&T::totalCardsCaption_>("_totalCardsCaption"),
                           M::Member<&T::buttonHint_>("_buttonHint"),
                           M::Member<&T::tooltip_>("_tooltip"),
                           M::Member<&T::buyContainer_>("_buyContainer")};
    return members;
}

// ---- a card of the scene

UIPopupOfferTroopsElement2::UIPopupOfferTroopsElement2() = default;
UIPopupOfferTroopsElement2::~UIPopupOfferTroopsElement2() = default;

void UIPopupOfferTroopsElement2::Initialize() {
    if (auto button = buttonSelect_.lock()) button->OnClick.Subscribe([this] { ButtonSelectClicked(); });
}

void UIPopupOfferTroopsElement2::SetContent(std::shared_ptr<BankOfferLobbyTroops> offer) {
    // A null or foreign offer leaves the card exactly as it was, including the offer it already
    // holds.
    if (offer == nullptr || RowOf(*offer) == nullptr) return;
    offer_ = std::move(offer);
    // The row is read from the member because the parameter has just been moved from.
    const auto& row = *RowOf(*offer_);
    if (auto title = title_.lock()) title->SetText(OfferName(row));
    // Done ahead of the sold-out branch, so a card whose offer has been bought since the last call
    // loses its old button too.
    DestroyNode(buttonBuy_);
    if (offer_->IsBought()) {
        NodeActivation::SetActive(soldOut_, true);
        NodeActivation::SetActive(buyContainer_, false);
        return;
    }
    NodeActivation::SetActive(soldOut_, false);
    NodeActivation::SetActive(buyContainer_, true);
    // The scene goes just before the payout, so the card-draw scene is not hidden behind it.
    Shop::TransactionSettings settings(Shop::TransactionAnalyticsContents(std::string("bank"), row.Key(), std::nullopt),
                                       false, false, [] {
                                           // The service is looked up when the callback runs, not
                                           // captured, so the settings do not depend on its
                                           // lifetime. Closing through it also returns the canvas
                                           // to overlay mode.
                                           auto service = FindService<UIOfferTroops2WrapperService>(ServiceLocator::Instance());
                                           if (service != nullptr && service->IsVisible()) service->Close();
                                       });
    source_ = std::make_shared<OfferTransactionSourceButton>(offer_, std::move(settings));
    // No click action is passed here: the scene stays up during the purchase and is closed by the
    // callback in the settings.
    buttonBuy_ = CreateBuyButton(*offer_, source_.get(), buyContainer_, {});
}

void UIPopupOfferTroopsElement2::ButtonSelectClicked() {
    auto panel = purchasePanel_.lock();
    if (panel == nullptr || offer_ == nullptr) return;
    // Undoes the hiding done by the panel's simple close; the new setup then brings in this card's
    // offer, since one panel can serve several cards.
    panel->SetVisibility(true);
    panel->InitializeWith(std::make_shared<UISetupPopupOfferTroopsPurchase>(offer_));
}

const Platform::SerializedMembers<UIPopupOfferTroopsElement2>& UIPopupOfferTroopsElement2::Serialized() {
    using T = UIPopupOfferTroopsElement2;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::title_>("_title"), M::Member<&T::buttonSelect_>("_buttonSelect"),
                           M::Member<&T::buyContainer_>("_buyContainer"), M::Member<&T::soldOut_>("_soldOut"),
                           M::Member<&T::purchasePanel_>("_purchasePanel")};
    return members;
}

// ---- the scene

UIOfferTroops2::UIOfferTroops2() = default;

UIOfferTroops2::~UIOfferTroops2() {
    // The bus was given a raw pointer to this object, so the subscription must end before the
    // object does.
    if (subscribed_) Unsubscribe();
}

void UIOfferTroops2::Initialize() {
    // The button hides the scene and does not destroy it, which lets the wrapper service show the
    // same instance next time.
    if (auto button = buttonClose_.lock()) button->OnClick.Subscribe([this] { Hide(); });
}

void UIOfferTroops2::Activate() {
    if (auto panel = purchasePanel_.lock()) {
        // The mode has to be set before closing. In the other order Close would take the regular
        // popup path instead of just hiding the panel.
        panel->SetSimpleClose(true);
        panel->Close();
    }
}

void UIOfferTroops2::Subscribe() {
    // The flag makes repeated calls harmless to the count: one subscription at most is held, and
    // Unsubscribe resets the flag so that subscribing again works.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventGachaVisibility>(this, &UIOfferTroops2::OnGachaVisibility);
}

void UIOfferTroops2::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventGachaVisibility>(this, &UIOfferTroops2::OnGachaVisibility);
}

void UIOfferTroops2::OnGachaVisibility(const EventGachaVisibility& event) {
    // Only the gacha's appearance matters. When it goes away the scene stays hidden until someone
    // shows it again.
    if (event.IsVisible()) Hide();
}

void UIOfferTroops2::SetContent(const UISetupPopupTroopsOffer& setup) {
    StartCountdown(timer_, setup.Placement);
    // A missing placement or reference becomes a null row, which turns into a null offer further
    // down.
    const Model::Configs::OfferLobbyTroopsConfig* rows[] = {
        setup.Placement != nullptr ? setup.Placement->Offer1Ref() : nullptr,
        setup.Placement != nullptr ? setup.Placement->Offer2Ref() : nullptr,
        setup.Placement != nullptr ? setup.Placement->Offer3Ref() : nullptr};
    // Both limits are needed, as the card list comes from serialized data and the array has three
    // rows. With five cards the first three are filled; with two cards the third row is left out.
    for (size_t i = 0; i < cards_.size() && i < 3; ++i) {
        if (auto card = cards_[i].lock()) card->SetContent(OfferOf(rows[i]));
    }
}

// Besides activating its node, the scene switches the core canvas to camera mode and redirects
// popups to a root of its own. Both are global changes, and Hide is their counterpart.
void UIOfferTroops2::Show() {
    if (auto* node = Node()) Platform::Engine::Current()->SetActive(*node, true);
    if (auto canvas = UIManager::Instance()->CoreCanvas()) {
        canvas->SwitchCanvasMode(static_cast<int32_t>(Platform::RenderMode::ScreenSpaceCamera));
        canvas->SetAlternativePopupRoot(alternativePopupRoot_.Get());
    }
}

// Restores overlay mode and the default popup root. Anything added to Show that touches the canvas
// needs its reversal here, because the close button, the back key and the payout callback all end
// up in this method.
void UIOfferTroops2::Hide() {
    if (auto* node = Node()) Platform::Engine::Current()->SetActive(*node, false);
    if (auto canvas = UIManager::Instance()->CoreCanvas()) {
        canvas->SwitchCanvasMode(static_cast<int32_t>(Platform::RenderMode::ScreenSpaceOverlay));
        canvas->SetAlternativePopupRoot(nullptr);
    }
}

const Platform::SerializedMembers<UIOfferTroops2>& UIOfferTroops2::Serialized() {
    using T = UIOfferTroops2;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::offersNode_>("_offersNode"),
                           M::Member<&T::alternativePopupRoot_>("_alternativePopupRoot"),
                           M::Member<&T::cards_>("_cards"), M::Member<&T::timer_>("_timer"),
                           M::Member<&T::purchasePanel_>("_purchasePanel"), M::Member<&T::buttonClose_>("_buttonClose")};
    return members;
}

// ---- the scene's owner

UIOfferTroops2WrapperService::UIOfferTroops2WrapperService() = default;

UIOfferTroops2WrapperService::~UIOfferTroops2WrapperService() {
    // Only a service that installed its target clears the slot. The current set is read, changed
    // in that one slot and installed again, so the other back key targets survive.
    if (backTargetInstalled_) {
        auto targets = BackKeyTargets::Current();
        targets.TroopsOffer = nullptr;
        BackKeyTargets::Install(std::move(targets));
    }
}

void UIOfferTroops2WrapperService::ShowContent(const UISetupPopupTroopsOffer& setup) {
    auto scene = scene_.lock();
    // The scene is created on first use and held weakly, so if it has been destroyed in the
    // meantime this branch loads it again.
    if (scene == nullptr) {
        auto engine = Platform::Engine::Current();
        auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(ScenePath));
        // Null covers both a resource that is not found and one that is not a node template.
        if (original == nullptr) {
            engine->LogError(std::string("Can't load ") + ScenePath);
            return;
        }
        auto& node = engine->Instantiate(*original, nullptr);
        scene = node.GetComponent<UIOfferTroops2>();
        if (scene == nullptr) {
            engine->LogError(std::string(ScenePath) + " has no troops offer scene");
            // Without its component the new node would be an orphan that nobody shows or removes,
            // so it is destroyed at once.
            engine->Destroy(node);
            return;
        }
        scene_ = scene;
        // The new scene stays inactive until SetContent has filled it; Show below then switches it
        // on, so it does not appear with the template's placeholder content.
        engine->SetActive(node, false);
        // The back key closes the scene while it shows.
        auto targets = BackKeyTargets::Current();
        targets.TroopsOffer = std::make_shared<TroopsOfferBackTarget>(*this);
        BackKeyTargets::Install(std::move(targets));
        backTargetInstalled_ = true;
    }
    scene->SetContent(setup);
    scene->Show();
}

void UIOfferTroops2WrapperService::Close() {
    // The instance and its back key target remain; only visibility and canvas state change.
    if (auto scene = scene_.lock()) scene->Hide();
}

bool UIOfferTroops2WrapperService::IsVisible() const {
    auto scene = scene_.lock();
    // Reads the node's own active flag, the same one that Show and Hide set. A scene that was
    // never created or is already gone counts as not visible.
    return scene != nullptr && scene->Node() != nullptr && scene->Node()->ActiveSelf();
}

// ---- the popup form

UIPopupOfferTroopsElement::UIPopupOfferTroopsElement() = default;
UIPopupOfferTroopsElement::~UIPopupOfferTroopsElement() = default;

void UIPopupOfferTroopsElement::Initialize() {
    if (auto button = buttonHint_.lock()) {
        button->OnClick.Subscribe([this] {
            // The offer is read at click time, so this single subscription keeps working when
            // SetContent brings another offer.
            const auto* row = offer_ != nullptr ? RowOf(*offer_) : nullptr;
            if (row != nullptr) ShowTooltip(tooltip_, *row);
        });
    }
    if (auto button = buttonSelect_.lock()) {
        button->OnClick.Subscribe([this] {
            if (offer_ == nullptr) return;
            // This form has no built-in panel, so the purchase details open as a separate popup
            // through the UI manager, sharing the card's offer.
            UIManager::Instance()->ActivatePopup<UIPopupOfferTroopsPurchase>(
                std::make_shared<UISetupPopupOfferTroopsPurchase>(offer_));
        });
    }
}

void UIPopupOfferTroopsElement::SetContent(std::shared_ptr<BankOfferLobbyTroops> offer) {
    if (offer == nullptr || RowOf(*offer) == nullptr) return;
    offer_ = std::move(offer);
    const auto& row = *RowOf(*offer_);
    if (auto title = title_.lock()) title->SetText(OfferName(row));
    DestroyNode(buttonBuy_);
    NodeActivation::SetActive(soldOut_, offer_->IsBought());
    NodeActivation::SetActive(buyContainer_, !offer_->IsBought());
    if (!offer_->IsBought()) {
        source_ = std::make_shared<OfferTransactionSourceButton>(offer_, Shop::TransactionSettings::Default());
        buttonBuy_ = CreateBuyButton(*offer_, source_.get(), buyContainer_, [] { UIManager::Instance()->CloseAllPopups(); });
    }
    // The chest's 3D preview, rendered through the follower.
    auto follower = follower_.lock();
    auto templates = FindService<BundlesTemplateService>(ServiceLocator::Instance());
    // The preview is built once per card: while preview_ still points to a live node, a later
    // SetContent keeps it. Any missing part just skips the preview, and the rest of the card
    // stands.
    if (follower != nullptr && templates != nullptr && previewTarget_.Get() != nullptr && preview_.Get() == nullptr) {
        if (auto original = templates->LoadSceneNode(row.SelectionTemplateRef())) {
            auto& node = Platform::Engine::Current()->Instantiate(*original, previewTarget_.Get());
            preview_ = node.Handle();
            follower->SetContent(node);
            // The picture is taken from the follower after it has received the node, and the label
            // of the card does not depend on it.
            if (auto image = previewImage_.lock()) image->SetRenderTexture(follower->GetRenderTexture());
        }
    }
}

void UIPopupOfferTroopsElement::TearDown() {
    // The follower lets go first, so it is not left holding a node that the next line destroys.
    if (auto follower = follower_.lock()) follower->Release(true);
    DestroyNode(preview_);
}

const Platform::SerializedMembers<UIPopupOfferTroopsElement>& UIPopupOfferTroopsElement::Serialized() {
    using T = UIPopupOfferTroopsElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::title_>("_title"),
                           M::Member<&T::buttonHint_>("_buttonHint"),
                           M::Member<&T::tooltip_>("_tooltip"),
                           M::Member<&T::buttonSelect_>("_buttonSelect"),
                           M::Member<&T::buyContainer_>("_buyContainer"),
                           M::Member<&T::soldOut_>("_soldOut"),
                           M::Member<&T::previewImage_>("_previewImage"),
                           M::Member<&T::follower_>("_follower"),
                           M::Member<&T::previewTarget_>("_previewTarget")};
    return members;
}

UIPopupOfferTroops::UIPopupOfferTroops() = default;
UIPopupOfferTroops::~UIPopupOfferTroops() = default;

bool UIPopupOfferTroops::SetContent(UISetupPopupTroopsOffer& setup) {
    StartCountdown(timer_, setup.Placement);
    auto* root = root_.Get();
    // The countdown is already started by now, but the existing cards are still untouched when
    // this refuses.
    if (root == nullptr || cardTemplate_ == nullptr || setup.Placement == nullptr) return false;
    // The earlier cards are removed before new ones are created, otherwise a second SetContent
    // would append to them. Cards that are already gone fail to lock and are skipped.
    for (auto& card : cards_) {
        if (auto shown = card.lock(); shown && shown->Node() != nullptr) Platform::Engine::Current()->Destroy(*shown->Node());
    }
    cards_.clear();
    for (const auto* row : {setup.Placement->Offer1Ref(), setup.Placement->Offer2Ref(), setup.Placement->Offer3Ref()}) {
        auto& node = Platform::Engine::Current()->Instantiate(*cardTemplate_, root);
        auto card = node.GetComponent<UIPopupOfferTroopsElement>();
        if (card == nullptr) continue;
        // Content arrives right after instantiation, in the placement's order, so the cards stand
        // under the root as first, second and third offer.
        card->SetContent(OfferOf(row));
        cards_.push_back(card);
    }
    return true;
}

const Platform::SerializedMembers<UIPopupOfferTroops>& UIPopupOfferTroops::Serialized() {
    using T = UIPopupOfferTroops;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::root_>("_root"), M::Member<&T::cardTemplate_>("_cardTemplate"),
                           M::Member<&T::timer_>("_timer")};
    return members;
}

void RegisterTroopsOfferTypes() {
    static std::once_flag once;
    // Further calls, even from several threads, register nothing twice. All six components become
    // resource types, but only the two popups that the UI manager opens are overlay classes, each
    // with its setup class.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIPopupOfferTroopsPurchaseCard>();
        ResourceTypes::Register<UIPopupOfferTroopsPurchase>();
        ResourceTypes::Register<UIPopupOfferTroopsElement2>();
        ResourceTypes::Register<UIOfferTroops2>();
        ResourceTypes::Register<UIPopupOfferTroopsElement>();
        ResourceTypes::Register<UIPopupOfferTroops>();
        UIManager::RegisterOverlayClass<UIPopupOfferTroopsPurchase>();
        UIManager::RegisterOverlayClass<UIPopupOfferTroops>();
        UIManager::RegisterSetupClass<UISetupPopupOfferTroopsPurchase>();
        UIManager::RegisterSetupClass<UISetupPopupTroopsOffer>();
    });
}

}  // namespace Client
