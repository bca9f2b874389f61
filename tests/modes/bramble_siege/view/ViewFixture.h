#pragma once
// A headless engine over the shipped templates and the mode's bundle, a top-down main camera,
// a locator with the template service, the audio manager and the lifetime pool, tower and unit
// rows of our own, and battlefields built from small graphs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/JsonFixtureRegistry.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/BrambleGraph.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "support/HeadlessEngineFixture.h"

namespace Platform {
class AssetBundles;
class Camera;
class Clip;
}  // namespace Platform
namespace Client {
class AudioManager;
class UIManager;
}  // namespace Client

namespace BrambleSiege {
class TowerPlacement;
}

namespace BrambleSiege::Testing {

using Gameplay::Data::Battlefield;
using Gameplay::Data::Faction;
using Gameplay::Data::Tower;

struct TowerSpec {
    std::string type;  // "Barracks" (levels 1 to 3) or "Watch" (archers, levels 1 to 3, the last with a model of no archers)
    Faction faction;
    int32_t count;
    Platform::Vector3 position;
    int32_t level = 1;
};

class ViewFixture : public TestSupport::HeadlessEngineFixture {
protected:
    ViewFixture();
    ~ViewFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The game data the views read: the rows of this fixture unless a test brings others.
    virtual std::shared_ptr<Model::Configs::IConfigManager> MakeConfigs() { return rows_; }

    // The device's animation service over the shipped shared animation data, with the few
    // battle services it looks up.
    void RegisterAnimationService();

    // Towers 0..N-1 with straight roads both ways between the listed pairs, subscribed.
    Battlefield& MakeBattlefield(const std::vector<TowerSpec>& towers, const std::vector<std::pair<int, int>>& roads);
    Tower& TowerAt(int id) { return *battlefield_->Towers().Item(id); }
    // A group of "Footman" at the start of the road from `from` to `to`, not on the battlefield.
    std::shared_ptr<Gameplay::Data::BrambleSiegeUnit> MakeUnit(
        Faction faction, int from, int to,
        Gameplay::Data::UnitPositionOffset lane = Gameplay::Data::UnitPositionOffset::Middle);
    // A tower placement from its template, bound to the tower.
    std::shared_ptr<TowerPlacement> PlaceTower(int id);
    // Count units of the side arrive at the tower at once, as a group would.
    void Arrive(int id, Faction faction, int count);

    // A copy of a template of data/templates under the scene root.
    Platform::SceneNode& Instantiate(const std::string& path);
    template <typename C>
    std::shared_ptr<C> InstantiateWith(const std::string& path) {
        return Instantiate(path).GetComponent<C>();
    }

    // The screen point over a world point.
    Platform::Vector2 ScreenOf(Platform::Vector3 world) const;
    void TouchEvent(Platform::InputEvent::Kind kind, Platform::Vector2 at, int32_t finger = 0);

    // One-shot effects played on the shared source since the start, by clip name.
    int PlayedOnce(const std::string& clipName) const;
    // "LoadAsset <bundle> <asset>" calls so far for the asset.
    int BundleLoads(const std::string& asset) const;

    Client::AudioManager& Audio() { return *audio_; }
    Model::Configs::Testing::JsonFixtureRegistry& Rows() { return *rows_; }

    std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> rows_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    std::unique_ptr<Battlefield> battlefield_;
    std::shared_ptr<Platform::Camera> camera_;
    std::shared_ptr<Client::AudioManager> audio_;

private:
    struct Saves;
    struct Battle;
    struct Texts;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Client::UIManager> previousUi_;
    std::unique_ptr<Texts> texts_;
};

}  // namespace BrambleSiege::Testing
