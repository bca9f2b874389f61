// Every catalogued command, with its default fields, on a freshly born player of the server's
// composition: it runs, or a game rule or a host check refuses it; nothing is left unbuilt.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "../lifecycle/MetaFixture.h"
#include "base/Exceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/core/JournalRecord.h"

namespace {

using Meta::Journal::JournalRecord;

struct BornPlayer : LifecycleTesting::WholeMeta {
    std::exception_ptr Run(int64_t id, const std::string& type) {
        const int64_t at = LifecycleTesting::kNow + id;
        clock->SetTimestamp(at);
        serverClock->SetNow(at);
        const auto task =
            Get<Meta::Managers::JournalHelper>().ExecuteCommand(JournalRecord(id, at, type, "{}"), true);
        EXPECT_TRUE(task.IsCompleted()) << type;
        return task.Exception();
    }
};

// The innermost failure's kind and text, or empty when the command ran.
std::string Outcome(std::exception_ptr error) {
    std::string text;
    while (error != nullptr) {
        try {
            std::rethrow_exception(error);
        } catch (const Ember::Exception& e) {
            text = std::string(e.KindName()) + ": " + e.what();
            error = e.InnerException();
        } catch (const std::exception& e) {
            text = std::string("std: ") + e.what();
            error = nullptr;
        }
    }
    return text;
}

TEST(EveryCommand, RunsOrIsRefusedOnAFreshlyBornPlayer) {
    std::vector<std::string> names;
    {
        BornPlayer probe;
        names = probe.Get<Meta::Managers::JournalHelper>().GetAllCommandNames();
    }
    ASSERT_EQ(names.size(), 139u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        BornPlayer player;
        ASSERT_EQ(player.Run(1, "InitializePlayerStateCommand"), nullptr);
        const std::string outcome = Outcome(player.Run(2, name));
        EXPECT_EQ(outcome.find("has no processor yet"), std::string::npos) << outcome;
        EXPECT_EQ(outcome.find("not registered!"), std::string::npos) << outcome;
        EXPECT_EQ(outcome.rfind("NotImplementedException", 0), std::string::npos) << outcome;
    }
}

}  // namespace
