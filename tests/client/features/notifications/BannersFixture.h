#pragma once
// A banner layer over a headless engine: the canvas with its raycaster and root, the manager,
// both notifiers over scripted quest and race sources, the game's texts, and a battle switch.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/features/notifications/NotificationManager.h"
#include "client/features/notifications/Notificators.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Testing {

class ScriptedQuests final : public IQuestNotificationSource {
public:
    struct Quest {
        int32_t Progress = 0;
        int32_t Target = 10;
        std::string Title;
        bool Eligible = true;
        bool GachaIsNotVisible = false;
    };
    ~ScriptedQuests() override;
    const void* FindEligible(const std::string& questId) override;
    Now Read(const std::string& questId) override;
    std::map<std::string, Quest> quests;
};

class ScriptedRaces final : public IRaceNotificationSource {
public:
    ~ScriptedRaces() override;
    std::optional<Now> Read(const std::string& raceId) override;
    std::map<std::string, Now> races;
};

class BannersFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The layer with its manager and both notifiers over the scripted sources; sets manager_,
    // canvas_ and root_.
    virtual void BuildLayer();

    // Frames of dt until the predicate holds or the seconds have passed.
    template <typename Predicate>
    void RunUntil(Predicate predicate, float seconds = 30.0f) {
        const int frames = static_cast<int>(seconds / Dt);
        for (int i = 0; i < frames && !predicate(); ++i) RunFrames(1, Dt);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / Dt + 0.5f), Dt); }
    void QuestProgress(const std::string& questId, int32_t previous, int32_t now);
    void RacePoints(const std::string& raceId, int32_t added);
    bool LayerOn() const;
    // The visible views' nodes named so, in the banner root.
    std::vector<Platform::SceneNode*> Shown(const std::string& name) const;
    static Platform::SceneNode* FindChild(Platform::SceneNode& node, const std::string& name);

    static constexpr double Dt = 0.02;
    bool battle_ = false;
    bool gacha_ = false;
    std::shared_ptr<ScriptedQuests> quests_ = std::make_shared<ScriptedQuests>();
    std::shared_ptr<ScriptedRaces> races_ = std::make_shared<ScriptedRaces>();
    std::shared_ptr<NotificationManager> manager_;
    std::shared_ptr<Platform::Canvas> canvas_;
    std::shared_ptr<Platform::RectTransform> root_;

private:
    struct Texts;
    std::shared_ptr<Texts> texts_;
};

}  // namespace Client::Testing
