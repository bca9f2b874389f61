#include "Explorer.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <utility>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "client/core/IClientRewardDisplay.h"
#include "client/core/ServiceLocator.h"
#include "platform/SceneNode.h"
#include "platform/app/ApplicationEvents.h"
#include "platform/app/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/net/WebNetwork.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiDump.h"
#include "records/economy/RewardManagerSaveData.h"
#include "services/economy/IRewardManager.h"
#include "standins/LoopbackServer.h"
#include "support/TextFile.h"

// The way home is tried from every state on a forked copy of the run; ThreadSanitizer does not
// follow a threaded process into its fork, so there only the walk's own ways home are tried.
#if defined(__SANITIZE_THREAD__)
#define EMBER_EXPLORER_FORKS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define EMBER_EXPLORER_FORKS 0
#endif
#endif
#ifndef EMBER_EXPLORER_FORKS
#define EMBER_EXPLORER_FORKS 1
#endif

namespace Ember::Testing {

namespace {

namespace fs = std::filesystem;
using Kind = Platform::InputEvent::Kind;

// The error lines a wandering player meets by design, each with why it is no fault. A line
// matches when it holds the text.
struct ExpectedError {
    const char* Text;
    const char* Reason;
};
const std::vector<ExpectedError>& ExpectedErrors() {
    static const std::vector<ExpectedError> table = {};
    return table;
}

// What the program prints, kept whole and readable while its threads write: the stand-in
// servers log from theirs.
class LockedText : public std::streambuf {
public:
    std::string Snapshot() {
        std::lock_guard lock(lock_);
        return text_;
    }
    // Held across a fork, so the copy's lock is not left taken by a thread it has not.
    std::mutex& Lock() { return lock_; }

protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        std::lock_guard lock(lock_);
        text_ += static_cast<char>(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(lock_);
        text_.append(s, static_cast<size_t>(n));
        return n;
    }

private:
    std::mutex lock_;
    std::string text_;
};

bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

std::string LastName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One dump line's path and kinds.
struct Line {
    std::string Path;
    std::string Kinds;
    std::string Text;
    bool HasText = false;
};

std::vector<Line> ReadLines(const std::string& ui) {
    std::vector<Line> lines;
    std::istringstream in(ui);
    for (std::string text; std::getline(in, text);) {
        const size_t kindsAt = text.find(" [");
        const size_t kindsEnd = kindsAt == std::string::npos ? std::string::npos : text.find(']', kindsAt);
        if (kindsEnd == std::string::npos) continue;
        Line line{text.substr(0, kindsAt), text.substr(kindsAt + 2, kindsEnd - kindsAt - 2), {}, false};
        if (const size_t at = text.find(" text=", kindsEnd); at != std::string::npos) {
            line.HasText = true;
            size_t from = at + 6;
            if (from < text.size() && text[from] == '"') {
                for (++from; from < text.size() && text[from] != '"'; ++from) {
                    if (text[from] == '\\' && from + 1 < text.size()) ++from;
                    line.Text += text[from];
                }
            } else {
                line.Text = text.substr(from, text.find(' ', from) - from);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool HasKind(const Line& line, const char* kind) {
    std::istringstream kinds(line.Kinds);
    for (std::string k; kinds >> k;) {
        if (k == kind) return true;
    }
    return false;
}

// The windows, popups and screens shown (the instantiated templates right under a canvas
// layer) and the lobby page: what a tap outside every control may change only by closing
// the popup it was outside of.
struct Screen {
    std::vector<std::string> Windows;
    std::string Page;
    bool operator==(const Screen&) const = default;
    std::string Name() const {
        std::string name = Page;
        for (const auto& w : Windows) name += " > " + w;
        return name;
    }
};

Screen ScreenOf(const std::vector<Line>& lines) {
    Screen screen;
    for (const auto& line : lines) {
        const auto parts = std::count(line.Path.begin(), line.Path.end(), '/');
        const bool layer = line.Path.find("/Windows/") != std::string::npos || line.Path.find("/Popups/") != std::string::npos;
        if (parts == 2 && layer && line.Path.size() > 7 && line.Path.compare(line.Path.size() - 7, 7, "(Clone)") == 0) {
            screen.Windows.push_back(line.Path);
        }
    }
    // The lobby page shown.
    static const std::string pages = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/";
    for (const auto& line : lines) {
        if (StartsWith(line.Path, pages) && line.Path.find('/', pages.size()) == std::string::npos) {
            screen.Page = LastName(line.Path);
        }
    }
    return screen;
}

std::string Json(const Platform::ScheduledInput& scheduled) {
    static const std::map<Kind, const char*> names = {
        {Kind::PointerDown, "pointerDown"}, {Kind::PointerMove, "pointerMove"}, {Kind::PointerUp, "pointerUp"},
        {Kind::BackKey, "back"},           {Kind::Text, "text"},               {Kind::Submit, "submit"},
        {Kind::Pause, "pause"},            {Kind::Resume, "resume"}};
    boost::json::object line;
    line["frame"] = scheduled.Frame;
    line["event"] = names.at(scheduled.Event.EventKind);
    const auto kind = scheduled.Event.EventKind;
    if (kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp) {
        line["x"] = static_cast<int64_t>(std::lround(scheduled.Event.Position.x));
        line["y"] = static_cast<int64_t>(std::lround(scheduled.Event.Position.y));
    }
    if (kind == Kind::Text) line["text"] = scheduled.Event.Text;
    return boost::json::serialize(line);
}

Platform::InputEvent Pointer(Kind kind, float x, float y) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.Position = {std::round(x), std::round(y)};
    return event;
}

Platform::InputEvent Plain(Kind kind, std::string text = {}) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.Text = std::move(text);
    return event;
}

// The settings of the start with its screen; the save fixture, named beside the settings file,
// is linked in beside the copy.
fs::path WriteSettings(const fs::path& dir, const ExplorerStart& start) {
    const fs::path scenarios = EMBER_SOURCE_DIR "/data/scenarios";
    boost::json::object settings;
    if (!start.Settings.empty()) {
        settings = boost::json::parse(TestSupport::ReadTextFile(scenarios / (start.Settings + ".settings.json"))).as_object();
    }
    if (const auto* fixture = settings.if_contains("saveFixture")) {
        const std::string name(fixture->as_string());
        fs::create_directory_symlink(fs::absolute(scenarios / name), dir / name);
    }
    boost::json::object platform;
    if (const auto* given = settings.if_contains("platform"); given && given->is_object()) platform = given->as_object();
    if (!platform.contains("randomSeed")) platform["randomSeed"] = 7;
    platform["screenWidth"] = start.ScreenWidth;
    platform["screenHeight"] = start.ScreenHeight;
    if (start.Safe) {
        platform["safeArea"] = {{"x", start.Safe->X}, {"y", start.Safe->Y}, {"width", start.Safe->Width},
                                {"height", start.Safe->Height}};
    }
    settings["platform"] = std::move(platform);
    const fs::path file = dir / "explorer.settings.json";
    std::ofstream(file) << boost::json::serialize(settings);
    return file;
}

// Whether a screen check finding stops the run (check 4) or is only reported with the soak's
// figures: the rules still meet layouts that wait for their mend.
constexpr bool ScreenFaultsStopTheRun = true;

const std::vector<AllowedOverlap>& Allowed() {
    static const auto allowed = ReadAllowedOverlaps(EMBER_SOURCE_DIR "/tests/apps/ember/screen_check_allowed.txt");
    return allowed;
}

// A section of the kept player's file, by its name ("journalIndex") or its save path.
const boost::json::object* KeptSection(const boost::json::object& kept, const std::string& name) {
    for (const auto& [key, value] : kept) {
        const std::string k(key);
        if ((k == name || (k.size() > name.size() && k.compare(k.size() - name.size() - 1, name.size() + 1, "/" + name) == 0)) &&
            value.is_object()) {
            return &value.as_object();
        }
    }
    return nullptr;
}

// The files of a folder, kept to put back what a forked copy of the run wrote there; a file read
// once is read again only when its size or time changed.
class FolderCopy {
public:
    void Take(const fs::path& root) {
        folders_.clear();
        std::map<fs::path, File> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) folders_.insert(entry.path());
            if (!entry.is_regular_file()) continue;
            File file{entry.file_size(), entry.last_write_time(), {}};
            if (const auto kept = files_.find(entry.path());
                kept != files_.end() && kept->second.Size == file.Size && kept->second.Time == file.Time) {
                file.Text = std::move(kept->second.Text);
            } else {
                file.Text = TestSupport::ReadTextFile(entry.path());
            }
            files.emplace(entry.path(), std::move(file));
        }
        files_ = std::move(files);
    }

    void PutBack(const fs::path& root) {
        std::vector<fs::path> made;
        std::set<fs::path> present;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory() && !folders_.contains(entry.path())) made.push_back(entry.path());
            if (!entry.is_regular_file()) continue;
            present.insert(entry.path());
            const auto kept = files_.find(entry.path());
            if (kept == files_.end()) {
                made.push_back(entry.path());
            } else if (kept->second.Size != entry.file_size() || kept->second.Time != entry.last_write_time()) {
                Write(kept->first, kept->second);
            }
        }
        for (const auto& path : made) fs::remove_all(path);
        for (auto& [path, file] : files_) {
            if (!present.contains(path)) Write(path, file);
        }
    }

private:
    struct File {
        uintmax_t Size = 0;
        fs::file_time_type Time;
        std::string Text;
    };
    static void Write(const fs::path& path, File& file) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << file.Text;
        file.Size = fs::file_size(path);
        file.Time = fs::last_write_time(path);
    }
    std::map<fs::path, File> files_;
    std::set<fs::path> folders_;
};

