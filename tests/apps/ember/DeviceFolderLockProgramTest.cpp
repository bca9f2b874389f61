// A device folder serves one run at a time: a second run over a folder in use is refused at
// once, exit 2, saying so, and the first keeps its word; the hold ends with the run.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "DeviceFolderLock.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ReadTextFile;

class DeviceFolderLockProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ember_device_lock_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        device_ = folder_ / "device";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The client over the device folder, to its end; its status and output.
    std::pair<int, std::string> Client(int frames, const std::string& out) const {
        const std::string command = std::string("'") + EMBER_PROGRAM + "' client --stand-in-servers --frames " +
                                    std::to_string(frames) + " --persistent '" + device_.string() + "' >'" +
                                    (folder_ / out).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadTextFile(folder_ / out)};
    }

    fs::path folder_;
    fs::path device_;
};

TEST_F(DeviceFolderLockProgramTest, ARunOverAFolderHeldElsewhereIsRefusedAtOnce) {
    std::optional<Ember::DeviceFolderLock> held;
    held.emplace(device_);
    EXPECT_THROW(Ember::DeviceFolderLock{device_}, Ember::DeviceFolderInUse) << "held twice in one process";
    const auto [status, output] = Client(300, "refused");
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("ember: the device folder " + device_.string() + " is in use by another run\n"),
              std::string::npos)
        << output;
    EXPECT_FALSE(fs::exists(device_ / "preferences.json")) << "the refused run wrote nothing";
    held.reset();
    EXPECT_EQ(Client(300, "after").first, 0);
}

TEST_F(DeviceFolderLockProgramTest, TwoRunsAtOnceOverOneFolder) {
    // The first run goes on until it is stopped; it has the folder once it has written in it.
    const fs::path firstOut = folder_ / "first";
    const std::string redirect = firstOut.string();
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const int out = ::open(redirect.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(EMBER_PROGRAM, EMBER_PROGRAM, "client", "--stand-in-servers", "--frames", "100000000", "--persistent",
                device_.c_str(), static_cast<char*>(nullptr));
        std::quick_exit(127);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(device_ / "preferences.json") && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(fs::exists(device_ / "preferences.json")) << ReadTextFile(firstOut);

    const auto [status, output] = Client(300, "second");
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("is in use by another run"), std::string::npos) << output;

    int firstStatus = 0;
    EXPECT_EQ(::waitpid(first, &firstStatus, WNOHANG), 0) << "the first run went on: " << ReadTextFile(firstOut);
    ::kill(first, SIGKILL);
    ::waitpid(first, &firstStatus, 0);

    // However the first ended, the folder is free again.
    const auto [after, afterOutput] = Client(300, "after");
    EXPECT_EQ(after, 0) << afterOutput;
}

}  // namespace
