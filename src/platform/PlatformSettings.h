#pragma once
// The stand-ins' device values, SDK answers and random seed, as plain data. Tests fill it in
// code; the client run reads it from the "platform" object of its settings file. Each facility
// adds its members here and to the member table in PlatformSettings.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

#include "platform/math/Rect.h"
#include "platform/net/WebRequestMode.h"

namespace Platform {

struct PlatformSettings {
    // "randomSeed": the engine random source's seed.
    int32_t RandomSeed = 1;
    // "utcStart": where the device UTC clock starts, Unix seconds (2026-01-01T00:00:00Z); in a
    // settings file within the years 1 to 9999.
    int64_t UtcStart = 1767225600;
    // "platformName": the device's platform, as client code compares it: "android" or "ios"
    // in a settings file (tests may set others in code).
    std::string PlatformName = "android";
    // "webRequestMode": "lockStep" (the default) or "free".
    WebRequestMode WebMode = WebRequestMode::LockStep;
    // "secretHeaders": header names whose values the trace and error texts show as "***",
    // besides "Authorization" and "X-HandshakeAuthorization".
    std::vector<std::string> SecretHeaders{};

    // Application and device.
    // "deviceId", "applicationId", "applicationVersion": fixed, never read from the machine.
    std::string DeviceId = "device-0000-0001";
    // "utcOffsetSeconds": the device's time zone as its offset from UTC (fixed, never the machine's).
    int32_t UtcOffsetSeconds = 0;
    std::string ApplicationId = "org.ember.throne";
    std::string ApplicationVersion = "1.0.0";
    // "backgroundLoadingPriority": "low", "belowNormal", "normal" or "high".
    std::string BackgroundLoadingPriority = "normal";
    // "keyboardHeight": the on-screen keyboard's height in pixels while it is open.
    int32_t KeyboardHeight = 600;

    // SDK answers. A frame count says how many frames after the call the answer comes
    // (at least 1); -1 means never.
    // "adsInitFrames": frames from the ads initialise call until it reports itself ready.
    int32_t AdsInitFrames = 1;
    // "rewardedAdWatched": a rewarded ad ends watched (true) or failed (false).
    bool RewardedAdWatched = true;
    // "consentFrames", "consentGiven": when the consent prompt is answered, and how.
    int32_t ConsentFrames = 1;
    bool ConsentGiven = true;
    // Whether the player accepted the app's own consent window on an earlier start; the client
    // run seeds the device store from it.
    bool ConsentWindowAnswered = true;
    // "signInResult": "success", "internalError" or "canceled".
    std::string SignInResult = "success";
    // "crashDependencies": what the crash SDK's dependency check finds: "available", "missing"
    // or "failed" (the check itself fails).
    std::string CrashDependencies = "available";
    // "serverAuthCode", "serverAuthCodeFrames": the server auth code and when it arrives.
    std::string ServerAuthCode = "auth-code-0001";
    int32_t ServerAuthCodeFrames = 1;
    // "storePurchaseResult": how a store purchase ends: "success", "cancelled", "failed" or
    // "pending"; "storeFrames": frames from the purchase call until its answer.
    std::string StorePurchaseResult = "success";
    int32_t StoreFrames = 1;
    // "storePrices": how the store answers a product's price, "storeFrames" after it was first
    // asked: "answered" (its price) or "refused" (a lasting failure).
    std::string StorePrices = "answered";

    // Built-in resources.
    // "resourcesFolder": the folder the resource files are read from (relative to the
    // working directory unless absolute).
    std::string ResourcesFolder = "data/templates";
    // "textAssetFolders": {"<resource path prefix>": "<folder>"}: the resources under a prefix
    // are text assets read from that folder (relative to the working directory unless
    // absolute), so documents other programs read too stay in one place.
    std::vector<std::pair<std::string, std::string>> TextAssetFolders{{"Battle/Configs", "data/battle/Configs"}};
    // "resourceLoadFrames": frames from an asynchronous resource load until it is done (at least 1).
    int32_t ResourceLoadFrames = 1;
    // "bundleLoadFrames": frames from an asynchronous bundle retrieval, bundle file request or
    // bundle asset load until it is done (at least 1).
    int32_t BundleLoadFrames = 1;

    // Screen and rendering.
    // "screenWidth", "screenHeight" (pixels, at least 1; a portrait phone), "screenDpi".
    int32_t ScreenWidth = 1080;
    int32_t ScreenHeight = 1920;
    float ScreenDpi = 440.0f;
    // "safeArea": {"x", "y", "width", "height"} in pixels; the whole screen when not given.
    std::optional<Rect> SafeArea = std::nullopt;
    // "qualityLevels": the quality level names, lowest first (at least one); the last is in
    // force at start.
    std::vector<std::string> QualityLevels{"Low", "Medium", "High"};
    // "graphicsDeviceName", "graphicsDeviceVendor": what the GPU calls itself.
    std::string GraphicsDeviceName = "Headless GPU";
    std::string GraphicsDeviceVendor = "Ember";

    // Input.
    // "dragThreshold": how far, in pixels, a press must move before it begins a drag.
    int32_t DragThreshold = 10;

    // The defaults overlaid with the members of a JSON object. An unknown member, or a value
    // of the wrong kind, fails with a FormatException naming it; nothing is returned then.
    static PlatformSettings FromJson(const boost::json::value& json);

    // The process's settings. Until some are installed, the defaults.
    static std::shared_ptr<const PlatformSettings> Current();
    // Replaces them; returns the previous ones. Null goes back to the defaults on next use.
    static std::shared_ptr<const PlatformSettings> Install(std::shared_ptr<const PlatformSettings> settings);

    bool operator==(const PlatformSettings&) const = default;
};

}  // namespace Platform
