/*
 * Brings three ways of naming an avatar down to one overload, which sets the portrait sprite and
 * has UIPortrait show the rarity on the background and gradient.
 */
#include "client/ui/modes/arena/UIAvatarCommon.h"

#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/economy/AvatarConfig.h"
#include "platform/ui/Graphic.h"

namespace Client::Arena {

UIAvatarCommon::UIAvatarCommon() = default;
UIAvatarCommon::~UIAvatarCommon() = default;

void UIAvatarCommon::SetContent(std::shared_ptr<const Platform::Sprite> sprite,
                                const Model::Configs::AvatarConfig* avatar) {
    if (auto image = imagePortrait_.lock()) image->SetSprite(std::move(sprite));
    // The pointers made by lock() live until the end of this statement, so the raw pointers hold
    // for the whole call. A part that is gone is passed as null.
    UIPortrait::ShowAvatarRarity(avatar, imageBackground_.lock().get(), shadowGradient_.lock().get());
}

// The caller's sprite is kept as given; the id serves only to find the config that decides the
// rarity.
void UIAvatarCommon::SetContent(std::shared_ptr<const Platform::Sprite> sprite, const std::string& avatarId) {
    SetContent(std::move(sprite), ServiceLocator::Instance().GetInstance<IAvatarCollection>()->FindAvatar(avatarId));
}

void UIAvatarCommon::SetContent(const std::string& avatarId) {
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    SetContent(avatars->FindAvatarSprite(avatarId), avatars->FindAvatar(avatarId));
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
