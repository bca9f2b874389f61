/*
 * Loads a bot's settings from strict JSON and turns its rules into candidate actions during a
 * battle. ReadFile fetches the text and passes it to Read, which walks the document through a
 * Reader that carries the source name and reports the path of the member at fault. Unknown
 * members, wrong types and missing required members all stop the load, so a returned configuration
 * has been read in full. GetActions later lets the rules append their actions and adds a random
 * share to the priorities.
 */
#include "modes/bramble_siege/model/AIConfig.h"

#include <string>
#include <utility>

#include <boost/json.hpp>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "platform/storage/DurableFile.h"

namespace BrambleSiege::Gameplay::AI {

using Data::Faction;

// Actions are appended and the list is not cleared. The second loop covers the whole list, so
// entries already in it on entry get a random share too.
void AIConfig::GetActions(Data::Battlefield& battlefield, std::vector<AIAction>& actions) const {
    for (const AIRule& rule : Rules) {
        rule.FillActions(battlefield, Faction, actions);
    }
    for (AIAction& action : actions) {
        // One draw is made per action, even when RuleRandomPriority is zero. With a weight of 2, a
        // draw of 0.5 adds 1 to the priority.
        action.Priority += battlefield.Random().Next() * RuleRandomPriority;
    }
}

namespace {

// Reads one document and names the member at fault.
class Reader {
public:
    // The source name is copied, so the reader does not depend on the caller's text staying alive.
    explicit Reader(std::string_view source) : source_(source) {}

    // Being noreturn lets the checks below carry on as if the value were good, and lets Name end
    // without a return.
    [[noreturn]] void Fail(const std::string& member, std::string_view reason) const {
        throw Ember::FormatException(Ember::Format("Bot settings `{0}`: member `{1}`: {2}", source_, member, reason));
    }

    // The reference points into the parsed document, which must stay alive while it is used. The
    // same holds for Array.
    const boost::json::object& Object(const boost::json::value& v, const std::string& member) const {
        if (!v.is_object()) Fail(member, "expected an object");
        return v.get_object();
    }

    const boost::json::array& Array(const boost::json::value& v, const std::string& member) const {
        if (!v.is_array()) Fail(member, "expected a list");
        return v.get_array();
    }

    // Whole and fractional JSON numbers are both accepted, then narrowed to float.
    float Number(const boost::json::value& v, const std::string& member) const {
        if (!v.is_number()) Fail(member, "expected a number");
        return static_cast<float>(v.to_number<double>());
    }

    std::string Text(const boost::json::value& v, const std::string& member) const {
        if (!v.is_string()) Fail(member, "expected a string");
        return std::string(v.get_string());
    }

    // Names match exactly, including case. A value that is not a string falls through to the same
    // error as an unknown name, and that error lists the accepted names in table order.
    template <typename E, size_t N>
    E Name(const boost::json::value& v, const std::string& member,
           const std::pair<std::string_view, E> (&names)[N]) const {
        if (v.is_string()) {
            for (const auto& [name, value] : names) {
                if (v.get_string() == name) return value;
            }
        }
        std::string list;
        for (const auto& [name, value] : names) {
            list += list.empty() ? "" : ", ";
            list += name;
        }
        Fail(member, "expected one of " + list);
    }

    // Fails for a member that is not in the list, so that a misspelt one is not silently dropped.
    void Known(const boost::json::object& o, const std::string& at, std::initializer_list<std::string_view> known) const {
        for (const auto& member : o) {
            bool found = false;
            for (std::string_view k : known) found = found || member.key() == k;
            // The first unknown member ends the check, so an error names one member at a time.
            if (!found) Fail(Join(at, member.key()), "unknown member");
        }
    }

