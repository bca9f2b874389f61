/*
 * Fills the shop's offer cards: small parts each look after one piece of a card, such as the
 * countdown, the button slot, the header or the picture, and the card views pass offer data on to
 * them. Data comes in through setters; a card locks its weak reference to a part and forwards the
 * call, and a part that is gone is skipped silently. AbstractUIOfferView switches a card between a
 * cooldown mode and a purchase mode. Clicks run the other way, from a clickable area to a stored
 * callback or an event. The Serialized tables pair fields with string names, and
 * RegisterOfferViewTypes registers the concrete types once per process.
 */
#include "client/ui/shop/UIOfferViews.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIComponentBase.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"
#include "platform/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Shared by the two style switches that throw, in UIOfferViewImage::SetImage and
// UIOfferViewExtraBadge::SetExtraAmount.
constexpr const char* StyleOutOfRange = "style is our of valid range";

// Accepts a null node and may return null, so callers test the result before they touch the
// layout.
std::shared_ptr<Platform::RectTransform> RectOf(const Platform::SceneNode* node) {
    return node != nullptr ? node->GetComponent<Platform::RectTransform>() : nullptr;
}

// Does nothing when the label has expired, which lets the setters below write to labels that a
// given layout may not have.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock())
        shown->SetText(text);
}

// Puts a multiplication sign before the count, so Times(3) gives "×3" and Times(0) gives "×0";
// zero is not hidden.
std::string Times(int32_t count) {
    return Ember::Format("{0}{1}", "\u00d7", count);
}

}  // namespace

// Maps the style text to a header look. The match is exact and case-sensitive, and both a missing
// and an unknown text end as Clean, so "PVP" gives Clean while "pvp" gives Pvp.
HeaderStyle OfferViewStyles::ParseHeader(const std::optional<std::string>& text) {
    if (!text)
        return HeaderStyle::Clean;
    if (*text == "normal")
        return HeaderStyle::Normal;
    if (*text == "highlighted")
        return HeaderStyle::Highlighted;
    if (*text == "pvp")
        return HeaderStyle::Pvp;
    return HeaderStyle::Clean;
}

// Only the exact text "extended" selects the extended layout. It can return no value that SetImage
// would reject.
ImageStyle OfferViewStyles::ParseContent(const std::optional<std::string>& text) {
    return text && *text == "extended" ? ImageStyle::Extended : ImageStyle::Clean;
}

// Timer

UIOfferViewTimer::UIOfferViewTimer() : UIBase(Platform::ComponentUpdates::Update) {}
UIOfferViewTimer::~UIOfferViewTimer() = default;

// The caption has to be written before Refresh, because in singular mode Refresh reads it back
// from the label to build the combined text.
void UIOfferViewTimer::SetContent(const std::string& caption, int64_t cooldownTill) {
    SetText(modeCaption_, caption);
    cooldownTill_ = cooldownTill;
    // In singular mode the caption label is hidden but still holds the text; the timer label then
    // shows caption and time together.
    NodeActivation::SetActive(modeCaption_, !singularCaption_);
    // Refreshing here shows the new time at once instead of waiting for the next Update that
    // passes its frame test.
    Refresh();
}

// The flag is kept beside the node state because Update uses it to skip work for a hidden timer.
// Showing the timer does not rebuild its text; SetContent or a later Update does that.
void UIOfferViewTimer::SetVisible(bool isVisible) {
    isVisible_ = isVisible;
    NodeActivation::SetActive(timer_, isVisible);
}

// Rebuilds the text only on the frames that IsFrame30 picks, so the string formatting and label
// change do not run on each frame.
void UIOfferViewTimer::Update() {
    if (isVisible_ && FrameCountHelper::IsFrame30())
        Refresh();
}

// Expects a value of zero or more; Refresh clamps it before the call. From one full day upwards,
// the boundary included, the text is made by DaysStr3, and below that it is a clock.
std::string UIOfferViewTimer::TimeText(int64_t remainingSeconds) {
    if (remainingSeconds >= SecondsPerDay) {
        return TimeUtils::DaysStr3(
            std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(remainingSeconds)), true);
    }
    // Hours are the whole quotient, while minutes and seconds are remainders. For 3725 seconds:
    // 3725 / 3600 = 1, 3725 / 60 % 60 = 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05".
    return Ember::Format("{0:00}:{1:00}:{2:00}", remainingSeconds / 3600, remainingSeconds / 60 % 60,
                         remainingSeconds % 60);
}

// Recomputes the remaining time from the cloud clock on each call rather than counting down, so
// skipped frames or a hidden period cause no drift. cooldownTill_ must use the same unit and
// origin as Timestamp, and the difference is treated as seconds.
void UIOfferViewTimer::Refresh() {
    int64_t now = 0;
    if (auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance()))
        now = clock->Timestamp();
    // An end time already passed would give a negative difference; the clamp holds the display at
    // "00:00:00" instead.
    const std::string time = TimeText(std::max<int64_t>(0, cooldownTill_ - now));
    if (singularCaption_) {
        // The caption label serves as storage here. If it has expired, an empty string takes its
        // place and the text starts with the separating space.
        const auto caption = modeCaption_.lock();
        SetText(timerLabel_, (caption ? caption->Text() : std::string()) + " " + time);
    } else {
        SetText(timerLabel_, time);
    }
}

