/*
 * Fills reward cells by writing text, sprites, scale and colour into labels and images that the
 * cells hold only weakly, so a part that is gone or was never set is skipped. In the general cell,
 * each fill operation first picks one of three mode nodes and then fills that mode's parts; a
 * battle pass row reaches these operations by calling back into the view. A battle result flows
 * from the container through a pool built on first use into one cell per reward, and the cells are
 * later found by the type they stored. The price tag keeps its last price, so its colour can be
 * worked out again without a new fill. Currency rows are told apart by pointer, compared with the
 * rows the alias service gives out.
 */
#include "client/ui/framework/UIRewardCells.h"

#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/MatchRewardExtension.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/util/ScenePools.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

std::shared_ptr<Meta::Managers::CurrencyAlias> Aliases() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
}

// Takes the picture from the products table rather than from a resource row, for callers that know
// only the currency. The small form is a field of the entry, the big one comes from a call.
std::shared_ptr<const Platform::Sprite> ProductIcon(const Model::Configs::CurrencyConfig* currency, bool small) {
    const auto products = Products::Instance();
    const auto& entry = products->GetEntry(currency);
    return small ? entry.Icon : entry.IconBig();
}

}  // namespace

// ---- amount and icon

UIBaseReward::UIBaseReward() = default;
UIBaseReward::~UIBaseReward() = default;

void UIBaseReward::SetParts(const std::shared_ptr<Platform::Image>& imageIcon,
                            const std::shared_ptr<Platform::Label>& captionAmount) {
    imageIcon_ = imageIcon;
    captionAmount_ = captionAmount;
}

// The number is formatted against amountForShort_, widened to 64 bits for the formatter. With the
// default of 99999 a count of 2500 stays below the threshold, while 100000 is above it and gets
// the short form.
void UIBaseReward::SetAmount(int32_t count) {
    if (auto caption = captionAmount_.lock())
        caption->SetText(NumFormatExtensions::ToStringCondition(count, static_cast<int64_t>(amountForShort_)));
}

void UIBaseReward::SetSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto icon = imageIcon_.lock()) icon->SetSprite(std::move(sprite));
}

// Builds one table per T, since a static local in a template exists once for each instantiation.
// Naming the fields through T lets a derived cell reuse the three base entries in a table of its
// own type. The body is in this source file, so a Serialized defined in another one cannot
// instantiate it.
template <typename T>
const Platform::SerializedMembers<T>& UIBaseReward::Members() {
    using M = Platform::SerializedMembers<T>;
    static const M members{M::template Member<&T::imageIcon_>("_imageIcon"),
                           M::template Member<&T::captionAmount_>("_captionAmount"),
                           M::template Member<&T::amountForShort_>("_amountForShort")};
    return members;
}

const Platform::SerializedMembers<UIBaseReward>& UIBaseReward::Serialized() { return Members<UIBaseReward>(); }

UIAmount::UIAmount() = default;
UIAmount::~UIAmount() = default;

// The prefix is joined after formatting and so has no part in the threshold test: "+" with 250
// gives "+250".
void UIAmount::SetContent(int32_t count, const std::string& prefix) {
    if (auto caption = captionAmount_.lock())
        caption->SetText(prefix + NumFormatExtensions::ToStringCondition(count, static_cast<int64_t>(amountForShort_)));
}

const Platform::SerializedMembers<UIAmount>& UIAmount::Serialized() {
    using M = Platform::SerializedMembers<UIAmount>;
    static const M members{M::Member<&UIAmount::captionAmount_>("_captionAmount"),
                           M::Member<&UIAmount::amountForShort_>("_amountForShort")};
    return members;
}

// ---- the general reward cell

UIReward::UIReward() = default;
UIReward::~UIReward() = default;

// Replaces every part at once, including the scale factor and the icon size choice. A field left
// at its default in parts therefore clears or resets the one held here instead of keeping it.
void UIReward::SetParts(const Parts& parts) {
    modeCurrency_ = parts.modeCurrency;
    currencyImage_ = parts.currencyImage;
    currencyAmount_ = parts.currencyAmount;
    modeSquad_ = parts.modeSquad;
    squadViews_ = parts.squadViews;
    squadView_ = parts.squadView;
    squadViewSimple_ = parts.squadViewSimple;
    modeChest_ = parts.modeChest;
    chestImage_ = parts.chestImage;
    chestsAmount_ = parts.chestsAmount;
    bigModeCoeff_ = parts.bigModeCoeff;
    useSmallIcon_ = parts.useSmallIcon;
}

