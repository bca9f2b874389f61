/*
 * Runs the pick of cards from a lucky or expedition chest: troop cards are built from the chest's
 * drop set, revealed one after another and taken by clicks. The popup keeps the card views beside
 * a parallel list of empty places; the layout arranges the places, and the cards move onto them. A
 * card only reports its click; the popup checks the wallet, sends the command, then removes the
 * card together with its place. An option is a position in the chest's drop list, so the remaining
 * cards are renumbered and repriced after each pick. Named timers drive the reveal and the final
 * close.
 */
#include "client/ui/shop/UIPopupLuckyCard.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>

#include "base/Format.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/IChestService.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Created on the first call rather than at program start, so it does not depend on the order in
// which static objects are set up.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger<UIPopupLuckyCard>();
    return logger;
}

// Named delayed calls on the game clock; a new one under a name replaces the old.
void RegisterDelayed(float delay, std::function<void()> action, const std::string& key) {
    Platform::Tween::Kill(Platform::TweenId(key));
    Platform::Tween::DelayedCall(delay, std::move(action)).SetId(Platform::TweenId(key));
}

// May be called with nothing pending under the key, as StartReveal does on a new card.
void KillTimer(const std::string& key) { Platform::Tween::Kill(Platform::TweenId(key)); }

}  // namespace

// ---- one card

// Its frame update puts the troop's face on the 3D card once the icon has loaded.
UICardShopSelectable::UICardShopSelectable() : UIBase(Platform::ComponentUpdates::Update) {}
UICardShopSelectable::~UICardShopSelectable() = default;

// All the subscriptions end in the same callback, which is read at click time: they are made once
// here and follow whatever callback SetContent stores later. A locked buy button reports its click
// too, so the popup's wallet check can show its hint.
void UICardShopSelectable::Initialize() {
    if (auto button = claimButton_.lock()) {
        button->OnClick.Subscribe([this] {
            if (clickCallback_) clickCallback_(*this);
        });
    }
    if (auto button = buyButton_.lock()) {
        button->OnClick.Subscribe([this] {
            if (clickCallback_) clickCallback_(*this);
        });
        // The popup tells what is missing.
        button->OverrideLockedClick([this] {
            if (clickCallback_) clickCallback_(*this);
        });
    }
}

// The pending timers hold a bare pointer to this view, so they must not outlive it.
void UICardShopSelectable::TearDown() { KillReveal(); }

// The instance id keeps the cards' timers apart: with id 42, the step "reveal" gives
// UICardShopSelectable_42_reveal. Without it, one card's timer would replace another's.
std::string UICardShopSelectable::TimerKey(const char* step) const {
    return Ember::Format("UICardShopSelectable_{0}_{1}", GetInstanceID(), step);
}

// The fields are stored first because SetUpCard3D and StartReveal read the index and the troop
// level from them.
void UICardShopSelectable::SetContent(int32_t index, int32_t option,
                                      const Model::Configs::TroopsLevelConfig* troopsLevelConfig,
                                      const Model::Configs::CurrencyPrice& price, ClickCallback clickCallback) {
    index_ = index;
    option_ = option;
    troopsLevelConfig_ = troopsLevelConfig;
    clickCallback_ = std::move(clickCallback);
    SetUpCard3D();
    SetPrice(price);
    if (auto gacha = gacha_.lock()) {
        gacha->Clear();
        gacha->SetCardVisible();
    }
    // Undoes what Pick leaves behind, a card scaled to zero, should the view be filled again.
    if (Platform::SceneNode* card = card_.Get()) {
        card->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        NodeActivation::SetActive(card, true);
    }
    // Hidden until the second step of the reveal shows them.
    NodeActivation::SetActive(buttons_, false);
    StartReveal();
}

