#pragma once
// The steps of the card-draw cut-scene. Each does one thing to the scene (a timeline, a card, a
// light, a wait for a tap or for the claim button) and says when the queue may move on. "Now"
// is the engine's game time, so a raised time speed hurries every timed step. A tap is this
// frame's any-key-down while no key was down in the frame before; a tap-watching step samples
// the key in Play, so the tap that ended the step before never counts for it. Main thread only.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Task.h"
#include "client/features/gacha/GachaDropBuilder.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UILobbyElements.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Mesh.h"

namespace Model::Configs {
class HeroConfig;
class ResourceBundleTemplateConfig;
}  // namespace Model::Configs

namespace Platform {
class PlayableDirector;
class Sprite;
}  // namespace Platform

namespace Client {

class GachaChestTroopsSceneDefinition;
struct GachaChestDefinition;
class GachaSceneDefinition;
class IGachaSceneNodeResolver;

// One step of a cut-scene; a whole sequence is one as well. Dispose may come twice.
class IGachaEntryController {
public:
    virtual ~IGachaEntryController();
    virtual void Play() = 0;
    virtual bool IsFinished() const = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

// The hero models the loading steps made, in the order they came.
class GachaHeroInstances {
public:
    // Null when the hero has no model here.
    Platform::SceneNode* Find(const Model::Configs::HeroConfig* hero) const;
    bool Contains(const Model::Configs::HeroConfig* hero) const;
    void Add(const Model::Configs::HeroConfig* hero, Platform::NodeHandle model);
    // Destroys every model and forgets them.
    void DestroyAll();
    size_t Count() const { return models_.size(); }

private:
    std::vector<std::pair<const Model::Configs::HeroConfig*, Platform::NodeHandle>> models_;
};

// The troop chests the loading steps made, by template key. A key whose load failed is kept
// without an object, so the steps that show it know to skip it.
class GachaInstanceRegistry {
public:
    struct Entry {
        std::string Key;
        Platform::NodeHandle Object;
        bool Failed = false;
    };

    const Entry* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    void Register(const std::string& key, Platform::NodeHandle object);
    void RegisterFailed(const std::string& key);
    const std::vector<Entry>& Entries() const { return entries_; }
    // Destroys every object and forgets them.
    void DestroyAll();

private:
    std::vector<Entry> entries_;
};

// Taps as the steps count them.
class GachaTapWatch {
public:
    // Remembers whether a key is down right now.
    void Sample();
    // True on a key down while none was down in the frame before; then remembers this frame.
    bool Tapped();

private:
    bool wasDown_ = false;
};

class GachaClearSceneController final : public IGachaEntryController {
public:
    GachaClearSceneController(GachaSceneDefinition& definition, GachaInstanceRegistry& registry);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    GachaSceneDefinition& definition_;
    GachaInstanceRegistry& registry_;
};

class GachaLoadTemplateHero final : public IGachaEntryController {
public:
    GachaLoadTemplateHero(GachaDropBuilder::Hero entry, IGachaHeroInfoResolver& resolver,
                          Platform::NodeHandle container, GachaHeroInstances& instances);
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override {}

private:
    GachaDropBuilder::Hero entry_;
    IGachaHeroInfoResolver& resolver_;
    Platform::NodeHandle container_;
    GachaHeroInstances& instances_;
    std::optional<Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>>> task_;
    bool failed_ = false;
};

class GachaActivatorController final : public IGachaEntryController {
public:
    GachaActivatorController(Platform::NodeHandle target, bool active);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    Platform::NodeHandle target_;
    bool active_;
};

class GachaActivatorHeroController final : public IGachaEntryController {
public:
    GachaActivatorHeroController(const Model::Configs::HeroConfig* hero, GachaHeroInstances& instances, bool active);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    const Model::Configs::HeroConfig* hero_;
    GachaHeroInstances& instances_;
    bool active_;
};

class GachaAmbientLightController final : public IGachaEntryController {
public:
    explicit GachaAmbientLightController(Platform::Color32 color);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    Platform::Color32 color_;
};

class GachaAudioController final : public IGachaEntryController {
public:
    GachaAudioController(GachaSceneDefinition& definition, std::shared_ptr<const Platform::Clip> clip);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    GachaSceneDefinition& definition_;
    std::shared_ptr<const Platform::Clip> clip_;
};

class GachaRemainingController final : public IGachaEntryController {
public:
    GachaRemainingController(Platform::NodeHandle badge, int32_t count, UIRemaining::Style style);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    Platform::NodeHandle badge_;
    int32_t count_;
    UIRemaining::Style style_;
};

class GachaTimelineCarelessController final : public IGachaEntryController {
public:
    explicit GachaTimelineCarelessController(std::weak_ptr<Platform::PlayableDirector> timeline);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    std::weak_ptr<Platform::PlayableDirector> timeline_;
};

class GachaTimelineController final : public IGachaEntryController {
public:
    explicit GachaTimelineController(std::weak_ptr<Platform::PlayableDirector> timeline);
    void Play() override;
    bool IsFinished() const override;
    void Update() override {}
    void Dispose() override;

private:
    std::weak_ptr<Platform::PlayableDirector> timeline_;
    // Before Play, or when it failed, the step counts as long over.
    float start_ = std::numeric_limits<float>::lowest();
    float duration_ = 0.0f;
};

class GachaDestroyChildrenController final : public IGachaEntryController {
public:
    explicit GachaDestroyChildrenController(Platform::NodeHandle root);
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override {}

private:
    Platform::NodeHandle root_;
};

class GachaTroopsInfoController final : public IGachaEntryController {
public:
    GachaTroopsInfoController(GachaSceneDefinition& definition, GachaDropBuilder::Troop troop,
                              IGachaTroopsInfoResolver& resolver);
    void Play() override;
    bool IsFinished() const override { return filled_; }
    void Update() override;
    void Dispose() override {}

private:
    void Fill(std::shared_ptr<const Platform::Sprite> icon);

