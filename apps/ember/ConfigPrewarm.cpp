/*
 * Checks the bundled config tables in two passes: first that each non-composite table has its file
 * on disk, then that a config manager can walk them. The manager reads through file storage and
 * logs to out through a small locking logger. The second pass runs only if the first found nothing
 * missing, and its error is taken from the finished task.
 */
#include "ConfigPrewarm.h"

#include <memory>
#include <mutex>
#include <string>

#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"

namespace Ember {
namespace {

class StreamLogger final : public Meta::Managers::ILogger {
public:
    explicit StreamLogger(std::ostream& out) : out_(out) {}
    void LogError(const std::string& message) override { Write("error: " + message); }
    void Log(const std::string& message) override { Write(message); }
    void LogWarning(const std::string& message) override { Write("warning: " + message); }

private:
    // The lock covers text and line break together, so messages logged from several threads stay
    // whole lines.
    void Write(const std::string& line) {
        std::lock_guard lock(mutex_);
        out_ << line << "\n";
    }
    // Borrowed, not owned: the stream must outlive the logger.
    std::ostream& out_;
    std::mutex mutex_;
};

}  // namespace

bool PrewarmBundledConfigs(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    using Model::Configs::ConfigManagerGenerated;
    using Model::Configs::ConfigPropertyKind;
    const auto configs = dataDir / "configs";

    size_t tables = 0, composites = 0, missing = 0;
    for (const auto& property : ConfigManagerGenerated::Properties()) {
        // Composites are counted but not looked up, as no file is expected for them.
        if (property.Kind == ConfigPropertyKind::Composite) {
            ++composites;
            continue;
        }
        ++tables;
        // A table named "boss" is looked for at configs/common/boss.json.
        auto file = configs / "common" / (std::string(property.TableName) + ".json");
        if (!std::filesystem::is_regular_file(file)) {
            err << "  missing table file: " << file.string() << "\n";
            ++missing;
        }
    }
    // Checked after the loop, so one run lists every missing file.
    if (missing > 0) return false;

    auto storage = std::make_shared<Config::FileConfigStorage>(configs, std::make_shared<Config::CompletedPrewarmer>());
    auto manager = std::make_shared<Config::ConfigManager>(storage, nullptr, std::make_shared<StreamLogger>(out));
    manager->StartPrewarmConfigs();
    auto walk = manager->StopPrewarmConfigsAsync();
    // The wait comes first, so the exception is read from a completed walk.
    walk->Wait();
    if (auto error = walk->Exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            err << "config prewarm failed: " << e.what() << "\n";
        }
        return false;
    }
    out << tables << " tables, " << composites << " composite tables\n";
    return true;
}

}  // namespace Ember
