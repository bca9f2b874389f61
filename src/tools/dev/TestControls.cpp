/*
 * Fills and drives two scroll-list scenes and turns a node's rotation into angles. On start a
 * scene builds its records, then Install hands the list a content provider, a size source and a
 * tween. After that the scene passes the list to its switches on each update, and they turn set
 * flags into list moves. Both row types share the same helpers for caption, colour and visibility.
 * The angle arithmetic takes four plain numbers and touches no node; TestControl feeds it and
 * keeps the result in its own fields.
 */
#include "tools/dev/TestControls.h"

#include <cmath>
#include <string>

#include "client/ui/framework/EaseType.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace DevTools {

namespace {

// Turns the scene's weak row references into the owning interface pointers the content provider
// takes. Expired entries are dropped and the rest keep their order, so three references with a
// dead one in the middle give two views. TView has to derive from IInfinityScroll2Element<TData>,
// or the push does not compile.
template <typename TData, typename TView>
std::vector<std::shared_ptr<Client::IInfinityScroll2Element<TData>>> LiveViews(
    const std::vector<std::weak_ptr<TView>>& views) {
    std::vector<std::shared_ptr<Client::IInfinityScroll2Element<TData>>> live;
    for (const auto& view : views) {
        if (auto element = view.lock()) live.push_back(std::move(element));
    }
    return live;
}

// Rows over the views from index 0, moved by a linear tween.
template <typename TData, typename TView>
void Install(Client::InfinityScrollRect2& list, const std::vector<TData>& content,
             const std::vector<std::weak_ptr<TView>>& views, Client::IInfinityScroll2SizeProvider& sizes,
             std::unique_ptr<Client::InfinityScroll2DefaultContentProvider<TData>>& provider,
             std::unique_ptr<Client::InfinityScroll2TweeningProvider>& tween) {
    // The list is given plain pointers to the provider and the tween, while ownership stays in the
    // scene's unique_ptrs. The scene must keep both alive for as long as the list uses them.
    provider = std::make_unique<Client::InfinityScroll2DefaultContentProvider<TData>>(content, LiveViews<TData>(views));
    list.SetContent(provider.get(), &sizes, 0);
    tween = std::make_unique<Client::InfinityScroll2TweeningProvider>(Client::EaseType::Linear);
    list.SetTweenProvider(tween.get());
}

// Visibility switches the row's whole node, so everything below it follows. A row without a node
// is left alone.
void Show(Platform::Component& row, bool isVisible) {
    if (auto* node = row.Node()) Platform::Engine::Current()->SetActive(*node, isVisible);
}

// The two widgets are looked up separately, so a row that lacks one still updates the other. The
// value becomes the text, while dataIndex does nothing but pick the colour.
void Bind(const std::weak_ptr<Platform::Label>& caption, const std::weak_ptr<Platform::Image>& background,
          int32_t value, int32_t dataIndex, Platform::Color even, Platform::Color odd) {
    if (auto label = caption.lock()) label->SetText(std::to_string(value));
    if (auto image = background.lock()) image->SetColor(RowColor(dataIndex, even, odd));
}

}  // namespace

// Several switches may be set in one frame; all of them run in this call from top to bottom. An
// instant jump set together with a timed move is therefore issued before it.
void ScrollSceneSwitches::Run(Client::InfinityScrollRect2& list) {
    // Reads and clears a flag in one step, before the list call on the same line runs. A move that
    // throws is thus not repeated in the next frame.
    auto take = [](bool& flag) {
        const bool set = flag;
        flag = false;
        return set;
    };
    if (take(doIndexInstant_)) list.SetIndex(targetIndex_, 0.0f);
    if (take(doPositionInstant_)) list.SetPosition(targetPosition_);
    if (take(doIndexTime_)) list.SetIndexWithTime(targetIndex_, moveTime_, false, false, 0.0f);
    if (take(doIndexSpeed_)) list.SetIndexWithSpeed(targetIndex_, moveSpeed_, false, false, 0.0f);
    if (take(doPositionTime_)) list.SetPositionWithTime(targetPosition_, moveTime_);
    if (take(doPositionSpeed_)) list.SetPositionWithSpeed(targetPosition_, moveSpeed_);
}

