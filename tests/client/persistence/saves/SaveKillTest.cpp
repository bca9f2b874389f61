// A child process saves the client-local sections in a loop and is killed at random instants:
// after every kill each section file is there, parses, and holds one complete generation.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "killchild/Generations.h"

// Runs rounds of spawn, wait, kill and check against one persistent folder that all rounds share,
// so a child starts from the files its killed predecessor left. Spawn hands back the pipe's read
// end, WaitForFirstSave blocks on it until one full save is done, and then a random delay runs
// before SIGKILL. The child is reaped before the files are read, since until then it could still
// be writing. The expected texts are built in this process with the same Fill that the child uses.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the child with its stdout on a pipe; the read end comes back in out.
pid_t Spawn(const fs::path& persistent, int& out) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes to the pipe through its stdout. The parent has to close its own copy of the
    // write end after the spawn: while that stays open, read never reports the end, and
    // WaitForFirstSave would hang on a child that died early.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string program = SAVE_KILL_CHILD;
    const std::string folder = persistent.string();
    char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        return -1;
    }
    out = pipeFds[0];
    return pid;
}

// True once the child printed that its first save completed; false when it ended first.
bool WaitForFirstSave(int fd) {
    std::string seen;
    char buffer[64];
    // The word may arrive split over several reads, so the pieces are gathered and searched as a
    // whole. A read of 0 means the child has ended, and an error counts the same.
    while (seen.find("saved\n") == std::string::npos) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

TEST(SaveKillTest, EverySectionFileHoldsACompleteGenerationAfterAKillAtAnyMoment) {
    const char* fixed = std::getenv("EMBER_SAVE_KILL_SEED");
    // A seed from the environment repeats the sequence of delays, not the exact instants at which
    // the kills land.
    const uint64_t seed = fixed ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (EMBER_SAVE_KILL_SEED repeats it)");
    std::mt19937_64 random(seed);

    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "ember-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path persistent = root / "persistent";
    fs::create_directories(persistent);
    const fs::path saves = persistent / "Saves";
    const auto generation0 = KillTest::Texts(0);
    const auto generation1 = KillTest::Texts(1);
    const auto registrations = Client::SaveDataProvider::LocalRegistrations();

    const auto start = std::chrono::steady_clock::now();
    int kills = 0;
    // Ends after 300 kills or 60 seconds, whichever comes first; the time is looked at between
    // rounds, so a round under way is finished.
    while (kills < 300 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        int out = -1;
        const pid_t pid = Spawn(persistent, out);
        ASSERT_GT(pid, 0) << "could not start " << SAVE_KILL_CHILD;
        const bool saved = WaitForFirstSave(out);
        if (saved) {
            // From 0 to 29999 microseconds.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(out);
        // Asserted after the wait, so a child that failed by itself is already reaped and its exit
        // status can be shown.
        ASSERT_TRUE(saved) << "the child ended before its first save, status " << status;
        ++kills;

        for (const auto& registration : registrations) {
            const auto& type = *registration.Section;
            const std::string name(type.Entry.SavablePath);
            const fs::path file = saves / (name + ".json");
            ASSERT_TRUE(fs::exists(file)) << name << " vanished after kill " << kills;
            const std::string text = ReadText(file);
            ASSERT_NO_THROW(type.Read(text)) << name << " after kill " << kills;
            // Judged file by file: after a kill between two writes, one section may hold
            // generation 0 and another generation 1.
            ASSERT_TRUE(text == generation0.at(name) || text == generation1.at(name))
                << name << " holds neither generation after kill " << kills;
        }
        for (const auto& entry : fs::directory_iterator(persistent)) {
            ASSERT_EQ(entry.path().filename(), "Saves") << "written outside the saves folder";
        }
    }
    std::cout << "[ kill test ] " << kills << " kills, seed " << seed << "\n";
    RecordProperty("kills", kills);
    EXPECT_GE(kills, 1);
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
