/*
 * Most setters written out here only store a value. It takes effect when the component next runs:
 * through a lifecycle callback such as OnEnable or Update, or through a direct call to Place,
 * Halve or Apply. Rects, labels and images are held as weak pointers and scene nodes as handles,
 * so a component does not keep alive what it adjusts. Each concrete component also offers a
 * Serialized member table and is registered under a type name at the end.
 */
#pragma once
// Small components of window templates that adjust the layout: a content size fitter with an
// upper bound, a label that switches to an ellipsis from a width on, a row or column placer,
// two mirrored half backgrounds, canvas-scaler-like scaling of one object, scaling of one object
// to another's size, and three watchers.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
// Image and Label appear here only inside shared_ptr and weak_ptr, so declarations suffice; code
// that reaches into them needs their own headers.
class Image;
class Label;
}  // namespace Platform

namespace Client {

// Each axis has its own fit mode and its own bound, so the width can follow the content while the
// height stays free. Sizing arrives one axis at a time through SetLayout, while
// OnRectTransformDimensionsChange reports size changes.
class ContentSizeFitterMax : public Platform::Component,
                             public Platform::ILayoutController,
                             public Platform::IRectTransformDimensionsListener {
public:
    // The numbers are spelled out, so reordering the names does not change a value.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitterMax();
    ~ContentSizeFitterMax() override;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);
    // Stores both bounds without calling SetDirty, so new bounds count from the next layout pass
    // that something else starts.
    void SetMaxSizes(float horizontal, float vertical) {
        maxHorizontalSize_ = horizontal;
        maxVerticalSize_ = vertical;
    }

    void SetLayout(Platform::RectTransform::Axis axis) override;
    // Tells the layout system that the children's rects are not driven from here.
    bool DrivesChildren() const override { return false; }
    void OnRectTransformDimensionsChange() override;

    static const Platform::SerializedMembers<ContentSizeFitterMax>& Serialized();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetDirty();

    Platform::DrivenRectTransformTracker tracker_;
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    float maxHorizontalSize_ = 0.0f;
    float maxVerticalSize_ = 0.0f;
};

// SetContent is the entry point for a new text. Set the references, threshold and positions before
// it, because those setters evaluate nothing again.
class RichTextEllipsisLogic : public Platform::Component {
public:
    RichTextEllipsisLogic();
    ~RichTextEllipsisLogic() override;

    void SetReferences(const std::shared_ptr<Platform::RectTransform>& target,
                       const std::shared_ptr<Platform::Label>& caption) {
        target_ = target;
        caption_ = caption;
    }
    void SetWidthThreshold(float width) { widthThreshold_ = width; }
    // The position for the shortened text comes first, the one for the full text second; both have
    // the same type, so swapped arguments still compile.
    void SetCaptionPositions(Platform::Vector2 ellipsis, Platform::Vector2 plain) {
        captionPlayerTitlePositionE_ = ellipsis;
        captionPlayerTitlePositionNotE_ = plain;
    }
    void SetContent(const std::string& text);

    static const Platform::SerializedMembers<RichTextEllipsisLogic>& Serialized();

private:
    std::weak_ptr<Platform::RectTransform> target_;
    std::weak_ptr<Platform::Label> caption_;
    float widthThreshold_ = 380.0f;
    Platform::Vector2 captionPlayerTitlePositionE_;
    Platform::Vector2 captionPlayerTitlePositionNotE_;
};

// Changing the item, the spacing or the direction moves nothing by itself; call Place afterwards
// to see it at once.
class AutoGrid : public Platform::Component {
public:
    enum class AutoGridType { Horizontal = 0, Vertical = 1 };

    AutoGrid();
    ~AutoGrid() override;

    void SetReferenceItem(const std::shared_ptr<Platform::RectTransform>& item) { referenceItem_ = item; }
    void SetSpace(float space) { space_ = space; }
    void SetType(AutoGridType type) { autoGridType_ = type; }
    void Place();

    static const Platform::SerializedMembers<AutoGrid>& Serialized();

protected:
    void OnEnable() override;
    // Assigning an empty handle gives up the hook, so hook_ holds nothing while the component is
    // disabled.
    void OnDisable() override { hook_ = {}; }

private:
    // Weak, so the item may be gone by the time it is needed: lock it and check for null first.
    std::weak_ptr<Platform::RectTransform> referenceItem_;
    float space_ = 0.0f;
    AutoGridType autoGridType_ = AutoGridType::Horizontal;
    Platform::HookHandle hook_;
};

