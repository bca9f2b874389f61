// The gradient and the radial outline over the mesh of a 100 x 100 image centred on its pivot
// (one quad: bottom-left, top-left, top-right, top-right, bottom-right, bottom-left).

#include <gtest/gtest.h>

#include "ScrollListFixture.h"
#include "base/Exceptions.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"

namespace UiTests {
namespace {

using Platform::Color32;

// Expected vertex colours are in bytes, while the effects take float channels from 0 to 1, so a
// halfway channel arrives rounded: 0.5 x 255 = 127.5 reads as 128.
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

// The effects sit on the image's node as components and alter the vertices while the image
// rebuilds its mesh. The node is 100 x 100 around its pivot, so the untouched quad runs from -50
// to 50 on both axes, and the expected positions are offsets from those edges.
class UIMeshEffectsTest : public ScrollListFixture {
protected:
    void SetUp() override {
        ScrollListFixture::SetUp();
        Client::RegisterSettingsAssetTypes();
        node_ = &MakeView({100, 100});
        image_ = node_->GetComponent<Platform::Image>();
    }
    // Marks the mesh stale before rebuilding, so a setting changed since the last call shows up in
    // the vertices. The result is a reference into the image's own mesh: finish reading it before
    // calling this again.
    const std::vector<Platform::UIVertex>& Rebuild() {
        image_->SetVerticesDirty();
        image_->RebuildMesh();
        return image_->Mesh().Vertices();
    }
    Platform::SceneNode* node_ = nullptr;
    std::shared_ptr<Platform::Image> image_;
};

TEST_F(UIMeshEffectsTest, GradientPaintsEachDirection) {
    auto gradient = Add<Client::SimpleGradient>(*node_);
    // Three corners are enough to tell the directions apart: bottom-left against top-left shows a
    // vertical run, top-left against top-right a horizontal one.
    struct Case {
        Client::GradientDirection direction;
        Platform::Color start;
        Platform::Color end;
        Color32 bottomLeft;
        Color32 topLeft;
        Color32 topRight;
    };
    const Platform::Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The start colour belongs to the side named first. TopToBottom from white to black leaves the
    // two top corners white and the bottom one black; LeftToRight from red to blue leaves both
    // left corners red.
    for (const auto& c : {Case{Client::GradientDirection::TopToBottom, white, black, Black, White, White},
                          Case{Client::GradientDirection::BottomToTop, white, black, White, Black, Black},
                          Case{Client::GradientDirection::LeftToRight, red, blue, Red, Red, Blue},
                          Case{Client::GradientDirection::RightToLeft, red, blue, Blue, Blue, Red}}) {
        gradient->SetColors(c.start, c.end);
        gradient->SetDirection(c.direction);
        const auto& mesh = Rebuild();
        // An assertion rather than an expectation, because the checks after it index into the
        // vertices.
        ASSERT_EQ(mesh.size(), 6u);
        EXPECT_EQ(mesh[0].Color, c.bottomLeft) << static_cast<int>(c.direction);
        EXPECT_EQ(mesh[1].Color, c.topLeft) << static_cast<int>(c.direction);
        EXPECT_EQ(mesh[2].Color, c.topRight) << static_cast<int>(c.direction);
    }
}

TEST_F(UIMeshEffectsTest, GradientMultipliesByTheVertexColourAlphaIncluded) {
    auto gradient = Add<Client::SimpleGradient>(*node_);
    gradient->ApplySettings({{1, 1, 1, 1}, {0, 0, 0, 1}, Client::GradientDirection::TopToBottom});
    // 128/255 turns into exactly the byte 128. The gradient's own alpha is 1, so the product keeps
    // 128 at both ends while the colour channels go from white at the top to black at the bottom.
    image_->SetColor({1, 1, 1, 128.0f / 255.0f});
    const auto& mesh = Rebuild();
    EXPECT_EQ(mesh[1].Color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(mesh[0].Color, (Color32{0, 0, 0, 128}));
}

TEST_F(UIMeshEffectsTest, GradientWithoutARectUsesTheVertexBoundsAndAnEmptySpanGivesTheStart) {
    auto gradient = std::make_shared<Client::SimpleGradient>();
    Engine().AddComponent(*node_, gradient);
    gradient->ApplySettings({{1, 0, 0, 1}, {0, 0, 1, 1}, Client::GradientDirection::BottomToTop});
    Platform::VertexBuffer buffer;
    // ModifyMesh is called straight on a hand-made buffer, so the image plays no part in the
    // result.
    buffer.AddQuad(Platform::Rect(10, 0, 20, 0), {0, 0, 1, 1}, White);  // no height
    // The node's rect (100 high) is the reference here; a flat quad at y 0 sits at its middle.
    gradient->ModifyMesh(buffer);
    // The rect runs from -50 to 50, so y 0 lies at (0 + 50) / 100 = 0.5: half red and half blue,
    // 127.5 rounded to 128 in each.
    EXPECT_EQ(buffer.Vertices()[0].Color, (Color32{128, 0, 128, 255}));

    // This node gets no rect, which leaves the vertices themselves as the source of the span.
    auto& bare = Engine().CreateNode("Bare");
    auto loose = std::make_shared<Client::SimpleGradient>();
    Engine().AddComponent(bare, loose);
    loose->ApplySettings({{1, 0, 0, 1}, {0, 0, 1, 1}, Client::GradientDirection::BottomToTop});
    Platform::VertexBuffer flat;
    // Both edges lie at y 5, so the span is 0 and dividing by it would give no usable position.
    flat.AddQuad(Platform::Rect(10, 5, 20, 0), {0, 0, 1, 1}, White);
    loose->ModifyMesh(flat);
    EXPECT_EQ(flat.Vertices()[1].Color, Red) << "a zero-height span takes the position as 0";
    Platform::VertexBuffer tall;
    // The vertices run from y 200 to 250, so the bottom maps to 0 (red) and the top to 1 (blue),
    // however far the quad is from the origin.
    tall.AddQuad(Platform::Rect(0, 200, 10, 50), {0, 0, 1, 1}, White);
    loose->ModifyMesh(tall);
    EXPECT_EQ(tall.Vertices()[0].Color, Red);
    EXPECT_EQ(tall.Vertices()[1].Color, Blue) << "the vertex bounds, not the origin, are the span";
}

TEST_F(UIMeshEffectsTest, GradientWithAnUnknownDirectionFails) {
    auto gradient = Add<Client::SimpleGradient>(*node_);
    // The setter stores the value without checking it; the exception comes out of the mesh
    // rebuild, where the direction is used.
    gradient->SetDirection(static_cast<Client::GradientDirection>(4));
    EXPECT_THROW(Rebuild(), Ember::ArgumentOutOfRangeException);
}

TEST_F(UIMeshEffectsTest, SetGradientToImageGivesThePixelSpriteAndOneGradient) {
    // A null image has to be accepted and ignored.
    Client::SimpleGradient::SetGradientToImage(nullptr, {});
    const Client::GradientSettings settings{
        {1, 0, 0, 1}, {0, 0, 1, 1}, Client::GradientDirection::LeftToRight};
    // Applied twice on purpose: the second call has to reuse the gradient already on the node, as
    // two of them would multiply the colours twice.
    Client::SimpleGradient::SetGradientToImage(image_.get(), settings);
    Client::SimpleGradient::SetGradientToImage(image_.get(), settings);
    ASSERT_NE(image_->GetSprite(), nullptr);
    EXPECT_EQ(image_->GetSprite()->Name, "Pixel");
    int gradients = 0;
    // Walks the whole component list, since asking the node for one gradient would not reveal a
    // second.
    for (const auto& c : node_->Components())
        gradients += dynamic_cast<Client::SimpleGradient*>(c.get()) ? 1 : 0;
    EXPECT_EQ(gradients, 1);
    // No Rebuild here: an ordinary frame has to bring the new gradient into the mesh.
    RunFrames(1);
    EXPECT_EQ(image_->Mesh().Vertices()[0].Color, Red);
    EXPECT_EQ(image_->Mesh().Vertices()[2].Color, Blue);
}

TEST_F(UIMeshEffectsTest, OutlineCopiesTheGraphicAroundACircleGraphicLast) {
    auto outline = Add<Client::UIRadialOutline>(*node_);
    outline->SetContent({0, 0, 0, 1});
    const auto& mesh = Rebuild();
    // Eight steps by default plus the graphic itself: 9 x 6 = 54. Step k is offset by 3 units at
    // 45k degrees, and the steps stand in reverse: step 7 at 0 to 5, step 0 at 42 to 47, the
    // graphic at 48 to 53. Later triangles of a mesh are drawn over earlier ones, so the graphic
    // stays on top.
    ASSERT_EQ(mesh.size(), 54u);
    // The last step (315 degrees) was copied last, so its copies stand first.
    EXPECT_NEAR(mesh[0].Position.x, -50 + 2.1213f, 1e-3f);
    EXPECT_NEAR(mesh[0].Position.y, -50 - 2.1213f, 1e-3f);
    EXPECT_EQ(mesh[0].Color, (Color32{0, 0, 0, 255}));
    // The first step (3, 0) just before the graphic.
    EXPECT_NEAR(mesh[42].Position.x, -47, 1e-4f);
    EXPECT_NEAR(mesh[42].Position.y, -50, 1e-4f);
    for (size_t i = 48; i < 54; ++i)
        EXPECT_EQ(mesh[i].Color, White) << i;
    EXPECT_FLOAT_EQ(mesh[48].Position.x, -50);
    EXPECT_EQ(outline->GraphicVertexCount(), 6);
}

TEST_F(UIMeshEffectsTest, OutlineOfOnePartAndGraphicAlpha) {
    auto outline = Add<Client::UIRadialOutline>(*node_);
    // The single step points right, so the 12 vertices are one copy with its left edge at -50 + 3
    // = -47, then the graphic.
    outline->SetParts(1);
    outline->SetContent({1, 0, 0, 0.5f});
    image_->SetColor({1, 1, 1, 0});
    const auto& mesh = Rebuild();
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_FLOAT_EQ(mesh[0].Position.x, -47);
    EXPECT_FLOAT_EQ(mesh[0].Position.y, -50);
    EXPECT_EQ(mesh[0].Color.a, 0) << "an invisible vertex makes an invisible copy";
    // Without the graphic's alpha the copy keeps the outline's own 0.5, which is 128, although the
    // image is still fully transparent.
    outline->SetUseGraphicAlpha(false);
    EXPECT_EQ(Rebuild()[0].Color, (Color32{255, 0, 0, 128}));
}

TEST_F(UIMeshEffectsTest, ASecondOutlineCopiesOnlyTheGraphicsOwnVertices) {
    auto first = Add<Client::UIRadialOutline>(*node_);
    auto second = Add<Client::UIRadialOutline>(*node_);
    second->SetParts(2);
    second->SetContent({1, 0, 0, 1});
    first->SetContent({0, 0, 0, 1});
    const auto& mesh = Rebuild();
    // The first outline makes 9 x 6 = 54 vertices and the second adds 2 x 6. Had the second copied
    // everything it received, there would be 54 x 3 = 162.
    EXPECT_EQ(mesh.size(), 54u + 12u);
    EXPECT_EQ(second->GraphicVertexCount(), 6);
    for (size_t i = 60; i < 66; ++i)
        EXPECT_EQ(mesh[i].Color, White) << i;

    // The second outline must now find the graphic's vertex count by itself: 6 + 2 x 6 = 18.
    first->SetEnabled(false);
    EXPECT_EQ(Rebuild().size(), 18u) << "the first enabled outline records the count";
    EXPECT_GE(Client::UIRadialOutline::SharedVertexCapacity(), 4096u);
}

TEST_F(UIMeshEffectsTest, OutlineStepsFollowThePartsWhenEnabled) {
    auto outline = Add<Client::UIRadialOutline>(*node_);
    // The steps exist as soon as the component is added, before any rebuild. Step 2 of 8 is at 90
    // degrees, hence (0, 3).
    ASSERT_EQ(outline->Steps().size(), 8u);
    EXPECT_NEAR(outline->Steps()[2].x, 0, 1e-5f);
    EXPECT_NEAR(outline->Steps()[2].y, 3, 1e-5f);
    outline->SetParts(12);
    // Twelve copies and the graphic make 13 blocks of 6.
    EXPECT_EQ(Rebuild().size(), 6u * 13u) << "a rebuild that finds too few steps makes them";
}

}  // namespace
}  // namespace UiTests
