/*
 * Keeps one player's save and applies the client's journal records to it with the same meta rules
 * the game runs. Two copies of the state work together: stored_, the JSON sections as last stored,
 * and rules_, the live services and save built from them. LoadRules makes the second from the
 * first, Apply feeds records to it through Run, and Store writes the live save to the file and
 * then to stored_. After a refusal rules_ is thrown away and built again from stored_. The public
 * calls take lock_; Run, LoadRules and Store take no lock and count on Apply holding it, or on the
 * constructor running alone.
 */
#include "standins/StandInKeptPlayer.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/json/serialize.hpp>

#include "tools/meta_host/HeadlessMetaHost.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "client/persistence/replay/DummyValidators.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/storage/DurableFile.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/MetaSaveDataList.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/JournalRecord.h"

namespace Ember {

namespace fs = std::filesystem;
using Meta::Managers::SaveData::InMemorySaveDataProvider;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::SaveDataType;

// Everything that belongs to one loading of the player. It is replaced as a whole, never reset in
// place, so each LoadRules also loads the configs from configsDir again.
struct StandInKeptPlayer::Rules {
    Rules(const fs::path& configsDir, std::ostream& log) : Host(LoadMetaConfigs(configsDir, log), log) {
        // The stand-in issued the tokens, signatures and schedules these check, and holds no
        // keys to check them with: it takes them as the client does, so that a boss finish, a
        // signed reward or a claim changes the kept player.
        Host.TokenValidator = std::make_shared<Client::DummyJWTokenValidator>();
        Host.SignatureValidator = std::make_shared<Client::DummySignatureValidator>();
        Host.BossBattleFinisher = std::make_shared<Client::DummyBossBattleFinisher>();
        // A new object on each call, so the five places of the collection do not share one.
        const auto mail = [] { return std::make_shared<Client::DummyMailValidationService>(); };
        Host.MailValidations =
            std::make_shared<Meta::Managers::MailValidationCollection>(mail(), mail(), mail(), mail(), mail());
        Host.PromoCodesConsumeService = std::make_shared<Client::DummyPromoCodesConsumeService>();
        Host.RouletteValidator = std::make_shared<Client::DummyRouletteValidator>();
        Host.EnemyFormationValidator = std::make_shared<Client::DummyPvpFormationValidator>();
        Host.ArenaBattleRunner = std::make_shared<Client::DummyArenaBattleRunner>();
        Host.BattlePassArenaValidator = std::make_shared<Client::DummyBattlePassArenaValidator>();
        Host.OfferScheduleValidator = std::make_shared<Client::DummyOfferScheduleValidator>();
        Host.OfferPurchaseValidator = std::make_shared<Client::DummyOfferPurchaseValidator>();
        Host.RaceValidator = std::make_shared<Client::DummyRaceValidator>();
        Host.RacePointsValidator = std::make_shared<Client::DummyRacePointsValidator>();
    }
    HeadlessMetaHost Host;
    std::shared_ptr<InMemorySaveDataProvider> Save = std::make_shared<InMemorySaveDataProvider>();
    // Declared after Host and Save, and Journal after it: members are destroyed in reverse order,
    // so the services go before the host and the save they were built on.
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> Locator;
    std::shared_ptr<Meta::Managers::JournalHelper> Journal;
};

namespace {

// Finds the registered type whose SavablePath is exactly the section's name, or null when there is
// none.
const SaveDataType* TypeNamed(std::string_view name) {
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (type.Entry.SavablePath == name) return &type;
    }
    return nullptr;
}

// Gives nullopt when nothing is found at the path, which lets the constructor take the start
// sections. A file that is found but cannot be read, is not JSON or is not an object throws
// instead, so a damaged save is not quietly replaced by a new player.
std::optional<boost::json::object> ReadStored(const fs::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and goes on to the read.
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    std::string text;
    try {
        text = Platform::Storage::ReadOutsideFile(file);
    } catch (const Exception& e) {
        throw InvalidOperationException(std::string("cannot read the kept player: ") + e.what());
    }
    boost::json::value json;
    try {
        json = ParseJson(text);
    } catch (const FormatException& e) {
        throw FormatException("the kept player " + file.string() + " is not JSON: " + e.what());
    }
    if (!json.is_object()) throw FormatException("the kept player " + file.string() + " must be a JSON object");
    return std::move(json.as_object());
}

// Id and Timestamp must be integers that fit int64_t, and CommandType and CommandData strings;
// anything else gives nullopt. Only StateHash may be left out, and hashed tells the caller whether
// it was there. hashed is not written when one of the four others is bad, so the caller sets it
// first.
std::optional<Meta::Journal::JournalRecordExtended> ReadRecord(const boost::json::value& value, bool& hashed) {
    const auto* fields = value.if_object();
    if (fields == nullptr) return std::nullopt;
    const auto* id = fields->if_contains("Id");
    const auto* timestamp = fields->if_contains("Timestamp");
    const auto* type = fields->if_contains("CommandType");
    const auto* data = fields->if_contains("CommandData");
    const auto* hash = fields->if_contains("StateHash");
    if (id == nullptr || !id->is_int64() || timestamp == nullptr || !timestamp->is_int64() || type == nullptr ||
        !type->is_string() || data == nullptr || !data->is_string()) {
        return std::nullopt;
    }
    hashed = hash != nullptr;
    // A StateHash that is present must be a whole number in the int32_t range: 2147483648 is
    // refused rather than cut to a negative number by the cast below, and a null is refused too,
    // not taken as a missing hash.
    if (hashed && (!hash->is_int64() || hash->as_int64() < INT32_MIN || hash->as_int64() > INT32_MAX)) {
        return std::nullopt;
    }
    // The 0 for a missing hash is only a filler; Run looks at hashed and does not pass it on.
    return Meta::Journal::JournalRecordExtended(id->as_int64(), timestamp->as_int64(),
                                                hashed ? static_cast<int32_t>(hash->as_int64()) : 0,
                                                std::string(type->as_string()), std::string(data->as_string()));
}

}  // namespace

