#pragma once
// The client meta fixture with the boss caches registered, the game server answering scripted
// responses by the request a batch carries, a settable army power, and a record of the boss
// events in the order they came. The server clock moves only by Step.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/IArmyPowerCache.h"
#include "client/util/ILocalizationSource.h"

namespace BossTesting {

class SettablePower final : public Client::IArmyPowerCache {
public:
    ~SettablePower() override;
    int32_t GetCachedPower() override { return Power; }
    int32_t Power = 0;
};

// The texts of the fixture's game data, for the popups' captions.
class GameDataTexts final : public Client::ILocalizationSource {
public:
    explicit GameDataTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    ~GameDataTexts() override;
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

class BossFixture : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Before SetUp: the game data gains a boss content row "boss_hunt" named by the alias.
    void AddBossContent();
    // Every later batch whose body holds needle is answered with these response objects.
    void AnswerTo(const std::string& needle, const std::string& responses, int times = -1);
    // Every other game batch is answered with these.
    void AnswerOthers(const std::string& responses);
    // The responses published as if they came with another reply.
    void Publish(const std::string& responses);

    // Moves the server clock on by whole seconds, then runs one frame (the ticks).
    void Step(int64_t seconds);
    void SetNow(int64_t now);
    int64_t Now() const;
    // The command data of every journal record of the type sent to the server, in order.
    std::vector<std::string> SentCommands(const std::string& commandType) const;
    // A request's count among the game batches.
    size_t Sent(const std::string& requestName) const;

    template <typename T>
    static std::string Outcome(const Client::Tasks::Task<T>& task) {
        const auto failure = Failure(task);
        return failure ? Seen(failure) : "ok";
    }

    std::vector<std::string> events_;
    std::shared_ptr<SettablePower> power_ = std::make_shared<SettablePower>();
    GameDataTexts texts_{config_.Manager()};

private:
    struct Recorder;
    std::shared_ptr<Recorder> recorder_;
};

}  // namespace BossTesting
