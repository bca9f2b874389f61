/*
 * Installs a headless engine and application paths process-wide, then commits the "configs" folder
 * through the Globals singleton and walks the result. The engine and paths go in first, so the
 * client code finds them when it runs. Whatever is thrown from the commit onwards becomes a line
 * on err and a false return.
 */
#include "ConfigCommit.h"

#include <memory>
#include <string>

#include "ClientRunJob.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "client/util/Localization.h"
#include "config/ConfigManagerGenerated.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Ember {

bool CommitPackagedConfigs(const std::filesystem::path& packageDir, const std::filesystem::path& persistentDir,
                           std::ostream& out, std::ostream& err) {
    using Model::Configs::ConfigManagerGenerated;
    using Model::Configs::ConfigPropertyKind;
    // The headless engine, with its console also written to out (the sink runs under the
    // console's lock, so lines from other threads do not mix).
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    engine->SetConsoleSink([&out](Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
        PrintConsoleLine(out, kind, text);
    });
    Platform::Engine::Install(engine);
    Platform::ApplicationPaths paths;
    paths.PersistentDataPath = persistentDir;
    paths.StreamingAssetsPath = packageDir;
    // The data path is the package folder's parent: for "app/assets" it is "app".
    paths.DataPath = packageDir.parent_path();
    Platform::Application::Install(paths);

    const std::string folder = "configs";
    try {
        auto& globals = Client::Globals::Instance();
        globals.Commit(folder);
        globals.ConfigPrewarmer()->StartPrewarmConfigs();
        // The walk is collected inside the try, so a failure raised here is reported before any
        // summary is printed.
        globals.ConfigPrewarmer()->StopPrewarmConfigsAsync()->Get();

        size_t tables = 0, composites = 0;
        for (const auto& property : ConfigManagerGenerated::Properties()) {
            // The conditional picks which counter to increment: two plain properties and one
            // composite give tables 2, composites 1.
            ++(property.Kind == ConfigPropertyKind::Composite ? composites : tables);
        }
        out << Ember::Format(Client::Localization::Get("run_summary"), folder, tables, composites,
                             Client::Localization::CurrentLanguage())
            << "\n";
        return true;
    } catch (...) {
        // The catch takes every type, so the text comes from the current exception, not from a
        // std::exception reference.
        err << "config commit failed: " << Ember::ExceptionMessage(std::current_exception()) << "\n";
        return false;
    }
}

}  // namespace Ember
