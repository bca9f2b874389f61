/*
 * Turns the JSON text of a level into a BrambleGraph. The text is parsed into a Boost.JSON tree,
 * small readers copy its values into plain node and edge lists, and the graph's constructor then
 * checks and indexes those lists. The readers look members up through Member, treat a missing
 * member and an explicit null alike, and report a wrong kind of value through Fail, which throws,
 * so a half-read graph is never returned.
 */
#include "modes/bramble_siege/model/BrambleGraph.h"

#include <boost/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/storage/DurableFile.h"

namespace BrambleSiege::Gameplay::Data {

namespace json = boost::json;

namespace {

// Folds only A to Z, whatever the locale, so "towerType" matches "TowerType" while bytes outside
// ASCII must be equal. The length check comes first because the loop indexes b by a's size.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Boost.JSON looks members up by exact name, so walk them. Of two members that differ only in
// case, the first in file order wins.
const json::value* Member(const json::object& object, std::string_view name) {
    for (const auto& member : object) {
        if (SameName(member.key(), name)) {
            return &member.value();
        }
    }
    return nullptr;
}

// Never returns, which lets callers use the checked value straight after the test without another
// branch.
[[noreturn]] void Fail(std::string_view what) {
    throw Ember::FormatException(Ember::Format("Invalid level document: {0}", std::string(what)));
}

const json::object& AsObject(const json::value& value, std::string_view what) {
    if (!value.is_object()) {
        Fail(what);
    }
    return value.get_object();
}

// Absent and null give the fallback. The conversion must be exact: 3 and 3.0 read as 3, while 3.5,
// text or a number beyond int32_t sets the error and fails with the member's name.
int32_t ReadInt(const json::object& object, std::string_view name, int32_t fallback) {
    const json::value* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return fallback;
    }
    boost::system::error_code error;
    const auto number = value->to_number<int32_t>(error);
    if (error) {
        Fail(name);
    }
    return number;
}

float ReadFloat(const json::object& object, std::string_view name) {
    const json::value* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return 0.0f;
    }
    // Checked first because to_number without an error code would throw Boost's own exception
    // instead of the one Fail makes.
    if (!value->is_number()) {
        Fail(name);
    }
    return static_cast<float>(value->to_number<double>());
}

// Coordinates default one by one, so {"y": 2} gives (0, 2, 0).
Platform::Vector3 ReadVector(const json::object& object, std::string_view name) {
    const json::value* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return {};
    }
    const json::object& vector = AsObject(*value, name);
    return {ReadFloat(vector, "x"), ReadFloat(vector, "y"), ReadFloat(vector, "z")};
}

// A null result means absent, which the callers treat like an empty list. The pointer leads into
// the parsed document and is valid only while that lives.
const json::array* ReadArray(const json::object& object, std::string_view name) {
    const json::value* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        Fail(name);
    }
    return &value->get_array();
}

BrambleNodeMeta ReadNodeMeta(const json::object& object) {
    BrambleNodeMeta meta;
    if (const json::value* type = Member(object, "TowerType"); type != nullptr && !type->is_null()) {
        if (!type->is_string()) {
            Fail("TowerType");
        }
        meta.TowerType = std::string(type->get_string());
    }
    meta.Faction = static_cast<Faction>(ReadInt(object, "Faction", 0));
    meta.Level = ReadInt(object, "Level", 1);
    meta.InitialCount = ReadInt(object, "InitialCount", 0);
    meta.Position = ReadVector(object, "Position");
    return meta;
}

Spline ReadSpline(const json::object& object) {
    Spline spline(static_cast<SplineType>(ReadInt(object, "Type", 0)));
    if (const json::array* knots = ReadArray(object, "Knots")) {
        for (const json::value& value : *knots) {
            const json::object& knot = AsObject(value, "Knots");
            spline.AddKnot(SplineKnot{ReadVector(knot, "Position"), ReadVector(knot, "TangentIn"),
                                      ReadVector(knot, "TangentOut")});
        }
    }
    return spline;
}

}  // namespace

BrambleGraph BrambleGraphReader::Read(std::string_view text) {
    json::value document;
    try {
        document = Ember::ParseJson(text);
    } catch (const Ember::FormatException& e) {
        Fail(e.what());
    }
    const json::object& root = AsObject(document, "document");

    std::vector<BrambleGraph::Node> nodes;
    if (const json::array* list = ReadArray(root, "Nodes")) {
        for (const json::value& value : *list) {
            const json::object& node = AsObject(value, "Nodes");
            BrambleGraph::Node read;
            // A node without an Id gets 0, so two such nodes make the graph's constructor throw
            // for a duplicate key.
            read.Id = ReadInt(node, "Id", 0);
            if (const json::value* meta = Member(node, "Metadata"); meta != nullptr && !meta->is_null()) {
                read.Metadata = ReadNodeMeta(AsObject(*meta, "Metadata"));
            }
            nodes.push_back(std::move(read));
        }
    }
    std::vector<BrambleGraph::Edge> edges;
    if (const json::array* list = ReadArray(root, "Edges")) {
        for (const json::value& value : *list) {
            const json::object& edge = AsObject(value, "Edges");
            BrambleGraph::Edge read;
            read.From = ReadInt(edge, "From", 0);
            read.To = ReadInt(edge, "To", 0);
            read.Weight = ReadFloat(edge, "Weight");
            if (const json::value* meta = Member(edge, "Metadata"); meta != nullptr && !meta->is_null()) {
                read.Metadata = ReadSpline(AsObject(*meta, "Metadata"));
            }
            edges.push_back(std::move(read));
        }
    }
    // Repeated ids, edges to unknown nodes and repeated edges are caught here, outside the try
    // above, so those exceptions keep their own type and text.
    return BrambleGraph(std::move(nodes), std::move(edges));
}

BrambleGraph BrambleGraphReader::ReadFile(const std::string& path) {
    std::string text;
    try {
        text = Platform::Storage::ReadOutsideFile(path);
    } catch (const Ember::Exception& e) {
        throw Ember::InvalidOperationException(
            Ember::Format("Cannot read level document {0}: {1}", Ember::Excerpt(path), e.what()));
    }
    // Stays outside the try, so a malformed document keeps its format error and only a failed read
    // is reported with the path.
    return Read(text);
}

}  // namespace BrambleSiege::Gameplay::Data
