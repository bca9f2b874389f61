#pragma once
// The card-draw cut-scene as a queue of steps: a chest comes up and opens, each card and hero
// is shown, and a drop of several items ends on a summary that waits for the claim button.
// The queue is appended at the end and walked once; every run of steps that finish at once is
// played through within one frame. The sequence is itself a step. It catches nothing: a step's
// failure leaves the call for the caller, and the next Update asks the same step again.
// Main thread only.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Task.h"
#include "client/features/gacha/GachaDropBuilder.h"
#include "client/features/gacha/GachaEntryControllers.h"
#include "platform/Resource.h"

namespace Model::Configs {
class ResourceBundleTemplateConfig;
}

namespace Client {

class BundlesTemplateService;
class GachaSceneDefinition;

class IGachaSceneNodeResolver {
public:
    virtual ~IGachaSceneNodeResolver();
    virtual Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> LoadObjectAsync(
        const Model::Configs::ResourceBundleTemplateConfig* templateConfig) = 0;
};

// Scene objects of the cut-scene from the asset bundles; a failed load fails the task.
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

    // Without a scene nothing is queued and the sequence is over as soon as it plays.
    GachaSceneGameController(GachaSceneDefinition* gachaSceneInstance,
                             std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                             std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                             std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver);
    ~GachaSceneGameController() override;

    // A replaced chest key fails here when its template row is missing.
    void AddChest(const std::string& chestKey, const std::vector<Troop>& troops, const std::vector<Hero>& heroes,
                  std::shared_ptr<IGachaSummaryContent> summary);
    void AddChestTroops(const Model::Configs::ResourceBundleTemplateConfig* resourceConfig,
                        const std::vector<Troop>& troops, std::shared_ptr<IGachaSummaryContent> summary);
    void AddSingleTroops(Troop levelConfig, int32_t count);
    void AddSingleTroopsEnvironment();
    // The card shows "x" and the count when the count is above 1.
    void AddSingleTroopsEntry(Troop levelConfig, int32_t count);
    void AddSingleHero(const Hero& entry);
    void AddHeroes(const std::vector<Hero>& heroes, std::shared_ptr<IGachaSummaryContent> summary);
    void AddSummary(std::shared_ptr<IGachaSummaryContent> summary);

    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    // Destroys the hero models, disposes every queued step, destroys the troop chests.
    void Dispose() override;
    // Hides the scene's hide list and stops its timelines.
    void Hide();

    const std::vector<Content>& Contents() const { return contents_; }
    // The step the runner waits on; null before Play and after the last step.
    IGachaEntryController* Current() const;
    size_t QueuedCount() const { return queue_.size(); }
    const GachaHeroInstances& HeroInstances() const { return heroInstances_; }
    const GachaInstanceRegistry& InstanceRegistry() const { return instanceRegistry_; }

private:
    template <class Step, class... Args>
    void Add(Args&&... args);
    void Clear();
    void Hide(const Platform::NodeHandle& node);
    void Light(Platform::Color32 color);
    void Remaining(UIRemaining::Style style, int32_t count);
    void Fader();
    void LoadHero(const Hero& hero);
    void Lights();
    void Prespawn();
    void Destroy();
    void TroopsEnvironmentSteps();
    void TroopsEntrySteps(Troop levelConfig, int32_t count);
    void SummarySteps(const std::shared_ptr<IGachaSummaryContent>& summary);
    void ChestSteps(const std::string& chestKey, bool heroChest);
    void ChestTroopsSteps(const Model::Configs::ResourceBundleTemplateConfig& row);

    GachaSceneDefinition* scene_;
    std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver_;
    std::shared_ptr<IGachaHeroInfoResolver> heroResolver_;
    std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver_;
    // The maps outlive every step, which borrow them.
    GachaHeroInstances heroInstances_;
    GachaInstanceRegistry instanceRegistry_;
    std::list<std::unique_ptr<IGachaEntryController>> queue_;
    // The end before Play and after the last step.
    std::list<std::unique_ptr<IGachaEntryController>>::iterator current_;
    std::vector<Content> contents_;
};

}  // namespace Client