// A forked copy's transfers, answered by its copy of the loopback stand-ins on its own thread.
bool AnswerInProcess(Platform::InProcessExchange& exchange) {
    static const std::string head = "http://127.0.0.1:";
    if (!StartsWith(exchange.Url, head)) return false;
    const size_t slash = exchange.Url.find('/', head.size());
    int port = 0;
    try {
        port = std::stoi(exchange.Url.substr(head.size(), slash - head.size()));
    } catch (const std::exception&) {
        return false;
    }
    auto* server = StandIns::LoopbackServer::OnPort(port);
    if (server == nullptr) return false;
    const auto answered = server->AnswerHere(exchange.Method, slash == std::string::npos ? "/" : exchange.Url.substr(slash),
                                             exchange.Headers, exchange.Body);
    if (!answered) return false;
    exchange.Status = answered->Status;
    exchange.ResponseHeaders = answered->Headers;
    exchange.ResponseBody = answered->Body;
    return true;
}

void WriteAll(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + at, text.size() - at);
        if (wrote <= 0) return;
        at += static_cast<size_t>(wrote);
    }
}

class Explorer {
public:
    Explorer(const ExplorerStart& start, uint64_t seed, int32_t steps, bool waysHome)
        : start_(start), random_(seed), steps_(steps), seed_(seed), waysHome_(waysHome && EMBER_EXPLORER_FORKS) {
        if (start.Safe) safe_ = SafeArea{static_cast<float>(start.ScreenWidth), static_cast<float>(start.ScreenHeight), *start.Safe};
    }

