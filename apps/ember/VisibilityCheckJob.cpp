/*
 * Parses the arguments of `ember visibility-check` and runs the formations check on a headless
 * engine. The argument parser fills a VisibilityCheckOptions and hands it to RunVisibilityCheck,
 * which can also be called directly with the extra hooks in that struct. The run swaps
 * process-wide state (platform settings, engine, application paths, asset bundles) for its own,
 * loads the checker scene and drives its checker component. A local guard puts the earlier state
 * back when the function returns, so callers must not rely on those globals or on the service
 * registry from another thread meanwhile.
 */
#include "VisibilityCheckJob.h"

#include "InstallFolders.h"
#include "tools/battle_run/ClientBattleRun.h"

#include <exception>
#include <ostream>

#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/scene/TextureBakerData.h"
#include "client/battle/views/UnitView.h"
#include "client/config/Globals.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/FormationAssets.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/DependenciesSettings.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/FormationsVisibilityChecker.h"

namespace Ember {

namespace {

// A plain name: one folder under the persistent data folder, never a path that leaves it.
bool IsPlainName(const std::string& name) {
    // Joined to the persistent folder, an empty name or "." would mean that folder itself and ".."
    // its parent, and the output folder is cleared.
    if (name.empty() || name == "." || name == "..") return false;
    // Both separators are refused whatever the platform, so "a/b" and "a\b" fail alike. An
    // embedded NUL is refused too, since a system call would end the name there.
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

void PrintVisibilityCheckUsage(std::ostream& out) {
    out << "usage: ember visibility-check [--out NAME] [--package DIR] [--persistent DIR]\n"
           "  Checks that every battle camera set-up of the checker scene (data/templates/dev/\n"
           "  FormationsVisibilityChecker.json) shows each enemy formation of the formation storage at\n"
           "  every test screen size. Prints one line per check, then the formations that failed, and\n"
           "  writes one picture per check into the folder NAME (a plain name, default\n"
           "  FormationsVisibilityScreens) of the persistent data folder, which it clears first.\n";
}

// Reads left to right: a repeated option keeps its last value, and a help flag ends the job at
// once with 0, whatever came before it.
int RunVisibilityCheckJob(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    VisibilityCheckOptions options;
    const auto& programDir = ProgramFolder();
    options.PackageDir = programDir / "package";
    options.PersistentDir = programDir / "persistent";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            PrintVisibilityCheckUsage(out);
            return 0;
        }
        // The value is taken as it stands, even if it looks like an option. With {"--out",
        // "shots"}, i goes from 0 to 1 here and the loop ends at 2. An option that comes last has
        // no value and falls through to the unknown-argument error.
        if ((arg == "--out" || arg == "--package" || arg == "--persistent") && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (arg == "--out") options.Out = value;
            else if (arg == "--package") options.PackageDir = value;
            else options.PersistentDir = value;
            continue;
        }
        err << "ember: visibility-check: unknown argument '" << Excerpt(arg) << "'\n";
        PrintVisibilityCheckUsage(err);
        return 2;
    }
    return RunVisibilityCheck(options, out, err);
}

int RunVisibilityCheck(const VisibilityCheckOptions& options, std::ostream& out, std::ostream& err) {
    // Tested before anything is installed, so a refused name leaves the process state and the disk
    // alone.
    if (!IsPlainName(options.Out)) {
        err << "ember: visibility-check: --out needs a plain folder name, not '" << Excerpt(options.Out) << "'\n";
        return 2;
    }
    // Keeps what each Install call returns and installs it again on leaving. It is declared
    // outside the try block, so the scene's local handles are gone before its destructor runs, on
    // success and on failure.
    struct Restore {
        std::shared_ptr<const Platform::PlatformSettings> settings;
        std::shared_ptr<Platform::IEngine> engine;
        Platform::ApplicationPaths paths;
        std::shared_ptr<Platform::AssetBundles> bundles;
        ~Restore() {
            // The services are wiped first, while the run's engine, paths and bundles are still in
            // place; then the installs are undone in reverse order.
            Client::ServiceLocator::Instance().Wipe();
            Platform::AssetBundles::Install(std::move(bundles));
            Platform::Application::Install(std::move(paths));
            Platform::Engine::Install(std::move(engine));
            Platform::PlatformSettings::Install(std::move(settings));
        }
    } restore;
    restore.settings = Platform::PlatformSettings::Install(std::make_shared<Platform::PlatformSettings>());
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    // Only the Log kind goes to out; the other kinds go to err. The streams are captured by
    // reference, so they must outlive the engine's use of this sink.
    engine->SetConsoleSink([&out, &err](Platform::HeadlessEngine::ConsoleKind kind, std::string_view text) {
        (kind == Platform::HeadlessEngine::ConsoleKind::Log ? out : err) << text << "\n";
    });
    restore.engine = Platform::Engine::Install(engine);
    Platform::ApplicationPaths paths;
    paths.PersistentDataPath = options.PersistentDir;
    paths.StreamingAssetsPath = options.PackageDir;
    paths.DataPath = options.PersistentDir;
    restore.paths = Platform::Application::Install(paths);
    try {
        // The unit, hero and location templates and the icons come from these bundles.
        restore.bundles = InstallUnitBundles(InstalledDataFolder(), {"troops", "heroes", "icons", "locations"});
        // Types are registered before the scene is loaded and instantiated, because the scene
        // carries components of these types, such as the checker fetched below.
        Platform::RegisterPlatformAssetTypes();
        Platform::RegisterPlatformSceneComponentTypes();
        Client::Entry::RegisterAssetTypes();
        Client::RegisterViewTypes();
        Client::RegisterEffectTypes();
        Client::RegisterSceneEffectTypes();
        Client::RegisterLocationTypes();
        DevTools::RegisterDevToolTypes();
        DevTools::RegisterFormationsVisibilityTypes();

        auto scene = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("dev/FormationsVisibilityChecker"));
        // The cast gives null both for a missing resource and for one that is not a node template,
        // so both end here.
        if (!scene) throw InvalidOperationException("The checker scene dev/FormationsVisibilityChecker is missing");
        auto& node = engine->Instantiate(*scene);
        auto checker = node.GetComponent<DevTools::FormationsVisibilityChecker>();
        if (!checker) throw InvalidOperationException("The checker scene has no checker");
        checker->outputFolder_ = options.PersistentDir / options.Out;
        checker->cameraSettings_ = Client::CameraSettings::Create();
        if (options.Formations) {
            // The lambda owns a copy of the list and returns a reference to that copy, not a new
            // vector per call. A list that is set but empty still replaces the stored formations.
            auto formations = *options.Formations;
            checker->formations_ = [formations]() -> const auto& { return formations; };
        }
        // Comes after the other assignments, so the hook can override the folder, camera settings
        // and formations set above.
        if (options.Adjust) options.Adjust(*checker);
        // The same checker serves each run. With Runs at 0 or below nothing is calculated, yet the
        // summary line is still printed.
        for (int32_t run = 0; run < options.Runs; ++run) checker->StartCalculate();
        out << "visibility-check: " << checker->AllInvalidEnemyFormations().size() << " formations failed\n";
        // Failed formations do not change the status: a run that prints "3 formations failed"
        // still returns 0.
        return 0;
    } catch (...) {
        // Catches exceptions of any type, so the message is taken from the current exception
        // rather than from a typed reference.
        err << "ember: visibility-check: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
}

}  // namespace Ember