void UICardShopSelectable::SetUpCard3D() {
    auto gacha = gacha_.lock();
    const auto* troop = troopsLevelConfig_ != nullptr ? troopsLevelConfig_->TroopIdRef() : nullptr;
    // Without the 3D card or a troop there is no picture to build; SetContent still goes on to set
    // the price and start the reveal.
    if (gacha == nullptr || troop == nullptr) return;
    auto& resolver = TroopsInfoResolver::Instance();
    const Rarity* rarity = resolver.GetRarity(*troop);
    static const GradientSettings noGradient{};
    // The first argument, the face, is null for now. A troop without a rarity gets no back
    // material and an empty gradient.
    gacha->SetCardContent(nullptr, resolver.GetLocalizedName(*troop), rarity != nullptr ? rarity->GachaCardBackMaterial : nullptr,
                          rarity != nullptr ? rarity->GradientBackgroundColor : noGradient, rarity,
                          troopsLevelConfig_->Level());
    // The face follows once its icon has loaded (see Update).
    iconTask_ = resolver.GetIconAsync(troop);
    const auto engine = Platform::Engine::Current();
    const std::pair<std::weak_ptr<ResourceObjectCameraFollower>, std::weak_ptr<Platform::RawImage>> views[] = {
        {followerCard_, rawImageCard_}, {followerStars_, rawImageStars_}};
    // The card and its stars have a follower each; both are given the same 3D node, and each feeds
    // the image it is paired with.
    for (const auto& [weakFollower, weakImage] : views) {
        auto follower = weakFollower.lock();
        if (follower == nullptr || gacha->Node() == nullptr) continue;
        follower->SetContent(*gacha->Node());
        if (auto image = weakImage.lock()) image->SetRenderTexture(follower->GetRenderTexture());
    }
    // Each card's stage stands apart in world space, so the cameras see one card each.
    if (Platform::SceneNode* stage = target_.Get()) {
        // Detached from the view before it is placed. With Distance 10, index 0 stands at (0, 0,
        // 0), index 1 at (10, 10, 10) and index 2 at (20, 20, 20).
        engine->SetParent(*stage, nullptr, true);
        const float at = Distance * static_cast<float>(index_);
        stage->GetTransform().SetPosition({at, at, at});
    }
    // An icon that is already loaded is put on now, without waiting for the next frame.
    Update();
}

// Acts once per icon: the task is dropped as soon as it completes, even if it failed or there is
// no face image, and later frames leave at the first line. Success is checked before the result is
// read, so a failed load leaves the card without a face.
void UICardShopSelectable::Update() {
    if (!iconTask_ || !iconTask_->IsCompleted()) return;
    auto gacha = gacha_.lock();
    if (gacha != nullptr && iconTask_->IsCompletedSuccessfully() && gacha->CardFaceImage.lock() != nullptr) {
        gacha->CardFaceImage.lock()->SetSprite(iconTask_->Result());
    }
    iconTask_.reset();
}

// Stops the timers as TearDown does, since they point to this view. The followers are released
// before the stage is destroyed, and the base class runs last.
void UICardShopSelectable::OnDestroy() {
    KillReveal();
    // The stage left the view's tree, so it goes with the view by hand.
    for (const auto& weakFollower : {followerCard_, followerStars_}) {
        if (auto follower = weakFollower.lock()) follower->Release(false);
    }
    if (Platform::SceneNode* stage = target_.Get()) Platform::Engine::Current()->Destroy(*stage);
    UIBase::OnDestroy();
}