const Platform::SerializedMembers<ScrollSceneSwitches>& ScrollSceneSwitches::Serialized() {
    using M = Platform::SerializedMembers<ScrollSceneSwitches>;
    // The table is built on the first call and shared afterwards. Each text is the name its field
    // is known by outside the code, so renaming a C++ field should leave the text as it is.
    static const M members{M::Member<&ScrollSceneSwitches::targetIndex_>("_targetIndex"),
                           M::Member<&ScrollSceneSwitches::targetPosition_>("_targetPosition"),
                           M::Member<&ScrollSceneSwitches::moveSpeed_>("_moveSpeed"),
                           M::Member<&ScrollSceneSwitches::moveTime_>("_moveTime"),
                           M::Member<&ScrollSceneSwitches::doIndexInstant_>("_doIndexInstant"),
                           M::Member<&ScrollSceneSwitches::doPositionInstant_>("_doPositionInstant"),
                           M::Member<&ScrollSceneSwitches::doIndexTime_>("_doIndexTime"),
                           M::Member<&ScrollSceneSwitches::doIndexSpeed_>("_doIndexSpeed"),
                           M::Member<&ScrollSceneSwitches::doPositionTime_>("_doPositionTime"),
                           M::Member<&ScrollSceneSwitches::doPositionSpeed_>("_doPositionSpeed")};
    return members;
}

// Index 0 leaves remainder 0 and takes the odd colour, index 1 takes the even colour, index 2 the
// odd one again. Comparing with zero instead of one also covers negative odd numbers, whose
// remainder in C++ is -1.
Platform::Color RowColor(int32_t dataIndex, Platform::Color even, Platform::Color odd) {
    return dataIndex % 2 != 0 ? even : odd;
}

TestControlInfinityElement::~TestControlInfinityElement() = default;

// The row must already be attached to a node, since Node() is dereferenced directly.
std::shared_ptr<Platform::RectTransform> TestControlInfinityElement::LayoutRect() const {
    return Platform::RectTransform::Of(*Node());
}

void TestControlInfinityElement::SetContent(const TestControlInfinityData& data, int32_t dataIndex) {
    Bind(caption_, background_, data.Value, dataIndex, colorEven_, colorOdd_);
}

void TestControlInfinityElement::SetVisibility(bool isVisible) { Show(*this, isVisible); }

const Platform::SerializedMembers<TestControlInfinityElement>& TestControlInfinityElement::Serialized() {
    using M = Platform::SerializedMembers<TestControlInfinityElement>;
    static const M members{M::Member<&TestControlInfinityElement::caption_>("_caption"),
                           M::Member<&TestControlInfinityElement::background_>("_background"),
                           M::Member<&TestControlInfinityElement::colorEven_>("_colorEven"),
                           M::Member<&TestControlInfinityElement::colorOdd_>("_colorOdd")};
    return members;
}

TestControlInfinityElementDynamic::~TestControlInfinityElementDynamic() = default;

std::shared_ptr<Platform::RectTransform> TestControlInfinityElementDynamic::LayoutRect() const {
    return Platform::RectTransform::Of(*Node());
}

// The row takes the size stored in its record, the same value GetElementSize reports to the list,
// so the drawn row and the space reserved for it agree. Without a root the caption and the colour
// are still set.
void TestControlInfinityElementDynamic::SetContent(const TestControlInfinityDynamicData& data, int32_t dataIndex) {
    if (auto root = root_.lock()) root->SetSizeDelta(data.Size);
    Bind(caption_, background_, data.Value, dataIndex, colorEven_, colorOdd_);
}

void TestControlInfinityElementDynamic::SetVisibility(bool isVisible) { Show(*this, isVisible); }

