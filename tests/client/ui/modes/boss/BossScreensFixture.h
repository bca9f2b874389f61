#pragma once
// Our lobby screens with the boss screens registered, the boss caches on the loopback game
// server answering scripted responses by the request a batch carries, the avatar table, and a
// boss mode controller that records what the screens ask of it.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/Task.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/ui/framework/UILobbyElements.h"
#include "config/IConfigManager.h"
#include "platform/resources/Assets.h"

namespace BossScreenTests {

class RecordingBossMode final : public Client::Boss::IBossModeManager {
public:
    explicit RecordingBossMode(Model::Configs::IConfigManager& configs) : configs_(configs) {}
    ~RecordingBossMode() override;
    const Model::Configs::BossConfig* GetCurrentBossConfig() override;
    std::shared_ptr<const Platform::Sprite> GetIcon() override;
    std::shared_ptr<const Platform::Sprite> GetLobbyIcon() override;
    std::shared_ptr<Client::IReminderSource> GetReminderSource() override { return Reminder; }
    void SetupScene() override;
    void SetupForBattle(bool fromAdReplay, bool skipExpireBehaviour) override;
    Client::Tasks::Task<void> FakeFinishEvent(int32_t damage) override;
    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes, std::function<void()> okAction) override;

    std::vector<std::string> Calls;
    std::shared_ptr<Client::IReminderSource> Reminder;
    int32_t LobbyIconLoads = 0;
    // The descriptions of the error popups, in order; the last OK action.
    std::vector<std::string> Errors;
    std::function<void()> LastOk;
    bool FailSetupScene = false;

private:
    Model::Configs::IConfigManager& configs_;
};

class BossScreensFixture : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later batch whose body holds needle is answered with these response objects.
    void AnswerTo(const std::string& needle, const std::string& responses, int times = -1);
    // The responses published as if they came with another reply.
    void Publish(const std::string& responses);
    // A request's count among the game batches.
    size_t Sent(const std::string& requestName) const;
    void SetNow(int64_t now);
    int64_t Now() const;
    // Runs frames until the task ends (at most 200).
    template <typename T>
    void Finish(const Client::Tasks::Task<T>& task) {
        RunUntilDone(task);
    }

    static std::string Season(int32_t number, int64_t startAt, int64_t finishAt);
    static std::string Progress(int64_t damage, int32_t place, int32_t attempts, int32_t maxAttempts, int64_t resetAt);
    // Rows of users "u0".. in rank order with falling points; heroData for each row.
    static std::string Board(int32_t rows, int64_t createdAt, const std::string& heroData = "ember_knight_1");
    static std::string User(const std::string& id, const std::string& nickname, const std::string& avatar);

    // The popup of that class on top, or null.
    template <class T>
    std::shared_ptr<T> Popup() {
        for (const auto& popup : Client::UIManager::Instance()->OpenedPopups()) {
            if (auto typed = std::dynamic_pointer_cast<T>(popup)) return typed;
        }
        return nullptr;
    }
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);
    static std::string SpriteAt(Platform::SceneNode& root, const std::string& path);
    void TapAt(Platform::SceneNode& root, const std::string& path);
    std::vector<std::string> Hints() const;
    // The player's user id on the device.
    static constexpr const char* PlayerId = "u4";

    std::shared_ptr<RecordingBossMode> bossMode_;
};

}  // namespace BossScreenTests
