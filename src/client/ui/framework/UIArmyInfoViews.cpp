/*
 * Fills the army info panels: a count with an optional collection bonus, and a variant that adds a
 * player's name and portrait. The bonus texts go through the base view to a container component,
 * which is shown only if the caller asks for it and the hero collection is available. The portrait
 * variant takes an avatar id, looks up the sprite, and derives the background and shadow colours
 * from the rarity of the unit that avatar requires. Missing labels and images are skipped, so a
 * layout may leave parts out.
 */
#include "client/ui/framework/UIArmyInfoViews.h"

#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"
#include "config/battle/RarityConfig.h"
#include "meta/army/HeroCollectionService.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

UIArmyInfoComponentCollectionBonus::UIArmyInfoComponentCollectionBonus() = default;
UIArmyInfoComponentCollectionBonus::~UIArmyInfoComponentCollectionBonus() = default;

void UIArmyInfoComponentCollectionBonus::SetParts(const std::shared_ptr<Platform::Label>& damage,
                                                  const std::shared_ptr<Platform::Label>& health) {
    collectionBonusDmg_ = damage;
    collectionBonusHp_ = health;
}

// Writes the texts as given; the percent signs are already added by
// UIArmyInfoView::SetCollectionBonus.
void UIArmyInfoComponentCollectionBonus::SetContent(const std::string& bonusDmg, const std::string& bonusHp) {
    if (auto label = collectionBonusDmg_.lock()) label->SetText(bonusDmg);
    if (auto label = collectionBonusHp_.lock()) label->SetText(bonusHp);
}

const Platform::SerializedMembers<UIArmyInfoComponentCollectionBonus>& UIArmyInfoComponentCollectionBonus::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoComponentCollectionBonus>;
    static const M members{M::Member<&UIArmyInfoComponentCollectionBonus::collectionBonusDmg_>("_collectionBonusDmg"),
                           M::Member<&UIArmyInfoComponentCollectionBonus::collectionBonusHp_>("_collectionBonusHp")};
    return members;
}

UIArmyInfoView::UIArmyInfoView() = default;
UIArmyInfoView::~UIArmyInfoView() = default;

void UIArmyInfoView::SetParts(const std::shared_ptr<Platform::Label>& caption,
                              const std::shared_ptr<UIArmyInfoComponentCollectionBonus>& bonusContainer) {
    caption_ = caption;
    bonusContainer_ = bonusContainer;
}

// The flag picks the number format only: with it the shared formatter sets the text, without it
// 12500 is written plainly as 12500.
void UIArmyInfoView::SetCount(int32_t count, bool isLeadingSpaces) {
    if (auto caption = caption_.lock())
        caption->SetText(isLeadingSpaces ? NumFormatExtensions::ToStringLeadingSpaces(count) : std::to_string(count));
}

void UIArmyInfoView::SetCollectionBonus(bool isVisible, const std::string& bonusDmg, const std::string& bonusHp) {
    auto container = bonusContainer_.lock();
    if (!container) return;
    // The service is asked only when the caller wants the bonus visible, so a call with false
    // works without it being registered.
    const bool available =
        isVisible && ServiceLocator::Instance().GetInstance<Meta::Managers::HeroCollectionService>()->IsAvailable();
    container->SetVisibility(available);
    // The texts are given without a unit: "12" and "8" become "12%" and "8%". When the bonus is
    // hidden, the old texts stay in the labels unseen.
    if (available) container->SetContent(bonusDmg + "%", bonusHp + "%");
}

// Builds the member table for a given view type, with one static table per T. The table type
// depends on T, so the template keyword is required before Member.
template <typename T>
const Platform::SerializedMembers<T>& UIArmyInfoView::Members() {
    using M = Platform::SerializedMembers<T>;
    static const M members{M::template Member<&T::caption_>("_caption"),
                           M::template Member<&T::bonusContainer_>("_bonusContainer")};
    return members;
}

const Platform::SerializedMembers<UIArmyInfoView>& UIArmyInfoView::Serialized() { return Members<UIArmyInfoView>(); }

UIArmyInfoViewPortrait::UIArmyInfoViewPortrait() = default;
UIArmyInfoViewPortrait::~UIArmyInfoViewPortrait() = default;

