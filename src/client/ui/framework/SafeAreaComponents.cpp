/*
 * Fits UI rects to the part of the screen that the platform reports as safe. Each component locks
 * its weak target, reads the safe area in pixels, turns it into offsets, a height or anchors and
 * writes these to the target; when the target is gone, no rect is touched. The two components that
 * remember a canvas scale factor divide the pixels by it and run again on each update. The others
 * run when enabled or when Apply is called directly.
 */
#include "client/ui/framework/SafeAreaComponents.h"

#include <cmath>

#include "base/Exceptions.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Client {

using Platform::RectTransform;
using Platform::Screen;
using Platform::Vector2;

// Screen y grows upwards, so the safe area's y is the bottom strip and what remains above the area
// is the top one. With a height of 2000 and a safe area of y 60 and height 1800, Top is 2000 -
// 1800 - 60 = 140 and Bottom is 2000 - 1800 - 140 = 60.
SafeAreaInsets SafeAreaInsets::Current() {
    const auto safe = Screen::SafeArea();
    const float height = static_cast<float>(Screen::Height());
    SafeAreaInsets insets;
    insets.Top = height - safe.height - safe.y;
    // Needs the Top computed just before, so the order of the two lines matters.
    insets.Bottom = height - safe.height - insets.Top;
    return insets;
}

void UpdateSafeAreaScaleFactor(float& previous) {
    const auto core = UIManager::Instance()->CoreCanvas();
    if (!core)
        return;
    const float factor = core->ScaleFactor();
    // The comparison is with the remembered factor, not last frame's, so a slow drift is still
    // picked up once it adds up: with 2.0 remembered, 2.005 is dropped and 2.02 is taken.
    if (std::abs(factor - previous) > 0.01f)
        previous = factor;
}

AddOffsetOfSafeAreaToOffsets::AddOffsetOfSafeAreaToOffsets()
    : Component(Platform::ComponentUpdates::Update) {}
AddOffsetOfSafeAreaToOffsets::~AddOffsetOfSafeAreaToOffsets() = default;

// Starts from the stored default offsets, not from the target's present ones, so running on each
// update never adds the inset twice.
void AddOffsetOfSafeAreaToOffsets::Apply() {
    UpdateSafeAreaScaleFactor(prevScaleFactor_);
    const auto target = target_.lock();
    if (!target)
        return;
    // With the anchors stretched over the whole parent, the offsets below count from the parent's
    // edges.
    target->SetAnchorMin({0.0f, 0.0f});
    target->SetAnchorMax({1.0f, 1.0f});
    const auto insets = SafeAreaInsets::Current();
    // Dividing by the scale factor turns pixels into canvas units: a Bottom of 60 at factor 2 and
    // a default y of 10 give 60 / 2 + 10 = 40.
    if (offsetMin_)
        target->SetOffsetMin({defaultOffsetMin_.x, insets.Bottom / prevScaleFactor_ + defaultOffsetMin_.y});
    // The upper edge moves down, hence the minus: a Top of 140 at factor 2 and a default y of -5
    // give -5 - 70 = -75.
    if (offsetMax_)
        target->SetOffsetMax({defaultOffsetMax_.x, defaultOffsetMax_.y - insets.Top / prevScaleFactor_});
}

const Platform::SerializedMembers<AddOffsetOfSafeAreaToOffsets>& AddOffsetOfSafeAreaToOffsets::Serialized() {
    using T = AddOffsetOfSafeAreaToOffsets;
    using M = Platform::SerializedMembers<T>;
    // prevScaleFactor_ is not listed: it is run-time state that begins at 1 and is refreshed by
    // Apply.
    static const M members{M::Member<&T::target_>("_target"), M::Member<&T::offsetMin_>("_offsetMin"),
                           M::Member<&T::defaultOffsetMin_>("_defaultOffsetMin"),
                           M::Member<&T::offsetMax_>("_offsetMax"),
                           M::Member<&T::defaultOffsetMax_>("_defaultOffsetMax")};
    return members;
}

AddOffsetOfSafeAreaToTargetHeight::AddOffsetOfSafeAreaToTargetHeight()
    : Component(Platform::ComponentUpdates::Update) {}
AddOffsetOfSafeAreaToTargetHeight::~AddOffsetOfSafeAreaToTargetHeight() = default;

void AddOffsetOfSafeAreaToTargetHeight::Apply() {
    UpdateSafeAreaScaleFactor(prevScaleFactor_);
    const auto target = target_.lock();
    if (!target)
        return;
    const auto insets = SafeAreaInsets::Current();
    const float top = addTopOffset_ ? insets.Top / prevScaleFactor_ : 0.0f;
    const float bottom = addBottomOffset_ ? insets.Bottom / prevScaleFactor_ : 0.0f;
    // The height is rebuilt from originalHeight_ each time and so cannot grow from call to call.
    // With 100 as the original height, strips of 70 and 30 canvas units and a coefficient of 0.5,
    // it becomes 100 + 0.5 * 100 = 150.
    target->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      originalHeight_ + scaleCoeff_ * (top + bottom));
}

const Platform::SerializedMembers<AddOffsetOfSafeAreaToTargetHeight>&
AddOffsetOfSafeAreaToTargetHeight::Serialized() {
    using T = AddOffsetOfSafeAreaToTargetHeight;
    using M = Platform::SerializedMembers<T>;
    static const M members{
        M::Member<&T::target_>("_target"), M::Member<&T::originalHeight_>("_originalHeight"),
        M::Member<&T::addTopOffset_>("_addTopOffset"), M::Member<&T::addBottomOffset_>("_addBottomOffset"),
        M::Member<&T::scaleCoeff_>("_scaleCoeff")};
    return members;
}

