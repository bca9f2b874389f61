#include "base/JsonText.h"

#include <cmath>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Ember {

namespace {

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
    level.key.clear();
    level.keys.clear();
}

}  // namespace

void JsonPathTracker::BeginObject() { Open(levels_, depth_, true); }

void JsonPathTracker::BeginArray() { Open(levels_, depth_, false); }

void JsonPathTracker::End() {
    if (depth_ > 0) --depth_;
    Value();
}

bool JsonPathTracker::Key(std::string_view key) {
    if (depth_ == 0) return true;
    Level& level = levels_[depth_ - 1];
    level.key.assign(key);
    return level.keys.insert(level.key).second;
}

void JsonPathTracker::Value() {
    if (depth_ > 0 && !levels_[depth_ - 1].object) ++levels_[depth_ - 1].index;
}

std::string JsonPathTracker::Path() const {
    std::string path;
    for (size_t i = 0; i < depth_; ++i) {
        const Level& level = levels_[i];
        if (level.object) {
            if (!path.empty()) path += '.';
            path += Excerpt(level.key, 200);
        } else {
            path += Format("[{0}]", level.index);
        }
    }
    return path;
}

namespace {

using boost::json::error_code;
using boost::json::string_view;

// Builds the tree as Boost.JSON's own parser does, and checks members and numbers on the way.
struct TreeBuilder {
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    boost::json::value_stack stack;
    JsonPathTracker tracker;
    std::string key;
    std::string number;
    std::string fault;  // our own reason to stop, besides the parser's

    bool Refuse(std::string reason, error_code& ec) {
        fault = std::move(reason);
        ec = boost::json::error::exception;
        return false;
    }

    bool on_document_begin(error_code&) {
        stack.reset();
        return true;
    }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&) {
        tracker.BeginObject();
        return true;
    }
    bool on_object_end(std::size_t n, error_code&) {
        stack.push_object(n);
        tracker.End();
        return true;
    }
    bool on_array_begin(error_code&) {
        tracker.BeginArray();
        return true;
    }
    bool on_array_end(std::size_t n, error_code&) {
        stack.push_array(n);
        tracker.End();
        return true;
    }
    bool on_key_part(string_view s, std::size_t, error_code&) {
        key.append(s.data(), s.size());
        return true;
    }
    bool on_key(string_view s, std::size_t, error_code& ec) {
        key.append(s.data(), s.size());
        if (!tracker.Key(key)) return Refuse("duplicate member", ec);
        stack.push_key(key);
        key.clear();
        return true;
    }
    bool on_string_part(string_view s, std::size_t, error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_string(string_view s, std::size_t, error_code&) {
        stack.push_string(s);
        tracker.Value();
        return true;
    }
    bool on_number_part(string_view s, error_code&) {
        number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(int64_t i, string_view, error_code&) {
        number.clear();
        stack.push_int64(i);
        tracker.Value();
        return true;
    }
    bool on_uint64(uint64_t u, string_view, error_code&) {
        number.clear();
        stack.push_uint64(u);
        tracker.Value();
        return true;
    }
    bool on_double(double d, string_view s, error_code& ec) {
        number.append(s.data(), s.size());
        if (!std::isfinite(d)) {
            return Refuse(Format("{0} is outside the range of a number (a finite double)", Excerpt(number)), ec);
        }
        number.clear();
        stack.push_double(d);
        tracker.Value();
        return true;
    }
    bool on_bool(bool b, error_code&) {
        stack.push_bool(b);
        tracker.Value();
        return true;
    }
    bool on_null(error_code&) {
        stack.push_null();
        tracker.Value();
        return true;
    }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

}  // namespace

boost::json::value ParseJson(std::string_view text, const JsonReadOptions& options) {
    boost::json::parse_options parseOptions;
    parseOptions.max_depth = options.MaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(parseOptions);
    error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (ec || used != text.size()) {
        const TreeBuilder& builder = parser.handler();
        std::string where = DescribePlace(PlaceOf(text, used));
        if (const std::string path = builder.tracker.Path(); !path.empty()) where += ", member " + path;
        std::string reason = !builder.fault.empty() ? builder.fault
                             : ec                    ? ec.message()
                                                     : std::string("unexpected text after the document");
        throw FormatException(where + ": " + reason);
    }
    return parser.handler().stack.release();
}

}  // namespace Ember