const Platform::SerializedMembers<TestControlInfinityElementDynamic>& TestControlInfinityElementDynamic::Serialized() {
    using M = Platform::SerializedMembers<TestControlInfinityElementDynamic>;
    static const M members{M::Member<&TestControlInfinityElementDynamic::root_>("_root"),
                           M::Member<&TestControlInfinityElementDynamic::caption_>("_caption"),
                           M::Member<&TestControlInfinityElementDynamic::background_>("_background"),
                           M::Member<&TestControlInfinityElementDynamic::colorEven_>("_colorEven"),
                           M::Member<&TestControlInfinityElementDynamic::colorOdd_>("_colorOdd")};
    return members;
}

// The Update flag asks the base class for the per-frame call that the switches depend on.
TestControlInfinity::TestControlInfinity() : Platform::Component(Platform::ComponentUpdates::Update) {}
TestControlInfinity::~TestControlInfinity() = default;

// Each record carries its own index: a count of 3 gives the values 0, 1 and 2, and a count of zero
// or less gives no records. Clearing first keeps a second call from appending to the old rows.
void TestControlInfinity::Start() {
    content_.clear();
    for (int32_t a = 0; a < elementsCount_; ++a) content_.push_back({a});
    auto list = infinityScrollRect2_.lock();
    auto grid = infinityScroll2Grid_.lock();
    // The grid is the size source, so the list is set up only when both references resolve.
    // Otherwise the records exist but the list receives nothing.
    if (list && grid) Install(*list, content_, infinityElements_, *grid, provider_, tween_);
}

// While the list cannot be locked the switches do not run, so their flags stay set until it can.
void TestControlInfinity::Update() {
    if (auto list = infinityScrollRect2_.lock()) switches_.Run(*list);
}

const Platform::SerializedMembers<TestControlInfinity>& TestControlInfinity::Serialized() {
    using M = Platform::SerializedMembers<TestControlInfinity>;
    // The switches are entered as one group under the name "Control", which does not follow the
    // field name as the other entries do. Their single fields come from the group's own table.
    static const M members{M::Member<&TestControlInfinity::infinityScrollRect2_>("_infinityScrollRect2"),
                           M::Member<&TestControlInfinity::infinityElements_>("_infinityElements"),
                           M::Member<&TestControlInfinity::infinityScroll2Grid_>("_infinityScroll2Grid"),
                           M::Member<&TestControlInfinity::elementsCount_>("_elementsCount"),
                           M::Member<&TestControlInfinity::switches_>("Control")};
    return members;
}

TestControlInfinityDynamicSize::TestControlInfinityDynamicSize()
    : Platform::Component(Platform::ComponentUpdates::Update) {}
TestControlInfinityDynamicSize::~TestControlInfinityDynamicSize() = default;

// The index is checked by at(). One past the end throws std::out_of_range, and so does a negative
// one, which the cast turns into a huge number.
Platform::Vector2 TestControlInfinityDynamicSize::GetElementSize(int32_t dataIndex) const {
    return content_.at(static_cast<size_t>(dataIndex)).Size;
}

// All records must be in place before Install, because this object is passed as the size source
// and answers from content_.
void TestControlInfinityDynamicSize::Start() {
    content_.clear();
    for (int32_t a = 0; a < elementsCount_; ++a) {
        // The first draw picks a height band: 1 leads to the range 50 to 75, any other result to
        // 75 to 300. This mixes low and tall rows in one list, all of them 600 wide.
        const int32_t b = Platform::EngineRandom::Range(0, 2);
        const int32_t h = b == 1 ? Platform::EngineRandom::Range(50, 75) : Platform::EngineRandom::Range(75, 300);
        content_.push_back({a, {600.0f, static_cast<float>(h)}});
    }
    if (auto list = infinityScrollRect2_.lock()) Install(*list, content_, infinityElements_, *this, provider_, tween_);
}

void TestControlInfinityDynamicSize::Update() {
    if (auto list = infinityScrollRect2_.lock()) switches_.Run(*list);
}