// Each string is the name its field is registered under, independent of the C++ identifier, so
// renaming a field does not require a new string. The table is a function-local static, which
// keeps the returned reference valid after the call; the other Serialized methods follow the same
// pattern.
const Platform::SerializedMembers<UIOfferViewTimer>& UIOfferViewTimer::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewTimer>;
    static const M members{M::Member<&UIOfferViewTimer::timer_>("_timer"),
                           M::Member<&UIOfferViewTimer::modeCaption_>("_modeCaption"),
                           M::Member<&UIOfferViewTimer::timerLabel_>("_timerLabel"),
                           M::Member<&UIOfferViewTimer::singularCaption_>("_singularCaption")};
    return members;
}

// Purchase button slot

UIOfferViewPurchaseButtonRoot::UIOfferViewPurchaseButtonRoot() = default;
UIOfferViewPurchaseButtonRoot::~UIOfferViewPurchaseButtonRoot() = default;

// The click area belongs to the slot, not to the button placed in it, so this one subscription
// goes on working when SetButton swaps the button.
void UIOfferViewPurchaseButtonRoot::Initialize() {
    if (auto area = buttonOffer_.lock())
        area->OnClick.Subscribe([this] { OfferClick(); });
}

// Takes charge of the button node: it stays in the slot until another one, or null, is passed in,
// and is then destroyed. Passing null empties the slot.
void UIOfferViewPurchaseButtonRoot::SetButton(Platform::SceneNode* buttonObject,
                                              std::function<void()> onClick) {
    auto engine = Platform::Engine::Current();
    // The comparison matters when the same node is passed again, for example just to change the
    // callback. Without it the node would be destroyed and then attached to the container.
    if (auto* previous = prevObject_.Get(); previous != nullptr && previous != buttonObject)
        engine->Destroy(*previous);
    // A handle is stored rather than a raw pointer, and the next call goes through Get and tests
    // for null before it destroys anything.
    prevObject_ = buttonObject != nullptr ? buttonObject->Handle() : Platform::NodeHandle();
    if (buttonObject != nullptr) {
        engine->SetParent(*buttonObject, buttonContainer_.Get(), false);
        // Resets the button's own scale to 1 after it moves under the container, so a scale it
        // carried from elsewhere does not stay with it.
        buttonObject->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // The callback is replaced on each call, also when the node is null or unchanged. Passing an
    // empty function therefore leaves the slot with no action, which OfferClick allows for.
    offerClick_ = std::move(onClick);
}

// Toggles button_ only. The node in the slot and the stored callback stay as they are, so the slot
// can be shown again without another SetButton.
void UIOfferViewPurchaseButtonRoot::SetVisible(bool isVisible) {
    NodeActivation::SetActive(button_, isVisible);
}

// The sound and the purchase action have separate conditions: the sound needs an audio service and
// a clip, the action needs a container that is active in the hierarchy and a non-empty callback. A
// click can thus be heard without starting an offer.
void UIOfferViewPurchaseButtonRoot::OfferClick() {
    if (auto audio = FindService<AudioManager>(ServiceLocator::Instance()); audio && clickSound_) {
        audio->PlaySFX(clickSound_);
    }
    // ActiveInHierarchy also takes inactive parents into account, so hiding something above the
    // container is enough to block the callback.
    const auto* container = buttonContainer_.Get();
    if (container != nullptr && container->ActiveInHierarchy() && offerClick_)
        offerClick_();
}

const Platform::SerializedMembers<UIOfferViewPurchaseButtonRoot>&
UIOfferViewPurchaseButtonRoot::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewPurchaseButtonRoot>;
    static const M members{M::Member<&UIOfferViewPurchaseButtonRoot::button_>("_button"),
                           M::Member<&UIOfferViewPurchaseButtonRoot::buttonOffer_>("_buttonOffer"),
                           M::Member<&UIOfferViewPurchaseButtonRoot::buttonContainer_>("_buttonContainer"),
                           M::Member<&UIOfferViewPurchaseButtonRoot::clickSound_>("_clickSound")};
    return members;
}

// Sold marks

UIOfferViewSold::UIOfferViewSold() = default;
UIOfferViewSold::~UIOfferViewSold() = default;

// The caption is optional: unlike the mark, it is tested for null before it is switched.
void UIOfferViewSold::SetSoldStateCaption(bool isSold) {
    if (soldCaption_.Get() != nullptr)
        NodeActivation::SetActive(soldCaption_, isSold);
}

void UIOfferViewSold::SetSoldStateMark(bool isSold) {
    NodeActivation::SetActive(soldMark_, isSold);
}

const Platform::SerializedMembers<UIOfferViewSold>& UIOfferViewSold::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewSold>;
    static const M members{M::Member<&UIOfferViewSold::soldCaption_>("_soldCaption"),
                           M::Member<&UIOfferViewSold::soldMark_>("_soldMark")};
    return members;
}

// Header

UIOfferViewHeader::UIOfferViewHeader() = default;
UIOfferViewHeader::~UIOfferViewHeader() = default;

// Turns the configured text into a style and hands over to the enum overload, so an unknown text
// shows the clean header rather than failing.
void UIOfferViewHeader::SetContent(const std::optional<std::string>& style, const std::string& caption) {
    SetContent(OfferViewStyles::ParseHeader(style), caption);
}

