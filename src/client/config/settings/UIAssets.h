#pragma once
// Plain look data the UI shares: gradient settings (painted by the UI framework's gradient
// effect, held by the rarity and style tables) and the UI constants asset.

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Color.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

enum class GradientDirection { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
std::span<const std::pair<std::string_view, GradientDirection>> SerializedEnumNames(GradientDirection);

struct GradientSettings {
    Platform::Color From{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color To{1.0f, 1.0f, 1.0f, 1.0f};
    GradientDirection Direction = GradientDirection::TopToBottom;
    static const Platform::SerializedMembers<GradientSettings>& Serialized();
};

// "SettingsAssetSingletons/UIConstants".
class UIConstants final : public FixedPathSettingsAssetSingleton<UIConstants> {
public:
    ~UIConstants() override;
    // The plain one-pixel sprite that gradients paint over.
    std::shared_ptr<const Platform::Sprite> Pixel() const { return pixel_; }

    std::shared_ptr<const Platform::Sprite> pixel_;
    static const Platform::SerializedMembers<UIConstants>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GradientDirection, "Client.GradientDirection")
EMBER_TYPE_NAME(Client::GradientSettings, "Client.GradientSettings")
EMBER_TYPE_NAME(Client::UIConstants, "Client.UIConstants")
