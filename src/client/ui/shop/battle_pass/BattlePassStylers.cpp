/*
 * Recolours battle pass widgets to match the style of the pass they watch. Activation, or a bus
 * event saying that the watched pass became active, leads to UpdateStyle, which finds the pass's
 * manager, resolves a style from its current link and hands it to the subclass's ApplyStyle. The
 * base class owns the bus subscription: Initialize takes it, and OnDestroy or the destructor gives
 * it back, with subscribed_ keeping the two paired. Each subclass adds only its parts, the mapping
 * from style fields to those parts, and a table of names for its serialized members.
 */
#include "client/ui/shop/battle_pass/BattlePassStylers.h"

#include "client/config/settings/StyleAssets.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassStyleConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ServiceLocatorExtensions.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// A part that is unassigned or already destroyed is skipped, so one missing image does not stop
// the rest of the style from being applied.
void SetColor(const std::weak_ptr<Platform::Image>& part, Platform::Color color) {
    if (auto image = part.lock()) image->SetColor(color);
}

// Both ends of the gradient are set in one call; a missing gradient is skipped as in SetColor.
void SetColors(const std::weak_ptr<SimpleGradient>& part, Platform::Color from, Platform::Color to) {
    if (auto gradient = part.lock()) gradient->SetColors(from, to);
}

// An empty picture hides its image; otherwise the image shows it. True when shown.
bool SetPicture(const std::weak_ptr<Platform::Image>& part, const std::shared_ptr<const Platform::Sprite>& sprite) {
    auto image = part.lock();
    // A missing image counts as not shown, so callers skip the sizing that would follow.
    if (!image) return false;
    // The node is switched in both directions. An image hidden by a style without a picture comes
    // back when a later style has one.
    NodeActivation::SetActive(image->Node(), sprite != nullptr);
    if (!sprite) return false;
    image->SetSprite(sprite);
    return true;
}

// Null when the image is gone or has no node, so callers test the result before using it.
std::shared_ptr<Platform::RectTransform> RectOf(const std::weak_ptr<Platform::Image>& part) {
    auto image = part.lock();
    return image && image->Node() != nullptr ? Platform::RectTransform::Of(*image->Node()) : nullptr;
}

}  // namespace

AbstractBattlePassStyler::AbstractBattlePassStyler() = default;
// Covers a styler destroyed without OnDestroy having run. The bus was given a raw this, and
// leaving it registered would let a later event call into a dead object. After OnDestroy the flag
// is already false and nothing is done twice.
AbstractBattlePassStyler::~AbstractBattlePassStyler() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
            this, &AbstractBattlePassStyler::OnActivated);
    }
}

// A repeated call returns early, so a single event does not restyle the same object twice.
void AbstractBattlePassStyler::Initialize() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &AbstractBattlePassStyler::OnActivated);
}

// Clearing the flag turns the destructor's unsubscribe into a no-op and lets a later Initialize
// subscribe again.
void AbstractBattlePassStyler::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &AbstractBattlePassStyler::OnActivated);
}

// Restyles on each activation, which picks up a pass that became active before this object was
// subscribed.
void AbstractBattlePassStyler::Activate() { UpdateStyle(); }

// Activations of any pass type arrive here, so the key is compared with the watched one. An event
// with no type is ignored.
void AbstractBattlePassStyler::OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event) {
    if (event.BattlepassType != nullptr && event.BattlepassType->Key() == watchBattlePassType_) UpdateStyle();
}

// Each early return leaves the parts with the colours they already have; nothing is reset.
void AbstractBattlePassStyler::UpdateStyle() {
    const auto manager =
        Meta::Core::ServiceLocation::ServiceLocatorExtensions::GetBattlePass(ServiceLocator::Instance(), watchBattlePassType_);
    // The order matters: the null test guards the two calls after it, and the link test guards the
    // dereference further down.
    if (manager == nullptr || !manager->IsActive() || manager->CurrentBattlepassLink() == nullptr) return;
    const auto styles = BattlePassStyles::Instance();
    if (styles == nullptr) return;
    const auto* row = manager->CurrentBattlepassLink()->StyleIdRef();
    // Three cases end in a null style: no style row, a row without a style value, and a value
    // GetStyle does not find.
    const BattlePassStyle* style = row != nullptr && row->Style().has_value() ? styles->GetStyle(*row->Style()) : nullptr;
    // ApplyStyle takes a reference, so a null result is replaced by the default style here. A link
    // whose style value has no match therefore still repaints the widget, in default colours.
    ApplyStyle(style != nullptr ? *style : styles->GetDefaultStyle());
}

