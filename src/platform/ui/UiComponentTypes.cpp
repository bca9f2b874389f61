// The serialised members of the UI components, so templates can hold UI trees.

#include <span>
#include <string_view>
#include <utility>

#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform {

std::span<const std::pair<std::string_view, RenderMode>> SerializedEnumNames(RenderMode) {
    static constexpr std::pair<std::string_view, RenderMode> names[]{
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace}};
    return names;
}

std::span<const std::pair<std::string_view, Image::Type>> SerializedEnumNames(Image::Type) {
    static constexpr std::pair<std::string_view, Image::Type> names[]{
        {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
    return names;
}

std::span<const std::pair<std::string_view, Image::FillMethod>> SerializedEnumNames(Image::FillMethod) {
    static constexpr std::pair<std::string_view, Image::FillMethod> names[]{
        {"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
        {"Radial90", Image::FillMethod::Radial90},     {"Radial180", Image::FillMethod::Radial180},
        {"Radial360", Image::FillMethod::Radial360}};
    return names;
}

const SerializedMembers<RectTransform>& RectTransform::Serialized() {
    using M = SerializedMembers<RectTransform>;
    static const M members{M::Member<&RectTransform::anchorMin_>("anchorMin"),
                           M::Member<&RectTransform::anchorMax_>("anchorMax"),
                           M::Member<&RectTransform::pivot_>("pivot"),
                           M::Member<&RectTransform::anchoredPosition_>("anchoredPosition"),
                           M::Member<&RectTransform::sizeDelta_>("sizeDelta")};
    return members;
}

const SerializedMembers<Canvas>& Canvas::Serialized() {
    using M = SerializedMembers<Canvas>;
    static const M members{M::Member<&Canvas::mode_>("renderMode"), M::Member<&Canvas::camera_>("worldCamera"),
                           M::Member<&Canvas::planeDistance_>("planeDistance"),
                           M::Member<&Canvas::sortingOrder_>("sortingOrder"),
                           M::Member<&Canvas::overrideSorting_>("overrideSorting")};
    return members;
}

const SerializedMembers<CanvasScaler>& CanvasScaler::Serialized() {
    using M = SerializedMembers<CanvasScaler>;
    static const M members{M::Member<&CanvasScaler::reference_>("referenceResolution"),
                           M::Member<&CanvasScaler::match_>("matchWidthOrHeight")};
    return members;
}

const SerializedMembers<CanvasGroup>& CanvasGroup::Serialized() {
    using M = SerializedMembers<CanvasGroup>;
    static const M members{M::Member<&CanvasGroup::alpha_>("alpha"),
                           M::Member<&CanvasGroup::interactable_>("interactable"),
                           M::Member<&CanvasGroup::blocksRaycasts_>("blocksRaycasts"),
                           M::Member<&CanvasGroup::ignoreParentGroups_>("ignoreParentGroups")};
    return members;
}

const SerializedMembers<RectMask2D>& RectMask2D::Serialized() {
    static const SerializedMembers<RectMask2D> members(std::initializer_list<MemberDeclaration>{});
    return members;
}

const SerializedMembers<Image>& Image::Serialized() {
    using M = SerializedMembers<Image>;
    static const M members{M::Member<&Image::sprite_>("sprite"),
                           M::Member<&Image::color_>("color"),
                           M::Member<&Image::material_>("material"),
                           M::Member<&Image::raycastTarget_>("raycastTarget"),
                           M::Member<&Image::type_>("type"),
                           M::Member<&Image::fillMethod_>("fillMethod"),
                           M::Member<&Image::fillAmount_>("fillAmount")};
    return members;
}

const SerializedMembers<RawImage>& RawImage::Serialized() {
    using M = SerializedMembers<RawImage>;
    static const M members{M::Member<&RawImage::texture_>("texture"), M::Member<&RawImage::color_>("color"),
                           M::Member<&RawImage::material_>("material"),
                           M::Member<&RawImage::raycastTarget_>("raycastTarget")};
    return members;
}

const SerializedMembers<Button>& Button::Serialized() {
    using M = SerializedMembers<Button>;
    static const M members{M::Member<&Button::interactable_>("interactable")};
    return members;
}

const SerializedMembers<Toggle>& Toggle::Serialized() {
    using M = SerializedMembers<Toggle>;
    static const M members{M::Member<&Toggle::interactable_>("interactable"), M::Member<&Toggle::isOn_>("isOn"),
                           M::Member<&Toggle::group_>("group")};
    return members;
}

const SerializedMembers<ToggleGroup>& ToggleGroup::Serialized() {
    using M = SerializedMembers<ToggleGroup>;
    static const M members{M::Member<&ToggleGroup::allowSwitchOff_>("allowSwitchOff")};
    return members;
}

void RegisterPlatformUiComponentTypes() {
    ResourceTypes::Register<RectTransform>();
    ResourceTypes::Register<Canvas>();
    ResourceTypes::Register<CanvasScaler>();
    ResourceTypes::Register<CanvasGroup>();
    ResourceTypes::Register<RectMask2D>();
    ResourceTypes::Register<Image>();
    ResourceTypes::Register<RawImage>();
    ResourceTypes::Register<Button>();
    ResourceTypes::Register<Toggle>();
    ResourceTypes::Register<ToggleGroup>();
}

}  // namespace Platform
