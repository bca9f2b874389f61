#pragma once
// The damaged documents every reader of outside JSON is tried with: each names the fault the
// shared parser reports, so a reader's table test can check its message carries it after the
// file and the place.

#include <string>
#include <vector>

namespace TestSupport {

struct DamagedJson {
    std::string Name;
    std::string Text;
    std::string Fault;  // a fragment of the message
};

inline std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Documents no reader may accept, whatever root it expects.
inline std::vector<DamagedJson> DamagedJsonSet() {
    return {
        {"empty", "", "line 1, column 1"},
        {"truncated", "{\"a\": [1, 2", "incomplete JSON"},
        {"random bytes", std::string("\x9f\x01{\xff\x00z", 6), "line 1, column 1"},
        {"not UTF-8", "{\"a\": \"\xc3\x28\"}", "line 1"},
        {"NaN", "{\"a\": NaN}", "line 1, column 7"},
        {"1e999", "{\"a\": 1e999}", "1e999 is outside the range of a number"},
        {"-1e999", "{\"a\": -1e999}", "-1e999 is outside the range of a number"},
        {"too deep", Nested(200000), "too deep"},
        {"duplicate member", "{\"a\": 1,\n \"a\": 2}", "line 2, column 4, member a: duplicate member"},
        {"nested duplicate member", "{\"a\": [{}, {\"b\": 1, \"b\": 2}]}", "member a[1].b: duplicate member"},
        {"text after the document", "{} {}", "line 1, column 4"},
    };
}

}  // namespace TestSupport
