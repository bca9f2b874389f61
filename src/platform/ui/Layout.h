#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace Platform {

class Graphic;
class SceneNode;

// Where a group places its children, or a label its text, in the space left over.
enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// What a node asks of the layout around it, per axis. A size below 0 says nothing; among the
// elements on one node the highest priority that says something wins, ties take the largest.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Runs children first, widths before heights, before the sizes are read.
    virtual void CalculateLayoutInput(RectTransform::Axis) {}
    virtual float MinSize(RectTransform::Axis axis) const = 0;
    virtual float PreferredSize(RectTransform::Axis axis) const = 0;
    virtual float FlexibleSize(RectTransform::Axis axis) const = 0;
    virtual int32_t LayoutPriority() const { return 1; }
};

// Sets rects: a group its children's, a fitter its own node's. Runs parents first, widths
// before heights; on one node the fitters run before the groups.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(RectTransform::Axis axis) = 0;
    // A group drives its children; changes below it rebuild from it.
    virtual bool DrivesChildren() const = 0;
};

// The sizes a node's layout elements give together.
struct LayoutUtility {
    static float MinSize(const SceneNode& node, RectTransform::Axis axis);
    // Never below the minimum.
    static float PreferredSize(const SceneNode& node, RectTransform::Axis axis);
    static float FlexibleSize(const SceneNode& node, RectTransform::Axis axis);
    // Whether a layout element on the node asks its group to leave it out.
    static bool Ignores(const SceneNode& node);
};

// Layout passes on what was marked dirty, once per frame at its end, and on request.
class LayoutRebuilder {
public:
    // Queues the rect's layout root: the topmost node above it reached through groups.
    static void MarkForRebuild(RectTransform& rect);
    // Lays out the rect's subtree at once: widths bottom-up then top-down, then heights
    // bottom-up then top-down, so nested groups and fitters settle in one pass.
    static void RebuildNow(RectTransform& rect);
    // The end of a frame: the queued layouts, then the meshes of the graphics, then the
    // before-render hooks of the canvases.
    static void RunEndOfFrame();
    // Layout passes run so far (queued and immediate).
    static int64_t Passes();
    // Runs at the end of every frame after layout and meshes, in the order added.
    static HookHandle AddBeforeRenderHook(std::function<void()> hook);
    // The graphics whose meshes the end of the frame looks at: those enabled.
    static void AddGraphic(const std::shared_ptr<Graphic>& graphic);
    static void RemoveGraphic(const Graphic& graphic);
};

// The sizes a node asks for, set by hand; -1 leaves one to the other elements.
class LayoutElement : public Component, public ILayoutElement, public IDumpedComponent {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const { return minWidth_; }
    float MinHeight() const { return minHeight_; }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    float FlexibleWidth() const { return flexibleWidth_; }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetMinSize(RectTransform::Axis axis, float value);
    void SetPreferredSize(RectTransform::Axis axis, float value);
    void SetFlexibleSize(RectTransform::Axis axis, float value);
    void SetLayoutPriority(int32_t priority);

    float MinSize(RectTransform::Axis axis) const override { return Horizontal(axis) ? minWidth_ : minHeight_; }
    float PreferredSize(RectTransform::Axis axis) const override {
        return Horizontal(axis) ? preferredWidth_ : preferredHeight_;
    }
    float FlexibleSize(RectTransform::Axis axis) const override {
        return Horizontal(axis) ? flexibleWidth_ : flexibleHeight_;
    }
    int32_t LayoutPriority() const override { return priority_; }

    std::string DumpKind() const override { return "LayoutElement"; }
    static const SerializedMembers<LayoutElement>& Serialized();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    static bool Horizontal(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal; }
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int32_t priority_ = 1;
};

