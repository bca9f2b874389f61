#pragma once
// A scripted HTTP server on 127.0.0.1 only, on a port the system chooses, standing in for the
// game, auth, handshake and chat servers in tests. Each route answers with a status, headers,
// body, a bounded delay or a dropped connection; every request is recorded. It stops in its
// destructor (after the replies it is still delaying).

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace StandIns {

class LoopbackServer {
public:
    struct Reply {
        int Status = 200;
        std::vector<std::pair<std::string, std::string>> Headers{};
        std::string Body{};
        std::string ContentType = "text/plain";
        std::chrono::milliseconds Delay{0};  // at most MaxDelay
        bool DropConnection = false;          // the status line and headers, then the connection goes
        bool Held = false;                    // answered only once ReleaseHeld is called (or the server stops)
    };
    struct Request {
        std::string Method;
        std::string Path;
        std::string Query;  // as sent, without '?'
        // Repeats of one name keep their order (the server groups headers by name).
        std::vector<std::pair<std::string, std::string>> Headers{};
        std::string Body{};
    };
    static constexpr std::chrono::milliseconds MaxDelay{5000};

    LoopbackServer() {
        server_.set_keep_alive_max_count(1);
        // Routed handlers, unlike a pre-routing one, see the request's body.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        server_.Put(".*", answer);
        server_.Patch(".*", answer);
        server_.Delete(".*", answer);
        server_.Options(".*", answer);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("The loopback server found no free port");
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard lock(RegistryLock());
        Registry()[port_] = this;
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(RegistryLock());
            Registry().erase(port_);
        }
        ReleaseHeld();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Answers method and path (any method when empty) with reply; unrouted paths get 404.
    void Route(const std::string& method, const std::string& path, Reply reply) {
        std::lock_guard lock(lock_);
        sequences_.erase({method, path});
        pathResponders_.erase({method, path});
        routes_[{method, path}] = std::move(reply);
    }
    // The path's own route with a reply made from the request (a server that answers each
    // request of a batch by its kind); a later Route replaces it.
    void RespondToPath(const std::string& method, const std::string& path,
                       std::function<Reply(const Request&)> responder) {
        if (!responder) throw std::invalid_argument("a route needs a responder");
        std::lock_guard lock(lock_);
        sequences_.erase({method, path});
        routes_.erase({method, path});
        pathResponders_[{method, path}] = std::move(responder);
    }
    // Answers with the replies in turn, the last one for every later request.
    void RouteInTurn(const std::string& method, const std::string& path, std::vector<Reply> replies) {
        if (replies.empty()) throw std::invalid_argument("a route needs a reply");
        std::lock_guard lock(lock_);
        pathResponders_.erase({method, path});
        routes_[{method, path}] = replies.back();
        replies.pop_back();
        sequences_[{method, path}] = std::move(replies);
    }
    // Answers a request whose body holds needle with reply, before the path's own route; only
    // the first times such requests when times is not negative.
    void RouteWhenBodyHas(const std::string& method, const std::string& path, const std::string& needle,
                          Reply reply, int times = -1) {
        std::lock_guard lock(lock_);
        bodyRoutes_.push_back({method, path, needle, std::move(reply), times});
    }
    // The same, with a reply made from the request (a server that echoes what it was sent).
    void RespondWhenBodyHas(const std::string& method, const std::string& path, const std::string& needle,
                            std::function<Reply(const Request&)> responder, int times = -1) {
        if (!responder) throw std::invalid_argument("a route needs a responder");
        std::lock_guard lock(lock_);
        bodyRoutes_.push_back({method, path, needle, {}, times, std::move(responder)});
    }
    // The same, tried before every body route made so far: it stands in for an earlier one.
    void RouteFirstWhenBodyHas(const std::string& method, const std::string& path, const std::string& needle,
                               Reply reply, int times = -1) {
        std::lock_guard lock(lock_);
        bodyRoutes_.insert(bodyRoutes_.begin(), {method, path, needle, std::move(reply), times});
    }
    // A responder tried before every body route made so far.
    void RespondFirstWhenBodyHas(const std::string& method, const std::string& path, const std::string& needle,
                                 std::function<Reply(const Request&)> responder, int times = -1) {
        if (!responder) throw std::invalid_argument("a route needs a responder");
        std::lock_guard lock(lock_);
        bodyRoutes_.insert(bodyRoutes_.begin(), {method, path, needle, {}, times, std::move(responder)});
    }
    // Lets every held reply that is waiting now go out.
    void ReleaseHeld() {
        {
            std::lock_guard lock(heldLock_);
            ++releases_;
        }
        heldChanged_.notify_all();
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(lock_);
        return requests_;
    }

    // The server of this process on the port, if any.
    static LoopbackServer* OnPort(int port) {
        std::lock_guard lock(RegistryLock());
        const auto it = Registry().find(port);
        return it == Registry().end() ? nullptr : it->second;
    }
    // The reply the server's thread would make, made on the calling thread: for a forked copy of
    // the process, whose copy of the server has no thread of its own (its socket is the parent's).
    // Held replies and delays go out at once; a dropped connection is no reply (nullopt).
    struct Answered {
        int Status = 0;
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;
    };
    std::optional<Answered> AnswerHere(const std::string& method, const std::string& target,
                                       const std::vector<std::pair<std::string, std::string>>& headers,
                                       const std::string& body) {
        httplib::Request request;
        request.method = method;
        request.target = target;
        request.path = target.substr(0, target.find('?'));
        request.body = body;
        for (const auto& [name, value] : headers) request.headers.emplace(name, value);
        httplib::Response response;
        if (Answer(request, response, true)) return std::nullopt;
        Answered answered{response.status, {}, response.body};
        for (const auto& [name, value] : response.headers) answered.Headers.emplace_back(name, value);
        return answered;
    }

private:
    // Here: on the calling thread, for AnswerHere. True when the reply drops the connection.
    bool Answer(const httplib::Request& request, httplib::Response& response, bool here = false) {
        std::optional<Reply> reply;
        {
            std::lock_guard lock(lock_);
            Request seen{request.method, request.path, {}, {}, request.body};
            const auto q = request.target.find('?');
            if (q != std::string::npos) {
                seen.Query = request.target.substr(q + 1);
            }
            for (const auto& [name, value] : request.headers) {
                if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") {
                    seen.Headers.emplace_back(name, value);
                }
            }
            requests_.push_back(std::move(seen));
            const auto byBody = std::find_if(bodyRoutes_.begin(), bodyRoutes_.end(), [&request](const BodyRoute& route) {
                return route.Times != 0 && (route.Method.empty() || route.Method == request.method) &&
                       route.Path == request.path && request.body.find(route.Needle) != std::string::npos;
            });
            auto sequence = sequences_.find({request.method, request.path});
            if (byBody != bodyRoutes_.end()) {
                reply = byBody->Responder ? byBody->Responder(requests_.back()) : byBody->Answer;
                if (byBody->Times > 0) --byBody->Times;
            } else if (sequence != sequences_.end() && !sequence->second.empty()) {
                reply = sequence->second.front();
                sequence->second.erase(sequence->second.begin());
            } else if (const auto responder = pathResponders_.find({request.method, request.path});
                       responder != pathResponders_.end()) {
                reply = responder->second(requests_.back());
            }
        }
        if (reply) {
            return Send(*reply, response, here);
        }
        Reply routed;
        {
            std::lock_guard lock(lock_);
            auto it = routes_.find({request.method, request.path});
            if (it == routes_.end()) {
                it = routes_.find({"", request.path});
            }
            if (it == routes_.end()) {
                response.status = 404;
                response.set_content("no route", "text/plain");
                return false;
            }
            routed = it->second;
        }
        return Send(routed, response, here);
    }

    bool Send(const Reply& reply, httplib::Response& response, bool here) {
        if (here) {
            response.status = reply.Status;
            for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
            response.set_content(reply.Body, reply.ContentType);
            return reply.DropConnection;
        }
        if (reply.Held) {
            std::unique_lock lock(heldLock_);
            const auto seen = releases_;
            heldChanged_.wait(lock, [&] { return releases_ != seen; });
        }
        std::this_thread::sleep_for(std::min(reply.Delay, MaxDelay));
        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) {
            response.set_header(name, value);
        }
        if (reply.DropConnection) {
            response.set_chunked_content_provider(reply.ContentType,
                                                  [](size_t, httplib::DataSink&) { return false; });
            return true;
        }
        response.set_content(reply.Body, reply.ContentType);
        return false;
    }

    static std::mutex& RegistryLock() {
        static std::mutex lock;
        return lock;
    }
    static std::map<int, LoopbackServer*>& Registry() {
        static std::map<int, LoopbackServer*> servers;
        return servers;
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex lock_;
    std::mutex heldLock_;
    std::condition_variable heldChanged_;
    uint64_t releases_ = 0;
    struct BodyRoute {
        std::string Method;
        std::string Path;
        std::string Needle;
        Reply Answer;
        int Times;
        std::function<Reply(const Request&)> Responder{};
    };
    std::map<std::pair<std::string, std::string>, Reply> routes_;
    std::map<std::pair<std::string, std::string>, std::vector<Reply>> sequences_;
    std::map<std::pair<std::string, std::string>, std::function<Reply(const Request&)>> pathResponders_;
    std::vector<BodyRoute> bodyRoutes_;
    std::vector<Request> requests_;
};

}  // namespace StandIns
