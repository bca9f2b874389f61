/*
 * Supplies the name tables through which gradient settings and the UI constants asset are
 * described for serialization. Each table is a function-local static, so the references and the
 * span handed out stay valid after the call.
 */
#include "client/config/settings/UIAssets.h"

namespace Client {

// The names are paired with their values explicitly, so reordering the enumerators does not change
// which text means which direction.
std::span<const std::pair<std::string_view, GradientDirection>> SerializedEnumNames(GradientDirection) {
    using E = GradientDirection;
    static constexpr std::pair<std::string_view, E> names[] = {{"TopToBottom", E::TopToBottom},
                                                               {"BottomToTop", E::BottomToTop},
                                                               {"LeftToRight", E::LeftToRight},
                                                               {"RightToLeft", E::RightToLeft}};
    return names;
}

const Platform::SerializedMembers<GradientSettings>& GradientSettings::Serialized() {
    using M = Platform::SerializedMembers<GradientSettings>;
    static const M members{M::Member<&GradientSettings::From>("From"), M::Member<&GradientSettings::To>("To"),
                           M::Member<&GradientSettings::Direction>("Direction")};
    return members;
}

UIConstants::~UIConstants() = default;

const Platform::SerializedMembers<UIConstants>& UIConstants::Serialized() {
    using M = Platform::SerializedMembers<UIConstants>;
    // The text is the field's name in the data, which differs from the C++ member name.
    static const M members{M::Member<&UIConstants::pixel_>("_pixel")};
    return members;
}

}  // namespace Client
