#include "ClientRunJob.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include <boost/json.hpp>

#include "DeviceFolderLock.h"
#include "InstallFolders.h"
#include "battle/input/CommandLog.h"
#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/config/Globals.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/core/ServiceLocator.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AnrDiagnostician.h"
#include "client/features/analytics/AttributionComponents.h"
#include "client/features/consent/UserConsentManager.h"
#include "client/startup/ConsentFlow.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/SaveSceneLoaders.h"
#include "client/startup/StartupScene.h"
#include "client/startup/StepLoaders.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/ui/framework/UIManager.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/core/ISettingsLookup.h"
#include "records/MetaSaveDataList.h"
#include "modes/bramble_siege/gameplay/BattlefieldLoader.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/screens/BrambleSiegeScreenTypes.h"
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeScripts.h"
#include "modes/bramble_siege/gameplay/LevelSetup.h"
#include "modes/bramble_siege/model/BundledData.h"
#include "modes/bramble_siege/model/SimpleAI.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/app/ApplicationEvents.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/sdk/SignInService.h"
#include "platform/sdk/StoreService.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DurableFile.h"
#include "platform/trace/Trace.h"
#include "client/util/SecurityHelper.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDump.h"
#include "standins/StandInServers.h"
#include "client/util/PathHelper.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/battle_run/BattleOutcome.h"
#include "tools/battle_run/ClientBattleRun.h"
#include "tools/battle_run/LobbyRecordBattle.h"

