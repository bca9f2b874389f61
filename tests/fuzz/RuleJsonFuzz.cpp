// A rule of the rule language: parsed and evaluated with the processor's default contexts and
// no services, so a command that needs one refuses. A table of rows (the seeds are the bonus
// and restriction tables) gives the rule of each row's "Command".
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include <boost/json.hpp>

#include "meta/rules/Processor.h"
#include "services/ServiceLocatorCore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    static Meta::Command::Processor processor;
    static const bool initialized = (processor.Initialize(locator), true);
    (void)initialized;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    boost::json::error_code error;
    const auto input = std::make_shared<const boost::json::value>(boost::json::parse(text, error));
    if (error) return 0;
    const auto evaluate = [](const std::shared_ptr<const boost::json::value>& rule) {
        try {
            auto config = processor.GetDefaultConfig();
            (void)processor.TokenProcessor()->Execute(rule, config.get());
        } catch (const std::exception&) {
        }
    };
    bool rows = false;
    if (const auto* table = input->if_object()) {
        for (const auto& member : *table) {
            const auto* row = member.value().if_object();
            const boost::json::value* command = row != nullptr ? row->if_contains("Command") : nullptr;
            if (command == nullptr) continue;
            rows = true;
            evaluate(std::shared_ptr<const boost::json::value>(input, command));
        }
    }
    if (!rows) evaluate(input);
    return 0;
}
