#include "client/ui/framework/UIHeroCard.h"

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

UIHeroCard::UIHeroCard() = default;
UIHeroCard::~UIHeroCard() = default;

void UIHeroCard::SetIcon(std::shared_ptr<const Platform::Sprite> icon) {
    icon_ = std::move(icon);
    if (auto image = imageIcon_.lock()) image->SetSprite(icon_);
}

void UIHeroCard::SetName(const std::string& name) {
    name_ = name;
    if (auto caption = captionName_.lock()) caption->SetText(name);
}

void UIHeroCard::SetLevel(int32_t level) {
    level_ = level;
    if (auto caption = captionLevel_.lock()) {
        caption->SetText(std::to_string(level));
        if (caption->Node() != nullptr) Platform::Engine::Current()->SetActive(*caption->Node(), level > 0);
    }
}

const Platform::SerializedMembers<UIHeroCard>& UIHeroCard::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCard>;
    static const M members{M::Member<&UIHeroCard::imageIcon_>("_imageIcon"),
                           M::Member<&UIHeroCard::captionName_>("_captionName"),
                           M::Member<&UIHeroCard::captionLevel_>("_captionLevel")};
    return members;
}

}  // namespace Client
