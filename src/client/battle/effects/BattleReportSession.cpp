/*
 * Stores battle results as guid-keyed records, one session per side, and finds them again by guid,
 * by special unit type or as a sum. A guid has to pass through RegisterGuid before GetReport finds
 * it; GetSpecialReport goes from unit type to guid to record. BattleReportRundown owns the two
 * sessions and resolves a mind-controlled unit to its controller.
 */
#include "client/battle/effects/BattleReportSession.h"

#include "base/Exceptions.h"

namespace Client {

using Battle::BattleReportUnitType;
using Battle::CharacterGroup;

BattleReportSessionSquad::~BattleReportSessionSquad() = default;
BattleReportSessionSquadSpecial::~BattleReportSessionSquadSpecial() = default;

float BattleReportSessionSquad::GetRecord(BattleReportRecordType recordType) const {
    switch (recordType) {
        case BattleReportRecordType::DamageDealt: return DamageDealt;
        case BattleReportRecordType::DamageReceived: return DamageReceived;
        case BattleReportRecordType::IncomingHeal: return IncomingHeal;
        case BattleReportRecordType::IncomingControlTime: return IncomingControlTime;
        case BattleReportRecordType::Lifetime: return Lifetime;
        case BattleReportRecordType::Count: return UnitsCount;
    }
    throw Ember::ArgumentOutOfRangeException("recordType");
}

bool BattleReportRawData::MoveNext() {
    if (!cursor_.MoveNext()) {
        current_ = nullptr;
        return false;
    }
    current_ = cursor_.Current().second.get();
    return true;
}

void BattleReportRawData::Reset() { throw Ember::NotSupportedException("The raw data of a report cannot be reset"); }

void BattleReportSession::RegisterGuid(const std::string& guid, int32_t squadId, const std::string& squadConfigKey,
                                       BattleReportUnitType unitType) {
    // Returning here also skips specialUnits_: a guid first registered as Default stays a plain
    // squad record even if it comes again with a special type.
    if (data_.ContainsKey(guid)) {
        return;
    }
    if (unitType == BattleReportUnitType::Default) {
        data_.Add(guid, std::make_shared<BattleReportSessionSquad>(guid, squadId));
        return;
    }
    data_.Add(guid, std::make_shared<BattleReportSessionSquadSpecial>(guid, squadConfigKey));
    // Written only after a special record was added under this guid, which is why the cast in
    // GetSpecialReport succeeds. A second guid of the same unit type takes over the entry, while
    // the first record stays in data_.
    specialUnits_[unitType] = guid;
}

BattleReportSessionSquad* BattleReportSession::GetReport(const std::string& guid) const {
    const auto* record = data_.ValueOrNull(guid);
    return record == nullptr ? nullptr : record->get();
}

const BattleReportSessionSquadSpecial* BattleReportSession::GetSpecialReport(BattleReportUnitType unitType) const {
    const auto found = specialUnits_.find(unitType);
    if (found == specialUnits_.end()) {
        return nullptr;
    }
    return dynamic_cast<const BattleReportSessionSquadSpecial*>(GetReport(found->second));
}

// Special records are summed too. With DamageDealt of 10 and 5 the total is 15; an empty session
// gives 0.
float BattleReportSession::GetTotal(BattleReportRecordType recordType) const {
    float total = 0.0f;
    for (const auto& entry : data_) {
        total += entry.second->GetRecord(recordType);
    }
    return total;
}

BattleReportRundownControlTime::RegistryEntry& BattleReportRundownControlTime::GetEntry(const Battle::Unit& unit) {
    RegistryEntry& entry = registry_[&unit];
    entry.Source = &unit;
    return entry;
}

BattleReportRundown::BattleReportRundown(std::unique_ptr<BattleReportSession> sessionPlayer,
                                         std::unique_ptr<BattleReportSession> sessionEnemy)
    : sessionPlayer_(std::move(sessionPlayer)), sessionEnemy_(std::move(sessionEnemy)) {}

BattleReportRundown::~BattleReportRundown() = default;

BattleReportSession& BattleReportRundown::GetSession(CharacterGroup group) const {
    return group == CharacterGroup::Player ? *sessionPlayer_ : *sessionEnemy_;
}

BattleReportRundownLifetime& BattleReportRundown::GetLifetime(CharacterGroup group) {
    return group == CharacterGroup::Player ? lifetimePlayer_ : lifetimeEnemy_;
}

const Battle::Unit& BattleReportRundown::FindUnit(const Battle::Unit& unit) const {
    // One step only: if A is controlled by B and B by C, A resolves to B.
    const auto found = mindControlTargetSource_.find(&unit);
    return found == mindControlTargetSource_.end() ? unit : *found->second;
}

void BattleReportRundown::MindControlTargetSource(const Battle::Unit& target, const Battle::Unit& source) {
    // Both units are stored as addresses, so source has to live until the entry is removed or
    // replaced by a newer source.
    mindControlTargetSource_[&target] = &source;
}

void BattleReportRundown::MindControlRemoveTarget(const Battle::Unit& target) {
    mindControlTargetSource_.erase(&target);
}

}  // namespace Client
