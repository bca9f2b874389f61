/*
 * Tests the debug records kept for sent requests: a curl command line for each, and the manager
 * that prints and stores them. The builder tests compare whole lines, trailing blank included, and
 * use ShellWords to prove that quoted arguments come back intact. The manager tests run on a
 * headless engine whose console lines they read, and wipe the shared manager before and after so
 * that no record passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/net/CurlBuilder.h"
#include "client/net/RequestWrapManager.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

// Splits a command line into words as a POSIX shell does (quotes and backslashes only).
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            // A blank ends a word only if one has begun, so leading, doubled and trailing blanks
            // yield no empty words. The trailing blank of a GET line depends on this.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            // Set even when nothing stands between the quotes, so '' still counts as an empty
            // word.
            inWord = true;
            const size_t end = line.find('\'', i + 1);
            EXPECT_NE(end, std::string::npos) << "unterminated quote in " << line;
            if (end == std::string::npos) return words;
            // Text between single quotes is taken literally and joined to the word so far. A quote
            // inside an argument can thus be written 'a'\''b', which reads back as a'b.
            word += line.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < line.size()) {
            inWord = true;
            word += line[++i];
        } else if (c == ';' || c == '&' || c == '|') {
            // An operator outside quotes would start a second command in a real shell, so it fails
            // the test rather than becoming part of a word.
            ADD_FAILURE() << "shell operator outside quotes in " << line;
            return words;
        } else {
            inWord = true;
            word += c;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

TEST(CurlBuilderTest, LineHasItsArgumentsInOrder) {
    CurlBuilder get("https://game.example/api");
    EXPECT_EQ(get.CurlResultString(),
              "curl -X GET 'https://game.example/api' -H 'Content-Type: application/json' ");

    // Passing a body turns the method from GET into POST and puts -d last, after the headers.
    CurlBuilder post("https://game.example/api", R"({"Count":1})");
    post.SetHeader("X-Client", "7");
    EXPECT_EQ(post.CurlResultString(),
              "curl -X POST 'https://game.example/api' -H 'Content-Type: application/json' "
              "-H 'X-Client: 7' -d '{\"Count\":1}'");
}

// Setting A again replaces its value but not its place, so A: 3 still stands before B: 2. The
// first read of CurlResultString fixes the line, and headers set later no longer reach it.
TEST(CurlBuilderTest, HeadersKeepFirstPlaceAndTheLineIsFixedAtFirstRead) {
    CurlBuilder builder("http://h/");
    builder.SetHeader("A", "1");
    builder.SetHeader("B", "2");
    builder.SetHeader("A", "3");
    const std::string first = builder.CurlResultString();
    EXPECT_EQ(first, "curl -X GET 'http://h/' -H 'Content-Type: application/json' -H 'A: 3' -H 'B: 2' ");
    builder.SetHeader("C", "4");
    EXPECT_EQ(builder.CurlResultString(), first);
    // GetString is not bound to the fixed line, so the late header C makes it differ.
    EXPECT_NE(builder.GetString(), first);
}

// Masking has to reach members nested inside the Requests array and a header as well as the top of
// the body. Count and X-Trace check that ordinary values stay readable.
TEST(CurlBuilderTest, CredentialsAreMasked) {
    CurlBuilder builder("http://h/",
                        R"({"AuthToken":"secret-a","Requests":[{"ClaimToken":"secret-b","BattleToken":"secret-c","Count":2}]})");
    builder.SetHeader("X-HandshakeAuthorization", "secret-d");
    builder.SetHeader("X-Trace", "kept");
    const std::string line = builder.CurlResultString();
    for (const char* secret : {"secret-a", "secret-b", "secret-c", "secret-d"}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(line.find(R"("AuthToken":"***")"), std::string::npos);
    EXPECT_NE(line.find(R"("ClaimToken":"***")"), std::string::npos);
    EXPECT_NE(line.find(R"("BattleToken":"***")"), std::string::npos);
    EXPECT_NE(line.find("-H 'X-HandshakeAuthorization: ***' "), std::string::npos);
    EXPECT_NE(line.find("-H 'X-Trace: kept' "), std::string::npos);
    EXPECT_NE(line.find(R"("Count":2)"), std::string::npos);
}

// The URL, a header and the body each hold a single quote, and the body also a semicolon. Unless
// all are escaped, the shell would split the line or run the rest as another command.
TEST(CurlBuilderTest, QuotesInsideArgumentsSurviveAShell) {
    const std::string content = R"({"Message":"it's; rm -rf x"})";
    CurlBuilder builder("http://h/a'b", content);
    builder.SetHeader("X-Name", "o'neil");
    const auto words = ShellWords(builder.CurlResultString());
    const std::vector<std::string> expected = {"curl", "-X",     "POST",          "http://h/a'b", "-H",
                                               "Content-Type: application/json", "-H", "X-Name: o'neil",
                                               "-d",   content};
    EXPECT_EQ(words, expected);
}

// The manager is one instance for the whole process, so its records would outlive a test without
// the two Wipe calls.
class RequestWrapManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        RequestWrapManager::Instance().Wipe();
    }
    void TearDown() override {
        // Wiped before the base class takes the engine down, because the records hold web requests
        // created under that engine.
        RequestWrapManager::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    // Builds a complete record, with both the request and its curl line. Tests that need a broken
    // one remove a part afterwards.
    static std::shared_ptr<RequestWrap> Wrap(const std::string& url) {
        auto wrap = std::make_shared<RequestWrap>();
        wrap->EngineWebRequest = Platform::WebRequest::Get(url);
        wrap->CurlBuilder = std::make_shared<CurlBuilder>(url);
        return wrap;
    }
};

TEST_F(RequestWrapManagerTest, AddPrintsTheLineAndKeepsTheRecordsInOrder) {
    auto& manager = RequestWrapManager::Instance();
    const auto first = Wrap("http://h/1");
    const auto second = Wrap("http://h/2");
    manager.Add(first);
    manager.Add(second);

    const auto lines = Engine().ConsoleLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].Kind, Platform::HeadlessEngine::ConsoleKind::Log);
    // The colour tags enclose the line exactly, so the trailing blank of the curl line stands
    // before the closing tag.
    EXPECT_EQ(lines[0].Text,
              "<color=#C11F4D>curl -X GET 'http://h/1' -H 'Content-Type: application/json' </color>");
    // Shared pointers compare by address, so this checks for the same two records in the order
    // they were added.
    EXPECT_EQ(manager.Wraps(), (std::list<std::shared_ptr<RequestWrap>>{first, second}));

    manager.Wipe();
    EXPECT_TRUE(manager.Wraps().empty());
}

// Both a null record and one without its curl builder are refused before anything happens: nothing
// is stored and nothing is printed.
TEST_F(RequestWrapManagerTest, RecordWithoutCurlLineIsRefusedAndNotKept) {
    auto& manager = RequestWrapManager::Instance();
    auto wrap = Wrap("http://h/1");
    wrap->CurlBuilder.reset();
    EXPECT_THROW(manager.Add(wrap), Ember::ArgumentNullException);
    EXPECT_THROW(manager.Add(nullptr), Ember::ArgumentNullException);
    EXPECT_TRUE(manager.Wraps().empty());
    EXPECT_TRUE(Engine().ConsoleLines().empty());
}

}  // namespace
}  // namespace Client
