#pragma once
// The small lines of the troop popup: a stat line, an ability effect line and a star row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

// The number texts of the troop screens: ints as they are, floats "0.#" and "F1" in the
// invariant form, percents truncated.
namespace TroopNumberText {
std::string Int(int32_t value);
std::string Float(float value);
// One decimal whatever the process culture, with a point.
std::string OneDecimal(float value);
// (int)(value x 100) in single precision, as the row holds it.
std::string Percents(float value);
}  // namespace TroopNumberText

// A stat line; its own node is its visibility.
class UITroopStatsInfo final : public Platform::Component {
public:
    UITroopStatsInfo();
    ~UITroopStatsInfo() override;

    void SetInt(int32_t value);
    void SetByLangKey(const std::string& key);
    void SetFloat(float value);
    void SetVisible(bool visible);

    std::weak_ptr<Platform::Label> valueText_;
    static const Platform::SerializedMembers<UITroopStatsInfo>& Serialized();
};

// One effect line of an ability view; the inner container is its visibility.
class UITroopAbilityEffect final : public Platform::Component {
public:
    UITroopAbilityEffect();
    ~UITroopAbilityEffect() override;

    void SetIcon(std::shared_ptr<const Platform::Sprite> sprite);
    void SetName(const std::string& text);
    void SetInt(int32_t value);
    void SetFloat(float value);
    void SetPercents(int32_t value);
    void SetVisible(bool visible);
    bool IsEmpty() const;

    Platform::NodeHandle innerContainer_;
    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Label> nameText_;
    std::weak_ptr<Platform::Label> valueText_;
    static const Platform::SerializedMembers<UITroopAbilityEffect>& Serialized();

private:
    void SetValue(std::string text);
};

class UIStars final : public Platform::Component {
public:
    UIStars();
    ~UIStars() override;

    // Star i (from 0) shows iff i < count.
    void SetStars(int32_t count);

    std::vector<Platform::NodeHandle> starImages_;
    static const Platform::SerializedMembers<UIStars>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UITroopStatsInfo, "Client.UITroopStatsInfo")
EMBER_TYPE_NAME(Client::UITroopAbilityEffect, "Client.UITroopAbilityEffect")
EMBER_TYPE_NAME(Client::UIStars, "Client.UIStars")
