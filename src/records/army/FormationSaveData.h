#pragma once
// The player's formation slots: saved army layouts, one of which is current.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Formations {

// A squad of a layout and its cell; never changed once made.
class FormationSquad final : public IEncodable {
public:
    FormationSquad() = default;
    FormationSquad(int32_t squadId, int32_t fieldPosition) : squadId_(squadId), fieldPosition_(fieldPosition) {}

    int32_t SquadId() const { return squadId_; }
    int32_t FieldPosition() const { return fieldPosition_; }

    friend bool operator==(const FormationSquad& a, const FormationSquad& b) {
        return a.squadId_ == b.squadId_ && a.fieldPosition_ == b.fieldPosition_;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("SquadId", squadId_);
        encoder.Encode("FieldPosition", fieldPosition_);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("SquadId", &FormationSquad::squadId_),
                               Field("FieldPosition", &FormationSquad::fieldPosition_));
    }

private:
    int32_t squadId_ = 0;
    int32_t fieldPosition_ = 0;
};

// The read view of a slot handed out of the formation service.
class IFormationDataEntry {
public:
    virtual ~IFormationDataEntry() = default;
    virtual const std::string& Key() const = 0;
    virtual const std::optional<std::string>& Name() const = 0;
    virtual const std::vector<FormationSquad>& Squads() const = 0;
    virtual const std::optional<std::string>& HeroId() const = 0;
    virtual int32_t HeroPointId() const = 0;
};

// One owned slot. Its key is the slot row's and never changes; the name stays null until the
// player gives one.
class FormationDataEntry final : public IEncodable, public IFormationDataEntry {
public:
    FormationDataEntry() = default;
    explicit FormationDataEntry(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const override { return key_; }
    const std::optional<std::string>& Name() const override { return name_; }
    const std::vector<FormationSquad>& Squads() const override { return squads_; }
    const std::optional<std::string>& HeroId() const override { return heroId_; }
    int32_t HeroPointId() const override { return heroPointId_; }

    void SetName(std::optional<std::string> name) { name_ = std::move(name); }
    std::vector<FormationSquad>& MutableSquads() { return squads_; }
    void SetHeroId(std::optional<std::string> heroId) { heroId_ = std::move(heroId); }
    void SetHeroPointId(int32_t heroPointId) { heroPointId_ = heroPointId; }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Key", key_);
        encoder.Encode("Name", name_);
        encoder.EncodeList("Squads", squads_);
        encoder.Encode("HeroId", heroId_);
        encoder.Encode("HeroPointId", heroPointId_);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Key", &FormationDataEntry::key_), Field("Name", &FormationDataEntry::name_),
                               Field("Squads", &FormationDataEntry::squads_),
                               Field("HeroId", &FormationDataEntry::heroId_),
                               Field("HeroPointId", &FormationDataEntry::heroPointId_));
    }

private:
    std::string key_;
    std::optional<std::string> name_;
    std::vector<FormationSquad> squads_;
    std::optional<std::string> heroId_;
    int32_t heroPointId_ = 0;
};

// Save section "formationData": the owned slots in unlock order and the key of the current one.
class FormationSaveData : public AbstractSaveData {
public:
    using EntryPtr = std::shared_ptr<FormationDataEntry>;

    static constexpr std::string_view SavableName = "formationData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/formationData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Shared so that a slot handed out in an event outlives a later unlock.
    std::vector<EntryPtr> Formations;
    std::optional<std::string> CurrentFormationId;

    // A null list item read from a file is no slot.
    void OnDeserialized() {
        Formations.erase(std::remove(Formations.begin(), Formations.end(), nullptr), Formations.end());
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeList("Formations", Formations);
        encoder.Encode("CurrentFormationId", CurrentFormationId);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Formations", &FormationSaveData::Formations),
                               Field("CurrentFormationId", &FormationSaveData::CurrentFormationId));
    }
};

}  // namespace Meta::Managers::SaveData::Formations

EMBER_TYPE_NAME(Meta::Managers::SaveData::Formations::FormationSaveData,
                "Meta.Managers.SaveData.Formations.FormationSaveData")