    // Builds the path shown in errors: "Rules[0]" and "Action" give "Rules[0].Action", while an
    // empty start, used for the top level, gives the key alone.
    static std::string Join(const std::string& at, std::string_view key) {
        return at.empty() ? std::string(key) : at + "." + std::string(key);
    }

private:
    std::string source_;
};

// These tables serve both as the parser's vocabulary and as the text of its error messages, so a
// new enumerator needs an entry here before a document can use it.
constexpr std::pair<std::string_view, Faction> FactionNames[] = {
    {"Self", Faction::Self}, {"Neutral", Faction::Neutral}, {"Enemy", Faction::Enemy}};
constexpr std::pair<std::string_view, AIActionType> ActionNames[] = {{"Upgrade", AIActionType::Upgrade},
                                                                     {"Attack", AIActionType::Attack},
                                                                     {"Capture", AIActionType::Capture},
                                                                     {"TopUp", AIActionType::TopUp}};
constexpr std::pair<std::string_view, AIRule::Coef::CoefType> CoefNames[] = {
    {"OnFront", AIRule::Coef::CoefType::OnFront},
    {"UnitsCount", AIRule::Coef::CoefType::UnitsCount},
    {"Level", AIRule::Coef::CoefType::Level},
    {"TowersCount", AIRule::Coef::CoefType::TowersCount}};
constexpr std::pair<std::string_view, AIRule::Coef::ApplyTo> ApplyNames[] = {
    {"Source", AIRule::Coef::ApplyTo::Source}, {"Target", AIRule::Coef::ApplyTo::Target}};

AIRule::Coef ReadCoef(const Reader& r, const boost::json::value& v, const std::string& at) {
    const auto& o = r.Object(v, at);
    // Every member read below must also be in this list, or documents that use it are refused.
    r.Known(o, at, {"Type", "Target", "From", "To"});
    AIRule::Coef coef;
    const auto* type = o.if_contains("Type");
    // Only Type is required. The other members keep the defaults of Coef when they are absent.
    if (type == nullptr) r.Fail(Reader::Join(at, "Type"), "missing");
    coef.Type = r.Name(*type, Reader::Join(at, "Type"), CoefNames);
    if (const auto* x = o.if_contains("Target")) coef.Target = r.Name(*x, Reader::Join(at, "Target"), ApplyNames);
    if (const auto* x = o.if_contains("From")) coef.From = r.Number(*x, Reader::Join(at, "From"));
    if (const auto* x = o.if_contains("To")) coef.To = r.Number(*x, Reader::Join(at, "To"));
    return coef;
}

// Reads one rule, with Action as its only required member; absent ones keep the defaults of
// AIRule. The path passed in grows with the nesting, so a fault in a coefficient is reported as,
// for example, "Rules[2].Coefs[0].From".
AIRule ReadRule(const Reader& r, const boost::json::value& v, const std::string& at) {
    const auto& o = r.Object(v, at);
    r.Known(o, at, {"RuleName", "Action", "TargetFaction", "TargetTowerType", "BasePriority", "Coefs", "CoolDown"});
    AIRule rule;
    if (const auto* x = o.if_contains("RuleName")) rule.RuleName = r.Text(*x, Reader::Join(at, "RuleName"));
    const auto* action = o.if_contains("Action");
    if (action == nullptr) r.Fail(Reader::Join(at, "Action"), "missing");
    rule.Action = r.Name(*action, Reader::Join(at, "Action"), ActionNames);
    if (const auto* x = o.if_contains("TargetFaction")) {
        rule.TargetFaction = r.Name(*x, Reader::Join(at, "TargetFaction"), FactionNames);
    }
    if (const auto* x = o.if_contains("TargetTowerType")) {
        const std::string member = Reader::Join(at, "TargetTowerType");
        const auto& list = r.Array(*x, member);
        for (size_t i = 0; i < list.size(); ++i) {
            // Tower types are taken as plain text and not compared with any list here, so a
            // misspelt type passes the load.
            rule.TargetTowerType.push_back(r.Text(list[i], Ember::Format("{0}[{1}]", member, i)));
        }
    }
    if (const auto* x = o.if_contains("BasePriority")) rule.BasePriority = r.Number(*x, Reader::Join(at, "BasePriority"));
    if (const auto* x = o.if_contains("Coefs")) {
        const std::string member = Reader::Join(at, "Coefs");
        const auto& list = r.Array(*x, member);
        for (size_t i = 0; i < list.size(); ++i) {
            rule.Coefs.push_back(ReadCoef(r, list[i], Ember::Format("{0}[{1}]", member, i)));
        }
    }
    if (const auto* x = o.if_contains("CoolDown")) rule.CoolDown = r.Number(*x, Reader::Join(at, "CoolDown"));
    return rule;
}

// An upgrade has no target tower to measure.
void CheckRule(const AIRule& rule) {
    if (rule.Action != AIActionType::Upgrade) return;
    for (const auto& coef : rule.Coefs) {
        // A coefficient that leaves out Target is judged by the default of that field. The error
        // is an ArgumentException, unlike the FormatException for malformed members.
        if (coef.Target == AIRule::Coef::ApplyTo::Target) {
            throw Ember::ArgumentException(
                Ember::Format("AI rule '{0}': an upgrade rule cannot measure the target", rule.RuleName), "Coefs");
        }
    }
}

}  // namespace

// Parses and checks a whole document; source is used only to name it in errors.
AIConfig AIConfig::Read(std::string_view json, std::string_view source) {
    const Reader r(source);
    boost::json::value document;
    try {
        document = Ember::ParseJson(json);
    } catch (const Ember::FormatException& e) {
        // Rethrown with the source in front, because the parser is given only the text and cannot
        // name where it came from.
        throw Ember::FormatException(Ember::Format("Bot settings `{0}`: {1}", source, e.what()));
    }
    const auto& o = r.Object(document, "(document)");
    // The empty path makes top-level members appear in errors without a prefix.
    r.Known(o, "", {"RuleRandomPriority", "DefaultCooldown", "RuleMinimumPriority", "Faction", "Rules"});
    AIConfig config;
    if (const auto* x = o.if_contains("RuleRandomPriority")) config.RuleRandomPriority = r.Number(*x, "RuleRandomPriority");
    if (const auto* x = o.if_contains("DefaultCooldown")) config.DefaultCooldown = r.Number(*x, "DefaultCooldown");
    if (const auto* x = o.if_contains("RuleMinimumPriority")) {
        config.RuleMinimumPriority = r.Number(*x, "RuleMinimumPriority");
    }
    const auto* faction = o.if_contains("Faction");
    // A bot must state its side; falling back to a default could make it play for the wrong one
    // unnoticed.
    if (faction == nullptr) r.Fail("Faction", "missing");
    config.Faction = r.Name(*faction, "Faction", FactionNames);
    const auto* rules = o.if_contains("Rules");
    if (rules == nullptr) r.Fail("Rules", "missing");
    const auto& list = r.Array(*rules, "Rules");
    for (size_t i = 0; i < list.size(); ++i) {
        config.Rules.push_back(ReadRule(r, list[i], Ember::Format("Rules[{0}]", i)));
        // Checked once the rule is complete, since the test needs both its action and its
        // coefficients. The first bad rule stops the load. An empty rule list is accepted.
        CheckRule(config.Rules.back());
    }
    return config;
}

// The bot's file is named from outside (--self-bot): only a regular file of bounded size is
// read, and its name is shown cut short.
AIConfig AIConfig::ReadFile(const std::filesystem::path& path) {
    const std::string shown = Ember::Excerpt(path.string());
    std::string text;
    try {
        text = Platform::Storage::ReadOutsideFile(path);
    } catch (const Ember::Exception& e) {
        // Storage errors become a FormatException, so an unreadable file and a malformed one reach
        // the caller as the same type.
        throw Ember::FormatException(Ember::Format("Bot settings `{0}`: the file cannot be read: {1}", shown, e.what()));
    }
    // Kept outside the try block so that a fault in the content is not reported as a file that
    // cannot be read. The shortened path serves as the source name.
    return Read(text, shown);
}

}  // namespace BrambleSiege::Gameplay::AI