// A stored file wins over start completely; the two are not merged. Start sections stay in memory
// until the first Store, and a bad file or section makes the constructor throw.
StandInKeptPlayer::StandInKeptPlayer(fs::path folder, const fs::path& configsDir,
                                     const std::map<std::string, boost::json::object>& start, bool allowCheats,
                                     std::ostream& log)
    : folder_(std::move(folder)), configsDir_(configsDir), allowCheats_(allowCheats), log_(log) {
    if (auto stored = ReadStored(folder_ / FileName)) {
        stored_ = std::move(*stored);
    } else {
        for (const auto& [name, section] : start) stored_[name] = section;
    }
    LoadRules();
}

void StandInKeptPlayer::LoadRules() {
    rules_ = std::make_unique<Rules>(configsDir_, log_);
    // The sections go in before the rules are built: their services keep the sections they find.
    for (const auto& [name, section] : stored_) {
        // An unknown name stops the load even when its section is null. Store writes registered
        // types only, so a section skipped here would vanish from the file at the next store.
        const auto* type = TypeNamed(name);
        if (type == nullptr) {
            throw InvalidOperationException("the kept player's section \"" + Excerpt(name) +
                                            "\" is not one the game server holds");
        }
        // A null section counts as a missing one: nothing is added to the save.
        if (section.is_null()) continue;
        try {
            rules_->Save->Add(type->Read(boost::json::serialize(section)));
        } catch (const Exception& e) {
            throw FormatException("the kept player's section \"" + std::string(name) + "\" cannot be read: " + e.what());
        }
    }
    rules_->Locator = CreateHeadlessMeta(rules_->Host, rules_->Save);
    rules_->Journal = rules_->Locator->GetInstance<Meta::Managers::JournalHelper>();
    const auto* index = rules_->Save->Get<Meta::Managers::SaveData::JournalIndexSaveData>();
    const auto* player = rules_->Save->Get<Meta::Managers::SaveData::PlayerData>();
    // Takes the clock up where the last applied record left it, with the same subtraction as in
    // Run: a Timestamp of 1000 and a TimeRider of 300 give 700. With no index, or an index of 0,
    // the clock keeps the host's own time.
    if (index != nullptr && index->Index > 0) {
        rules_->Host.ServerClock->SetNow(index->Timestamp - (player != nullptr ? player->TimeRider : 0));
    }
}