// Holds no hook, unlike AutoGrid: it works from Start and Update, and Halve can also be called
// directly.
class Halfer : public Platform::Component {
public:
    // In pivot terms x 0 is the left edge and y 1 the top edge, so this is the top left corner.
    static constexpr Platform::Vector2 DefaultPivot{0.0f, 1.0f};

    Halfer();
    ~Halfer() override;

    void SetReferences(const std::shared_ptr<Platform::RectTransform>& layoutRect,
                       const std::shared_ptr<Platform::Image>& image1,
                       const std::shared_ptr<Platform::Image>& image2) {
        layoutRect_ = layoutRect;
        image1_ = image1;
        image2_ = image2;
    }
    void SetOffset(Platform::RectOffset offset) { offset_ = offset; }
    void Halve();

    static const Platform::SerializedMembers<Halfer>& Serialized();

protected:
    void Start() override;
    void Update() override;

private:
    std::weak_ptr<Platform::RectTransform> layoutRect_;
    std::weak_ptr<Platform::Image> image1_;
    std::weak_ptr<Platform::Image> image2_;
    Platform::RectOffset offset_;
    Platform::Rect prevRect_;
};

// Scales its target like a canvas scaler would, from the viewport's size against a reference.
class ProportionalScaleBase : public Platform::Component {
public:
    // Canvas scalers blend the width and height ratios as logarithms so that opposite changes
    // cancel out. With ratios 2 and 0.5 and an even match, the logarithms 1 and -1 average to 0,
    // and the scale is 2^0 = 1.
    static constexpr double KLogBase = 2.0;

    ~ProportionalScaleBase() override;

    // The viewport is measured and the target is scaled; both are rects of the same type, so the
    // compiler cannot catch a swap.
    void SetReferences(const std::shared_ptr<Platform::RectTransform>& viewport,
                       const std::shared_ptr<Platform::RectTransform>& target) {
        viewport_ = viewport;
        target_ = target;
    }
    void SetReferenceSize(Platform::Vector2 size) { referenceSize_ = size; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    void Apply();

protected:
    ProportionalScaleBase();
    void OnEnable() override;
    void OnDisable() override { hook_ = {}; }

    // Gives each concrete class a table typed to itself over the fields shared here. The template
    // is only declared, so a source file that uses it needs the definition or an explicit
    // instantiation.
    template <typename T>
    static const Platform::SerializedMembers<T>& Members();

    std::weak_ptr<Platform::RectTransform> viewport_;
    std::weak_ptr<Platform::RectTransform> target_;
    Platform::Vector2 referenceSize_{1080.0f, 1920.0f};
    // In canvas scaler terms 0 follows the width alone, 1 the height alone, and values between
    // blend the two.
    float matchWidthOrHeight_ = 0.0f;

private:
    // Private, so a subclass that overrides OnEnable or OnDisable has to call the base version for
    // the hook to be handled.
    Platform::HookHandle hook_;
};

// Adds no fields and overrides no callbacks; being a separate type gives it its own registered
// name and member table.
class ProportionalScale final : public ProportionalScaleBase {
public:
    ProportionalScale();
    ~ProportionalScale() override;
    static const Platform::SerializedMembers<ProportionalScale>& Serialized();
};

// Apply is not virtual and is not redeclared here, so this type too runs the base's scaling,
// whatever its name suggests.
class ProportionalPosition final : public ProportionalScaleBase {
public:
    ProportionalPosition();
    ~ProportionalPosition() override;
    static const Platform::SerializedMembers<ProportionalPosition>& Serialized();
};

// Has neither a hook nor an Update, so a later size change of the source is not noticed by itself;
// call Apply or enable the component again.
class RefScale : public Platform::Component {
public:
    enum class RefScaleMode { Width = 0, Height = 1 };

    RefScale();
    ~RefScale() override;

    void SetSource(const std::shared_ptr<Platform::RectTransform>& source) { source_ = source; }
    void SetMode(RefScaleMode mode) { mode_ = mode; }
    // Target, position and correction belong together and are passed in one call, so a new target
    // is not paired with the old target's values.
    void SetContent(const std::shared_ptr<Platform::RectTransform>& target, Platform::Vector2 position,
                    float correction);
    void Apply();