namespace Ember {
namespace {

// The members of the client settings file; the platform reads only its own.
constexpr std::string_view kPlatformMember = "platform";
constexpr std::string_view kPlayerMember = "player";
constexpr std::string_view kSettingsMember = "settings";
constexpr std::string_view kNameSaltSetting = "NameSalt";
constexpr std::string_view kSaveFixtureMember = "saveFixture";
constexpr std::string_view kStandInsMember = "standIns";

// Every "<section>.json" of the folder, each a JSON object named as a section the game server
// holds and one that section's own reader takes, as the client's save provider reads it when the
// game server sends it; anything else of that name in the folder (a folder, a device) is refused
// by its path.
std::map<std::string, boost::json::object> ReadSaveFixture(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw Ember::FormatException("\"saveFixture\": the folder " + Ember::Excerpt(folder.string()) +
                                     " does not exist");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, boost::json::object> sections;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        const auto& types = Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes();
        const auto type = std::find_if(types.begin(), types.end(),
                                       [&name](const auto& registered) { return registered.Entry.SavablePath == name; });
        if (type == types.end()) {
            std::string allowed;
            for (const auto& registered : types) {
                allowed += (allowed.empty() ? "" : ", ") + std::string(registered.Entry.SavablePath);
            }
            throw Ember::FormatException("save fixture section " + Ember::Excerpt(file.string()) +
                                         ": no section the game server holds is called \"" + Ember::Excerpt(name) +
                                         "\" (the sections: " + allowed + ")");
        }
        std::string text;
        try {
            text = Platform::Storage::ReadOutsideFile(file);
        } catch (const Ember::Exception& e) {
            // The reason names the path.
            throw Ember::FormatException(std::string("save fixture section ") + e.what());
        }
        boost::json::value json;
        try {
            json = Ember::ParseJson(text);
        } catch (const Ember::Exception& e) {
            throw Ember::FormatException("save fixture section " + Ember::Excerpt(file.string()) +
                                         " must be a JSON object: " + e.what());
        }
        if (!json.is_object()) {
            throw Ember::FormatException("save fixture section " + Ember::Excerpt(file.string()) +
                                         " must be a JSON object");
        }
        // Over the file's own text, so that its places are the file's.
        try {
            static_cast<void>(type->Read(text));
        } catch (const std::exception& e) {
            throw Ember::FormatException("save fixture section " + Ember::Excerpt(file.string()) +
                                         " cannot be read: " + e.what());
        }
        sections.emplace(name, std::move(json.as_object()));
    }
    return sections;
}

std::optional<std::string> ReadPlayerSettings(const boost::json::value& value) {
    if (!value.is_object()) throw Ember::FormatException("\"player\" must be a JSON object");
    std::optional<std::string> salt;
    for (const auto& [key, member] : value.as_object()) {
        if (key != kNameSaltSetting) {
            throw Ember::FormatException("Unknown player setting \"" + Ember::Excerpt(key) + "\"");
        }
        if (!member.is_string()) throw Ember::FormatException("Player setting \"NameSalt\" must be a text");
        // Checked here, so that the message names the file and the member; it never quotes the salt.
        if (!Client::SecurityHelper::IsNameSalt(member.as_string())) {
            throw Ember::FormatException("Player setting \"NameSalt\" must be exactly 7 ASCII characters");
        }
        salt = std::string(member.as_string());
    }
    return salt;
}

// "rouletteRun": {"RouletteConfigId": text, "RouletteServerId": text, "Signature": text,
// "Seconds": integer}.
StandInRouletteRun ReadStandInRouletteRun(const boost::json::value& value) {
    if (!value.is_object()) throw Ember::FormatException("Stand-in setting \"rouletteRun\" must be a JSON object");
    StandInRouletteRun run;
    bool hasSeconds = false;
    for (const auto& [key, member] : value.as_object()) {
        std::string* text = key == "RouletteConfigId"   ? &run.RouletteConfigId
                            : key == "RouletteServerId" ? &run.RouletteServerId
                            : key == "Signature"        ? &run.Signature
                                                        : nullptr;
        if (text != nullptr) {
            if (!member.is_string()) {
                throw Ember::FormatException("Stand-in setting \"rouletteRun." + Ember::Excerpt(key) + "\" must be a text");
            }
            *text = std::string(member.as_string());
        } else if (key == "Seconds") {
            if (!member.is_int64() || member.as_int64() <= 0 || member.as_int64() > INT32_MAX) {
                throw Ember::FormatException("Stand-in setting \"rouletteRun.Seconds\" must be a positive whole number");
            }
            run.Seconds = member.as_int64();
            hasSeconds = true;
        } else {
            throw Ember::FormatException("Unknown roulette run setting \"" + Ember::Excerpt(key) + "\"");
        }
    }
    if (!hasSeconds) throw Ember::FormatException("Stand-in setting \"rouletteRun.Seconds\" is missing");
    return run;
}

// "standIns": {"handshakeFlags": integer, "rouletteRun": object}: the flag word the stand-in
// handshake answers, and one roulette run in the stand-in game server's replies; "race",
// "arena" and "boss" objects script those modes' answers (StandInServers.h); "refuseJournalsWith"
// names a command whose journal saves the game server drops.
void ReadStandInsMember(const boost::json::value& value, ClientSettings& settings) {
    if (!value.is_object()) throw Ember::FormatException("\"standIns\" must be a JSON object");
    for (const auto& [key, member] : value.as_object()) {
        // A scripted answer is read here as the client will read it, so that a part of the
        // wrong kind stops the run before anything starts, naming the file and the part.
        if (member.is_object() && (key == "race" || key == "arena" || key == "boss" || key == "mail" || key == "clan" ||
                                   key == "promoCodes")) {
            StandInServers::CheckScript(std::string(key), member.as_object());
        }
        if (key == "rouletteRun") {
            settings.StandInRoulette = ReadStandInRouletteRun(member);
            continue;
        }
        if (key == "race") {
            if (!member.is_object()) throw Ember::FormatException("Stand-in setting \"race\" must be a JSON object");
            settings.StandInRace = member.as_object();
            continue;
        }
        if (key == "arena" || key == "boss") {
            if (!member.is_object()) {
                throw Ember::FormatException("Stand-in setting \"" + std::string(key) + "\" must be a JSON object");
            }
            (key == "arena" ? settings.StandInArena : settings.StandInBoss) = member.as_object();
            continue;
        }
        if (key == "mail") {
            if (!member.is_object()) throw Ember::FormatException("Stand-in setting \"mail\" must be a JSON object");
            settings.StandInMail = member.as_object();
            continue;
        }
        if (key == "clan") {
            if (!member.is_object()) throw Ember::FormatException("Stand-in setting \"clan\" must be a JSON object");
            settings.StandInClan = member.as_object();
            continue;
        }
        if (key == "refuseJournalsWith") {
            if (!member.is_string() || member.as_string().empty()) {
                throw Ember::FormatException("Stand-in setting \"refuseJournalsWith\" must be a command's name");
            }
            settings.StandInRefusedJournal = std::string(member.as_string());
            continue;
        }
        if (key == "promoCodes") {
            if (!member.is_object()) throw Ember::FormatException("Stand-in setting \"promoCodes\" must be a JSON object");
            settings.StandInPromoCodes = member.as_object();
            continue;
        }
        if (key != "handshakeFlags") {
            throw Ember::FormatException("Unknown stand-in setting \"" + Ember::Excerpt(key) + "\"");
        }
        if (!member.is_int64() || member.as_int64() < 0 || member.as_int64() > INT32_MAX) {
            throw Ember::FormatException("Stand-in setting \"handshakeFlags\" must be a flag word");
        }
        settings.StandInHandshakeFlags = static_cast<int32_t>(member.as_int64());
    }
}

std::vector<std::pair<std::string, std::string>> ReadSettingsMember(const boost::json::value& value) {
    if (!value.is_object()) throw Ember::FormatException("\"settings\" must be a JSON object");
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto& [key, member] : value.as_object()) {
        if (key.empty()) throw Ember::FormatException("\"settings\": a setting needs a name");
        if (!member.is_string()) {
            throw Ember::FormatException("Setting \"" + Ember::Excerpt(key) + "\" must be a text");
        }
        settings.emplace_back(std::string(key), std::string(member.as_string()));
    }
    return settings;
}

