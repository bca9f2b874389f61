/*
 * Turns a JSON script of timed commands into a journal by running the commands on a headless
 * device. ParseMetaScript checks the script and gives each step an absolute time;
 * RecordMetaJournal then builds a host, fresh save data and a service locator, and runs the steps
 * one by one through the replay routine. The records gather in the journal container registered
 * with the locator and are formatted as text after the last step. The steps must be non-empty and
 * in time order, because the last one sets the server clock. A bad script throws, while a failing
 * step comes back as text in the result.
 */
#include "MetaJournalRecorder.h"

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

#include "tools/meta_host/HeadlessMetaHost.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/replay/CommandsReplayer.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "records/MetaSaveDataList.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {
namespace json = boost::json;

namespace {

// "YYYY-MM-DDTHH:MM:SSZ" as Unix seconds.
int64_t ParseUtc(std::string_view text, const std::string& where) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    // The widths in the format are upper limits, so "2026-1-10T06:00:00Z" would still give seven
    // fields. The length of 20 refuses it, along with anything after the "Z".
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 7 || tail != 'Z' ||
        copy.size() != 20) {
        throw FormatException(Format("{0}: \"At\" is not a UTC time such as 2026-01-10T06:00:00Z", where));
    }
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // The scan accepts any digits, so the ranges are checked here: ok() refuses a day such as 30
    // February, and a leap second written as 60 is refused too.
    if (!day.ok() || h > 23 || mi > 59 || s > 59) {
        throw FormatException(Format("{0}: \"At\" is not a UTC time such as 2026-01-10T06:00:00Z", where));
    }
    const auto days = std::chrono::sys_days(day).time_since_epoch().count();
    // 2026-01-10T06:00:00Z is day 20463 since 1970, so 20463 * 86400 + 6 * 3600 = 1768024800. The
    // cast comes before the multiplication because from 2038 on the product no longer fits in 32
    // bits.
    return static_cast<int64_t>(days) * 86400 + h * 3600 + mi * 60 + s;
}

// The headless host's checks and watchers on the device's locator, in the server's order.
void RegisterHost(Meta::Core::ServiceLocation::IServiceLocator& locator, const HeadlessMetaHost& host) {
    using namespace Meta::Managers;
    locator.Register<IQuestPointWatcher>(host.QuestPointWatcher);
    locator.Register<IJWTokenValidator>(host.TokenValidator);
    locator.Register<ISignatureValidator>(host.SignatureValidator);
    locator.Register<IPvpExtraBattles>(host.PvpExtraBattles);
    locator.Register<IBossBattleFinisher>(host.BossBattleFinisher);
    locator.Register<MailValidationCollection>(host.MailValidations);
    locator.Register<IPromoCodesConsumeService>(host.PromoCodesConsumeService);
    locator.Register<IRouletteValidator>(host.RouletteValidator);
    locator.Register<IArenaBattleRunner>(host.ArenaBattleRunner);
    locator.Register<IPvpEnemyFormationValidator>(host.EnemyFormationValidator);
    locator.Register<IBattlePassArenaValidator>(host.BattlePassArenaValidator);
    locator.Register<IOfferScheduleValidator>(host.OfferScheduleValidator);
    locator.Register<IRaceValidator>(host.RaceValidator);
    locator.Register<IRacePointWatcher>(host.RacePointWatcher);
    locator.Register<IRacePointsValidator>(host.RacePointsValidator);
}

// Writes one record as a single line of JSON. The command data is itself JSON text and is stored
// as a string, so {"Mode":1} becomes "{\"Mode\":1}". The closing brace is added at the very end,
// which leaves room for the optional hash.
std::string FormatRecord(const Meta::Journal::JournalRecord& record) {
    std::string line = Format(R"({{"Id": {0}, "Timestamp": {1}, "CommandType": {2}, "CommandData": {3})", record.Id,
                              record.Timestamp, json::serialize(json::string(record.CommandType)),
                              json::serialize(json::string(record.CommandData)));
    // Plain records have no hash, and the field is then left out instead of being written as 0.
    if (const auto* extended = dynamic_cast<const Meta::Journal::JournalRecordExtended*>(&record)) {
        line += Format(R"(, "StateHash": {0})", extended->StateHash);
    }
    return line + "}";
}

