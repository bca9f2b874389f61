/*
 * Keeps head-hunt progress as a dictionary of difficulty entries plus section-wide progress,
 * claimed rewards and the last saved result. Each entry holds its own level, level set and
 * countdown; IsValid() tells whether a set is assigned and Reset() clears it. Both the entry and
 * the section describe themselves twice, through Serialize() for an encoder and Fields() for JSON,
 * and the two lists have to stay in step.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/modes/MatchReward.h"
#include "records/modes/MissionsDifficultyMode.h"

namespace Meta::Managers::SaveData::Missions2 {

// Anything other than Hard reads as "Normal", including a number outside the enum such as 7. The
// view points at a literal, so it stays valid for the whole run.
inline std::string_view MissionsDifficultyModeName(Modes::MissionsDifficultyMode mode) {
    return mode == Modes::MissionsDifficultyMode::Hard ? "Hard" : "Normal";
}

// One head-hunt difficulty: the level to play next and the level set it belongs to.
struct MissionsManagerSaveDataDifficulty2 : ET::Shared::Logic::Utils::Serialization::IEncodable {
    int32_t CurrentLevel = 1;
    // Level sets completed in this difficulty.
    int32_t Counter = 0;
    // Unset and empty both count as no set, see IsValid().
    std::optional<std::string> CurrentLevelSet;
    // Unix seconds at which the set may be replaced; 0 while the countdown has not started.
    int32_t ResetTimeTs = 0;
    Modes::MissionsDifficultyMode Mode = Modes::MissionsDifficultyMode::Normal;

    MissionsManagerSaveDataDifficulty2() = default;
    // Explicit, so that a bare mode does not silently turn into an entry. The default constructor
    // leaves Normal, so a Hard entry has to be given its mode.
    explicit MissionsManagerSaveDataDifficulty2(Modes::MissionsDifficultyMode mode) : Mode(mode) {}

    // The has_value() test must come first, since an unset optional may not be dereferenced.
    bool IsValid() const { return CurrentLevelSet.has_value() && !CurrentLevelSet->empty(); }

    // Back to a fresh set; the completed-set counter stays.
    void Reset() {
        // After this IsValid() is false until a new set is assigned. Mode survives along with the
        // counter: a Hard entry at level 6 with Counter 2 ends at level 1, still Hard, with
        // Counter 2 and no countdown.
        CurrentLevelSet.reset();
        CurrentLevel = 1;
        ResetTimeTs = 0;
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("CurrentLevel", CurrentLevel);
        encoder.Encode("Counter", Counter);
        encoder.Encode("CurrentLevelSet", CurrentLevelSet);
        encoder.Encode("ResetTimeTs", ResetTimeTs);
        // Encoded as the name, wrapped in an optional string like the level set above, whereas
        // Fields() hands out the enum itself.
        encoder.Encode("Mode", std::optional<std::string>(std::string(MissionsDifficultyModeName(Mode))));
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = MissionsManagerSaveDataDifficulty2;
        return std::make_tuple(Field("CurrentLevel", &Self::CurrentLevel), Field("Counter", &Self::Counter),
                               Field("CurrentLevelSet", &Self::CurrentLevelSet),
                               Field("ResetTimeTs", &Self::ResetTimeTs), Field("Mode", &Self::Mode));
    }
};

// Save section "missionManager2": the head-hunt difficulties and the progress reward line.
class MissionsManagerSaveData2 : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "missionManager2";
    static constexpr std::string_view DefaultSavablePath = "SaveData/missionManager2";
    // Reads the two constants above, so they must be declared first.
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Keyed by the difficulty's name ("Normal", "Hard"), as the file writes it.
    using MissionsMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, MissionsManagerSaveDataDifficulty2>;

    MissionsMap Missions;
    int32_t Progress = 0;
    std::optional<std::string> CurrentRouletteLink;
    // Separate from the Counter inside each difficulty entry; Reset() on an entry touches neither.
    int32_t Counter = 0;
    std::vector<int32_t> GatheredRewards;
    bool IsVisitedOnResetTimer = false;
    // Unset and empty are different states here, unlike GatheredRewards, which can only be empty.
    std::optional<std::vector<Modes::MatchReward>> SavedRewards;
    Modes::MissionsDifficultyMode SavedMode = Modes::MissionsDifficultyMode::Normal;

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("Missions", Missions);
        encoder.Encode("Progress", Progress);
        encoder.Encode("CurrentRouletteLink", CurrentRouletteLink);
        encoder.Encode("Counter", Counter);
        encoder.EncodeList("GatheredRewards", GatheredRewards);
        encoder.Encode("IsVisitedOnResetTimer", IsVisitedOnResetTimer);
        encoder.EncodeList("SavedRewards", SavedRewards);
        // Encoded as a number, so Hard goes in as 1 here but as "Hard" in a difficulty entry.
        // Making the two alike would change what the encoder receives.
        encoder.Encode("SavedMode", static_cast<int32_t>(SavedMode));
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = MissionsManagerSaveData2;
        return std::make_tuple(Field("Missions", &Self::Missions), Field("Progress", &Self::Progress),
                               Field("CurrentRouletteLink", &Self::CurrentRouletteLink),
                               Field("Counter", &Self::Counter), Field("GatheredRewards", &Self::GatheredRewards),
                               Field("IsVisitedOnResetTimer", &Self::IsVisitedOnResetTimer),
                               Field("SavedRewards", &Self::SavedRewards), Field("SavedMode", &Self::SavedMode));
    }
};

}  // namespace Meta::Managers::SaveData::Missions2

EMBER_TYPE_NAME(Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2,
                "Meta.Managers.SaveData.Missions2.MissionsManagerSaveData2")
