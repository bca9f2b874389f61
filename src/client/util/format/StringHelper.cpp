/*
 * Cleans text into identifiers and finds currency symbols and discount prices for display. Symbols
 * come from two constant tables: a culture names its region, and the region holds the currency
 * code and symbol. A lookup by currency code walks the cultures in table order, and the fallback
 * enters the same tables by the device's culture name. Discount prices are adjusted per currency
 * and then printed by NumFormatExtensions.
 */
#include "client/util/format/StringHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "client/util/format/NumFormatExtensions.h"
#include "platform/Device.h"

namespace Client {
namespace {

// Region is the key into Regions; an empty one matches no row there.
struct Culture {
    std::string_view Name;
    // Neutral cultures name a language only and have no region.
    std::string_view Region;
};

struct Region {
    std::string_view Name;
    std::string_view IsoCurrency;
    std::string_view Symbol;
};

// The cultures the device knows, in its listing order.
constexpr std::array<Culture, 22> Cultures{{
    {"ar", ""},      {"ar-sa", "SA"}, {"de", ""},      {"de-ch", "CH"}, {"de-de", "DE"}, {"en", ""},
    {"en-gb", "GB"}, {"en-in", "IN"}, {"en-us", "US"}, {"es-es", "ES"}, {"es-mx", "MX"}, {"fr-fr", "FR"},
    {"it-it", "IT"}, {"ja-jp", "JP"}, {"ko-kr", "KR"}, {"pl-pl", "PL"}, {"pt-br", "BR"}, {"ru", ""},
    {"ru-ru", "RU"}, {"tr-tr", "TR"}, {"uk-ua", "UA"}, {"zh-cn", "CN"},
}};

constexpr std::array<Region, 18> Regions{{
    {"BR", "BRL", "R$"},
    {"CH", "CHF", "CHF"},
    {"CN", "CNY", "¥"},
    {"DE", "EUR", "€"},
    {"ES", "EUR", "€"},
    {"FR", "EUR", "€"},
    {"GB", "GBP", "£"},
    {"IN", "INR", "₹"},
    {"IT", "EUR", "€"},
    {"JP", "JPY", "¥"},
    {"KR", "KRW", "₩"},
    {"MX", "MXN", "$"},
    {"PL", "PLN", "zł"},
    {"RU", "RUB", "₽"},
    {"SA", "SAR", "ر.س."},
    {"TR", "TRY", "₺"},
    {"UA", "UAH", "₴"},
    {"US", "USD", "$"},
}};

// Null when no row has the culture's region, so callers test the result before using it.
const Region* RegionOf(const Culture& culture) {
    for (const Region& region : Regions) {
        if (region.Name == culture.Region)
            return &region;
    }
    return nullptr;
}

// Empty text counts as blank too, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Admitted(unsigned char c) {
    // "aA-zZ" is the range "A" to "z" plus the letters a and Z themselves.
    return (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string StringHelper::CleanUpForEnumValue(std::string_view input) {
    std::string result;
    for (size_t i = 0; i < input.size(); ++i) {
        const auto c = static_cast<unsigned char>(input[i]);
        if (c < 0x80) {
            result += Admitted(c) ? static_cast<char>(c) : '_';
        } else if ((c & 0xC0) != 0x80) {
            // One "_" per character, however many bytes it takes.
            result += '_';
        }
    }
    // Trimming comes before the digit test because it can bring a digit to the front: "#3D!"
    // becomes "_3D_", then "3D", then "Value_3D". Text made up of replaced characters alone, such
    // as "?!", gives an empty string.
    const size_t first = result.find_first_not_of('_');
    if (first == std::string::npos)
        return {};
    result = result.substr(first, result.find_last_not_of('_') - first + 1);
    if (result[0] >= '0' && result[0] <= '9')
        result = "Value_" + result;
    return result;
}

// The code is compared exactly, so "USD" finds "$" through "en-us" while "usd" finds nothing. On a
// miss symbol is cleared, so an earlier value does not survive the call.
bool StringHelper::TryGetCurrencySymbol(std::string_view isoCurrencySymbol, std::string& symbol) {
    for (const Culture& culture : Cultures) {
        if (culture.Region.empty())
            continue;
        const Region* region = RegionOf(culture);
        if (region == nullptr || region->IsoCurrency != isoCurrencySymbol)
            continue;
        symbol = std::string(region->Symbol);
        return !IsBlank(symbol);
    }
    symbol.clear();
    return false;
}

std::string StringHelper::GetIsoCurrencyOrDefaultSymbol(std::string_view isoCurrencySymbol) {
    std::string symbol;
    if (TryGetCurrencySymbol(isoCurrencySymbol, symbol))
        return symbol;
    std::string current = Platform::Device::InstalledUICulture();
    // The table holds lower-case names, so "en-US" must become "en-us" to match.
    std::transform(current.begin(), current.end(), current.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Culture& culture : Cultures) {
        // A neutral culture such as "de" has no region to take a currency from, so it ends at the
        // "$" below.
        if (culture.Name != current || culture.Region.empty())
            continue;
        if (const Region* region = RegionOf(culture); region != nullptr && !IsBlank(region->Symbol)) {
            return std::string(region->Symbol);
        }
    }
    return "$";
}

std::string StringHelper::FormatCurrencyDiscount(double price, double multiplier,
                                                 std::string_view isoCurrencyCode) {
    double amount = price * multiplier;
    if (isoCurrencyCode == "JPY" || isoCurrencyCode == "RUB" || isoCurrencyCode == "KRW") {
        // Rounds up to a multiple of ten and steps back one: 1231 and 1240 both become 1239.
        amount = std::ceil(amount / 10.0) * 10.0 - 1.0;
    } else if (isoCurrencyCode == "SAR" || isoCurrencyCode == "CHF" || isoCurrencyCode == "USD" ||
               isoCurrencyCode == "EUR" || isoCurrencyCode == "GBP") {
        // A .99 price; the no-decimals format then shows the next whole number.
        amount = std::ceil(amount) - 0.01;
    }
    // Currencies not named above arrive here unadjusted and are just rounded by the formatter. For
    // the .99 group, 4.2 becomes 4.99 and is printed as "5".
    return NumFormatExtensions::ToStringLeadingSpaces(amount);
}

}  // namespace Client
