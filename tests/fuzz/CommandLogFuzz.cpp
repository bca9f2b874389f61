// The recorded command log; whatever it accepts holds no null command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "battle/input/CommandLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Battle::CommandsSystem::Queue log = Battle::ReadCommandLog(text);
        for (const auto& [step, commands] : log) {
            for (const auto& command : commands) {
                // abort is not an exception, so the catch below cannot swallow it: a log that the
                // reader accepts with a null command stops the fuzzer, while a refusal by
                // exception is a normal outcome.
                if (!command) std::abort();
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
