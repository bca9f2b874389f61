/*
 * Declares four interfaces, each paired with a plain implementation whose answers are set or
 * recorded directly. A reader asks the static Current for the installed object, while Install
 * takes a replacement and gives back a shared pointer of the same type. Three of the interfaces
 * are polled for values; only the auto-battle switch also tells listeners about a change. Readers
 * of the others must ask again to see a new value.
 */
#pragma once
// What the battle HUD reads from managers above the screens: the arena's two players, the
// auto-battle switch, the regression runner and the boss hunt's reached damage step. The
// start-up installs the implementations; until then the stand-ins answer "nothing".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/army/Modifier.h"

namespace Model::Configs {
class BossBattleRewardConfig;
}

namespace Client {

class IArenaHudSource {
public:
    virtual ~IArenaHudSource();
    virtual std::string PlayerAvatarId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string OpponentAvatarId() const = 0;
    virtual std::string OpponentNickname() const = 0;
    // The current opponent's squad modifiers, in their order.
    virtual std::vector<Meta::Army::Modifier> CurrentOpponentModifiers() const = 0;

    static std::shared_ptr<IArenaHudSource> Current();
    static std::shared_ptr<IArenaHudSource> Install(std::shared_ptr<IArenaHudSource> next);
};

class SettableArenaHudSource final : public IArenaHudSource {
public:
    ~SettableArenaHudSource() override;
    std::string PlayerAvatarId() const override { return playerAvatarId; }
    std::string PlayerName() const override { return playerName; }
    std::string OpponentAvatarId() const override { return opponentAvatarId; }
    std::string OpponentNickname() const override { return opponentNickname; }
    std::vector<Meta::Army::Modifier> CurrentOpponentModifiers() const override { return modifiers; }

    // Public so that the owner can write them directly. The getters return copies, so a write
    // shows at the next read and nobody is told of it.
    std::string playerAvatarId, playerName, opponentAvatarId, opponentNickname;
    std::vector<Meta::Army::Modifier> modifiers;
};

class IAutoBattleSwitch {
public:
    virtual ~IAutoBattleSwitch();
    virtual bool IsEnabled() const = 0;
    // Keep the returned handle: std::function objects cannot be compared, so it is the only way to
    // remove the handler. The handler gets no argument and reads IsEnabled for the new state.
    virtual int32_t AddEnabledChanged(std::function<void()> handler) = 0;
    virtual void RemoveEnabledChanged(int32_t handle) = 0;

    static std::shared_ptr<IAutoBattleSwitch> Current();
    static std::shared_ptr<IAutoBattleSwitch> Install(std::shared_ptr<IAutoBattleSwitch> next);
};

// Set stores the flag before it calls anyone, so a handler that reads IsEnabled sees the new
// value. It walks a copy of the list, so handlers may add or remove entries meanwhile; one removed
// during the round is still called in it, one added waits for the next. Setting the same value
// twice calls the handlers twice.
class SettableAutoBattleSwitch final : public IAutoBattleSwitch {
public:
    ~SettableAutoBattleSwitch() override;
    bool IsEnabled() const override { return enabled_; }
    int32_t AddEnabledChanged(std::function<void()> handler) override;
    void RemoveEnabledChanged(int32_t handle) override;
    // Sets the flag and tells every handler.
    void Set(bool enabled);
    size_t HandlerCount() const { return handlers_.size(); }

private:
    bool enabled_ = false;
    // Raised before use, so the first handle is 1, and removing a handler does not give its number
    // back.
    int32_t last_ = 0;
    std::vector<std::pair<int32_t, std::function<void()>>> handlers_;
};

class IAutoTestRunnerControl {
public:
    virtual ~IAutoTestRunnerControl();
    virtual void NextTest() = 0;
    virtual void RestartTest() = 0;
    virtual std::string GetCurrentTestName() const = 0;

    static std::shared_ptr<IAutoTestRunnerControl> Current();
    static std::shared_ptr<IAutoTestRunnerControl> Install(std::shared_ptr<IAutoTestRunnerControl> next);
};

class RecordingAutoTestRunnerControl final : public IAutoTestRunnerControl {
public:
    ~RecordingAutoTestRunnerControl() override;
    void NextTest() override { Calls.push_back("NextTest"); }
    void RestartTest() override { Calls.push_back("RestartTest"); }
    std::string GetCurrentTestName() const override { return TestName; }
    std::vector<std::string> Calls;
    std::string TestName;
};

// The boss hunt's damage reward step reached in the current battle, or none.
class IBossDamageReward {
public:
    virtual ~IBossDamageReward();
    virtual const Model::Configs::BossBattleRewardConfig* GetCurrentDamageReward() = 0;

    static std::shared_ptr<IBossDamageReward> Current();
    static std::shared_ptr<IBossDamageReward> Install(std::shared_ptr<IBossDamageReward> next);
};

class SettableBossDamageReward final : public IBossDamageReward {
public:
    ~SettableBossDamageReward() override;
    const Model::Configs::BossBattleRewardConfig* GetCurrentDamageReward() override { return reward; }
    // Not owned: whoever sets it keeps the config alive for as long as it may be read.
    const Model::Configs::BossBattleRewardConfig* reward = nullptr;
};

}  // namespace Client
