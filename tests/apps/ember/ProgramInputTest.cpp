// The program itself over damaged command logs: each refusal names the record, the file and
// the place, on standard error, with exit status 1 and nothing on standard output.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Absolute: the links below are read from another folder.
const fs::path kData = fs::absolute(fs::path(EMBER_SOURCE_DIR) / "data");

// A file that is empty or cannot be opened gives an empty string. The shell's redirections create
// out and err before the program starts, so an empty result for them means the program wrote
// nothing there.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramInputTest, DamagedCommandLogsAreRefusedWithTheirPlace) {
    // The log becomes x.commands.json as it stands. The message is the beginning of what must
    // follow the battles folder's path, so the parser's own detail may come after it.
    struct Case {
        const char* log;
        const char* message;
    };
    const Case cases[] = {
        {R"({"120":[null]})", "x.commands.json: step 120, command 0: a command is an object, not null"},
        {R"({"abc":[]})", "x.commands.json: step 'abc' is not a step number"},
        {R"({"120":[{"$type":5}]})", "x.commands.json: step 120, command 0: Unexpected token"},
        {R"({"120":[{"$type":"PlaceFlagCommand","Position":)", "x.commands.json: The command log is not valid JSON"},
        {"", "x.commands.json: line 1, column 1: the command log is empty"},
        {R"({"120":{}})", "x.commands.json: step 120: the commands are not a list"},
    };
    // The process id keeps test processes running side by side out of each other's folder.
    // Clearing it first drops what an earlier run with the same id left behind.
    const fs::path dir = fs::temp_directory_path() / ("ember_program_input_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    // The shared folders are links into the source data, while battles is a real folder, so the
    // damaged logs are written beside the copied record and not into the source tree.
    fs::create_directory_symlink(kData / "configs", dir / "configs");
    fs::create_directory_symlink(kData / "battle", dir / "battle");
    fs::copy_file(kData / "battles" / "campaign_valley.json", dir / "battles" / "x.json");
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the whole log is on disk
        // before the program starts. Truncating removes the previous case's text.
        std::ofstream(dir / "battles" / "x.commands.json", std::ios::trunc) << c.log;
        const std::string command = std::string("'") + EMBER_PROGRAM + "' battle --workers 1 --data '" +
                                    dir.string() + "' x >'" + (dir / "out").string() + "' 2>'" +
                                    (dir / "err").string() + "'";
        // The result is a wait status, not an exit code: WEXITSTATUS means something only once
        // WIFEXITED holds. A program killed by a signal fails one of the two checks below.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.log;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.log;
        EXPECT_EQ(ReadAll(dir / "out"), "") << c.log;
        const std::string err = ReadAll(dir / "err");
        // Searching backwards from position 0 can match there and nowhere else, so this tests how
        // the output begins: 0 on a match, npos otherwise.
        EXPECT_EQ(err.rfind("x: cannot be played: " + (dir / "battles").string() + "/" + c.message, 0), 0u)
            << c.log << "\n"
            << err;
    }
    // Removing the tree deletes the links themselves and does not follow them, so the source data
    // stays.
    fs::remove_all(dir);
}




