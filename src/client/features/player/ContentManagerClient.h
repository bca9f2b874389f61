#pragma once
// Marks a feature content as visited when its window opens.

#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
}

namespace Client {

class ContentManagerClient {
public:
    // Over the program's locator.
    static void Visit(const Model::Configs::ContentConfig& content);
    // One visit command for content not visited yet; nothing otherwise.
    static void Visit(Meta::Core::ServiceLocation::IServiceLocator& locator, const Model::Configs::ContentConfig& content);
};

}  // namespace Client
