/*
 * Declares tooltip components that hold their scene parts through weak references and node
 * handles, so a part may be gone and has to be checked at use. A base popup carries the pointer
 * triangle, and the spell tooltip extends it with a pool of rows, filled through one content
 * record. The hero stats tooltip derives from UIBase instead, so it keeps a triangle reference and
 * a SetTrianglePosition of its own. Each class also offers a table of its serialized members.
 */
#pragma once
// The tooltips that explain an ability level by level and a hero's stats per level, and the
// boss ability list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/util/ScenePools.h"
#include "config/battle/SpellDescriptionContent.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Forward declarations are enough because these types appear here only inside smart pointers; a
// source that locks one and calls into it needs the full header.
class Label;
class NodeTemplate;
class RectTransform;
}  // namespace Platform

namespace Client {

// A simple popup with a pointer triangle.
class UIDescriptionInfo : public UISimplePopup {
public:
    UIDescriptionInfo();
    ~UIDescriptionInfo() override;

    // The triangle moves to the world position in its parent's space, keeping its local y.
    void SetTrianglePosition(const Platform::Vector3& worldPosition);

    static const Platform::SerializedMembers<UIDescriptionInfo>& Serialized();

protected:
    std::weak_ptr<Platform::RectTransform> layoutRectTriangle_;
};

class UISpellDescriptionCharacteristic final : public UIBase {
public:
    UISpellDescriptionCharacteristic();
    ~UISpellDescriptionCharacteristic() override;

    // The values come as one list beside the level, so a row is refilled as a whole.
    void SetContent(int32_t currentLevel, const std::string& caption, const std::vector<float>& values);
    static const Platform::SerializedMembers<UISpellDescriptionCharacteristic>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionValues_;
    Platform::Color colorCurrent_{1.0f, 1.0f, 1.0f, 1.0f};
};

// Left open for derivation, unlike the row and stats types: the labels and nodes are protected,
// while the row pool and the list of shown rows stay private.
class UISpellDescriptionInfo : public UIDescriptionInfo {
public:
    UISpellDescriptionInfo();
    ~UISpellDescriptionInfo() override;

    void SetContent(const Model::Configs::SpellDescriptionContent& content);
    // The rows handed out by the last SetContent, in order.
    std::vector<std::shared_ptr<UISpellDescriptionCharacteristic>> ShownRows() const;

    static const Platform::SerializedMembers<UISpellDescriptionInfo>& Serialized();

protected:
    std::weak_ptr<Platform::Label> captionSpellName_;
    std::weak_ptr<Platform::Label> captionSpellDescription_;
    std::weak_ptr<Platform::Label> captionIsActive_;
    std::weak_ptr<Platform::Label> captionConstantCharacteristic_;
    std::weak_ptr<Platform::Label> captionConstantCharacteristicValue_;
    Platform::NodeHandle allCharacteristicsContainer_;
    std::shared_ptr<const Platform::NodeTemplate> characteristicTemplate_;
    Platform::NodeHandle constantCharacteristic_;

private:
    // Owned by this tooltip alone, so the pool is destroyed along with it.
    std::unique_ptr<ComponentObjectPoolSceneNode<UISpellDescriptionCharacteristic>> pool_;
    // Weak, so this list does not keep rows alive. ShownRows hands out shared pointers, and a
    // caller that stores them extends the life of those rows.
    std::vector<std::weak_ptr<UISpellDescriptionCharacteristic>> shown_;
};

// A hero's health, defence and damage per level.
class UIStatsDescriptionInfo final : public UIBase {
public:
    UIStatsDescriptionInfo();
    ~UIStatsDescriptionInfo() override;

    // Rows of (level, health, defence, damage) in the table's order.
    struct LevelStats {
        int32_t Level = 0;
        int32_t Health = 0;
        int32_t Defense = 0;
        int32_t Attack = 0;
    };
    void SetContent(const std::vector<LevelStats>& stats, int32_t heroLevel);
    void SetTrianglePosition(const Platform::Vector3& worldPosition);

    static const Platform::SerializedMembers<UIStatsDescriptionInfo>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    std::weak_ptr<Platform::Label> healthStats_;
    std::weak_ptr<Platform::Label> defenseStats_;
    std::weak_ptr<Platform::Label> damageStats_;
    // Both colours start as the same opaque white, so the two cannot be told apart until one of
    // them is changed.
    Platform::Color colorDefault_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorCurrent_{1.0f, 1.0f, 1.0f, 1.0f};
    std::weak_ptr<Platform::RectTransform> layoutRectTriangle_;
    std::string colorDefaultHex_;
    std::string colorCurrentHex_;
};

}  // namespace Client

// The string is written separately from the C++ name, so renaming a class leaves the name given
// here as it was.
EMBER_TYPE_NAME(Client::UIDescriptionInfo, "Client.UIDescriptionInfo")
EMBER_TYPE_NAME(Client::UISpellDescriptionCharacteristic, "Client.UISpellDescriptionCharacteristic")
EMBER_TYPE_NAME(Client::UISpellDescriptionInfo, "Client.UISpellDescriptionInfo")
EMBER_TYPE_NAME(Client::UIStatsDescriptionInfo, "Client.UIStatsDescriptionInfo")
