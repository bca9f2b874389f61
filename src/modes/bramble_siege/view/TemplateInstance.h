#pragma once
// A copy of the template a config row names, under a parent, and its component of type T.

#include <memory>

#include "client/persistence/assets/BundlesTemplateService.h"
#include "platform/SceneNode.h"

namespace BrambleSiege {

std::shared_ptr<Platform::Component> InstantiateTemplate(Client::BundlesTemplateService& templates,
                                                         const Client::BundlesTemplateService::Config* row,
                                                         Platform::SceneNode& parent,
                                                         bool (*accepts)(const Platform::Component&));

// The service's own errors for a row without the component; a copy without one gives null.
template <Ember::HasTypeName T>
std::shared_ptr<T> InstantiateComponent(Client::BundlesTemplateService& templates,
                                        const Client::BundlesTemplateService::Config* row,
                                        Platform::SceneNode& parent) {
    templates.LoadComponent<T>(row);
    return std::static_pointer_cast<T>(InstantiateTemplate(
        templates, row, parent, [](const Platform::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}

}  // namespace BrambleSiege