// Two chained timers: the first plays the card's timeline and then starts the second, which shows
// the buttons. Killing the old pair first lets a refilled view start over.
void UICardShopSelectable::StartReveal() {
    KillReveal();
    revealStarted_ = false;
    // With the default fields (interval 0.5, buttons 1.0), card 0 is revealed at 0.5, card 1 at
    // 1.0 and card 2 at 1.5.
    const float first = timeInterval_ * static_cast<float>(index_ + 1);
    // Counted from this card's own reveal and shorter for later cards, so that the buttons appear
    // together: 0.5 + 1.0, 1.0 + 0.5 and 1.5 + 0.0 all give 1.5.
    const float second = timeForButtons_ - timeInterval_ * static_cast<float>(index_);
    const std::string buttonsKey = TimerKey("buttons");
    RegisterDelayed(
        first,
        [this, second, buttonsKey] {
            // Set even when there is no 3D card to play, as it marks the timing and not the
            // animation.
            revealStarted_ = true;
            if (auto gacha = gacha_.lock(); gacha && troopsLevelConfig_ != nullptr) {
                gacha->PlayCardTimeline(troopsLevelConfig_->Level());
            }
            const auto show = [this] { NodeActivation::SetActive(buttons_, true); };
            // With the defaults, index 3 would give 1.0 - 1.5 = -0.5, so its buttons come with the
            // reveal itself.
            if (second <= 0.0f) {
                show();
            } else {
                RegisterDelayed(second, show, buttonsKey);
            }
        },
        TimerKey("reveal"));
}

// Either step may be the pending one, since the first registers the second when it runs; both keys
// are therefore cleared.
void UICardShopSelectable::KillReveal() {
    KillTimer(TimerKey("reveal"));
    KillTimer(TimerKey("buttons"));
}

bool UICardShopSelectable::AreButtonsShown() const {
    const Platform::SceneNode* node = buttons_.Get();
    return node != nullptr && node->ActiveSelf();
}

// Shows one of the two buttons and hides the other. A price is free if its amount is below 1 or it
// has no currency: amount 0 shows the claim button, amount 50 with a currency the buy button.
// Called again after each pick, when the chest's prices may have changed.
void UICardShopSelectable::SetPrice(const Model::Configs::CurrencyPrice& price) {
    price_ = price;
    const bool free = price.Amount < 1 || price.Currency == nullptr;
    if (auto button = claimButton_.lock()) NodeActivation::SetActive(button->Node(), free);
    auto button = buyButton_.lock();
    if (button == nullptr) return;
    NodeActivation::SetActive(button->Node(), !free);
    // A free price may have no currency, so the buy button keeps its old content while hidden.
    if (free) return;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    // Only the soft currency gets a different second style; without configs or an alias, both
    // styles are gold.
    const bool soft = alias != nullptr && alias->SoftCurrencyIdRef() == price.Currency;
    std::vector<UIButtonCurrencyPrice::ButtonCurrencyPriceStyle> styles;
    styles.emplace_back(price.Currency, UIButtonStyle::Gold, soft ? UIButtonStyle::GrayRedText : UIButtonStyle::Gold);
    button->SetContent(price.Currency, price.Amount, AnalyticsSource, std::move(styles));
}

// The timers go first, or a pending one could bring the buttons back on a card that is shrinking.
// The view is hidden only after the 0.23 shrink; with no card node there is nothing to animate, so
// it is hidden at once.
void UICardShopSelectable::Pick() {
    KillReveal();
    NodeActivation::SetActive(buttons_, false);
    Platform::SceneNode* card = card_.Get();
    if (card == nullptr) {
        SetVisibility(false);
        return;
    }
    Platform::Tween::Scale(card->GetTransform(), 0.0f, ScaleTime)
        .SetEase(Platform::Ease::InBack)
        .OnComplete([this] { SetVisibility(false); });
}

// If option 1 of 0, 1, 2 is taken, option 2 becomes 1 and option 0 stays.
void UICardShopSelectable::FixOption(int32_t oldOption) {
    if (oldOption < option_) --option_;
}

// ---- the popup

UIPopupLuckyCard::UIPopupLuckyCard() = default;
UIPopupLuckyCard::~UIPopupLuckyCard() = default;

