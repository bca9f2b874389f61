/*
 * Turns a JSON object into a PlatformSettings value and holds the settings the whole process
 * shares. FromJson starts from the defaults and passes each known member to the function stored
 * under its name in a static table. Those functions lean on small helpers that check kind and
 * range and throw a FormatException naming the setting. Parsing and sharing are separate: a parsed
 * value reaches Current once a caller passes it to Install. Both work on one slot behind one mutex
 * and hand out pointers to const, so a caller keeps the settings it got even after a later
 * Install.
 */
#include "platform/PlatformSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Excerpt.h"
#include "base/Format.h"

namespace Platform {
namespace {

// Boost.JSON's parser keeps an integer as int64 when it fits, so the unsigned branch serves values
// built in code. A number written with a fraction or an exponent, such as 5.0 or 1e3, is held as a
// double and gives nullopt, as do strings and null.
std::optional<int64_t> Integer(const boost::json::value& value) {
    if (value.is_int64()) {
        return value.as_int64();
    }
    if (value.is_uint64() && value.as_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return static_cast<int64_t>(value.as_uint64());
    }
    return std::nullopt;
}

// Being noreturn lets callers use the value straight after their check, with no else branch: past
// it the optional holds a number or the pointer is set.
[[noreturn]] void WrongKind(std::string_view name, std::string_view kind) {
    throw Ember::FormatException(Ember::Format("Platform setting \"{0}\" must be {1}", name, kind));
}

int32_t Int32(std::string_view name, const boost::json::value& value, int32_t least) {
    const auto n = Integer(value);
    // The comparison runs in 64 bits before the narrowing cast, so 2147483648 is refused instead
    // of wrapping to a negative number. The test for a missing value must come first, since
    // reading an empty optional is undefined.
    if (!n || *n < least || *n > std::numeric_limits<int32_t>::max()) {
        WrongKind(name, Ember::Format("a 32-bit integer of at least {0}", least));
    }
    return static_cast<int32_t>(*n);
}

// With no allowed list any string passes, the empty one included; a setting that needs more checks
// the result itself, as resourcesFolder does. With a list the text must equal an entry exactly,
// letter case included.
std::string Text(std::string_view name, const boost::json::value& value,
                 std::initializer_list<std::string_view> allowed = {}) {
    if (!value.is_string()) {
        WrongKind(name, "a string");
    }
    std::string text(value.as_string());
    if (allowed.size() != 0 && std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
        std::string list;
        // The first entry opens with a bare quote and later ones with a comma before it, so
        // android and ios read as "android", "ios" in the message.
        for (const auto a : allowed) list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
        WrongKind(name, "one of " + list);
    }
    return text;
}

bool Flag(std::string_view name, const boost::json::value& value) {
    if (!value.is_bool()) {
        WrongKind(name, "true or false");
    }
    return value.as_bool();
}

float Number(std::string_view name, const boost::json::value& value) {
    if (!value.is_number()) {
        WrongKind(name, "a number");
    }
    const double number = value.to_number<double>();
    // The limit is tested on the double: 1e39 is finite there but beyond the largest float, about
    // 3.4e38, and casting it would be undefined. Integers are accepted too, as to_number converts
    // them.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        WrongKind(name, "a finite number");
    }
    return static_cast<float>(number);
}

Rect ScreenRect(std::string_view name, const boost::json::value& value) {
    const auto* object = value.if_object();
    // Keys in a JSON object are unique, so four members that all carry a known name must be the
    // four fields. The count catches a missing one, and the null field below catches a stranger,
    // such as "depth" in place of "height".
    if (!object || object->size() != 4) {
        WrongKind(name, "an object of \"x\", \"y\", \"width\" and \"height\"");
    }
    Rect rect;
    for (const auto& [key, part] : *object) {
        float* field = key == "x" ? &rect.x : key == "y" ? &rect.y : key == "width" ? &rect.width
                     : key == "height" ? &rect.height : nullptr;
        if (!field) {
            WrongKind(name, "an object of \"x\", \"y\", \"width\" and \"height\"");
        }
        *field = Number(name, part);
    }
    // Only the size is limited: x and y may be negative, and a width or height of 0 passes.
    if (rect.width < 0.0f || rect.height < 0.0f) {
        WrongKind(name, "a rectangle of no negative size");
    }
    return rect;
}

// Read either stores a checked value in the settings or throws. Name is a view, so it must point
// at text that outlives the table, as string literals do.
struct Member {
    std::string_view Name;
    std::function<void(PlatformSettings&, const boost::json::value&)> Read;
};

// Every member once: its JSON name and how its value is read.
const std::array<Member, 35>& Members() {
    // Built once, on the first call. A new setting needs the array size raised here and in the
    // return type: too small a size does not compile, while too large a one leaves a blank row
    // whose empty name would match the key "" and whose Read cannot be called.
    static const std::array<Member, 35> members{{
        {"randomSeed",
         [](PlatformSettings& s, const boost::json::value& v) {
             const auto n = Integer(v);
             // Negative seeds are valid, down to the lowest 32-bit value, so the message gives no
             // lower bound as Int32's would.
             if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max()) {
                 WrongKind("randomSeed", "a 32-bit integer");
             }
             s.RandomSeed = static_cast<int32_t>(*n);
         }},
        {"utcStart",
         [](PlatformSettings& s, const boost::json::value& v) {
             // The years 1 to 9999, which the client's dates hold; the engine clock counts
             // microseconds in 64 bits, so a start far beyond would overflow it.
             constexpr int64_t first = -62135596800;
             // Even this end is only about 2.5e17 microseconds, far below the 9.2e18 or so that a
             // signed 64-bit count can hold.
             constexpr int64_t last = 253402300799;
             const auto n = Integer(v);
             if (!n || *n < first || *n > last) {
                 WrongKind("utcStart", Ember::Format("an integer of Unix seconds from {0} to {1} (the years 1 to 9999)",
                                                     first, last));
             }
             s.UtcStart = *n;
         }},
        {"platformName",
         [](PlatformSettings& s, const boost::json::value& v) {
             // The platforms whose bundles and asset delivery the client has.
             s.PlatformName = Text("platformName", v, {"android", "ios"});
         }},
        {"webRequestMode",
         [](PlatformSettings& s, const boost::json::value& v) {
             // A value of another kind, such as a number, equals neither string and so ends in the
             // error below without a check of its own.
             if (v == "lockStep") {
                 s.WebMode = WebRequestMode::LockStep;
             } else if (v == "free") {
                 s.WebMode = WebRequestMode::Free;
             } else {
                 WrongKind("webRequestMode", "\"lockStep\" or \"free\"");
             }
         }},
        {"secretHeaders",
         [](PlatformSettings& s, const boost::json::value& v) {
             // An empty array is valid and leaves no names at all: the list read here replaces the
             // default one and is not added to it.
             if (!v.is_array()) {
                 WrongKind("secretHeaders", "an array of header names");
             }
             std::vector<std::string> names;
             for (const auto& name : v.as_array()) {
                 if (!name.is_string() || name.as_string().empty()) {
                     WrongKind("secretHeaders", "an array of header names");
                 }
                 names.emplace_back(name.as_string());
             }
             s.SecretHeaders = std::move(names);
         }},
        {"deviceId", [](PlatformSettings& s, const boost::json::value& v) { s.DeviceId = Text("deviceId", v); }},
        {"graphicsDeviceName",
         [](PlatformSettings& s, const boost::json::value& v) { s.GraphicsDeviceName = Text("graphicsDeviceName", v); }},
        {"graphicsDeviceVendor",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.GraphicsDeviceVendor = Text("graphicsDeviceVendor", v);
         }},
        {"applicationId",
         [](PlatformSettings& s, const boost::json::value& v) { s.ApplicationId = Text("applicationId", v); }},
        {"applicationVersion",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ApplicationVersion = Text("applicationVersion", v);
         }},
        {"backgroundLoadingPriority",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.BackgroundLoadingPriority =
                 Text("backgroundLoadingPriority", v, {"low", "belowNormal", "normal", "high"});
         }},
        {"utcOffsetSeconds",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.UtcOffsetSeconds = Int32("utcOffsetSeconds", v, -14 * 3600);
         }},
        {"keyboardHeight",
         [](PlatformSettings& s, const boost::json::value& v) { s.KeyboardHeight = Int32("keyboardHeight", v, 0); }},
        {"dragThreshold",
         [](PlatformSettings& s, const boost::json::value& v) { s.DragThreshold = Int32("dragThreshold", v, 0); }},
        {"adsInitFrames",
         [](PlatformSettings& s, const boost::json::value& v) { s.AdsInitFrames = Int32("adsInitFrames", v, -1); }},
        {"rewardedAdWatched",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.RewardedAdWatched = Flag("rewardedAdWatched", v);
         }},
        {"consentFrames",
         [](PlatformSettings& s, const boost::json::value& v) { s.ConsentFrames = Int32("consentFrames", v, -1); }},
        {"consentGiven",
         [](PlatformSettings& s, const boost::json::value& v) { s.ConsentGiven = Flag("consentGiven", v); }},
        {"consentWindowAnswered",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ConsentWindowAnswered = Flag("consentWindowAnswered", v);
         }},
        {"signInResult",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.SignInResult = Text("signInResult", v, {"success", "internalError", "canceled"});
         }},
        {"crashDependencies",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.CrashDependencies = Text("crashDependencies", v, {"available", "missing", "failed"});
         }},
        {"serverAuthCode",
         [](PlatformSettings& s, const boost::json::value& v) { s.ServerAuthCode = Text("serverAuthCode", v); }},
        {"serverAuthCodeFrames",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ServerAuthCodeFrames = Int32("serverAuthCodeFrames", v, -1);
         }},
        {"storePurchaseResult",
         [](PlatformSettings& s, const boost::json::value& v) {
             // This list spells "cancelled" with two l's while signInResult takes "canceled" with
             // one. The match is exact, so the spellings cannot be swapped.
             s.StorePurchaseResult = Text("storePurchaseResult", v, {"success", "cancelled", "failed", "pending"});
         }},
        {"storeFrames",
         [](PlatformSettings& s, const boost::json::value& v) { s.StoreFrames = Int32("storeFrames", v, 1); }},
        {"storePrices",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.StorePrices = Text("storePrices", v, {"answered", "refused"});
         }},
        {"resourcesFolder",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ResourcesFolder = Text("resourcesFolder", v);
             // The empty name is already stored when this throws, but it goes no further: the
             // exception leaves FromJson and its local settings are dropped.
             if (s.ResourcesFolder.empty()) {
                 WrongKind("resourcesFolder", "a folder name");
             }
         }},
        {"textAssetFolders",
         [](PlatformSettings& s, const boost::json::value& v) {
             const auto* folders = v.if_object();
             if (!folders) {
                 WrongKind("textAssetFolders", "an object of resource path prefixes to folders");
             }
             // A vector of pairs keeps the order in which the object lists its prefixes. An empty
             // object gives an empty list, while an empty prefix or folder is refused.
             std::vector<std::pair<std::string, std::string>> read;
             for (const auto& [prefix, folder] : *folders) {
                 if (prefix.empty() || !folder.is_string() || folder.as_string().empty()) {
                     WrongKind("textAssetFolders", "an object of resource path prefixes to folders");
                 }
                 read.emplace_back(std::string(prefix), std::string(folder.as_string()));
             }
             s.TextAssetFolders = std::move(read);
         }},
        {"resourceLoadFrames",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ResourceLoadFrames = Int32("resourceLoadFrames", v, 1);
         }},
        {"bundleLoadFrames",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.BundleLoadFrames = Int32("bundleLoadFrames", v, 1);
         }},
        {"screenWidth",
         [](PlatformSettings& s, const boost::json::value& v) { s.ScreenWidth = Int32("screenWidth", v, 1); }},
        {"screenHeight",
         [](PlatformSettings& s, const boost::json::value& v) { s.ScreenHeight = Int32("screenHeight", v, 1); }},
        {"screenDpi",
         [](PlatformSettings& s, const boost::json::value& v) {
             s.ScreenDpi = Number("screenDpi", v);
             // Checked after the narrowing to float, so a tiny positive number such as 1e-50,
             // which becomes 0 as a float, is refused as well.
             if (s.ScreenDpi <= 0.0f) {
                 WrongKind("screenDpi", "a positive number");
             }
         }},
        {"safeArea",
         [](PlatformSettings& s, const boost::json::value& v) { s.SafeArea = ScreenRect("safeArea", v); }},
        {"qualityLevels",
         [](PlatformSettings& s, const boost::json::value& v) {
             const auto* list = v.if_array();
             // At least one level is required, unlike the header names above, which may be an
             // empty array. Repeated names are kept as they are.
             if (!list || list->empty()) {
                 WrongKind("qualityLevels", "a non-empty array of level names");
             }
             std::vector<std::string> names;
             for (const auto& name : *list) {
                 if (!name.is_string() || name.as_string().empty()) {
                     WrongKind("qualityLevels", "a non-empty array of level names");
                 }
                 names.emplace_back(name.as_string());
             }
             s.QualityLevels = std::move(names);
         }},
    }};
    return members;
}