// The settings file's "settings" member as the client's settings lookup.
class FileSettingsLookup final : public Meta::Managers::ISettingsLookup {
public:
    explicit FileSettingsLookup(std::vector<std::pair<std::string, std::string>> settings)
        : settings_(std::move(settings)) {}
    ~FileSettingsLookup() override;

    std::optional<std::string> Find(const std::string& name) const override {
        for (const auto& [key, value] : settings_) {
            if (key == name) return value;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<std::string, std::string>> settings_;
};

FileSettingsLookup::~FileSettingsLookup() = default;

// What the start-up scene of a run needs besides the engine: fresh device folders and stores,
// the process's locator with the settings lookup, and fresh once-per-process state. All put
// back, and the folders removed, at the end.
class StartupRun {
public:
    StartupRun(const std::filesystem::path& package, std::vector<std::pair<std::string, std::string>> settings,
               const std::optional<std::filesystem::path>& persistent) {
        if (persistent) {
            std::error_code ec;
            std::filesystem::create_directories(*persistent, ec);
            if (ec) {
                throw Ember::InvalidOperationException("cannot make the persistent folder " +
                                                       Ember::Excerpt(persistent->string()) + ": " + ec.message());
            }
            persistent_ = *persistent;
            keepPersistent_ = true;
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / "ember-client-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) {
                throw Ember::InvalidOperationException("cannot make a persistent folder for the run");
            }
            persistent_ = pattern;
        }
        Platform::ApplicationPaths paths;
        paths.PersistentDataPath = persistent_;
        paths.StreamingAssetsPath = package;
        paths.DataPath = persistent_;
        previousPaths_ = Platform::Application::Install(paths);
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(persistent_ / Platform::JsonFilePreferences::FileName));
        // A player who accepted the consent window before sees only the platform's step.
        if (Platform::PlatformSettings::Current()->ConsentWindowAnswered &&
            !Platform::Preferences::Current()->HasKey(Client::Consent::UserConsentManager::PlayerPrefsConsentKey)) {
            Platform::Preferences::Current()->SetString(Client::Consent::UserConsentManager::PlayerPrefsConsentKey, "1");
        }
        previousCredentials_ = Platform::CredentialStore::Install(
            std::make_shared<Platform::FileCredentialStore>(persistent_ / "credentials.json"));
        previousAnalytics_ = Platform::Analytics::Install(
            std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile()));
        // The SDK recorders of this run, on its engine; the defaults would keep the engine alive.
        const auto engine = Platform::Engine::Current();
        const auto& platformSettings = *Platform::PlatformSettings::Current();
        previousAds_ = Platform::AdsService::Install(std::make_shared<Platform::RecordingAdsService>(engine, platformSettings));
        previousConsent_ = Platform::ConsentService::Install(
            std::make_shared<Platform::RecordingConsentService>(engine, platformSettings));
        previousSignIn_ = Platform::SignInService::Install(
            std::make_shared<Platform::RecordingSignInService>(engine, platformSettings));
        previousNotifications_ = Platform::Notifications::Install(
            std::make_shared<Platform::RecordingNotifications>(Platform::SdkRecorder::FileFor("notifications")));
        previousStore_ = Platform::StoreService::Install(std::make_shared<Platform::RecordingStoreService>(
            engine, platformSettings, Platform::SdkRecorder::FileFor("store")));
        settings_ = std::move(settings);
        Reset();
        RegisterSettings();
    }

    ~StartupRun() {
        // The run's views leave with its engine without their destruction hooks: their bus
        // subscriptions must not reach a later run's events.
        Client::ServiceBus::Instance().Wipe();
        Reset();
        Platform::StoreService::Install(std::move(previousStore_));
        Platform::Notifications::Install(std::move(previousNotifications_));
        Platform::SignInService::Install(std::move(previousSignIn_));
        Platform::ConsentService::Install(std::move(previousConsent_));
        Platform::AdsService::Install(std::move(previousAds_));
        Platform::Analytics::Install(std::move(previousAnalytics_));
        Platform::CredentialStore::Install(std::move(previousCredentials_));
        Platform::Preferences::Install(std::move(previousPreferences_));
        Platform::Application::Install(previousPaths_);
        if (keepPersistent_) return;
        std::error_code ec;
        std::filesystem::remove_all(persistent_, ec);
    }

    StartupRun(const StartupRun&) = delete;
    StartupRun& operator=(const StartupRun&) = delete;

    const std::filesystem::path& Folder() const { return persistent_; }
    bool KeepsFolder() const { return keepPersistent_; }