void UIPopupLuckyCard::Initialize() {
    UIPopupBase::Initialize();
    // The popup's own overlay closes it; the tap-outside rule of popups does not apply.
    SetDisableCloseMissclick(true);
    if (auto button = overlayButton_.lock()) {
        // Only once the free card is taken.
        button->OnClick.Subscribe([this] {
            // The number of cards left tells whether a pick was made: with three on offer, the
            // first pick leaves two.
            if (cardViews_.size() < 3) Close();
        });
    }
}

// Stops the delayed close that OnCardClick starts after the last card, as it points to this popup.
void UIPopupLuckyCard::Final() {
    UIPopupBase::Final();
    KillTimer(TimerKey);
}

// Resolves all drops before touching the old views, so a drop without a troop level throws while
// the previous cards still stand. After that, the places are created and laid out first, because
// the cards take their positions from them.
bool UIPopupLuckyCard::SetContent(UISetupPopupLuckyCard& setup) {
    if (setup.ChestService == nullptr) throw Ember::ArgumentNullException("ChestService");
    chestService_ = setup.ChestService;
    luckyCardMeta_ = setup.LuckyCardMeta;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* levels = configs != nullptr ? configs->TroopsLevelTable() : nullptr;

    // Keeps the position in the drop list with its row, since sorting breaks the match between the
    // two.
    struct Entry {
        int32_t Option;
        Model::Configs::TroopsLevelConfig* Row;
    };
    std::vector<Entry> entries;
    const auto drops = chestService_->GetDropSet(luckyCardMeta_);
    for (size_t i = 0; i < drops.size(); ++i) {
        Model::Configs::TroopsLevelConfig* row = nullptr;
        // A missing table, an unknown key and an empty row all end in the same exception; a card
        // is never silently left out here.
        if (levels == nullptr || !levels->TryGetValue(drops[i].TroopsConfigKey, row) || row == nullptr) {
            throw Ember::GameDesignException("No troop level (" + drops[i].TroopsConfigKey + ") for a lucky card");
        }
        entries.push_back({static_cast<int32_t>(i), row});
    }
    // Sorts for display only. Drops with keys "b", "a" are shown as "a" (option 1), then "b"
    // (option 0); equal keys keep the drop order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Row->Key() < b.Row->Key(); });

    const auto engine = Platform::Engine::Current();
    for (auto& card : cardViews_) {
        if (card->Node() != nullptr) engine->DestroyImmediate(*card->Node());
    }
    cardViews_.clear();
    for (auto& place : positions_) {
        if (auto* node = place.Get()) engine->DestroyImmediate(*node);
    }
    positions_.clear();
    // One empty node per card, under the node whose layout arranges them; the cards themselves
    // live in another container and can move freely.
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& place = engine->CreateNode("PosObj");
        engine->AddComponent(place, std::make_shared<Platform::RectTransform>());
        engine->SetParent(place, cardsPositions_.Get(), false);
        positions_.push_back(place.Handle());
    }
    if (auto rect = cardsPositions_.Get() ? Platform::RectTransform::Of(*cardsPositions_.Get()) : nullptr) {
        Platform::LayoutRebuilder::RebuildNow(*rect);
    }
    for (size_t i = 0; i < entries.size() && cardTemplate_ != nullptr; ++i) {
        auto& node = engine->Instantiate(*cardTemplate_, cardsContainer_.Get());
        auto card = node.GetComponent<UICardShopSelectable>();
        if (card == nullptr) continue;
        // The screen index sets the reveal time and the stage position, while the option is what
        // the chest service and the commands understand. The two must not be swapped.
        card->SetContent(static_cast<int32_t>(i), entries[i].Option, entries[i].Row,
                         chestService_->GetPickPrice(entries[i].Option, luckyCardMeta_),
                         [this](UICardShopSelectable& view) { OnCardClick(view); });
        cardViews_.push_back(card);
    }
    PlaceCards(false);
    UpdateHints();
    SetButtonCloseVisibility(setup.ButtonBackVisible);
    return true;
}