int64_t StandInKeptPlayer::ServerTime() const {
    // The clock belongs to rules_, which Apply may be replacing on another thread.
    std::lock_guard lock(lock_);
    return rules_->Host.ServerClock->Now();
}

// Defined here because Rules is complete only in this file, and freeing rules_ needs the complete
// type.
StandInKeptPlayer::~StandInKeptPlayer() = default;

// Reads stored_, not the live save, so a journal that is half applied never shows. Names without a
// section are left out of the answer without an error.
boost::json::object StandInKeptPlayer::Sections(const std::vector<std::string>& names) const {
    std::lock_guard lock(lock_);
    boost::json::object sections;
    for (const auto& name : names) {
        if (const auto* section = stored_.if_contains(name)) sections[name] = *section;
    }
    return sections;
}

namespace {

// The game server's answer to a record its rules refused, as the client reads it.
boost::json::object RefusalOf(const std::exception_ptr& error, const boost::json::value& value) {
    using namespace Meta::Exceptions::Journal;
    const auto* fields = value.if_object();
    const auto* id = fields != nullptr ? fields->if_contains("Id") : nullptr;
    const std::string logId = "stand-in-" + (id != nullptr ? boost::json::serialize(*id) : std::string("record"));
    try {
        // Rethrowing is the way to learn the type held by an exception_ptr; whatever the named
        // handlers do not match ends as an execute error.
        std::rethrow_exception(error);
    } catch (const InvalidRecordException& e) {
        return {{"JournalInvalidRecordResponse",
                 boost::json::object{{"ExpectedRecordId", e.ExpectedRecordId}, {"RecordId", e.RecordId}}}};
    } catch (const InvalidCommandException& e) {
        return {{"JournalInvalidCommandResponse", boost::json::object{{"CommandName", e.CommandName}}}};
    } catch (const DesyncException& e) {
        return {{"JournalDesyncResponse",
                 boost::json::object{{"LogId", logId}, {"ExpectedHash", e.ExpectedHash}, {"Hash", e.Hash}}}};
    } catch (...) {
        return {{"JournalExecuteErrorResponse", boost::json::object{{"LogId", logId}}}};
    }
}

}  // namespace

// Applies one record to the live save. Returns null on success; otherwise it returns the error and
// fills answer.Refusal. It undoes nothing, so after an error the caller has to rebuild rules_
// before using the save again.
std::exception_ptr StandInKeptPlayer::Run(const boost::json::value& value, JournalAnswer& answer) {
    auto& host = rules_->Host;
    const auto* player = rules_->Save->Get<Meta::Managers::SaveData::PlayerData>();
    bool hashed = false;
    const auto record = ReadRecord(value, hashed);
    if (!record) {
        log_ << "stand-in game server: a journal record is not one: " << Excerpt(boost::json::serialize(value)) << "\n";
        const auto* index = rules_->Save->Get<Meta::Managers::SaveData::JournalIndexSaveData>();
        const auto* fields = value.if_object();
        const auto* id = fields != nullptr ? fields->if_contains("Id") : nullptr;
        // The expected id is the one after the last applied: an Index of 41 gives 42, and a save
        // without an index gives 1. RecordId is 0 when the value has no integer Id.
        answer.Refusal = boost::json::object{
            {"JournalInvalidRecordResponse",
             boost::json::object{{"ExpectedRecordId", (index != nullptr ? index->Index : 0) + 1},
                                 {"RecordId", id != nullptr && id->is_int64() ? id->as_int64() : 0}}}};
        return std::make_exception_ptr(FormatException("not a journal record"));
    }
    // The stand-in keeps no clock of its own: the client's records, less the player's
    // offset, say how late it is, and its time never goes back.
    const int64_t timeRider = player != nullptr ? player->TimeRider : 0;
    // With the clock at 700 and an offset of 300, a record stamped 950 gives 650 and leaves the
    // clock at 700, while one stamped 1100 moves it to 800. Both clocks are set before the command
    // runs, since it is to run at the record's time.
    host.ServerClock->SetNow(std::max(host.ServerClock->Now(), record->Timestamp - timeRider));
    // The command clock takes the client's timestamp as it is, without the offset, and may go
    // back.
    host.CommandClock->SetTimestamp(record->Timestamp);
    Meta::CommandProcessor::CommandTask task = Meta::CommandProcessor::CommandTask::Completed();
    try {
        // A record without a hash (the journal left from an earlier run) is applied unchecked.
        task = hashed ? rules_->Journal->ExecuteCommand(*record, allowCheats_)
                      : rules_->Journal->ExecuteCommand(
                            Meta::Journal::JournalRecord(record->Id, record->Timestamp, record->CommandType,
                                                         record->CommandData),
                            allowCheats_);
    } catch (...) {
        // A command can fail by throwing or through the task it returns; turning the throw into a
        // failed task leaves one path for both below.
        task = Meta::CommandProcessor::CommandTask::Failed(std::current_exception());
    }
    if (task.IsCompletedSuccessfully()) return nullptr;
    // Nothing here waits for a task, so one that is still pending counts as a failure.
    const std::exception_ptr error =
        task.IsCompleted() ? task.Exception()
                           : std::make_exception_ptr(InvalidOperationException("the record did not complete"));
    log_ << "stand-in game server: journal record " << record->Id << " " << Excerpt(record->CommandType)
         << " not applied: " << JournalRecordFailureText(error) << "\n";
    answer.Refusal = RefusalOf(error, value);
    return error;
}