// Sets the state of all the variant nodes on each call, so nothing from the previous style stays
// visible when a card is reused.
void UIOfferViewHeader::SetContent(HeaderStyle style, const std::string& caption) {
    NodeActivation::SetActive(clean_, style == HeaderStyle::Clean);
    // banners_ is on for the three styles other than Clean, which also share one caption label;
    // normal_, highlighted_ and pvp_ then pick the banner.
    NodeActivation::SetActive(banners_, style != HeaderStyle::Clean);
    NodeActivation::SetActive(normal_, style == HeaderStyle::Normal);
    NodeActivation::SetActive(highlighted_, style == HeaderStyle::Highlighted);
    // The particles go with the highlighted banner only.
    NodeActivation::SetActive(particles_, style == HeaderStyle::Highlighted);
    NodeActivation::SetActive(pvp_, style == HeaderStyle::Pvp);
    // Only the label of the chosen layout is written. The other one keeps its old text, and each
    // later call writes the label it is about to use.
    SetText(style == HeaderStyle::Clean ? cleanCaption_ : bannerCaption_, caption);
}

const Platform::SerializedMembers<UIOfferViewHeader>& UIOfferViewHeader::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewHeader>;
    static const M members{M::Member<&UIOfferViewHeader::bannerCaption_>("_bannerCaption"),
                           M::Member<&UIOfferViewHeader::cleanCaption_>("_cleanCaption"),
                           M::Member<&UIOfferViewHeader::particles_>("_particles"),
                           M::Member<&UIOfferViewHeader::banners_>("_banners"),
                           M::Member<&UIOfferViewHeader::normal_>("_normal"),
                           M::Member<&UIOfferViewHeader::highlighted_>("_highlighted"),
                           M::Member<&UIOfferViewHeader::pvp_>("_pvp"),
                           M::Member<&UIOfferViewHeader::clean_>("_clean")};
    return members;
}

// Picture

UIOfferViewImage::UIOfferViewImage() = default;
UIOfferViewImage::~UIOfferViewImage() = default;

// Records the layout as it was authored. It must run before SetImage, which changes the caption's
// offsets and later falls back on the values stored here.
void UIOfferViewImage::Initialize() {
    if (auto image = cleanImage_.lock()) {
        // The size is measured on the clean image, yet SetImage applies it to the extended one as
        // its size when there is no override.
        if (auto rect = RectOf(image->Node()))
            defaultRect_ = rect->GetRect().Size();
    }
    if (auto caption = extendedCaption_.lock()) {
        if (auto rect = RectOf(caption->Node())) {
            // Both offsets are the fixed base from which SetCaptionMargins works. Reading them
            // after margins had been applied would make those margins part of the base.
            captionOffsetMin_ = rect->OffsetMin();
            captionOffsetMax_ = rect->OffsetMax();
        }
    }
}

void UIOfferViewImage::SetImage(std::shared_ptr<const Platform::Sprite> sprite,
                                const std::optional<std::string>& style,
                                const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle) {
    SetImage(std::move(sprite), OfferViewStyles::ParseContent(style), overrideStyle);
}

// Puts the sprite into the image of the chosen layout, shows that layout, then sizes the extended
// image and its caption either from the override or back to the defaults. The override counts only
// for the Extended style.
void UIOfferViewImage::SetImage(std::shared_ptr<const Platform::Sprite> sprite, ImageStyle style,
                                const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle) {
    switch (style) {
        case ImageStyle::Extended:
            // The sprite is moved into one image only; the hidden layout keeps whatever sprite it
            // had.
            if (auto image = extendedImage_.lock())
                image->SetSprite(std::move(sprite));
            break;
        case ImageStyle::Clean:
            if (auto image = cleanImage_.lock())
                image->SetSprite(std::move(sprite));
            break;
        default:
            // Thrown before a node has been switched or resized, so a bad style leaves the
            // previous picture as it was.
            throw Ember::ArgumentException(StyleOutOfRange, "style");
    }
    NodeActivation::SetActive(cleanNode_, style == ImageStyle::Clean);
    NodeActivation::SetActive(extendedNode_, style == ImageStyle::Extended);
    auto extended = extendedImage_.lock();
    auto rect = extended ? RectOf(extended->Node()) : nullptr;
    // An override passed together with Clean lands in the else branch, which resets the extended
    // image although it is hidden. The next extended offer without an override then starts from a
    // neutral layout.
    if (overrideStyle != nullptr && style == ImageStyle::Extended) {
        if (rect) {
            // The configured width and height replace the size outright; they are not added to the
            // default one.
            rect->SetSizeDelta({static_cast<float>(overrideStyle->ImageWidth()),
                                static_cast<float>(overrideStyle->ImageHeigh())});
            extended->Node()->GetTransform().SetLocalRotation(
                Platform::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(overrideStyle->ImageAngle())));
        }
        // Only the right margin comes from the config. The order is left, top, right, bottom, so
        // the padding sits in the third place.
        SetCaptionMargins({0.0f, 0.0f, static_cast<float>(overrideStyle->CounterRightPadding()), 0.0f});
    } else {
        if (rect) {
            // Size, rotation and margins must all be undone here, because the same view can be
            // given a second offer after one that had an override.
            rect->SetSizeDelta(defaultRect_);
            extended->Node()->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
        }
        SetCaptionMargins({});
    }
}

// Margins are left, top, right, bottom in x, y, z, w. They are applied to the offsets saved by
// Initialize and not to the current ones, so repeated calls replace each other instead of adding
// up, and zero margins restore the authored layout.
void UIOfferViewImage::SetCaptionMargins(Platform::Vector4 margins) {
    // Stored before the caption is looked up, so the value is kept even when there is no rect to
    // move.
    captionMargins_ = margins;
    auto caption = extendedCaption_.lock();
    auto rect = caption ? RectOf(caption->Node()) : nullptr;
    if (!rect)
        return;
    // The label has no padding of its own: the margins move the rect's edges inwards.
    rect->SetOffsetMin({captionOffsetMin_.x + margins.x, captionOffsetMin_.y + margins.w});
    // The upper corner moves by subtraction. With a saved maximum of (-10, -5) and margins {0, 0,
    // 20, 0} it becomes (-30, -5), which pulls the right edge in by 20; a later call with zero
    // margins gives (-10, -5) again.
    rect->SetOffsetMax({captionOffsetMax_.x - margins.z, captionOffsetMax_.y - margins.y});
}

