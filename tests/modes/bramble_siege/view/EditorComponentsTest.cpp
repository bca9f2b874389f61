// The authoring components over the fixture's tower rows and the shipped bundle: the preview
// follows the node's row and side, and a road converts to the level graph's spline and back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ViewFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/view/EditorComponents.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/Engine.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BrambleNodeMeta;
using Gameplay::Data::Faction;
using Gameplay::Data::Spline;
using Gameplay::Data::SplineKnot;
using Gameplay::Data::SplineType;

// Runs the authoring components in a live engine and compares the results with the config table
// and with hand-built splines. The tower placement reads its rows and bundles from static sources,
// which the fixture sets before each test and clears afterwards. Tests change a component's public
// data and then run a frame, which is when the preview catches up. Roads need no frame: loading,
// creating and measuring a spline act at once on the positions of the two end nodes.
class EditorComponentsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Comes after the base setup, which provides the configs and the services that are passed
        // on here.
        EditorTowerPlacement::SetSources(configs_, Client::ServiceLocator::Instance().GetInstance<Client::AssetDeliveryService>());
    }
    void TearDown() override {
        // The sources are static and would outlast this test, so they are cleared before the base
        // fixture takes down what they point to.
        EditorTowerPlacement::SetSources(nullptr, nullptr);
        ViewFixture::TearDown();
    }
    // Creates a node carrying one component. The position is set before the component is added, so
    // the component finds its node in place from the start.
    template <class C>
    std::shared_ptr<C> Make(const std::string& name, Platform::Vector3 at = {}) {
        auto engine = Platform::Engine::Current();
        auto& node = engine->CreateNode(name);
        node.GetTransform().SetPosition(at);
        auto component = std::make_shared<C>();
        engine->AddComponent(node, component);
        return component;
    }
    static BrambleNodeMeta Node(const std::string& type, int level, Faction faction) {
        BrambleNodeMeta meta;
        meta.TowerType = type;
        meta.Level = level;
        meta.Faction = faction;
        return meta;
    }
};

// A row is found by its type and level together: Barracks at level 2 is the row Barracks_2. An
// unknown level, an unknown type and a missing type each give null and no error, which the preview
// depends on while a node is half filled in.
TEST_F(EditorComponentsTest, TheCacheGroupsTheRowsByTypeAndLevel) {
    EXPECT_EQ(EditorTowerPlacement::GetTowerConfig(std::string("Barracks"), 2), configs_->BsTowerTable()->Item("Barracks_2"));
    EXPECT_EQ(EditorTowerPlacement::GetTowerConfig(std::string("Watch"), 1), configs_->BsTowerTable()->Item("Watch_1"));
    EXPECT_EQ(EditorTowerPlacement::GetTowerConfig(std::string("Barracks"), 4), nullptr);
    EXPECT_EQ(EditorTowerPlacement::GetTowerConfig(std::string("Keep"), 1), nullptr);
    EXPECT_EQ(EditorTowerPlacement::GetTowerConfig(std::nullopt, 1), nullptr);
}

TEST_F(EditorComponentsTest, ThePreviewFollowsTheRowAtOnceAndTheSideEveryFrame) {
    auto placement = Make<EditorTowerPlacement>("Node0");
    RunFrames(1);
    // No node data has been set yet, so a frame must pass without building anything.
    EXPECT_FALSE(placement->Preview());

    placement->Meta = Node("Barracks", 1, Faction::Enemy);
    RunFrames(1);
    auto first = placement->Preview();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Node()->Parent(), placement->Node());
    // The marker sits on the generated model, which is a child of the edited node and would
    // otherwise look like authored content.
    EXPECT_TRUE(first->Node()->GetComponent<EditorNeverSaved>());
    EXPECT_EQ(first->CurrentFactionView()->Name(), "Enemy");
    EXPECT_EQ(BundleLoads("barracksone"), 1);

    placement->Meta->Faction = Faction::Self;
    RunFrames(1);
    // A change of side keeps the same model and only switches its faction view. Rebuilding it here
    // would pass the name check below but fail this one.
    EXPECT_EQ(placement->Preview(), first);
    EXPECT_EQ(first->CurrentFactionView()->Name(), "Self");

    // A new level replaces the model in the same frame; the old one is gone from the tree.
    placement->Meta->Level = 2;
    RunFrames(1);
    ASSERT_TRUE(placement->Preview());
    // The test still holds the old view through first, so the new one cannot have been given the
    // same address and the comparison is reliable.
    EXPECT_NE(placement->Preview(), first);
    EXPECT_EQ(placement->Node()->Children().size(), 1u);
    EXPECT_EQ(placement->PreviewRow(), configs_->BsTowerTable()->Item("Barracks_2"));

    // A level without a row removes it; so does a placement without node data.
    placement->Meta->Level = 7;
    RunFrames(1);
    EXPECT_FALSE(placement->Preview());
    EXPECT_TRUE(placement->Node()->Children().empty());
    // Brings a preview back after the missing level 7, so that clearing the node data has
    // something to remove.
    placement->Meta->Level = 1;
    RunFrames(1);
    ASSERT_TRUE(placement->Preview());
    placement->Meta.reset();
    RunFrames(1);
    EXPECT_FALSE(placement->Preview());
    EXPECT_TRUE(placement->Node()->Children().empty());
}

