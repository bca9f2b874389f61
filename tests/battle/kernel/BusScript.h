#pragma once
// Runs short scripts of subscribe, unsubscribe and publish steps against a bus and records
// which handlers were called, for the staging rules both buses share.
//
// Steps, separated by blanks: "+a" subscribes listener a, "-a" unsubscribes it (with a
// freshly made handler), "P" publishes at the outermost level. A listener's action runs
// on its first call only, with the same steps, where "P" is then a nested publication.
// The record holds the called listeners per outermost publication, joined by '|'.

#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "battle/kernel/IBattleServiceBus.h"

namespace Battle::Tests {

struct EvScript {};

}  // namespace Battle::Tests

EMBER_TYPE_NAME(Battle::Tests::EvScript, "Battle.Tests.EvScript")

namespace Battle::Tests {

struct BusScenario {
    const char* name;
    const char* steps;
    std::map<char, std::string> actions;
    const char* calls;
};

inline const BusScenario kBusScenarios[] = {
    {"subscribed then unsubscribed before publishing", "+a -a P", {}, ""},
    {"unsubscribed then subscribed again", "+a P -a +a P", {}, "a|a"},
    {"subscribed twice, unsubscribed once", "+a +a P -a P", {}, "a|"},
    {"unsubscribing what was never subscribed", "-a P", {}, ""},
    {"subscription order", "+a +b +c P", {}, "abc"},
    {"resubscribed before a commit keeps its place", "+a +b +c P -b +b P", {}, "abc|abc"},
    {"resubscribed after a commit goes last", "+a +b +c P -b P +b P", {}, "abc|ac|acb"},
    {"added during a publication waits for the next", "+a +b P P", {{'a', "+d"}}, "ab|abd"},
    {"removed during a publication is still called", "+a +b P P", {{'a', "-b"}}, "ab|a"},
    {"removing itself", "+a +b P P", {{'a', "-a"}}, "ab|b"},
    {"removed and added again during a publication", "+a +b P P", {{'a', "-b +b"}}, "ab|ab"},
    {"added during a publication is not called by a nested one", "+a +b P P", {{'a', "+d P"}}, "aabb|abd"},
    {"removed during a publication is still called by a nested one", "+a +b P P", {{'a', "-b P"}}, "aabb|a"},
};

class BusScript {
public:
    explicit BusScript(IBattleServiceBus& bus, std::map<char, std::string> actions = {})
        : bus_(bus), actions_(std::move(actions)) {}

    void Run(const std::string& steps) { Run(steps, false); }
    const std::string& Calls() const { return calls_; }

private:
    struct Listener {
        BusScript* script;
        char name;
        void On(const EvScript&) { script->Called(name); }
    };

    void Run(const std::string& steps, bool nested) {
        std::istringstream tokens(steps);
        std::string token;
        while (tokens >> token) {
            if (token == "P") {
                if (!nested && publications_++ > 0) {
                    calls_ += '|';
                }
                bus_.Publish(EvScript{});
            } else {
                Listener* listener = &listeners_[token.at(1) - 'a'];
                if (token[0] == '+') {
                    bus_.Subscribe<EvScript>(listener, &Listener::On);
                } else {
                    bus_.Unsubscribe<EvScript>(listener, &Listener::On);
                }
            }
        }
    }

    void Called(char name) {
        calls_ += name;
        const auto action = actions_.find(name);
        if (action != actions_.end()) {
            const std::string steps = action->second;
            actions_.erase(action);
            Run(steps, true);
        }
    }

    IBattleServiceBus& bus_;
    std::map<char, std::string> actions_;
    Listener listeners_[4] = {{this, 'a'}, {this, 'b'}, {this, 'c'}, {this, 'd'}};
    std::string calls_;
    int publications_ = 0;
};

}  // namespace Battle::Tests
