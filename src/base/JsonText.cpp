/*
 * Reads JSON text in up to two passes: a fast parse that builds the tree and, when that fails or
 * has lost a repeated member, a checked parse that stops at the first fault and names its place.
 * Both drive Boost.JSON's basic_parser with TreeBuilder as the handler, whose callbacks push
 * values onto a value_stack. In the checked form the callbacks also feed JsonPathTracker, which
 * knows the open containers and the member names seen in them. CheckJson runs the checked pass
 * alone and builds nothing.
 */
#include "base/JsonText.h"
#include "base/JsonCheck.h"

#include <algorithm>
#include <cmath>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Ember {

namespace {

// Bytes of the form 10xxxxxx follow the lead byte of a UTF-8 character, so skipping them makes a
// two-byte character such as C3 A9 count as one column.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextPlace PlaceOf(std::string_view text, size_t offset) {
    TextPlace place;
    const size_t end = offset < text.size() ? offset : text.size();
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++place.Line;
            place.Column = 1;
        } else if (!IsContinuation(text[i])) {
            ++place.Column;
        }
    }
    return place;
}

std::string DescribePlace(const TextPlace& place) { return Format("line {0}, column {1}", place.Line, place.Column); }

namespace {

// Opens the level of an object or an array, reusing one an earlier walk left.
template <class Levels>
void Open(Levels& levels, size_t& depth, bool object) {
    if (depth == levels.size()) levels.emplace_back();
    auto& level = levels[depth++];
    level.object = object;
    level.index = 0;
    // A level without names has only free slots, so an object that had no members skips the
    // clearing. The buffers keep their capacity for the next container at this depth.
    if (!level.ends.empty()) std::fill(level.slots.begin(), level.slots.end(), 0u);
    level.names.clear();
    level.ends.clear();
}

// FNV-1a: member names are short, so a call into the library's hash costs more than the bytes.
size_t NameHash(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325u;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    // Key uses only the low bits of the hash, and a multiplication carries nothing downwards, so
    // higher bits are folded in here.
    return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace

std::string_view JsonPathTracker::Level::Name(size_t i) const {
    // "id" and "name" are stored as "idname" with ends 2 and 6, so name 1 starts at byte 2 and is
    // 4 long. The view holds only until names changes.
    const size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(names).substr(begin, ends[i] - begin);
}

void JsonPathTracker::BeginObject() { Open(levels_, depth_, true); }

void JsonPathTracker::BeginArray() { Open(levels_, depth_, false); }

void JsonPathTracker::End() {
    // The level is popped first so that Value moves the index of the parent, not of the array just
    // closed.
    if (depth_ > 0) --depth_;
    Value();
}

// Looks the name up by linear probing and records it in names and ends whether it is new or not,
// since Path reports the last entry. Outside any container there is nothing to compare with, so
// the name passes.
bool JsonPathTracker::Key(std::string_view key) {
    if (depth_ == 0) return true;
    Level& level = levels_[depth_ - 1];
    // Kept at most half full, so a probe always meets a free slot.
    if (level.slots.size() < 2 * (level.ends.size() + 1)) {
        // The size stays a power of two so that "& mask" can stand for a remainder. The table
        // starts at 16 slots and doubles when a ninth name arrives, as 16 < 2 * 9. A name's slot
        // depends on the mask, so every name is placed anew.
        std::vector<uint32_t> grown(level.slots.empty() ? 16 : 2 * level.slots.size(), 0u);
        const size_t mask = grown.size() - 1;
        for (size_t i = 0; i < level.ends.size(); ++i) {
            size_t at = NameHash(level.Name(i)) & mask;
            while (grown[at] != 0) at = (at + 1) & mask;
            grown[at] = static_cast<uint32_t>(i + 1);
        }
        level.slots.swap(grown);
    }
    const size_t mask = level.slots.size() - 1;
    size_t at = NameHash(key) & mask;
    for (; level.slots[at] != 0; at = (at + 1) & mask) {
        if (level.Name(level.slots[at] - 1) == key) {
            // The repeated name becomes the one the path reports.
            level.names.append(key);
            level.ends.push_back(static_cast<uint32_t>(level.names.size()));
            return false;
        }
    }
    level.names.append(key);
    level.ends.push_back(static_cast<uint32_t>(level.names.size()));
    // The failed probe stopped at the free slot where this name belongs, so no second search is
    // needed.
    level.slots[at] = static_cast<uint32_t>(level.ends.size());
    return true;
}

void JsonPathTracker::Value() {
    // Counting finished values makes index the position of the element being read: in [1, 1e999]
    // it is 1 when the second number is refused.
    if (depth_ > 0 && !levels_[depth_ - 1].object) ++levels_[depth_ - 1].index;
}

// An object contributes the last name it has seen, so a fault just after a finished member still
// names that member until the next key arrives.
std::string JsonPathTracker::Path() const {
    std::string path;
    for (size_t i = 0; i < depth_; ++i) {
        const Level& level = levels_[i];
        if (level.object) {
            if (!path.empty()) path += '.';
            if (!level.ends.empty()) path += Excerpt(level.Name(level.ends.size() - 1), 200);
        } else {
            path += Format("[{0}]", level.index);
        }
    }
    return path;
}

namespace {

using boost::json::error_code;
using boost::json::string_view;

// Builds the tree as Boost.JSON's own parser does. Checked, it also follows the path and
// refuses a repeated member or a number no double holds where it stands; unchecked, it only
// counts the members it gave each object, so a repeat shows when the tree has fewer.
template <bool Checked, bool Build = true>
struct TreeBuilder {
    // basic_parser takes these limits from its handler and reports an error when the text exceeds
    // one.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    // Finished values wait here until on_object_end or on_array_end gathers the newest of them
    // into one container.
    boost::json::value_stack stack;
    JsonPathTracker tracker;
    // A name may come in several parts, and the tracker compares whole names, so the checked form
    // joins the parts here.
    std::string key;
    // The text of the number being read, joined across parts so that a refusal can quote it in
    // full.
    std::string number;
    std::string fault;  // our own reason to stop, besides the parser's
    size_t members = 0;
    boost::json::storage_ptr storage;

    // The error code serves only to halt the parser; ParseChecked prefers fault to its message.
    // The unchecked form gives no reason, as ParseJson reads the text again after any error.
    bool Refuse(std::string reason, error_code& ec) {
        fault = std::move(reason);
        ec = boost::json::error::exception;
        return false;
    }

    bool on_document_begin(error_code&) {
        // The storage must be set on the handler before parsing starts, because the tree's memory
        // is tied to it here.
        if constexpr (Build) stack.reset(storage);
        return true;
    }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&) {
        if constexpr (Checked) tracker.BeginObject();
        return true;
    }
    bool on_object_end(std::size_t n, error_code&) {
        if constexpr (Build) stack.push_object(n);
        // This n counts members as the text has them, while the finished object keeps one per
        // name: {"a":1,"a":2} adds 2 here but yields an object of size 1.
        members += n;
        if constexpr (Checked) tracker.End();
        return true;
    }
    bool on_array_begin(error_code&) {
        if constexpr (Checked) tracker.BeginArray();
        return true;
    }
    bool on_array_end(std::size_t n, error_code&) {
        if constexpr (Build) stack.push_array(n);
        if constexpr (Checked) tracker.End();
        return true;
    }
    bool on_key_part(string_view s, std::size_t, error_code&) {
        if constexpr (Checked) {
            key.append(s.data(), s.size());
        } else {
            stack.push_chars(s);
        }
        return true;
    }
    bool on_key(string_view s, std::size_t, error_code& ec) {
        if constexpr (Checked) {
            key.append(s.data(), s.size());
            // Testing at the key, before its value is read, makes the reported place that of the
            // repeated name.
            if (!tracker.Key(key)) return Refuse("duplicate member", ec);
            if constexpr (Build) stack.push_key(key);
            key.clear();
        } else {
            stack.push_key(s);
        }
        return true;
    }
    bool on_string_part(string_view s, std::size_t, error_code&) {
        if constexpr (Build) stack.push_chars(s);
        return true;
    }
    bool on_string(string_view s, std::size_t, error_code&) {
        if constexpr (Build) stack.push_string(s);
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_number_part(string_view s, error_code&) {
        if constexpr (Checked) number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(int64_t i, string_view, error_code&) {
        if constexpr (Checked) number.clear();
        if constexpr (Build) stack.push_int64(i);
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_uint64(uint64_t u, string_view, error_code&) {
        if constexpr (Checked) number.clear();
        if constexpr (Build) stack.push_uint64(u);
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_double(double d, string_view s, error_code& ec) {
        // The refusal comes before tracker.Value, so the path still points to this number and not
        // to the next element.
        if (!std::isfinite(d)) {
            if constexpr (Checked) {
                number.append(s.data(), s.size());
                return Refuse(Format("{0} is outside the range of a number (a finite double)", Excerpt(number)), ec);
            } else {
                return Refuse({}, ec);
            }
        }
        if constexpr (Checked) number.clear();
        if constexpr (Build) stack.push_double(d);
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_bool(bool b, error_code&) {
        if constexpr (Build) stack.push_bool(b);
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_null(error_code&) {
        if constexpr (Build) stack.push_null();
        if constexpr (Checked) tracker.Value();
        return true;
    }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

// The members of every object in the tree.
size_t CountMembers(const boost::json::value& v) {
    size_t n = 0;
    if (const auto* object = v.if_object()) {
        n = object->size();
        // A repeat that drops a whole subtree drops the members inside it too, so the total can
        // only fall further below the parser's count. The recursion is bounded by MaxDepth, which
        // held while parsing.
        for (const auto& member : *object) n += CountMembers(member.value());
    } else if (const auto* array = v.if_array()) {
        for (const auto& item : *array) n += CountMembers(item);
    }
    return n;
}

// The checked reading, for a document that failed the fast one: it stops at the first fault
// in text order and says where. Without Build it only reads.
template <bool Build = true>
boost::json::value ParseChecked(std::string_view text, const JsonReadOptions& options) {
    boost::json::parse_options parseOptions;
    parseOptions.max_depth = options.MaxDepth;
    boost::json::basic_parser<TreeBuilder<true, Build>> parser(parseOptions);
    parser.handler().storage = options.Storage;
    error_code ec;
    // Passing false says that no more text will follow, so a document cut short is an error. The
    // parser stops after one complete value, and text left over shows as used below the size with
    // no error code.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (ec || used != text.size()) {
        const TreeBuilder<true, Build>& builder = parser.handler();
        std::string where = DescribePlace(PlaceOf(text, used));
        if (const std::string path = builder.tracker.Path(); !path.empty()) where += ", member " + path;
        std::string reason = !builder.fault.empty() ? builder.fault
                             : ec                    ? ec.message()
                                                     : std::string("unexpected text after the document");
        throw FormatException(where + ": " + reason);
    }
    if constexpr (Build) {
        return parser.handler().stack.release();
    } else {
        return nullptr;
    }
}

}  // namespace

boost::json::value ParseJson(std::string_view text, const JsonReadOptions& options) {
    // Most documents are sound: read them at the parser's own pace, and read a faulty one
    // again with every check to find and name its first fault.
    boost::json::parse_options parseOptions;
    parseOptions.max_depth = options.MaxDepth;
    boost::json::basic_parser<TreeBuilder<false>> parser(parseOptions);
    parser.handler().storage = options.Storage;
    error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used == text.size()) {
        boost::json::value tree = parser.handler().stack.release();
        // Unequal counts mean that a repeated name was merged away; the tree is then discarded and
        // the checked pass below throws with its place.
        if (CountMembers(tree) == parser.handler().members) return tree;
    }
    return ParseChecked(text, options);
}

// ParseJson leaves the reporting of faults to ParseChecked, so this pass alone throws the same
// messages. The null value it returns on success is dropped.
void CheckJson(std::string_view text, const JsonReadOptions& options) { ParseChecked<false>(text, options); }

}  // namespace Ember
