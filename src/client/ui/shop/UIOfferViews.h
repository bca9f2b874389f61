/*
 * Declares two layers of scene components: small parts that hold handles to a few nodes and
 * labels, and offer views that reach such parts through weak references. Shared wiring sits in
 * bases with protected constructors: AbstractUIOfferView holds the timer, button slot and sold
 * marks, and the picture and squad bases add a header and the content. Constructors take no data;
 * the Serialized() tables describe private fields to the resource system, and content arrives
 * later through the setters. The beginner bundle and the subscription view stand apart, deriving
 * from UIBase directly with labels of their own.
 */
#pragma once
// The passive pictures of bank offers: small composition parts (timer, price button slot,
// sold marks, header, picture, extra badge, squad card) and the view kinds built from them.
// Views show what their controller hands them and never start a purchase.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Forward declarations are enough here because the header uses these types only by pointer, by
// reference or inside smart pointers. A source file that calls into them has to include their own
// headers.
class HeroConfig;
class PlacementOfferBankStyleConfig;
class ResourceConfig;
class TroopChestConfig;
class TroopsConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs
namespace Platform {
class Clip;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Client {

class SimpleGradient;
class UIAmount;
class UIChestTooltip;
class UIComponentBase;
class UISquadView;

// With a fixed int32_t base, a number cast to one of these enums is a valid object even when no
// name exists for it, such as static_cast<ImageStyle>(7). Code that takes a style therefore has to
// cope with values outside the named ones, which is why some setters below can fail with
// ArgumentException.
enum class HeaderStyle : int32_t { Normal = 0, Highlighted = 1, Pvp = 2, Clean = 3 };
enum class ImageStyle : int32_t { Clean = 0, Extended = 1 };
enum class ExtraBadgeStyle : int32_t { Addition = 0, Multiplication = 1 };

// The placement rows' style texts, matched exactly.
struct OfferViewStyles {
    // The text is optional because a placement row may have no style at all, and the parser takes
    // that case itself instead of leaving it to its callers. Exact matching means that a text with
    // other capitals or an extra space is a different text.
    static HeaderStyle ParseHeader(const std::optional<std::string>& text);
    static ImageStyle ParseContent(const std::optional<std::string>& text);
};

// Countdown part with a caption and a time label. It overrides Update, so it does work between
// calls from its view, and what it needs for that (the deadline and the visibility) is kept in
// fields instead of being passed in again.
class UIOfferViewTimer final : public UIBase {
public:
    // The limit between the two forms of TimeText. With 3725 seconds left the clock form reads
    // 01:02:05, and 86399 is the last value that uses it, as 23:59:59; 86400 is the first that
    // takes the letter form.
    static constexpr int64_t SecondsPerDay = 86400;

