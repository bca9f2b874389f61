#pragma once

#include <memory>

#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Resource.h"

namespace Client {

// Where a template cache takes the template a row names.
class IVurevadTemplateCacheSource {
public:
    virtual ~IVurevadTemplateCacheSource() = default;
    virtual std::shared_ptr<const Platform::NodeTemplate> LoadSceneNode(
        const Model::Configs::ResourceBundleTemplateConfig* config) = 0;
};

}  // namespace Client
