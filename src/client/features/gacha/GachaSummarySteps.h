#pragma once
// The two summary steps of the card-draw cut-scene: the first loads every icon of the drop,
// one at a time, and then makes all the cards at once; the second reveals them one by one and
// waits for the claim button.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/features/gacha/GachaEntryControllers.h"

namespace Client {

class GachaCreateSummaryContent final : public IGachaEntryController {
public:
    GachaCreateSummaryContent(GachaSceneDefinition& definition, std::shared_ptr<IGachaSummaryContent> content,
                              IGachaHeroInfoResolver& heroResolver, IGachaTroopsInfoResolver& troopsResolver);
    ~GachaCreateSummaryContent() override;
    void Play() override;
    bool IsFinished() const override { return completed_; }
    void Update() override;
    void Dispose() override;

    // What the loads share with the step; the step may go while a load is out.
    struct Loads {
        std::vector<std::pair<std::string, std::shared_ptr<const Platform::Sprite>>> Icons;
        bool Cancelled = false;
        const std::shared_ptr<const Platform::Sprite>* Find(const std::string& key) const;
    };

private:
    GachaSceneDefinition& definition_;
    std::shared_ptr<IGachaSummaryContent> content_;
    IGachaHeroInfoResolver& heroResolver_;
    IGachaTroopsInfoResolver& troopsResolver_;
    std::shared_ptr<Loads> loads_;
    std::optional<Tasks::Task<void>> task_;
    bool completed_ = false;
};

class GachaSummaryController final : public IGachaEntryController {
public:
    static constexpr float CardStep = 0.07f;
    static constexpr float ClaimDelay = 0.4f;

    GachaSummaryController(GachaSceneDefinition& definition, std::shared_ptr<IGachaSummaryContent> content);
    ~GachaSummaryController() override;
    void Play() override;
    bool IsFinished() const override { return claim_.Clicked(); }
    void Update() override {}
    void Dispose() override;

private:
    GachaSceneDefinition& definition_;
    std::shared_ptr<IGachaSummaryContent> content_;
    Platform::SequenceHandle sequence_;
    GachaClaimWatch claim_;
};

}  // namespace Client