    UIOfferViewTimer();
    ~UIOfferViewTimer() override;
    // Takes the moment at which the cooldown ends, whereas TimeText takes the seconds still left.
    // Passing one for the other compiles without complaint, as both are int64_t.
    void SetContent(const std::string& caption, int64_t cooldownTill);
    void SetVisible(bool isVisible);
    void Refresh();
    // "{0:00}:{1:00}:{2:00}" below a day, the three-unit letter form from a day on.
    static std::string TimeText(int64_t remainingSeconds);
    static const Platform::SerializedMembers<UIOfferViewTimer>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle timer_;
    std::weak_ptr<Platform::Label> modeCaption_;
    std::weak_ptr<Platform::Label> timerLabel_;
    bool singularCaption_ = false;
    // Starts as false, so visibility has to be set explicitly; giving the timer its content is a
    // separate call.
    bool isVisible_ = false;
    int64_t cooldownTill_ = 0;
};

// The slot for a price button that is built elsewhere. The view supplies the place and the tap
// handling, while the button object and its action come from outside through SetButton.
class UIOfferViewPurchaseButtonRoot final : public UIBase {
public:
    UIOfferViewPurchaseButtonRoot();
    ~UIOfferViewPurchaseButtonRoot() override;
    // Destroys the button placed before and moves this one under the container.
    void SetButton(Platform::SceneNode* buttonObject, std::function<void()> onClick);
    void SetVisible(bool isVisible);
    // The clip is taken by value and moved in, so the slot shares ownership and the sound stays
    // loaded for as long as the slot may play it.
    void SetClickSound(std::shared_ptr<const Platform::Clip> sound) { clickSound_ = std::move(sound); }
    // A tap on the offer: the sound, then the button's action while the button shows.
    void OfferClick();
    // Gives a bare pointer without ownership. Fetch it again when needed instead of storing it,
    // since the handle, not the caller, keeps track of the node.
    Platform::SceneNode* ButtonContainer() const { return buttonContainer_.Get(); }
    static const Platform::SerializedMembers<UIOfferViewPurchaseButtonRoot>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle button_;
    std::weak_ptr<UIComponentBase> buttonOffer_;
    Platform::NodeHandle buttonContainer_;
    std::shared_ptr<const Platform::Clip> clickSound_;
    Platform::NodeHandle prevObject_;
    // Keeps alive whatever the function object captured by value, until the action is replaced or
    // the slot is destroyed. Raw pointers or references captured by the controller must stay valid
    // for that long.
    std::function<void()> offerClick_;
};

// Caption and mark have separate setters, so a view can show one without the other, for instance
// when an offer is bought but comes back after a cooldown.
class UIOfferViewSold final : public Platform::Component {
public:
    UIOfferViewSold();
    ~UIOfferViewSold() override;
    void SetSoldStateCaption(bool isSold);
    void SetSoldStateMark(bool isSold);
    static const Platform::SerializedMembers<UIOfferViewSold>& Serialized();

private:
    Platform::NodeHandle soldCaption_;
    Platform::NodeHandle soldMark_;
};

class UIOfferViewHeader final : public Platform::Component {
public:
    UIOfferViewHeader();
    ~UIOfferViewHeader() override;
    // Two overloads: one for the text from a placement row, one for a caller that already knows
    // the style. An enum class does not convert to a string, so the choice between them is never
    // ambiguous.
    void SetContent(const std::optional<std::string>& style, const std::string& caption);
    void SetContent(HeaderStyle style, const std::string& caption);
    static const Platform::SerializedMembers<UIOfferViewHeader>& Serialized();

private:
    // There are two caption labels because the banner and the clean look are separate nodes, each
    // with its own text. A change to how the caption is written has to consider both.
    std::weak_ptr<Platform::Label> bannerCaption_;
    std::weak_ptr<Platform::Label> cleanCaption_;
    Platform::NodeHandle particles_;
    Platform::NodeHandle banners_;
    Platform::NodeHandle normal_;
    Platform::NodeHandle highlighted_;
    Platform::NodeHandle pvp_;
    Platform::NodeHandle clean_;
};

// Shows an offer's picture in one of two node groups, clean or extended, each with its own image;
// the extended one also has a caption whose rect offsets are kept here.
class UIOfferViewImage final : public UIBase {
public:
    UIOfferViewImage();
    ~UIOfferViewImage() override;
    // The override row is passed as a pointer so that it can be absent; nothing in this class
    // stores it, so it needs to live only for the length of the call.
    void SetImage(std::shared_ptr<const Platform::Sprite> sprite, const std::optional<std::string>& style,
                  const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle);
    // Another value fails with ArgumentException "style is our of valid range".
    void SetImage(std::shared_ptr<const Platform::Sprite> sprite, ImageStyle style,
                  const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle);
    void SetCaptionExtended(const std::string& caption);
    // The extended caption's padding (left, top, right, bottom), applied to its rect's offsets.
    Platform::Vector4 CaptionMargins() const { return captionMargins_; }
    static const Platform::SerializedMembers<UIOfferViewImage>& Serialized();

protected:
    void Initialize() override;

private:
    // Private, so outside code can read the margins through CaptionMargins but not move the
    // caption. Margins and offsets have to change together, which is easier to keep true with a
    // single way in.
    void SetCaptionMargins(Platform::Vector4 margins);