private:
    void RegisterSettings() {
        Client::ServiceLocator::Instance().Register<Meta::Managers::ISettingsLookup>(
            std::make_shared<FileSettingsLookup>(settings_));
    }

    static void Reset() {
        if (auto prewarmer = Client::Globals::Instance().ConfigPrewarmer()) {
            if (auto walk = prewarmer->StopPrewarmConfigsAsync()) walk->Wait();
        }
        Client::Globals::Instance().Reset();
        Client::ServiceLocator::Instance().Wipe();
        Client::MetricsWrapper::Instance().Reset();
        Client::Startup::ConsentFlow::Reset();
        Client::Startup::QualitySetter::ResetLoadCompleted();
        Platform::Application::ResetDisplaySettings();
        Client::Startup::AnalyticsEnhancer::ResetLoadCompleted();
        Client::Startup::RegisterBattleServicesLoader::ResetRegistered();
        Client::AnalyticsWrapperSocialnet::Reset();
        Client::AnalyticsWrapperCloudbase::Reset();
        Client::ReferrixObject::Reset();
        Client::AnrDiagnostician::SetInstance(nullptr);
        Client::PlayerAbilityFlagSettings::Reset();
        // Its camera keys are the run's engine's resources, which the camera settings match by identity.
        Client::ConfigArmyFieldTutorial::Reset();
        // Its effect templates are the run's engine's resources too.
        Client::EffectViewStorage::Reset();
        // So are its battle documents, read from the run's own text folders.
        Client::BattleConfigManagerClient::Reset();
        // A run that ended inside a card-draw cut-scene must not leave the next run's lobby shown under it.
        Client::CutsceneManager::Instance().ResetForNewRun();
    }

    std::vector<std::pair<std::string, std::string>> settings_;
    std::filesystem::path persistent_;
    bool keepPersistent_ = false;
    Platform::ApplicationPaths previousPaths_;
    std::shared_ptr<Platform::INotifications> previousNotifications_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::ICredentialStore> previousCredentials_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::IAdsService> previousAds_;
    std::shared_ptr<Platform::IStoreService> previousStore_;
    std::shared_ptr<Platform::IConsentService> previousConsent_;
    std::shared_ptr<Platform::ISignInService> previousSignIn_;
};

// Where the start-up scene's loader queue stands, for the last line.
std::string QueueState(const Client::Startup::EntryPoint& entry, int& status) {
    if (entry.IsQueueFinished()) {
        status = 0;
        std::string line = ", loader queue finished at frame " + std::to_string(entry.QueueFinishedFrame());
        if (entry.IsGameLoaded()) line += ", game loaded at frame " + std::to_string(entry.GameLoadedFrame());
        return line;
    }
    status = 1;
    if (entry.FailedLoaderName()) {
        std::string line = ", loader queue halted at loader '" + *entry.FailedLoaderName() + "'";
        if (!entry.ShownCaptionKey().empty()) line += " with " + entry.ShownCaptionKey();
        return line;
    }
    const auto* current = const_cast<Client::Startup::EntryPoint&>(entry).Queue().CurrentLoader();
    return current != nullptr ? ", loader queue not finished, at loader '" + current->Name() + "'"
                              : std::string(", loader queue not started");
}

}  // namespace

int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err, const ClientSetUp& setUp,
                 bool startupScene);

// The tower-capture location of --start-bramble-siege through the mode's battle manager, the
// bot of --self-bot added after the level's own; false (with the reason written) when it
// cannot start.
bool StartBrambleSiegeBattle(const std::string& key, const std::optional<std::string>& selfBot, std::ostream& err) {
    using namespace BrambleSiege::Gameplay;
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* table = configs != nullptr ? configs->BsLocationTable() : nullptr;
    if (table == nullptr || !table->ContainsKey(key)) {
        err << "ember: no tower-capture location " << Ember::Excerpt(key) << "\n";
        return false;
    }
    try {
        std::optional<AI::AIConfig> bot;
        if (selfBot) {
            bot = LevelSetup::ReadBot(*selfBot);
            if (bot->Faction != Data::Faction::Self) {
                err << "ember: the bot settings " << Ember::Excerpt(*selfBot) << " do not play the player's side\n";
                return false;
            }
        }
        auto* manager = BrambleSiegeBattleManager::Instance();
        if (manager == nullptr) {
            err << "ember: " << Ember::Excerpt(key) << ": no battle manager\n";
            return false;
        }
        manager->StartBattle(*table->Item(key));
        if (bot) manager->Battlefield()->AddSystem(std::make_unique<AI::SimpleAI>(*bot, *manager->Battlefield()));
        return true;
    } catch (const std::exception& e) {
        err << "ember: " << Ember::Excerpt(key) << ": cannot be played: " << e.what() << "\n";
        return false;
    }
}

void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
    using Kind = Platform::HeadlessEngine::ConsoleKind;
    out << (kind == Kind::Warning ? "warning: " : kind == Kind::Error ? "error: " : "") << text << "\n";
}

