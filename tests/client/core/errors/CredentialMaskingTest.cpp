/*
 * Checks that credential values are replaced by *** in JSON text, and that bodies and replies are
 * described without showing them. The masking is compared as exact text, so spacing, escapes and
 * member order must come through unchanged.
 */
#include "client/core/errors/CredentialMasking.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

struct MaskCase {
    const char* name;
    const char* text;
    const char* masked;
};

TEST(CredentialMaskingTest, MasksCredentialMembersAtAnyDepthAndKeepsTheRest) {
    // A member is masked when its name ends in a credential word, in any letter case:
    // HandshakeTOKEN is, Tokens, tokenId and JwtKind are not. The whole value goes, so null, 12345
    // and even an object become the string ***. Names are matched after unescaping but written
    // back as they stood, and text cut off inside a value gets its closing quote but no brace.
    // JSON held in a string is masked inside that string with its escapes kept.
    const MaskCase cases[] = {
        {"envelope token", R"({"AuthToken":"g4m3-t0k3n","Requests":[{"Name":"GetUserData"}]})",
         R"({"AuthToken":"***","Requests":[{"Name":"GetUserData"}]})"},
        {"nested in arrays and objects", R"({"a":{"b":[1,{"accessToken":"x"}]},"c":2})",
         R"({"a":{"b":[1,{"accessToken":"***"}]},"c":2})"},
        {"letter case and suffixes",
         R"({"token":"a","HandshakeTOKEN":"b","LinkSignature":"c","authCode":"d"})",
         R"({"token":"***","HandshakeTOKEN":"***","LinkSignature":"***","authCode":"***"})"},
        {"any kind of value", R"({"AuthToken":null,"AuthCode":12345,"token":{"v":"x","w":[1]},"n":1})",
         R"({"AuthToken":"***","AuthCode":"***","token":"***","n":1})"},
        {"spacing kept", "{ \"token\" :\n \"x\" , \"n\" : 1 }", "{ \"token\" :\n \"***\" , \"n\" : 1 }"},
        {"escaped name", R"({"Auth\u0054oken":"x"})", R"({"Auth\u0054oken":"***"})"},
        {"escaped quotes in strings", R"({"note":"say \"token\": x","token":"a\"b,c"})",
         R"({"note":"say \"token\": x","token":"***"})"},
        {"other names and values untouched",
         R"({"Tokens":"x","tokenId":"y","kind":"token","list":["token"]})",
         R"({"Tokens":"x","tokenId":"y","kind":"token","list":["token"]})"},
        {"not JSON", "Chat startup", "Chat startup"},
        {"empty", "", ""},
        {"cut short", R"({"token":"abc)", R"({"token":"***")"},
        {"credentials inside a string holding JSON",
         R"({"Journal":[{"CommandData":"{\"ClaimToken\":\"c-1\",\"Signature\":\"s-1\",\"Amount\":3}"}]})",
         R"({"Journal":[{"CommandData":"{\"ClaimToken\":\"***\",\"Signature\":\"***\",\"Amount\":3}"}]})"},
        {"a signed claim in a journal record",
         R"({"Journal":[{"CommandData":"{\"Jwt\":\"h.p.s\"}"}],"jwt":"x","JwtKind":"y"})",
         R"({"Journal":[{"CommandData":"{\"Jwt\":\"***\"}"}],"jwt":"***","JwtKind":"y"})"},
        {"a string holding JSON without credentials kept byte for byte",
         R"({"CommandData":"{\"Amount\" : 3,\"Name\":\"\u00e9\"}","List":["[1,2]"]})",
         R"({"CommandData":"{\"Amount\" : 3,\"Name\":\"\u00e9\"}","List":["[1,2]"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskCredentials(c.text), c.masked);
    }
}

TEST(CredentialMaskingTest, BodiesAreDescribedByTheirSizeInBytes) {
    EXPECT_EQ(DescribeBody(""), "<0 bytes>");
    // Four bytes for three characters, as the last one takes two bytes in UTF-8.
    EXPECT_EQ(DescribeBody("Zo\xC3\xAB"), "<4 bytes>");
    // A reply is shown masked when it is JSON, else by its size.
    EXPECT_EQ(DescribeReply(R"({"accessToken":"s3cr3t"})"), R"({"accessToken":"***"})");
    // Not JSON, so none of the text is shown: 6 + 11 + 1 + 6 + 7 = 31 bytes.
    EXPECT_EQ(DescribeReply("<html>accessToken=s3cr3t</html>"), "<31 bytes>");
    EXPECT_EQ(DescribeReply(""), "<0 bytes>");
}

}  // namespace
}  // namespace Client