    Platform::NodeHandle cleanNode_;
    std::weak_ptr<Platform::Image> cleanImage_;
    Platform::NodeHandle extendedNode_;
    std::weak_ptr<Platform::Image> extendedImage_;
    std::weak_ptr<Platform::Label> extendedCaption_;
    // These four values belong to each instance and outlast a single SetImage call, so a view that
    // is filled again with another offer still carries them.
    Platform::Vector2 defaultRect_;
    Platform::Vector2 captionOffsetMin_;
    Platform::Vector2 captionOffsetMax_;
    Platform::Vector4 captionMargins_;
};

class UIOfferViewExtraBadge final : public Platform::Component {
public:
    UIOfferViewExtraBadge();
    ~UIOfferViewExtraBadge() override;
    // Shown above 0, prefixed by "×" or "+"; another style with a positive amount fails with
    // ArgumentException "style is our of valid range".
    void SetExtraAmount(int32_t amount, ExtraBadgeStyle style);
    static const Platform::SerializedMembers<UIOfferViewExtraBadge>& Serialized();

private:
    // Badge node and amount are held apart: the node decides whether anything shows, the amount
    // component writes the number. For example 20 reads "+20" with Addition and "×20" with
    // Multiplication, while 0 shows no badge.
    Platform::NodeHandle badge_;
    std::weak_ptr<UIAmount> amount_;
};

// Hero and troops share the one squad_ card, so a second call to either setter addresses the same
// card as the first and does not add another. Configs come by reference, so the caller must have a
// row before calling.
class UIOfferViewSquad final : public Platform::Component {
public:
    UIOfferViewSquad();
    ~UIOfferViewSquad() override;
    void SetHero(const Model::Configs::HeroConfig& heroConfig, int32_t level, int32_t count);
    void SetTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t level, int32_t count);
    static const Platform::SerializedMembers<UIOfferViewSquad>& Serialized();

private:
    std::weak_ptr<UISquadView> squad_;
};

// The sprite of a resource row; a missing row logs "Resource key is not valid!" and gives none.
std::shared_ptr<const Platform::Sprite> OfferSprite(const Model::Configs::ResourceConfig* resource);

// Common base of the bank and daily views, so a controller can handle timer, purchase button and
// purchased state without knowing which kind of offer it shows. The content setters differ by kind
// and are therefore left to the subclasses.
class AbstractUIOfferView : public UIBase {
public:
    ~AbstractUIOfferView() override;
    void SetModeTimer(const std::string& title, int64_t cooldownTill);
    void SetModePurchase(bool isPurchaseAvailable);
    void SetButtonPurchase(Platform::SceneNode* buttonObject, std::function<void()> onClick);
    void SetPurchased(bool isPurchased, bool isOnCooldown);

    // The lock gives a null pointer when the part was never assigned or has been destroyed, so
    // callers have to check before use. Holding the result keeps the part object alive, so keep it
    // for the call and not in a field.
    std::shared_ptr<UIOfferViewTimer> Timer() const { return timer_.lock(); }
    std::shared_ptr<UIOfferViewPurchaseButtonRoot> ButtonRoot() const { return buttonRoot_.lock(); }

protected:
    // Protected, so only a subclass can be created; the resource table and the type name likewise
    // belong to the concrete views.
    AbstractUIOfferView();

    std::weak_ptr<UIOfferViewTimer> timer_;
    std::weak_ptr<UIOfferViewPurchaseButtonRoot> buttonRoot_;
    std::weak_ptr<UIOfferViewSold> sold_;
};

// Header, picture and extra badge: the chest and the currency packs.
class UIOfferBankPictureView : public AbstractUIOfferView {
public:
    ~UIOfferBankPictureView() override;
    void SetHeader(HeaderStyle headerStyle, const std::string& caption);
    // The resource row is a pointer because it may be missing; OfferSprite logs that case and
    // gives no sprite, so a wrong key shows up in the log.
    void SetImage(const Model::Configs::ResourceConfig* resourceConfig,
                  const std::optional<std::string>& style,
                  const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle);
    void SetExtended(const std::string& caption);

protected:
    UIOfferBankPictureView();

