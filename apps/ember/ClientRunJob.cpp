#include "ClientRunJob.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include <boost/json.hpp>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/EngineTaskPump.h"
#include "client/util/SecurityHelper.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

// The members of the client settings file; the platform reads only its own.
constexpr std::string_view kPlatformMember = "platform";
constexpr std::string_view kPlayerMember = "player";
constexpr std::string_view kNameSaltSetting = "NameSalt";
constexpr std::string_view kSaveFixtureMember = "saveFixture";

// A plain folder name: no separators, no dots-only parts, not absolute, not empty.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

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
        boost::system::error_code parseError;
        auto json = boost::json::parse(text.str(), parseError);
        if (parseError || !json.is_object()) {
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
            throw Ember::FormatException("Unknown player setting \"" + std::string(key) + "\"");
        }
        if (!member.is_string()) throw Ember::FormatException("Player setting \"NameSalt\" must be a text");
        salt = std::string(member.as_string());
    }
    return salt;
}

}  // namespace

void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
    using Kind = Platform::HeadlessEngine::ConsoleKind;
    out << (kind == Kind::Warning ? "warning: " : kind == Kind::Error ? "error: " : "") << text << "\n";
}

ClientSettings ReadClientSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    std::error_code ec;
    if (!in || !std::filesystem::is_regular_file(file, ec) || !(text << in.rdbuf())) {
        throw Ember::InvalidOperationException("cannot read the settings file " + file.string());
    }
    boost::system::error_code parseError;
    const auto json = boost::json::parse(text.str(), parseError);
    if (parseError) {
        throw Ember::FormatException(file.string() + ": not JSON: " + parseError.message());
    }
    if (!json.is_object()) {
        throw Ember::FormatException(file.string() + ": the settings must be a JSON object");
    }
    ClientSettings settings;
    for (const auto& [key, value] : json.as_object()) {
        if (key != kPlatformMember && key != kPlayerMember && key != kSaveFixtureMember) {
            throw Ember::FormatException(file.string() + ": unknown member \"" + std::string(key) + "\"");
        }
        try {
            if (key == kPlatformMember) {
                settings.Platform = Platform::PlatformSettings::FromJson(value);
            } else if (key == kSaveFixtureMember) {
                if (!value.is_string() ||
                    !IsPlainName(std::string_view(value.as_string().data(), value.as_string().size()))) {
                    throw Ember::FormatException("\"saveFixture\" must be the plain name of a folder");
                }
                settings.SaveFixture = std::string(value.as_string());
                settings.SaveFixtureSections = ReadSaveFixture(file.parent_path() / *settings.SaveFixture);
            } else {
                settings.NameSalt = ReadPlayerSettings(value);
            }
        } catch (const Ember::Exception& e) {
            throw Ember::FormatException(file.string() + ": " + e.what());
        }
    }
    return settings;
}

int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err, const ClientSetUp& setUp) {
    auto settings = std::make_shared<Platform::PlatformSettings>();
    if (options.Settings) {
        try {
            ClientSettings read = ReadClientSettings(*options.Settings);
            // Checked before anything runs; the message never quotes the salt.
            if (read.NameSalt) Client::SecurityHelper::SetNameSalt(*read.NameSalt);
            *settings = std::move(read.Platform);
        } catch (const std::exception& e) {
            err << "ember: " << e.what() << "\n";
            return 2;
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
        ~Restore() {
            Platform::EventSystem::Install(std::move(events));
            Platform::Input::Install(std::move(input));
            Platform::Engine::Install(std::move(engine));
            Platform::PlatformSettings::Install(std::move(settings));
        }
    } restore;
    restore.settings = Platform::PlatformSettings::Install(settings);
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    restore.engine = Platform::Engine::Install(engine);
    auto input = std::make_shared<Platform::Input>();
    input->Schedule(std::move(script));
    restore.input = Platform::Input::Install(input);
    restore.events = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    Client::Tasks::EngineTaskPump taskPump(engine);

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
    Platform::CreateRootCanvas("Canvas");
    if (setUp) {
        setUp(*engine);
    }
    for (int32_t frame = 0; frame < options.Frames; ++frame) {
        engine->RunFrame(options.Dt);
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
    std::lock_guard lock(*printLock);
    out << "client: " << options.Frames << " frames\n";
    return 0;
}

}  // namespace Ember
