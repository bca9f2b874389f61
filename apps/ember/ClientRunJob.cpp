#include "ClientRunJob.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include <boost/json.hpp>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/config/Globals.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AnrDiagnostician.h"
#include "client/features/analytics/AttributionComponents.h"
#include "client/features/consent/UserConsentManager.h"
#include "client/startup/ConsentFlow.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/EntryPoint2.h"
#include "client/startup/SaveSceneLoaders.h"
#include "client/startup/StartupScene.h"
#include "client/startup/StepLoaders.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/shop/currency/UICurrency.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/core/ISettingsLookup.h"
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
#include "platform/trace/Trace.h"
#include "client/util/SecurityHelper.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDump.h"
#include "StandInServers.h"
#include "client/util/PathHelper.h"
#include "tools/dev/UIDevkeysController.h"
#include "BattleOutcome.h"
#include "BossBattleClient.h"
#include "ClientBattleRun.h"
#include "LobbyPlayerServices.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {
namespace {

// The members of the client settings file; the platform reads only its own.
constexpr std::string_view kPlatformMember = "platform";
constexpr std::string_view kPlayerMember = "player";
constexpr std::string_view kSettingsMember = "settings";
constexpr std::string_view kNameSaltSetting = "NameSalt";
constexpr std::string_view kSaveFixtureMember = "saveFixture";
constexpr std::string_view kStandInsMember = "standIns";

// A plain folder name: no separators, no dots-only parts, not absolute, not empty.
// Every "<section>.json" of the folder, each a JSON object.
std::map<std::string, boost::json::object> ReadSaveFixture(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw Ember::FormatException("the save fixture folder " + folder.string() + " does not exist");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, boost::json::object> sections;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        boost::json::value json;
        try {
            json = Ember::ParseJson(text.str());
        } catch (const Ember::FormatException& e) {
            throw Ember::FormatException("save fixture section " + file.filename().string() +
                                         " must be a JSON object: " + e.what());
        }
        if (!json.is_object()) {
            throw Ember::FormatException("save fixture section " + file.filename().string() +
                                         " must be a JSON object");
        }
        sections.emplace(file.stem().string(), std::move(json.as_object()));
    }
    return sections;
}

std::optional<std::string> ReadPlayerSettings(const boost::json::value& value) {
    if (!value.is_object()) throw Ember::FormatException("the player settings must be a JSON object");
    std::optional<std::string> salt;
    for (const auto& [key, member] : value.as_object()) {
        if (key != kNameSaltSetting) {
            throw Ember::FormatException("Unknown player setting \"" + Ember::Excerpt(key) + "\"");
        }
        if (!member.is_string()) throw Ember::FormatException("Player setting \"NameSalt\" must be a text");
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
                throw Ember::FormatException("Roulette run setting \"" + Ember::Excerpt(key) + "\" must be a text");
            }
            *text = std::string(member.as_string());
        } else if (key == "Seconds") {
            if (!member.is_int64() || member.as_int64() <= 0 || member.as_int64() > INT32_MAX) {
                throw Ember::FormatException("Roulette run setting \"Seconds\" must be a positive whole number");
            }
            run.Seconds = member.as_int64();
            hasSeconds = true;
        } else {
            throw Ember::FormatException("Unknown roulette run setting \"" + Ember::Excerpt(key) + "\"");
        }
    }
    if (!hasSeconds) throw Ember::FormatException("Roulette run setting \"Seconds\" is missing");
    return run;
}

