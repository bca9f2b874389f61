// Replays as recorders fed by the command processor, and their JSON form as the developer menu
// stores, copies and pastes it.

#include "client/persistence/journal/CommandsReplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace Client {
namespace {

// Empty types that stand for a plain command and a cheat; a filter sees nothing of them but their
// type index.
struct First {};
struct Second {};

using Record = CommandsReplay::CommandRecord;

// Offers a command the way the processor does, through a static call that names no replay, so each
// replay that is recording gets to see it. Searching backwards from position 0 makes this a prefix
// test: a name with "Cheat" further in counts as First.
void Offer(const std::string& name, const std::string& data = "{}") {
    if (name.rfind("Cheat", 0) == 0) {
        CommandsReplay::RecordCommand(Second{}, name, data);
    } else {
        CommandsReplay::RecordCommand(First{}, name, data);
    }
}

TEST(CommandsReplay, EachRecordingReplayKeepsWhatItsOwnFilterAcceptsInOrder) {
    CommandsReplay cheats;
    CommandsReplay everything;
    EXPECT_FALSE(cheats.HasData());
    EXPECT_FALSE(cheats.IsRecording());

    cheats.StartRecording([](std::type_index type, const std::string&) { return type == typeid(Second); });
    everything.StartRecording(nullptr);
    Offer("CheatRewindTimeCommand", R"({"Seconds":60})");
    Offer("NewDayCommand");
    Offer("CheatsAddCurrencyCommand");

    EXPECT_EQ(cheats.Records(), (std::vector<Record>{{"CheatRewindTimeCommand", R"({"Seconds":60})"},
                                                      {"CheatsAddCurrencyCommand", "{}"}}));
    EXPECT_EQ(everything.Records().size(), 3u);
    EXPECT_EQ(everything.Records()[1].CommandName, "NewDayCommand");
    EXPECT_TRUE(cheats.HasData());

    // Started twice, offered once; the second filter replaces the first.
    cheats.StartRecording([](std::type_index, const std::string& name) { return name == "NewDayCommand"; });
    EXPECT_TRUE(cheats.IsRecording());
    Offer("NewDayCommand");
    Offer("CheatRewindTimeCommand");
    // Starting again keeps the two records already held; the new filter adds one NewDayCommand and
    // turns the cheat down.
    EXPECT_EQ(cheats.Records().size(), 3u);
    EXPECT_EQ(cheats.Records().back().CommandName, "NewDayCommand");

    cheats.StopRecording();
    EXPECT_FALSE(cheats.IsRecording());
    Offer("NewDayCommand");
    EXPECT_EQ(cheats.Records().size(), 3u);
    // This replay was never stopped, so it holds all offers so far: 3 + 2 + 1 = 6.
    EXPECT_EQ(everything.Records().size(), 6u);

    // Reset both ends the recording and drops the records, whereas StopRecording leaves them in
    // place.
    everything.Reset();
    EXPECT_FALSE(everything.IsRecording());
    EXPECT_FALSE(everything.HasData());
}

TEST(CommandsReplay, AReplayGoneLeavesTheRecordingSet) {
    CommandsReplay kept;
    kept.StartRecording(nullptr);
    {
        CommandsReplay gone;
        // This replay is destroyed while still recording, so its destructor has to take it out of
        // the shared set. Otherwise the offer below would reach an object that no longer exists.
        gone.StartRecording(nullptr);
    }
    Offer("NewDayCommand");
    EXPECT_EQ(kept.Records().size(), 1u);
}

TEST(CommandsReplay, JsonCopiedAndPastedBackGivesTheSameNameAndRecords) {
    CommandsReplay source;
    source.Name = "gold \"x\"";
    source.StartRecording(nullptr);
    Offer("CheatsAddCurrencyCommand", R"({"Currency":"Gold","Amount":5})");
    Offer("NewDayCommand");

    const std::string json = source.ToJson();
    // CommandData is JSON text held in a JSON string, so its quotes are escaped once more, as are
    // those in the name. IsRecording is true because the source has not been stopped.
    EXPECT_EQ(json,
              R"({"Name":"gold \"x\"","Records":[{"CommandName":"CheatsAddCurrencyCommand","CommandData":"{\"Currency\":\"Gold\",\"Amount\":5}"},)"
              R"({"CommandName":"NewDayCommand","CommandData":"{}"}],"IsRecording":true,"HasData":true})");

    CommandsReplay pasted;
    pasted.FromJson(json);
    EXPECT_EQ(pasted.Name, source.Name);
    EXPECT_EQ(pasted.Records(), source.Records());
    // What the text says of recording and data is not taken.
    EXPECT_FALSE(pasted.IsRecording());

    CommandsReplay empty;
    // Both flags are true in the text, yet HasData follows from the empty record list and
    // IsRecording from the replay's own state.
    empty.FromJson(R"({"Name":"e","Records":[],"IsRecording":true,"HasData":true})");
    EXPECT_FALSE(empty.HasData());
    EXPECT_FALSE(empty.IsRecording());
    EXPECT_EQ(empty.ToJson(), R"({"Name":"e","Records":[],"IsRecording":false,"HasData":false})");
}

TEST(CommandsReplay, BadPastedTextFailsNamingTheMemberAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message names the failing member by its path, with records counted from zero: the 7 is
    // the second element and is reported as "Records[1]". The record before it is valid, so a
    // replay that stored records while still reading would be caught.
    const Case cases[] = {
        {"not json", "Replay JSON is not valid JSON"},
        {"[]", "Replay JSON must be an object"},
        {R"({"Records":[]})", "Replay JSON lacks \"Name\""},
        {R"({"Name":3,"Records":[]})", "Replay JSON member \"Name\" must be a string"},
        {R"({"Name":"n"})", "Replay JSON lacks \"Records\""},
        {R"({"Name":"n","Records":{}})", "Replay JSON member \"Records\" must be an array"},
        {R"({"Name":"n","Records":[{"CommandName":"A","CommandData":"{}"},7]})",
         "Replay JSON member \"Records[1]\" must be an object"},
        {R"({"Name":"n","Records":[{"CommandData":"{}"}]})", "Replay JSON lacks \"Records[0].CommandName\""},
        {R"({"Name":"n","Records":[{"CommandName":"A","CommandData":{}}]})",
         "Replay JSON member \"Records[0].CommandData\" must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CommandsReplay replay;
        // Good contents are loaded first, so a failed paste that changed the name or the records,
        // even in part, would be seen below.
        replay.FromJson(R"({"Name":"before","Records":[{"CommandName":"NewDayCommand","CommandData":"{}"}]})");
        try {
            replay.FromJson(c.text);
            FAIL() << "accepted";
        } catch (const Ember::FormatException& e) {
            // Only the start of the message is compared, so further detail may follow it.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_EQ(replay.Name, "before");
        EXPECT_EQ(replay.Records(), (std::vector<Record>{{"NewDayCommand", "{}"}}));
    }
}

}  // namespace
}  // namespace Client