// The process-wide engine and client bus, set for one recording and put back after it.
class DeviceScope {
public:
    // Install hands back the engine that was there before, and it is kept for the destructor.
    DeviceScope() : previous_(Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>())) {
        Client::ServiceBus::Instance().Wipe();
    }
    // The bus is wiped first, so that nothing subscribed during the recording is still there when
    // the earlier engine returns.
    ~DeviceScope() {
        Client::ServiceBus::Instance().Wipe();
        Platform::Engine::Install(previous_);
    }
    // A copy would put the earlier engine back a second time, at the wrong moment.
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

private:
    std::shared_ptr<Platform::IEngine> previous_;
};

}  // namespace

// Throws a FormatException at the first problem, naming the step by its number counted from 1. A
// list is returned only when the whole script holds, and its times then never decrease.
std::vector<MetaScriptStep> ParseMetaScript(std::string_view text) {
    std::error_code ec;
    const json::value root = json::parse(text, ec);
    if (ec) {
        throw FormatException(Format("The script is not valid JSON: {0}", ec.message()));
    }
    // A root that is no object gives null here, so "[]" and an object without "Steps" end in the
    // same message.
    const json::value* steps = root.is_object() ? root.as_object().if_contains("Steps") : nullptr;
    if (steps == nullptr || !steps->is_array()) {
        throw FormatException("The script is an object with a list of \"Steps\"");
    }
    std::vector<MetaScriptStep> result;
    for (size_t i = 0; i < steps->as_array().size(); ++i) {
        const std::string where = Format("step {0}", i + 1);
        const json::value& value = steps->as_array()[i];
        if (!value.is_object()) {
            throw FormatException(where + ": a step is an object");
        }
        const json::object& step = value.as_object();
        MetaScriptStep parsed;
        // Checked before the data and the times, so a step with several mistakes is reported for
        // its command first.
        const json::value* command = step.if_contains("Command");
        if (command == nullptr || !command->is_string()) {
            throw FormatException(where + ": \"Command\" is not a journal name");
        }
        parsed.CommandType = std::string(command->as_string());
        const json::value* data = step.if_contains("Data");
        if (data != nullptr && !data->is_object()) {
            throw FormatException(where + ": \"Data\" is not an object");
        }
        // Serialising the parsed value drops the script's own spacing, so the layout of the script
        // has no effect on the journal.
        parsed.CommandData = data != nullptr ? json::serialize(*data) : "{}";
        const json::value* at = step.if_contains("At");
        const json::value* after = step.if_contains("After");
        // The comparison is true when both fields are given or neither is. The second half refuses
        // a first step with just "After", which has no earlier step to count from.
        if ((at != nullptr) == (after != nullptr) || (result.empty() && at == nullptr)) {
            throw FormatException(where + ": a step gives either \"At\" or \"After\", and the first gives \"At\"");
        }
        if (at != nullptr) {
            if (!at->is_string()) {
                throw FormatException(where + ": \"At\" is not a UTC time such as 2026-01-10T06:00:00Z");
            }
            parsed.Timestamp = ParseUtc(at->as_string(), where);
        } else {
            // Whole numbers only: 1.5 or a string is refused. 0 is allowed, and the upper limit of
            // 366 days is 31622400 seconds.
            if (!after->is_int64() || after->as_int64() < 0 || after->as_int64() > 366 * 86400) {
                throw FormatException(where + ": \"After\" is not a number of seconds from 0 to a year");
            }
            // Counts from the step just before, not from the start of the script. That step
            // exists, since the check above makes the first one give "At".
            parsed.Timestamp = result.back().Timestamp + after->as_int64();
        }
        // Equal times pass. Only an "At" can fail here, because "After" is at least 0.
        if (!result.empty() && parsed.Timestamp < result.back().Timestamp) {
            throw FormatException(where + ": goes back in time");
        }
        result.push_back(std::move(parsed));
    }
    if (result.empty()) {
        throw FormatException("The script has no steps");
    }
    return result;
}