// Guards Slot: take it before touching the reference that Slot returns and hold it until done. As
// a local static it is made on first use, so it works even during the start-up of other statics.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// Null until Current or Install fills it. The reference lets both replace the pointer in place.
std::shared_ptr<const PlatformSettings>& Slot() {
    static std::shared_ptr<const PlatformSettings> settings;
    return settings;
}

}  // namespace

PlatformSettings PlatformSettings::FromJson(const boost::json::value& json) {
    if (!json.is_object()) {
        throw Ember::FormatException("Platform settings must be a JSON object");
    }
    // Members absent from the JSON keep these defaults. The first bad member throws and nothing is
    // returned, so a caller does not see half-read settings.
    PlatformSettings settings;
    for (const auto& member : json.as_object()) {
        // Plain names: clang 14 lets no lambda capture a structured binding.
        const std::string_view key = member.key();
        const boost::json::value& value = member.value();
        const auto& members = Members();
        // Names match exactly, letter case included, so "RandomSeed" is reported as unknown.
        // Members are read in the order the object holds them, so no Read function may count on
        // another setting having been read before it.
        const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.Name == key; });
        if (it == members.end()) {
            throw Ember::FormatException(Ember::Format("Unknown platform setting \"{0}\"", Ember::Excerpt(key)));
        }
        it->Read(settings, value);
    }
    return settings;
}

std::shared_ptr<const PlatformSettings> PlatformSettings::Current() {
    std::lock_guard lock(Lock());
    auto& settings = Slot();
    // Test and creation share one lock, so threads that arrive together get the same default
    // object. This also runs after a null pointer was installed, which makes Install(nullptr) a
    // return to the defaults.
    if (!settings) {
        settings = std::make_shared<const PlatformSettings>();
    }
    return settings;
}

// Returns what was there before, so a caller can put it back with a second Install. That is null
// when nothing had been installed or asked for yet, and installing null again restores just that
// state.
std::shared_ptr<const PlatformSettings> PlatformSettings::Install(std::shared_ptr<const PlatformSettings> settings) {
    std::lock_guard lock(Lock());
    // The move leaves the slot null until the next line fills it. Both happen under the lock, so
    // Current cannot find the gap and put defaults there.
    auto previous = std::move(Slot());
    Slot() = std::move(settings);
    return previous;
}

}  // namespace Platform
