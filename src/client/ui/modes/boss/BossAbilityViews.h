#pragma once
// The boss screens' ability views: a lobby ability icon, and an ability description with its
// icon and whether the ability is active. BossLobbyAbilities lists the abilities the lobby
// shows: the boss's level-1 abilities in table order whose boss ability info asks for it.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/util/ScenePools.h"
#include "config/battle/SpellDescriptionContent.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class AbilityInfoConfig;
class BossAbilityConfig;
class BossAbilityInfoConfig;
class BossConfig;
class ResourceConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class ScrollRect;
}  // namespace Platform

namespace Client::Boss {

struct BossLobbyAbility {
    const Model::Configs::BossAbilityConfig* Ability = nullptr;
    const Model::Configs::BossAbilityInfoConfig* Info = nullptr;
};

std::vector<BossLobbyAbility> BossLobbyAbilities(const Model::Configs::BossConfig& boss);

struct BossSpellDescriptionContent {
    Model::Configs::SpellDescriptionContent Content;
    bool IsActive = false;
    const Model::Configs::ResourceConfig* Icon = nullptr;
};

class UIScreenHonorHuntAbility final : public UIBase {
public:
    UIScreenHonorHuntAbility();
    ~UIScreenHonorHuntAbility() override;
    void SetContent(const Model::Configs::AbilityInfoConfig* abilityInfo);
    const Model::Configs::AbilityInfoConfig* AbilityInfo() const { return abilityInfo_; }
    static const Platform::SerializedMembers<UIScreenHonorHuntAbility>& Serialized();

private:
    std::weak_ptr<Platform::Image> icon_;
    const Model::Configs::AbilityInfoConfig* abilityInfo_ = nullptr;
};

class UIBossSpellDescriptionInfo final : public UISpellDescriptionInfo {
public:
    UIBossSpellDescriptionInfo();
    ~UIBossSpellDescriptionInfo() override;
    void SetContent(const BossSpellDescriptionContent& content);
    static const Platform::SerializedMembers<UIBossSpellDescriptionInfo>& Serialized();

private:
    std::weak_ptr<Platform::Image> icon_;
};

// The boss's abilities as a list of spell tooltips under a scroll view, hidden while empty.
class UIBossSpellDescriptionList final : public UIDescriptionInfo {
public:
    UIBossSpellDescriptionList();
    ~UIBossSpellDescriptionList() override;
    void SetContent(const std::vector<BossSpellDescriptionContent>& list);
    void SetBossName(const std::string& key);
    const std::vector<BossSpellDescriptionContent>& Content() const { return list_; }
    static const Platform::SerializedMembers<UIBossSpellDescriptionList>& Serialized();

private:
    std::weak_ptr<Platform::Label> bossCaption_;
    std::weak_ptr<Platform::ScrollRect> scrollView_;
    std::shared_ptr<const Platform::NodeTemplate> elementViewTemplate_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>> pool_;
    std::vector<BossSpellDescriptionContent> list_;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UIScreenHonorHuntAbility, "Client.Boss.UIScreenHonorHuntAbility")
EMBER_TYPE_NAME(Client::Boss::UIBossSpellDescriptionInfo, "Client.Boss.UIBossSpellDescriptionInfo")
EMBER_TYPE_NAME(Client::Boss::UIBossSpellDescriptionList, "Client.Boss.UIBossSpellDescriptionList")
