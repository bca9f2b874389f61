// The serialised members of the UI components, so templates can hold UI trees.

#include <span>
#include <string_view>
#include <utility>

#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// The argument's value is not read; its type alone picks the overload. The strings are written by
// hand, so renaming an enumerator leaves its text unchanged, and a new enumerator has no name
// until a pair is added here.
std::span<const std::pair<std::string_view, RenderMode>> SerializedEnumNames(RenderMode) {
    // The span returned below only points at this array. Being static, the array outlives the
    // call; an ordinary local would be gone before the caller read the span. The other name tables
    // here follow the same pattern.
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


// Three rows by three columns give nine pairs, one row to a line. The row comes first in each
// name, as in "LowerRight".
std::span<const std::pair<std::string_view, Alignment>> SerializedEnumNames(Alignment) {
    static constexpr std::pair<std::string_view, Alignment> names[]{
        {"UpperLeft", Alignment::UpperLeft},     {"UpperCenter", Alignment::UpperCenter}, {"UpperRight", Alignment::UpperRight},
        {"MiddleLeft", Alignment::MiddleLeft},   {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
        {"LowerLeft", Alignment::LowerLeft},     {"LowerCenter", Alignment::LowerCenter}, {"LowerRight", Alignment::LowerRight}};
    return names;
}

std::span<const std::pair<std::string_view, TextOverflow>> SerializedEnumNames(TextOverflow) {
    static constexpr std::pair<std::string_view, TextOverflow> names[]{
        {"Overflow", TextOverflow::Overflow}, {"Truncate", TextOverflow::Truncate}, {"Ellipsis", TextOverflow::Ellipsis}};
    return names;
}

// These four names also occur in the Alignment table, but as values of another type: "UpperLeft"
// is Corner::UpperLeft here and Alignment::UpperLeft there, so the pairs of one cannot be used for
// the other.
std::span<const std::pair<std::string_view, GridLayoutGroup::Corner>> SerializedEnumNames(GridLayoutGroup::Corner) {
    using C = GridLayoutGroup::Corner;
    static constexpr std::pair<std::string_view, C> names[]{
        {"UpperLeft", C::UpperLeft}, {"UpperRight", C::UpperRight}, {"LowerLeft", C::LowerLeft}, {"LowerRight", C::LowerRight}};
    return names;
}

std::span<const std::pair<std::string_view, GridLayoutGroup::StartAxis>> SerializedEnumNames(GridLayoutGroup::StartAxis) {
    using A = GridLayoutGroup::StartAxis;
    static constexpr std::pair<std::string_view, A> names[]{{"Horizontal", A::Horizontal}, {"Vertical", A::Vertical}};
    return names;
}

std::span<const std::pair<std::string_view, GridLayoutGroup::Constraint>> SerializedEnumNames(GridLayoutGroup::Constraint) {
    using C = GridLayoutGroup::Constraint;
    static constexpr std::pair<std::string_view, C> names[]{
        {"Flexible", C::Flexible}, {"FixedColumnCount", C::FixedColumnCount}, {"FixedRowCount", C::FixedRowCount}};
    return names;
}

std::span<const std::pair<std::string_view, ContentSizeFitter::FitMode>> SerializedEnumNames(ContentSizeFitter::FitMode) {
    using F = ContentSizeFitter::FitMode;
    static constexpr std::pair<std::string_view, F> names[]{
        {"Unconstrained", F::Unconstrained}, {"MinSize", F::MinSize}, {"PreferredSize", F::PreferredSize}};
    return names;
}

// Opposite directions are separate enumerators of one type, so crossing "LeftToRight" with
// RightToLeft would compile and quietly swap the two.
std::span<const std::pair<std::string_view, SliderDirection>> SerializedEnumNames(SliderDirection) {
    static constexpr std::pair<std::string_view, SliderDirection> names[]{
        {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}};
    return names;
}

std::span<const std::pair<std::string_view, ScrollRect::MovementType>> SerializedEnumNames(ScrollRect::MovementType) {
    using T = ScrollRect::MovementType;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Unrestricted", T::Unrestricted}, {"Elastic", T::Elastic}, {"Clamped", T::Clamped}};
    return names;
}

std::span<const std::pair<std::string_view, InputField::ContentType>> SerializedEnumNames(InputField::ContentType) {
    using T = InputField::ContentType;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Standard", T::Standard}, {"IntegerNumber", T::IntegerNumber}, {"DecimalNumber", T::DecimalNumber},
        {"Alphanumeric", T::Alphanumeric}, {"Password", T::Password}, {"Pin", T::Pin}};
    return names;
}

// As a member of the class, this may name its non-public fields. The table is built once, at the
// first call, even when several threads call at the same time, and later calls return the same
// object, so the reference stays good after the call. The other Serialized functions hand out
// their tables in the same way.
const SerializedMembers<RectTransform>& RectTransform::Serialized() {
    using M = SerializedMembers<RectTransform>;
    // Each entry takes the field as a template argument and its serialised name as a string. A
    // renamed or removed field therefore stops the build here, while a misspelt string does not.
    static const M members{M::Member<&RectTransform::anchorMin_>("anchorMin"),
                           M::Member<&RectTransform::anchorMax_>("anchorMax"),
                           M::Member<&RectTransform::pivot_>("pivot"),
                           M::Member<&RectTransform::anchoredPosition_>("anchoredPosition"),
                           M::Member<&RectTransform::sizeDelta_>("sizeDelta")};
    return members;
}

// Serialised names are set apart from field names: mode_ goes by "renderMode" and camera_ by
// "worldCamera". A field can be renamed in the code alone, but changing a string changes the name
// a template has to use.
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

// This interactable_ is the group's own flag, separate from the field of the same name that
// Button, Toggle and Dropdown get from Selectable.
const SerializedMembers<CanvasGroup>& CanvasGroup::Serialized() {
    using M = SerializedMembers<CanvasGroup>;
    static const M members{M::Member<&CanvasGroup::alpha_>("alpha"),
                           M::Member<&CanvasGroup::interactable_>("interactable"),
                           M::Member<&CanvasGroup::blocksRaycasts_>("blocksRaycasts"),
                           M::Member<&CanvasGroup::ignoreParentGroups_>("ignoreParentGroups")};
    return members;
}

const SerializedMembers<GraphicRaycaster>& GraphicRaycaster::Serialized() {
    // There are no serialised members. The list type is spelled out because empty braces alone
    // have no type, and members{} would mean the default constructor if there is one. Written like
    // this, the constructor is handed a list of zero declarations.
    static const SerializedMembers<GraphicRaycaster> members(std::initializer_list<MemberDeclaration>{});
    return members;
}

const SerializedMembers<RectMask2D>& RectMask2D::Serialized() {
    // An empty table is still a table: the type is registered at the end of the file like the
    // others. A first member would go in with the braced form that Image uses.
    static const SerializedMembers<RectMask2D> members(std::initializer_list<MemberDeclaration>{});
    return members;
}

// The table sets no condition between its entries: fillMethod and fillAmount are listed whatever
// the type is, even for "Simple".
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

// interactable_ is protected in Selectable, and C++ lets a derived class form a pointer to such a
// member only through its own name. &Selectable::interactable_ would not compile here. Click
// listeners stay out of the table, as they are functions that code adds through AddOnClick.
const SerializedMembers<Button>& Button::Serialized() {
    using M = SerializedMembers<Button>;
    static const M members{M::Member<&Button::interactable_>("interactable")};
    return members;
}

// The entries point at the fields and not at SetIsOn or SetGroup, so the table itself calls no
// listener and joins no group. Joining is left to OnCreate. group_ is a weak pointer, so a toggle
// does not keep its group alive.
const SerializedMembers<Toggle>& Toggle::Serialized() {
    using M = SerializedMembers<Toggle>;
    static const M members{M::Member<&Toggle::interactable_>("interactable"), M::Member<&Toggle::isOn_>("isOn"),
                           M::Member<&Toggle::group_>("group")};
    return members;
}

// Holds what can be set up beforehand: the captions, the pick and the list template. The open list
// in list_ stays out, since Show makes it and Hide destroys it, and so do the listeners.
const SerializedMembers<Dropdown>& Dropdown::Serialized() {
    using M = SerializedMembers<Dropdown>;
    static const M members{M::Member<&Dropdown::interactable_>("interactable"),
                           M::Member<&Dropdown::options_>("options"), M::Member<&Dropdown::value_>("value"),
                           M::Member<&Dropdown::template_>("template")};
    return members;
}

// toggles_ is left out because membership is written on the other side: a toggle names its group
// in its own "group" member.
const SerializedMembers<ToggleGroup>& ToggleGroup::Serialized() {
    using M = SerializedMembers<ToggleGroup>;
    static const M members{M::Member<&ToggleGroup::allowSwitchOff_>("allowSwitchOff")};
    return members;
}

// Each name is the field name without its trailing underscore. Tables such as those of Canvas and
// Slider depart from that rule for some members, so a search for a serialised name may not lead to
// the field.
const SerializedMembers<Label>& Label::Serialized() {
    using M = SerializedMembers<Label>;
    static const M members{M::Member<&Label::text_>("text"),
                           M::Member<&Label::color_>("color"),
                           M::Member<&Label::material_>("material"),
                           M::Member<&Label::raycastTarget_>("raycastTarget"),
                           M::Member<&Label::fontSize_>("fontSize"),
                           M::Member<&Label::autoSize_>("autoSize"),
                           M::Member<&Label::fontSizeMin_>("fontSizeMin"),
                           M::Member<&Label::fontSizeMax_>("fontSizeMax"),
                           M::Member<&Label::alignment_>("alignment"),
                           M::Member<&Label::wrapping_>("wrapping"),
                           M::Member<&Label::overflow_>("overflow"),
                           M::Member<&Label::richText_>("richText"),
                           M::Member<&Label::font_>("font")};
    return members;
}

// priority_ is the one member here whose name is not just the field name: it goes by
// "layoutPriority".
const SerializedMembers<LayoutElement>& LayoutElement::Serialized() {
    using M = SerializedMembers<LayoutElement>;
    static const M members{M::Member<&LayoutElement::ignoreLayout_>("ignoreLayout"),
                           M::Member<&LayoutElement::minWidth_>("minWidth"),
                           M::Member<&LayoutElement::minHeight_>("minHeight"),
                           M::Member<&LayoutElement::preferredWidth_>("preferredWidth"),
                           M::Member<&LayoutElement::preferredHeight_>("preferredHeight"),
                           M::Member<&LayoutElement::flexibleWidth_>("flexibleWidth"),
                           M::Member<&LayoutElement::flexibleHeight_>("flexibleHeight"),
                           M::Member<&LayoutElement::priority_>("layoutPriority")};
    return members;
}

// RectOffset has a table like the components, but RegisterPlatformUiComponentTypes does not
// register it. Its field names start with a capital, the serialised ones in lower case.
const SerializedMembers<RectOffset>& RectOffset::Serialized() {
    using M = SerializedMembers<RectOffset>;
    static const M members{M::Member<&RectOffset::Left>("left"), M::Member<&RectOffset::Right>("right"),
                           M::Member<&RectOffset::Top>("top"), M::Member<&RectOffset::Bottom>("bottom")};
    return members;
}

// Both linear groups read the same members.
template <typename G>
const SerializedMembers<G>& LinearMembers() {
    using M = SerializedMembers<G>;
    // M depends on G, so the compiler cannot yet know that Member is a template; without the word
    // template it would read the next < as less-than. The static belongs to one instantiation, so
    // each group type gets a table of its own. This is a free function, so the fields must be
    // accessible to it.
    static const M members{M::template Member<&G::padding_>("padding"),
                           M::template Member<&G::childAlignment_>("childAlignment"),
                           M::template Member<&G::spacing_>("spacing"),
                           M::template Member<&G::controlWidth_>("childControlWidth"),
                           M::template Member<&G::controlHeight_>("childControlHeight"),
                           M::template Member<&G::expandWidth_>("childForceExpandWidth"),
                           M::template Member<&G::expandHeight_>("childForceExpandHeight")};
    return members;
}

// A member added to the shared list reaches both linear groups at once, so a field named there has
// to exist in both.
const SerializedMembers<HorizontalLayoutGroup>& HorizontalLayoutGroup::Serialized() {
    return LinearMembers<HorizontalLayoutGroup>();
}
const SerializedMembers<VerticalLayoutGroup>& VerticalLayoutGroup::Serialized() {
    return LinearMembers<VerticalLayoutGroup>();
}

// Does not go through LinearMembers: padding, childAlignment and spacing match, but the grid has
// its own members in place of the control and expand flags. Renaming one of the shared three there
// has to be repeated here by hand.
const SerializedMembers<GridLayoutGroup>& GridLayoutGroup::Serialized() {
    using M = SerializedMembers<GridLayoutGroup>;
    static const M members{M::Member<&GridLayoutGroup::padding_>("padding"),
                           M::Member<&GridLayoutGroup::childAlignment_>("childAlignment"),
                           M::Member<&GridLayoutGroup::cellSize_>("cellSize"),
                           M::Member<&GridLayoutGroup::spacing_>("spacing"),
                           M::Member<&GridLayoutGroup::startCorner_>("startCorner"),
                           M::Member<&GridLayoutGroup::startAxis_>("startAxis"),
                           M::Member<&GridLayoutGroup::constraint_>("constraint"),
                           M::Member<&GridLayoutGroup::constraintCount_>("constraintCount")};
    return members;
}

const SerializedMembers<ContentSizeFitter>& ContentSizeFitter::Serialized() {
    using M = SerializedMembers<ContentSizeFitter>;
    static const M members{M::Member<&ContentSizeFitter::horizontalFit_>("horizontalFit"),
                           M::Member<&ContentSizeFitter::verticalFit_>("verticalFit")};
    return members;
}

const SerializedMembers<Scrollbar>& Scrollbar::Serialized() {
    using M = SerializedMembers<Scrollbar>;
    static const M members{M::Member<&Scrollbar::interactable_>("interactable"), M::Member<&Scrollbar::value_>("value"),
                           M::Member<&Scrollbar::size_>("size"), M::Member<&Scrollbar::direction_>("direction"),
                           M::Member<&Scrollbar::handle_>("handleRect")};
    return members;
}

// min_ and max_ go by "minValue" and "maxValue", fill_ and handle_ by "fillRect" and "handleRect";
// Scrollbar uses the same "handleRect" for its handle_.
const SerializedMembers<Slider>& Slider::Serialized() {
    using M = SerializedMembers<Slider>;
    static const M members{M::Member<&Slider::interactable_>("interactable"), M::Member<&Slider::min_>("minValue"),
                           M::Member<&Slider::max_>("maxValue"), M::Member<&Slider::wholeNumbers_>("wholeNumbers"),
                           M::Member<&Slider::value_>("value"), M::Member<&Slider::direction_>("direction"),
                           M::Member<&Slider::fill_>("fillRect"), M::Member<&Slider::handle_>("handleRect")};
    return members;
}

// horizontal_ goes by "horizontal" and horizontalBar_ by "horizontalScrollbar", and the vertical
// pair likewise. Swapping the two axes in the strings would still compile.
const SerializedMembers<ScrollRect>& ScrollRect::Serialized() {
    using M = SerializedMembers<ScrollRect>;
    static const M members{M::Member<&ScrollRect::content_>("content"),
                           M::Member<&ScrollRect::viewport_>("viewport"),
                           M::Member<&ScrollRect::horizontal_>("horizontal"),
                           M::Member<&ScrollRect::vertical_>("vertical"),
                           M::Member<&ScrollRect::movement_>("movementType"),
                           M::Member<&ScrollRect::elasticity_>("elasticity"),
                           M::Member<&ScrollRect::inertia_>("inertia"),
                           M::Member<&ScrollRect::decelerationRate_>("decelerationRate"),
                           M::Member<&ScrollRect::scrollSensitivity_>("scrollSensitivity"),
                           M::Member<&ScrollRect::horizontalBar_>("horizontalScrollbar"),
                           M::Member<&ScrollRect::verticalBar_>("verticalScrollbar")};
    return members;
}

// interactable has to be listed anew for each control, as it is for Button, Toggle, Dropdown,
// Scrollbar and Slider, because nothing here takes in entries from a base class.
const SerializedMembers<InputField>& InputField::Serialized() {
    using M = SerializedMembers<InputField>;
    static const M members{M::Member<&InputField::interactable_>("interactable"),
                           M::Member<&InputField::text_>("text"),
                           M::Member<&InputField::characterLimit_>("characterLimit"),
                           M::Member<&InputField::contentType_>("contentType"),
                           M::Member<&InputField::textComponent_>("textComponent"),
                           M::Member<&InputField::placeholder_>("placeholder"),
                           M::Member<&InputField::multiLine_>("multiLine")};
    return members;
}

// Makes the component types known to ResourceTypes, where the UI dump looks up a type's registered
// name. A new UI component needs both a Serialized function and a line here. The tables are built
// at their first use, so they do not depend on the order in which static objects of other files
// are built.
void RegisterPlatformUiComponentTypes() {
    ResourceTypes::Register<RectTransform>();
    ResourceTypes::Register<Canvas>();
    ResourceTypes::Register<CanvasScaler>();
    ResourceTypes::Register<CanvasGroup>();
    ResourceTypes::Register<RectMask2D>();
    ResourceTypes::Register<GraphicRaycaster>();
    ResourceTypes::Register<Image>();
    ResourceTypes::Register<RawImage>();
    ResourceTypes::Register<Button>();
    ResourceTypes::Register<Toggle>();
    ResourceTypes::Register<ToggleGroup>();
    ResourceTypes::Register<Dropdown>();
    ResourceTypes::Register<Label>();
    ResourceTypes::Register<LayoutElement>();
    ResourceTypes::Register<HorizontalLayoutGroup>();
    ResourceTypes::Register<VerticalLayoutGroup>();
    ResourceTypes::Register<GridLayoutGroup>();
    ResourceTypes::Register<ContentSizeFitter>();
    ResourceTypes::Register<Scrollbar>();
    ResourceTypes::Register<Slider>();
    ResourceTypes::Register<ScrollRect>();
    ResourceTypes::Register<InputField>();
}

}  // namespace Platform
