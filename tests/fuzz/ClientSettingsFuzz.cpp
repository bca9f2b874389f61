// The client run's settings: the document and its "platform" object, as the run reads them.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "base/JsonText.h"
#include "platform/PlatformSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto json = Ember::ParseJson(text);
        const auto* object = json.if_object();
        const auto* platform = object ? object->if_contains("platform") : nullptr;
        (void)Platform::PlatformSettings::FromJson(platform ? *platform : json);
    } catch (const std::exception&) {
    }
    return 0;
}