// An empty caption hides the label as well as clearing it, so the caption has to be passed again
// to bring it back.
void UIOfferViewImage::SetCaptionExtended(const std::string& caption) {
    NodeActivation::SetActive(extendedCaption_, !caption.empty());
    SetText(extendedCaption_, caption);
}

const Platform::SerializedMembers<UIOfferViewImage>& UIOfferViewImage::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewImage>;
    static const M members{M::Member<&UIOfferViewImage::cleanNode_>("_cleanNode"),
                           M::Member<&UIOfferViewImage::cleanImage_>("_cleanImage"),
                           M::Member<&UIOfferViewImage::extendedNode_>("_extendedNode"),
                           M::Member<&UIOfferViewImage::extendedImage_>("_extendedImage"),
                           M::Member<&UIOfferViewImage::extendedCaption_>("_extendedCaption")};
    return members;
}

// Extra badge

UIOfferViewExtraBadge::UIOfferViewExtraBadge() = default;
UIOfferViewExtraBadge::~UIOfferViewExtraBadge() = default;

// Zero and negative amounts hide the badge and end the call, so the style is looked at only for a
// positive amount.
void UIOfferViewExtraBadge::SetExtraAmount(int32_t amount, ExtraBadgeStyle style) {
    NodeActivation::SetActive(badge_, amount > 0);
    if (amount <= 0)
        return;
    std::string prefix;
    switch (style) {
        case ExtraBadgeStyle::Multiplication:
            prefix = "\u00d7";
            break;
        case ExtraBadgeStyle::Addition:
            prefix = "+";
            break;
        default:
            throw Ember::ArgumentException(StyleOutOfRange, "style");
    }
    // The number and its sign are handed over separately, which leaves the formatting of the
    // amount to the label.
    if (auto label = amount_.lock())
        label->SetContent(amount, prefix);
}

const Platform::SerializedMembers<UIOfferViewExtraBadge>& UIOfferViewExtraBadge::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewExtraBadge>;
    static const M members{M::Member<&UIOfferViewExtraBadge::badge_>("_badge"),
                           M::Member<&UIOfferViewExtraBadge::amount_>("_amount")};
    return members;
}

// Squad card

UIOfferViewSquad::UIOfferViewSquad() = default;
UIOfferViewSquad::~UIOfferViewSquad() = default;

void UIOfferViewSquad::SetHero(const Model::Configs::HeroConfig& heroConfig, int32_t level, int32_t count) {
    if (auto squad = squad_.lock())
        squad->SetContent(heroConfig, level, count);
}

void UIOfferViewSquad::SetTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t level,
                                 int32_t count) {
    if (auto squad = squad_.lock())
        squad->SetContent(troopsConfig, level, count);
}

const Platform::SerializedMembers<UIOfferViewSquad>& UIOfferViewSquad::Serialized() {
    using M = Platform::SerializedMembers<UIOfferViewSquad>;
    static const M members{M::Member<&UIOfferViewSquad::squad_>("_squad")};
    return members;
}

// The one place where the offer views turn a resource config into a sprite. The pointer is passed
// on unchecked, also when it is null.
std::shared_ptr<const Platform::Sprite> OfferSprite(const Model::Configs::ResourceConfig* resource) {
    return ResourcesController::ResourcesManager::Instance().GetSprite(resource);
}

// The shared base

AbstractUIOfferView::AbstractUIOfferView() = default;
AbstractUIOfferView::~AbstractUIOfferView() = default;

// Cooldown mode: the button slot goes away and the countdown takes over. Its counterpart is
// SetModePurchase, and calling either one undoes the other's visibility.
void AbstractUIOfferView::SetModeTimer(const std::string& title, int64_t cooldownTill) {
    if (auto root = buttonRoot_.lock())
        root->SetVisible(false);
    if (auto timer = timer_.lock()) {
        timer->SetVisible(true);
        // SetContent refreshes the text itself, so the countdown shows the right time from the
        // start.
        timer->SetContent(title, cooldownTill);
    }
}

// The timer is hidden whatever the argument is. Passing false therefore leaves the card with
// neither timer nor button slot, as for an offer that can no longer be bought.
void AbstractUIOfferView::SetModePurchase(bool isPurchaseAvailable) {
    if (auto root = buttonRoot_.lock())
        root->SetVisible(isPurchaseAvailable);
    if (auto timer = timer_.lock())
        timer->SetVisible(false);
}

void AbstractUIOfferView::SetButtonPurchase(Platform::SceneNode* buttonObject,
                                            std::function<void()> onClick) {
    if (auto root = buttonRoot_.lock())
        root->SetButton(buttonObject, std::move(onClick));
}

// The mark follows the purchase alone, while the caption also needs the cooldown to be over.
// Bought and on cooldown shows just the mark; bought without a cooldown shows both; not bought
// shows neither.
void AbstractUIOfferView::SetPurchased(bool isPurchased, bool isOnCooldown) {
    auto sold = sold_.lock();
    if (!sold)
        return;
    sold->SetSoldStateCaption(isPurchased && !isOnCooldown);
    sold->SetSoldStateMark(isPurchased);
}