// Three or more cards mean the pick is still to be made, so only the select text shows; with
// fewer, the overlay takes clicks and the close and buy texts appear.
void UIPopupLuckyCard::UpdateHints() {
    const bool picked = cardViews_.size() < 3;
    if (auto button = overlayButton_.lock()) button->SetClickFlag(picked);
    NodeActivation::SetActive(clickToCloseText_, picked);
    NodeActivation::SetActive(buyCardsText_, picked);
    NodeActivation::SetActive(selectCardText_, !picked);
}

// Moves card i to place i. The layout is rebuilt first, because places may just have been added or
// removed and their positions would be out of date.
void UIPopupLuckyCard::PlaceCards(bool animate) {
    if (auto rect = cardsPositions_.Get() ? Platform::RectTransform::Of(*cardsPositions_.Get()) : nullptr) {
        Platform::LayoutRebuilder::RebuildNow(*rect);
    }
    for (size_t i = 0; i < cardViews_.size() && i < positions_.size(); ++i) {
        Platform::SceneNode* place = positions_[i].Get();
        Platform::SceneNode* node = cardViews_[i]->Node();
        if (place == nullptr || node == nullptr) continue;
        const auto target = Platform::RectTransform::Of(*place);
        auto rect = Platform::RectTransform::Of(*node);
        if (target == nullptr || rect == nullptr) continue;
        // Copied as it stands into the card's rect, so cards land on their places only while the
        // two containers line up.
        const Platform::Vector2 end = target->AnchoredPosition();
        if (!animate) {
            rect->SetAnchoredPosition(end);
            continue;
        }
        // The tween holds the rect weakly, so a card destroyed during the move is neither kept
        // alive nor written to.
        std::weak_ptr<Platform::RectTransform> weak = rect;
        // The delay of 0.27 outlasts the picked card's shrink of 0.23, so the others close the gap
        // after it has gone and arrive at 0.67.
        Platform::Tween::To(
            [weak] {
                auto r = weak.lock();
                return r ? r->AnchoredPosition() : Platform::Vector2{};
            },
            [weak](Platform::Vector2 value) {
                if (auto r = weak.lock()) r->SetAnchoredPosition(value);
            },
            end, MoveTime)
            .SetDelay(Delay)
            .SetEase(Platform::Ease::OutBack);
    }
}

bool UIPopupLuckyCard::SendPick(int32_t option) {
    auto& locator = ServiceLocator::Instance();
    // The faction key alone decides between the two commands; an empty one counts as none.
    const bool expedition = luckyCardMeta_.FactionKey.has_value() && !luckyCardMeta_.FactionKey->empty();
    // A refusal arrives as an exception; it is logged and turned into false, so the caller can
    // stop before changing any view.
    try {
        if (expedition) {
            ServiceLocatorExtensions::ProcessCommand(
                locator, Meta::CommandProcessor::Commands::ExpeditionChest::ExpeditionChestPickCommand(option, luckyCardMeta_));
        } else {
            ServiceLocatorExtensions::ProcessCommand(
                locator, Meta::CommandProcessor::Commands::LuckyChest::LuckyChestPickCommand(option, luckyCardMeta_));
        }
    } catch (const std::exception& error) {
        Logger()->Error(Ember::Format("{0} of card {1} was refused: {2}",
                                      expedition ? "ExpeditionChestPickCommand" : "LuckyChestPickCommand", option,
                                      error.what()));
        return false;
    }
    return true;
}