// Sets no mode itself: the row picks the operation and passes its own values, so the view needs no
// knowledge of row types. If a row calls nothing back, the previous content stays.
void UIReward::SetContent(const Model::Configs::IRewardBattlePass& reward) { reward.SetupView(*this); }

// Switches all three nodes on each call, so at most one mode is left active whatever was shown
// before. For Squad the calls get false, true, false.
void UIReward::SetMode(UIRewardMode mode) {
    NodeActivation::SetActive(modeCurrency_, mode == UIRewardMode::Currency);
    NodeActivation::SetActive(modeSquad_, mode == UIRewardMode::Squad);
    NodeActivation::SetActive(modeChest_, mode == UIRewardMode::Chest);
}

// A null resource gives a null sprite, which the callers still hand to the image, so the icon of
// an earlier reward is not kept.
std::shared_ptr<const Platform::Sprite> UIReward::IconOf(const Model::Configs::ResourceRewardConfig* resource) const {
    if (resource == nullptr) return nullptr;
    const auto* row = useSmallIcon_ ? resource->SmallIconIdRef() : resource->IconIdRef();
    return IResourceSprites::Current()->GetSprite(row);
}

// Here currency decides only how the amount is written, and null is accepted for it; the picture
// comes from resource.
void UIReward::SetContentCurrency(const Model::Configs::ResourceRewardConfig* resource,
                                  const Model::Configs::CurrencyConfig* currency, int32_t count) {
    SetMode(UIRewardMode::Currency);
    if (auto label = currencyAmount_.lock()) label->SetText(GetAmountStringByConfigType(currency, count));
    if (auto image = currencyImage_.lock()) image->SetSprite(IconOf(resource));
}

void UIReward::SetContentCurrency(const Model::Configs::CurrencyConfig* currency, int32_t amount) {
    SetMode(UIRewardMode::Currency);
    if (auto label = currencyAmount_.lock()) label->SetText(GetAmountStringByConfigType(currency, amount));
    if (auto image = currencyImage_.lock()) image->SetSprite(ProductIcon(currency, useSmallIcon_));
}

// A count of 3 shows "x3". For zero or less the label is switched off, though its text is still
// written, and a later positive count switches it on again.
void UIReward::SetContentChest(const Model::Configs::ResourceRewardConfig* resource, int32_t count) {
    SetMode(UIRewardMode::Chest);
    if (auto label = chestsAmount_.lock()) {
        NodeActivation::SetActive(chestsAmount_, count > 0);
        label->SetText(Ember::Format("x{0}", count));
    }
    if (auto image = chestImage_.lock()) image->SetSprite(IconOf(resource));
}

// Looks for a view made for the kind of unit first, and falls back to the general full or compact
// view when there is none. The keyed views are hidden before the null check, so a null unit leaves
// squad mode on with none of them visible.
void UIReward::SetContentSquad(const Model::Configs::IUnit* unit, int32_t level, int32_t count) {
    SetMode(UIRewardMode::Squad);
    for (const auto& [key, view] : squadViews_) {
        if (auto shown = view.lock()) shown->SetVisibility(false);
    }
    if (unit == nullptr) return;
    // The kind is found from the runtime type, as the interface pointer alone does not tell it.
    // The resulting text must match a key of squadViews_ exactly; a unit of another type gets no
    // key and goes straight to the fallback.
    const char* entry = dynamic_cast<const Model::Configs::TroopsConfig*>(unit) != nullptr ? "Troops"
                        : dynamic_cast<const Model::Configs::HeroConfig*>(unit) != nullptr ? "Hero"
                                                                                             : nullptr;
    if (entry != nullptr) {
        for (const auto& [key, view] : squadViews_) {
            if (key != entry) continue;
            // An expired view does not end the search: a later pair with the same key may still
            // serve, and otherwise the fallback below does. Returning after the first live match
            // keeps the general views from being filled as well.
            if (auto shown = view.lock()) {
                shown->SetVisibility(true);
                shown->SetContent(*unit, level, count);
                return;
            }
        }
    }
    // The full view wins when both are alive; the compact one is filled only when there is no full
    // one.
    if (auto full = squadView_.lock()) {
        full->SetContent(*unit, level, count);
    } else if (auto compact = squadViewSimple_.lock()) {
        compact->SetContent(*unit, level, count);
    }
}