    GachaSceneDefinition& definition_;
    GachaDropBuilder::Troop troop_;
    IGachaTroopsInfoResolver& resolver_;
    std::optional<Tasks::Task<std::shared_ptr<const Platform::Sprite>>> task_;
    bool filled_ = false;
};

// The troop card reveal of a drop of several items: the first tap hurries the reveal (time
// speed 3), a tap after it moves on.
class GachaSpawnTroopsController final : public IGachaEntryController {
public:
    GachaSpawnTroopsController(GachaSceneDefinition& definition, GachaDropBuilder::Troop troop,
                               IGachaTroopsInfoResolver& resolver);
    ~GachaSpawnTroopsController() override;
    void Play() override;
    bool IsFinished() const override { return finished_; }
    void Update() override;
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    GachaDropBuilder::Troop troop_;
    IGachaTroopsInfoResolver& resolver_;
    bool animationDone_ = false;
    bool finished_ = false;
    std::weak_ptr<Platform::PlayableDirector> starTimeline_;
    Platform::SequenceHandle sequence_;
    GachaTapWatch taps_;
};

// A claim button subscription that ends with the step.
class GachaClaimWatch {
public:
    void Subscribe(const Platform::NodeHandle& button);
    void Unsubscribe();
    bool Clicked() const { return clicked_ || (token_ && *token_); }

private:
    std::shared_ptr<bool> token_;
    bool clicked_ = false;
};

class GachaSpawnTroopsClaimController final : public IGachaEntryController {
public:
    GachaSpawnTroopsClaimController(GachaSceneDefinition& definition, GachaDropBuilder::Troop troop, int32_t count,
                                    IGachaTroopsInfoResolver& resolver);
    ~GachaSpawnTroopsClaimController() override;
    void Play() override;
    bool IsFinished() const override { return claim_.Clicked(); }
    void Update() override {}
    void Dispose() override;

private:
    void ShowCount();

    GachaSceneDefinition& definition_;
    GachaDropBuilder::Troop troop_;
    int32_t count_;
    IGachaTroopsInfoResolver& resolver_;
    std::weak_ptr<Platform::PlayableDirector> starTimeline_;
    Platform::SequenceHandle sequence_;
    GachaClaimWatch claim_;
};

// Fills the hero overlay; it is also the data source of the overlay's progress bar.
class GachaHeroInfoController final : public IGachaEntryController, public IUIProgressLevelDataSource {
public:
    GachaHeroInfoController(GachaSceneDefinition& definition, GachaDropBuilder::Hero entry,
                            IGachaHeroInfoResolver& resolver);
    ~GachaHeroInfoController() override;
    void Play() override;
    bool IsFinished() const override { return true; }
    void Update() override {}
    void Dispose() override;

