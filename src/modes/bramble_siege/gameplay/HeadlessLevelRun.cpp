/*
 * Plays one location from its configuration to a result without a view. Settings and bots are read
 * and checked first, then the random source is seeded, the battlefield is built and stepped, and
 * the outcome, stars and capture lines are copied out. Bad input therefore throws before the
 * shared random source is touched, apart from errors in the level document, which is read after
 * seeding.
 */
#include "modes/bramble_siege/gameplay/HeadlessLevelRun.h"

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "modes/bramble_siege/gameplay/CaptureLog.h"
#include "modes/bramble_siege/gameplay/LevelSetup.h"
#include "modes/bramble_siege/model/UniformRandom.h"

namespace BrambleSiege::Gameplay {

namespace {

// The result refers into the configuration table and is not a copy, so the tables must outlive its
// use.
const Model::Configs::BsLocationConfig& LocationOf(Model::Configs::IConfigManager& configs, const std::string& key) {
    const auto* table = configs.BsLocationTable();
    if (table == nullptr || !table->ContainsKey(key)) {
        throw Ember::ArgumentException(Ember::Format("No location '{0}'", key), "location");
    }
    return *table->Item(key);
}

// The side comes from the bot's own settings, so a mismatch is refused here instead of giving one
// side two bots and the other none.
AI::AIConfig BotFor(const std::string& name, Data::Faction side) {
    AI::AIConfig bot = LevelSetup::ReadBot(name);
    if (bot.Faction != side) {
        throw Ember::ArgumentException(Ember::Format("The bot settings '{0}' play {1}, not {2}", name,
                                                     FactionName(bot.Faction), FactionName(side)),
                                       "bot");
    }
    return bot;
}

}  // namespace

std::string HeadlessLevelResult::ResultLine() const {
    std::string stars;
    for (int32_t star : Stars) {
        // The separator goes in only once something is there: indexes 0 and 2 give "0, 2".
        stars += stars.empty() ? "" : ", ";
        stars += std::to_string(star);
    }
    const char* outcome = !Finished ? "Unfinished" : (State == Data::BattlefieldState::Win ? "Win" : "Lose");
    return fmt::format("{} after {} s, captured {}, stars [{}]", outcome, CaptureLog::FormatTime(Time), Captured,
                       stars);
}

HeadlessLevelResult HeadlessLevelRun::Run(Model::Configs::IConfigManager& configs,
                                          const HeadlessLevelOptions& options) {
    const auto& location = LocationOf(configs, options.LocationKey);
    const RoadTemplateSettings road = LevelSetup::ReadRoadTemplate(location);
    // The road template's bots first, then the one standing in for the player, as the client
    // adds it after the view loaded the level.
    std::vector<AI::AIConfig> bots;
    for (const std::string& name : options.EnemyBots.empty() ? road.AIConfigs : options.EnemyBots) {
        bots.push_back(BotFor(name, Data::Faction::Enemy));
    }
    bots.push_back(BotFor(options.SelfBot, Data::Faction::Self));
    // Read every star condition before the run, so that a bad row fails early.
    const auto& conditions = location.StarConditionsList();

    // Seeding comes before Build, so draws from the shared source during building also follow the
    // seed.
    Data::SharedUniformRandom().Seed(options.Seed);
    auto battlefield = LevelSetup::Build(road.LevelDocument, bots);
    battlefield->SetTimer(static_cast<float>(location.BattleDurationInSec()));
    battlefield->Subscribe();
    // Declared after the battlefield and so destroyed before it, which keeps the log's pointer
    // valid.
    CaptureLog log(*battlefield);
    // The cap is tested between steps, so the last step may carry the time past MaxTime.
    while (battlefield->BattleState() == Data::BattlefieldState::Battle && battlefield->TotalTime() < options.MaxTime) {
        battlefield->Update(options.Dt);
    }
    battlefield->Unsubscribe();

    HeadlessLevelResult result;
    result.State = battlefield->BattleState();
    result.Finished = result.State != Data::BattlefieldState::Battle;
    result.Time = battlefield->TotalTime();
    result.Captured = battlefield->TowersCaptured();
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (battlefield->CheckCondition(conditions[i])) {
            // Stars are zero-based positions in the condition list: the first and third holding
            // gives 0 and 2. They are also checked for an unfinished run.
            result.Stars.push_back(static_cast<int32_t>(i));
        }
    }
    result.Captures = log.Lines();
    return result;
}

}  // namespace BrambleSiege::Gameplay