// "standIns": {"handshakeFlags": integer, "rouletteRun": object}: the flag word the stand-in
// handshake answers, and one roulette run in the stand-in game server's replies; "race",
// "arena" and "boss" objects script those modes' answers (StandInServers.h); "refuseJournalsWith"
// names a command whose journal saves the game server drops.
void ReadStandInsMember(const boost::json::value& value, ClientSettings& settings) {
    if (!value.is_object()) throw Ember::FormatException("\"standIns\" must be a JSON object");
    for (const auto& [key, member] : value.as_object()) {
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
    if (!value.is_object()) throw Ember::FormatException("the settings must be a JSON object");
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto& [key, member] : value.as_object()) {
        if (key.empty()) throw Ember::FormatException("a setting needs a name");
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
            if (ec) throw Ember::InvalidOperationException("cannot make the persistent folder " + persistent->string());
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

    // A second start-up in the same folders, as after a battle that returns to the lobby: the
    // once-per-process state, the analytics SDK and the locator start fresh, the stores keep what
    // was saved.
    void Restart() {
        Client::ServiceBus::Instance().Wipe();
        // A new process's analytics SDK, not yet activated (its record file is appended to).
        Platform::Analytics::Install(std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile()));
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

// The lobby's services kept through a battle go after the battle's.
void EndLobbyServices(std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore>& services) {
    if (!services) return;
    Client::ServiceLocator::Instance().SetParent(nullptr);
    services->TearDown();
    services.reset();
}

// The way back from a battle played from the lobby: the run starts the lobby again.
class LobbyReturn final : public Client::IBattleReturn {
public:
    explicit LobbyReturn(bool& requested) : requested_(requested) {}
    ~LobbyReturn() override;
    void Return() override { requested_ = true; }

private:
    bool& requested_;
};

LobbyReturn::~LobbyReturn() = default;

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
        err << "ember: no tower-capture location " << key << "\n";
        return false;
    }
    try {
        std::optional<AI::AIConfig> bot;
        if (selfBot) {
            bot = LevelSetup::ReadBot(*selfBot);
            if (bot->Faction != Data::Faction::Self) {
                err << "ember: the bot settings " << *selfBot << " do not play the player's side\n";
                return false;
            }
        }
        auto* manager = BrambleSiegeBattleManager::Instance();
        if (manager == nullptr) {
            err << "ember: " << key << ": no battle manager\n";
            return false;
        }
        manager->StartBattle(*table->Item(key));
        if (bot) manager->Battlefield()->AddSystem(std::make_unique<AI::SimpleAI>(*bot, *manager->Battlefield()));
        return true;
    } catch (const std::exception& e) {
        err << "ember: " << key << ": cannot be played: " << e.what() << "\n";
        return false;
    }
}

void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
    using Kind = Platform::HeadlessEngine::ConsoleKind;
    out << (kind == Kind::Warning ? "warning: " : kind == Kind::Error ? "error: " : "") << text << "\n";
}

