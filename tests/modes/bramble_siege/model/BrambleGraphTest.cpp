/*
 * Feeds JSON text to BrambleGraphReader::Read and checks the graph or the exception that comes
 * back. A table covers whole documents with their expected node ids, edges or error message, and
 * separate tests cover member names, defaults and malformed input. The last two tests turn to the
 * graph itself: the lookups by tower id, and what AddEdge leaves behind when it throws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modes/bramble_siege/model/BrambleGraph.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

// When error is set, nodeIds and edges are not compared, so failing cases leave them empty.
struct ReadCase {
    const char* name;
    std::string document;
    // The expected error message; none when the read succeeds.
    std::optional<std::string> error;
    std::vector<int32_t> nodeIds;
    std::vector<std::pair<int32_t, int32_t>> edges;
};

// A fragment without the outer braces: a case puts "{" before it and closes the object after its
// own "Edges" member.
const char* const TwoNodes = R"("Nodes": [{"Id": 0, "Metadata": {"TowerType": "Infantry"}},
                                          {"Id": 1, "Metadata": {"TowerType": "Infantry"}}])";

// In the last case the road 1 to 0 stands between the two roads 0 to 1. The message names 0 and 1,
// so the opposite direction counts as a different pair and is accepted.
std::vector<ReadCase> Cases() {
    return {
        {"empty document", "{}", std::nullopt, {}, {}},
        {"nodes keep document order", R"({"Nodes": [{"Id": 2}, {"Id": 0}, {"Id": 1}]})", std::nullopt, {2, 0, 1}, {}},
        {"edges keep document order",
         std::string("{") + TwoNodes + R"(, "Edges": [{"From": 1, "To": 0}, {"From": 0, "To": 1}]})", std::nullopt,
         {0, 1}, {{1, 0}, {0, 1}}},
        {"repeated node id", R"({"Nodes": [{"Id": 0}, {"Id": 1}, {"Id": 0}]})", "Node with same key already exists!",
         {}, {}},
        {"missing from is reported before missing to",
         std::string("{") + TwoNodes + R"(, "Edges": [{"From": 7, "To": 9}]})", "Missing node with id:7", {}, {}},
        {"missing to", std::string("{") + TwoNodes + R"(, "Edges": [{"From": 0, "To": 9}]})", "Missing node with id:9",
         {}, {}},
        {"second edge for an ordered pair",
         std::string("{") + TwoNodes + R"(, "Edges": [{"From": 0, "To": 1}, {"From": 1, "To": 0}, {"From": 0, "To": 1}]})",
         "Connection between 0 and 1 already exists", {}, {}},
    };
}

TEST(BrambleGraphReaderTest, DocumentsGiveGraphsOrErrors) {
    for (const ReadCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        if (c.error) {
            try {
                (void)BrambleGraphReader::Read(c.document);
                // Reached when Read returns normally. The failure is not fatal, so the remaining
                // cases still run.
                ADD_FAILURE() << "no error";
            } catch (const Ember::Exception& e) {
                EXPECT_EQ(e.Message(), *c.error);
            }
            // A failing case has no graph to compare, and reading its document again below would
            // throw outside the try block.
            continue;
        }
        const BrambleGraph graph = BrambleGraphReader::Read(c.document);
        std::vector<int32_t> ids;
        for (const auto& node : graph.Nodes()) {
            ids.push_back(node.Id);
        }
        // Vectors compare element by element, so a reader that sorted the ids {2, 0, 1} would fail
        // here.
        EXPECT_EQ(ids, c.nodeIds);
        std::vector<std::pair<int32_t, int32_t>> edges;
        for (const auto& edge : graph.Edges()) {
            edges.emplace_back(edge.From, edge.To);
        }
        EXPECT_EQ(edges, c.edges);
    }
}

// Besides the mixed case, the document carries members the reader does not know, at three depths.
// "Unknown" even holds a "Nodes" that is a number, which must not be taken for the node list.
TEST(BrambleGraphReaderTest, MembersMatchWithoutCaseAndDefaultsApply) {
    const BrambleGraph graph = BrambleGraphReader::Read(R"({
        "nodes": [
            {"ID": 0, "metadata": {"towertype": "Infantry", "FACTION": 2, "Level": 3, "InitialCount": -1,
                                   "position": {"X": 1, "y": 2.5, "Z": -3}, "Colour": "red"}},
            {"Id": 1, "Metadata": {"TowerType": "ArcherTower", "Faction": 1}, "Extra": [1, 2]}],
        "EDGES": [{"from": 0, "to": 1, "weight": 4.5, "metadata": {"knots": [
            {"position": {"x": 1, "y": 0, "z": 0}, "tangentIn": {"x": 0, "y": 0, "z": 0},
             "TANGENTOUT": {"x": 1, "y": 0, "z": 0}},
            {"Position": {"x": 5, "y": 0, "z": 0}}]}}],
        "Unknown": {"Nodes": 5}})");
    // An ASSERT rather than an EXPECT, because the lines below index both nodes.
    ASSERT_EQ(graph.Nodes().size(), 2u);
    const BrambleNodeMeta& first = graph.Nodes()[0].Metadata;
    EXPECT_EQ(first.TowerType, "Infantry");
    EXPECT_EQ(first.Faction, Faction::Enemy);
    EXPECT_EQ(first.Level, 3);
    // The reader hands a negative count on unchanged. It gets its meaning later, when a tower
    // built from it starts at full capacity.
    EXPECT_EQ(first.InitialCount, -1);
    EXPECT_EQ(first.Position, Platform::Vector3(1, 2.5f, -3));
    const BrambleNodeMeta& second = graph.Nodes()[1].Metadata;
    EXPECT_EQ(second.Level, 1);
    EXPECT_EQ(second.InitialCount, 0);
    EXPECT_EQ(second.Faction, Faction::Neutral);

    const auto& edge = graph.GetConnection(0, 1);
    EXPECT_FLOAT_EQ(edge.Weight, 4.5f);
    // The document names no spline type and gives the second knot no tangents, so this also checks
    // the default type.
    EXPECT_EQ(edge.Metadata.Type(), SplineType::Linear);
    ASSERT_EQ(edge.Metadata.Knots().size(), 2u);
    EXPECT_EQ(edge.Metadata.Knots()[0].TangentOut, Platform::Vector3(1, 0, 0));
    // Must come before the Length() call below, which builds the cache.
    EXPECT_FALSE(edge.Metadata.IsCached());  // reading builds no cache
    // The knots lie at x = 1 and x = 5, so the road is 4 long.
    EXPECT_FLOAT_EQ(edge.Metadata.Length(), 4.0f);
}

// The second member has the exact spelling "Id", yet 4 is kept: position in the document decides,
// not the better match.
TEST(BrambleGraphReaderTest, OfTwoMembersDifferingInCaseTheFirstWins) {
    const BrambleGraph graph = BrambleGraphReader::Read(R"({"Nodes": [{"id": 4, "Id": 5}]})");
    ASSERT_EQ(graph.Nodes().size(), 1u);
    EXPECT_EQ(graph.Nodes()[0].Id, 4);
}

// The first text breaks off inside an array. The second is well-formed JSON, but its root is an
// array instead of an object; both give the same exception type.
TEST(BrambleGraphReaderTest, InvalidJsonFails) {
    EXPECT_THROW((void)BrambleGraphReader::Read("{\"Nodes\": ["), Ember::FormatException);
    EXPECT_THROW((void)BrambleGraphReader::Read("[]"), Ember::FormatException);
}

TEST(GraphTest, ConnectionsAndMissingKeys) {
    const BrambleGraph graph = BrambleGraphReader::Read(R"({
        "Nodes": [{"Id": 0}, {"Id": 1}, {"Id": 2}],
        "Edges": [{"From": 0, "To": 2}, {"From": 0, "To": 1}]})");
    std::vector<int32_t> targets;
    for (const auto& edge : graph.GetConnections(0)) {
        targets.push_back(edge.To);
    }
    // Targets come in the order the edges were listed, 2 before 1, not sorted by id.
    EXPECT_EQ(targets, (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(graph.GetConnections(2).empty());  // a node without roads
    EXPECT_EQ(graph.GetConnection(0, 1).To, 1);
    EXPECT_THROW((void)graph.GetConnection(1, 0), Ember::KeyNotFoundException);  // roads are directed
    // An unknown id throws, while the known node 2 above gives an empty list.
    EXPECT_THROW((void)graph.GetConnections(7), Ember::KeyNotFoundException);
}

// AddEdge throws for the repeated pair, but the edge list has already grown to two. The lookup by
// pair still gives the first edge, with weight 1. Code that catches the exception therefore cannot
// take the edge count as the number of connected pairs.
TEST(GraphTest, TheDuplicateEdgeStaysInTheEdgeList) {
    BrambleGraph graph;
    graph.AddNode({0, {}});
    graph.AddNode({1, {}});
    graph.AddEdge({0, 1, 1.0f, {}});
    EXPECT_THROW(graph.AddEdge({0, 1, 2.0f, {}}), Ember::Exception);
    EXPECT_EQ(graph.Edges().size(), 2u);
    EXPECT_FLOAT_EQ(graph.GetConnection(0, 1).Weight, 1.0f);
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