    std::weak_ptr<UIOfferViewExtraBadge> extraBadge_;
    std::weak_ptr<UIOfferViewHeader> header_;
    std::weak_ptr<UIOfferViewImage> image_;
};

class UIOfferBankChestView final : public UIOfferBankPictureView {
public:
    UIOfferBankChestView();
    ~UIOfferBankChestView() override;
    // Takes no badge style, unlike the setter of the badge itself. The choice between "+" and "×"
    // thus belongs to the view kind, and its caller cannot get it wrong.
    void SetExtraAmount(int32_t amount);
    static const Platform::SerializedMembers<UIOfferBankChestView>& Serialized();
};

// A currency pack is also the place from which the bought rewards fly. The seven getters answer
// for every reward kind with the same point, so the animation needs no knowledge of which currency
// the pack holds.
class UIOfferBankCurrencyView final : public UIOfferBankPictureView, public IDelayedRewardEmitSource {
public:
    UIOfferBankCurrencyView();
    ~UIOfferBankCurrencyView() override;
    void SetExtraAmount(int32_t amount);
    Platform::Vector2 GetEmitSoftPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitHardPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return EmitPosition(); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return EmitPosition(); }
    static const Platform::SerializedMembers<UIOfferBankCurrencyView>& Serialized();

private:
    // The single source for the getters above. To move the start of the reward animation change
    // this or the emit node, not the separate overrides, or the reward kinds will start from
    // different places.
    Platform::Vector2 EmitPosition() const;
    Platform::NodeHandle emitTarget_;
};

// Shared by the hero and the troops view, which differ in the config they accept but use the same
// header and squad card.
class UIOfferBankSquadView : public AbstractUIOfferView {
public:
    ~UIOfferBankSquadView() override;
    void SetHeader(HeaderStyle headerStyle, const std::string& caption);

protected:
    UIOfferBankSquadView();

    std::weak_ptr<UIOfferViewHeader> header_;
    std::weak_ptr<UIOfferViewSquad> squad_;
};

class UIOfferBankHeroView final : public UIOfferBankSquadView {
public:
    UIOfferBankHeroView();
    ~UIOfferBankHeroView() override;
    // The hero at level 1.
    void SetHero(const Model::Configs::HeroConfig& heroConfig, int32_t amount);
    static const Platform::SerializedMembers<UIOfferBankHeroView>& Serialized();
};

class UIOfferBankTroopsView final : public UIOfferBankSquadView {
public:
    UIOfferBankTroopsView();
    ~UIOfferBankTroopsView() override;
    // The level row's troop at the row's level.
    void SetTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t amount);
    static const Platform::SerializedMembers<UIOfferBankTroopsView>& Serialized();
};

// Offers the same header, image and extended caption calls as UIOfferBankPictureView but does not
// derive from it and has no extra badge. A change to those calls in the picture base does not
// reach this class.
class UIOfferBankSubscriptionDemoView final : public AbstractUIOfferView {
public:
    UIOfferBankSubscriptionDemoView();
    ~UIOfferBankSubscriptionDemoView() override;
    void SetHeader(HeaderStyle headerStyle, const std::string& caption);
    // No sprite when the row is missing.
    void SetImage(const Model::Configs::ResourceConfig* resourceConfig,
                  const std::optional<std::string>& style,
                  const Model::Configs::PlacementOfferBankStyleConfig* overrideStyle);
    void SetExtended(const std::string& caption);
    static const Platform::SerializedMembers<UIOfferBankSubscriptionDemoView>& Serialized();

private:
    std::weak_ptr<UIOfferViewHeader> header_;
    std::weak_ptr<UIOfferViewImage> image_;
};

// One named look of the skin offer. The alphas sit beside their colours and start at 1, so an
// entry that leaves them alone is fully opaque.
struct UIOfferBankSkinViewStyle {
    Platform::Color BackgroundColor1;
    Platform::Color BackgroundColor2;
    Platform::Color DecolineColor;
    float DecolineAlpha = 1.0f;
    Platform::Color LuxuryText1;
    Platform::Color LuxuryText2;
    Platform::Color OrnamentColor;
    float OrnamentAlpha = 1.0f;
};