// Applies records in order up to the first refusal; later ones are not tried. With five records
// and the third refused, good is 2: the rules are rebuilt, the first two run again and are stored,
// and the answer carries the third's refusal. An empty journal stores nothing and just reports the
// current index.
StandInKeptPlayer::JournalAnswer StandInKeptPlayer::Apply(const boost::json::array& journal) {
    std::lock_guard lock(lock_);
    JournalAnswer answer;
    size_t good = 0;
    for (; good < journal.size(); ++good) {
        if (Run(journal[good], answer) != nullptr) break;
    }
    if (answer.Refusal) {
        // A refused command may have changed the state before it failed (a desync is found only
        // after it ran): the player goes back to what was stored and takes the good records again.
        LoadRules();
        // The second run has its own answer, so that it cannot overwrite the refusal the client is
        // to get.
        JournalAnswer again;
        for (size_t i = 0; i < good; ++i) {
            if (Run(journal[i], again) != nullptr) {
                log_ << "stand-in game server: a journal record applied once was refused the second time\n";
                break;
            }
        }
    }
    // With no good record the live save is still what was stored, so there is nothing to write.
    if (good > 0) Store();
    // Looked up only now, because LoadRules replaces the save and a pointer taken before it would
    // dangle.
    const auto* index = rules_->Save->Get<Meta::Managers::SaveData::JournalIndexSaveData>();
    answer.ProcessedId = index != nullptr ? index->Index : 0;
    return answer;
}

// Writes the whole live save to a side file and renames it over the old one, so a failed write
// leaves the last good file in place. stored_ changes only after the rename, which keeps it equal
// to the file. Failures are logged, not thrown.
void StandInKeptPlayer::Store() {
    boost::json::object sections;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const auto* section = rules_->Save->Get(type.Type);
        if (section == nullptr) continue;
        // Write returns JSON text; parsing it stores the section as a nested value and not as a
        // quoted string, the form LoadRules serializes again for Read.
        sections[type.Entry.SavablePath] = ParseJson(type.Write(*section));
    }
    std::error_code ec;
    // The error is not looked at here: without the folder the stream below does not open, and that
    // is reported.
    fs::create_directories(folder_, ec);
    const fs::path file = folder_ / FileName;
    const fs::path written = folder_ / (std::string(FileName) + ".new");
    {
        // The inner block closes the stream before the rename, which can fail on Windows while the
        // file is open.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        // The explicit flush brings out a write error, such as a full disk, while it can still be
        // seen; the stream's destructor would hide it.
        if (!(out << boost::json::serialize(sections)) || !out.flush()) {
            log_ << "stand-in game server: cannot store the kept player in " << file.string() << "\n";
            return;
        }
    }
    fs::rename(written, file, ec);
    if (ec) {
        log_ << "stand-in game server: cannot store the kept player in " << file.string() << "\n";
        return;
    }
    stored_ = std::move(sections);
}

}  // namespace Ember
