/*
 * Pairs each scroll scene with its own record type and row view type, so that fixed and varying
 * row sizes can be tried on the same list control. A scene owns the records, the content provider
 * and the tween, and refers weakly to the list and the row views. Start must have run before the
 * list has anything to show, and Update then applies the switches. The rotation readout stands
 * apart and shares nothing with the scroll scenes.
 */
#pragma once
// Developer scenes that try one control by hand: the two scroll-list scenes driven by one-shot
// switches, and a rotation readout. A switch set
// in the editor runs once in the next frame and is cleared.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Forward declarations are enough here, since these types appear only behind smart pointers.
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {
class InfinityScrollRect2;
}

namespace DevTools {

// The one-shot moves of a scroll scene, in the order they run within a frame.
struct ScrollSceneSwitches {
    // Target of the three index moves; the position moves ignore it.
    int32_t targetIndex_ = 10;
    // Target of the three position moves.
    Platform::Vector2 targetPosition_;
    // Read by the two speed moves only; the instant and timed moves ignore it.
    float moveSpeed_ = 10.0f;
    // Read by the two timed moves only.
    float moveTime_ = 1.0f;
    bool doIndexInstant_ = false;
    bool doPositionInstant_ = false;
    bool doIndexTime_ = false;
    bool doIndexSpeed_ = false;
    bool doPositionTime_ = false;
    bool doPositionSpeed_ = false;

    static const Platform::SerializedMembers<ScrollSceneSwitches>& Serialized();
    // Runs and clears every switch that is set.
    void Run(Client::InfinityScrollRect2& list);
};

// Row colours count from 1: an even data index is an odd row.
Platform::Color RowColor(int32_t dataIndex, Platform::Color even, Platform::Color odd);

// Start sets Value to the record's own index, so the caption tells which record a view is holding.
struct TestControlInfinityData {
    int32_t Value = 0;
};

// The size is drawn once and kept with the record, because the list and the row view both read it
// and must get the same answer.
struct TestControlInfinityDynamicData {
    int32_t Value = 0;
    Platform::Vector2 Size;
};

// Row view of the fixed-size scene. It never changes its own size, unlike the dynamic view.
class TestControlInfinityElement final : public Platform::Component,
                                         public Client::IInfinityScroll2Element<TestControlInfinityData> {
public:
    ~TestControlInfinityElement() override;
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetContent(const TestControlInfinityData& data, int32_t dataIndex) override;
    void SetVisibility(bool isVisible) override;

    // Weak references: the view does not keep its widgets alive, and one that is gone is skipped
    // when content is set.
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Image> background_;
    Platform::Color colorEven_;
    Platform::Color colorOdd_;
    static const Platform::SerializedMembers<TestControlInfinityElement>& Serialized();
};

class TestControlInfinityElementDynamic final
    : public Platform::Component,
      public Client::IInfinityScroll2Element<TestControlInfinityDynamicData> {
public:
    ~TestControlInfinityElementDynamic() override;
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetContent(const TestControlInfinityDynamicData& data, int32_t dataIndex) override;
    void SetVisibility(bool isVisible) override;

    // The rectangle that is resized to the record's Size each time content is set.
    std::weak_ptr<Platform::RectTransform> root_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Image> background_;
    Platform::Color colorEven_;
    Platform::Color colorOdd_;
    static const Platform::SerializedMembers<TestControlInfinityElementDynamic>& Serialized();
};

// Here the row sizes come from a separate grid component, so the scene needs that reference as
// well as the list.
class TestControlInfinity final : public Platform::Component {
public:
    using Data = TestControlInfinityData;

    TestControlInfinity();
    ~TestControlInfinity() override;

    const std::vector<Data>& Content() const { return content_; }

