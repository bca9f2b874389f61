// One config table file, read into its rows as the config manager reads it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include <boost/json.hpp>

#include "config/ConfigCreationConverter.h"
#include "config/ConfigRowType.h"
#include "config/battle/TroopsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    boost::json::error_code error;
    const boost::json::value file = boost::json::parse(text, error);
    // Text that is not JSON ends here, since the error code overload of parse reports bad syntax
    // without throwing; only well-formed documents reach the row reader.
    if (error) return 0;
    // A table that does not fit the row type may be refused by exception, which is a normal
    // outcome.
    try {
        const Model::Configs::ConfigCreationConverter creation(nullptr);
        (void)Model::Configs::KeyedRowTypeOf<Model::Configs::TroopsConfig>().ReadTable(file, creation);
    } catch (const std::exception&) {
    }
    return 0;
}