void UIArmyInfoViewPortrait::SetPortraitParts(const std::shared_ptr<Platform::Image>& portrait,
                                              const std::shared_ptr<Platform::Label>& name,
                                              const std::shared_ptr<Platform::Image>& rarityBackground,
                                              const std::shared_ptr<Platform::Image>& shadow) {
    imagePortrait_ = portrait;
    captionPlayerName_ = name;
    imagePortraitBackgroundRarity_ = rarityBackground;
    imagePortraitBackgroundShadow_ = shadow;
}

// One avatar id drives both steps, so the picture and its colours can't come from different
// avatars.
void UIArmyInfoViewPortrait::SetPortrait(const std::string& avatarId) {
    LoadAvatar(avatarId);
    SetPortraitRarity(avatarId);
}

void UIArmyInfoViewPortrait::LoadAvatar(const std::string& avatarId) {
    auto image = imagePortrait_.lock();
    if (!image) return;
    image->SetSprite(ServiceLocator::Instance().GetInstance<IAvatarCollection>()->FindAvatarSprite(avatarId));
}

void UIArmyInfoViewPortrait::SetPortraitRarity(const std::string& avatarId) {
    const auto* avatar = ServiceLocator::Instance().GetInstance<IAvatarCollection>()->FindAvatar(avatarId);
    const Model::Configs::RarityConfig* row = nullptr;
    // The rarity belongs to the unit the avatar requires. An unknown avatar, or one that requires
    // no unit, takes the "common" row instead.
    if (avatar != nullptr && avatar->RequiredUnitIdRef() != nullptr) {
        row = avatar->RequiredUnitIdRef()->RarityIdRef();
    } else {
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        // Starts as null so that a table without that row leaves a defined value for the lookup
        // below.
        Model::Configs::RarityConfig* common = nullptr;
        configs->RarityTable()->TryGetValue("common", common);
        row = common;
    }
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(row);
    // Without a look for the rarity, the background and shadow keep the colours they had.
    if (rarity == nullptr) return;
    // The temporary from lock() lives until the end of this statement, so the image can't vanish
    // during the call. The raw pointer is null if the image is already gone.
    SimpleGradient::SetGradientToImage(imagePortraitBackgroundRarity_.lock().get(), rarity->GradientBackgroundColor);
    if (auto shadow = imagePortraitBackgroundShadow_.lock()) {
        // The gradient component is added on the first call and found again on later ones, so
        // repeated portraits don't stack effects on the node.
        auto gradient = shadow->Node()->GetComponent<SimpleGradient>();
        if (!gradient) {
            gradient = std::make_shared<SimpleGradient>();
            Platform::Engine::Current()->AddComponent(*shadow->Node(), gradient);
        }
        // Only alpha differs between the two ends, so the shadow fades without shifting in hue:
        // (0.2, 0.1, 0.4, 0.8) is paired with (0.2, 0.1, 0.4, 0).
        Platform::Color clear = rarity->ShadowColor;
        clear.a = 0.0f;
        gradient->SetColors(clear, rarity->ShadowColor);
    }
}

void UIArmyInfoViewPortrait::SetPlayerName(const std::string& playerName) {
    if (auto label = captionPlayerName_.lock()) label->SetText(playerName);
}

const Platform::SerializedMembers<UIArmyInfoViewPortrait>& UIArmyInfoViewPortrait::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoViewPortrait>;
    // The caption and bonus container belong to the base view and are listed again, since this
    // table stands on its own. A member added to the base table must be added here as well.
    static const M members{
        M::Member<&UIArmyInfoViewPortrait::caption_>("_caption"),
        M::Member<&UIArmyInfoViewPortrait::bonusContainer_>("_bonusContainer"),
        M::Member<&UIArmyInfoViewPortrait::imagePortrait_>("_imagePortrait"),
        M::Member<&UIArmyInfoViewPortrait::captionPlayerName_>("_captionPlayerName"),
        M::Member<&UIArmyInfoViewPortrait::imagePortraitBackgroundRarity_>("_imagePortraitBackgroundRarity"),
        M::Member<&UIArmyInfoViewPortrait::imagePortraitBackgroundShadow_>("_imagePortraitBackgroundShadow")};
    return members;
}

}  // namespace Client
