// Escaped text inside rich text: the label shows it as typed and reads no tag in it; and the URL
// escaping of query texts.

#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/UrlEscape.h"
#include "platform/ui/Label.h"

namespace {

TEST(RichTextTest, EscapedTextShowsAsTypedBesideRealTags) {
    const std::vector<std::string> names{"Eve", "<color=#FF0000>Eve</color>", "<b>", "a</noparse><b>x",
                                         "<noparse>", "1 < 2 > 0", ""};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const std::string line = "<b>" + Platform::RichText::Escape(name) + "</b> won <color=#FCEAC9>3</color>";
        EXPECT_EQ(Platform::FontMetric::StripTags(line), name + " won 3");
    }
}

TEST(RichTextTest, AnUnclosedLiteralSpanRunsToTheEnd) {
    EXPECT_EQ(Platform::FontMetric::StripTags("a<noparse><b>b"), "a<b>b");
    EXPECT_EQ(Platform::FontMetric::StripTags("<noparse><i>x</i></noparse><i>y</i>"), "<i>x</i>y");
}

TEST(RichTextTest, UrlEscapingKeepsUnreservedBytesAndWritesSpacesAsPlus) {
    EXPECT_EQ(Platform::EscapeURL("Az09-_.*"), "Az09-_.*");
    EXPECT_EQ(Platform::EscapeURL("a b+c;d:e/f?g&h=i"), "a+b%2Bc%3Bd%3Ae%2Ff%3Fg%26h%3Di");
    EXPECT_EQ(Platform::EscapeURL("\xC3\xA9"), "%C3%A9");
}

}  // namespace
