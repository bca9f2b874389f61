/*
 * Builds the trace record of one evaluated expression, moving its texts into place and giving it
 * an id from NewGuid.
 */
#include "meta/core/ScriptExecutionInfo.h"

#include <random>

#include <fmt/format.h>

namespace MyDebug::ScriptDebugging {

namespace {

// Each thread seeds its own generator once, so calls need no lock. The masks overwrite a few
// random bits with fixed ones: low 16 bits of 0xABCD in high become 4bcd, and a leading digit f in
// low becomes b, so that digit is 8, 9, a or b.
std::string NewGuid() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const uint64_t high = generator();
    uint64_t low = generator();
    // Version 4, variant 1.
    const uint64_t versioned = (high & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", versioned >> 32, (versioned >> 16) & 0xFFFF,
                       versioned & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace

ExpressionExecutionInfo::ExpressionExecutionInfo(std::string name, std::string path, std::string subject,
                                                 ArgumentTexts arguments, ListArgumentTexts listArguments,
                                                 std::string result)
    : id_(NewGuid()),
      name_(std::move(name)),
      path_(std::move(path)),
      subject_(std::move(subject)),
      arguments_(std::move(arguments)),
      listArguments_(std::move(listArguments)),
      result_(std::move(result)) {}

}  // namespace MyDebug::ScriptDebugging
