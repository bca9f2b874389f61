// Fixed-point numbers and vectors in their JSON forms.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "math/F64Converter.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once, on the first input, and shared by all later ones; the converters have to be in
    // the settings before the serializer is made from them.
    static const JsonConverters::JsonSerializer serializer = [] {
        JsonConverters::JsonSerializerSettings settings;
        settings.Converters = JsonConverters::FixedPointConverters();
        return JsonConverters::JsonSerializer(settings);
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)serializer.Deserialize<std::vector<FixMath::F64>>(text);
    } catch (const std::exception&) {
    }
    // A second try block lets the same text reach the vector reader even when the number reader
    // has refused it.
    try {
        (void)serializer.Deserialize<std::vector<FixMath::F64Vec3>>(text);
    } catch (const std::exception&) {
    }
    return 0;
}
