#pragma once
// A clan's flag: the background tinted with the style's colour, the icon's symbol, and the
// outline in the style's outline colour.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ClanAvatarColorConfig;
class ClanAvatarConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
}

namespace Client {

class UIRadialOutline;

class UIClanFlag final : public UIBase {
public:
    UIClanFlag();
    ~UIClanFlag() override;

    // The colour id comes first: callers pass a clan's AvatarColor, then its Avatar.
    void SetContent(int32_t styleId, int32_t iconId);
    void SetContent(const Model::Configs::ClanAvatarColorConfig& style, const Model::Configs::ClanAvatarConfig& icon);

    static const Platform::SerializedMembers<UIClanFlag>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageFlagBackground_;
    std::weak_ptr<Platform::Image> imageFlagSymbol_;
    std::weak_ptr<UIRadialOutline> radialOutline_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIClanFlag, "Client.UIClanFlag")
