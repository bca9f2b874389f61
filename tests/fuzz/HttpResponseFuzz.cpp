// A server answer through the response reader, into a record of every member kind it reads.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Fuzz {
struct Answer {
    int32_t Code = 0;
    int64_t Time = 0;
    bool Done = false;
    std::string Text;
    // The optional keeps a list that was never set apart from one that is empty.
    std::optional<std::vector<int32_t>> List;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int64_t> Map;
    // Pairs the name of each member in the text with the member it fills. A member added to the
    // struct needs an entry here too, or this list gives the reader no way to reach it.
    static constexpr auto Fields() {
        using Client::Net::Reader::Field;
        return std::make_tuple(Field("Code", &Answer::Code), Field("Time", &Answer::Time), Field("Done", &Answer::Done),
                               Field("Text", &Answer::Text), Field("List", &Answer::List), Field("Map", &Answer::Map));
    }
};
}  // namespace Fuzz
EMBER_TYPE_NAME(Fuzz::Answer, "Fuzz.Answer")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Client::Net::Reader::ReadText<Fuzz::Answer>(text);
    } catch (const std::exception&) {
    }
    return 0;
}
