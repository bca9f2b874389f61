#pragma once
// A letter's kind as an icon: the league badge for arena letters, the boss's own icon for boss
// letters and the race icon for race letters. The inbox rows, the letter popup and the chat's
// shared-letter row draw it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MailData.h"

namespace Model::Configs {
class ResourceBundleSpriteConfig;
}
namespace Platform {
class Image;
}

namespace Client {

class UILeaguePlacement;

class UIMailTypeIcon final : public UIBase {
public:
    UIMailTypeIcon();
    ~UIMailTypeIcon() override;

    void SetContent(const Meta::Modes::IMailData& mail);
    // iconId and tournamentDay are kept for the callers that have them; no kind reads them.
    void SetContent(Meta::Modes::MailDataType mailDataType, const std::string& iconId, const std::string& leagueId,
                    int32_t tournamentDay, const std::string& bossId);
    void SetIcon(Meta::Modes::MailDataType mailDataType);
    void SetBoss(const std::string& bossId);
    void SetArena(const std::string& leagueId);
    void SetStandard(const std::string& iconId);
    void SetTournament(int32_t tournamentDay);

    // Bosses whose icon row was read, each read once.
    size_t CachedBossCount() const { return bossIcons_.size(); }

    static const Platform::SerializedMembers<UIMailTypeIcon>& Serialized();

private:
    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    std::weak_ptr<Platform::Image> bossIcon_;
    std::weak_ptr<Platform::Image> defaultIcon_;
    Platform::NodeHandle raceIcon_;
    Platform::NodeHandle tournamentPanel_;
    std::vector<Platform::NodeHandle> tournamentDays_;
    bool setNativeSize_ = true;
    std::map<std::string, const Model::Configs::ResourceBundleSpriteConfig*> bossIcons_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIMailTypeIcon, "Client.UIMailTypeIcon")
