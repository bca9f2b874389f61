/*
 * Checks three string helpers against tables of inputs and exact outputs: making text usable as an
 * enum name, rounding discounted prices by currency, and finding a currency symbol. The first two
 * depend on their arguments alone. The symbol lookup also reads the device culture, which is
 * shared state, so its test saves that culture and puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/util/format/StringHelper.h"
#include "platform/Device.h"

namespace Client {
namespace {

// A space becomes an underscore, underscores left at the ends are trimmed, and a leading digit
// gets the prefix "Value_". The characters [ ] ^ and ` survive; in ASCII they lie between Z and a.
// The two bytes of a UTF-8 letter outside ASCII do not survive, and "__" ends up empty.
TEST(StringHelperTest, CleanUpForEnumValue) {
    struct Case {
        const char* input;
        const char* expected;
    };
    for (const Case& c :
         {Case{"5 stars!", "Value_5_stars"}, Case{"--a b--", "a_b"}, Case{"Gold_Chest", "Gold_Chest"},
          Case{"a[b]^c`d", "a[b]^c`d"}, Case{"\xC3\xA9t\xC3\xA9", "t"}, Case{"__", ""}}) {
        EXPECT_EQ(StringHelper::CleanUpForEnumValue(c.input), c.expected) << c.input;
    }
}

// RUB, KRW and JPY prices end in 9: 100 x 2.5 is 250 and gives 249, 1203 goes up to 1209, and 1209
// stays. USD goes up from 19.2 to 20. The code is matched by case, so "jpy" leaves 1200 alone
// where "JPY" gives 1199.
TEST(StringHelperTest, FormatCurrencyDiscount) {
    struct Case {
        double price, multiplier;
        const char* code;
        const char* expected;
    };
    for (const Case& c :
         {Case{100, 2.5, "RUB", "249"}, Case{1203, 1, "KRW", "1 209"}, Case{1209, 1, "JPY", "1 209"},
          Case{1200, 1, "JPY", "1 199"}, Case{1234.4, 1, "XYZ", "1 234"}, Case{19.2, 1, "USD", "20"},
          Case{20, 1, "EUR", "20"}, Case{1200, 1, "jpy", "1 200"}}) {
        EXPECT_EQ(StringHelper::FormatCurrencyDiscount(c.price, c.multiplier, c.code), c.expected)
            << c.price << " x " << c.multiplier << " " << c.code;
    }
}

TEST(StringHelperTest, CurrencySymbolsFallBackToTheCurrentCultureThenDollar) {
    std::string symbol;
    EXPECT_TRUE(StringHelper::TryGetCurrencySymbol("EUR", symbol));
    EXPECT_EQ(symbol, "\xE2\x82\xAC");
    EXPECT_FALSE(StringHelper::TryGetCurrencySymbol("eur", symbol));

    const std::string language = Platform::Device::SystemLanguage();
    const std::string culture = Platform::Device::InstalledUICulture();
    struct Case {
        const char* culture;
        const char* code;
        const char* expected;
    };
    // A known code wins over the culture, so GBP gives the pound sign under "en-us". For the
    // unknown XYZ the culture decides; "ru" without a region is not matched and ends at the
    // dollar.
    for (const Case& c : {Case{"en-us", "GBP", "\xC2\xA3"}, Case{"ru-RU", "XYZ", "\xE2\x82\xBD"},
                          Case{"en-us", "XYZ", "$"}, Case{"ru", "XYZ", "$"}, Case{"xx-yy", "XYZ", "$"}}) {
        Platform::Device::SetLanguage(language, c.culture);
        EXPECT_EQ(StringHelper::GetIsoCurrencyOrDefaultSymbol(c.code), c.expected)
            << c.culture << " " << c.code;
    }
    // A failed EXPECT does not leave the test, so the culture is restored after a mismatch too.
    Platform::Device::SetLanguage(language, culture);
}

}  // namespace
}  // namespace Client