ClientSettings ReadClientSettings(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Platform::Storage::ReadOutsideFile(file);
    } catch (const Ember::Exception& e) {
        throw Ember::InvalidOperationException(std::string("cannot read the settings file: ") + e.what());
    }
    const std::string shown = Ember::Excerpt(file.string());
    if (text.empty()) throw Ember::FormatException(shown + ": the settings file is empty");
    boost::json::value json;
    try {
        json = Ember::ParseJson(text);
    } catch (const Ember::FormatException& e) {
        throw Ember::FormatException(shown + ": not JSON: " + e.what());
    }
    if (!json.is_object()) {
        throw Ember::FormatException(shown + ": the settings must be a JSON object");
    }
    ClientSettings settings;
    for (const auto& [key, value] : json.as_object()) {
        if (key != kPlatformMember && key != kPlayerMember && key != kSettingsMember && key != kSaveFixtureMember &&
            key != kStandInsMember) {
            throw Ember::FormatException(shown + ": unknown member \"" + Ember::Excerpt(key) + "\"");
        }
        try {
            if (key == kPlatformMember) {
                settings.Platform = Platform::PlatformSettings::FromJson(value);
            } else if (key == kSaveFixtureMember) {
                if (!value.is_string() ||
                    !Client::PathHelper::IsPlainName(std::string_view(value.as_string().data(), value.as_string().size()))) {
                    throw Ember::FormatException("\"saveFixture\" must be the plain name of a folder");
                }
                settings.SaveFixture = std::string(value.as_string());
                settings.SaveFixtureSections = ReadSaveFixture(file.parent_path() / *settings.SaveFixture);
            } else if (key == kPlayerMember) {
                settings.NameSalt = ReadPlayerSettings(value);
            } else if (key == kStandInsMember) {
                ReadStandInsMember(value, settings);
            } else {
                settings.Settings = ReadSettingsMember(value);
            }
        } catch (const Ember::Exception& e) {
            throw Ember::FormatException(shown + ": " + e.what());
        }
    }
    return settings;
}

int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err) {
    return RunClientJob(options, out, err, ClientSetUp{}, true);
}

int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err, const ClientSetUp& setUp) {
    return RunClientJob(options, out, err, setUp, false);
}