// ----- endless element

BattlePassStylerEndlessElement::BattlePassStylerEndlessElement() = default;
BattlePassStylerEndlessElement::~BattlePassStylerEndlessElement() = default;

// Several parts share a colour on purpose of the mapping: slider and level backgrounds use one
// field, and the currency and squad frames use one for the fill and one for the border. Only the
// premium frame has a shadow colour.
void BattlePassStylerEndlessElement::ApplyStyle(const BattlePassStyle& style) {
    SetColor(sliderBackground_, style.ColorFrameLvl);
    SetColor(levelBackground_, style.ColorFrameLvl);
    SetColor(currencyFrame_, style.ColorSpriteFrameCurrencyCommon);
    SetColor(squadFrame_, style.ColorSpriteFrameCurrencyCommon);
    SetColor(currencyFrameBorder_, style.ColorSpriteFrameCurrencyCommonBorder);
    SetColor(squadFrameBorder_, style.ColorSpriteFrameCurrencyCommonBorder);
    SetColor(premiumCurrencyFrame_, style.ColorSpriteFrameCurrencyPremium);
    SetColor(premiumCurrencyFrameShadow_, style.ColorSpriteFrameCurrencyPremiumShadow);
}

// The strings are the names the members are bound under, separate from the C++ names. Renaming a
// field is harmless if its string stays, while changing a string breaks the match with data stored
// under the old one.
const Platform::SerializedMembers<BattlePassStylerEndlessElement>& BattlePassStylerEndlessElement::Serialized() {
    using T = BattlePassStylerEndlessElement;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared by all later ones. The watched type is inherited from the
    // base but listed in each subclass's table, so a new styler has to list it too, or its key is
    // not filled in and UpdateStyle looks up the wrong pass.
    static const M members{M::Member<&T::watchBattlePassType_>("_watchBattlePassType"),
                           M::Member<&T::sliderBackground_>("_sliderBackground"),
                           M::Member<&T::levelBackground_>("_levelBackground"),
                           M::Member<&T::currencyFrame_>("_currencyFrame"),
                           M::Member<&T::squadFrame_>("_squadFrame"),
                           M::Member<&T::currencyFrameBorder_>("_currencyFrameBorder"),
                           M::Member<&T::squadFrameBorder_>("_squadFrameBorder"),
                           M::Member<&T::premiumCurrencyFrame_>("_premiumCurrencyFrame"),
                           M::Member<&T::premiumCurrencyFrameShadow_>("_premiumCurrencyFrameShadow")};
    return members;
}

// ----- main window

BattlePassStylerMainWindow::BattlePassStylerMainWindow() = default;
BattlePassStylerMainWindow::~BattlePassStylerMainWindow() = default;

void BattlePassStylerMainWindow::ApplyStyle(const BattlePassStyle& style) {
    SetColors(bottomGradient_, style.ColorGradientBottom1, style.ColorGradientBottom2);
    // Set directly and not through SetPicture, so the image's node keeps its active state whatever
    // sprite the style holds.
    if (auto image = closeButtonBackground_.lock()) image->SetSprite(style.SpriteButtonClose);
    if (auto caption = closeButtonCaption_.lock()) caption->SetColor(style.ColorButtonCloseCaption);
}

const Platform::SerializedMembers<BattlePassStylerMainWindow>& BattlePassStylerMainWindow::Serialized() {
    using T = BattlePassStylerMainWindow;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::watchBattlePassType_>("_watchBattlePassType"),
                           M::Member<&T::bottomGradient_>("_bottomGradient"),
                           M::Member<&T::closeButtonBackground_>("_closeButtonBackground"),
                           M::Member<&T::closeButtonCaption_>("_closeButtonCaption")};
    return members;
}

// ----- reward-track page

BattlePassStylerPageBattlePass::BattlePassStylerPageBattlePass() = default;
BattlePassStylerPageBattlePass::~BattlePassStylerPageBattlePass() = default;

