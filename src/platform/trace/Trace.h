#pragma once
// The frame-stamped trace: what the client showed and sent, one line per event, for tests
// and for `ember client --trace`. Registered secrets never reach a line: they read "***".

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct TraceLine {
    int32_t Frame = 0;
    std::string Category;
    std::string Text;

    // "[<frame>] <category>: <text>"
    std::string ToString() const;
    bool operator==(const TraceLine&) const = default;
};

// One engine's trace. Callable from any thread.
class TraceLog {
public:
    using Sink = std::function<void(const TraceLine&)>;

    void Write(int32_t frame, std::string_view category, std::string_view text);
    std::vector<TraceLine> Lines() const;
    // Every later line shows this value as "***"; empty values are ignored.
    void AddSecret(std::string value);
    // Also hands each line to sink as it is written (the client run prints them).
    void SetSink(Sink sink);

private:
    std::string Mask(std::string_view text) const;

    mutable std::mutex lock_;
    std::vector<TraceLine> lines_;
    std::vector<std::string> secrets_;  // longest first, so a secret inside another goes with it
    Sink sink_;
};

// The current engine's trace (Engine::Current()), stamped with its frame count.
class Trace {
public:
    static void Write(std::string_view category, std::string_view text);
    static void AddSecret(std::string value);
};

}  // namespace Platform
