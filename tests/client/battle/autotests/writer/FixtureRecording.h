#pragma once
// The recording the writer turns into source at build time, and the test reads back: JSON
// texts with escaped quotes, backslashes and control characters inside their strings.

#include "client/battle/autotests/BattleAutoTestRunResult.h"

namespace Client::Tests {

inline BattleAutoTestRunSession FixtureRecording() {
    BattleAutoTestRunSession session;
    BattleAutoTestRunResult plain;
    plain.BattleInfo = R"({"BattleToken":"","Mode":9,"AutoTestKey":"Duel.FootmenVsRaiders"})";
    plain.UserInput = "{}";
    plain.Output = {true, true, 12345, 700};
    session.TestRunResults.push_back(plain);

    BattleAutoTestRunResult escaped;
    escaped.BattleInfo = R"({"BattleToken":"say \"hi\" \\ back","LocationKey":"a\\\"b","Tab":"\t"})";
    escaped.UserInput = "{\"12\":[{\"Text\":\"line\\nend \\\\\\\" )\\\"\"}]}\n\x01\x7f";
    escaped.Output = {false, false, -2147483647 - 1, 7000};
    session.TestRunResults.push_back(escaped);
    return session;
}

}  // namespace Client::Tests
