#pragma once
// Writes JSON text token by token, compact or indented by two spaces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace JsonConverters {

enum class Formatting { None, Indented };

class JsonWriter {
public:
    explicit JsonWriter(Formatting formatting = Formatting::None) : formatting_(formatting) {}

    void WriteStartObject();
    void WriteEndObject();
    void WriteStartArray();
    void WriteEndArray();
    void WritePropertyName(std::string_view name);
    void WriteValue(std::string_view text);  // a JSON string
    void WriteValue(const char* text) { WriteValue(std::string_view(text)); }
    void WriteValue(bool value);
    void WriteValue(int64_t value);
    void WriteValue(int32_t value) { WriteValue(int64_t{value}); }
    // A float in its shortest round-trip form, always with a fraction or an exponent ("1.0");
    // NaN and the infinities, which JSON numbers cannot hold, as "NaN", "Infinity", "-Infinity".
    void WriteValue(float value);
    void WriteNull();
    // A number whose text the caller has already formatted.
    void WriteRawNumber(std::string_view number);

    const std::string& ToString() const { return out_; }

private:
    struct Scope {
        bool isObject;
        bool empty = true;
    };

    void BeforeValue();
    void NewLine();
    void WriteEnd(bool isObject);
    void WriteQuoted(std::string_view text);

    Formatting formatting_;
    std::string out_;
    std::vector<Scope> scopes_;
    bool afterName_ = false;
};

}  // namespace JsonConverters