class UIOfferBankSkinView final : public AbstractUIOfferView {
public:
    UIOfferBankSkinView();
    ~UIOfferBankSkinView() override;
    void SetSkin(const Model::Configs::ResourceConfig* iconConfig, const std::string& caption,
                 const std::optional<std::string>& style);
    // Built once on first use, shared by every skin view; read-only after.
    static const std::map<std::string, UIOfferBankSkinViewStyle, std::less<>>& Styles();
    // "#RGB", "#RRGGBB" or "#RRGGBBAA"; anything else is opaque white.
    static Platform::Color ParseHtmlColor(const std::string& text);
    static const Platform::SerializedMembers<UIOfferBankSkinView>& Serialized();

private:
    // Private because a style is only meant to be applied as part of SetSkin. The text is
    // optional, so a row without a style reaches this point as well.
    void SetStyle(const std::optional<std::string>& style);

    std::weak_ptr<UIOfferViewImage> image_;
    std::weak_ptr<SimpleGradient> backgroundGradient_;
    std::weak_ptr<Platform::Image> decoline_;
    std::weak_ptr<Platform::Image> ornament_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<SimpleGradient> captionGradient_;
    std::string goldMaterial_;
    std::string silverMaterial_;
};

// The daily offer keeps the common timer, button and sold parts but writes its amounts into its
// own labels. It also tells the reward animation where each currency has to land.
class UIOfferDailyView final : public AbstractUIOfferView, public IHasEmulatedCurrencyTarget {
public:
    UIOfferDailyView();
    ~UIOfferDailyView() override;
    void SetAmounts(int32_t goldAmount, int32_t gemAmount, int32_t badgesX2Amount, int32_t epicCount,
                    int32_t legendaryCount);
    void SetCaptions(const std::string& caption);
    // Takes both chests in one call, because a single tooltip_ serves the pair.
    void SetTooltipInfo(const Model::Configs::TroopChestConfig& troopChest1,
                        const Model::Configs::TroopChestConfig& troopChest2);
    // Looks up the landing place by a text key. The result can be null, so the caller has to be
    // ready for a key without a target.
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    // Empty on purpose of the interface: the view has to implement the callback but has nothing to
    // update when a flying piece lands.
    void OnPieceCompleted(const std::optional<std::string>&) override {}
    std::shared_ptr<UIDelayedRewardEmitSource> EmitSource() const { return emitSource_.lock(); }
    std::shared_ptr<UIChestTooltip> Tooltip() const { return tooltip_.lock(); }
    static const Platform::SerializedMembers<UIOfferDailyView>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> gems_;
    std::weak_ptr<Platform::Label> gold_;
    std::weak_ptr<Platform::Label> legendaryChests_;
    std::weak_ptr<Platform::Label> epicChests_;
    std::weak_ptr<Platform::Label> badgesX2_;
    std::weak_ptr<Platform::Label> header_;
    std::weak_ptr<UIComponentBase> infoButton_;
    std::weak_ptr<UIChestTooltip> tooltip_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

// Not an AbstractUIOfferView, so it has no timer part and cannot be passed where the common base
// is expected. It shows the purchased state with its own purchased_ node.
class UIOfferBeginnerBundleView final : public UIBase, public IHasEmulatedCurrencyTarget {
public:
    UIOfferBeginnerBundleView();
    ~UIOfferBeginnerBundleView() override;
    void SetAmounts(int32_t goldAmount, int32_t gemAmount, int32_t badgesX2Amount, int32_t troopsAmount,
                    int32_t heroAmount);
    void SetCaptions(const std::string& caption, const std::string& description);
    void SetPurchased(bool isPurchased);
    Platform::SceneNode* PurchaseButtonRoot() const { return buyContainer_.Get(); }
    std::shared_ptr<UIDelayedRewardEmitSource> EmitSource() const { return emitSource_.lock(); }
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>&) override {}
    static const Platform::SerializedMembers<UIOfferBeginnerBundleView>& Serialized();

private:
    std::weak_ptr<Platform::Label> gems_;
    std::weak_ptr<Platform::Label> gold_;
    std::weak_ptr<Platform::Label> troops_;
    std::weak_ptr<Platform::Label> heroes_;
    std::weak_ptr<Platform::Label> badgesX2_;
    std::weak_ptr<Platform::Label> header_;
    std::weak_ptr<Platform::Label> description_;
    Platform::NodeHandle buyContainer_;
    Platform::NodeHandle purchased_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

class UIOfferSubscriptionView final : public UIBase {
public:
    // Inside this class the name HeaderStyle means this enum and hides Client::HeaderStyle.
    // Outside code has to write UIOfferSubscriptionView::HeaderStyle, and the two do not convert
    // into each other.
    enum class HeaderStyle : int32_t { Style1 = 0, Style2 = 1, Style3 = 2 };
    enum class HeaderVFX : int32_t { None = 0, VFX = 1 };

