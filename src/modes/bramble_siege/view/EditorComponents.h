#pragma once
// The authoring side of a level document: one EditorTowerPlacement per tower node, which shows
// the model of its node's type, level and side, and one EditorConnection per road, which turns
// its editable form into the level graph's spline and back. The game never makes them; the
// editor runs them outside play mode too.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/TypeName.h"
#include "modes/bramble_siege/model/BrambleGraph.h"
#include "modes/bramble_siege/model/Spline.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class IAssetDeliveryApi;
}
namespace Model::Configs {
class IBsTower;
class IConfigManager;
}  // namespace Model::Configs

namespace BrambleSiege {

class TowerView;

// Marks an object that exists only for display: never saved with the scene or a build, and
// not unloaded with unreferenced assets.
class EditorNeverSaved final : public Platform::Component {
public:
    EditorNeverSaved();
    ~EditorNeverSaved() override;
    static const Platform::SerializedMembers<EditorNeverSaved>& Serialized();
};

class EditorTowerPlacement final : public Platform::Component {
public:
    using TowerLevels = std::map<int32_t, const Model::Configs::IBsTower*>;

    EditorTowerPlacement();
    ~EditorTowerPlacement() override;

    // The node's data; none leaves the placement without a preview.
    std::optional<Gameplay::Data::BrambleNodeMeta> Meta;
    int32_t Id = 0;

    // The cached row for the tower type and level, or none.
    static const Model::Configs::IBsTower* GetTowerConfig(const std::optional<std::string>& type, int32_t level);
    static void EnsureCache();
    // Where the cache reads the rows and the previews their models (tools and tests); either
    // left empty is made as the editor makes it. Setting one drops the cache.
    static void SetSources(std::shared_ptr<Model::Configs::IConfigManager> configs,
                           std::shared_ptr<Client::IAssetDeliveryApi> assets);

    const Model::Configs::IBsTower* PreviewRow() const { return row_; }
    const std::shared_ptr<TowerView>& Preview() const { return preview_; }

    static const Platform::SerializedMembers<EditorTowerPlacement>& Serialized();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DestroyPreview();

    const Model::Configs::IBsTower* row_ = nullptr;
    std::shared_ptr<TowerView> preview_;
};

class EditorConnection final : public Platform::Component {
public:
    EditorConnection();
    ~EditorConnection() override;

    Gameplay::Data::SplineType SplineType = Gameplay::Data::SplineType::Linear;
    std::weak_ptr<EditorTowerPlacement> Source;
    Platform::Vector3 OutOffset;
    Platform::Vector3 TangentOut;
    // The level graph keeps knots as values, so the spline made from these holds equal knots.
    std::vector<Gameplay::Data::SplineKnot> MiddleKnots;
    Platform::Vector3 InOffset;
    Platform::Vector3 TangentIn;
    std::weak_ptr<EditorTowerPlacement> Target;
    // Computed; not shown in the inspector.
    float Length = 0.0f;

    Gameplay::Data::Spline CreateSpline() const;
    void LoadSpline(const Gameplay::Data::Spline& spline);
    // Unchanged without both ends.
    void CalcLength();
    std::string ToString() const;

    static const Platform::SerializedMembers<EditorConnection>& Serialized();
};

void RegisterBrambleSiegeEditorTypes();

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::EditorNeverSaved, "BrambleSiege.EditorNeverSaved")
EMBER_TYPE_NAME(BrambleSiege::EditorTowerPlacement, "BrambleSiege.EditorTowerPlacement")
EMBER_TYPE_NAME(BrambleSiege::EditorConnection, "BrambleSiege.EditorConnection")
