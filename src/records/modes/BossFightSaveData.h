/*
 * Represents a single boss season: its number, time span, the player's rank, the reward on offer
 * and the signature that came with it. The constructor takes all the values at once and the
 * accessors only read them, apart from SetEventCompleted. Serialize and Fields present the same
 * seven values under the same keys, and equality compares all seven.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Modes {

// One boss season as the server reported it, with its season reward and whether it was taken.
// Only the completed flag changes once the entry exists.
class BossFightSaveData : public ET::Shared::Logic::Utils::Serialization::IEncodable {
public:
    using RewardMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    BossFightSaveData() = default;
    BossFightSaveData(int32_t seasonNumber, bool eventCompleted, int64_t startTime, int64_t endTime, int32_t rank,
                      std::optional<RewardMap> rewards, std::string signature)
        : seasonNumber_(seasonNumber),
          eventCompleted_(eventCompleted),
          startTime_(startTime),
          endTime_(endTime),
          rank_(rank),
          rewards_(std::move(rewards)),
          signature_(std::move(signature)) {}

    int32_t SeasonNumber() const { return seasonNumber_; }
    bool EventCompleted() const { return eventCompleted_; }
    // The one setter. It only records the flag; paying out Rewards is up to the caller, and so is
    // checking the flag first so that a season is not paid twice.
    void SetEventCompleted(bool value) { eventCompleted_ = value; }
    int64_t StartTime() const { return startTime_; }
    int64_t EndTime() const { return endTime_; }
    int32_t Rank() const { return rank_; }
    // Currency key to amount; null when the season pays nothing.
    const std::optional<RewardMap>& Rewards() const { return rewards_; }
    // Kept exactly as received; nothing in this class checks it or recomputes it when the
    // completed flag changes.
    const std::string& Signature() const { return signature_; }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("SeasonNumber", seasonNumber_);
        encoder.Encode("EventCompleted", eventCompleted_);
        encoder.Encode("StartTime", startTime_);
        encoder.Encode("EndTime", endTime_);
        encoder.Encode("Rank", rank_);
        // The encoder gets a null pointer when there is no reward map, which keeps that case apart
        // from a map that exists but is empty.
        encoder.EncodeDictionary("Rewards", rewards_.has_value() ? &*rewards_ : nullptr);
        encoder.Encode("Signature", signature_);
    }

    friend bool operator==(const BossFightSaveData& a, const BossFightSaveData& b) {
        // The completed flag takes part, so the same season before and after its reward is taken
        // compares unequal. Two absent reward maps are equal, but an absent one differs from an
        // empty one.
        return a.seasonNumber_ == b.seasonNumber_ && a.eventCompleted_ == b.eventCompleted_ &&
               a.startTime_ == b.startTime_ && a.endTime_ == b.endTime_ && a.rank_ == b.rank_ &&
               a.rewards_ == b.rewards_ && a.signature_ == b.signature_;
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using D = BossFightSaveData;
        // The pointers name private members, which works because Fields is itself a member of the
        // class.
        return std::make_tuple(Field("SeasonNumber", &D::seasonNumber_), Field("EventCompleted", &D::eventCompleted_),
                               Field("StartTime", &D::startTime_), Field("EndTime", &D::endTime_),
                               Field("Rank", &D::rank_), Field("Rewards", &D::rewards_),
                               Field("Signature", &D::signature_));
    }

private:
    int32_t seasonNumber_ = 0;
    bool eventCompleted_ = false;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int32_t rank_ = 0;
    std::optional<RewardMap> rewards_;
    std::string signature_;
};

}  // namespace Meta::Modes
