// The protected credential store: kept across instances, private to its user, never shown.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/storage/CredentialStore.h"
#include "platform/trace/Trace.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::FileCredentialStore;

// Opens file-backed stores on a path under the test's temporary folder and checks what they leave
// on disk: the mode, the bytes and the absence of a temporary file. Since the constructor reads
// the file, content it cannot accept shows up as an exception from construction. One test also
// goes through the installed store and the trace, where a stored value comes out as asterisks.
class CredentialStoreTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::filesystem::path File() const { return TempDir() / "persistent" / "credentials.json"; }
    // Keeps the permission bits along with set-user, set-group and sticky, and drops the file
    // type, so a plain 0600 can be compared whole.
    static unsigned Mode(const std::filesystem::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 07777;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(CredentialStoreTest, TextsAreKeptAcrossInstancesInAFileOnlyItsUserReads) {
    const auto oldMask = ::umask(0);  // a lax umask must not widen the file
    {
        FileCredentialStore store(File());
        EXPECT_EQ(store.Get("token"), std::nullopt);
        store.Set("token", "tok-secret-1");
        store.Set("user", "u-77");
        EXPECT_EQ(Mode(File()), 0600u);
        store.Set("token", "tok-secret-2");  // a rewrite keeps the mode
        EXPECT_EQ(Mode(File()), 0600u);
        store.Delete("user");
        store.Delete("missing");
    }
    ::umask(oldMask);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
    FileCredentialStore again(File());
    EXPECT_EQ(again.Get("token"), "tok-secret-2");
    EXPECT_EQ(again.Get("user"), std::nullopt);
    EXPECT_EQ(Mode(File()), 0600u);
}

TEST_F(CredentialStoreTest, ValuesNeverReachTheTraceOrAnError) {
    const auto previous = Platform::CredentialStore::Install(nullptr);  // the default: the persistent folder's file
    Platform::CredentialStore::Current()->Set("token", "tok-hidden-9");
    Platform::Trace::Write("auth", "sent tok-hidden-9");
    // Put back after the trace line is written, so the store that holds the value is still the
    // current one at that moment.
    Platform::CredentialStore::Install(previous);
    EXPECT_EQ(Engine().Trace().Lines().back().Text, "sent ***");

    // Valid JSON with a number where a text belongs: the message has to name the member n without
    // quoting its neighbour's value.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << R"({"token": "tok-hidden-9", "n": 5})";
    try {
        FileCredentialStore broken(File());
        ADD_FAILURE();
    } catch (const std::exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(File().string()), std::string::npos) << message;
        EXPECT_NE(message.find("\"n\""), std::string::npos) << message;
        EXPECT_EQ(message.find("tok-hidden-9"), std::string::npos) << message;
    }
}

TEST_F(CredentialStoreTest, ADamagedFileFailsNamingItAndStaysAsItWas) {
    // Cut off, an array instead of an object, and empty: an empty file is refused too, not taken
    // for a store without entries.
    for (const std::string damaged : {"{\"token\": \"abc\"", "[1, 2]", ""}) {
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        try {
            FileCredentialStore store(File());
            ADD_FAILURE() << damaged;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(Read(File()), damaged);
    }
}

}  // namespace
}  // namespace PlatformTests
