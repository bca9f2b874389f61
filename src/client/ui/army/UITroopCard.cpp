/*
 * Fills troop cards and answers their clicks. A card takes its look either from a troop config or
 * from a content object, and both routes end in the same found and rarity steps. A click leads to
 * Open, which can show the troop popup, run a stored action, or do both. The summary card is
 * itself a content object: it stores its values first, then passes itself to an inner card that
 * reads them back.
 */
#include "client/ui/army/UITroopCard.h"

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/ui/army/TroopInfoWidgets.h"
#include "client/ui/army/UIPopupTroopInfo.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/render/Audio.h"

namespace Client {

UITroopCard::UITroopCard() = default;
UITroopCard::~UITroopCard() = default;

void UITroopCard::Initialize() {
    // Open looks at the card's state at click time, so content and action may be set before or
    // after this subscription.
    if (auto button = buttonShowTroopInfo_.lock()) button->OnClick.Subscribe([this] { Open(); });
}

// Does not touch openAction_, so an action set earlier still runs after the card is refilled with
// another troop.
void UITroopCard::SetContent(const Model::Configs::TroopsConfig& troopsConfig, bool isFound, bool isDefaultOpenAction,
                             const Model::Configs::RarityConfig* forceRarity) {
    isDefaultOpenAction_ = isDefaultOpenAction;
    // Only the address is kept, so the config must outlive its use by the card. It is stored
    // before the icon check: if that throws, the card already refers to the new troop while still
    // showing the old look.
    troopsConfig_ = &troopsConfig;
    if (troopsConfig.IconRef() == nullptr)
        throw Ember::GameDesignException("No icon for unit " + troopsConfig.Key());
    if (auto image = squadImage_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(troopsConfig.IconRef()));
    SetFound(isFound);
    const auto* rarityRow = forceRarity != nullptr ? forceRarity : troopsConfig.RarityIdRef();
    SetRarityLook(RarityInfo::Instance()->GetRarity(rarityRow));
    if (auto name = squadNameText_.lock()) {
        // A missing name is only logged, unlike a missing icon, which throws. The label is blanked
        // so that a reused card does not show the previous troop's name.
        if (troopsConfig.NameRef() == nullptr) {
            Platform::Engine::Current()->LogWarning("No name for unit '" + troopsConfig.Key() + "'");
            name->SetText("");
        } else {
            name->SetText(troopsConfig.NameRef()->Value());
        }
    }
}

// The action captures content by reference, so content must live until the action is replaced or
// the card is gone. It overwrites any action given to SetOpenAction. The stored config and popup
// flag stay, so a card filled from a config with the flag on still opens that troop's popup too.
void UITroopCard::SetContent(IUITroopCardContent& content) {
    openAction_ = [&content] { content.OnClick(); };
    if (auto image = squadImage_.lock()) image->SetSprite(content.Icon());
    SetFound(content.IsFound());
    SetRarityLook(content.GetRarity());
    if (auto name = squadNameText_.lock()) name->SetText(content.LocalizedName());
}

void UITroopCard::SetFound(bool isFound) {
    if (auto image = squadImage_.lock()) UISquadFoundContents::Instance()->ApplyToImage(*image, isFound);
}

void UITroopCard::SetRarityLook(const Rarity* rarity) {
    // Without a display record the card keeps the colours it already has.
    if (rarity == nullptr) return;
    // Each lock() result lives until this statement ends, which keeps the raw pointers valid
    // during the call. Either one is null if its widget is gone.
    UIHeroCard::ApplyRarityLook(rarity, squadRarityImage_.lock().get(), shadowImage_.lock().get());
    if (auto background = nameBackground_.lock()) background->SetColor(rarity->NameQuadColor);
}

// The two steps are independent, with the popup first. The config check matters because the flag
// can be on before any troop has been set.
void UITroopCard::Open() {
    if (isDefaultOpenAction_ && troopsConfig_ != nullptr) {
        UIManager::Instance()->ActivatePopup<UIPopupTroopInfo>(std::make_shared<UISetupPopupTroopInfo>(troopsConfig_));
    }
    if (openAction_) openAction_();
}

const Platform::SerializedMembers<UITroopCard>& UITroopCard::Serialized() {
    using T = UITroopCard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::squadImage_>("_squadImage"),
                           M::Member<&T::nameBackground_>("_nameBackground"),
                           M::Member<&T::squadNameText_>("_squadNameText"),
                           M::Member<&T::squadRarityImage_>("_squadRarityImage"),
                           M::Member<&T::shadowImage_>("_shadowImage"),
                           M::Member<&T::buttonShowTroopInfo_>("_buttonShowTroopInfo"),
                           M::Member<&T::isDefaultOpenAction_>("_isDefaultOpenAction")};
    return members;
}

// ---- UITroopCardForSummary

UITroopCardForSummary::UITroopCardForSummary() = default;
UITroopCardForSummary::~UITroopCardForSummary() = default;

void UITroopCardForSummary::SetContent(std::shared_ptr<const Platform::Sprite> icon, const Rarity* rarity,
                                       const std::string& localizedName, int32_t stars) {
    // These must be stored before the inner card is filled, because it calls Icon(), GetRarity()
    // and LocalizedName() on this object during that call.
    icon_ = std::move(icon);
    rarity_ = rarity;
    localizedName_ = localizedName;
    if (auto card = uiTroopCard_.lock()) card->SetContent(*this);
    if (auto row = uiStars_.lock()) row->SetStars(stars);
}

// Hiding is immediate. Showing also starts from alpha 0, so a card that was already visible
// vanishes and fades in again.
void UITroopCardForSummary::SetContentVisible(bool isVisible) {
    auto group = canvasGroup_.lock();
    if (!group) return;
    group->SetAlpha(0.0f);
    if (!isVisible) return;
    // The tween's callbacks hold the group weakly, so a running fade does not keep it alive.
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    auto tween = Platform::Tween::To(
        [weak] {
            // A group that is gone reads as 1, the fade's end value.
            auto g = weak.lock();
            return g ? g->Alpha() : 1.0f;
        },
        [weak](float alpha) {
            if (auto g = weak.lock()) g->SetAlpha(alpha);
        },
        1.0f, 0.3f);
    if (Node() != nullptr) tween.SetLink(*Node());
}

void UITroopCardForSummary::PlayApperSound(Platform::AudioSource& source) {
    if (appearAudioClip_) source.PlayOneShot(appearAudioClip_);
}

const Platform::SerializedMembers<UITroopCardForSummary>& UITroopCardForSummary::Serialized() {
    using T = UITroopCardForSummary;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::uiTroopCard_>("_uiTroopCard"), M::Member<&T::canvasGroup_>("_canvasGroup"),
                           M::Member<&T::uiStars_>("_uiStars"), M::Member<&T::appearAudioClip_>("_appearAudioClip")};
    return members;
}

}  // namespace Client
