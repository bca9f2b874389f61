#pragma once
// What a battle report holds: one record per squad and side, the special records of the hero,
// the flag, the boss and its abilities, and per battle the two sides with the working maps the
// report's handlers keep while the battle runs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/IBattleReportService.h"
#include "client/config/settings/BattleReportRecordType.h"
#include "math/OrderedDictionary.h"

namespace Battle {
class Unit;
}

namespace Client {

class BattleReportSessionSquad {
public:
    BattleReportSessionSquad(std::string guid, int32_t squadId) : Guid(std::move(guid)), SquadId(squadId) {}
    virtual ~BattleReportSessionSquad();

    // The field of that kind; any other value is out of range.
    float GetRecord(BattleReportRecordType recordType) const;

    std::string Guid;
    int32_t SquadId;
    bool IsKilled = false;
    float DamageDealt = 0.0f;
    float DamageReceived = 0.0f;
    float IncomingHeal = 0.0f;
    float IncomingControlTime = 0.0f;
    float Lifetime = 0.0f;
    float UnitsCount = 0.0f;
};

// The record of a hero, the flag, a boss or a boss ability.
class BattleReportSessionSquadSpecial final : public BattleReportSessionSquad {
public:
    BattleReportSessionSquadSpecial(std::string guid, std::string unitKey)
        : BattleReportSessionSquad(std::move(guid), -1), UnitKey(std::move(unitKey)) {}
    ~BattleReportSessionSquadSpecial() override;

    std::string UnitKey;
};

// The records of a session once over, in the order they were registered; it cannot start again.
class BattleReportRawData {
public:
    using Records = Battle::Utils::OrderedCollections::OrderedDictionary<std::string,
                                                                          std::shared_ptr<BattleReportSessionSquad>>;
    explicit BattleReportRawData(const Records& records) : cursor_(records) {}

    bool MoveNext();
    const BattleReportSessionSquad* Current() const { return current_; }
    [[noreturn]] void Reset();

private:
    Records::ConstEnumerator cursor_;
    const BattleReportSessionSquad* current_ = nullptr;
};

class BattleReportSession {
public:
    using Records = BattleReportRawData::Records;

    BattleReportSession(Battle::BattleReportSessionMeta meta, Battle::CharacterGroup group)
        : Meta(std::move(meta)), Group(group) {}

    // A guid already present keeps its first record.
    void RegisterGuid(const std::string& guid, int32_t squadId, const std::string& squadConfigKey,
                      Battle::BattleReportUnitType unitType);
    BattleReportSessionSquad* GetReport(const std::string& guid) const;
    const BattleReportSessionSquadSpecial* GetSpecialReport(Battle::BattleReportUnitType unitType) const;
    float GetTotal(BattleReportRecordType recordType) const;
    BattleReportRawData EnumerateRawData() const { return BattleReportRawData(data_); }
    void SetWin(bool isWin) { IsWin = isWin; }

    Battle::BattleReportSessionMeta Meta;
    Battle::CharacterGroup Group;
    bool IsWin = false;

private:
    Records data_;
    std::map<Battle::BattleReportUnitType, std::string> specialUnits_;
};

class BattleReportRundownControlTime {
public:
    struct RegistryEntry {
        const Battle::Unit* Source = nullptr;
        std::map<const Battle::Unit*, float> Targets;
    };
    // Made empty on first use.
    RegistryEntry& GetEntry(const Battle::Unit& unit);

private:
    std::map<const Battle::Unit*, RegistryEntry> registry_;
};

class BattleReportRundownLifetime {
public:
    struct RegistryEntry {
        std::string SourceGuid;
        float StartTs = 0.0f;
        int32_t Count = 0;
    };
    template <class V>
    using Table = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, V>;

    Table<RegistryEntry> Registry;
    // Controlling squad guid to the squad guids of the units it controls, a guid once per unit.
    Table<std::vector<std::string>> MindControlRegistry;
};

class BattleReportRundown {
public:
    BattleReportRundown(std::unique_ptr<BattleReportSession> sessionPlayer,
                        std::unique_ptr<BattleReportSession> sessionEnemy);
    ~BattleReportRundown();

    BattleReportSession& GetSession(Battle::CharacterGroup group) const;
    BattleReportRundownLifetime& GetLifetime(Battle::CharacterGroup group);
    // The controller while the unit is mind-controlled, else the unit.
    const Battle::Unit& FindUnit(const Battle::Unit& unit) const;
    void MindControlTargetSource(const Battle::Unit& target, const Battle::Unit& source);
    void MindControlRemoveTarget(const Battle::Unit& target);

    BattleReportRundownControlTime ControlTime;

private:
    std::unique_ptr<BattleReportSession> sessionPlayer_;
    std::unique_ptr<BattleReportSession> sessionEnemy_;
    std::map<const Battle::Unit*, const Battle::Unit*> mindControlTargetSource_;
    BattleReportRundownLifetime lifetimePlayer_;
    BattleReportRundownLifetime lifetimeEnemy_;
};

}  // namespace Client
