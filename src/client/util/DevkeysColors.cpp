#include "client/util/DevkeysColors.h"

#include "client/util/ColorHelper.h"

namespace Client {

Platform::Color DevkeysColorConstants::FromRGB(std::string_view hex) {
    return ColorHelper::FromHEX(hex);
}

const std::map<DevkeysUIColor, DevkeysButtonColor>& DevkeysColorSwitcher::ButtonColors() {
    using C = DevkeysColorConstants;
    using U = DevkeysUIColor;
    static const std::map<DevkeysUIColor, DevkeysButtonColor> colors{
        {U::Green, {C::Green, C::GreenLight}},
        {U::GreenDark, {C::GreenDark, C::Green}},
        {U::Blue, {C::Blue, C::BlueLight}},
        {U::BlueDark, {C::BlueDark, C::Blue}},
        {U::BlueDeep, {C::BlueDeep, C::BlueDeepLight}},
        {U::BlueDeepDark, {C::BlueDeepDark, C::BlueDeep}},
        {U::Gray, {C::Gray, C::GrayLight}},
        {U::GrayDark, {C::GrayDark, C::Gray}},
        {U::Orange, {C::Orange, C::OrangeLight}},
        {U::OrangeDark, {C::OrangeDark, C::Orange}},
        {U::Red, {C::Red, C::RedLight}},
        {U::RedDark, {C::RedDark, C::Red}},
        {U::Violet, {C::VioletLight, C::Violet}},
        {U::VioletDark, {C::VioletDark, C::Violet}},
        {U::Silver, {C::Silver, C::SilverDark}},
        {U::Black, {C::Black, C::BlackLight}},
    };
    return colors;
}

void DevkeysColorSwitcher::SetColor(DevkeysUIColor buttonColor) {
    currentColor_ = buttonColor;
    const auto found = ButtonColors().find(buttonColor);
    if (found == ButtonColors().end()) {
        return;
    }
    if (Platform::Image* background = background_.Get()) {
        background->SetColor(found->second.Background);
    }
    if (Platform::Image* border = border_.Get()) {
        border->SetColor(found->second.Border);
    }
}

}  // namespace Client
