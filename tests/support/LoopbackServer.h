#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Testing {

/// A real web server on a free port of the loopback interface. A path that has not been set up answers 404.
class LoopbackServer {
public:
    enum class Scheme {
        Http,
        /// With a certificate that it signs itself, afresh, so that no client trusts it.
        Https,
    };

    /// On the given port, or on any free one.
    explicit LoopbackServer(int port = 0, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void Serve(const std::string& path, std::string body);
    void Redirect(const std::string& path, std::string url);
    /// Takes the request, and stays silent until the path is set up anew or the server ends.
    void Stall(const std::string& path);
    /// Sends the body one byte at a time, with that pause before each.
    void Drip(const std::string& path, std::string body, std::chrono::milliseconds pause);

    int Port() const;
    std::string Url(const std::string& path) const;
    int RequestCount() const;

    /// An address on which nothing listens.
    static std::string RefusedUrl();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Testing