    ExplorerRun Run() {
        dir_ = fs::temp_directory_path() /
               ("ember-explorer-" + start_.Name + "-" + std::to_string(seed_) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ClientRunOptions options;
        options.Frames = 200000;
        options.Trace = true;
        options.StandInServers = true;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = WriteSettings(dir_, start_);
        options.PersistentDir = dir_ / "device";
        options.AfterFrame = [this](int32_t frame) { AfterFrame(frame); };
        options.StopAfter = [this](int32_t) { return done_; };
        std::ostream out(&printed_);
        std::ostream err(&errors_);
        try {
            const int status = RunClientJob(options, out, err);
            if (status != 0 && run_.Fault.empty() && status != 1) {
                Fail("the run ended with status " + std::to_string(status) + ": " + errors_.Snapshot());
            }
        } catch (const std::exception& e) {
            Fail(std::string("an uncaught exception ended the run: ") + e.what());
        }
        if (run_.Fault.empty() && !finished_) Fail("the run ended before the explorer was done");
        if (run_.Fault.empty()) CheckKeptPlayer();
        if (const fs::path kept = dir_ / "device" / "stand-in-server" / "player.json"; fs::exists(kept)) {
            run_.KeptPlayer = TestSupport::ReadTextFile(kept);
        }
        run_.Steps = step_;
        fs::remove_all(dir_);
        return run_;
    }

private:
    // Probed: a forked copy of the run that went home from its parent's state and reports.
    enum class Phase { Loading, Exploring, GoingHome, Syncing, Probed };

    void Fail(const std::string& reason) {
        if (!run_.Fault.empty()) return;
        run_.Fault = "seed " + std::to_string(seed_) + ", " + start_.Name + ", step " + std::to_string(step_) + " (frame " +
                     std::to_string(frame_) + "), screen \"" + screen_.Name() + "\": " + (probe_ >= 0 ? "the way home from step " + std::to_string(step_) + ": " : "") + reason;
        done_ = true;
        if (probe_ >= 0) ReportProbe();
    }

    void Log(const std::string& text) { run_.Log += "[" + std::to_string(frame_) + "] step " + std::to_string(step_) + ": " + text + "\n"; }

    void Schedule(int32_t offset, const Platform::InputEvent& event) { queue_.push_back({frame_ + offset, event}); }

    void InjectDue() {
        while (!queue_.empty() && queue_.front().Frame <= frame_ + 1) {
            auto scheduled = queue_.front();
            queue_.pop_front();
            scheduled.Frame = frame_ + 1;
            const auto kind = scheduled.Event.EventKind;
            if (kind == Kind::Pause || kind == Kind::Resume) {
                // Application events, as the client run hands a script's to them.
                Platform::ApplicationEvents::Current()->Inject({Platform::ApplicationEventKind::Pause, kind == Kind::Pause});
            } else {
                Platform::Input::Current()->Inject(scheduled.Event);
            }
            run_.Script += Json(scheduled) + "\n";
        }
    }

    void AfterFrame(int32_t frame) {
        frame_ = frame;
        run_.Frames = frame;
        if (done_) return;
        InjectDue();
        if (!queue_.empty() || frame < readyAt_) return;
        ui_ = Platform::UiDump::Text();
        shown_ = std::make_unique<ShownScreen>(ui_, safe_);
        candidates_.reset();
        tappable_.reset();
        nodes_.reset();
        lines_ = ReadLines(ui_);
        screen_ = ScreenOf(lines_);
        if (phase_ == Phase::Loading) {
            // The lobby makes the developer menu the frame after it has loaded (the stand-ins grant it),
            // after the start-up's own journal records; a popup the lobby opens by itself may
            // stand over the home page then.
            if (Shown("DevkeysCanvas/DevkeysMenu(Clone)") || frame > 300) {
                phase_ = Phase::Exploring;
                // The device's recorder outlives a run: only the links this run opens count.
                linksSeen_ = OpenedLinks();
                Settle(25);
                ReadPrinted();
            } else if (frame > 3000) {
                Fail("the lobby did not load");
            } else {
                readyAt_ = frame + 10;
            }
            return;
        }
        CheckStep();
        if (done_) return;
        // 2. From every state the walk meets (the last one is the walk's own way home).
        if (waysHome_ && probe_ < 0 && phase_ == Phase::Exploring && step_ < steps_) {
            if (!IsHome()) ProbeWayHome();
            if (done_) return;
        }
        Decide();
        InjectDue();
    }

    // ---- 2. A way home from every state ----

    // A forked copy of the run goes home from here while this one waits; what it wrote to the
    // device folder is put back, and its transfers go to its own copy of the stand-ins, so this
    // run goes on as if it had never been made.
    void ProbeWayHome() {
        int fds[2];
        if (::pipe(fds) != 0) return Fail("no pipe for the way home's copy");
        deviceCopy_.Take(dir_ / "device");
        pid_t pid = 0;
        {
            std::scoped_lock held(printed_.Lock(), errors_.Lock());
            pid = ::fork();
        }
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return Fail("no fork for the way home's copy");
        }
        if (pid == 0) {
            ::close(fds[0]);
            probe_ = fds[1];
            Platform::WebNetwork::SetInProcessTransport(AnswerInProcess);
            homeThen_ = Phase::Probed;
            ResetGoingHome();
            return;
        }
        ::close(fds[1]);
        std::string report;
        bool hung = false;
        for (;;) {
            pollfd wait{fds[0], POLLIN, 0};
            // Only a copy that hangs meets this bound; its outcome never depends on it.
            if (::poll(&wait, 1, 300000) <= 0) {
                hung = true;
                ::kill(pid, SIGKILL);
                break;
            }
            char buffer[65536];
            const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            report.append(buffer, static_cast<size_t>(got));
        }
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        deviceCopy_.PutBack(dir_ / "device");
        ++run_.WaysHome;
        if (hung) return Fail("the way home from here hung the program");
        if (WIFSIGNALED(status)) return Fail("the way home from here ended the program with signal " + std::to_string(WTERMSIG(status)));
        boost::json::value parsed;
        try {
            parsed = boost::json::parse(report);
        } catch (const std::exception&) {
            return Fail("the way home from here ended the program (status " + std::to_string(WEXITSTATUS(status)) + ")");
        }
        const auto& copy = parsed.as_object();
        // What the copy met on its way home the player meets too.
        for (auto& [name, into] : MetSets()) {
            for (const auto& item : copy.at(name).as_array()) into->insert(std::string(item.as_string()));
        }
        for (const auto& [fault, where] : copy.at("ScreenFaults").as_object()) {
            run_.ScreenFaults.emplace(std::string(fault), "the way home from " + std::string(where.as_string()));
        }
        if (const std::string fault(copy.at("Fault").as_string()); !fault.empty()) {
            // The copy's road is this run's so far and its own way home after it.
            run_.Fault = fault;
            run_.Log = std::string(copy.at("Log").as_string());
            run_.Script = std::string(copy.at("Script").as_string());
            run_.Frames = static_cast<int32_t>(copy.at("Frames").as_int64());
            done_ = true;
        }
    }

    std::vector<std::pair<const char*, std::set<std::string>*>> MetSets() {
        return {{"Screens", &run_.Screens}, {"States", &run_.States}};
    }

    // The copy's report to its parent, and its end.
    [[noreturn]] void ReportProbe() {
        boost::json::object report;
        report["Fault"] = run_.Fault;
        report["Log"] = run_.Log;
        report["Script"] = run_.Script;
        report["Frames"] = run_.Frames;
        for (const auto& [name, items] : MetSets()) {
            boost::json::array list;
            for (const auto& item : *items) list.emplace_back(item);
            report[name] = std::move(list);
        }
        boost::json::object faults;
        for (const auto& [fault, where] : run_.ScreenFaults) faults[fault] = where;
        report["ScreenFaults"] = std::move(faults);
        WriteAll(probe_, boost::json::serialize(report));
        ::close(probe_);
        std::_Exit(0);
    }