void UIPopupLuckyCard::OnCardClick(UICardShopSelectable& card) {
    const auto it = std::find_if(cardViews_.begin(), cardViews_.end(),
                                 [&card](const auto& view) { return view.get() == &card; });
    // Also ignores further clicks on a card already picked, which is out of the list while it
    // shrinks.
    if (it == cardViews_.end() || chestService_ == nullptr) return;
    const int32_t option = card.Option();
    // Asked anew instead of using the card's stored price, so the check uses what the chest
    // demands now.
    const auto price = chestService_->GetPickPrice(option, luckyCardMeta_);
    if (price.Currency != nullptr && price.Amount > 0) {
        const auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
        // Without a wallet manager a paid card counts as not affordable.
        if (wallet == nullptr || !wallet->Has(*price.Currency, price.Amount)) {
            UIManager::Instance()->ShowHint(Localization::Get("NotEnought_" + price.Currency->Key()));
            return;
        }
    }
    // The pick first: a refused one leaves every card as it was.
    if (!SendPick(option)) return;
    // This copy keeps the view usable after it is erased from the list.
    auto picked = *it;
    picked->Pick();
    // Must be worked out before the erase, which makes the iterator invalid.
    const auto index = static_cast<size_t>(it - cardViews_.begin());
    cardViews_.erase(it);
    if (index < positions_.size()) {
        // Removed at once, so that the rebuild in PlaceCards no longer counts it and the remaining
        // places close up.
        if (auto* place = positions_[index].Get()) Platform::Engine::Current()->DestroyImmediate(*place);
        positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // The option is corrected before the price is asked for, because the chest service looks the
    // price up by the new position.
    for (auto& view : cardViews_) {
        view->FixOption(option);
        view->SetPrice(chestService_->GetPickPrice(view->Option(), luckyCardMeta_));
    }
    PlaceCards(true);
    if (cardViews_.empty()) {
        // Waits 0.4, long enough for the last card's 0.23 shrink to finish.
        RegisterDelayed(MoveTime, [this] { Close(); }, TimerKey);
        return;
    }
    UpdateHints();
}

const Platform::SerializedMembers<UICardShopSelectable>& UICardShopSelectable::Serialized() {
    using T = UICardShopSelectable;
    using M = Platform::SerializedMembers<T>;
    // Binds the fields a layout supplies; index, option, price and callback are left out, as
    // SetContent sets them.
    static const M members{M::Member<&T::card_>("_card"),
                           M::Member<&T::rawImageCard_>("_rawImageCard"),
                           M::Member<&T::rawImageStars_>("_rawImageStars"),
                           M::Member<&T::followerCard_>("_followerCard"),
                           M::Member<&T::followerStars_>("_followerStars"),
                           M::Member<&T::target_>("_target"),
                           M::Member<&T::gacha_>("_gacha"),
                           M::Member<&T::timeForButtons_>("_timeForButtons"),
                           M::Member<&T::timeInterval_>("_timeInterval"), M::Member<&T::buttons_>("_buttons"),
                           M::Member<&T::claimButton_>("_claimButton"), M::Member<&T::buyButton_>("_buyButton")};
    return members;
}

const Platform::SerializedMembers<UIPopupLuckyCard>& UIPopupLuckyCard::Serialized() {
    using T = UIPopupLuckyCard;
    using M = Platform::SerializedMembers<T>;
    // The close button belongs to the base class but is bound here with the popup's own members.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::selectCardText_>("_selectCardText"),
                           M::Member<&T::buyCardsText_>("_buyCardsText"),
                           M::Member<&T::clickToCloseText_>("_clickToCloseText"),
                           M::Member<&T::cardTemplate_>("_cardTemplate"),
                           M::Member<&T::cardsPositions_>("_cardsPositions"),
                           M::Member<&T::cardsContainer_>("_cardsContainer"),
                           M::Member<&T::overlayButton_>("_overlayButton")};
    return members;
}

void RegisterLuckyCardTypes() {
    static std::once_flag once;
    // Lets several callers register the types without doing it twice.
    std::call_once(once, [] {
        // The card's 3D presentation is part of its template.
        RegisterGachaTypes();
        Platform::ResourceTypes::Register<UICardShopSelectable>();
        Platform::ResourceTypes::Register<UIPopupLuckyCard>();
        UIManager::RegisterOverlayClass<UIPopupLuckyCard>();
        UIManager::RegisterSetupClass<UISetupPopupLuckyCard>();
    });
}

}  // namespace Client
