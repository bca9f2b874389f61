// The client run's input lines: every number is checked before it is converted.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        (void)Platform::Input::ParseScript(in);
    } catch (const std::exception&) {
    }
    return 0;
}
