#pragma once
// Reading JSON that comes from outside the program (data files, saves, records, settings,
// input lines): one parser that refuses what a tree would hide (a repeated member, a number no
// double holds) and says where a fault is, and the bounded echo that messages about input use.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "base/Excerpt.h"

namespace Ember {

// The line and column (both from 1; the column counts characters) of a byte offset.
struct TextPlace {
    size_t Line = 1;
    size_t Column = 1;
};
TextPlace PlaceOf(std::string_view text, size_t offset);
// "line 3, column 14"
std::string DescribePlace(const TextPlace& place);

// Follows the nesting of a JSON token stream: the path of the value being read and the member
// names each open object has seen.
class JsonPathTracker {
public:
    void BeginObject();
    void BeginArray();
    // Closes the innermost object or array, which counts as one value of its parent.
    void End();
    // False when the innermost object already has a member of that name.
    bool Key(std::string_view key);
    // A string, number, boolean or null ended.
    void Value();
    // "rows[3].Key", each name cut as Excerpt cuts it; empty at the top level.
    std::string Path() const;

private:
    // An object's member names live end to end in one text with an open-addressed index over
    // them, so a member costs no allocation once the level has been used.
    struct Level {
        bool object = false;
        size_t index = 0;
        std::string names;
        std::vector<uint32_t> ends;   // where each name ends in names
        std::vector<uint32_t> slots;  // 1 + a name's position in ends, 0 for free; a power of two
        std::string_view Name(size_t i) const;
    };
    std::vector<Level> levels_;  // kept for reuse beyond depth_
    size_t depth_ = 0;
};

struct JsonReadOptions {
    size_t MaxDepth = 32;
    // Where the tree's memory comes from; a reader that drops the tree soon after may pass
    // an arena.
    boost::json::storage_ptr Storage;
};

// One JSON document as a tree. A syntax fault, a member repeated in one object, a number that
// no double holds (1e999) or text after the document throws FormatException
// "line L, column C: reason", with ", member P" after the place when inside a member.
boost::json::value ParseJson(std::string_view text, const JsonReadOptions& options = {});

}  // namespace Ember
