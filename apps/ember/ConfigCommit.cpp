#include "ConfigCommit.h"

#include <memory>
#include <mutex>
#include <string>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "client/ui/framework/Localization.h"
#include "config/ConfigManagerGenerated.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Ember {
namespace {

// The headless engine, with its console also written to a stream (from any thread).
class PrintingEngine final : public Platform::HeadlessEngine {
public:
    explicit PrintingEngine(std::ostream& out) : out_(out) {}
    void Log(std::string_view message) override {
        HeadlessEngine::Log(message);
        Print("", message);
    }
    void LogWarning(std::string_view message) override {
        HeadlessEngine::LogWarning(message);
        Print("warning: ", message);
    }
    void LogError(std::string_view message) override {
        HeadlessEngine::LogError(message);
        Print("error: ", message);
    }

private:
    void Print(std::string_view prefix, std::string_view message) {
        std::lock_guard lock(mutex_);
        out_ << prefix << message << "\n";
    }
    std::ostream& out_;
    std::mutex mutex_;
};

}  // namespace

bool CommitPackagedConfigs(const std::filesystem::path& packageDir, const std::filesystem::path& persistentDir,
                           std::ostream& out) {
    using Model::Configs::ConfigManagerGenerated;
    using Model::Configs::ConfigPropertyKind;
    Platform::Engine::Install(std::make_shared<PrintingEngine>(out));
    Platform::ApplicationPaths paths;
    paths.PersistentDataPath = persistentDir;
    paths.StreamingAssetsPath = packageDir;
    paths.DataPath = packageDir.parent_path();
    Platform::Application::Install(paths);

    const std::string folder = "configs";
    try {
        auto& globals = Client::Globals::Instance();
        globals.Commit(folder);
        globals.ConfigPrewarmer()->StartPrewarmConfigs();
        globals.ConfigPrewarmer()->StopPrewarmConfigsAsync()->Get();

        size_t tables = 0, composites = 0;
        for (const auto& property : ConfigManagerGenerated::Properties()) {
            ++(property.Kind == ConfigPropertyKind::Composite ? composites : tables);
        }
        out << Ember::Format(Client::Localization::Get("run_summary"), folder, tables, composites,
                             Client::Localization::CurrentLanguage())
            << "\n";
        return true;
    } catch (...) {
        out << "config commit failed: " << Ember::ExceptionText(std::current_exception()) << "\n";
        return false;
    }
}

}  // namespace Ember