// The client's --battle names a record or log that does not read by its path, with the line and
// column, before anything runs.
TEST(ProgramInputTest, DamagedRecordsOfTheClientsBattleNameTheirPathLineAndColumn) {
    const fs::path dir = fs::temp_directory_path() / ("ember_client_records_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    for (const char* linked : {"configs", "battle", "templates", "bundles", "client"}) {
        fs::create_directory_symlink(kData / linked, dir / linked);
    }
    // The expected messages below contain these full paths, so they must be spelled exactly as the
    // program builds them from --data.
    const std::string record = (dir / "battles" / "x.json").string();
    const std::string log = (dir / "battles" / "x.commands.json").string();
    // A null record means an intact one is copied and the log is the damaged part; a null log
    // means no log is written. An empty string is different from null: it writes an empty file.
    // Columns count from 1 and point just past the text where it breaks off: the six characters of
    // the first record give column 7, the seven of the first log column 8.
    const struct {
        const char* record;
        const char* log;
        std::string message;
    } cases[] = {
        {"{\"a\": ", nullptr, record + ": line 1, column 7, member a: incomplete JSON"},
        {"", nullptr, record + ": line 1, column 1: incomplete JSON"},
        {nullptr, "{\"1\": [", log + ": The command log is not valid JSON: line 1, column 8, member 1[0]: incomplete JSON"},
        {nullptr, "", log + ": line 1, column 1: the command log is empty"},
    };
    for (const auto& c : cases) {
        // A log left by another case would stand beside this case's record, so it goes first.
        // Removing a file that is not there is no error.
        fs::remove(dir / "battles" / "x.commands.json");
        if (c.record) {
            std::ofstream(record, std::ios::trunc) << c.record;
        } else {
            // The record cases leave a damaged x.json behind; without overwriting, the copy would
            // throw because the file exists.
            fs::copy_file(kData / "battles" / "campaign_valley.json", record, fs::copy_options::overwrite_existing);
            std::ofstream(log, std::ios::trunc) << c.log;
        }
        const std::string command = std::string("'") + EMBER_PROGRAM + "' client --frames 5 --data '" + dir.string() +
                                    "' --battle x >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.message;
        const std::string err = ReadAll(dir / "err");
        // The message may stand anywhere in the error output here, whereas the battle job's output
        // must begin with its message.
        EXPECT_NE(err.find("ember: x: cannot be played: " + c.message), std::string::npos) << c.message << "\n" << err;
    }
    fs::remove_all(dir);
}
TEST(ProgramInputTest, DamagedGoldensAndBattleDocumentsNameTheirFile) {
    const fs::path dir = fs::temp_directory_path() / ("ember_program_goldens_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    fs::create_directories(dir / "battle" / "Configs");
    fs::create_directory_symlink(kData / "configs", dir / "configs");
    // Linking the documents one by one into a real folder lets a single one be replaced further
    // down. With the whole folder linked, that replacement would land in the source data.
    for (const auto& entry : fs::directory_iterator(kData / "battle" / "Configs")) {
        fs::create_symlink(entry.path(), dir / "battle" / "Configs" / entry.path().filename());
    }
    fs::copy_file(kData / "battles" / "campaign_valley.json", dir / "battles" / "campaign_valley.json");
    fs::copy_file(kData / "battles" / "campaign_valley.commands.json", dir / "battles" / "campaign_valley.commands.json");
    // Hands back the error output and checks no exit code, just that the program ended by itself.
    // The check is an EXPECT because an ASSERT returns without a value, which a lambda returning
    // text cannot do.
    const auto run = [&](const std::string& arguments) {
        const std::string command = std::string("'") + EMBER_PROGRAM + "' battle --workers 1 --data '" + dir.string() +
                                    "' " + arguments + " >'" + (dir / "out").string() + "' 2>'" +
                                    (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        return ReadAll(dir / "err");
    };
    const std::string goldens = (dir / "battles" / "goldens.json").string();
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"{\n  \"campaign_valley\": ", "ember: " + goldens + ": line 2, column 22, member campaign_valley: incomplete JSON\n"},
        {"{\"campaign_valley\": 1,\n \"campaign_valley\": 2}",
         "ember: " + goldens + ": line 2, column 18, member campaign_valley: duplicate member\n"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "battles" / "goldens.json", std::ios::trunc) << c.text;
        // The whole error output is compared, so one extra line would fail the case.
        EXPECT_EQ(run("--check campaign_valley"), c.message) << c.text;
    }

    // A shared battle document with a repeated member names the document and the member.
    fs::remove(dir / "battle" / "Configs" / "locations.json");
    std::ifstream in(kData / "battle" / "Configs" / "locations.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string locations = text.str();
    // Repeats the document's first member in front of itself: {"a": 1} would become {"a": {},"a":
    // 1}. This needs a first key without escaped quotes.
    const size_t open = locations.find('{');
    ASSERT_NE(open, std::string::npos);
    const size_t firstKey = locations.find('"', open);
    const size_t keyEnd = locations.find('"', firstKey + 1);
    const std::string key = locations.substr(firstKey + 1, keyEnd - firstKey - 1);
    locations.insert(open + 1, "\"" + key + "\": {},");
    // The link of this name was removed above, so this creates a regular file. Writing through the
    // link would change the source document.
    std::ofstream(dir / "battle" / "Configs" / "locations.json") << locations;
    const std::string err = run("campaign_valley");
    EXPECT_NE(err.find("locations.json: line "), std::string::npos) << err;
    EXPECT_NE(err.find(", member " + key + ": An item with the same key has already been added."), std::string::npos)
        << err;
    // The message must reach the user without an exception's type name.
    EXPECT_EQ(err.find("Exception"), std::string::npos) << err;
    fs::remove_all(dir);
}

// A battle record, its command log or a journal whose place holds no regular file is refused
// when it is read, naming the path, before anything plays.
TEST(ProgramInputTest, RecordsAndJournalsThatAreNoFilesAreRefusedNamingThem) {
    const fs::path dir = fs::temp_directory_path() / ("ember_program_records_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    fs::create_directories(dir / "meta");
    fs::create_directory_symlink(kData / "configs", dir / "configs");
    fs::create_directory_symlink(kData / "battle", dir / "battle");
    fs::create_directory(dir / "battles" / "folder.json");
    // Opening a pipe that has no writer blocks a plain reader, so a program that did not look at
    // the file's kind first would hang here.
    ASSERT_EQ(::mkfifo((dir / "battles" / "pipe.json").c_str(), 0600), 0);
    fs::create_symlink(dir / "nowhere", dir / "battles" / "dangling.json");
    // This device never reaches an end, so reading it whole would not finish.
    fs::create_symlink("/dev/zero", dir / "battles" / "device.json");
    fs::copy_file(kData / "battles" / "campaign_valley.json", dir / "battles" / "logged.json");
    // The record logged.json is intact; a folder in its log's place makes the log the thing
    // refused.
    fs::create_directory(dir / "battles" / "logged.commands.json");
    fs::create_directory(dir / "meta" / "folder.journal.json");
    const struct {
        std::string arguments;
        std::string path;
        std::string reason;
    } cases[] = {
        {"battle folder", "battles/folder.json", "is a folder, not a file"},
        {"battle pipe", "battles/pipe.json", "is not a regular file"},
        {"battle dangling", "battles/dangling.json", "Could not open"},
        {"battle device", "battles/device.json", "is not a regular file"},
        {"battle logged", "battles/logged.commands.json", "is a folder, not a file"},
        {"meta folder", "meta/folder.journal.json", "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        // Splits at the first space so that --data can go between the job and its argument:
        // "battle folder" gives "battle", and the rest from position 7 is "folder".
        const std::string job = c.arguments.substr(0, c.arguments.find(' '));
        const std::string command = std::string("'") + EMBER_PROGRAM + "' " + job + " --data '" + dir.string() + "' " +
                                    c.arguments.substr(job.size() + 1) + " >'" + (dir / "out").string() + "' 2>'" +
                                    (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        // A place without a regular file ends with status 2, while damaged content in the tests
        // above ends with 1.
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.arguments;
        const std::string err = ReadAll(dir / "err");
        EXPECT_NE(err.find((dir / c.path).string()), std::string::npos) << c.arguments << "\n" << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.arguments << "\n" << err;
        EXPECT_EQ(ReadAll(dir / "out"), "") << c.arguments;
    }
    fs::remove_all(dir);
}

// Arguments the battle, meta and visibility-check jobs quote in their refusals come cut to 200
// characters with their full length, however long they are given.
TEST(ProgramInputTest, LongArgumentsAreQuotedCutWithTheirLength) {
    const fs::path dir = fs::temp_directory_path() / ("ember_program_arguments_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string x(300, 'x');
    // One name of 300 characters is beyond the 255 bytes that common file systems allow, so this
    // folder cannot exist.
    const std::string longDir = (dir / x).string();
    const std::vector<std::string> cases = {
        "battle --" + x,
        "battle --workers " + x,
        "battle --max-steps " + x,
        "battle --concurrent " + x,
        "battle a/" + x,
        "battle --data " + longDir + " campaign_valley",
        "battle --auto-tests " + x,
        "meta --" + x,
        "meta a/" + x,
        "meta --data " + longDir + " first_day",
        "visibility-check --" + x,
        "visibility-check --out a/" + x,
        "bramble-siege --" + x,
        "bramble-siege bs_chapter_1_level_1 --seed " + x,
        "bramble-siege bs_chapter_1_level_1 --self-bot a/" + x,
        "bramble-siege bs_chapter_1_level_1 " + x,
        "--" + x,
    };
    for (const std::string& arguments : cases) {
        // The arguments stand unquoted so that the shell splits them into words; the temporary
        // folder's path, part of two cases, must therefore hold no spaces.
        const std::string command = std::string("'") + EMBER_PROGRAM + "' " + arguments + " >'" +
                                    (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << arguments;
        EXPECT_EQ(WEXITSTATUS(status), 2) << arguments;
        const std::string err = ReadAll(dir / "err");
        // A run of 201 would mean the quote went past its limit of 200.
        EXPECT_EQ(err.find(std::string(201, 'x')), std::string::npos) << arguments << "\n" << err.substr(0, 400);
        // Asks for 150 and not 200 because a prefix uses up part of the quote: "a/" leaves 198,
        // and a folder path of 35 characters leaves 165. A path longer than 50 would fail this
        // check.
        EXPECT_NE(err.find(std::string(150, 'x') + "... ("), std::string::npos) << arguments << "\n" << err.substr(0, 400);
        EXPECT_NE(err.find(" characters)"), std::string::npos) << arguments << "\n" << err.substr(0, 400);
    }
    fs::remove_all(dir);
}

}  // namespace
