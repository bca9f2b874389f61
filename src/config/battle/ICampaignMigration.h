#pragma once
#include <cstdint>
#include <string>

namespace Model::Configs {

// A row of either campaign migration table: an old range of campaign levels (both ends
// inclusive) and the new range it maps onto.
class ICampaignMigration {
public:
    virtual ~ICampaignMigration() = default;

    virtual const std::string& Key() const = 0;
    virtual int32_t OldLevelFromIn() const = 0;
    virtual int32_t OldLevelToIn() const = 0;
    virtual int32_t NewLevelFromIn() const = 0;
    virtual int32_t NewLevelToIn() const = 0;

protected:
    ICampaignMigration() = default;
    ICampaignMigration(const ICampaignMigration&) = default;
    ICampaignMigration& operator=(const ICampaignMigration&) = default;
};

}  // namespace Model::Configs