    UIOfferSubscriptionView();
    ~UIOfferSubscriptionView() override;
    void SetTitle(const std::string& title);
    void SetHeaderStyle(HeaderStyle style);
    void SetHeaderVFX(HeaderVFX vfx);
    void SetPriceOff(int32_t amount);
    Platform::SceneNode* PurchaseButtonRoot() const { return buttonContainer_.Get(); }
    // The view only reports the tap; whoever subscribes decides what follows. Subscribers have to
    // drop out before they are destroyed if the view can outlive them.
    UIEvent<> OnOfferClick;
    static const Platform::SerializedMembers<UIOfferSubscriptionView>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<Platform::Image> headerImage1_;
    std::weak_ptr<Platform::Image> headerImage2_;
    // The colours and effect nodes are lists whose length comes from the data and not from the
    // enums. Adding a style or effect value therefore needs a matching entry in the list, and an
    // index has to stay below size().
    std::vector<Platform::Color> headerColors_;
    std::vector<Platform::NodeHandle> vfx_;
    Platform::NodeHandle discountBadge_;
    std::weak_ptr<Platform::Label> discountCaption_;
    std::weak_ptr<UIComponentBase> button_;
    Platform::NodeHandle buttonContainer_;
};

// Registers the parts and views with the resource store.
void RegisterOfferViewTypes();

}  // namespace Client

// The macros stand outside the namespace and so need full names. Each concrete part and view has
// an entry, while the three bases with protected constructors have none; a new view needs its line
// here as well as its registration.
EMBER_TYPE_NAME(Client::UIOfferViewTimer, "Client.UIOfferViewTimer")
EMBER_TYPE_NAME(Client::UIOfferViewPurchaseButtonRoot, "Client.UIOfferViewPurchaseButtonRoot")
EMBER_TYPE_NAME(Client::UIOfferViewSold, "Client.UIOfferViewSold")
EMBER_TYPE_NAME(Client::UIOfferViewHeader, "Client.UIOfferViewHeader")
EMBER_TYPE_NAME(Client::UIOfferViewImage, "Client.UIOfferViewImage")
EMBER_TYPE_NAME(Client::UIOfferViewExtraBadge, "Client.UIOfferViewExtraBadge")
EMBER_TYPE_NAME(Client::UIOfferViewSquad, "Client.UIOfferViewSquad")
EMBER_TYPE_NAME(Client::UIOfferBankChestView, "Client.UIOfferBankChestView")
EMBER_TYPE_NAME(Client::UIOfferBankCurrencyView, "Client.UIOfferBankCurrencyView")
EMBER_TYPE_NAME(Client::UIOfferBankHeroView, "Client.UIOfferBankHeroView")
EMBER_TYPE_NAME(Client::UIOfferBankTroopsView, "Client.UIOfferBankTroopsView")
EMBER_TYPE_NAME(Client::UIOfferBankSubscriptionDemoView, "Client.UIOfferBankSubscriptionDemoView")
EMBER_TYPE_NAME(Client::UIOfferBankSkinView, "Client.UIOfferBankSkinView")
EMBER_TYPE_NAME(Client::UIOfferDailyView, "Client.UIOfferDailyView")
EMBER_TYPE_NAME(Client::UIOfferBeginnerBundleView, "Client.UIOfferBeginnerBundleView")
EMBER_TYPE_NAME(Client::UIOfferSubscriptionView, "Client.UIOfferSubscriptionView")
