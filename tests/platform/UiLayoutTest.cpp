// Labels and their font metric, layout groups and fitters, the end-of-frame rebuild, and the
// meshes of graphics with their modifiers.

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <string>
#include <vector>

#include "Probe.h"
#include "UiFixture.h"
#include "base/Exceptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mesh.h"

namespace PlatformTests {
namespace {

using namespace Platform;
using Axis = RectTransform::Axis;

// The layout tests read results back as world positions through these helpers. Tops and lefts are
// compared as differences between two rects, so the expected numbers hold wherever the canvas or
// the group itself sits.
class UiLayoutTest : public UiFixture {
protected:
    // The world top and height of a node's rect.
    static std::pair<float, float> TopAndHeight(SceneNode& node) {
        // Corners run bottom-left, top-left, top-right, bottom-right with y pointing up. Corner 1
        // therefore gives the top, and corner 1 less corner 0 the height. A child lower down has a
        // smaller top, which is why insets are written as group top minus child top.
        const auto corners = RectTransform::Of(node)->GetWorldCorners();
        return {corners[1].y, corners[1].y - corners[0].y};
    }
    static float Left(SceneNode& node) { return RectTransform::Of(node)->GetWorldCorners()[0].x; }
};

TEST_F(UiLayoutTest, TheMetricMeasuresTextTheSameWayEverywhere) {
    struct Case {
        const char* Name;
        std::string Text;
        float Width;  // below 0: no wrapping
        Vector2 Size;
    };
    // Some numbers tell two readings apart. "Hi xy" is five glyphs once the tags are dropped, and
    // its size tag changes neither width nor height, hence 50 by 24. "héé" is 30 as three code
    // points, but would be 50 as five UTF-8 bytes. "Abcdefgh" at 30 holds three glyphs a line, so
    // it needs three lines, 72 high.
    const Case cases[] = {
        {"one line", "Hello", -1, {50, 24}},
        {"wrapped at a space", "Hello world", 60, {50, 48}},
        {"tags are not glyphs", "<b>Hi</b> <color=#ff0000>x</color><size=40>y</size>", -1, {50, 24}},
        {"an unknown tag is text", "<x>Hi", -1, {50, 24}},
        {"an unclosed tag is text", "<b Hi", -1, {50, 24}},
        {"wide East Asian glyphs", "日本語", -1, {60, 24}},
        {"code points, not bytes", "héé", -1, {30, 24}},
        {"line breaks", "a\nbc", -1, {20, 48}},
        {"a long word breaks between glyphs", "Abcdefgh", 30, {30, 72}},
        {"an empty text is one empty line", "", 100, {0, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontMetric::Measure(c.Text, 20.0f, c.Width), c.Size) << c.Name;
    }
}

// Rich text is off from construction, with no setter called. The plain Label on the last line is
// the control: its default is on, so the two types differ in this flag as well as in the kind they
// dump.
TEST(PlainLabelTest, IsALabelWithoutRichTextAndDumpsAsItsOwnKind) {
    Platform::PlainLabel label;
    EXPECT_FALSE(label.RichText());
    EXPECT_EQ(label.DumpKind(), "PlainLabel");
    EXPECT_TRUE(Platform::Label().RichText());
}

TEST(Color32Test, ReadsThreeOrFourWholeChannelsAndRejectsAnythingElse) {
    Color32 color;
    ReadSerializedValue(color, boost::json::parse("[255, 128, 0]"));
    EXPECT_EQ(color, (Color32{255, 128, 0, 255})) << "alpha left out";
    ReadSerializedValue(color, boost::json::parse("[1, 2, 3, 4]"));
    EXPECT_EQ(color, (Color32{1, 2, 3, 4}));
    // One row for each way to be wrong: too few channels, too many, above 255, below 0, a
    // fraction, and a value that is not an array.
    for (const char* bad : {"[1, 2]", "[1, 2, 3, 4, 5]", "[256, 0, 0]", "[-1, 0, 0]", "[0.5, 0, 0]", "\"red\""}) {
        EXPECT_THROW(ReadSerializedValue(color, boost::json::parse(bad)), Ember::FormatException) << bad;
    }
    // The colour still holds the last good read after six throws, so a channel may be stored only
    // once the whole value has been accepted. "[1, 2]" alone would not show this, since its
    // channels equal those already there; "[256, 0, 0]" and "[0.5, 0, 0]" would.
    EXPECT_EQ(color, (Color32{1, 2, 3, 4})) << "a failed read leaves the colour";
}

TEST_F(UiLayoutTest, LabelsFitTheirRectsByTheirOverflowAndAutoSize) {
    auto& canvas = MakeCanvas();
    struct Case {
        const char* Name;
        std::string Text;
        Vector2 Rect;
        bool Wrapping;
        TextOverflow Overflow;
        std::string Shown;
    };
    // At size 20 a width of 40 holds four glyphs, and the ellipsis counts as one of them: "Hell"
    // when truncated, "Hel…" with the ellipsis. A height of 30 holds one line of 24 and a height
    // of 50 holds two. In the fifth row "Hello…" is six glyphs and just fills the width of 60.
    const Case cases[] = {
        {"overflow shows everything", "Hello", {40, 30}, false, TextOverflow::Overflow, "Hello"},
        {"truncate cuts at the width", "Hello", {40, 30}, false, TextOverflow::Truncate, "Hell"},
        {"an ellipsis takes its glyph's room", "Hello", {40, 30}, false, TextOverflow::Ellipsis, "Hel…"},
        {"truncate drops lines below", "Hello world", {60, 30}, true, TextOverflow::Truncate, "Hello"},
        {"an ellipsis ends the last line shown", "Hello world", {60, 30}, true, TextOverflow::Ellipsis, "Hello…"},
        {"wrapped text inside keeps its lines", "Hello world", {60, 50}, true, TextOverflow::Ellipsis, "Hello\nworld"},
    };
    for (const auto& c : cases) {
        auto label = Add<Label>(MakeRect(canvas, c.Name, {}, c.Rect));
        label->SetFontSize(20);
        label->SetText(c.Text);
        label->SetWrapping(c.Wrapping);
        label->SetOverflow(c.Overflow);
        EXPECT_EQ(label->ShownText(), c.Shown) << c.Name;
    }

    // One label laid out again and again: its kept lines and plain text follow every change.
    auto reused = Add<Label>(MakeRect(canvas, "Reused", {}, {60, 80}));
    reused->SetFontSize(20);
    reused->SetText("Hello world again");
    // Three lines of 24 are 72 high and fit the rect's 80, so nothing is cut. Wrapping was not set
    // on this label, so the result also relies on it being on by default.
    EXPECT_EQ(reused->ShownText(), "Hello\nworld\nagain");
    reused->SetText("Hi");
    EXPECT_EQ(reused->ShownText(), "Hi");
    reused->SetText("<b>Bold</b>");
    EXPECT_EQ(reused->ShownText(), "Bold");
    reused->SetText("<b>");
    // The text stays "<b>" and only the flag changes. Lines kept from the rich reading would be
    // stale here, so the flag has to discard them just as a new text does.
    reused->SetRichText(false);
    EXPECT_EQ(reused->ShownText(), "<b>");

    // Auto size looks for the largest size in the range whose text fits the 40 by 30 rect. The
    // three texts below are limited by the width, by the lower end of the range and by the height.
    auto label = Add<Label>(MakeRect(canvas, "Auto", {}, {40, 30}));
    label->SetText("Hello");
    label->SetAutoSize(true);
    label->SetFontSizeRange(10, 30);
    // Five glyphs of half a size each are 2.5 sizes wide, and 40 / 2.5 = 16. The height would have
    // allowed 30 / 1.2 = 25, so the width decides.
    EXPECT_EQ(label->EffectiveFontSize(), 16.0f) << "2.5 sizes wide in 40";
    label->SetText("Hello, long world");
    // Even at 10 the text wraps into "Hello,", "long" and "world", three lines of 12 that need 36
    // of the 30 available. The size stops at the minimum rather than going below it.
    EXPECT_EQ(label->EffectiveFontSize(), 10.0f) << "nothing fits: the minimum";
    label->SetText("Hi");
    EXPECT_EQ(label->EffectiveFontSize(), 25.0f) << "1.2 sizes high in 30";
    EXPECT_EQ(label->PreferredSize(Axis::Horizontal), 25.0f);
    // Compared with a float tolerance because 1.2 has no exact binary form, so 25 x 1.2 need not
    // come out as exactly 30.
    EXPECT_FLOAT_EQ(label->PreferredSize(Axis::Vertical), 30.0f);
    label->SetAutoSize(false);
    label->SetFontSize(20);
    // The label itself still holds "Hi". The text and the width passed in are measured in place of
    // its own, with only the font size taken from it.
    EXPECT_EQ(label->PreferredSizeFor("Hello world", 60), (Vector2{50, 48})) << "any text at the label's size";
}

TEST_F(UiLayoutTest, AVerticalGroupPlacesItsChildrenByPaddingSpacingAndSizeControl) {
    struct Case {
        const char* Name;
        bool Control;
        bool Expand;
        Alignment Align;
        std::vector<float> Tops;  // insets from the group's top
        std::vector<float> Heights;
    };
    // The children need 20 + 30 + 40, two gaps of 5 and padding of 20, which is 120 of the group's
    // 200. The 80 left over is shared equally among three children when expanding.
    const float third = 80.0f / 3.0f;
    // With expansion each slot grows by a third of the surplus, so the second top moves from 35 to
    // 35 + third and the last from 70 to 70 + 2 * third, whether or not the child fills its slot.
    // With bottom alignment and no expansion the block moves down whole by 80: 10, 35, 70 become
    // 90, 115, 150.
    const Case cases[] = {
        {"as they are", false, false, Alignment::UpperLeft, {10, 35, 70}, {20, 30, 40}},
        {"sized to their preferred heights", true, false, Alignment::UpperLeft, {10, 35, 70}, {20, 30, 40}},
        {"sized and expanded", true, true, Alignment::UpperLeft, {10, 35 + third, 70 + 2 * third},
         {20 + third, 30 + third, 40 + third}},
        {"expanded slots keep their sizes", false, true, Alignment::UpperLeft, {10, 35 + third, 70 + 2 * third},
         {20, 30, 40}},
        {"aligned to the bottom", true, false, Alignment::LowerLeft, {90, 115, 150}, {20, 30, 40}},
    };
    auto& canvas = MakeCanvas();
    for (const auto& c : cases) {
        auto& group = MakeRect(canvas, c.Name, {}, {200, 200});
        auto layout = Add<VerticalLayoutGroup>(group);
        layout->SetPadding({10, 10, 10, 10});
        layout->SetSpacing(5);
        layout->SetChildControlSize(Axis::Horizontal, false);
        layout->SetChildForceExpand(Axis::Horizontal, false);
        layout->SetChildControlSize(Axis::Vertical, c.Control);
        layout->SetChildForceExpand(Axis::Vertical, c.Expand);
        layout->SetChildAlignment(c.Align);
        std::vector<SceneNode*> children;
        for (float height : {20.0f, 30.0f, 40.0f}) {
            // A controlled child starts 5 high, so the expected height can only come from the
            // group applying the preferred one. An uncontrolled child has to start at its real
            // height, because the group leaves it as it is.
            auto& child = MakeRect(group, "Row", {}, {100, c.Control ? 5.0f : height});
            Add<LayoutElement>(child)->SetPreferredSize(Axis::Vertical, height);
            children.push_back(&child);
        }
        LayoutRebuilder::RebuildNow(*RectTransform::Of(group));
        const float groupTop = TopAndHeight(group).first;
        for (size_t i = 0; i < children.size(); ++i) {
            const auto [top, height] = TopAndHeight(*children[i]);
            EXPECT_NEAR(groupTop - top, c.Tops[i], 1e-3f) << c.Name << " child " << i;
            EXPECT_NEAR(height, c.Heights[i], 1e-3f) << c.Name << " child " << i;
            EXPECT_NEAR(Left(*children[i]), Left(group) + 10, 1e-3f) << c.Name;
        }
    }
}

TEST_F(UiLayoutTest, AGridFillsRowsFromItsStartCorner) {
    using Corner = GridLayoutGroup::Corner;
    struct Case {
        Corner Start;
        std::vector<std::pair<int, int>> Cells;  // column and row of each child, rows from the top
    };
    // Five children in two columns make three rows. The start corner changes only which cell comes
    // first and which way the filling runs; the block stays at the upper left. From LowerLeft the
    // first child takes the bottom row, and the odd fifth one ends up alone in the top row.
    const Case cases[] = {
        {Corner::UpperLeft, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {Corner::UpperRight, {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}},
        {Corner::LowerLeft, {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}},
    };
    auto& canvas = MakeCanvas();
    for (const auto& c : cases) {
        auto& node = MakeRect(canvas, "Grid", {}, {300, 300});
        auto grid = Add<GridLayoutGroup>(node);
        grid->SetPadding({5, 5, 5, 5});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
        grid->SetStartCorner(c.Start);
        std::vector<SceneNode*> cells;
        for (int i = 0; i < 5; ++i) {
            cells.push_back(&MakeRect(node, "Cell", {}, {1, 1}));
        }
        LayoutRebuilder::RebuildNow(*RectTransform::Of(node));
        const float top = TopAndHeight(node).first;
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto [column, row] = c.Cells[i];
            // A column step is the cell width plus spacing, 100 + 10, and a row step 50 + 10, both
            // counted from the padding of 5. The second column therefore starts at 115 and the
            // third row at 125.
            EXPECT_NEAR(Left(*cells[i]), Left(node) + 5 + 110.0f * column, 1e-3f) << static_cast<int>(c.Start) << " " << i;
            EXPECT_NEAR(top - TopAndHeight(*cells[i]).first, 5 + 60.0f * row, 1e-3f) << static_cast<int>(c.Start) << " " << i;
            EXPECT_NEAR(TopAndHeight(*cells[i]).second, 50, 1e-3f);
        }
        // Three rows of 50, two gaps of 10 and padding of 5 above and below make 180. This is the
        // height the cells need, not the 300 the rect has.
        EXPECT_EQ(grid->PreferredSize(Axis::Vertical), 5 + 50 * 3 + 20 + 5.0f);
    }
}

TEST_F(UiLayoutTest, NestedGroupsAndAFitterSettleInOneRebuild) {
    auto& canvas = MakeCanvas();
    auto& content = MakeRect(canvas, "Content", {}, {300, 10});
    auto outer = Add<VerticalLayoutGroup>(content);
    outer->SetPadding({0, 0, 10, 10});
    outer->SetSpacing(5);
    outer->SetChildForceExpand(Axis::Vertical, false);
    // The fitter sits on the same node as the outer group and takes the height that group asks
    // for, so the content grows from 10 to 89 while its children are placed.
    Add<ContentSizeFitter>(content)->SetFit(Axis::Vertical, ContentSizeFitter::FitMode::PreferredSize);
    auto& title = MakeRect(content, "Title", {}, {10, 10});
    auto label = Add<Label>(title);
    label->SetFontSize(20);
    label->SetText("Hello world");
    auto& inner = MakeRect(content, "Inner", {}, {10, 10});
    auto innerGroup = Add<VerticalLayoutGroup>(inner);
    innerGroup->SetChildForceExpand(Axis::Vertical, false);
    for (int i = 0; i < 2; ++i) {
        Add<LayoutElement>(MakeRect(inner, "Row", {}, {10, 10}))->SetPreferredSize(Axis::Vertical, 20);
    }
    auto ignored = Add<LayoutElement>(MakeRect(content, "Badge", {7, 7}, {30, 30}));
    // The badge adds nothing to the content's height and keeps the position it was given. If it
    // were counted, its 30 and another gap of 5 would show up in the 89 checked below.
    ignored->SetIgnoreLayout(true);

    // The count is shared by everything that uses the rebuilder and keeps running, so only the
    // difference from a value taken just before the frame means anything.
    const auto passes = LayoutRebuilder::Passes();
    RunFrames(1);
    EXPECT_EQ(LayoutRebuilder::Passes(), passes + 1) << "one pass from the content down";
    // Title: one line at the full width (24), inner: two rows (40), padding and spacing 25.
    EXPECT_NEAR(TopAndHeight(content).second, 89, 1e-3f);
    EXPECT_NEAR(TopAndHeight(title).second, 24, 1e-3f);
    EXPECT_NEAR(TopAndHeight(inner).second, 40, 1e-3f);
    EXPECT_NEAR(TopAndHeight(*inner.Children()[1]).first, TopAndHeight(inner).first - 20, 1e-3f);
    EXPECT_EQ(RectTransform::Of(*ignored->Node())->AnchoredPosition(), (Vector2{7, 7})) << "ignored by the group";

    // A narrower content wraps the title: its height follows in the same pass.
    RectTransform::Of(content)->SetSizeDelta({40, 89});
    LayoutRebuilder::MarkForRebuild(*RectTransform::Of(title));
    RunFrames(1);
    EXPECT_NEAR(TopAndHeight(title).second, 4 * 24, 1e-3f) << "Hell, o, worl, d at 40";
}

// Changes a row's preferred height in its Update and notes what the rects were when.
class Changer : public Component {
public:
    Changer() : Component(ComponentUpdates::Update) {}
    std::shared_ptr<LayoutElement> Element;
    std::function<void()> Seen;

protected:
    void Update() override {
        if (Element) {
            Element->SetPreferredSize(Axis::Vertical, 50);
            // The second change is the one that must win. It also marks the same layout twice
            // within one Update, which still may cost only one pass.
            Element->SetPreferredSize(Axis::Vertical, 60);
            Seen();
            // Letting go of the element makes this a single run. Otherwise the next frame would
            // mark the layout again, and the check that a clean frame rebuilds nothing would fail.
            Element = nullptr;
        }
    }
};

TEST_F(UiLayoutTest, ARebuildRunsOnceAtTheEndOfTheFrameBeforeTheRenderHooks) {
    auto& canvas = MakeCanvas();
    auto& list = MakeRect(canvas, "List", {}, {100, 300});
    auto group = Add<VerticalLayoutGroup>(list);
    group->SetChildForceExpand(Axis::Vertical, false);
    auto& row = MakeRect(list, "Row", {}, {10, 10});
    auto element = Add<LayoutElement>(row);
    element->SetPreferredSize(Axis::Vertical, 20);
    RunFrames(1);
    ASSERT_NEAR(TopAndHeight(row).second, 20, 1e-3f);

    // Collects what each stage saw, in the order the stages ran: Update adds the old height 20,
    // the canvas hook the settled 60, and the engine hook the marker -1.
    std::vector<float> heights;
    auto changer = Add<Changer>(canvas);
    changer->Seen = [&] { heights.push_back(TopAndHeight(row).second); };
    auto canvasHook = Canvas::AddBeforeRenderHook([&] { heights.push_back(TopAndHeight(row).second); });
    auto engineHook = Engine().AddFrameHook(FrameStep::BeforeRender, [&] { heights.push_back(-1); });
    changer->Element = element;
    const auto passes = LayoutRebuilder::Passes();
    RunFrames(1);
    EXPECT_EQ(heights, (std::vector<float>{20, 60, -1})) << "not while Update runs; settled before the hooks";
    EXPECT_EQ(LayoutRebuilder::Passes(), passes + 1) << "two changes, one pass";
    RunFrames(1);
    EXPECT_EQ(LayoutRebuilder::Passes(), passes + 1) << "nothing dirty, nothing rebuilt";

    element->SetPreferredSize(Axis::Vertical, 35);
    // No frame runs between the change and the check, so the new height has to be in place when
    // this call returns.
    LayoutRebuilder::RebuildNow(*RectTransform::Of(list));
    EXPECT_NEAR(TopAndHeight(row).second, 35, 1e-3f) << "at once on request";

    // A row that comes or goes moves the others at the end of that frame.
    auto& second = MakeRect(list, "Second", {}, {10, 10});
    Add<LayoutElement>(second)->SetPreferredSize(Axis::Vertical, 10);
    RunFrames(1);
    // The first row is 35 high and no spacing is set, so the second starts 35 below the list's
    // top. Once the first is inactive it takes no room, and the second moves up to 0.
    EXPECT_NEAR(TopAndHeight(list).first - TopAndHeight(second).first, 35, 1e-3f);
    Engine().SetActive(row, false);
    RunFrames(1);
    EXPECT_NEAR(TopAndHeight(list).first - TopAndHeight(second).first, 0, 1e-3f);
}

// Many roots marked in one frame, some twice, some of them gone and new ones made before the
// end of the frame: each root still there is laid out once, the new ones included.
TEST_F(UiLayoutTest, EveryMarkedRootIsLaidOutOnceHoweverManyAreMarked) {
    auto& canvas = MakeCanvas();
    struct List {
        SceneNode* Node;
        SceneNode* Row;
        std::shared_ptr<LayoutElement> Element;
    };
    // Each list is a layout root of its own, as the canvas above it has no layout group. One
    // marked list therefore counts as one pass.
    const auto makeList = [&](int i) {
        auto& list = MakeRect(canvas, "List" + std::to_string(i), {}, {100, 300});
        Add<VerticalLayoutGroup>(list)->SetChildForceExpand(Axis::Vertical, false);
        auto& row = MakeRect(list, "Row", {}, {10, 10});
        auto element = Add<LayoutElement>(row);
        element->SetPreferredSize(Axis::Vertical, 20);
        return List{&list, &row, element};
    };
    std::vector<List> lists;
    for (int i = 0; i < 300; ++i) lists.push_back(makeList(i));
    RunFrames(1);
    const auto passes = LayoutRebuilder::Passes();
    for (size_t i = 0; i < lists.size(); ++i) {
        lists[i].Element->SetPreferredSize(Axis::Vertical, 30);
        if (i % 2 == 0) lists[i].Element->SetPreferredSize(Axis::Vertical, 40);
    }
    // Gone after their marks.
    for (size_t i = 0; i < 50; ++i) Engine().DestroyImmediate(*lists[i].Node);
    // The erased entries hold pointers to destroyed nodes and must not be read again. Erasing them
    // also shifts the indexes, which is why the check below uses i + 50 to get back to the number
    // a list was made with.
    lists.erase(lists.begin(), lists.begin() + 50);
    RunFrames(1);
    // Of 300 marked roots 50 are gone, which leaves 250. The second mark on every even list adds
    // nothing, and neither do the marks of the destroyed ones.
    EXPECT_EQ(LayoutRebuilder::Passes(), passes + 250);
    for (size_t i = 0; i < lists.size(); ++i) {
        ASSERT_NEAR(TopAndHeight(*lists[i].Row).second, (i + 50) % 2 == 0 ? 40.0f : 30.0f, 1e-3f) << i;
    }

    // Marked, gone and made anew within one frame: the new ones may sit where the gone ones were.
    for (auto& list : lists) list.Element->SetPreferredSize(Axis::Vertical, 45);
    for (size_t i = 0; i < 100; ++i) Engine().DestroyImmediate(*lists[i].Node);
    lists.erase(lists.begin(), lists.begin() + 100);
    for (int i = 0; i < 100; ++i) {
        lists.push_back(makeList(300 + i));
        lists.back().Element->SetPreferredSize(Axis::Vertical, 50);
    }
    RunFrames(1);
    // After the second erase 150 old lists remain at the front with 45, and the 100 new ones
    // follow from index 150 with 50. A new list taken for a destroyed one at the same address
    // would miss its layout and fail here.
    for (size_t i = 0; i < lists.size(); ++i) {
        ASSERT_NEAR(TopAndHeight(*lists[i].Row).second, i >= 150 ? 50.0f : 45.0f, 1e-3f) << i;
    }
}

// Paints every vertex one colour and counts its runs.
class Recolour : public Component, public IMeshModifier {
public:
    // Overwrites the colours of the vertices already in the buffer, so it only has an effect if
    // the graphic has filled the buffer first. The run count shows how often the mesh was built.
    void ModifyMesh(VertexBuffer& buffer) override {
        ++runs;
        for (auto& vertex : buffer.Vertices()) {
            vertex.Color = {255, 0, 0, 255};
        }
    }
    int runs = 0;
};

TEST_F(UiLayoutTest, GraphicsBuildTheirMeshesAndModifiersRunOnlyWhenDirty) {
    auto& canvas = MakeCanvas();
    auto image = MakeImage(canvas, "Image", {}, {100, 50});
    image->SetColor({0, 0, 1, 0.5f});
    RunFrames(1);
    // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
    const Color32 blue{0, 0, 255, 128};
    // The rect is centred on its node, so 100 by 50 spans -50 to 50 and -25 to 25. A quad is six
    // vertices, two triangles that repeat the corners of their shared diagonal, and the tests
    // below count in sixes.
    EXPECT_EQ(image->Mesh().Vertices(), (std::vector<UIVertex>{{{-50, -25, 0}, blue, {0, 0}},
                                                               {{-50, 25, 0}, blue, {0, 1}},
                                                               {{50, 25, 0}, blue, {1, 1}},
                                                               {{50, 25, 0}, blue, {1, 1}},
                                                               {{50, -25, 0}, blue, {1, 0}},
                                                               {{-50, -25, 0}, blue, {0, 0}}}))
        << "bottom-left, top-left, top-right, then top-right, bottom-right, bottom-left";

    auto sprite = std::make_shared<Sprite>();
    sprite->TextureRect = {0, 0, 40, 40};
    sprite->Border = {10, 10, 10, 10};
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    RunFrames(1);
    ASSERT_EQ(image->Mesh().Count(), 54u) << "nine quads";
    // Vertex 6 opens the second quad, to the right of the first along the bottom edge: -50 plus
    // the border of 10 is -40. Its texture coordinate is the border's share of the sprite, 10 / 40
    // = 0.25.
    EXPECT_EQ(image->Mesh().Vertices()[6].Position, (Vector3{-40, -25, 0})) << "the second cell starts past the border";
    EXPECT_EQ(image->Mesh().Vertices()[6].Uv, (Vector2{0.25f, 0}));

    auto label = Add<Label>(MakeRect(canvas, "Label", {}, {200, 50}));
    label->SetFontSize(20);
    label->SetText("<b>Hi</b> you");
    RunFrames(1);
    ASSERT_EQ(label->Mesh().Count(), 5u * 6u) << "a quad per visible glyph, none for the space";
    EXPECT_EQ(label->Mesh().Vertices()[0].Position, (Vector3{-100, 1, 0})) << "top-left, a line (24) high";
    // Vertex 12 opens the third quad, the "y". The space has no quad but still advances the pen,
    // so the glyph starts at -100 + 3 x 10 = -70.
    EXPECT_EQ(label->Mesh().Vertices()[12].Position, (Vector3{-70, 1, 0})) << "after H, i and the space";

    auto recolour = Add<Recolour>(*image->Node());
    // Marks the mesh explicitly, so the frame builds it again with the modifier now on the node.
    image->SetVerticesDirty();
    RunFrames(1);
    EXPECT_EQ(recolour->runs, 1);
    EXPECT_EQ(image->Mesh().Vertices()[0].Color, (Color32{255, 0, 0, 255})) << "after the graphic built";
    RunFrames(2);
    EXPECT_EQ(recolour->runs, 1) << "clean: not built again";
    image->SetColor({1, 1, 1, 1});
    RunFrames(1);
    EXPECT_EQ(recolour->runs, 2);
    RectTransform::Of(*image->Node())->SetSizeDelta({120, 50});
    RunFrames(1);
    EXPECT_EQ(recolour->runs, 3) << "a new rect builds again";
}

}  // namespace
}  // namespace PlatformTests
