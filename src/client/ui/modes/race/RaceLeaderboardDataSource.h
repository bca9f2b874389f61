#pragma once
// A fetched race board as rows: the server's order, with the player's row moved to where its
// current points belong when they changed since the board was fetched.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/modes/race/RaceLeaderboardItem.h"
#include "services/IServiceLocator.h"

namespace Client::Boss {
class UserInfoManager;
}
namespace Client::Net {
class AuthInfoManager;
}
namespace Client::Races {
class RaceLeaderboardPair;
}
namespace Meta::Managers {
class ProfileManager;
}

namespace Client::Race {

class IRaceLeaderboardDataSource {
public:
    virtual ~IRaceLeaderboardDataSource();
    // The same row object at every call.
    virtual const RaceLeaderboardItemDto& GetItem(int32_t rowIndex) = 0;
    virtual void Prewarm(int32_t startIndex, int32_t count) = 0;
    virtual int32_t TotalCount() const = 0;
    virtual std::shared_ptr<RaceLeaderboardItem> GetPlayer() = 0;
};

class RaceLeaderboardDataSource final : public IRaceLeaderboardDataSource {
public:
    static constexpr const char* DefaultAvatar = "Infantry";
    static constexpr const char* DefaultNamePrefix = "Player";

    struct RaceLeaderboardCombinedData {
        std::string UserId;
        RaceLeaderboardItemDto Dto;
    };

    RaceLeaderboardDataSource(Meta::Core::ServiceLocation::IServiceLocator& locator,
                              Races::RaceLeaderboardPair& pair, bool isGlobal);
    ~RaceLeaderboardDataSource() override;

    const RaceLeaderboardItemDto& GetItem(int32_t rowIndex) override;
    void Prewarm(int32_t startIndex, int32_t count) override;
    int32_t TotalCount() const override;
    std::shared_ptr<RaceLeaderboardItem> GetPlayer() override;

    const std::vector<RaceLeaderboardCombinedData>& Rows() const { return rows_; }

private:
    void FillUserInfo(RaceLeaderboardCombinedData& row);
    const std::string& PlayerId() const;

    std::vector<RaceLeaderboardCombinedData> rows_;
    Races::RaceLeaderboardPair* pair_;
    bool isGlobal_;
    std::shared_ptr<Boss::UserInfoManager> userInfos_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::shared_ptr<Meta::Managers::ProfileManager> profile_;
    // The player's row when the board does not list the player.
    RaceLeaderboardCombinedData direct_;
};

}  // namespace Client::Race