// Picture kinds

UIOfferBankPictureView::UIOfferBankPictureView() = default;
UIOfferBankPictureView::~UIOfferBankPictureView() = default;

void UIOfferBankPictureView::SetHeader(HeaderStyle headerStyle, const std::string& caption) {
    if (auto header = header_.lock())
        header->SetContent(headerStyle, caption);
}

// Unlike the subscription demo view, this looks the sprite up even for a null config.
void UIOfferBankPictureView::SetImage(const Model::Configs::ResourceConfig* resourceConfig,
                                      const std::optional<std::string>& style,
                                      const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle) {
    auto sprite = OfferSprite(resourceConfig);
    if (auto image = image_.lock())
        image->SetImage(std::move(sprite), style, overrideStyle);
}

void UIOfferBankPictureView::SetExtended(const std::string& caption) {
    if (auto image = image_.lock())
        image->SetCaptionExtended(caption);
}

UIOfferBankChestView::UIOfferBankChestView() = default;
UIOfferBankChestView::~UIOfferBankChestView() = default;

// Chest extras are shown as a multiplier; the currency view uses the same badge with a plus sign.
void UIOfferBankChestView::SetExtraAmount(int32_t amount) {
    if (auto badge = extraBadge_.lock())
        badge->SetExtraAmount(amount, ExtraBadgeStyle::Multiplication);
}

UIOfferBankCurrencyView::UIOfferBankCurrencyView() = default;
UIOfferBankCurrencyView::~UIOfferBankCurrencyView() = default;

void UIOfferBankCurrencyView::SetExtraAmount(int32_t amount) {
    if (auto badge = extraBadge_.lock())
        badge->SetExtraAmount(amount, ExtraBadgeStyle::Addition);
}

// Gives the x and y of the emit target, or of the card's own node when no target is set, and drops
// z. With no node at all the result is a value-initialized vector.
Platform::Vector2 UIOfferBankCurrencyView::EmitPosition() const {
    const auto* node = emitTarget_.Get() != nullptr ? emitTarget_.Get() : Node();
    if (node == nullptr)
        return {};
    const auto position = node->GetTransform().Position();
    return {position.x, position.y};
}

// Squad kinds

UIOfferBankSquadView::UIOfferBankSquadView() = default;
UIOfferBankSquadView::~UIOfferBankSquadView() = default;

void UIOfferBankSquadView::SetHeader(HeaderStyle headerStyle, const std::string& caption) {
    if (auto header = header_.lock())
        header->SetContent(headerStyle, caption);
}

UIOfferBankHeroView::UIOfferBankHeroView() = default;
UIOfferBankHeroView::~UIOfferBankHeroView() = default;

// The card is always filled with hero level 1, since a hero offer passes no level of its own.
void UIOfferBankHeroView::SetHero(const Model::Configs::HeroConfig& heroConfig, int32_t amount) {
    if (auto squad = squad_.lock())
        squad->SetHero(heroConfig, 1, amount);
}

UIOfferBankTroopsView::UIOfferBankTroopsView() = default;
UIOfferBankTroopsView::~UIOfferBankTroopsView() = default;

// The level config supplies both the troop and its level. When it has no troop reference the call
// is skipped and the card keeps what it showed before.
void UIOfferBankTroopsView::SetTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig,
                                      int32_t amount) {
    auto squad = squad_.lock();
    if (squad && troopsLevelConfig.TroopIdRef() != nullptr) {
        squad->SetTroops(*troopsLevelConfig.TroopIdRef(), troopsLevelConfig.Level(), amount);
    }
}

// Subscription demo

UIOfferBankSubscriptionDemoView::UIOfferBankSubscriptionDemoView() = default;
UIOfferBankSubscriptionDemoView::~UIOfferBankSubscriptionDemoView() = default;

void UIOfferBankSubscriptionDemoView::SetHeader(HeaderStyle headerStyle, const std::string& caption) {
    if (auto header = header_.lock())
        header->SetContent(headerStyle, caption);
}

void UIOfferBankSubscriptionDemoView::SetImage(
    const Model::Configs::ResourceConfig* resourceConfig, const std::optional<std::string>& style,
    const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle) {
    // A null config skips the lookup and passes a null sprite on, so the layout, size and caption
    // margins are still updated.
    auto sprite = resourceConfig != nullptr ? OfferSprite(resourceConfig) : nullptr;
    if (auto image = image_.lock())
        image->SetImage(std::move(sprite), style, overrideStyle);
}

void UIOfferBankSubscriptionDemoView::SetExtended(const std::string& caption) {
    if (auto image = image_.lock())
        image->SetCaptionExtended(caption);
}

// Skin

UIOfferBankSkinView::UIOfferBankSkinView() = default;
UIOfferBankSkinView::~UIOfferBankSkinView() = default;

