/*
 * Renders a JSON value as indented text in one recursive walk that appends to a single string.
 * Containers are laid out here, while keys and scalars go through Boost's serializer, which quotes
 * and escapes them.
 */
#include "battle/kernel/IndentedJson.h"

#include <boost/json/serialize.hpp>

namespace Battle {

namespace {

void Write(const boost::json::value& value, std::string& out, int depth) {
    // Each level is two spaces: level 2 appends a line break and four spaces.
    auto newline = [&out](int level) {
        out += '\n';
        out.append(static_cast<size_t>(level) * 2, ' ');
    };
    if (const auto* object = value.if_object()) {
        // Without this early return, the closing line break would split an empty object over two
        // lines.
        if (object->empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& member : *object) {
            if (!first) {
                out += ',';
            }
            first = false;
            newline(depth + 1);
            out += boost::json::serialize(boost::json::value(member.key()));
            out += ": ";
            Write(member.value(), out, depth + 1);
        }
        // Back at the container's own depth, so the closing brace lines up with the line that
        // opened it.
        newline(depth);
        out += '}';
        return;
    }
    if (const auto* array = value.if_array()) {
        if (array->empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& element : *array) {
            if (!first) {
                out += ',';
            }
            first = false;
            newline(depth + 1);
            Write(element, out, depth + 1);
        }
        newline(depth);
        out += ']';
        return;
    }
    out += boost::json::serialize(value);
}

}  // namespace

std::string WriteIndentedJson(const boost::json::value& value) {
    std::string out;
    Write(value, out, 0);
    return out;
}

}  // namespace Battle