AddSizeDeltaOffsetOfSafeArea::AddSizeDeltaOffsetOfSafeArea() = default;
AddSizeDeltaOffsetOfSafeArea::~AddSizeDeltaOffsetOfSafeArea() = default;

void AddSizeDeltaOffsetOfSafeArea::Apply() {
    const auto target = target_.lock();
    if (!target)
        return;
    // The axis is checked only once a live target is found, so a bad value goes unnoticed without
    // one. Axis 0 leaves the rect as it is.
    switch (targetAxis_) {
        case 0:
            return;
        case 1:
            // offset_ is split over two corners: x is the left offset and y the top one, while the
            // bottom comes from the safe area. The right offset is set to 0.
            target->SetOffsetMin({offset_.x, Screen::SafeArea().y * scaleCoeff_});
            target->SetOffsetMax({0.0f, offset_.y});
            return;
        default:
            throw Ember::ArgumentOutOfRangeException("_targetAxis");
    }
}

const Platform::SerializedMembers<AddSizeDeltaOffsetOfSafeArea>& AddSizeDeltaOffsetOfSafeArea::Serialized() {
    using T = AddSizeDeltaOffsetOfSafeArea;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"), M::Member<&T::targetAxis_>("_targetAxis"),
                           M::Member<&T::offset_>("_offset"), M::Member<&T::scaleCoeff_>("_scaleCoeff")};
    return members;
}

AddTopOffsetOfSafeAreaToTargetHeight::AddTopOffsetOfSafeAreaToTargetHeight() = default;
AddTopOffsetOfSafeAreaToTargetHeight::~AddTopOffsetOfSafeAreaToTargetHeight() = default;

void AddTopOffsetOfSafeAreaToTargetHeight::Apply() {
    const auto target = target_.lock();
    if (!target)
        return;
    // scaleCoeff_ is the only conversion from pixels here: an original height of 100, a safe y of
    // 60 and a coefficient of 0.5 give 130.
    target->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      originalHeight_ + Screen::SafeArea().y * scaleCoeff_);
}

const Platform::SerializedMembers<AddTopOffsetOfSafeAreaToTargetHeight>&
AddTopOffsetOfSafeAreaToTargetHeight::Serialized() {
    using T = AddTopOffsetOfSafeAreaToTargetHeight;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::originalHeight_>("_originalHeight"),
                           M::Member<&T::scaleCoeff_>("_scaleCoeff")};
    return members;
}

SetCanvasBoundsIOS::SetCanvasBoundsIOS() = default;
SetCanvasBoundsIOS::~SetCanvasBoundsIOS() = default;

void SetCanvasBoundsIOS::Apply() {
    const auto panel = panel_.lock();
    if (!panel)
        return;
    // Read before the anchors are overwritten below; these values fill in any axis or edge that is
    // not applied, here and in GetNewRect.
    defaultAnchorMin_ = panel->AnchorMin();
    defaultAnchorMax_ = panel->AnchorMax();
    const auto safe = Screen::SafeArea();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    Vector2 min = defaultAnchorMin_;
    Vector2 max = defaultAnchorMax_;
    if (applyWidth_) {
        // Anchors are fractions of the screen: a safe x of 50 and width of 900 on a screen 1000
        // wide give 0.05 and 0.95.
        min.x = safe.x / width;
        max.x = (safe.x + safe.width) / width;
    }
    if (applyHeight_) {
        // An ignored edge keeps the panel's own anchor, so the panel may reach under that strip.
        if (!ignoreBottomSafeArea_)
            min.y = safe.y / height;
        if (!ignoreTopSafeArea_)
            max.y = (safe.y + safe.height) / height;
    }
    panel->SetAnchoredPosition(defaultPosition_);
    panel->SetSizeDelta(defaultSizeDelta_);
    panel->SetAnchorMin(min);
    panel->SetAnchorMax(max);
}

// Changes nothing on the panel. An axis that is not applied uses the anchors captured by the last
// Apply, so the result depends on Apply having run before.
Platform::Rect SetCanvasBoundsIOS::GetNewRect() const {
    // The test rect replaces only the safe area; it is still divided by the real screen size and
    // so has to be given in that screen's pixels.
    const auto safe = isEditorTest_ ? testSafeRect_ : Screen::SafeArea();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    Vector2 min = defaultAnchorMin_;
    Vector2 max = defaultAnchorMax_;
    if (applyWidth_) {
        min.x = safe.x / width;
        max.x = (safe.x + safe.width) / width;
    }
    if (applyHeight_) {
        min.y = safe.y / height;
        max.y = (safe.y + safe.height) / height;
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

const Platform::SerializedMembers<SetCanvasBoundsIOS>& SetCanvasBoundsIOS::Serialized() {
    using T = SetCanvasBoundsIOS;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::panel_>("_panel"),
                           M::Member<&T::applyWidth_>("_applyWidth"),
                           M::Member<&T::applyHeight_>("_applyHeight"),
                           M::Member<&T::ignoreBottomSafeArea_>("_ignoreBottomSafeArea"),
                           M::Member<&T::ignoreTopSafeArea_>("_ignoreTopSafeArea"),
                           M::Member<&T::isEditorTest_>("_isEditorTest"),
                           M::Member<&T::testSafeRect_>("_testSafeRect")};
    return members;
}

}  // namespace Client
