/*
 * Answers real HTTP or HTTPS requests from a table of routes that a test may change while the
 * server runs. The setters replace a path's route under the mutex and wake the waiting requests;
 * Answer, on the server's threads, looks the path up and replies, waits or drips. The port is
 * bound before the listening thread starts, so it is known once the constructor returns.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {

struct LoopbackServer::State {
    struct Route {
        std::string Body;
        std::string RedirectsTo;
        bool Stalls = false;
        std::chrono::milliseconds DripPause{0};
    };

    void Set(const std::string& path, Route route) {
        const std::lock_guard lock(Mutex);
        // Assigned in place, so a request stalled on this path, which holds a reference to the
        // entry, sees the new route when woken.
        Routes[path] = std::move(route);
        Changed.notify_all();
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Counted before the lookup, so a 404 counts, and a stalled request counts while it still
        // waits.
        ++RequestCount;
        const auto found = Routes.find(request.path);
        if (found == Routes.end()) {
            response.status = 404;
            return;
        }
        const auto& route = found->second;
        // The wait frees the mutex, so that Set can change the route. When the server ends, a
        // stalled route falls through to an empty body.
        Changed.wait(lock, [&] { return !route.Stalls || IsEnding; });
        if (route.DripPause > std::chrono::milliseconds::zero())
            Drip(response, route.Body, route.DripPause);
        else if (route.RedirectsTo.empty())
            response.set_content(route.Body, "text/plain");
        else
            response.set_redirect(route.RedirectsTo);
    }

    void Drip(httplib::Response& response, std::string body, std::chrono::milliseconds pause) {
        // The library calls this repeatedly with the number of bytes sent so far. For "abc" it
        // writes at 0, 1 and 2, and ends at 3 after one more pause.
        response.set_chunked_content_provider(
            "text/plain", [this, body = std::move(body), pause](std::size_t sent, httplib::DataSink& sink) {
                std::unique_lock lock(Mutex);
                // True only when the server is ending, which breaks off the body; a wake-up from
                // Set leaves it waiting out the pause.
                if (Changed.wait_for(lock, pause, [&] { return IsEnding; })) return false;
                if (sent >= body.size()) {
                    sink.done();
                    return true;
                }
                lock.unlock();
                return sink.write(&body[sent], 1);
            });
    }

    std::mutex Mutex;
    std::condition_variable Changed;
    std::map<std::string, Route> Routes;
    int RequestCount = 0;
    bool IsEnding = false;
    int Port = 0;
    std::string Scheme = "http";
    std::unique_ptr<httplib::Server> Server;
    // Declared last, so destroyed first: it joins the thread while the server, the routes and the
    // mutex still exist.
    std::jthread Listener;
};

namespace {

/// A server of a certificate that it signs itself, made afresh, so that no client trusts it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate) throw std::runtime_error("Cannot make a certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject marks it as self-signed. Signing comes last, since the
    // signature covers the fields set above.
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("Cannot sign");
    // The server takes references of its own.
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("Cannot serve the certificate");
    return server;
}

} // namespace

LoopbackServer::LoopbackServer(int port, Scheme scheme) : _state(std::make_unique<State>()) {
    auto& state = *_state;
    state.Server = scheme == Scheme::Https ? SelfSignedServer() : std::make_unique<httplib::Server>();
    state.Scheme = scheme == Scheme::Https ? "https" : "http";
    state.Server->Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
    // The library picks the port for 0; a failed bind gives -1 either way, so one check serves
    // both.
    state.Port = port == 0 ? state.Server->bind_to_any_port("127.0.0.1")
                           : (state.Server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (state.Port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    state.Listener = std::jthread([&state] { state.Server->listen_after_bind(); });
    while (!state.Server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Released at the end of this body, before _state is destroyed, since waiting handlers need
    // the mutex to finish and let the thread be joined.
    const std::lock_guard lock(_state->Mutex);
    _state->IsEnding = true;
    _state->Changed.notify_all();
    _state->Server->stop();
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
    _state->Set(path, {.Body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
    _state->Set(path, {.RedirectsTo = std::move(url)});
}

void LoopbackServer::Stall(const std::string& path) {
    _state->Set(path, {.Stalls = true});
}

void LoopbackServer::Drip(const std::string& path, std::string body, std::chrono::milliseconds pause) {
    // A pause of zero sends the body whole, as Serve does.
    _state->Set(path, {.Body = std::move(body), .DripPause = pause});
}

int LoopbackServer::Port() const {
    return _state->Port;
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->Scheme + "://127.0.0.1:" + std::to_string(Port()) + path;
}

int LoopbackServer::RequestCount() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->RequestCount;
}

std::string LoopbackServer::RefusedUrl() {
    return "http://127.0.0.1:1/";
}

} // namespace Testing
