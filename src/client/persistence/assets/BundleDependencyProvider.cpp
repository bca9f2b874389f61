/*
 * Answers which bundles a given bundle depends on, from a JSON list in the built-in resources. The
 * first request loads and parses the list, and later ones only look names up in the kept copy.
 * Malformed content throws, while a bundle that is absent from the list only causes a warning.
 */
#include "client/persistence/assets/BundleDependencyProvider.h"

#include <boost/json.hpp>

#include "base/Format.h"
#include "base/JsonText.h"
#include "client/core/LogManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Log() {
    static const std::shared_ptr<ILog> log = LogManager::GetLogger<BundleDependencyProvider>();
    return log;
}

// Adds the resource path to each parse error, so the message tells which resource was at fault.
[[noreturn]] void Bad(std::string_view why) {
    throw Ember::FormatException(Ember::Format("Resource `{0}` is not a bundle dependency list: {1}",
                                               BundleDependenciesUtils::GetDependenciesResourcesPath(), why));
}

}  // namespace

AssetBundleDependencies AssetBundleDependencies::Parse(const std::string& text) {
    boost::json::value json;
    try {
        // A syntax error is rethrown through Bad, so it has the same form as the structural errors
        // below.
        json = Ember::ParseJson(text);
    } catch (const Ember::FormatException& e) {
        Bad(e.what());
    }
    const auto* document = json.if_object();
    // A root that isn't an object and a missing key both give null here and share one error.
    const auto* members = document ? document->if_contains("Dependencies") : nullptr;
    if (!members || !members->is_object()) Bad("no \"Dependencies\" object");
    AssetBundleDependencies result;
    for (const auto& [bundle, list] : members->as_object()) {
        if (!list.is_array()) Bad(Ember::Format("\"{0}\" is not a list", std::string_view(bundle)));
        std::vector<std::string> names;
        for (const auto& name : list.as_array()) {
            if (!name.is_string()) Bad(Ember::Format("\"{0}\" names a bundle with no text", std::string_view(bundle)));
            names.emplace_back(name.as_string());
        }
        result.Dependencies.emplace(std::string(bundle), std::move(names));
    }
    return result;
}

std::string BundleDependenciesUtils::GetDependenciesAbsolutePath() {
    // The extension is added here because the resource path has none.
    return (Platform::Application::DataPath() / "Resources" / (GetDependenciesResourcesPath() + ".json")).string();
}

std::vector<std::string> BundleDependencyProvider::GetDependenciesRecursive(const std::string& assetBundleName) {
    if (!assetBundleDependencies_) {
        const std::string path = BundleDependenciesUtils::GetDependenciesResourcesPath();
        // The cast gives null for a missing resource and also for one that isn't text, so both are
        // reported as not found.
        const auto text = std::dynamic_pointer_cast<const Platform::TextAsset>(
            Platform::Engine::Current()->LoadResource(path));
        if (!text) {
            throw Ember::Exception(Ember::Format("Resource `{0}` was not found", path));
        }
        // Assigned only once parsing succeeds; after an exception the member is still empty and
        // the next request reads again.
        assetBundleDependencies_ = AssetBundleDependencies::Parse(text->Text);
    }
    if (const auto it = assetBundleDependencies_->Dependencies.find(assetBundleName);
        it != assetBundleDependencies_->Dependencies.end()) {
        // Returns the stored list as it stands, without following it further: with a listing b and
        // b listing c, asking for a gives just b.
        return it->second;
    }
    // The caller gets an empty list, just as for a bundle listed with no dependencies; only the
    // log tells the two apart.
    Log()->Warning(Ember::Format("Could not get dependencies of bundle '{0}'", assetBundleName));
    return {};
}

}  // namespace Client