// Runs the steps in order and stops at the first that fails, with Error set and Journal left
// empty. The list must not be empty, because its last step is read before the loop. Failures while
// the services are being set up are not caught and reach the caller.
MetaRecording RecordMetaJournal(const std::vector<MetaScriptStep>& steps,
                                std::shared_ptr<Model::Configs::IConfigManager> configs, std::ostream& log,
                                bool dump) {
    // Declared first and so destroyed last: the host and the locator are taken down while the
    // headless engine is still installed.
    DeviceScope scope;
    // The configs are moved into the host, so further down they are reached through
    // host.ConfigManager.
    HeadlessMetaHost host(std::move(configs), log);
    // The replay sets the server clock to the last record's time: so does the recording.
    host.ServerClock->SetNow(steps.back().Timestamp);

    // New save data for each call, so one recording cannot start from the state of another.
    auto provider = std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    provider->Add(std::make_unique<Client::JournalContainerSaveData>());
    auto auth = std::make_shared<Client::AuthFlagsService>();
    // Every record carries the state hash after it, so a replay names the first record that moved.
    auth->SetCommandHashingRate(0);
    auth->SetFlags(static_cast<int32_t>(Client::HandshakeFlags::UserFlagCheatPanel));
    auto cloud = std::make_shared<Client::CloudTimeManager>();
    auto journal = std::make_shared<Client::JournalContainer>();

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Model::Configs::IConfigManager>(host.ConfigManager);
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
    locator.Register<Meta::Managers::ILogger>(host.Logger);
    locator.Register<Meta::Managers::IAnalyticsManager>(host.AnalyticsManager);
    locator.Register<Client::ClientCommandTimeManager>(std::make_shared<Client::ClientCommandTimeManager>());
    locator.RegisterInterface<Meta::Managers::ICommandTimeManager, Client::ClientCommandTimeManager>();
    Meta::Dependencies::RegisterServerWallet(locator);
    locator.Register<Meta::Managers::IServerTimeManager>(host.ServerClock);
    RegisterHost(locator, host);
    locator.Register<Client::JournalContainer>(journal);
    locator.Register<Client::AuthFlagsService>(auth);
    locator.Register<Client::CloudTimeManager>(cloud);
    locator.Register<Client::ClientCommandProcessor>();
    locator.RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
    Meta::Dependencies::RegisterMeta(locator);
    locator.Register<Client::BufferedBusPublisher>(std::make_shared<Client::BufferedBusPublisher>());
    locator.RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
    locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());

    MetaRecording recording;
    // Used on both ways out, after a failed step and at the end, and does nothing unless a dump
    // was asked for. Registered types without a section in the provider are skipped.
    auto dumpState = [&] {
        if (!dump) return;
        for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
            const auto* section = provider->Get(type.Type);
            if (section == nullptr) continue;
            std::string text;
            try {
                text = type.Write(*section);
            } catch (...) {
                text = "cannot be written: " + ExceptionText(std::current_exception());
            }
            recording.StateDump += std::string(type.Entry.SavablePath) + ": " + text + "\n";
        }
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const MetaScriptStep& step = steps[i];
        // Moves the cloud clock to the step's time before the command runs. The server clock stays
        // at the last step's time throughout.
        cloud->Initialize(step.Timestamp);
        try {
            // The routine gets a list of one command, so a failure can be tied to its step.
            Client::CommandsReplayRoutine routine({{step.CommandType, step.CommandData}}, locator);
            // False means that no command goes by this name. It is thrown as an exception to take
            // the same way as a command that fails while running.
            if (!routine.MoveNext()) {
                throw KeyNotFoundException(Format("No command is named {0}", step.CommandType));
            }
        } catch (...) {
            // i + 1 matches the numbering of ParseMetaScript, so both kinds of message point to
            // the same step of a script.
            recording.Error = Format("step {0} {1} failed: {2}", i + 1, step.CommandType,
                                     ExceptionText(std::current_exception()));
            // Shows the state as it was when the step failed, with the effects of the earlier
            // steps in it.
            dumpState();
            return recording;
        }
    }
    const auto records = journal->GetJournal();
    std::string text = "[\n";
    for (size_t i = 0; i < records.size(); ++i) {
        // One record per line with a comma after all but the last. Without records the text is
        // just the two brackets, each on its own line.
        text += "  " + FormatRecord(*records[i]) + (i + 1 < records.size() ? ",\n" : "\n");
    }
    recording.Journal = text + "]\n";
    recording.Records = static_cast<int64_t>(records.size());
    // Taken after the last command, so it equals the hash in the last record when the records
    // carry one.
    recording.StateHash = locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    dumpState();
    return recording;
}

}  // namespace Ember
