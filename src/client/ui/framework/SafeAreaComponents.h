#pragma once
// Components of window templates that keep headers, footers and panels clear of the parts of
// the screen that notches, rounded corners and gesture bars cover.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class RectTransform;
}

namespace Client {

// The unsafe strips of the screen in pixels: top = height - safe height - safe y min,
// bottom = safe y min.
struct SafeAreaInsets {
    float Top = 0.0f;
    float Bottom = 0.0f;
    static SafeAreaInsets Current();
};

// Takes the root canvas's scale factor into `previous` when it moved by more than 0.01; keeps
// the last one without a root canvas.
void UpdateSafeAreaScaleFactor(float& previous);

class AddOffsetOfSafeAreaToOffsets : public Platform::Component {
public:
    AddOffsetOfSafeAreaToOffsets();
    ~AddOffsetOfSafeAreaToOffsets() override;

    void SetTarget(const std::shared_ptr<Platform::RectTransform>& target) { target_ = target; }
    void SetOffsetMin(bool apply, Platform::Vector2 defaultOffset) {
        offsetMin_ = apply;
        defaultOffsetMin_ = defaultOffset;
    }
    void SetOffsetMax(bool apply, Platform::Vector2 defaultOffset) {
        offsetMax_ = apply;
        defaultOffsetMax_ = defaultOffset;
    }
    float PrevScaleFactor() const { return prevScaleFactor_; }
    void Apply();

    static const Platform::SerializedMembers<AddOffsetOfSafeAreaToOffsets>& Serialized();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> target_;
    bool offsetMin_ = false;
    Platform::Vector2 defaultOffsetMin_;
    bool offsetMax_ = false;
    Platform::Vector2 defaultOffsetMax_;
    float prevScaleFactor_ = 1.0f;
};

class AddOffsetOfSafeAreaToTargetHeight : public Platform::Component {
public:
    AddOffsetOfSafeAreaToTargetHeight();
    ~AddOffsetOfSafeAreaToTargetHeight() override;

    void SetTarget(const std::shared_ptr<Platform::RectTransform>& target) { target_ = target; }
    void SetOriginalHeight(float height) { originalHeight_ = height; }
    void SetAddOffsets(bool top, bool bottom) {
        addTopOffset_ = top;
        addBottomOffset_ = bottom;
    }
    void SetScaleCoeff(float coeff) { scaleCoeff_ = coeff; }
    float PrevScaleFactor() const { return prevScaleFactor_; }
    void Apply();

    static const Platform::SerializedMembers<AddOffsetOfSafeAreaToTargetHeight>& Serialized();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> target_;
    float originalHeight_ = 0.0f;
    bool addTopOffset_ = false;
    bool addBottomOffset_ = false;
    float scaleCoeff_ = 1.0f;
    float prevScaleFactor_ = 1.0f;
};

class AddSizeDeltaOffsetOfSafeArea : public Platform::Component {
public:
    AddSizeDeltaOffsetOfSafeArea();
    ~AddSizeDeltaOffsetOfSafeArea() override;

    void SetTarget(const std::shared_ptr<Platform::RectTransform>& target) { target_ = target; }
    // 0 horizontal, 1 vertical; anything else fails the next application.
    void SetTargetAxis(int32_t axis) { targetAxis_ = axis; }
    void SetOffset(Platform::Vector2 offset) { offset_ = offset; }
    void SetScaleCoeff(float coeff) { scaleCoeff_ = coeff; }
    void Apply();

    static const Platform::SerializedMembers<AddSizeDeltaOffsetOfSafeArea>& Serialized();

protected:
    void OnEnable() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> target_;
    int32_t targetAxis_ = 0;
    Platform::Vector2 offset_;
    float scaleCoeff_ = 1.0f;
};

// Adds the bottom inset (the safe area's y min), whatever its name says.
class AddTopOffsetOfSafeAreaToTargetHeight : public Platform::Component {
public:
    AddTopOffsetOfSafeAreaToTargetHeight();
    ~AddTopOffsetOfSafeAreaToTargetHeight() override;

    void SetTarget(const std::shared_ptr<Platform::RectTransform>& target) { target_ = target; }
    void SetOriginalHeight(float height) { originalHeight_ = height; }
    void SetScaleCoeff(float coeff) { scaleCoeff_ = coeff; }
    void Apply();

    static const Platform::SerializedMembers<AddTopOffsetOfSafeAreaToTargetHeight>& Serialized();

protected:
    void OnEnable() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> target_;
    float originalHeight_ = 0.0f;
    float scaleCoeff_ = 1.0f;
};

// Sets a panel's anchors to the safe area in normalised screen units, and offers that rect.
class SetCanvasBoundsIOS : public Platform::Component {
public:
    SetCanvasBoundsIOS();
    ~SetCanvasBoundsIOS() override;

    void SetPanel(const std::shared_ptr<Platform::RectTransform>& panel) { panel_ = panel; }
    void SetApply(bool width, bool height) {
        applyWidth_ = width;
        applyHeight_ = height;
    }
    void SetIgnore(bool bottom, bool top) {
        ignoreBottomSafeArea_ = bottom;
        ignoreTopSafeArea_ = top;
    }
    void SetEditorTest(bool isEditorTest, Platform::Rect testSafeRect) {
        isEditorTest_ = isEditorTest;
        testSafeRect_ = testSafeRect;
    }
    // (x, y, width, height) in normalised screen units, the ignore flags left out.
    Platform::Rect GetNewRect() const;
    void Apply();

    static const Platform::SerializedMembers<SetCanvasBoundsIOS>& Serialized();

protected:
    void OnEnable() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> panel_;
    bool applyWidth_ = true;
    bool applyHeight_ = true;
    bool ignoreBottomSafeArea_ = true;
    bool ignoreTopSafeArea_ = false;
    bool isEditorTest_ = false;
    Platform::Rect testSafeRect_;
    Platform::Vector2 defaultPosition_;
    Platform::Vector2 defaultSizeDelta_;
    Platform::Vector2 defaultAnchorMin_;
    Platform::Vector2 defaultAnchorMax_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AddOffsetOfSafeAreaToOffsets, "Client.AddOffsetOfSafeAreaToOffsets")
EMBER_TYPE_NAME(Client::AddOffsetOfSafeAreaToTargetHeight, "Client.AddOffsetOfSafeAreaToTargetHeight")
EMBER_TYPE_NAME(Client::AddSizeDeltaOffsetOfSafeArea, "Client.AddSizeDeltaOffsetOfSafeArea")
EMBER_TYPE_NAME(Client::AddTopOffsetOfSafeAreaToTargetHeight, "Client.AddTopOffsetOfSafeAreaToTargetHeight")
EMBER_TYPE_NAME(Client::SetCanvasBoundsIOS, "Client.SetCanvasBoundsIOS")