    void Settle(int32_t frames) { readyAt_ = frame_ + frames; }

    // ---- What the screen shows ----

    // The lobby's main page with nothing over it: a tap on its battle button reaches it.
    bool IsHome() const {
        static const std::string start = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/StartBattle";
        const auto rect = shown_->RectOf(start, 0);
        if (!rect || screen_.Page != "Main" || !screen_.Windows.empty()) return false;
        const auto target = shown_->TapTargetAt(rect->X + rect->Width / 2, rect->Y + rect->Height / 2);
        return target && (target->Path == start || StartsWith(target->Path, start + "/"));
    }

    bool Shown(const std::string& path) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) { return line.Path == path; });
    }

    // The gacha's scene, which hears a tap anywhere.
    bool InGacha() const {
        return std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return StartsWith(line.Path, "GachaManager/GachaScene/"); });
    }

    bool InBattle() const { return Shown("LobbyCanvas/Screens/LobbyScreens/Game/Fight/Pause"); }

    // The nodes a finger can act on: controls, and images a click handler of the client hears.
    // Read once a state: every question of a step is asked of the same screen.
    const std::vector<TapCandidate>& Candidates() const {
        if (!candidates_) candidates_ = shown_->TapCandidates();
        return *candidates_;
    }

    const std::vector<Platform::SceneNode*>& Nodes() const {
        if (!nodes_) nodes_ = Platform::UiDump::VisibleNodes();
        return *nodes_;
    }

    const std::vector<TapCandidate>& Tappable() const {
        if (!tappable_) tappable_ = FindTappable();
        return *tappable_;
    }

    std::vector<TapCandidate> FindTappable() const {
        std::vector<TapCandidate> found;
        const auto& nodes = Nodes();
        const bool aligned = nodes.size() == lines_.size();
        for (const auto& candidate : Candidates()) {
            // The developer menu the stand-ins' grant opens is no player's.
            if (StartsWith(candidate.Path, "DevkeysCanvas/DevkeysMenu")) continue;
            bool takes = candidate.Control;
            if (!takes && aligned && candidate.Line < nodes.size()) takes = HearsTaps(nodes[candidate.Line]);
            if (!takes) continue;
            const ScreenRect r = candidate.Rect;
            // Where a tap lands: the middle of what shows on the screen.
            const float x0 = std::max(r.X, 0.0f);
            const float y0 = std::max(r.Y, 0.0f);
            const float x1 = std::min(r.X + r.Width, static_cast<float>(start_.ScreenWidth));
            const float y1 = std::min(r.Y + r.Height, static_cast<float>(start_.ScreenHeight));
            if (x1 - x0 < 2 || y1 - y0 < 2) continue;
            const auto target = shown_->TapTargetAt(std::round((x0 + x1) / 2), std::round((y0 + y1) / 2));
            if (!target || !(target->Path == candidate.Path || StartsWith(target->Path, candidate.Path + "/"))) continue;
            TapCandidate shown = candidate;
            shown.Rect = {x0, y0, x1 - x0, y1 - y0};
            found.push_back(shown);
        }
        return found;
    }

    // A tap on the node reaches a handler: its own or an ancestor's click, down or up handler
    // (the event goes up to the nearest), but for a backdrop over the whole screen, which is the
    // "outside" a popup closes on.
    bool HearsTaps(const Platform::SceneNode* node) const {
        for (const Platform::SceneNode* at = node; at != nullptr; at = at->Parent()) {
            bool handler = false;
            for (const auto& component : at->Components()) {
                const auto* c = component.get();
                if (component->IsDestroyed()) continue;
                if (dynamic_cast<const Platform::IPointerClickHandler*>(c) != nullptr ||
                    dynamic_cast<const Platform::IPointerDownHandler*>(c) != nullptr ||
                    dynamic_cast<const Platform::IPointerUpHandler*>(c) != nullptr) {
                    handler = true;
                }
            }
            if (handler && !IsBackdrop(*at)) return true;
        }
        return false;
    }

    bool IsBackdrop(const Platform::SceneNode& node) const {
        const auto rect = shown_->RectOf(Platform::UiDump::PathOf(node), 0);
        return rect && rect->X <= 1 && rect->Y <= 1 && rect->X + rect->Width >= static_cast<float>(start_.ScreenWidth) - 1 &&
               rect->Y + rect->Height >= static_cast<float>(start_.ScreenHeight) - 1;
    }

    bool TakesTapAt(const std::vector<TapCandidate>& tappable, float x, float y) const {
        const auto target = shown_->TapTargetAt(x, y);
        if (!target) return false;
        if (std::any_of(tappable.begin(), tappable.end(), [&](const TapCandidate& c) {
                return target->Path == c.Path || StartsWith(target->Path, c.Path + "/");
            }) || TakesTapsItself(target->Path)) {
            return true;
        }
        const auto& nodes = Nodes();
        if (nodes.size() != lines_.size()) return true;
        size_t seen = 0;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].Path == target->Path && seen++ == target->Occurrence) return HearsTaps(nodes[i]);
        }
        return true;
    }

    // A graphic that is itself a control or click target (one the tappable list left out for
    // lying under another).
    bool TakesTapsItself(const std::string& path) const {
        for (const auto& candidate : Candidates()) {
            if (candidate.Path == path && candidate.Control) return true;
        }
        return false;
    }

    // ---- The checks after a step ----

    void ReadPrinted() {
        const std::string printed = printed_.Snapshot();
        newPrinted_ = printed.substr(std::min(readAt_, printed.size()));
        readAt_ = printed.size();
        const std::string errors = errors_.Snapshot();
        newErrors_ = errors.substr(std::min(errorsAt_, errors.size()));
        errorsAt_ = errors.size();
    }

    void CheckStep() {
        ReadPrinted();
        // 5. A record the stand-in game server refuses is never confirmed.
        if (newErrors_.find("not applied") != std::string::npos) {
            return Fail("the stand-in game server refused a journal record: " + newErrors_);
        }
        // 1. The program runs on.
        std::istringstream lines(newPrinted_);
        int32_t journalled = 0;
        for (std::string line; std::getline(lines, line);) {
            if (StartsWith(line, "error:")) {
                const bool expected = std::any_of(ExpectedErrors().begin(), ExpectedErrors().end(),
                                                  [&](const ExpectedError& e) { return line.find(e.Text) != std::string::npos; });
                if (!expected) return Fail("the trace has the error line: " + line);
            }
            if (const size_t at = line.find("] journal: "); at != std::string::npos && StartsWith(line, "[")) {
                ++journalled;
                try {
                    lastJournal_ = std::max<int64_t>(lastJournal_, std::stoll(line.substr(at + 11)));
                } catch (const std::exception&) {
                }
            }
        }
        // 3. A tap outside every control acts on nothing: it journals nothing, and changes nothing
        // shown but for closing the popup on top when it fell outside that popup.
        if (emptyTap_) {
            const EmptyTap tap = std::move(*emptyTap_);
            emptyTap_.reset();
            if (journalled > 0) return Fail("a tap outside every control journalled a command:\n" + newPrinted_);
            Screen closed = before_;
            if (!closed.Windows.empty()) closed.Windows.pop_back();
            if (screen_ == before_) {
                const auto now = Controls();
                std::string changed;
                for (const auto& path : tap.Controls) {
                    if (!now.contains(path)) changed += "\n  - " + path;
                }
                for (const auto& path : now) {
                    if (!tap.Controls.contains(path)) changed += "\n  + " + path;
                }
                if (!changed.empty()) return Fail("a tap outside every control changed the controls shown:" + changed);
            } else if (screen_ == closed && !before_.Windows.empty()) {
                const std::string& popup = before_.Windows.back();
                if (!tap.Backdrop && StartsWith(tap.Target, popup + "/")) {
                    return Fail("a tap on " + tap.Target + ", inside the popup and on none of its controls, closed it");
                }
            } else {
                return Fail("a tap outside every control changed the screen from \"" + before_.Name() + "\"");
            }
        }
        // A reward's flight to the bar ends within seconds: only a difference that stays is one.
        if (const auto differs = ShownPlayerDiffers(false)) {
            if (!shownDiffers_ || shownDiffers_->first != *differs) shownDiffers_ = std::pair{*differs, frame_};
            if (frame_ - shownDiffers_->second >= SettledFrames) return Fail(*differs + " (for " + std::to_string(frame_ - shownDiffers_->second) + " frames)");
        } else {
            shownDiffers_.reset();
        }
        if (done_) return;
        // 4. The screen check.
        const auto faults = shown_->Faults(Allowed());
        for (const auto& line : lines_) {
            if (line.HasText && IsPlaceholder(line.Text)) return Fail(line.Path + ": shows the placeholder " + line.Text);
        }
        if (ScreenFaultsStopTheRun && !faults.empty()) return Fail("the screen check: " + faults.front());
        for (const auto& fault : faults) {
            run_.ScreenFaults.emplace(screen_.Name() + ": " + fault, "step " + std::to_string(step_) + " (frame " + std::to_string(frame_) + ")");
        }
        run_.Screens.insert(screen_.Name());
        std::string state = screen_.Name();
        for (const auto& candidate : Candidates()) {
            if (candidate.Control) state += "|" + candidate.Path;
        }
        run_.States.insert(state);
    }

    // The controls shown, by path, but the developer menu's.
    std::set<std::string> Controls() const {
        std::set<std::string> controls;
        for (const auto& candidate : Candidates()) {
            if (candidate.Control && !StartsWith(candidate.Path, "DevkeysCanvas/")) controls.insert(candidate.Path);
        }
        return controls;
    }

    // Text a player should never read: an unfilled format argument or a key left as is.
    static bool IsPlaceholder(const std::string& text) {
        if (text.find("{0}") != std::string::npos || text.find("{1}") != std::string::npos) return true;
        if (text.find("%s") != std::string::npos || text.find("%d") != std::string::npos) return true;
        return false;
    }

    // ---- The next step ----

    void Decide() {
        if (phase_ == Phase::Probed) ReportProbe();
        if (phase_ == Phase::GoingHome) return GoHomeStep();
        if (phase_ == Phase::Syncing) {
            // Home, with every command sent: what it shows is what the server keeps.
            if (const auto differs = ShownPlayerDiffers(true)) return Fail(*differs);
            finished_ = true;
            done_ = true;
            return;
        }
        if (step_ >= steps_) {
            Log("home at the end");
            homeThen_ = Phase::Syncing;
            return StartGoingHome();
        }
        ++step_;
        before_ = screen_;
        // A link the client opened takes the player to the browser and back: the device pauses
        // the application and resumes it.
        if (OpenedLinks() != linksSeen_) {
            linksSeen_ = OpenedLinks();
            const int32_t away = random_.Between(20, 200);
            Log("follows the opened link and comes back after " + std::to_string(away) + " frames");
            Schedule(1, Plain(Kind::Pause));
            Schedule(1 + away, Plain(Kind::Resume));
            return Settle(1 + away + 30);
        }
        if (random_.Chance(8)) {
            Log("the way home");
            homeThen_ = Phase::Exploring;
            return StartGoingHome();
        }
        const auto& tappable = Tappable();
        // In a fight the player mostly watches it to its end, now and then taps the HUD, or
        // pauses (and may leave through the pause menu).
        if (InBattle() && random_.Chance(70)) {
            const int32_t wait = random_.Between(100, 400);
            Log("watches the fight " + std::to_string(wait) + " frames");
            return Settle(wait);
        }
        const int32_t pick = static_cast<int32_t>(random_.Below(100));
        if (pick < 50 && !tappable.empty()) return TapControl(tappable);
        if (pick < 60) return TapEmpty(tappable);
        if (pick < 70 && Drag()) return;
        if (pick < 80) {
            Log("back key");
            Schedule(1, Plain(Kind::BackKey));
            return Settle(30);
        }
        if (pick < 86 && Type(tappable)) return;
        const int32_t wait = random_.Between(20, 300);
        Log("waits " + std::to_string(wait) + " frames");
        Settle(wait);
    }

    void Tap(float x, float y, int32_t settle) {
        Schedule(1, Pointer(Kind::PointerDown, x, y));
        Schedule(3, Pointer(Kind::PointerUp, x, y));
        Settle(3 + settle);
    }

    static float Within(ExplorerRandom& random, float from, float size) {
        return std::round(from + size * (0.25f + 0.5f * static_cast<float>(random.Below(1001)) / 1000.0f));
    }

    void TapControl(const std::vector<TapCandidate>& tappable) {
        const auto& c = tappable[random_.Below(tappable.size())];
        float x = Within(random_, c.Rect.X, c.Rect.Width);
        float y = Within(random_, c.Rect.Y, c.Rect.Height);
        const auto target = shown_->TapTargetAt(x, y);
        if (!target || !(target->Path == c.Path || StartsWith(target->Path, c.Path + "/"))) {
            x = std::round(c.Rect.X + c.Rect.Width / 2);
            y = std::round(c.Rect.Y + c.Rect.Height / 2);
        }
        Log("taps " + c.Path + " at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        Tap(x, y, 30);
    }

    void TapEmpty(const std::vector<TapCandidate>& tappable) {
        for (int tries = 0; tries < 30; ++tries) {
            const float x = static_cast<float>(random_.Between(2, start_.ScreenWidth - 3));
            const float y = static_cast<float>(random_.Between(2, start_.ScreenHeight - 3));
            if (TakesTapAt(tappable, x, y)) continue;
            const auto target = shown_->TapTargetAt(x, y);
            Log("taps the empty spot " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                (target ? " on " + target->Path : std::string()));
            // A graphic over the whole screen is the outside a popup closes on.
            const bool backdrop = !target || (target->Rect.X <= 1 && target->Rect.Y <= 1 &&
                                              target->Rect.X + target->Rect.Width >= static_cast<float>(start_.ScreenWidth) - 1 &&
                                              target->Rect.Y + target->Rect.Height >= static_cast<float>(start_.ScreenHeight) - 1);
            // The gacha's stages go on at a tap anywhere (the scene's tap hint): there the whole
            // screen is the control.
            if (!InGacha()) emptyTap_ = EmptyTap{target ? target->Path : std::string(), backdrop, Controls()};
            return Tap(x, y, 30);
        }
        Log("finds no empty spot; waits");
        Settle(20);
    }

    // A drag over a list, or from a control (a squad, a card) to another spot.
    bool Drag() {
        std::vector<ScreenRect> lists;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (!HasKind(lines_[i], "ScrollRect") && !HasKind(lines_[i], "InfinityScrollRect") &&
                !HasKind(lines_[i], "CustomScrollRect")) {
                continue;
            }
            if (const auto rect = shown_->RectOf(lines_[i].Path, 0); rect && rect->Width > 20 && rect->Height > 20) {
                lists.push_back(*rect);
            }
        }
        const auto& tappable = Tappable();
        ScreenRect from;
        std::string what;
        if (!lists.empty() && (tappable.empty() || random_.Chance(70))) {
            from = lists[random_.Below(lists.size())];
            what = "a list";
        } else if (!tappable.empty()) {
            from = tappable[random_.Below(tappable.size())].Rect;
            what = "a control";
        } else {
            return false;
        }
        const float x = Within(random_, std::max(from.X, 0.0f), std::min(from.Width, static_cast<float>(start_.ScreenWidth)));
        const float y = Within(random_, std::max(from.Y, 0.0f), std::min(from.Height, static_cast<float>(start_.ScreenHeight)));
        const bool vertical = random_.Chance(60);
        const float reach = static_cast<float>(random_.Between(-600, 600));
        const float tx = std::clamp(vertical ? x : x + reach, 1.0f, static_cast<float>(start_.ScreenWidth - 2));
        const float ty = std::clamp(vertical ? y + reach : y, 1.0f, static_cast<float>(start_.ScreenHeight - 2));
        Log("drags " + what + " from " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + " to " +
            std::to_string(static_cast<int>(tx)) + "," + std::to_string(static_cast<int>(ty)));
        Schedule(1, Pointer(Kind::PointerDown, x, y));
        constexpr int32_t moves = 8;
        for (int32_t i = 1; i <= moves; ++i) {
            Schedule(1 + i, Pointer(Kind::PointerMove, x + (tx - x) * static_cast<float>(i) / moves,
                                    y + (ty - y) * static_cast<float>(i) / moves));
        }
        Schedule(2 + moves, Pointer(Kind::PointerUp, tx, ty));
        Settle(2 + moves + 40);
        return true;
    }

    bool Type(const std::vector<TapCandidate>& tappable) {
        std::vector<const TapCandidate*> fields;
        for (const auto& c : tappable) {
            for (const auto& line : lines_) {
                if (line.Path == c.Path && HasKind(line, "InputField")) fields.push_back(&c);
            }
        }
        if (fields.empty()) return false;
        const auto& field = *fields[random_.Below(fields.size())];
        const float x = std::round(field.Rect.X + field.Rect.Width / 2);
        const float y = std::round(field.Rect.Y + field.Rect.Height / 2);
        static const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789 _-";
        std::string text;
        const int32_t length = random_.Between(1, 14);
        for (int32_t i = 0; i < length; ++i) text += letters[random_.Below(letters.size())];
        Log("types \"" + text + "\" into " + field.Path);
        Schedule(1, Pointer(Kind::PointerDown, x, y));
        Schedule(3, Pointer(Kind::PointerUp, x, y));
        Schedule(6, Plain(Kind::Text, text));
        if (random_.Chance(60)) Schedule(8, Plain(Kind::Submit));
        Settle(8 + 30);
        return true;
    }

    static size_t OpenedLinks() {
        const auto* device = dynamic_cast<const Platform::RecordingDeviceServices*>(Platform::DeviceServices::Current().get());
        if (device == nullptr) return 0;
        const auto calls = device->Calls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const Platform::DeviceCall& call) { return call.Name == "OpenUrl"; }));
    }

    // ---- A way home ----

    void StartGoingHome() {
        ResetGoingHome();
        GoHomeStep();
    }

    void ResetGoingHome() {
        phase_ = Phase::GoingHome;
        homePresses_ = 0;
        homeBefore_.reset();
        lastHome_ = HomeTry::None;
        backInARow_ = 0;
        backStill_ = false;
        closeStill_ = false;
        gachaTaps_ = 0;
    }

    // The back key, or the screen's visible close when the back key changed nothing, at most a
    // few times; a state where neither changes anything, or that never reaches home, is a dead end.
    void GoHomeStep() {
        if (IsHome()) {
            Log("home after " + std::to_string(homePresses_) + " presses");
            phase_ = homeThen_;
            // The client sends its journal within seconds; the kept player is read once it has.
            Settle(phase_ == Phase::Syncing ? 600 : 1);
            return;
        }
        constexpr int32_t most = 8;
        if (homePresses_ >= most) return Fail("no way home: " + std::to_string(most) + " presses of back or close left the screen here");
        const bool unchanged = homeBefore_ && *homeBefore_ == ui_;
        if (!unchanged) {
            backStill_ = false;
            closeStill_ = false;
        } else if (lastHome_ == HomeTry::Back) {
            backStill_ = true;
        } else if (lastHome_ == HomeTry::Close) {
            closeStill_ = true;
        }
        homeBefore_ = ui_;
        ++homePresses_;
        // A fight is left through its pause menu.
        for (const auto& c : Tappable()) {
            if (StartsWith(c.Path, "LobbyCanvas/Popups/UIPopupPause(Clone)/Menu")) {
                lastHome_ = HomeTry::Close;
                Log("home: leaves the fight by " + c.Path);
                return Tap(std::round(c.Rect.X + c.Rect.Width / 2), std::round(c.Rect.Y + c.Rect.Height / 2), 60);
            }
        }
        if (InBattle()) {
            lastHome_ = HomeTry::Back;
            Log("home: back key pauses the fight");
            Schedule(1, Plain(Kind::BackKey));
            return Settle(40);
        }
        const auto close = VisibleClose();
        // The gacha's stages go on at a tap anywhere, as its tap hint says, and the back key waits
        // for them: each stage is a way on, not a press.
        if (InGacha() && !close) {
            constexpr int32_t stages = 40;
            if (++gachaTaps_ > stages) return Fail("no way home: the gacha went on through " + std::to_string(stages) + " taps");
            --homePresses_;
            lastHome_ = HomeTry::None;
            Log("home: taps the gacha scene");
            return Tap(std::round(static_cast<float>(start_.ScreenWidth) / 2), std::round(static_cast<float>(start_.ScreenHeight) / 2), 40);
        }
        if (backStill_ && (closeStill_ || !close)) {
            return Fail(std::string("a dead end: the back key changes nothing and ") +
                        (close ? "neither does the close " + close->Path : "no close shows"));
        }
        // The back key first; the close when the back key changed nothing or keeps going round.
        if (close && !closeStill_ && (backStill_ || backInARow_ >= 2)) {
            lastHome_ = HomeTry::Close;
            backInARow_ = 0;
            Log("home: taps the close " + close->Path);
            return Tap(std::round(close->Rect.X + close->Rect.Width / 2), std::round(close->Rect.Y + close->Rect.Height / 2), 40);
        }
        lastHome_ = HomeTry::Back;
        ++backInARow_;
        Log("home: back key");
        Schedule(1, Plain(Kind::BackKey));
        Settle(40);
    }

    // The topmost shown control whose name says it closes, leaves, goes back or on.
    std::optional<TapCandidate> VisibleClose() const {
        std::optional<TapCandidate> found;
        for (const auto& c : Tappable()) {
            // A reward summary or a result is left by its only button (Claim, Next, Ok).
            const std::string name = Lower(LastName(c.Path));
            for (const std::string word : {"close", "back", "exit", "leave", "quit", "home", "claim", "next", "ok", "continue"}) {
                const bool starts = name.rfind(word, 0) == 0;
                const bool ends = name.size() >= word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0;
                if (starts || ends) found = c;
            }
        }
        return found;
    }

    // 5. What the screens show of the player is what the stand-in game server keeps whenever it
    // has confirmed every command the client journalled (at the end it must have): the wallet on
    // the currency bar, with a reward still flying to the bar counted as shown (the bar adds it as
    // it lands), the campaign level the battle's start button names, and the heroes and troops
    // found that the heroes page's tabs count.
    std::optional<std::string> ShownPlayerDiffers(bool atEnd) {
        static const std::vector<std::pair<std::string, std::string>> wallet = {
            {"gold", "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount"}, {"gems", "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount"}};
        static const std::string start = "LobbyCanvas/Screens/LobbyScreens/Game/Settings/Start/Caption";
        static const std::string levelWord = "Level ";
        const auto number = [](const std::string& text) -> std::optional<int64_t> {
            if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
            return std::stoll(text);
        };
        static const std::string heroesTab = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Heroes/Tabs/E0/Text";
        static const std::string troopsTab = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Heroes/Tabs/E1/Text";
        // "<Troops> <found>/<all>".
        const auto foundOf = [&number](const std::string& text) -> std::optional<int64_t> {
            const size_t space = text.rfind(' ');
            const size_t slash = text.rfind('/');
            if (space == std::string::npos || slash == std::string::npos || slash < space) return std::nullopt;
            return number(text.substr(space + 1, slash - space - 1));
        };
        std::vector<std::pair<std::string, int64_t>> coins;
        std::optional<int64_t> level;
        std::optional<int64_t> heroes;
        std::optional<int64_t> troops;
        for (const auto& line : lines_) {
            for (const auto& [currency, path] : wallet) {
                if (line.Path == path) {
                    if (const auto amount = number(line.Text)) coins.emplace_back(currency, *amount);
                }
            }
            if (line.Path == start && StartsWith(line.Text, levelWord)) level = number(line.Text.substr(levelWord.size()));
            if (line.Path == heroesTab) heroes = foundOf(line.Text);
            if (line.Path == troopsTab) troops = foundOf(line.Text);
        }
        if (coins.empty() && !level && !heroes && !troops) return std::nullopt;
        const fs::path file = dir_ / "device" / "stand-in-server" / "player.json";
        if (!fs::exists(file)) return std::nullopt;
        const auto kept = boost::json::parse(TestSupport::ReadTextFile(file));
        if (!kept.is_object()) return "the kept player is no JSON object";
        const auto* index = KeptSection(kept.as_object(), "journalIndex");
        const int64_t confirmed = index && index->contains("Index") && index->at("Index").is_int64() ? index->at("Index").as_int64() : 0;
        if (confirmed < lastJournal_) {
            if (!atEnd) return std::nullopt;
            return "the client journalled commands up to " + std::to_string(lastJournal_) +
                   ", the stand-in game server confirmed up to " + std::to_string(confirmed) + " at the end";
        }
        const auto* player = KeptSection(kept.as_object(), "player");
        if (player == nullptr) return std::nullopt;
        const auto* held = player->contains("Wallet") && player->at("Wallet").is_object()
                               ? player->at("Wallet").as_object().if_contains("WalletDictionary")
                               : nullptr;
        for (const auto& [currency, shown] : coins) {
            const auto* amount = held && held->is_object() ? held->as_object().if_contains(currency) : nullptr;
            const int64_t keptAmount = amount && amount->is_int64() ? amount->as_int64() : 0;
            const int64_t flying = Flying(currency);
            if (shown + flying != keptAmount) {
                return "the currency bar shows " + std::to_string(shown) + " " + currency +
                       (flying != 0 ? " with " + std::to_string(flying) + " still flying to it" : std::string()) +
                       ", the kept player holds " + std::to_string(keptAmount);
            }
        }
        // The level of the campaign's first version; a balance version of the game data keeps its own.
        const auto* migrated = player->if_contains("MigrationCampaignLevel");
        const auto* newLevel = player->if_contains("NewCampaignLevel");
        if (level && newLevel && newLevel->is_int64() && (!migrated || !migrated->is_object() || migrated->as_object().empty())) {
            const int64_t keptLevel = std::max<int64_t>(newLevel->as_int64(), 1);
            if (*level != keptLevel) {
                return "the start button names level " + std::to_string(*level) + ", the kept player is at level " +
                       std::to_string(keptLevel);
            }
        }
        // A hero is found once the player keeps its progress.
        const auto* hero = KeptSection(kept.as_object(), "hero");
        const auto* progress = hero != nullptr ? hero->if_contains("HeroesProgress") : nullptr;
        if (heroes && progress != nullptr && progress->is_object() && *heroes != static_cast<int64_t>(progress->as_object().size())) {
            return "the heroes tab counts " + std::to_string(*heroes) + " heroes found, the kept player has found " +
                   std::to_string(progress->as_object().size());
        }
        const auto* squads = KeptSection(kept.as_object(), "squadsData");
        const auto* found = squads != nullptr ? squads->if_contains("FoundSquads") : nullptr;
        if (troops && found != nullptr && found->is_array() && *troops != static_cast<int64_t>(found->as_array().size())) {
            return "the troops tab counts " + std::to_string(*troops) + " troops found, the kept player has found " +
                   std::to_string(found->as_array().size());
        }
        return std::nullopt;
    }

    // The reward of a currency still flying to the bar.
    static int64_t Flying(const std::string& currency) {
        const auto rewards = std::dynamic_pointer_cast<Client::IDelayedRewardList>(
            Client::ServiceLocator::Instance().GetInstance<Meta::Managers::IRewardManager>());
        if (rewards == nullptr) return 0;
        int64_t flying = 0;
        for (const auto& reward : rewards->DelayedRewards()) {
            const auto* entry = dynamic_cast<const Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency*>(reward.get());
            if (entry != nullptr && entry->CurrencyKey == currency) flying += entry->ChangeCount;
        }
        return flying;
    }

    // Every journalled command confirmed.
    void CheckKeptPlayer() {
        const fs::path file = dir_ / "device" / "stand-in-server" / "player.json";
        if (lastJournal_ == 0) return;
        if (!fs::exists(file)) return Fail("the client journalled commands up to " + std::to_string(lastJournal_) + " and the stand-in game server kept none");
        const auto kept = boost::json::parse(TestSupport::ReadTextFile(file));
        if (!kept.is_object()) return Fail("the kept player is no JSON object");
        const auto* index = KeptSection(kept.as_object(), "journalIndex");
        const int64_t confirmed = index && index->contains("Index") && index->at("Index").is_int64() ? index->at("Index").as_int64() : 0;
        if (confirmed < lastJournal_) {
            return Fail("the client journalled commands up to " + std::to_string(lastJournal_) +
                        ", the stand-in game server confirmed up to " + std::to_string(confirmed));
        }
    }

    ExplorerStart start_;
    ExplorerRandom random_;
    int32_t steps_;
    uint64_t seed_;
    bool waysHome_;
    std::optional<SafeArea> safe_;
    fs::path dir_;
    LockedText printed_;
    LockedText errors_;
    size_t readAt_ = 0;
    size_t errorsAt_ = 0;
    std::string newPrinted_;
    std::string newErrors_;
    ExplorerRun run_;
    bool done_ = false;
    bool finished_ = false;
    int32_t frame_ = 0;
    int32_t readyAt_ = 0;
    int32_t step_ = 0;
    Phase phase_ = Phase::Loading;
    Phase homeThen_ = Phase::Exploring;
    int32_t homePresses_ = 0;
    std::optional<std::string> homeBefore_;
    enum class HomeTry { None, Back, Close };
    HomeTry lastHome_ = HomeTry::None;
    int32_t backInARow_ = 0;
    bool backStill_ = false;
    bool closeStill_ = false;
    int32_t gachaTaps_ = 0;
    std::deque<Platform::ScheduledInput> queue_;
    std::string ui_;
    std::unique_ptr<ShownScreen> shown_;
    mutable std::optional<std::vector<TapCandidate>> candidates_;
    mutable std::optional<std::vector<TapCandidate>> tappable_;
    mutable std::optional<std::vector<Platform::SceneNode*>> nodes_;
    std::vector<Line> lines_;
    Screen screen_;
    Screen before_;
    // The last step's tap outside every control: what it landed on and the controls before it.
    struct EmptyTap {
        std::string Target;
        bool Backdrop = false;
        std::set<std::string> Controls;
    };
    std::optional<EmptyTap> emptyTap_;
    // What the screens show of the player that differs from the kept player, since which frame.
    static constexpr int32_t SettledFrames = 150;
    std::optional<std::pair<std::string, int32_t>> shownDiffers_;
    int64_t lastJournal_ = 0;
    size_t linksSeen_ = 0;
    // The device folder's files before a copy is made, and in a copy the pipe to its parent.
    FolderCopy deviceCopy_;
    int probe_ = -1;
};

}  // namespace

bool TriesWaysHomeOnCopies() { return EMBER_EXPLORER_FORKS != 0; }

ExplorerRun Explore(const ExplorerStart& start, uint64_t seed, int32_t steps, bool waysHome) {
    return Explorer(start, seed, steps, waysHome).Run();
}

}  // namespace Ember::Testing
