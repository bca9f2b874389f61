#pragma once
// A meta locator over an in-memory state with the rule processor registered, and helpers to
// evaluate rules and follow the saved random seed.

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../state/MetaStateFixture.h"
#include "meta/rules/Processor.h"
#include "meta/state/Random.h"
#include "records/core/RandomData.h"

namespace RulesTesting {

struct RulesFixture : MetaStateTesting::MetaState {
    RulesFixture() {
        locator.Register<Meta::Command::Processor>(processor);
        locator.RegisterInterface<Meta::Command::IProcessor, Meta::Command::Processor>();
        (void)locator.GetInstance<Meta::Command::IProcessor>();
        Seed() = 12345;
    }

    int32_t& Seed() { return Section<Meta::Managers::SaveData::RandomData>().RandomSeed; }

    // The seed after n draws from the given one.
    static int32_t SeedAfter(int32_t seed, int draws) {
        for (int i = 0; i < draws; ++i) seed = Meta::Managers::Random::Random(seed).Next();
        return seed;
    }
    // What the next draw in [min, max) gives from the seed.
    static int32_t DrawFrom(int32_t seed, int32_t min, int32_t max) {
        return static_cast<int32_t>(min + SeedAfter(seed, 1) % (static_cast<int64_t>(max) - min));
    }

    // Parsed rules stay alive for the fixture: the parse cache is keyed by node address.
    const boost::json::value& Rule(const std::string& json) {
        rules.push_back(std::make_unique<boost::json::value>(boost::json::parse(json)));
        return *rules.back();
    }

    Meta::Command::VarPtr Eval(const std::string& json, Meta::Command::ExecutionConfig* config = nullptr) {
        return processor->Execute(Rule(json), config);
    }

    std::shared_ptr<Meta::Command::Processor> processor = std::make_shared<Meta::Command::Processor>();
    std::vector<std::unique_ptr<boost::json::value>> rules;
};

}  // namespace RulesTesting
