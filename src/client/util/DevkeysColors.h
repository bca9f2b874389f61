#pragma once
// The colour scheme of the developer-menu buttons.

#include <map>
#include <string_view>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/ObjectHandle.h"
#include "platform/ui/Graphic.h"

namespace Client {

enum class DevkeysUIColor {
    Green = 0,
    GreenDark = 1,
    Blue = 2,
    BlueDark = 3,
    BlueDeep = 4,
    BlueDeepDark = 5,
    Gray = 6,
    GrayDark = 7,
    Orange = 8,
    OrangeDark = 9,
    Red = 10,
    RedDark = 11,
    Violet = 12,
    VioletDark = 13,
    Silver = 14,
    Black = 15,
};

class DevkeysColorConstants {
public:
    // Six hexadecimal digits "RRGGBB"; alpha is 1 and bits above red are ignored.
    static Platform::Color FromRGB(std::string_view hex);

    static inline const Platform::Color GreenLight = FromRGB("93ca0c");
    static inline const Platform::Color Green = FromRGB("68891d");
    static inline const Platform::Color GreenDark = FromRGB("3D520E");
    static inline const Platform::Color BlueLight = FromRGB("6cc0c1");
    static inline const Platform::Color Blue = FromRGB("428a8b");
    static inline const Platform::Color BlueDark = FromRGB("1a5555");
    static inline const Platform::Color RedLight = FromRGB("ff3131");
    static inline const Platform::Color Red = FromRGB("8f2929");
    static inline const Platform::Color RedDark = FromRGB("681919");
    static inline const Platform::Color OrangeLight = FromRGB("ffaa00");
    static inline const Platform::Color Orange = FromRGB("946923");
    static inline const Platform::Color OrangeDark = FromRGB("434343");
    static inline const Platform::Color GrayLight = FromRGB("9d9d9d");
    static inline const Platform::Color Gray = FromRGB("5f5f5f");
    static inline const Platform::Color GrayDark = FromRGB("434343");
    static inline const Platform::Color BlueDeepLight = FromRGB("889EFF");
    static inline const Platform::Color BlueDeep = FromRGB("5373FF");
    static inline const Platform::Color BlueDeepDark = FromRGB("3653CF");
    static inline const Platform::Color VioletLight = FromRGB("A300C3");
    static inline const Platform::Color Violet = FromRGB("CD6BE0");
    static inline const Platform::Color VioletDark = FromRGB("8A1B88");
    static inline const Platform::Color Silver = FromRGB("bfbfbf");
    static inline const Platform::Color SilverDark = FromRGB("71706e");
    static inline const Platform::Color Black = FromRGB("070d0d");
    static inline const Platform::Color BlackLight = FromRGB("54626f");
};

// A button's background and border colour.
struct DevkeysButtonColor {
    Platform::Color Background;
    Platform::Color Border;
    friend bool operator==(const DevkeysButtonColor&, const DevkeysButtonColor&) = default;
};

// Recolours a developer-menu button. Nothing in the running game calls SetColor, so buttons
// keep the colours they were authored with.
class DevkeysColorSwitcher : public Platform::Component {
public:
    static const std::map<DevkeysUIColor, DevkeysButtonColor>& ButtonColors();

    void SetImages(Platform::ObjectHandle<Platform::Image> background,
                   Platform::ObjectHandle<Platform::Image> border) {
        background_ = std::move(background);
        border_ = std::move(border);
    }
    DevkeysUIColor CurrentColor() const { return currentColor_; }
    // A missing image is skipped.
    void SetColor(DevkeysUIColor buttonColor);

private:
    Platform::ObjectHandle<Platform::Image> background_;
    Platform::ObjectHandle<Platform::Image> border_;
    DevkeysUIColor currentColor_ = DevkeysUIColor::Blue;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DevkeysColorSwitcher, "Client.DevkeysColorSwitcher")
