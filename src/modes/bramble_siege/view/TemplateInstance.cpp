/*
 * Loads the template a row names, copies it under the parent and returns the first component of
 * the copy that the caller's test accepts.
 */
#include "modes/bramble_siege/view/TemplateInstance.h"

#include "platform/Engine.h"

namespace BrambleSiege {

// The test is a plain function pointer, so a lambda passed here must capture nothing.
// InstantiateComponent passes a dynamic_cast check, which is what makes its static cast of the
// result valid.
std::shared_ptr<Platform::Component> InstantiateTemplate(Client::BundlesTemplateService& templates,
                                                         const Client::BundlesTemplateService::Config* row,
                                                         Platform::SceneNode& parent,
                                                         bool (*accepts)(const Platform::Component&)) {
    const auto original = templates.LoadSceneNode(row);
    if (!original) {
        return nullptr;
    }
    Platform::SceneNode& copy = Platform::Engine::Current()->Instantiate(*original, &parent);
    for (const auto& component : copy.Components()) {
        if (accepts(*component)) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace BrambleSiege
