/*
 * Builds a player world whose clan managers can be driven with tokens made on the spot. World adds
 * its currencies, validator and commands to the gacha world, then sets the clock to kNow. A test
 * makes a token with ClaimToken, sets the verdict on the validator member and acts through the
 * accessors, which look up the managers and save sections on each call.
 */
#pragma once
// The gacha world with the clan chest and spend, the community reward, the coin badges and the
// command processors, a test token validator and badge, ticket and clan currencies.

#include <memory>
#include <string>
#include <vector>

#include "GachaFixture.h"
#include "base/Exceptions.h"
#include "meta/economy/ClanChestManager.h"
#include "meta/economy/ClanSpendManager.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/CommunityService.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/IJWTokenValidator.h"
#include "records/economy/ClanChestManagerSaveData.h"
#include "records/economy/ClanSpendManagerSaveData.h"

namespace ClanTesting {

using EconomyTesting::kNow;

inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "badges_x2": {"Key": "badges_x2"},
  "badges_x4": {"Key": "badges_x4"},
  "auto_battle": {"Key": "auto_battle"}
})";

// Accepts, refuses or leaves the check pending, as told; counts its calls.
struct TokenValidator final : Meta::Managers::IJWTokenValidator {
    // Pending wins if both flags are set, and the call is counted whatever the verdict. The token
    // text is ignored, and a refusal travels inside the task instead of being thrown.
    Meta::CommandProcessor::CommandTask Validate(const std::string&) override {
        ++calls;
        if (pending)
            return Meta::CommandProcessor::CommandTask::Pending();
        if (refuse) {
            return Meta::CommandProcessor::CommandTask::Failed(
                std::make_exception_ptr(Ember::Exception("Token signature is invalid")));
        }
        return Meta::CommandProcessor::CommandTask::Completed();
    }
    bool refuse = false;
    bool pending = false;
    int calls = 0;
};

// Each 3 bytes become 4 letters of 6 bits, so "Man" gives "TWFu". A tail of 1 byte gives 2 letters
// ("M" to "TQ") and one of 2 bytes gives 3 ("Ma" to "TWE"). The casts to uint8_t keep bytes above
// 127 from being sign-extended into the neighbouring bits.
inline std::string Base64Url(const std::string& bytes) {
    static const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for input shorter than 2 bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            text += letters[(n >> shift) & 63];
    }
    if (bytes.size() - i == 1) {
        const uint32_t n = uint8_t(bytes[i]) << 16;
        text += letters[(n >> 18) & 63];
        text += letters[(n >> 12) & 63];
    } else if (bytes.size() - i == 2) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        text += letters[(n >> 18) & 63];
        text += letters[(n >> 12) & 63];
        text += letters[(n >> 6) & 63];
    }
    return text;  // unpadded, as web tokens are
}

// The last part is fixed and does not depend on the payload; the verdict comes from
// TokenValidator, not from the text.
inline std::string Token(const std::string& payloadJson) {
    return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payloadJson) + ".c2lnbmF0dXJl";
}

// ClaimToken("A", 3) carries {"clanId":"A","chestId":3,"chestConfigKey":"rc_troops"}. The ids are
// pasted in without escaping, so they must not contain quotes or backslashes.
inline std::string ClaimToken(const std::string& clanId, int32_t chestId,
                              const std::string& chest = "rc_troops") {
    return Token(R"({"clanId":")" + clanId + R"(","chestId":)" + std::to_string(chestId) +
                 R"(,"chestConfigKey":")" + chest + R"("})");
}

struct World : GachaTesting::World {
    World() {
        config.SetTable("currency", kCurrencies);
        // The initializer of the validator member has run before this body, so a live object is
        // registered, and a test can change its verdict later through the same member.
        locator.Register<Meta::Managers::IJWTokenValidator>(validator);
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        clock->SetTimestamp(kNow);
    }

    Meta::Managers::ClanChestManager& Chest() {
        return *locator.GetInstance<Meta::Managers::ClanChestManager>();
    }
    Meta::Managers::ClanSpendManager& Spend() {
        return *locator.GetInstance<Meta::Managers::ClanSpendManager>();
    }
    Meta::Managers::CommunityService& Community() {
        return *locator.GetInstance<Meta::Managers::CommunityService>();
    }
    Meta::Managers::ContentManager& Content() {
        return *locator.GetInstance<Meta::Managers::ContentManager>();
    }
    // A mutable reference to the live section: writing to it changes the player's state directly,
    // without a command.
    Meta::Managers::SaveData::Clan::ClanChestManagerSaveData& ChestData() {
        return Section<Meta::Managers::SaveData::Clan::ClanChestManagerSaveData>();
    }
    Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData& SpendData() {
        return Section<Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData>();
    }
    std::vector<const Meta::BusEvents::EventCurrencyChanged*> CurrencyChanges() const {
        return Of<Meta::BusEvents::EventCurrencyChanged>();
    }

    std::shared_ptr<TokenValidator> validator = std::make_shared<TokenValidator>();
};

// The message of what the call threw; empty when it threw nothing.
template <class F>
std::string Failure(F&& call) {
    // Only types derived from std::exception are caught; others pass through to the test.
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace ClanTesting
