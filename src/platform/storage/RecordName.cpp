#include "platform/storage/RecordName.h"

#include <cstddef>

namespace Ember {
namespace {

constexpr std::string_view kCommandsSuffix = ".commands";
constexpr size_t kMaxNameLength = 128;

}  // namespace

bool IsPlainRecordName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) {
            return false;
        }
    }
    const bool log = name.size() >= kCommandsSuffix.size() &&
                     name.substr(name.size() - kCommandsSuffix.size()) == kCommandsSuffix;
    return !log && name != "goldens";
}

}  // namespace Ember
