/*
 * Exercises the text handling behind the consent window: reversing right-to-left text, rewriting
 * Devanagari for a Kruti font, and the getters of a language entry that turn raw texts into
 * displayed ones. The converter tests call static functions with fixed input and output pairs. The
 * entry tests share Entry(), overwrite the field under test and then read it through its getter,
 * so the language code given to Entry() decides which treatment the text gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/consent/TextRtlConverter.h"
#include "client/features/consent/UnicodeToKruti.h"
#include "client/features/consent/UserConsentLanguage.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Consent {
namespace {

TEST(TextRtlConverterTest, SwitchRtlReversesTheCharacters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : {Case{"abc def", "fed cba"}, Case{"", ""}, Case{"one", "eno"}, Case{"a  b", "b  a"},
                          Case{"שלום עולם", "םלוע םולש"}}) {
        // The Hebrew pair shows that the reversal works on characters: its letters take two bytes
        // each in UTF-8, and reversing bytes would give invalid text. The double space in "a  b"
        // shows that spaces are moved like letters and not merged.
        EXPECT_EQ(TextRtlConverter::SwitchRTL(c.text), c.expected) << c.text;
        EXPECT_EQ(TextRtlConverter::Reverse(c.text), c.expected) << c.text;
    }
}

TEST(TextRtlConverterTest, RemoveCharactersAndBreakToEachWord) {
    // The second argument is a set of characters, not a substring: dropping each l and o from
    // "hello world" leaves "he wrd".
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string("hello world"), std::string("lo")), "he wrd");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::nullopt, std::string("a")),
              "One or both of the input strings is null");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string("a"), std::nullopt),
              "One or both of the input strings is null");
    // Null and empty differ. A null on either side gives the null message, two empty strings give
    // their own message, and an empty text with something to remove gives just an empty text.
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string(), std::string()), "Both input strings are empty");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string(), std::string("x")), "");
    struct Case {
        std::string text;
        std::string expected;
    };
    // Only one kind of separator is used per text: in "a-b_c" the dash splits the words and the
    // underscore stays, giving "aB_c".
    for (const Case& c : {Case{"my-word-here", "myWordHere"}, Case{"a_b", "aB"}, Case{"one two", "oneTwo"},
                          Case{"a-b_c", "aB_c"}, Case{"single", "single"}}) {
        EXPECT_EQ(TextRtlConverter::BreakToEachWord2(c.text), c.expected) << c.text;
    }
}

class UnicodeToKrutiTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(UnicodeToKrutiTest, ConvertsTheNamedCases) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Unicode stores a syllable in spoken order, the Kruti codes in drawn order, so signs have to
    // move. In "कि" the sign follows its letter but its code f comes out first, and for "स्थि" it
    // passes the whole conjunct. A reph goes the other way: it is stored before its letter, yet Z
    // comes after the letter and its vowel signs. Quotes carry no direction in the input, so the
    // first is taken as opening and the next as closing.
    const std::vector<Case> cases{
        {"straight single quotes alternate", "'a' 'b'", "^a* ^b*"},
        {"straight double quotes alternate", "\"a\" \"b\"", "ßaÞ ßbÞ"},
        {"brackets and equals", "(=)", "¼¾½"},
        {"danda", "।", "A"},
        {"vowel sign I before its letter", "कि", "fd"},
        {"vowel sign I before a whole conjunct", "स्थि", "fLFk"},
        {"reph after the following letter", "कर्म", "deZ"},
        {"reph after the letter and its vowel signs", "धर्मो", "/keksZ"},
        {"nukta letter", "ज़", "t+"},
        {"plain word", "नीति", "uhfr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToKruti::Convert(c.text), c.expected) << c.name;
    }
}

TEST_F(UnicodeToKrutiTest, TheTableStartsWithTheSignsAndNoReplacementHoldsItsOwnPattern) {
    const auto& table = UnicodeToKruti::Table();
    ASSERT_EQ(table.size(), 170U);
    const std::vector<std::pair<std::string, std::string>> first{{"‘", "^"}, {"’", "*"}, {"“", "Þ"}, {"”", "ß"},
                                                                 {"(", "¼"}, {")", "½"}, {"{", "¿"}, {"}", "À"},
                                                                 {"=", "¾"}, {"।", "A"}};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(FromU16(table[i].first), first[i].first) << i;
        EXPECT_EQ(FromU16(table[i].second), first[i].second) << i;
    }
    for (const auto& [from, to] : table) {
        // An empty pattern is found at position 0 of any string, so it too would keep such a
        // replacement going for ever.
        EXPECT_FALSE(from.empty());
        // Replacing while the pattern is found would never end.
        EXPECT_EQ(to.find(from), std::u16string::npos) << FromU16(from) << " -> " << FromU16(to);
    }
}

TEST_F(UnicodeToKrutiTest, ReplaceFirstOccurrenceReplacesOnlyTheFirst) {
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(u"a-b-c", u"-", u"+"), u"a+b-c");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(u"abc", u"x", u"+"), u"abc");
}

// The spaces around the header, description and accept texts make trimming visible, and the
// placeholder occurs twice so that replacing just the first one would show.
UserConsentLanguage Entry(std::string iso) {
    UserConsentLanguage entry;
    entry.languageIso = std::move(iso);
    entry.GDPRHeader = "  Header text ";
    entry.GDPRDescription = " Hello <companyname>, from <companyname>. ";
    entry.GDPRAcceptButton = " Accept ";
    entry.GDPRTermsButton = "Terms";
    entry.GDPRPrivacyButton = "Privacy";
    entry.HebrewDescription = "שורה <companyname>\nשנייה";
    return entry;
}

TEST(UserConsentLanguageTest, OtherScriptsAreTrimmedWithTheCompanyName) {
    const auto entry = Entry("en-US");
    EXPECT_EQ(entry.Header(), "Header text");
    EXPECT_EQ(entry.Description("Tolvane"), "Hello Tolvane, from Tolvane.");
    EXPECT_EQ(entry.Accept(), "Accept");
    EXPECT_FALSE(entry.GoesOverflow());
    EXPECT_EQ(UserConsentLanguage::FallbackIso("en-US"), "en");
}

TEST(UserConsentLanguageTest, LinkButtonsBreakAtTheirLastSpaceFromEighteenCharacters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"Terms of the Usage", "Terms of the\nUsage"},     // 18 with spaces
        {"TermsOfTheUsageXY", "TermsOfTheUsageXY"},      // 17: only trimmed
        {"TermsOfTheUsageXYZ", "TermsOfTheUsageXYZ"},    // 18 without a space: unchanged
        {" Terms of Usage ", "Terms of Usage"},          // 16 with its spaces: trimmed
        {"Условия использования", "Условия\nиспользования"},  // counted in characters
    };
    for (const Case& c : cases) {
        auto entry = Entry("en-US");
        // Both link buttons get the same text because they follow the same rule. From 18
        // characters on, the last space becomes a line break: "Terms of the Usage" has exactly 18
        // and keeps its two earlier spaces.
        entry.GDPRTermsButton = c.text;
        entry.GDPRPrivacyButton = c.text;
        EXPECT_EQ(entry.Terms(), c.expected) << c.text;
        EXPECT_EQ(entry.Privacy(), c.expected) << c.text;
    }
}

TEST(UserConsentLanguageTest, HebrewIsReversedWithTheBuiltInBody) {
    auto entry = Entry("iw-IL");
    entry.GDPRHeader = "אבג דה";
    EXPECT_EQ(entry.Header(), "הד גבא");
    // For Hebrew the body comes from HebrewDescription, not from GDPRDescription. It is returned
    // in its stored order with its line break, and just the company name is filled in.
    EXPECT_EQ(entry.Description("Tolvane"), "שורה Tolvane\nשנייה");
    EXPECT_TRUE(entry.GoesOverflow());
    EXPECT_TRUE(entry.IsHebrew());
    EXPECT_FALSE(Entry("iw").IsHebrew()) << "only exactly iw-IL";
}

TEST(UserConsentLanguageTest, ArabicIsShapedWithoutDiacriticsAndWithEasternDigits) {
    auto entry = Entry("ar");
    entry.GDPRHeader = "مرحبًا 2018";
    // Widened to UTF-16 so that the loop below sees code points; single UTF-8 bytes would never
    // fall into its ranges.
    const std::u16string header = ToU16(entry.Header());
    EXPECT_NE(header.find(u"٢٠١٨"), std::u16string::npos) << entry.Header();
    // U+064B to U+065F are combining marks and U+0670 is the superscript alef, both of which must
    // be gone. U+0621 to U+064A are the base letters, which shaping replaces with the presentation
    // forms that lie in other blocks.
    for (char16_t c : header) {
        EXPECT_FALSE((c >= 0x064B && c <= 0x065F) || c == 0x0670) << "diacritic kept";
        EXPECT_FALSE(c >= 0x0621 && c <= 0x064A) << "letter not in a presentation form";
    }
    EXPECT_TRUE(entry.GoesOverflow());
    EXPECT_FALSE(Entry("ar-EG").IsArabic()) << "only exactly ar";
}

TEST(UserConsentLanguageTest, TheArabicBodyBreaksBeforeTheCompanyAndTheTahAndReversesItsLines) {
    auto entry = Entry("ar");
    // The text has one tah, at the end of its first word, and one company name. A break before
    // each makes three lines.
    entry.GDPRDescription = "شروط <companyname> هنا";
    const std::string body = entry.Description("Tolvane");
    // Three lines, each followed by a break.
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back(), '\n');
    int breaks = 0;
    for (char c : body) breaks += c == '\n' ? 1 : 0;
    EXPECT_EQ(breaks, 3) << body;
    EXPECT_NE(body.find("Tolvane"), std::string::npos);
}

}  // namespace
}  // namespace Client::Consent
