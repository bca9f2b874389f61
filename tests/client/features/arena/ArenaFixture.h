#pragma once
// The client meta fixture with the arena API client on a loopback path that answers every
// batch with the scripted responses, a preferences file of its own, and helpers to read
// failures.

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/RequestManagers.h"
#include "platform/DevicePreferences.h"

namespace ArenaTesting {

class ArenaFixture : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later arena batch is answered with these response objects (a JSON array's items).
    void Answer(const std::string& responses);
    // The command names of every arena batch, in order.
    std::vector<std::string> ArenaRequestNames() const;
    // Each arena request as compact JSON of its member.
    std::vector<std::string> ArenaRequests() const;
    // A game API batch answered with these responses, for pushes carried by game replies.
    void PushThroughGame(const std::string& responses);
    // A game API batch answered with these responses, then a few frames.
    void Push(const std::string& responses);
    // One game API batch, whose reply carries what PushThroughGame scripted.
    Client::Tasks::Task<Client::Net::RequestResult> GameBatch();

    // The failure's text and public code ("" without one).
    static std::string Text(const std::exception_ptr& error);
    static std::string Code(const std::exception_ptr& error);
    // A season answer of the given number, key "S", open for a long while.
    static std::string OpenSeason(int32_t number);
    // A season manager on the arena client, initialised and registered.
    std::shared_ptr<Client::Arena::PvpSeasonManager> MakeSeasons();

    // A reopened preferences store on the same file, as after a restart.
    void ReopenPreferences();
    std::string PreferencesText() const;
    // Moves the server clock to the Unix second.
    void SetServerTime(int64_t now);

    std::shared_ptr<Client::Net::ServerRequestManager> api_;
    std::filesystem::path preferencesFile_;

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
};

}  // namespace ArenaTesting