// Sets the scale outright instead of multiplying it, so repeated calls do not build up: with the
// coefficient 1.1, two big calls leave 1.1 and not 1.21. Inactive modes are scaled too, so a later
// SetMode keeps the chosen size.
void UIReward::SetPlacementStyle(bool isBig) {
    const float scale = isBig ? bigModeCoeff_ : 1.0f;
    for (const auto* handle : {&modeChest_, &modeCurrency_, &modeSquad_}) {
        if (auto* node = handle->Get()) node->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

// The null test comes first, so a chest alias that is itself null cannot match a missing currency.
// Five hero chests give "x5", and other currencies are never shortened here, unlike in
// UIBaseReward.
std::string UIReward::GetAmountStringByConfigType(const Model::Configs::CurrencyConfig* currency, int32_t amount) {
    const auto aliases = Aliases();
    if (currency != nullptr && (currency == aliases->HeroChest() || currency == aliases->TroopsChest()))
        return Ember::Format("x{0}", amount);
    return NumFormatExtensions::ToStringLeadingSpaces(amount);
}

const Platform::SerializedMembers<UIReward>& UIReward::Serialized() {
    using M = Platform::SerializedMembers<UIReward>;
    static const M members{M::Member<&UIReward::modeCurrency_>("_modeCurrency"),
                           M::Member<&UIReward::currencyImage_>("_currencyImage"),
                           M::Member<&UIReward::currencyAmount_>("_currencyAmount"),
                           M::Member<&UIReward::modeSquad_>("_modeSquad"),
                           M::Member<&UIReward::squadViews_>("_squadViews"),
                           M::Member<&UIReward::squadView_>("_squadView"),
                           M::Member<&UIReward::squadViewSimple_>("_squadViewSimple"),
                           M::Member<&UIReward::modeChest_>("_modeChest"),
                           M::Member<&UIReward::chestImage_>("_chestImage"),
                           M::Member<&UIReward::chestsAmount_>("_chestsAmount"),
                           M::Member<&UIReward::bigModeCoeff_>("_bigModeCoeff"),
                           M::Member<&UIReward::useSmallIcon_>("_useSmallIcon")};
    return members;
}

// ---- battle-result cells

UIMatchReward::UIMatchReward() = default;
UIMatchReward::~UIMatchReward() = default;

// Overwrites type, sprite and count on each call, so a cell filled again carries nothing over from
// its earlier reward.
void UIMatchReward::SetContent(const Meta::Modes::MatchReward& matchReward) {
    using Type = Meta::Modes::MatchRewardType;
    RewardTypeType = matchReward.MatchRewardType;
    const auto aliases = Aliases();
    const Model::Configs::CurrencyConfig* currency = nullptr;
    switch (matchReward.MatchRewardType) {
        case Type::TroopsChest: currency = aliases->TroopsChest(); break;
        case Type::Money: currency = aliases->Soft(); break;
        case Type::HeroChest: currency = aliases->HeroChest(); break;
        case Type::Crystals: currency = aliases->Hard(); break;
        case Type::HuntMedal: currency = aliases->HuntMedal(); break;
        // Types without a currency row keep null and take their picture from the bundle sprites
        // below. A listed type whose alias is null goes the same way.
        default: break;
    }
    if (currency != nullptr) {
        SetSprite(ProductIcon(currency, false));
    } else {
        SetSprite(IBundleSprites::Current()->LoadSprite(MatchRewardExtension::GetSprite(matchReward)));
    }
    SetCount(matchReward.Count);
}

// Keeps the public Count in step with the label. Writing Count directly would leave the old text
// on screen.
void UIMatchReward::SetCount(int32_t count) {
    Count = count;
    SetAmount(count);
}

// Drops the depth of the node's position. A cell without a node gives a default vector.
Platform::Vector2 UIMatchReward::OwnPosition() const {
    if (const auto* node = Node()) {
        const auto position = node->GetTransform().Position();
        return {position.x, position.y};
    }
    return {};
}

const Platform::SerializedMembers<UIMatchReward>& UIMatchReward::Serialized() { return Members<UIMatchReward>(); }

UIMatchRewardsContainer::UIMatchRewardsContainer() = default;
// Defined here and not in the header, because destroying pool_ needs the complete pool type, which
// the header only declares.
UIMatchRewardsContainer::~UIMatchRewardsContainer() = default;

// Call this before the first SetContent: an existing pool is not rebuilt, so a template or
// container set later would have no effect on it. A null container becomes an empty handle, for
// which Pool falls back to this component's own node.
void UIMatchRewardsContainer::SetParts(std::shared_ptr<const Platform::NodeTemplate> rewardTemplate,
                                       Platform::SceneNode* container) {
    rewardTemplate_ = std::move(rewardTemplate);
    container_ = container != nullptr ? container->Handle() : Platform::NodeHandle();
}

ComponentObjectPoolSceneNode<UIMatchReward>& UIMatchRewardsContainer::Pool() {
    if (!pool_) {
        auto* parent = container_.Get() != nullptr ? container_.Get() : Node();
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIMatchReward>>(rewardTemplate_, parent);
    }
    return *pool_;
}

// Adds one cell for each reward that passes, even if two share a type. With three rewards, one of
// them needing a win, a loss adds two cells. The pool is asked for inside the loop, so a list that
// is filtered out completely does not create it.
void UIMatchRewardsContainer::SetContent(const std::vector<Meta::Modes::MatchReward>* rewards, bool isWin) {
    if (rewards == nullptr) return;
    for (const auto& reward : *rewards) {
        if (reward.NeedWin && !isWin) continue;
        Pool().Get()->SetContent(reward);
    }
}

// Gives the first match in the pool's order when several active cells share the type, and null
// when there is none.
std::shared_ptr<UIMatchReward> UIMatchRewardsContainer::GetRewardView(Meta::Modes::MatchRewardType type) const {
    for (const auto& cell : GetActiveRewardViews()) {
        if (cell->RewardTypeType == type) return cell;
    }
    return nullptr;
}

// Does not create the pool, so before the first shown reward the result is empty. The list is a
// snapshot: cells added later are missing from it.
std::vector<std::shared_ptr<UIMatchReward>> UIMatchRewardsContainer::GetActiveRewardViews() const {
    std::vector<std::shared_ptr<UIMatchReward>> cells;
    if (pool_) {
        for (const auto& cell : pool_->EnumerateActive()) cells.push_back(cell);
    }
    return cells;
}

const Platform::SerializedMembers<UIMatchRewardsContainer>& UIMatchRewardsContainer::Serialized() {
    using M = Platform::SerializedMembers<UIMatchRewardsContainer>;
    static const M members{M::Member<&UIMatchRewardsContainer::rewardTemplate_>("_rewardTemplate"),
                           M::Member<&UIMatchRewardsContainer::container_>("_container")};
    return members;
}

// ---- price tag

UIPriceElement::UIPriceElement() = default;
UIPriceElement::~UIPriceElement() = default;

void UIPriceElement::SetParts(const std::shared_ptr<UICurrencyReward>& reward, Platform::Color enoughColor,
                              Platform::Color notEnoughColor) {
    uiCurrencyReward_ = reward;
    enoughColor_ = enoughColor;
    notEnoughColor_ = notEnoughColor;
}

// The price is stored first because both following steps read it, and the colour is set last, over
// the freshly filled label.
void UIPriceElement::SetContent(const CurrencyPrice& currencyPrice) {
    price_ = currencyPrice;
    if (auto reward = uiCurrencyReward_.lock()) reward->SetContent(price_.Currency, price_.Amount);
    UpdateAvailability();
}

// Recolours without touching the text, so it can be called alone after the wallet's balance
// changes. A missing label ends it before the wallet is asked, and a price without a currency
// counts as not affordable, which also keeps the null pointer from being dereferenced.
void UIPriceElement::UpdateAvailability() {
    auto reward = uiCurrencyReward_.lock();
    auto label = reward ? reward->AmountLabel() : nullptr;
    if (!label) return;
    bool has = false;
    if (price_.Currency != nullptr) {
        has = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>()->Has(*price_.Currency,
                                                                                                   price_.Amount);
    }
    label->SetColor(has ? enoughColor_ : notEnoughColor_);
}

const Platform::SerializedMembers<UIPriceElement>& UIPriceElement::Serialized() {
    using M = Platform::SerializedMembers<UIPriceElement>;
    static const M members{M::Member<&UIPriceElement::uiCurrencyReward_>("_uiCurrencyReward"),
                           M::Member<&UIPriceElement::enoughColor_>("_enoughColor"),
                           M::Member<&UIPriceElement::notEnoughColor_>("_notEnoughColor")};
    return members;
}

}  // namespace Client
