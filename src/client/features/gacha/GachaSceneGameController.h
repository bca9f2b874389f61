#pragma once
// The card-draw cut-scene as a queue of steps: a chest comes up and opens, each card and hero
// is shown, and a drop of several items ends on a summary that waits for the claim button.
// Each step plays one of the scene's timelines and is done when that timeline has run its
// length. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Task.h"
#include "client/features/gacha/GachaDropBuilder.h"
#include "platform/Resource.h"

namespace Model::Configs {
class ResourceBundleTemplateConfig;
}

namespace Platform {
class PlayableDirector;
}

namespace Client {

class BundlesTemplateService;
class GachaSceneDefinition;

// One step of a cut-scene; a whole sequence is one as well.
class IGachaEntryController {
public:
    virtual ~IGachaEntryController();
    virtual void Play() = 0;
    virtual bool IsFinished() const = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

class IGachaSceneNodeResolver {
public:
    virtual ~IGachaSceneNodeResolver();
    virtual Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> LoadObjectAsync(
        const Model::Configs::ResourceBundleTemplateConfig* templateConfig) = 0;
};

// Scene objects of the cut-scene from the asset bundles.
class DefaultSceneNodeResolver final : public IGachaSceneNodeResolver {
public:
    explicit DefaultSceneNodeResolver(std::shared_ptr<BundlesTemplateService> bundlesTemplateService);
    ~DefaultSceneNodeResolver() override;
    Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> LoadObjectAsync(
        const Model::Configs::ResourceBundleTemplateConfig* templateConfig) override;

private:
    std::shared_ptr<BundlesTemplateService> bundlesTemplateService_;
};

class GachaSceneGameController final : public IGachaEntryController {
public:
    using Troop = GachaDropBuilder::Troop;
    using Hero = GachaDropBuilder::Hero;

    // What the sequence was asked to show, in call order (read by the managers' tests).
    struct Content {
        enum class Kind { Chest, ChestTroops, SingleTroops, TroopsEnvironment, TroopsEntry, SingleHero, Heroes, Summary };
        Kind ContentKind;
        std::string ChestKey;
        std::vector<Troop> Troops;
        std::vector<Hero> Heroes;
        int32_t Count = 0;
        std::shared_ptr<IGachaSummaryContent> Summary;
    };

    GachaSceneGameController(GachaSceneDefinition* gachaSceneInstance,
                             std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                             std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                             std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver);
    ~GachaSceneGameController() override;

    void AddChest(const std::string& chestKey, const std::vector<Troop>& troops, const std::vector<Hero>& heroes,
                  std::shared_ptr<IGachaSummaryContent> summary);
    void AddChestTroops(const Model::Configs::ResourceBundleTemplateConfig* resourceConfig,
                        const std::vector<Troop>& troops, std::shared_ptr<IGachaSummaryContent> summary);
    void AddSingleTroops(Troop levelConfig, int32_t count);
    void AddSingleTroopsEnvironment();
    void AddSingleTroopsEntry(Troop levelConfig, int32_t count);
    void AddSingleHero(const Hero& entry);
    void AddHeroes(const std::vector<Hero>& heroes, std::shared_ptr<IGachaSummaryContent> summary);
    void AddSummary(std::shared_ptr<IGachaSummaryContent> summary);

    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    // Stops the timelines, hides what the steps showed and forgets the steps.
    void Dispose() override;
    // Hides the scene and stops its timelines.
    void Hide();
    // The claim button's action: ends a summary that waits for it.
    void Claim();

    const std::vector<Content>& Contents() const { return contents_; }
    bool IsPlaying() const { return isPlaying_; }
    bool IsDisposed() const { return isDisposed_; }

private:
    struct Step {
        std::weak_ptr<Platform::PlayableDirector> Timeline;
        bool IsSummary = false;
    };

    void AddTimelineStep(const std::weak_ptr<Platform::PlayableDirector>& timeline);
    void AddSummaryStep();
    void StartStep();
    void FinishStep();
    void StopTimelines();

    GachaSceneDefinition* scene_;
    std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver_;
    std::shared_ptr<IGachaHeroInfoResolver> heroResolver_;
    std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver_;
    std::vector<Content> contents_;
    std::vector<Step> steps_;
    size_t current_ = 0;
    bool isPlaying_ = false;
    bool isDisposed_ = false;
    // Shared with the claim button's listener, which may outlive the controller.
    std::shared_ptr<bool> claimed_ = std::make_shared<bool>(false);
};

}  // namespace Client
