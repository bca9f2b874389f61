/*
 * Answers where reward icons start and holds the one shared slot for the fly-in that takes such a
 * source. GetPoint copies the layout's anchors into a table on its first call and answers from
 * that table afterwards. The fly-in slot fills itself with a recorder when it is read while empty.
 */
#include "client/ui/framework/IDelayedRewardEmitSource.h"

#include <utility>

#include "platform/Transform.h"

namespace Client {

IDelayedRewardEmitSource::~IDelayedRewardEmitSource() = default;
ClickDelayedRewardEmitSource::~ClickDelayedRewardEmitSource() = default;

UIDelayedRewardEmitSource::UIDelayedRewardEmitSource() = default;
UIDelayedRewardEmitSource::~UIDelayedRewardEmitSource() = default;

Platform::Vector2 UIDelayedRewardEmitSource::GetPoint(int index) const {
    if (!entriesBuilt_) {
        // The order must match the indexes the getters pass: GetEmitHeroChestPosition passes 4 and
        // so reads ChestHeroEmitPoint.
        const std::array<const Platform::NodeHandle*, KindCount> anchors{
            &SoftCurrencyEmitPoint, &HardCurrencyEmitPoint,      &BattlePointsEmitPoint, &ChestTroopsEmitPoint,
            &ChestHeroEmitPoint,    &HuntMedalCurrencyEmitPoint, &TalentCurrencyEmitPoint};
        for (int i = 0; i < KindCount; ++i) {
            // Liveness is sampled once: an anchor not alive at the first call uses the fallback
            // from then on, even if its field is set later.
            entries_[i] = Entry{anchors[i]->IsAlive(), *anchors[i]};
        }
        entriesBuilt_ = true;
    }
    if (index >= 0 && index < KindCount) {
        auto& entry = entries_[index];
        if (entry.HasTransform) {
            if (const auto* anchor = entry.Transform.Get()) {
                const auto position = anchor->GetTransform().Position();
                return {position.x, position.y};
            }
            // Gone: never asked again, whatever the field holds later.
            entry.HasTransform = false;
        }
    }
    // Reached for an index out of range, an unset anchor or one that is gone.
    if (const auto* node = Node()) {
        const auto position = node->GetTransform().Position();
        return {position.x, position.y};
    }
    // Fixed point for a component without a node.
    return {1.0f, 1.0f};
}

const Platform::SerializedMembers<UIDelayedRewardEmitSource>& UIDelayedRewardEmitSource::Serialized() {
    using M = Platform::SerializedMembers<UIDelayedRewardEmitSource>;
    static const M members{
        M::Member<&UIDelayedRewardEmitSource::SoftCurrencyEmitPoint>("SoftCurrencyEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::HardCurrencyEmitPoint>("HardCurrencyEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::BattlePointsEmitPoint>("BattlePointsEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::ChestTroopsEmitPoint>("ChestTroopsEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::ChestHeroEmitPoint>("ChestHeroEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::HuntMedalCurrencyEmitPoint>("HuntMedalCurrencyEmitPoint"),
        M::Member<&UIDelayedRewardEmitSource::TalentCurrencyEmitPoint>("TalentCurrencyEmitPoint"),
    };
    return members;
}

namespace {

// A function-local static is built on first use, so static initialization order across translation
// units does not matter.
std::shared_ptr<ICurrencyFlyIn>& FlyInSlot() {
    static std::shared_ptr<ICurrencyFlyIn> slot;
    return slot;
}

}  // namespace

ICurrencyFlyIn::~ICurrencyFlyIn() = default;

std::shared_ptr<ICurrencyFlyIn> ICurrencyFlyIn::Current() {
    auto& slot = FlyInSlot();
    // The recorder stays in the slot, so its calls accumulate until Install replaces it.
    if (!slot) slot = std::make_shared<RecordingCurrencyFlyIn>();
    return slot;
}

// Returns the previous fly-in, null if there was none, so a caller can put it back. Installing
// null empties the slot, and the next Current() makes a fresh recorder.
std::shared_ptr<ICurrencyFlyIn> ICurrencyFlyIn::Install(std::shared_ptr<ICurrencyFlyIn> next) {
    return std::exchange(FlyInSlot(), std::move(next));
}

RecordingCurrencyFlyIn::~RecordingCurrencyFlyIn() = default;

bool RecordingCurrencyFlyIn::TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                                                   IDelayedRewardEmitSource& emitSource) {
    // Keeps only the source's address, which does not extend its life; the placement pointer is
    // stored beside it.
    Calls.push_back({placement, &emitSource});
    return true;
}

}  // namespace Client
