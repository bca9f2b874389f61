#pragma once
#include <string>
#include <string_view>
#include <utility>

#include <boost/json.hpp>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "restriction".
class RestrictionConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "restriction"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const std::string& Title() const { return title_; }
    void SetTitle(std::string value) { title_ = std::move(value); }
    // One expression of the rule language, kept as written; evaluated as a condition.
    const boost::json::value& Command() const { return command_; }
    void SetCommand(boost::json::value value) { command_ = std::move(value); }

    static const ConfigDeclaration<RestrictionConfig>& Declaration() {
        using D = ConfigDeclaration<RestrictionConfig>;
        static const D declaration{
            D::Field<&RestrictionConfig::key_>("key", "Key"),
            D::Field<&RestrictionConfig::title_>("Title", "Title"),
            D::Field<&RestrictionConfig::command_>("Command", "Command"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string title_;
    boost::json::value command_;
};

}  // namespace Model::Configs
