#pragma once
// Shows one instantiated template at a time under a root: each row key is instantiated once,
// and switching back to a key shows the same instance again. The cache never destroys them.

#include <map>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/IVurevadTemplateCacheSource.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"

namespace Client {

template <typename T>
class VurevadTemplateCache {
public:
    explicit VurevadTemplateCache(IVurevadTemplateCacheSource& cacheSource) : cacheSource_(&cacheSource) {}

    // The T now shown. A copy without a T is cached empty and fails here, now and later.
    std::shared_ptr<T> SetOnRoot(const Model::Configs::ResourceBundleTemplateConfig* config, Platform::SceneNode* root) {
        if (!config) throw Ember::ArgumentNullException("config");
        auto engine = Platform::Engine::Current();
        auto it = internalCache_.find(config->Key());
        if (it == internalCache_.end()) {
            const auto original = cacheSource_->LoadSceneNode(config);
            if (!original) {
                throw Ember::NullReferenceException(
                    Ember::Format("Template of `{0}` was not found", config->Key()));
            }
            it = internalCache_.emplace(config->Key(), Detail::FirstComponent<T>(engine->Instantiate(*original, root)))
                     .first;
        }
        if (auto* shown = Detail::NodeOf(activeInstance_)) {
            engine->SetActive(*shown, false);
        }
        activeInstance_ = it->second;
        auto* node = Detail::NodeOf(activeInstance_);
        if (!node) {
            throw Ember::NullReferenceException(
                Ember::Format("Template of `{0}` has no component {1}", config->Key(), Detail::ShortName<T>()));
        }
        engine->SetActive(*node, true);
        engine->SetParent(*node, root, true);
        return activeInstance_;
    }

    int32_t CachedCount() const { return static_cast<int32_t>(internalCache_.size()); }

private:
    IVurevadTemplateCacheSource* cacheSource_;
    std::map<std::string, std::shared_ptr<T>, std::less<>> internalCache_;
    std::shared_ptr<T> activeInstance_;
};

}  // namespace Client