int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err, const ClientSetUp& setUp,
                 bool startupScene) {
    auto settings = std::make_shared<Platform::PlatformSettings>();
    std::vector<std::pair<std::string, std::string>> clientSettings;
    std::map<std::string, boost::json::object> saveFixture;
    int32_t standInFlags = 0;
    std::optional<StandInRouletteRun> standInRoulette;
    std::optional<boost::json::object> standInRace;
    std::optional<boost::json::object> standInArena;
    std::optional<boost::json::object> standInBoss;
    std::optional<boost::json::object> standInMail;
    std::optional<boost::json::object> standInClan;
    std::optional<std::string> standInRefusedJournal;
    std::optional<boost::json::object> standInPromoCodes;
    // A kept device folder serves this run alone, held before anything is written in it.
    std::optional<DeviceFolderLock> deviceHold;
    if (options.PersistentDir) {
        try {
            deviceHold.emplace(*options.PersistentDir);
        } catch (const std::exception& e) {
            err << "ember: " << e.what() << "\n";
            return 2;
        }
    }
    if (options.Settings) {
        try {
            ClientSettings read = ReadClientSettings(*options.Settings);
            // Checked before anything runs; the message never quotes the salt.
            if (read.NameSalt) Client::SecurityHelper::SetNameSalt(*read.NameSalt);
            *settings = std::move(read.Platform);
            clientSettings = std::move(read.Settings);
            saveFixture = std::move(read.SaveFixtureSections);
            standInFlags = read.StandInHandshakeFlags.value_or(0);
            standInRoulette = read.StandInRoulette;
            standInRace = read.StandInRace;
            standInArena = read.StandInArena;
            standInBoss = read.StandInBoss;
            standInMail = read.StandInMail;
            standInClan = read.StandInClan;
            standInRefusedJournal = read.StandInRefusedJournal;
            standInPromoCodes = read.StandInPromoCodes;
        } catch (const std::exception& e) {
            err << "ember: " << e.what() << "\n";
            return 2;
        }
    }
    // The engine's templates and text assets come from the run's data folder, whatever the
    // working folder, unless the settings file names folders of its own.
    if (const Platform::PlatformSettings defaults; settings->ResourcesFolder == defaults.ResourcesFolder &&
                                                   settings->TextAssetFolders == defaults.TextAssetFolders) {
        settings->ResourcesFolder = (options.DataDir / "templates").string();
        settings->TextAssetFolders = {{"Battle/Configs", (options.DataDir / "battle" / "Configs").string()}};
    }
    // The stand-ins' addresses hold over the settings file's, so the run goes to them.
    std::unique_ptr<StandInServers> standIns;
    if (options.StandInServers) {
        // The settings member a stand-in is being given, for the message when it refuses it.
        std::string member;
        try {
            // Over a persistent folder the game server keeps its player beside the device's
            // files, so a second run over it starts where the first left the player.
            std::optional<StandInPlayerKeeping> keeping;
            if (options.PersistentDir) {
                keeping = StandInPlayerKeeping{*options.PersistentDir / "stand-in-server", options.DataDir / "configs", &err};
            }
            standIns = std::make_unique<StandInServers>(saveFixture, standInFlags, standInRoulette, keeping,
                                                        options.DataDir / "configs");
            const auto serve = [&member](const char* name, const auto& value, auto call) {
                if (!value) return;
                member = name;
                call(*value);
            };
            serve("standIns.race", standInRace, [&](const auto& v) { standIns->ServeRace(v); });
            serve("standIns.arena", standInArena, [&](const auto& v) { standIns->ServeArena(v); });
            serve("standIns.boss", standInBoss, [&](const auto& v) { standIns->ServeBoss(v); });
            serve("standIns.mail", standInMail, [&](const auto& v) { standIns->ServeMail(v); });
            serve("standIns.clan", standInClan, [&](const auto& v) { standIns->ServeClan(v); });
            serve("standIns.refuseJournalsWith", standInRefusedJournal,
                  [&](const auto& v) { standIns->RefuseJournalsWith(v); });
            serve("standIns.promoCodes", standInPromoCodes, [&](const auto& v) { standIns->ServePromoCodes(v); });
        } catch (const std::exception& e) {
            // The kept player's own file, when it is the fault, is named in the reason.
            err << "ember: ";
            if (options.Settings && !member.empty()) err << Ember::Excerpt(options.Settings->string()) << ": member " << member << ": ";
            err << "cannot start the stand-in servers: " << e.what() << "\n";
            return 2;
        }
        for (auto& standIn : standIns->Settings()) {
            std::erase_if(clientSettings, [&standIn](const auto& setting) { return setting.first == standIn.first; });
            clientSettings.push_back(std::move(standIn));
        }
    }
    std::vector<Platform::ScheduledInput> script;
    if (options.Input) {
        std::string text;
        try {
            text = Platform::Storage::ReadOutsideFile(*options.Input);
        } catch (const Ember::Exception& e) {
            // The reason names the path.
            err << "ember: cannot read the input file: " << e.what() << "\n";
            return 2;
        }
        std::istringstream in(std::move(text));
        try {
            script = Platform::Input::ParseScript(in);
        } catch (const std::exception& e) {
            err << "ember: " << Ember::Excerpt(options.Input->string()) << ": " << e.what() << "\n";
            return 2;
        }
    }
    // A battle record and its command log (none when absent), read before anything runs; with
    // the stand-in servers it is played once the lobby is reached.
    std::string recordText;
    std::string commandsText = "{}";
    if (options.Battle) {
        const auto battles = options.DataDir / "battles";
        const auto file = battles / (*options.Battle + ".json");
        const auto commands = battles / (*options.Battle + ".commands.json");
        try {
            auto record = Platform::Storage::ReadOutsideFileIfPresent(file);
            if (!record) {
                err << "ember: no battle record " << Ember::Excerpt(*options.Battle) << " in "
                    << Ember::Excerpt(battles.string()) << "\n";
                return 2;
            }
            recordText = std::move(*record);
            if (auto log = Platform::Storage::ReadOutsideFileIfPresent(commands)) commandsText = std::move(*log);
        } catch (const Ember::Exception& e) {
            err << "ember: cannot read the battle record: " << e.what() << "\n";
            return 2;
        }
        // A record or log that does not read is named by its path (the reason has the line and
        // column), before anything runs.
        std::filesystem::path reading = file;
        try {
            (void)Ember::ParseJson(recordText);
            reading = commands;
            (void)Battle::ReadCommandLog(commandsText);
        } catch (const std::exception& e) {
            err << "ember: " << Ember::Excerpt(*options.Battle) << ": cannot be played: "
                << Ember::Excerpt(reading.string()) << ": " << e.what() << "\n";
            return 1;
        }
    }
    // Settings first: the engine takes its seed and clock start from them when it is made.
    struct Restore {
        std::shared_ptr<const Platform::PlatformSettings> settings;
        std::shared_ptr<Platform::IEngine> engine;
        std::shared_ptr<Platform::Input> input;
        std::shared_ptr<Platform::EventSystem> events;
        std::shared_ptr<Platform::ApplicationEvents> applicationEvents;
        ~Restore() {
            Platform::ApplicationEvents::Install(std::move(applicationEvents));
            Platform::EventSystem::Install(std::move(events));
            Platform::Input::Install(std::move(input));
            Platform::Engine::Install(std::move(engine));
            Platform::PlatformSettings::Install(std::move(settings));
        }
    } restore;
    restore.settings = Platform::PlatformSettings::Install(settings);
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    restore.engine = Platform::Engine::Install(engine);
    // The tower-capture mode's component types, so that its bundles' templates can be read, and
    // its screens with the lobby hooks they fill, for this run.
    BrambleSiege::Screens::RegisterBrambleSiegeScreenTypes();
    // Its two tutorials join the scheduler's scripts.
    BrambleSiege::Tutorial::RegisterBrambleSiegeTutorial();
    // The developer menu's component types, for the lobby's menu holder to make it when granted.
    DevTools::RegisterDevToolTypes();
    const BrambleSiege::Screens::BrambleSiegeLobbyHooks brambleSiegeLobby;
    // Pause and resume go to the application events of their frame, once those are installed.
    std::vector<Platform::ScheduledInput> application;
    std::erase_if(script, [&application](const Platform::ScheduledInput& scheduled) {
        using K = Platform::InputEvent::Kind;
        if (scheduled.Event.EventKind != K::Pause && scheduled.Event.EventKind != K::Resume) return false;
        application.push_back(scheduled);
        return true;
    });
    auto input = std::make_shared<Platform::Input>();
    input->Schedule(std::move(script));
    restore.input = Platform::Input::Install(input);
    restore.events = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    auto applicationEvents = std::make_shared<Platform::ApplicationEvents>(*engine);
    restore.applicationEvents = Platform::ApplicationEvents::Install(applicationEvents);
    Client::Tasks::EngineTaskPump taskPump(engine);
    // Pool work (save reads and writes) ends within the frame that waits for it, as web requests
    // do in lock-step, so a scripted run's taps meet the same screens on a busy machine.
    struct PoolLockStep {
        bool previous;
        ~PoolLockStep() { Client::Tasks::TaskScheduler::Main().SetPoolLockStep(previous); }
    } poolLockStep{Client::Tasks::TaskScheduler::Main().SetPoolLockStep(settings->WebMode ==
                                                                         Platform::WebRequestMode::LockStep)};

    // Console lines may come from any thread; one lock keeps them and the trace in order.
    auto printLock = std::make_shared<std::mutex>();
    engine->SetConsoleSink([&out, printLock](Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
        std::lock_guard lock(*printLock);
        PrintConsoleLine(out, kind, text);
    });
    if (options.Trace) {
        engine->Trace().SetSink([&out, printLock](const Platform::TraceLine& line) {
            std::lock_guard lock(*printLock);
            out << line.ToString() << "\n";
        });
    }
    // Every window and popup of the client sits under this root.
    Platform::SceneNode& rootCanvas = Platform::CreateRootCanvas("Canvas");
    std::unique_ptr<StartupRun> startupRun;
    std::shared_ptr<Client::Startup::EntryPoint> entry;
    // A record played without the lobby, or on the lobby's game screen with the stand-ins.
    std::unique_ptr<ClientBattleRun> battle;
    std::unique_ptr<LobbyRecordBattle> lobbyBattle;
    struct RestorePaths {
        std::optional<Platform::ApplicationPaths> previous;
        void emplace(Platform::ApplicationPaths paths) { previous = std::move(paths); }
        ~RestorePaths() {
            if (previous) Platform::Application::Install(*previous);
        }
    } battlePaths;
    if (setUp) setUp(*engine);
    // A stored boss fight is the lobby's boss hunt: unless the settings name the season's boss,
    // the stand-in game server's season is the record's boss, whose lair the lobby then loads.
    if (standIns && !standInBoss && !recordText.empty()) {
        try {
            const boost::json::value record = Ember::ParseJson(recordText);
            const auto* bossId = record.is_object() ? record.as_object().if_contains("BossId") : nullptr;
            if (bossId != nullptr && bossId->is_string()) standIns->ServeBoss({{"BossId", bossId->as_string()}});
        } catch (const std::exception&) {
            // The battle's own reading of the record says what is wrong with it.
        }
    }
    const auto packageDir = [&options] {
        return options.PackageDir ? *options.PackageDir : ProgramFolder() / "package";
    };
    // The record through the client's battle service, the lobby skipped; false (with the reason
    // written) when it cannot be played.
    const auto startBattle = [&]() -> bool {
        try {
            static const ClientBattleData data = LoadClientBattleData(options.DataDir);
            battle = std::make_unique<ClientBattleRun>(data.Configs, *data.Container, recordText, commandsText, 16);
            if (options.Compare) battle->SetCompare(options.DataDir / "battle" / "Configs");
            battle->Start();
            return true;
        } catch (const std::exception& e) {
            engine->SetConsoleSink({});
            engine->Trace().SetSink({});
            err << "ember: " << Ember::Excerpt(*options.Battle) << ": cannot be played: " << e.what() << "\n";
            return false;
        }
    };
    // The record on the loaded lobby's own game screen; scripted taps play its set-up by hand,
    // so the war waits for their Start.
    const auto startLobbyBattle = [&]() -> bool {
        try {
            lobbyBattle = std::make_unique<LobbyRecordBattle>(recordText, commandsText, options.Input.has_value());
            if (options.Compare) lobbyBattle->SetCompare(options.DataDir / "battle" / "Configs");
            lobbyBattle->Start();
            return true;
        } catch (const std::exception& e) {
            lobbyBattle.reset();
            engine->SetConsoleSink({});
            engine->Trace().SetSink({});
            err << "ember: " << Ember::Excerpt(*options.Battle) << ": cannot be played: " << e.what() << "\n";
            return false;
        }
    };
    if (options.Battle && !options.StandInServers) {
        // The unit views come from the bundles of the package.
        Platform::ApplicationPaths paths = Platform::Application::Paths();
        paths.StreamingAssetsPath = packageDir();
        battlePaths.emplace(Platform::Application::Install(paths));
        if (!startBattle()) return 1;
    } else if (startupScene) {
        try {
            startupRun = std::make_unique<StartupRun>(packageDir(), std::move(clientSettings), options.PersistentDir);
        } catch (const std::exception& e) {
            engine->SetConsoleSink({});
            engine->Trace().SetSink({});
            err << "ember: " << e.what() << "\n";
            return 2;
        }
        // Standard error, so that two runs still print the same bytes.
        if (!startupRun->KeepsFolder()) {
            err << "ember: the device folder of this run is " << startupRun->Folder().string()
                << " (removed at the end; --persistent DIR keeps one)\n";
        }
        entry = Client::Startup::CreateStartupScene(rootCanvas);
    }
    for (const auto& scheduled : application) {
        applicationEvents->Schedule(scheduled.Frame,
                                    {Platform::ApplicationEventKind::Pause,
                                     scheduled.Event.EventKind == Platform::InputEvent::Kind::Pause});
    }
    BrambleSiege::Gameplay::Data::BundledData::SetFolder(options.DataDir);
    Client::SaveDataProvider::SetGameDataFolder(options.DataDir);
    bool brambleSiegeStarted = false;
    if (options.BeforeFrames) options.BeforeFrames();
    for (int32_t frame = 0; frame < options.Frames; ++frame) {
        engine->RunFrame(options.Dt);
        if (options.AfterFrame) options.AfterFrame(frame + 1);
        if (options.StartBrambleSiege && !brambleSiegeStarted && entry && entry->IsGameLoaded()) {
            brambleSiegeStarted = true;
            if (!StartBrambleSiegeBattle(*options.StartBrambleSiege, options.SelfBot, err)) {
                engine->SetConsoleSink({});
                engine->Trace().SetSink({});
                return 2;
            }
        }
        if (options.Battle && !battle && !lobbyBattle && entry && entry->IsGameLoaded()) {
            if (!startLobbyBattle()) return 1;
        }
        if (lobbyBattle) lobbyBattle->AfterFrame();
        if (options.StopAfter && options.StopAfter(frame + 1)) break;
    }
    engine->SetConsoleSink({});
    engine->Trace().SetSink({});
    if (options.DumpUi) {
        std::ofstream dump(*options.DumpUi, std::ios::binary | std::ios::trunc);
        if (!(dump << Platform::UiDump::Text()) || !dump.flush()) {
            err << "ember: cannot write the UI dump " << Ember::Excerpt(options.DumpUi->string()) << "\n";
            return 2;
        }
    }
    int status = 0;
    const std::string queue = entry ? QueueState(*entry, status) : std::string();
    const ClientBattleRecord* played = battle ? &battle->Record() : lobbyBattle ? &lobbyBattle->Record() : nullptr;
    if (played != nullptr) {
        const std::string line = FormatBattleOutcome(*options.Battle, played->Outcome);
        const std::string player = FormatReportTotals("player", played->ReportPlayer);
        const std::string enemy = FormatReportTotals("enemy", played->ReportEnemy);
        if (options.AfterBattle) options.AfterBattle(played->LoggedBattleInfo, played->Commands);
        std::lock_guard lock(*printLock);
        out << line << "\n" << player << "\n" << enemy << "\n";
        if (options.Compare) {
            for (const std::string& compared : played->CompareLines) out << "compare: " << compared << "\n";
        }
    }
    if (battle) battle->Stop();
    if (lobbyBattle) lobbyBattle->Stop();
    if (entry) {
        engine->Destroy(*entry->Node());
        engine->EndFrame();
    }
    // The popups still open go now, while what their services reach at exit is still there; the
    // audio slots the start-up filled reach the UI manager too.
    Client::IHeroShowcaseAudio::Install(nullptr);
    Client::ISfxClipPlayer::Install(nullptr);
    Client::UIManager::Install(nullptr);
    std::lock_guard lock(*printLock);
    out << "client: " << options.Frames << " frames" << queue << "\n";
    return status;
}

}  // namespace Ember
