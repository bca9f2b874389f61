/*
 * Turns chat JSON into a formation and accepts it only if its names have config rows and its
 * numbers are in range. TryParse converts any exception into a log entry and false, then leaves
 * the verdict to IsValid, which also works alone on a formation obtained elsewhere.
 */
#include "client/features/clans/NetClanChatPvpFormationSquadParser.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "math/JsonSerializer.h"

namespace Client {

namespace {

// The logger is fetched on the first call, not during static initialization, when the log manager
// may not be ready.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.NetClanChatPvpFormationSquadParser");
    return logger;
}

// A missing table, an empty key and a row that is null all count as no row.
template <class TRow>
bool HasRow(const Model::Configs::ConfigTable<TRow>* table, const std::string& key) {
    TRow* row = nullptr;
    return table != nullptr && !key.empty() && table->TryGetValue(key, row) && row != nullptr;
}

}  // namespace

NetClanChatPvpFormationSquadParser::NetClanChatPvpFormationSquadParser(Model::Configs::IConfigManager& configs)
    : configs_(configs) {}

bool NetClanChatPvpFormationSquadParser::TryParse(std::string_view json,
                                                  std::optional<Meta::Modes::PvpFormationSquad>& formation) const {
    formation.reset();
    try {
        formation = JsonConverters::JsonSerializer({}).Deserialize<Meta::Modes::PvpFormationSquad>(json);
    } catch (...) {
        Logger()->Error(Ember::Format("Can't parse formation! Exception e: {0}",
                                      Ember::ExceptionText(std::current_exception())));
        formation.reset();
        return false;
    }
    // A text that parses but breaks a rule returns false with formation still filled, so callers
    // must go by the return value.
    return IsValid(formation);
}

bool NetClanChatPvpFormationSquadParser::IsValid(const std::optional<Meta::Modes::PvpFormationSquad>& formation) const {
    if (!formation)
        return false;
    if (formation->Squads.size() > static_cast<size_t>(GridCellCount))
        return false;
    for (const auto& squad : formation->Squads) {
        if (!HasRow(configs_.TroopsTable(), squad.Name))
            return false;
        // Cells run from 0 to 48: 48 passes, 49 and -1 are refused, and so is level 0.
        if (squad.FieldPosition < 0 || squad.FieldPosition >= GridCellCount || squad.Level < 1)
            return false;
    }
    // A hero is required, whereas an empty squad list passes the loop above. Hero points 0, 1 and
    // 2 are accepted, 3 is not.
    const auto& hero = formation->Hero;
    if (!hero || !HasRow(configs_.HeroTable(), hero->Name))
        return false;
    return hero->FieldPosition >= 0 && hero->FieldPosition < HeroPointCount && hero->Level >= 1;
}

}  // namespace Client
