#include "client/ui/modes/arena/UIAvatarCommon.h"

#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/AvatarConfig.h"
#include "platform/ui/Graphic.h"

namespace Client::Arena {

UIAvatarCommon::UIAvatarCommon() = default;
UIAvatarCommon::~UIAvatarCommon() = default;

void UIAvatarCommon::SetContent(std::shared_ptr<const Platform::Sprite> sprite,
                                const Model::Configs::AvatarConfig* avatar) {
    if (auto image = imagePortrait_.lock()) image->SetSprite(std::move(sprite));
    ShowRarity(avatar, imageBackground_, shadowGradient_);
}

void UIAvatarCommon::SetContent(std::shared_ptr<const Platform::Sprite> sprite, const std::string& avatarId) {
    SetContent(std::move(sprite), ServiceLocator::Instance().GetInstance<IAvatarCollection>()->FindAvatar(avatarId));
}

void UIAvatarCommon::SetContent(const std::string& avatarId) {
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    SetContent(avatars->FindAvatarSprite(avatarId), avatars->FindAvatar(avatarId));
}

void UIAvatarCommon::ShowRarity(const Model::Configs::AvatarConfig* avatar,
                                const std::weak_ptr<Platform::Image>& background,
                                const std::weak_ptr<SimpleGradient>& shadow) {
    const Model::Configs::RarityConfig* row = nullptr;
    if (avatar != nullptr && avatar->RequiredUnitIdRef() != nullptr) {
        row = avatar->RequiredUnitIdRef()->RarityIdRef();
    } else if (auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()) {
        Model::Configs::RarityConfig* common = nullptr;
        if (auto* table = configs->RarityTable()) table->TryGetValue("common", common);
        row = common;
    }
    const Rarity* look = RarityInfo::Instance()->GetRarity(row);
    if (look == nullptr) return;
    SimpleGradient::SetGradientToImage(background.lock().get(), look->GradientBackgroundColor);
    if (auto gradient = shadow.lock()) {
        Platform::Color clear = look->ShadowColor;
        clear.a = 0.0f;
        gradient->SetColors(clear, look->ShadowColor);
    }
}

const Platform::SerializedMembers<UIAvatarCommon>& UIAvatarCommon::Serialized() {
    using T = UIAvatarCommon;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imagePortrait_>("_imagePortrait"),
                           M::Member<&T::imageBackground_>("_imageBackground"),
                           M::Member<&T::shadowGradient_>("_shadowGradient")};
    return members;
}

}  // namespace Client::Arena
