/*
 * Draws a clan's flag from two server ids by finding their config rows and passing these to the
 * second SetContent, which colours and fills the parts. Both rows are found before anything is
 * drawn, so an unknown id throws and leaves the flag as it was.
 */
#include "client/ui/clans/UIClanFlag.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanAvatarColorConfig.h"
#include "config/economy/ClanAvatarConfig.h"
#include "platform/ui/Graphic.h"

namespace Client {

UIClanFlag::UIClanFlag() = default;
UIClanFlag::~UIClanFlag() = default;

void UIClanFlag::SetContent(int32_t styleId, int32_t iconId) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const Model::Configs::ClanAvatarColorConfig* style = nullptr;
    // The rows are matched by their server id field rather than by the table's key, so they are
    // searched one by one and the first match wins.
    for (const auto& [key, row] : *configs->ClanAvatarColorTable()) {
        if (row->ServerAvatarColorId() == styleId) {
            style = row;
            break;
        }
    }
    if (style == nullptr) throw Ember::ArgumentException(Ember::Format("Style {0} is not found", styleId));
    const Model::Configs::ClanAvatarConfig* icon = nullptr;
    for (const auto& [key, row] : *configs->ClanAvatarTable()) {
        if (row->ServerAvatarId() == iconId) {
            icon = row;
            break;
        }
    }
    if (icon == nullptr) throw Ember::ArgumentException(Ember::Format("Icon {0} is not found", iconId));
    SetContent(*style, *icon);
}

void UIClanFlag::SetContent(const Model::Configs::ClanAvatarColorConfig& style,
                            const Model::Configs::ClanAvatarConfig& icon) {
    // Each part is optional: one that is missing is skipped and the others are still drawn.
    if (auto background = imageFlagBackground_.lock()) {
        background->SetColor(ColorStructureConfigExtensions::ToEngineColor(style.ColorCode()));
    }
    if (auto symbol = imageFlagSymbol_.lock()) {
        // The sprite service is asked only when there is a symbol to put the sprite on.
        auto sprites = ServiceLocator::Instance().GetInstance<BundlesSpriteService>();
        symbol->SetSprite(sprites->LoadSprite(icon.IconIdRef()));
    }
    if (auto outline = radialOutline_.lock()) {
        outline->SetContent(ColorStructureConfigExtensions::ToEngineColor(style.ColorOutlineCode()));
    }
}

// The table is built on the first call and shared by all flags.
const Platform::SerializedMembers<UIClanFlag>& UIClanFlag::Serialized() {
    using T = UIClanFlag;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imageFlagBackground_>("_imageFlagBackground"),
                           M::Member<&T::imageFlagSymbol_>("_imageFlagSymbol"),
                           M::Member<&T::radialOutline_>("_radialOutline")};
    return members;
}

}  // namespace Client