    std::weak_ptr<Client::InfinityScrollRect2> infinityScrollRect2_;
    // Read in Start only. References that are dead by then never reach the list, and later changes
    // to this vector have no effect on it.
    std::vector<std::weak_ptr<TestControlInfinityElement>> infinityElements_;
    std::weak_ptr<Client::InfinityScroll2GridSizeProviderScene> infinityScroll2Grid_;
    // Also read in Start only, so a new count does not alter a list that is already filled.
    int32_t elementsCount_ = 100;
    ScrollSceneSwitches switches_;

    static const Platform::SerializedMembers<TestControlInfinity>& Serialized();

protected:
    void Start() override;
    void Update() override;

private:
    // Members are destroyed in reverse order, so the provider below goes before the records it was
    // built from.
    std::vector<Data> content_;
    std::unique_ptr<Client::InfinityScroll2DefaultContentProvider<Data>> provider_;
    std::unique_ptr<Client::InfinityScroll2TweeningProvider> tween_;
};

// Rows of random heights: the scene is its own size provider.
class TestControlInfinityDynamicSize final : public Platform::Component, public Client::IInfinityScroll2SizeProvider {
public:
    using Data = TestControlInfinityDynamicData;

    TestControlInfinityDynamicSize();
    ~TestControlInfinityDynamicSize() override;

    const std::vector<Data>& Content() const { return content_; }
    // The index must lie within Content(); anything else throws.
    Platform::Vector2 GetElementSize(int32_t dataIndex) const override;
    // Adds no gap between rows; the padding comes from rectOffset_.
    Platform::Vector2 Spacing() const override { return {}; }
    Platform::RectOffset Padding() const override { return rectOffset_; }

    std::weak_ptr<Client::InfinityScrollRect2> infinityScrollRect2_;
    std::vector<std::weak_ptr<TestControlInfinityElementDynamic>> infinityElements_;
    int32_t elementsCount_ = 100;
    ScrollSceneSwitches switches_;
    Platform::RectOffset rectOffset_;

    static const Platform::SerializedMembers<TestControlInfinityDynamicSize>& Serialized();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Data> content_;
    std::unique_ptr<Client::InfinityScroll2DefaultContentProvider<Data>> provider_;
    std::unique_ptr<Client::InfinityScroll2TweeningProvider> tween_;
};

// Euler angles of a node's world rotation, in degrees, two ways for the pitch.
struct RotationReadout {
    float X = 0.0f;
    // Pitch by the half-angle atan2 form.
    float Y = 0.0f;
    // The same pitch by asin. For a unit quaternion it matches Y up to rounding.
    float Y2 = 0.0f;
    float Z = 0.0f;
    static RotationReadout Of(float x, float y, float z, float w);
};

class TestControl final : public Platform::Component {
public:
    TestControl();
    ~TestControl() override;

    // Gates the readout: while false, the results keep their last values.
    bool isStart_ = false;
    Platform::NodeHandle unit_;
    // Outputs, overwritten by Update; a value entered by hand lasts only until the next readout.
    float resultX_ = 0.0f;
    float resultY_ = 0.0f;
    float resultY2_ = 0.0f;
    float resultZ_ = 0.0f;
    static const Platform::SerializedMembers<TestControl>& Serialized();

protected:
    void Update() override;
};

void RegisterTestControlTypes();

}  // namespace DevTools

// Each text repeats the C++ name with a dot for the scope. The components and the switch group
// have entries; the row records and RotationReadout do not.
EMBER_TYPE_NAME(DevTools::ScrollSceneSwitches, "DevTools.ScrollSceneSwitches")
EMBER_TYPE_NAME(DevTools::TestControlInfinity, "DevTools.TestControlInfinity")
EMBER_TYPE_NAME(DevTools::TestControlInfinityDynamicSize, "DevTools.TestControlInfinityDynamicSize")
EMBER_TYPE_NAME(DevTools::TestControlInfinityElement, "DevTools.TestControlInfinityElement")
EMBER_TYPE_NAME(DevTools::TestControlInfinityElementDynamic, "DevTools.TestControlInfinityElementDynamic")
EMBER_TYPE_NAME(DevTools::TestControl, "DevTools.TestControl")
