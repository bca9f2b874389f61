#pragma once
// The bundled game tables read by the real config manager, the tower rows pointed at them and
// the mode's documents read from the source tree's data folder, for the life of the object.

#include <memory>

namespace Model::Configs {
class IConfigManager;
}

namespace BrambleSiege::Testing {

class BundledGameData {
public:
    BundledGameData();
    ~BundledGameData();
    Model::Configs::IConfigManager& Configs();
    std::shared_ptr<Model::Configs::IConfigManager> Shared();

private:
    std::shared_ptr<Model::Configs::IConfigManager> manager_;
};

}  // namespace BrambleSiege::Testing