// Colours go first and pictures after. The pictures can be absent from a style, and the layout
// steps run only for those actually shown.
void BattlePassStylerPageBattlePass::ApplyStyle(const BattlePassStyle& style) {
    SetColors(freeGradient_, style.ColorGradientFree1, style.ColorGradientFree2);
    SetColors(freeTopGradient_, style.ColorGradientFreeTop1, style.ColorGradientFreeTop2);
    SetColors(premiumGradient_, style.ColorGradientPremium1, style.ColorGradientPremium2);
    SetColors(premiumTopGradient_, style.ColorGradientPremiumTop1, style.ColorGradientPremiumTop2);
    SetColor(endlessLevelBackground_, style.ColorBackEndlessLevel);
    if (auto caption = endlessLevelCaption_.lock()) caption->SetColor(style.ColorTextEndlessLevel);
    // The result is ignored for the side tiles because only their sprite changes, not their size.
    SetPicture(tiledLeft_, style.BackgroundTiledLeft);
    SetPicture(tiledRight_, style.BackgroundTiledRight);
    if (SetPicture(tiledCenter_, style.BackgroundTiledCenter)) {
        // The width comes from the style and the height delta is zero, leaving the height to the
        // anchors. A style width of 500 gives a size delta of 500 by 0.
        if (auto rect = RectOf(tiledCenter_)) rect->SetSizeDelta({style.BackgroundTiledCenterWidth, 0.0f});
    }
    // True only for a non-null sprite, which is what allows HeaderImage to be dereferenced below.
    if (SetPicture(headerImage_, style.HeaderImage)) {
        if (auto rect = RectOf(headerImage_)) {
            // The header takes the size of its sprite's rectangle in the texture, so a 640 by 200
            // rectangle gives a size delta of 640 by 200. Without this, a new style's header would
            // be stretched to the previous one's size.
            rect->SetSizeDelta({style.HeaderImage->TextureRect.width, style.HeaderImage->TextureRect.height});
            rect->SetAnchoredPosition(style.HeaderImagePosition);
        }
    }
}

const Platform::SerializedMembers<BattlePassStylerPageBattlePass>& BattlePassStylerPageBattlePass::Serialized() {
    using T = BattlePassStylerPageBattlePass;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::watchBattlePassType_>("_watchBattlePassType"),
                           M::Member<&T::freeGradient_>("_freeGradient"),
                           M::Member<&T::freeTopGradient_>("_freeTopGradient"),
                           M::Member<&T::premiumGradient_>("_premiumGradient"),
                           M::Member<&T::premiumTopGradient_>("_premiumTopGradient"),
                           M::Member<&T::endlessLevelBackground_>("_endlessLevelBackground"),
                           M::Member<&T::endlessLevelCaption_>("_endlessLevelCaption"),
                           M::Member<&T::tiledLeft_>("_tiledLeft"),
                           M::Member<&T::tiledRight_>("_tiledRight"),
                           M::Member<&T::tiledCenter_>("_tiledCenter"),
                           M::Member<&T::headerImage_>("_headerImage")};
    return members;
}

// ----- quests page

BattlePassStylerPageQuests::BattlePassStylerPageQuests() = default;
BattlePassStylerPageQuests::~BattlePassStylerPageQuests() = default;

// Uses the same two colours as the free gradient on the reward-track page, so changing them in a
// style alters both pages.
void BattlePassStylerPageQuests::ApplyStyle(const BattlePassStyle& style) {
    SetColors(backgroundGradient_, style.ColorGradientFree1, style.ColorGradientFree2);
}

const Platform::SerializedMembers<BattlePassStylerPageQuests>& BattlePassStylerPageQuests::Serialized() {
    using T = BattlePassStylerPageQuests;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::watchBattlePassType_>("_watchBattlePassType"),
                           M::Member<&T::backgroundGradient_>("_backgroundGradient")};
    return members;
}

// ----- lobby widget

BattlePassStylerWidget::BattlePassStylerWidget() = default;
BattlePassStylerWidget::~BattlePassStylerWidget() = default;

// The style reaches only the background here; anything else in the widget keeps its own look.
void BattlePassStylerWidget::ApplyStyle(const BattlePassStyle& style) {
    SetColor(background_, style.ColorBattlePassWidgetBackground);
}

const Platform::SerializedMembers<BattlePassStylerWidget>& BattlePassStylerWidget::Serialized() {
    using T = BattlePassStylerWidget;
    using M = Platform::SerializedMembers<T>;
    // A part added to ApplyStyle also needs an entry here, otherwise its pointer stays empty and
    // the colour is silently skipped.
    static const M members{M::Member<&T::watchBattlePassType_>("_watchBattlePassType"),
                           M::Member<&T::background_>("_background")};
    return members;
}

}  // namespace Client