    int32_t Level(int32_t experience) override;
    std::pair<int32_t, int32_t> Bounds(int32_t level) override;
    bool IsUpgradeAvailable(int32_t experience) override;
    bool IsMaxLevel() override;

private:
    void ReleaseProgress();

    GachaSceneDefinition& definition_;
    GachaDropBuilder::Hero entry_;
    IGachaHeroInfoResolver& resolver_;
    std::weak_ptr<UIHeroProgressLevel> progress_;
};

class GachaSpawnHeroController final : public IGachaEntryController {
public:
    GachaSpawnHeroController(GachaSceneDefinition& definition, GachaDropBuilder::Hero entry,
                             IGachaHeroInfoResolver& resolver);
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    GachaDropBuilder::Hero entry_;
    IGachaHeroInfoResolver& resolver_;
    float start_ = 0.0f;
    float finish_ = 0.0f;
    bool tapped_ = false;
    GachaTapWatch taps_;
};

class GachaSpawnHeroClaimController final : public IGachaEntryController {
public:
    GachaSpawnHeroClaimController(GachaSceneDefinition& definition, GachaDropBuilder::Hero entry,
                                  IGachaHeroInfoResolver& resolver);
    ~GachaSpawnHeroClaimController() override;
    void Play() override;
    bool IsFinished() const override { return claim_.Clicked(); }
    void Update() override {}
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    GachaDropBuilder::Hero entry_;
    IGachaHeroInfoResolver& resolver_;
    Platform::SequenceHandle sequence_;
    GachaClaimWatch claim_;
};

// A chest comes up and waits for a tap: one within 0.2 s of the start ends it 0.2 s after the
// start, a later one at once; the tap hint shows from 2 s on.
class GachaEntryChestSpawnController final : public IGachaEntryController {
public:
    GachaEntryChestSpawnController(GachaSceneDefinition& definition, const GachaChestDefinition& chest);
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    const GachaChestDefinition& chest_;
    float start_ = 0.0f;
    float finish_ = std::numeric_limits<float>::max();
    GachaTapWatch taps_;
};

class GachaEntryChestOpenController final : public IGachaEntryController {
public:
    GachaEntryChestOpenController(GachaSceneDefinition& definition, bool heroChest);
    void Play() override;
    bool IsFinished() const override;
    void Update() override {}
    void Dispose() override {}

private:
    GachaSceneDefinition& definition_;
    bool heroChest_;
    float cooldown_;
    float finish_ = std::numeric_limits<float>::lowest();
};

class GachaChestTroopsLoadController final : public IGachaEntryController {
public:
    GachaChestTroopsLoadController(IGachaSceneNodeResolver& resolver,
                                   const Model::Configs::ResourceBundleTemplateConfig& templateRow,
                                   Platform::NodeHandle parent, GachaInstanceRegistry& registry);
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override {}

private:
    IGachaSceneNodeResolver& resolver_;
    const Model::Configs::ResourceBundleTemplateConfig& templateRow_;
    Platform::NodeHandle parent_;
    GachaInstanceRegistry& registry_;
    std::optional<Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>>> task_;
};

class GachaEntryChestTroopsSpawnController final : public IGachaEntryController {
public:
    GachaEntryChestTroopsSpawnController(GachaSceneDefinition& definition, GachaInstanceRegistry& registry,
                                         std::string key);
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    GachaInstanceRegistry& registry_;
    std::string key_;
    float start_ = 0.0f;
    float finish_ = std::numeric_limits<float>::max();
    GachaTapWatch taps_;
};

class GachaChestTroopsOpenController final : public IGachaEntryController {
public:
    GachaChestTroopsOpenController(GachaInstanceRegistry& registry, std::string key);
    void Play() override;
    bool IsFinished() const override;
    void Update() override {}
    void Dispose() override {}

private:
    GachaInstanceRegistry& registry_;
    std::string key_;
    float finish_ = std::numeric_limits<float>::lowest();
};

// Destroys every child of the root, the first or the last child first.
void DestroyChildren(const Platform::NodeHandle& root, bool lastFirst);

// The registered object of the key and its troop chest part; a key never registered, or an
// object without the part, fails with an invalid-argument error. Null for a key whose load
// failed.
std::shared_ptr<GachaChestTroopsSceneDefinition> FindRegisteredChest(const GachaInstanceRegistry& registry,
                                                                     const std::string& key,
                                                                     Platform::SceneNode*& object);

}  // namespace Client