// A road stores its ends as offsets from its two nodes. Here the first knot at x = 1.5 and the
// source at x = 1 give an out offset of 0.5, and the last knot at 8.5 and the target at 9 give an
// in offset of -0.5. CreateSpline adds them to the node positions again.
TEST_F(EditorComponentsTest, TwoKnotsLoadWithoutMiddleKnotsAndComeBackAtTheSameEnds) {
    auto source = Make<EditorTowerPlacement>("A", {1, 0, 2});
    auto target = Make<EditorTowerPlacement>("B", {9, 0, 4});
    auto road = Make<EditorConnection>("Road");
    road->Source = source;
    road->Target = target;
    Spline spline(SplineType::Linear);
    spline.AddKnot(SplineKnot{{1.5f, 0, 2}, {}, {1, 0, 0}});
    spline.AddKnot(SplineKnot{{8.5f, 0, 4}, {-1, 0, 0}, {}});
    // A leftover knot from an earlier state: LoadSpline has to replace the list, not add to it.
    road->MiddleKnots.push_back(SplineKnot{});
    road->LoadSpline(spline);
    EXPECT_TRUE(road->MiddleKnots.empty());
    EXPECT_EQ(road->OutOffset, (Platform::Vector3{0.5f, 0, 0}));
    EXPECT_EQ(road->InOffset, (Platform::Vector3{-0.5f, 0, 0}));
    const Spline back = road->CreateSpline();
    ASSERT_EQ(back.Knots().size(), 2u);
    EXPECT_EQ(back.Knots()[0].Position, spline.Knots()[0].Position);
    EXPECT_EQ(back.Knots()[1].Position, spline.Knots()[1].Position);
    // The outer sides of the end knots lead nowhere, so their tangents come back as zero.
    EXPECT_EQ(back.Knots()[0].TangentIn, (Platform::Vector3{}));
    EXPECT_EQ(back.Knots()[1].TangentOut, (Platform::Vector3{}));
}

// With four knots, the first and last become offsets and the two between them become the middle
// knots. The coordinates are whole or half numbers, which floats hold exactly, so 10 - 0.5 returns
// as 9.5 and the positions can be compared with plain equality.
TEST_F(EditorComponentsTest, ACurvedRoadRoundTripsItsKnotsAndEndTangents) {
    auto source = Make<EditorTowerPlacement>("A", {0, 0, 0});
    auto target = Make<EditorTowerPlacement>("B", {10, 0, 10});
    auto road = Make<EditorConnection>("Road");
    road->Source = source;
    road->Target = target;
    Spline spline(SplineType::Bezier);
    spline.AddKnot(SplineKnot{{0.5f, 0, 0}, {}, {2, 0, 0}});
    spline.AddKnot(SplineKnot{{4, 0, 3}, {-1, 0, -1}, {1, 0, 1}});
    spline.AddKnot(SplineKnot{{7, 0, 6}, {-1, 0, 0}, {1, 0, 0}});
    spline.AddKnot(SplineKnot{{10, 0, 9.5f}, {0, 0, -2}, {}});
    road->LoadSpline(spline);
    EXPECT_EQ(road->SplineType, SplineType::Bezier);
    ASSERT_EQ(road->MiddleKnots.size(), 2u);
    const Spline back = road->CreateSpline();
    EXPECT_EQ(back.Type(), SplineType::Bezier);
    ASSERT_EQ(back.Knots().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(back.Knots()[i].Position, spline.Knots()[i].Position) << i;
    EXPECT_EQ(back.Knots()[0].TangentOut, spline.Knots()[0].TangentOut);
    EXPECT_EQ(back.Knots()[3].TangentIn, spline.Knots()[3].TangentIn);
    EXPECT_EQ(back.Knots()[1].TangentIn, spline.Knots()[1].TangentIn);

    // The length is taken from the road's own nodes, offsets and knots, so it matches the original
    // only if the whole conversion kept the curve.
    road->CalcLength();
    EXPECT_FLOAT_EQ(road->Length, spline.Length());
}

TEST_F(EditorComponentsTest, ARoadWithoutATargetKeepsItsLengthAndPrintsNull) {
    auto source = Make<EditorTowerPlacement>("Keep", {0, 0, 0});
    auto road = Make<EditorConnection>("Road");
    road->Source = source;
    road->Length = 12.5f;
    road->CalcLength();
    EXPECT_FLOAT_EQ(road->Length, 12.5f);
    EXPECT_EQ(road->ToString(), "Road Keep <-> null");
    road->Source.reset();
    EXPECT_EQ(road->ToString(), "Road null <-> null");
}

}  // namespace
}  // namespace BrambleSiege::Testing
