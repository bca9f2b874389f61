/*
 * Checks the text packer in both directions: a round trip through its own two methods, a reading
 * of its output by independent code, and the errors for bad input. The independent path decodes
 * the base64 by hand and inflates with zlib directly, so a mistake shared by packing and unpacking
 * can't hide.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/GZipCompress.h"

namespace Client {
namespace {

// Base64 decoding and gzip inflating done by zlib's own reader, apart from the code under test.
std::string Inflate(const std::string& gzip) {
    z_stream stream{};
    // 15 is the largest window size, and adding 16 makes zlib expect a gzip header and trailer.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string out(1024, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and output space is given at once, so the stream end is reached only if the result
    // fits in 1024 bytes.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

std::string FromBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        // Six bits come in per character and a byte goes out once eight are waiting. For "YW", 24
        // and 22 make 1558 with 12 bits; shifting right by 4 gives 97, the letter a, and 4 bits
        // wait for the next character.
        bits = (bits << 6) | static_cast<uint32_t>(alphabet.find(c));
        if ((count += 6) >= 8)
            bytes += static_cast<char>((bits >> (count -= 8)) & 0xFF);
    }
    return bytes;
}

TEST(GZipCompressTest, PackedTextComesBackWhole) {
    // Comes to 40890 characters, far more than the other samples.
    std::string large;
    for (int i = 0; i < 3000; ++i)
        large += "{\"unit\":" + std::to_string(i) + "},";
    for (const std::string& text :
         std::vector<std::string>{"", "abc", "\xF0\x9F\x94\xA5 \xE6\x88\xA6 ember", large}) {
        const std::string packed = GZipCompress::CompressString(text);
        // The output is one line of padded base64, so its length is a multiple of four.
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(packed.size() % 4, 0u);
        EXPECT_EQ(GZipCompress::UncompressString(packed), text) << text.substr(0, 20);
    }
}

TEST(GZipCompressTest, PacksOneGzipMemberAnyReaderAccepts) {
    const std::string gzip = FromBase64(GZipCompress::CompressString("abc"));
    ASSERT_GE(gzip.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(gzip[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(gzip[1]), 0x8B);
    EXPECT_EQ(Inflate(gzip), "abc");
}

TEST(GZipCompressTest, RefusesTextThatIsNotBase64OrBytesThatAreNotGzip) {
    const std::string packed = GZipCompress::CompressString("abc def ghi");
    // In turn: a length that isn't a multiple of four, a character outside the alphabet, a
    // trailing line break, and padding at the front.
    for (const std::string& text :
         {std::string("abc"), std::string("ab$="), std::string("YWJj\n"), std::string("=AAA")}) {
        EXPECT_THROW(GZipCompress::UncompressString(text), Ember::FormatException) << text;
    }
    // "abc" itself, and the packed text cut short.
    for (const std::string& text : {std::string("YWJj"), packed.substr(0, packed.size() - 8)}) {
        EXPECT_THROW(GZipCompress::UncompressString(text), Ember::InvalidDataException) << text;
    }
}

}  // namespace
}  // namespace Client
