#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/SceneNodeExtensions.h"
#include "client/core/SceneSingletonReplaceException.h"
#include "platform/Engine.h"

namespace Client {

// Marks a scene singleton whose node template lives elsewhere than under its type name:
// static constexpr SceneSingletonResourcePath ResourcePathMarker{"Scene/Tutorial/X"};
struct SceneSingletonResourcePath {
    constexpr explicit SceneSingletonResourcePath(const char* resourcesPath) : ResourcesPath(resourcesPath) {}
    const char* ResourcesPath;
};

template <typename T>
concept HasSceneSingletonResourcePath = requires {
    { T::ResourcePathMarker } -> std::convertible_to<SceneSingletonResourcePath>;
};

// A scene component of which one lives at a time, reached through Instance: found in the
// loaded scenes or made (from the template at its resource path, or as an empty node),
// and kept across scene loads. A second one reaching OnCreate is destroyed with an error.
// Main thread only. T derives from SceneSingleton<T> and names itself (Ember::HasTypeName).
template <typename T>
class SceneSingleton : public Platform::Component {
public:
    static bool HasInstance() { return Live() != nullptr; }

    // The instance, or null when none could be made (the console says why).
    static T* Instance() {
        if (T* live = Live()) {
            return live;
        }
        instance_ = FindInstance();
        if (T* live = Live()) {
            return live;
        }
        Platform::Engine::Current()->LogError(Ember::Format("GetInstance for {0} returned null!", Name()));
        return nullptr;
    }

    // Destroys the instance component at the end of the frame; its node stays.
    static void Wipe() {
        if (auto instance = instance_.lock(); instance && !instance->IsDestroyed()) {
            Platform::Engine::Current()->Destroy(*instance);
        }
    }

protected:
    SceneSingleton() = default;
    // For a singleton that takes the engine's per-frame calls.
    explicit SceneSingleton(Platform::ComponentUpdates updates) : Platform::Component(updates) {}

    void OnCreate() override {
        T* existing = Live();
        if (existing == nullptr) {
            instance_ = std::static_pointer_cast<T>(shared_from_this());
            Platform::Engine::Current()->DontDestroyOnLoad(*Node());
            return;
        }
        if (existing != this) {
            const auto path = SceneNodeExtensions::GetHierarchy(Node());
            Platform::Engine::Current()->Destroy(*Node());
            throw SceneSingletonReplaceException(Name(), path, SceneNodeExtensions::GetHierarchy(existing->Node()));
        }
    }

    void OnDestroy() override {
        // By identity: the object is being destroyed, so a liveness test would miss it.
        if (instance_.lock().get() == this) {
            instance_.reset();
        }
    }

private:
    static std::string_view Name() { return Ember::ShortTypeName<T>(); }

    static T* Live() {
        auto instance = instance_.lock();
        return instance && !instance->IsDestroyed() ? instance.get() : nullptr;
    }

    static std::string ResourcesPath() {
        if constexpr (HasSceneSingletonResourcePath<T>) {
            if (T::ResourcePathMarker.ResourcesPath != nullptr) {
                return T::ResourcePathMarker.ResourcesPath;
            }
        }
        return std::string(Name());
    }

    static std::shared_ptr<T> FindInstance() {
        auto engine = Platform::Engine::Current();
        if (!engine->IsPlaying()) {
            throw Ember::InvalidOperationException(
                Ember::Format("Can not create SceneSingleton<{0}> while not playing", Name()));
        }
        if (auto found = Platform::FindComponentOfType<T>(*engine)) {
            return found;
        }
        engine->Log(Ember::Format("Creating instance of {0}", Name()));
        const auto resource = engine->LoadResource(ResourcesPath());
        Platform::SceneNode* node = nullptr;
        std::shared_ptr<T> component;
        if (const auto* original = dynamic_cast<const Platform::NodeTemplate*>(resource.get())) {
            node = &engine->Instantiate(*original);
            component = node->GetComponent<T>();
        } else {
            node = &engine->CreateNode(std::string(Name()));
            component = std::make_shared<T>();
            engine->AddComponent(*node, component);
        }
        node->SetName(std::string(Name()));
        if (!component) {
            // A template without T: leave no orphan copy behind, so the next read retries cleanly.
            engine->Destroy(*node);
            return nullptr;
        }
        engine->DontDestroyOnLoad(*node);
        return component;
    }

    static inline std::weak_ptr<T> instance_;
};

}  // namespace Client
