#include "ScenarioRun.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <utility>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember::Testing {

namespace {

ScenarioRun Run(const std::string& name, const std::string& settingsName, int32_t frames, bool trace,
                std::function<void(int32_t)> afterFrame) {
    namespace fs = std::filesystem;
    const fs::path dump = fs::temp_directory_path() / ("ember-" + name + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Trace = trace;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + settingsName + ".settings.json";
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + name + ".jsonl";
    options.DumpUi = dump;
    options.AfterFrame = std::move(afterFrame);
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRun run;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return run;
}

}  // namespace

ScenarioRun RunScenario(const std::string& name, int32_t frames, bool trace, std::function<void(int32_t)> afterFrame) {
    return Run(name, name, frames, trace, std::move(afterFrame));
}

ScenarioRun RunScenario(const std::string& name, const std::string& settingsName, int32_t frames, bool trace,
                        std::function<void(int32_t)> afterFrame) {
    return Run(name, settingsName, frames, trace, std::move(afterFrame));
}

}  // namespace Ember::Testing