struct RectOffset {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
    static const SerializedMembers<RectOffset>& Serialized();
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// The serialised members both linear groups share.
template <typename G>
const SerializedMembers<G>& LinearMembers();

// Lays out the active children with rect transforms that do not ignore layout, and gives its
// own sizes from theirs.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController, public IDumpedComponent {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment);

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    float MinSize(RectTransform::Axis axis) const override { return totals_[Index(axis)][0]; }
    float PreferredSize(RectTransform::Axis axis) const override { return totals_[Index(axis)][1]; }
    float FlexibleSize(RectTransform::Axis axis) const override { return totals_[Index(axis)][2]; }
    bool DrivesChildren() const override { return true; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    static size_t Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }
    // The fraction of the free space before the children along the axis (from the left, or
    // from the top).
    float AlignmentFraction(RectTransform::Axis axis) const;
    const std::vector<std::shared_ptr<RectTransform>>& Children() const { return children_; }
    // The node's rect size along the axis.
    float OwnSize(RectTransform::Axis axis) const;
    void SetTotals(RectTransform::Axis axis, float min, float preferred, float flexible);
    // Per axis: the children's rects placed from the left or top edge.
    static void Place(RectTransform& child, RectTransform::Axis axis, float inset, float size);
    static void PlaceKeepingSize(RectTransform& child, RectTransform::Axis axis, float inset);

    template <typename G>
    friend const SerializedMembers<G>& LinearMembers();

    // Read by the serialised members of each kind.
    RectOffset padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;

private:
    std::vector<std::shared_ptr<RectTransform>> children_;
    std::array<std::array<float, 3>, 2> totals_{};
};

// Children in a row or a column, with spacing; each axis may size the children from their
// layout sizes (control) and hand them the free space (force expand).
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return controlWidth_; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlSize(RectTransform::Axis axis, bool value);
    bool ChildForceExpandWidth() const { return expandWidth_; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpand(RectTransform::Axis axis, bool value);

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    void SetLayout(RectTransform::Axis axis) override;
    void DumpValues(DumpedValues& values) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    bool IsMainAxis(RectTransform::Axis axis) const { return (axis == RectTransform::Axis::Vertical) == vertical_; }
    // A child's minimum, preferred and flexible size along the axis as this group sees it.
    std::array<float, 3> ChildSizes(const RectTransform& child, RectTransform::Axis axis) const;

    bool& Control(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? controlWidth_ : controlHeight_; }
    bool& Expand(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? expandWidth_ : expandHeight_; }
    bool Control(RectTransform::Axis axis) const { return axis == RectTransform::Axis::Horizontal ? controlWidth_ : controlHeight_; }
    bool Expand(RectTransform::Axis axis) const { return axis == RectTransform::Axis::Horizontal ? expandWidth_ : expandHeight_; }

    template <typename G>
    friend const SerializedMembers<G>& LinearMembers();

    float spacing_ = 0.0f;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    std::string DumpKind() const override { return "HorizontalLayoutGroup"; }
    static const SerializedMembers<HorizontalLayoutGroup>& Serialized();
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    std::string DumpKind() const override { return "VerticalLayoutGroup"; }
    static const SerializedMembers<VerticalLayoutGroup>& Serialized();
};

// Children in cells of one size, row after row (or column after column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner);
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis);
    Constraint GetConstraint() const { return constraint_; }
    // The count is at least 1.
    void SetConstraint(Constraint constraint, int32_t count = 1);
    int32_t ConstraintCount() const { return constraintCount_; }

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    void SetLayout(RectTransform::Axis axis) override;
    std::string DumpKind() const override { return "GridLayoutGroup"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<GridLayoutGroup>& Serialized();

private:
    // Cells per row and per column that the rect holds, and those in use.
    std::array<int32_t, 2> CellCounts() const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

// Sizes its own node to the minimum or preferred size of its layout elements.
class ContentSizeFitter : public Component, public ILayoutController, public IDumpedComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit() const { return horizontalFit_; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetFit(RectTransform::Axis axis, FitMode mode);

    void SetLayout(RectTransform::Axis axis) override;
    bool DrivesChildren() const override { return false; }
    std::string DumpKind() const override { return "ContentSizeFitter"; }
    static const SerializedMembers<ContentSizeFitter>& Serialized();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::LayoutElement, "Platform.LayoutElement")
EMBER_TYPE_NAME(Platform::RectOffset, "Platform.RectOffset")
EMBER_TYPE_NAME(Platform::HorizontalLayoutGroup, "Platform.HorizontalLayoutGroup")
EMBER_TYPE_NAME(Platform::VerticalLayoutGroup, "Platform.VerticalLayoutGroup")
EMBER_TYPE_NAME(Platform::GridLayoutGroup, "Platform.GridLayoutGroup")
EMBER_TYPE_NAME(Platform::ContentSizeFitter, "Platform.ContentSizeFitter")
