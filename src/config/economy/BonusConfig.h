#pragma once
#include <string>
#include <string_view>
#include <utility>

#include <boost/json.hpp>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "bonus".
class BonusConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bonus"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // One expression of the rule language, kept as written; evaluated for its effects.
    const boost::json::value& Command() const { return command_; }
    void SetCommand(boost::json::value value) { command_ = std::move(value); }

    static const ConfigDeclaration<BonusConfig>& Declaration() {
        using D = ConfigDeclaration<BonusConfig>;
        static const D declaration{
            D::Field<&BonusConfig::key_>("key", "Key"),
            D::Field<&BonusConfig::command_>("Command", "Command"),
        };
        return declaration;
    }

private:
    std::string key_;
    boost::json::value command_;
};

}  // namespace Model::Configs