// Reads #RGB, #RGBA, #RRGGBB and #RRGGBBAA in either letter case. Anything else, colour names and
// five-digit values included, gives opaque white and never an exception.
Platform::Color UIOfferBankSkinView::ParseHtmlColor(const std::string& text) {
    const Platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    if (text.size() < 2 || text[0] != '#')
        return white;
    std::string hex = text.substr(1);
    // All characters are checked up front, so the std::stoi calls below only ever see hex digits
    // and cannot throw.
    for (char c : hex) {
        // The cast is needed because std::isxdigit is undefined for negative values other than
        // EOF, which a plain char above 127 can be.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return white;
    }
    // Short forms double each digit, and this must come before the alpha step: "#FA0" becomes
    // "FFAA00", then "FFAA00FF", which gives about (1, 0.667, 0, 1).
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char c : hex)
            wide += std::string(2, c);
        hex = wide;
    }
    if (hex.size() == 6)
        hex += "FF";
    if (hex.size() != 8)
        return white;
    // Channel i is the pair of digits at position i * 2, scaled from 0..255 to 0..1; "AA" is 170,
    // and 170 / 255 is about 0.667.
    const auto channel = [&hex](size_t i) {
        return static_cast<float>(std::stoi(hex.substr(i * 2, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

const std::map<std::string, UIOfferBankSkinViewStyle, std::less<>>& UIOfferBankSkinView::Styles() {
    // A function-local static: built once, safe for readers on any thread.
    static const std::map<std::string, UIOfferBankSkinViewStyle, std::less<>> styles = [] {
        std::map<std::string, UIOfferBankSkinViewStyle, std::less<>> table;
        // The values are positional, so they have to follow the declaration order of
        // UIOfferBankSkinViewStyle; reordering its fields would silently swap colours of the same
        // type.
        table["gold"] = {
            ParseHtmlColor("#F1DC7D"),   ParseHtmlColor("#E5AB51"),   ParseHtmlColor("#A8541C"), 0.7f,
            ParseHtmlColor("#C07C00FF"), ParseHtmlColor("#E9D07AFF"), ParseHtmlColor("#A81414"), 0.04f};
        table["silver"] = {
            ParseHtmlColor("#bbc8d0"),   ParseHtmlColor("#98a9b3"), ParseHtmlColor("#FFFFFF"), 0.6f,
            ParseHtmlColor("#9AAFBDFF"), ParseHtmlColor("#C4D1D9"), ParseHtmlColor("#375263"), 0.04f};
        return table;
    }();
    return styles;
}

// A skin uses the clean picture without an override. The style text affects only the colours and
// the caption material, not the picture layout.
void UIOfferBankSkinView::SetSkin(const Model::Configs::ResourceConfig* iconConfig,
                                  const std::string& caption, const std::optional<std::string>& style) {
    auto sprite = OfferSprite(iconConfig);
    if (auto image = image_.lock())
        image->SetImage(std::move(sprite), ImageStyle::Clean, nullptr);
    SetStyle(style);
    SetText(caption_, caption);
}

// Recolours the card from the style table. A missing or unknown style returns early and changes
// nothing, so a reused card keeps the look of its last known style rather than going back to a
// default.
void UIOfferBankSkinView::SetStyle(const std::optional<std::string>& style) {
    if (!style)
        return;
    const auto& styles = Styles();
    const auto found = styles.find(*style);
    if (found == styles.end())
        return;
    const auto& look = found->second;
    if (auto gradient = backgroundGradient_.lock())
        gradient->SetColors(look.BackgroundColor1, look.BackgroundColor2);
    if (auto image = decoline_.lock()) {
        auto color = look.DecolineColor;
        // The alpha parsed from the hex text is overwritten by the separate alpha field, so
        // changing the last two hex digits of this colour has no effect. The ornament below works
        // the same way.
        color.a = look.DecolineAlpha;
        image->SetColor(color);
    }
    if (auto image = ornament_.lock()) {
        auto color = look.OrnamentColor;
        color.a = look.OrnamentAlpha;
        image->SetColor(color);
    }
    // Any style other than "silver" gets the gold material. A new entry in the table would need
    // its own case here if it should look different.
    if (auto label = caption_.lock())
        label->SetMaterial(*style == "silver" ? silverMaterial_ : goldMaterial_);
    if (auto gradient = captionGradient_.lock()) {
        gradient->SetDirection(GradientDirection::TopToBottom);
        gradient->SetColors(look.LuxuryText1, look.LuxuryText2);
    }
}

// Daily

UIOfferDailyView::UIOfferDailyView() = default;
UIOfferDailyView::~UIOfferDailyView() = default;

// The info button only opens the tooltip; its content must already have been supplied through
// SetTooltipInfo.
void UIOfferDailyView::Initialize() {
    if (auto button = infoButton_.lock()) {
        button->OnClick.Subscribe([this] {
            if (auto tooltip = tooltip_.lock())
                tooltip->SetVisibility(true);
        });
    }
}

// The parameters are all int32_t, so the compiler does not notice swapped arguments. Gold and gems
// go through the kilo formatter, while chests and badges are shown as counts such as "×3".
void UIOfferDailyView::SetAmounts(int32_t goldAmount, int32_t gemAmount, int32_t badgesX2Amount,
                                  int32_t epicCount, int32_t legendaryCount) {
    SetText(gold_, NumFormatExtensions::ToStringKilos(goldAmount, 4));
    SetText(gems_, NumFormatExtensions::ToStringKilos(gemAmount, 4));
    SetText(epicChests_, Times(epicCount));
    SetText(legendaryChests_, Times(legendaryCount));
    SetText(badgesX2_, Times(badgesX2Amount));
}

void UIOfferDailyView::SetCaptions(const std::string& caption) {
    SetText(header_, caption);
}

// Fills the tooltip and leaves it closed, even if it was open for earlier content; the info button
// opens it.
void UIOfferDailyView::SetTooltipInfo(const Model::Configs::TroopChestConfig& troopChest1,
                                      const Model::Configs::TroopChestConfig& troopChest2) {
    auto tooltip = tooltip_.lock();
    if (!tooltip)
        return;
    tooltip->SetContent(Localization::Get(UIChestTooltip::DefaultCaptionRoot1), troopChest1, troopChest2);
    tooltip->SetVisibility(false);
}

// The name passed in is ignored: any request gets the same source rect, or null when the source
// has expired.
std::shared_ptr<Platform::RectTransform> UIOfferDailyView::GetTarget(const std::string&) {
    auto source = emitSource_.lock();
    return source ? RectOf(source->Node()) : nullptr;
}

// Beginner bundle

UIOfferBeginnerBundleView::UIOfferBeginnerBundleView() = default;
UIOfferBeginnerBundleView::~UIOfferBeginnerBundleView() = default;

// Troop and hero counts are printed in full, while the other three amounts go through the kilo
// formatter.
void UIOfferBeginnerBundleView::SetAmounts(int32_t goldAmount, int32_t gemAmount, int32_t badgesX2Amount,
                                           int32_t troopsAmount, int32_t heroAmount) {
    SetText(gold_, NumFormatExtensions::ToStringKilos(goldAmount, 4));
    SetText(gems_, NumFormatExtensions::ToStringKilos(gemAmount, 4));
    SetText(badgesX2_, NumFormatExtensions::ToStringKilos(badgesX2Amount, 4));
    SetText(troops_, std::to_string(troopsAmount));
    SetText(heroes_, std::to_string(heroAmount));
}

void UIOfferBeginnerBundleView::SetCaptions(const std::string& caption, const std::string& description) {
    SetText(header_, caption);
    SetText(description_, description);
}

// The buy area and the purchased node are always in opposite states, so exactly one of the two is
// switched on.
void UIOfferBeginnerBundleView::SetPurchased(bool isPurchased) {
    NodeActivation::SetActive(buyContainer_, !isPurchased);
    NodeActivation::SetActive(purchased_, isPurchased);
}

// As in the daily view, the argument plays no part and the result may be null.
std::shared_ptr<Platform::RectTransform> UIOfferBeginnerBundleView::GetTarget(const std::string&) {
    auto source = emitSource_.lock();
    return source ? RectOf(source->Node()) : nullptr;
}

// Subscription

UIOfferSubscriptionView::UIOfferSubscriptionView() = default;
UIOfferSubscriptionView::~UIOfferSubscriptionView() = default;

// The click is raised as an event, so the view does not know what buying means; whoever listens to
// OnOfferClick decides that.
void UIOfferSubscriptionView::Initialize() {
    if (auto button = button_.lock())
        button->OnClick.Subscribe([this] { OnOfferClick.Raise(); });
}

void UIOfferSubscriptionView::SetTitle(const std::string& title) {
    SetText(title_, title);
}

// The numeric value of the style is the index into headerColors_, so the colour list must keep the
// order of the HeaderStyle enum. A style beyond the list leaves both images with their present
// colour.
void UIOfferSubscriptionView::SetHeaderStyle(HeaderStyle style) {
    // The conversion to size_t turns a negative value into a very large one, so the single upper
    // check covers both ends.
    const auto index = static_cast<size_t>(style);
    if (index >= headerColors_.size())
        return;
    if (auto image = headerImage1_.lock())
        image->SetColor(headerColors_[index]);
    if (auto image = headerImage2_.lock())
        image->SetColor(headerColors_[index]);
}

// Switches all effects off before turning one on, so at most one entry runs after a change. A
// value past the end of the list is valid input and simply leaves them all off.
void UIOfferSubscriptionView::SetHeaderVFX(HeaderVFX vfx) {
    for (const auto& node : vfx_)
        NodeActivation::SetActive(node, false);
    const auto index = static_cast<size_t>(vfx);
    if (index < vfx_.size())
        NodeActivation::SetActive(vfx_[index], true);
}

// A discount of 30 shows "30%". Zero or less hides the badge; the caption text is written anyway.
void UIOfferSubscriptionView::SetPriceOff(int32_t amount) {
    NodeActivation::SetActive(discountBadge_, amount > 0);
    SetText(discountCaption_, Ember::Format("{0}%", amount));
}

// Members

#define EMBER_OFFER_VIEW_BASE(T) \
    M::Member<&T::timer_>("_timer"), M::Member<&T::buttonRoot_>("_buttonRoot"), M::Member<&T::sold_>("_sold")

// EMBER_OFFER_VIEW_BASE adds the timer, button slot and sold entries shared by the cards. It
// expands to code that uses M and T, so both aliases must be declared before it.
const Platform::SerializedMembers<UIOfferBankChestView>& UIOfferBankChestView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankChestView>;
    using T = UIOfferBankChestView;
    static const M members{EMBER_OFFER_VIEW_BASE(T), M::Member<&T::extraBadge_>("_extraBadge"),
                           M::Member<&T::header_>("_header"), M::Member<&T::image_>("_image")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankCurrencyView>& UIOfferBankCurrencyView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankCurrencyView>;
    using T = UIOfferBankCurrencyView;
    static const M members{EMBER_OFFER_VIEW_BASE(T), M::Member<&T::extraBadge_>("_extraBadge"),
                           M::Member<&T::header_>("_header"), M::Member<&T::image_>("_image"),
                           M::Member<&T::emitTarget_>("_emitTarget")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankHeroView>& UIOfferBankHeroView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankHeroView>;
    using T = UIOfferBankHeroView;
    static const M members{EMBER_OFFER_VIEW_BASE(T), M::Member<&T::header_>("_header"),
                           M::Member<&T::squad_>("_squad")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankTroopsView>& UIOfferBankTroopsView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankTroopsView>;
    using T = UIOfferBankTroopsView;
    static const M members{EMBER_OFFER_VIEW_BASE(T), M::Member<&T::header_>("_header"),
                           M::Member<&T::squad_>("_squad")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankSubscriptionDemoView>&
UIOfferBankSubscriptionDemoView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankSubscriptionDemoView>;
    using T = UIOfferBankSubscriptionDemoView;
    static const M members{EMBER_OFFER_VIEW_BASE(T), M::Member<&T::header_>("_header"),
                           M::Member<&T::image_>("_image")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankSkinView>& UIOfferBankSkinView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankSkinView>;
    using T = UIOfferBankSkinView;
    // goldMaterial_ and silverMaterial_ are the two materials SetStyle picks from for the caption.
    static const M members{EMBER_OFFER_VIEW_BASE(T),
                           M::Member<&T::image_>("_image"),
                           M::Member<&T::backgroundGradient_>("_backgroundGradient"),
                           M::Member<&T::decoline_>("_decoline"),
                           M::Member<&T::ornament_>("_ornament"),
                           M::Member<&T::caption_>("_caption"),
                           M::Member<&T::captionGradient_>("_captionGradient"),
                           M::Member<&T::goldMaterial_>("_goldMaterial"),
                           M::Member<&T::silverMaterial_>("_silverMaterial")};
    return members;
}

const Platform::SerializedMembers<UIOfferDailyView>& UIOfferDailyView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferDailyView>;
    using T = UIOfferDailyView;
    static const M members{EMBER_OFFER_VIEW_BASE(T),
                           M::Member<&T::gems_>("_gems"),
                           M::Member<&T::gold_>("_gold"),
                           M::Member<&T::legendaryChests_>("_legendaryChests"),
                           M::Member<&T::epicChests_>("_epicChests"),
                           M::Member<&T::badgesX2_>("_badgesX2"),
                           M::Member<&T::header_>("_header"),
                           M::Member<&T::infoButton_>("_infoButton"),
                           M::Member<&T::tooltip_>("_tooltip"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

#undef EMBER_OFFER_VIEW_BASE

const Platform::SerializedMembers<UIOfferBeginnerBundleView>& UIOfferBeginnerBundleView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBeginnerBundleView>;
    using T = UIOfferBeginnerBundleView;
    // This table leaves out the shared timer, button slot and sold entries; the bundle shows its
    // bought state through buyContainer_ and purchased_ instead.
    static const M members{M::Member<&T::gems_>("_gems"),
                           M::Member<&T::gold_>("_gold"),
                           M::Member<&T::troops_>("_troops"),
                           M::Member<&T::heroes_>("_heroes"),
                           M::Member<&T::badgesX2_>("_badgesX2"),
                           M::Member<&T::header_>("_header"),
                           M::Member<&T::description_>("_description"),
                           M::Member<&T::buyContainer_>("_buyContainer"),
                           M::Member<&T::purchased_>("_purchased"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

const Platform::SerializedMembers<UIOfferSubscriptionView>& UIOfferSubscriptionView::Serialized() {
    using M = Platform::SerializedMembers<UIOfferSubscriptionView>;
    using T = UIOfferSubscriptionView;
    // headerColors_ and vfx_ are lists whose order carries meaning: SetHeaderStyle and
    // SetHeaderVFX index them by enum value.
    static const M members{M::Member<&T::title_>("_title"),
                           M::Member<&T::headerImage1_>("_headerImage1"),
                           M::Member<&T::headerImage2_>("_headerImage2"),
                           M::Member<&T::headerColors_>("_headerColors"),
                           M::Member<&T::vfx_>("_vfx"),
                           M::Member<&T::discountBadge_>("_discountBadge"),
                           M::Member<&T::discountCaption_>("_discountCaption"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::buttonContainer_>("_buttonContainer")};
    return members;
}

// May be called repeatedly and from several threads: std::call_once lets one call do the work
// while concurrent ones wait for it. If a registration throws, the flag stays unset and the next
// call tries again from the first type.
void RegisterOfferViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIOfferViewTimer>();
        Platform::ResourceTypes::Register<UIOfferViewPurchaseButtonRoot>();
        Platform::ResourceTypes::Register<UIOfferViewSold>();
        Platform::ResourceTypes::Register<UIOfferViewHeader>();
        Platform::ResourceTypes::Register<UIOfferViewImage>();
        Platform::ResourceTypes::Register<UIOfferViewExtraBadge>();
        Platform::ResourceTypes::Register<UIOfferViewSquad>();
        // AbstractUIOfferView, UIOfferBankPictureView and UIOfferBankSquadView are not in this
        // list; only the concrete cards are, so a new kind of card needs a line of its own here.
        Platform::ResourceTypes::Register<UIOfferBankChestView>();
        Platform::ResourceTypes::Register<UIOfferBankCurrencyView>();
        Platform::ResourceTypes::Register<UIOfferBankHeroView>();
        Platform::ResourceTypes::Register<UIOfferBankTroopsView>();
        Platform::ResourceTypes::Register<UIOfferBankSubscriptionDemoView>();
        Platform::ResourceTypes::Register<UIOfferBankSkinView>();
        Platform::ResourceTypes::Register<UIOfferDailyView>();
        Platform::ResourceTypes::Register<UIOfferBeginnerBundleView>();
        Platform::ResourceTypes::Register<UIOfferSubscriptionView>();
    });
}

}  // namespace Client