ClientSettings ReadClientSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    std::error_code ec;
    if (!in || !std::filesystem::is_regular_file(file, ec)) {
        throw Ember::InvalidOperationException("cannot read the settings file " + file.string());
    }
    // Copying an empty file sets the stream's fail flag; that is an empty file, not a read error.
    if (in.peek() == std::ifstream::traits_type::eof()) {
        if (in.bad()) throw Ember::InvalidOperationException("cannot read the settings file " + file.string());
        throw Ember::FormatException(file.string() + ": the settings file is empty");
    }
    if (!(text << in.rdbuf())) {
        throw Ember::InvalidOperationException("cannot read the settings file " + file.string());
    }
    boost::json::value json;
    try {
        json = Ember::ParseJson(text.str());
    } catch (const Ember::FormatException& e) {
        throw Ember::FormatException(file.string() + ": not JSON: " + e.what());
    }
    if (!json.is_object()) {
        throw Ember::FormatException(file.string() + ": the settings must be a JSON object");
    }
    ClientSettings settings;
    for (const auto& [key, value] : json.as_object()) {
        if (key != kPlatformMember && key != kPlayerMember && key != kSettingsMember && key != kSaveFixtureMember &&
            key != kStandInsMember) {
            throw Ember::FormatException(file.string() + ": unknown member \"" + Ember::Excerpt(key) + "\"");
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
            throw Ember::FormatException(file.string() + ": " + e.what());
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
    // The stand-ins' addresses hold over the settings file's, so the run goes to them.
    std::unique_ptr<StandInServers> standIns;
    if (options.StandInServers) {
        try {
            // Over a persistent folder the game server keeps its player beside the device's
            // files, so a second run over it starts where the first left the player.
            std::optional<StandInPlayerKeeping> keeping;
            if (options.PersistentDir) {
                keeping = StandInPlayerKeeping{*options.PersistentDir / "stand-in-server", options.DataDir / "configs", &err};
            }
            standIns = std::make_unique<StandInServers>(saveFixture, standInFlags, standInRoulette, keeping);
            if (standInRace) standIns->ServeRace(*standInRace);
            if (standInArena) standIns->ServeArena(*standInArena);
            if (standInBoss) standIns->ServeBoss(*standInBoss);
            if (standInMail) standIns->ServeMail(*standInMail);
            if (standInClan) standIns->ServeClan(*standInClan);
            if (standInRefusedJournal) standIns->RefuseJournalsWith(*standInRefusedJournal);
            if (standInPromoCodes) standIns->ServePromoCodes(*standInPromoCodes);
        } catch (const std::exception& e) {
            err << "ember: cannot start the stand-in servers: " << e.what() << "\n";
            return 2;
        }
        for (auto& standIn : standIns->Settings()) {
            std::erase_if(clientSettings, [&standIn](const auto& setting) { return setting.first == standIn.first; });
            clientSettings.push_back(std::move(standIn));
        }
    }
    std::vector<Platform::ScheduledInput> script;
    if (options.Input) {
        std::ifstream in(*options.Input, std::ios::binary);
        std::error_code ec;
        if (!in || !std::filesystem::is_regular_file(*options.Input, ec)) {
            err << "ember: cannot read the input file " << options.Input->string() << "\n";
            return 2;
        }
        try {
            script = Platform::Input::ParseScript(in);
        } catch (const std::exception& e) {
            err << "ember: " << options.Input->string() << ": " << e.what() << "\n";
            return 2;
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
    // The lobby's services, idle while a battle played from it runs: the battle borrows what
    // it reads of the player from them, so they outlive the battle run.
    std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> lobbyServices;
    std::unique_ptr<ClientBattleRun> battle;
    struct RestorePaths {
        std::optional<Platform::ApplicationPaths> previous;
        void emplace(Platform::ApplicationPaths paths) { previous = std::move(paths); }
        ~RestorePaths() {
            if (previous) Platform::Application::Install(*previous);
        }
    } battlePaths;
    if (setUp) setUp(*engine);
    // A battle record, read now; with the stand-in servers it is played once the lobby is reached.
    std::string recordText;
    std::string commandsText = "{}";
    if (options.Battle) {
        const auto file = options.DataDir / "battles" / (*options.Battle + ".json");
        std::ifstream record(file, std::ios::binary);
        std::error_code ec;
        if (!record || !std::filesystem::is_regular_file(file, ec)) {
            engine->SetConsoleSink({});
            engine->Trace().SetSink({});
            err << "ember: no battle record " << *options.Battle << " in " << (options.DataDir / "battles").string()
                << "\n";
            return 2;
        }
        std::stringstream text;
        text << record.rdbuf();
        recordText = text.str();
        if (std::ifstream commands(options.DataDir / "battles" / (*options.Battle + ".commands.json"),
                                   std::ios::binary);
            commands) {
            std::stringstream commandText;
            commandText << commands.rdbuf();
            commandsText = commandText.str();
        }
    }
    const auto packageDir = [&options] {
        return options.PackageDir ? *options.PackageDir
                                  : std::filesystem::canonical("/proc/self/exe").parent_path() / "package";
    };
    bool lobbyRequested = false;
    // The record through the client's battle service, the lobby's services gone; false (with the
    // reason written) when it cannot be played.
    const auto startBattle = [&]() -> bool {
        try {
            static const ClientBattleData data = LoadClientBattleData(options.DataDir);
            battle = std::make_unique<ClientBattleRun>(data.Configs, *data.Container, recordText, commandsText, 16);
            if (options.StandInServers) {
                // Played from the lobby, the battle shows its screen's HUD and reports its level,
                // both reading the player through the lobby's services.
                battle->SetExtraWiring([&lobbyRequested,
                                        &lobbyServices](Meta::Core::ServiceLocation::IServiceLocator& locator) {
                    locator.Register<Client::IBattleReturn>(std::make_shared<LobbyReturn>(lobbyRequested));
                    if (lobbyServices) LendPlayerServices(Client::ServiceLocator::Instance(), *lobbyServices);
                });
                battle->SetHud(rootCanvas, "UI/Battle/BattleHud");
                battle->SetAnalytics(true);
                // A boss fight is finished and paid by the boss controller against the stand-ins.
                battle->SetModeClient(Meta::Modes::BattleMode::HonorHunt, BossBattleClient(lobbyServices));
                battle->SetCampaignClient([&lobbyServices](Meta::Core::ServiceLocation::IServiceLocator&) {
                    if (lobbyServices) LendPlayerMeta(Client::ServiceLocator::Instance(), *lobbyServices);
                });
                // Scripted taps play the set-up by hand: the war waits for Start.
                battle->SetHoldSetup(options.Input.has_value());
            }
            if (options.Compare) battle->SetCompare(options.DataDir / "battle" / "Configs");
            battle->Start();
            return true;
        } catch (const std::exception& e) {
            engine->SetConsoleSink({});
            engine->Trace().SetSink({});
            err << "ember: " << *options.Battle << ": cannot be played: " << e.what() << "\n";
            return false;
        }
    };
    bool lobbyLeft = false;
    bool devMenuOpened = false;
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
        entry = Client::Startup::CreateStartupScene(rootCanvas);
    }
    for (const auto& scheduled : application) {
        applicationEvents->Schedule(scheduled.Frame,
                                    {Platform::ApplicationEventKind::Pause,
                                     scheduled.Event.EventKind == Platform::InputEvent::Kind::Pause});
    }
    BrambleSiege::Gameplay::Data::BundledData::SetFolder(options.DataDir);
    bool brambleSiegeStarted = false;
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
        // The developer menu's layout comes with the lobby, after the handshake set the flags.
        if (entry && !devMenuOpened && !lobbyLeft && entry->IsGameLoaded()) {
            devMenuOpened = true;
            DevTools::OpenDevkeysMenu(rootCanvas);
        }
        if (options.Battle && !battle && entry && !lobbyLeft && entry->IsGameLoaded()) {
            // In the lobby: the start-up entry and the lobby root make way for the battle, which
            // takes the process's locator. The lobby's services move aside, kept, and are still
            // found while the lobby's views go.
            lobbyServices = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
            std::swap(lobbyServices->Instances, Client::ServiceLocator::Instance().Instances);
            Client::ServiceLocator::Instance().SetParent(lobbyServices.get());
            for (const auto& lobbyRoot : Platform::FindComponentsOfType<Client::Startup::EntryPoint2>(*engine)) {
                if (lobbyRoot->Node() != nullptr) engine->Destroy(*lobbyRoot->Node());
            }
            // The lobby's screens and its currency bar read the lobby's services, so they go with them.
            for (const auto& screens : Platform::FindComponentsOfType<Client::UIScreenController>(*engine)) {
                if (screens->Node() != nullptr) engine->Destroy(*screens->Node());
            }
            for (const auto& bar : Platform::FindComponentsOfType<Client::UICurrency>(*engine)) {
                if (bar->Node() != nullptr) engine->Destroy(*bar->Node());
            }
            // The lobby scene's camera rig heard the lobby's bus; the battle makes its own.
            for (const auto& rig : Platform::FindComponentsOfType<Client::MainCameraController>(*engine)) {
                if (rig->Node() != nullptr) engine->Destroy(*rig->Node());
            }
            engine->Destroy(*entry->Node());
            engine->EndFrame();
            // The lobby's services hear nothing more: their subscriptions go. The battle searches
            // none of them: what it reads of the player is lent by name.
            Client::ServiceBus::Instance().Wipe();
            Client::ServiceLocator::Instance().SetParent(nullptr);
            lobbyLeft = true;
            if (!startBattle()) return 1;
        }
        if (lobbyRequested && battle && lobbyLeft && startupRun) {
            // Leaving the battle's result: the battle's services go, the lobby starts again.
            lobbyRequested = false;
            battle->Stop();
            EndLobbyServices(lobbyServices);
            // The scene singletons the first lobby made would not outlive its process.
            for (const auto& timers : Platform::FindComponentsOfType<Client::CentralizedTimerService>(*engine)) {
                if (timers->Node() != nullptr) engine->Destroy(*timers->Node());
            }
            for (const auto& pool : Platform::FindComponentsOfType<Client::LifetimePool2>(*engine)) {
                if (pool->Node() != nullptr) engine->Destroy(*pool->Node());
            }
            // The battle's set-up opened the game screen on a controller of its own.
            for (const auto& screens : Platform::FindComponentsOfType<Client::UIScreenController>(*engine)) {
                if (screens->Node() != nullptr) engine->Destroy(*screens->Node());
            }
            // The next lobby scene brings its own camera rig.
            for (const auto& rig : Platform::FindComponentsOfType<Client::MainCameraController>(*engine)) {
                if (rig->Node() != nullptr) engine->Destroy(*rig->Node());
            }
            engine->EndFrame();
            startupRun->Restart();
            entry = Client::Startup::CreateStartupScene(rootCanvas);
            lobbyLeft = false;
        }
    }
    engine->SetConsoleSink({});
    engine->Trace().SetSink({});
    if (options.DumpUi) {
        std::ofstream dump(*options.DumpUi, std::ios::binary | std::ios::trunc);
        if (!(dump << Platform::UiDump::Text()) || !dump.flush()) {
            err << "ember: cannot write the UI dump " << options.DumpUi->string() << "\n";
            return 2;
        }
    }
    int status = 0;
    const std::string queue = entry ? QueueState(*entry, status) : std::string();
    if (battle) {
        const std::string line = FormatBattleOutcome(*options.Battle, battle->Record().Outcome);
        const std::string player = FormatReportTotals("player", battle->Record().ReportPlayer);
        const std::string enemy = FormatReportTotals("enemy", battle->Record().ReportEnemy);
        if (options.AfterBattle) options.AfterBattle(battle->Record().LoggedBattleInfo, battle->Record().Commands);
        battle->Stop();
        EndLobbyServices(lobbyServices);
        std::lock_guard lock(*printLock);
        out << line << "\n" << player << "\n" << enemy << "\n";
        if (options.Compare) {
            for (const std::string& compared : battle->Record().CompareLines) out << "compare: " << compared << "\n";
        }
    }
    if (entry && !lobbyLeft) {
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