const Platform::SerializedMembers<TestControlInfinityDynamicSize>& TestControlInfinityDynamicSize::Serialized() {
    using M = Platform::SerializedMembers<TestControlInfinityDynamicSize>;
    static const M members{M::Member<&TestControlInfinityDynamicSize::infinityScrollRect2_>("_infinityScrollRect2"),
                           M::Member<&TestControlInfinityDynamicSize::infinityElements_>("_infinityElements"),
                           M::Member<&TestControlInfinityDynamicSize::elementsCount_>("_elementsCount"),
                           M::Member<&TestControlInfinityDynamicSize::switches_>("Control"),
                           M::Member<&TestControlInfinityDynamicSize::rectOffset_>("_rectOffset")};
    return members;
}

// Expects a unit quaternion. X and Z come from atan2 and span -180 to 180 degrees, while the pitch
// stays within -90 to 90. A quarter turn about x, with x and w both 0.7071 and the rest 0, leads
// to atan2(1, 0), so X is 90 and the other angles are 0.
RotationReadout RotationReadout::Of(float x, float y, float z, float w) {
    constexpr float deg = 57.29578f;
    constexpr float halfPi = 1.5707964f;
    RotationReadout r;
    r.X = std::atan2(2.0f * (w * x + y * z), 1.0f - 2.0f * (x * x + y * y)) * deg;
    // The sine of the pitch, from which both pitch formulas start. As it nears 1 or -1, both atan2
    // arguments of X and of Z shrink towards zero, so those two angles become very sensitive to
    // rounding.
    const float s = 2.0f * (w * y - x * z);
    // Half-angle form of the arcsine. For s = 0.5 the roots are 1.2247 and 0.7071, atan2 gives 60
    // degrees, doubling gives 120, and taking off 90 leaves 30. The asin below gives the same 30,
    // so the two can be compared.
    r.Y = (2.0f * std::atan2(std::sqrt(1.0f + s), std::sqrt(1.0f - s)) - halfPi) * deg;
    r.Y2 = std::asin(s) * deg;
    r.Z = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * deg;
    return r;
}

TestControl::TestControl() : Platform::Component(Platform::ComponentUpdates::Update) {}
TestControl::~TestControl() = default;

// The handle is resolved anew on each update. When the switch is off or the node is gone, the
// method returns early and the last results stay in the fields.
void TestControl::Update() {
    if (!isStart_) return;
    const auto* unit = unit_.Get();
    if (unit == nullptr) return;
    const auto q = unit->GetTransform().Rotation();
    const auto r = RotationReadout::Of(q.x, q.y, q.z, q.w);
    resultX_ = r.X;
    resultY_ = r.Y;
    resultY2_ = r.Y2;
    resultZ_ = r.Z;
}

const Platform::SerializedMembers<TestControl>& TestControl::Serialized() {
    using M = Platform::SerializedMembers<TestControl>;
    static const M members{M::Member<&TestControl::isStart_>("_isStart"), M::Member<&TestControl::unit_>("_unit"),
                           M::Member<&TestControl::resultX_>("_resultX"), M::Member<&TestControl::resultY_>("_resultY"),
                           M::Member<&TestControl::resultY2_>("_resultY2"),
                           M::Member<&TestControl::resultZ_>("_resultZ")};
    return members;
}

// ScrollSceneSwitches is not registered here: it is a plain struct that its owners reach through
// their member tables, not a component.
void RegisterTestControlTypes() {
    // The list types the scenes are made of; no shipped template uses them yet.
    Platform::ResourceTypes::Register<Client::InfinityScrollRect2>();
    Platform::ResourceTypes::Register<Client::InfinityScroll2GridSizeProviderScene>();
    Platform::ResourceTypes::Register<TestControlInfinity>();
    Platform::ResourceTypes::Register<TestControlInfinityDynamicSize>();
    Platform::ResourceTypes::Register<TestControlInfinityElement>();
    Platform::ResourceTypes::Register<TestControlInfinityElementDynamic>();
    Platform::ResourceTypes::Register<TestControl>();
}

}  // namespace DevTools