    static const Platform::SerializedMembers<RefScale>& Serialized();

protected:
    void OnEnable() override { Apply(); }

private:
    std::weak_ptr<Platform::RectTransform> source_;
    std::weak_ptr<Platform::RectTransform> target_;
    RefScaleMode mode_ = RefScaleMode::Width;
    Platform::Vector2 position_;
    float correction_ = 0.0f;
};

// Works by polling in Update, so a change of the source is seen at the next update, not at the
// moment it happens.
class ObjectActiveWatcher : public Platform::Component {
public:
    ObjectActiveWatcher();
    ~ObjectActiveWatcher() override;

    // Takes raw pointers but keeps handles, so a node destroyed later does not leave a dangling
    // pointer here.
    void SetReferences(Platform::SceneNode* source, Platform::SceneNode* target);

    static const Platform::SerializedMembers<ObjectActiveWatcher>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle source_;
    Platform::NodeHandle target_;
};

// The watched rect and the moved rect are separate references, and the work is done in Update, so
// no event from the watched rect is needed.
class SetOffsetDependantOnHeight : public Platform::Component {
public:
    SetOffsetDependantOnHeight();
    ~SetOffsetDependantOnHeight() override;

    void SetReferences(const std::shared_ptr<Platform::RectTransform>& target,
                       const std::shared_ptr<Platform::RectTransform>& watchTarget) {
        target_ = target;
        watchTarget_ = watchTarget;
    }
    // Three floats in a row: default position, dependant position, then the height that decides
    // between them. Mind the order, since a mix-up compiles.
    void SetPositions(float defaultPosition, float dependantPosition, float thresholdHeight) {
        defaultPosition_ = defaultPosition;
        dependantPosition_ = dependantPosition;
        thresholdHeight_ = thresholdHeight;
    }

    static const Platform::SerializedMembers<SetOffsetDependantOnHeight>& Serialized();

protected:
    void Update() override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    std::weak_ptr<Platform::RectTransform> watchTarget_;
    float defaultPosition_ = 0.0f;
    float dependantPosition_ = 0.0f;
    float thresholdHeight_ = 0.0f;
};

// OnEnable is its only callback, so enabling the component is what starts its work.
class LayoutSizeOfPosition : public Platform::Component {
public:
    LayoutSizeOfPosition();
    ~LayoutSizeOfPosition() override;

    void SetTarget(const std::shared_ptr<Platform::RectTransform>& target) { target_ = target; }
    // The position and the width describe one reference state, so change them together.
    void SetReference(float positionX, float width) {
        referencePositionX_ = positionX;
        referenceWidth_ = width;
    }

    static const Platform::SerializedMembers<LayoutSizeOfPosition>& Serialized();

protected:
    void OnEnable() override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    float referencePositionX_ = 0.0f;
    float referenceWidth_ = 0.0f;
    float prevWidth_ = 0.0f;
};

// These overloads stand in the enums' own namespace, so argument-dependent lookup finds them from
// an enum value; the argument only selects the overload.
std::span<const std::pair<std::string_view, ContentSizeFitterMax::FitMode>> SerializedEnumNames(
    ContentSizeFitterMax::FitMode);
std::span<const std::pair<std::string_view, AutoGrid::AutoGridType>> SerializedEnumNames(
    AutoGrid::AutoGridType);
std::span<const std::pair<std::string_view, RefScale::RefScaleMode>> SerializedEnumNames(
    RefScale::RefScaleMode);

}  // namespace Client

// Stands outside the namespace with fully qualified names. ProportionalScaleBase has no entry, as
// only its two final classes are meant to be created; a new component needs its own line.
EMBER_TYPE_NAME(Client::ContentSizeFitterMax, "Client.ContentSizeFitterMax")
EMBER_TYPE_NAME(Client::RichTextEllipsisLogic, "Client.RichTextEllipsisLogic")
EMBER_TYPE_NAME(Client::AutoGrid, "Client.AutoGrid")
EMBER_TYPE_NAME(Client::Halfer, "Client.Halfer")
EMBER_TYPE_NAME(Client::ProportionalScale, "Client.ProportionalScale")
EMBER_TYPE_NAME(Client::ProportionalPosition, "Client.ProportionalPosition")
EMBER_TYPE_NAME(Client::RefScale, "Client.RefScale")
EMBER_TYPE_NAME(Client::ObjectActiveWatcher, "Client.ObjectActiveWatcher")
EMBER_TYPE_NAME(Client::SetOffsetDependantOnHeight, "Client.SetOffsetDependantOnHeight")
EMBER_TYPE_NAME(Client::LayoutSizeOfPosition, "Client.LayoutSizeOfPosition")
