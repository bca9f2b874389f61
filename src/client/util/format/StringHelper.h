#pragma once
#include <string>
#include <string_view>

namespace Client {

class StringHelper {
public:
    // Every character outside the class "[^aA-zZ0-9_]" (as written, it also admits the ASCII
    // punctuation between "Z" and "a") becomes "_", "_" is trimmed from both ends, and a
    // leading digit gets "Value_" before it.
    static std::string CleanUpForEnumValue(std::string_view input);

    // The currency symbol of the first known culture whose region pays in that ISO code.
    static bool TryGetCurrencySymbol(std::string_view isoCurrencySymbol, std::string& symbol);
    // That symbol, else the one of the device's current culture, else "$".
    static std::string GetIsoCurrencyOrDefaultSymbol(std::string_view isoCurrencySymbol);

    // The crossed-out price of a discounted offer: price x multiplier, made to end in 9 for
    // the currencies without cents, printed with spaced thousands and no decimals.
    static std::string FormatCurrencyDiscount(double price, double multiplier,
                                              std::string_view isoCurrencyCode);
};

}  // namespace Client
