/*
 * Builds a world in which the real player manager talks to recording services that write into one
 * shared log, so a test can check the order of calls across services. A test first adjusts the
 * tables and the player section, then calls Manager(), which builds the manager from them, and
 * finally compares the log and the section. Changes to the balance version or the stored levels
 * therefore have to come before the first Manager() call.
 */
#pragma once
// The meta state with the wallet and the player manager over test tables: a recording rule
// processor and recording formation and idle-income services log what the manager asks.

#include <memory>
#include <string>
#include <vector>

#include "../economy/EconomyFixture.h"
#include "config/economy/BonusConfig.h"
#include "FormationsStandIn.h"
#include "meta/army/FormationService.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/rules/IProcessor.h"
#include "records/army/PlayerData.h"

namespace PlayerTesting {

struct Log {
    std::vector<std::string> calls;
};

// Logs a bonus by its key, as in "bonus starter_pack", and adds " with context" when an execution
// config is passed. Nothing is granted. Restrictions and raw rules throw, so a manager that starts
// using them fails the test loudly.
struct RecordingProcessor final : Meta::Command::IProcessor {
    explicit RecordingProcessor(Log& log) : log_(log) {}
    std::unique_ptr<Meta::Command::ExecutionConfig> GetDefaultConfig() override { return nullptr; }
    Meta::Command::VarPtr Execute(const Model::Configs::BonusConfig& config,
                                  Meta::Command::ExecutionConfig* executionConfig) override {
        log_.calls.push_back("bonus " + config.Key() + (executionConfig == nullptr ? "" : " with context"));
        return nullptr;
    }
    Meta::Command::VarPtr Execute(const Model::Configs::RestrictionConfig&,
                                  Meta::Command::ExecutionConfig*) override {
        throw Ember::InvalidOperationException("no restriction expected");
    }
    Meta::Command::VarPtr Execute(const boost::json::value&, Meta::Command::ExecutionConfig*) override {
        throw Ember::InvalidOperationException("no rule expected");
    }

private:
    Log& log_;
};

struct RecordingFormations final : ArmyTesting::FormationsStandIn {
    explicit RecordingFormations(Log& log) : log_(log) {}
    void RefreshAvailableFormations() override { log_.calls.push_back("formations"); }
    Log& log_;
};

// Both start methods are empty, so the income service leaves a trace just when its config is
// loaded again.
struct RecordingIncome final : Meta::Managers::PassiveRewardManager {
    explicit RecordingIncome(Log& log) : log_(log) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void InitializeSystem() override {}
    void LoadCurrentConfig() override { log_.calls.push_back("income"); }
    Log& log_;
};

// One migration row, old 10..20 onto new 5..9; no born bonus rows unless a test sets them.
inline const char* kMigration = R"({"m": {"Key": "m", "OldLevelFromIn": 10, "OldLevelToIn": 20,
                                          "NewLevelFromIn": 5, "NewLevelToIn": 9}})";

struct PlayerWorld : EconomyTesting::Economy {
    PlayerWorld() {
        config.SetTable("campaignMigration", kMigration);
        config.SetTable("bornBonus", "{}");
        config.SetTable("namedReward", R"({"n1": {"Key": "n1"}, "n2": {"Key": "n2"}})");
        locator.Register<Meta::Command::IProcessor>(std::make_shared<RecordingProcessor>(log));
        locator.Register<Meta::Managers::FormationService>(std::make_shared<RecordingFormations>(log));
        locator.Register<Meta::Managers::PassiveRewardManager>(std::make_shared<RecordingIncome>(log));
        locator.Register<Meta::Managers::PlayerManager>();
    }

    // Writes a constants table that holds this one key; version 1 gives
    // {"NewCampaignBalanceVersion": 1}.
    void SetBalanceVersion(int32_t version) {
        config.SetTable("constants", R"({"NewCampaignBalanceVersion": )" + std::to_string(version) + "}");
    }

    // Built on first use: the campaign level is picked then, from the state as it is.
    Meta::Managers::PlayerManager& Manager() { return *locator.GetInstance<Meta::Managers::PlayerManager>(); }
    Meta::Managers::SaveData::PlayerData& Player() { return Section<Meta::Managers::SaveData::PlayerData>(); }

    // The recorders keep references to this member, so a copied world would go on logging into the
    // one it was copied from.
    Log log;
};

}  // namespace PlayerTesting
