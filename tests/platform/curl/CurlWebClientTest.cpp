/*
 * Checks the web client against a small server on this machine and a temporary content folder.
 * Requests run on a loop that the tests drive themselves: Get() awaits the answer and returns its
 * body, and ExpectFailure() awaits an error of a given kind. The tests cover which addresses and
 * redirects are followed, what may be read as content, and the limits on size and time.
 */
#include "platform/curl/CurlWebClient.h"

#include "platform/desktop/DiskFileSystem.h"
#include "support/LoopbackServer.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

// Web is declared last because it is built from Files and the folder's path, and so it is also
// destroyed before them.
struct CurlWebClientTest : Test, Testing::ManualLoop {
    std::string Get(const std::string& url) { return Get(Web, url); }
    std::string Get(CurlWebClient& web, const std::string& url) { return Await(web.Get(url)).Body; }

    void ExpectFailure(const std::string& url, WebResult result, const std::string& message) {
        ExpectFailure(Web, url, result, message);
    }

    void ExpectFailure(CurlWebClient& web, const std::string& url, WebResult result, const std::string& message) {
        // Both the kind of the error and a part of its message must fit. Throws<WebError> also
        // accepts derived errors, so an AddressRefused passes here too; the tests that care about
        // the difference check it separately.
        const auto failure = AllOf(Property(&WebError::Result, result), Property(&WebError::what, HasSubstr(message)));
        EXPECT_THAT([&] { Get(web, url); }, Throws<WebError>(failure)) << url;
    }

    Testing::TempFolder Folder;
    Testing::LoopbackServer Server;
    DiskFileSystem Files;
    // The bound of 10000 bytes is small enough for a test to exceed it by a single byte.
    CurlWebClient Web{Loop, Files, Folder.Path() / "content", {.MaxBytes = 10000}};
};

// A redirect can name any address, so the rule for what is fetched has to hold for its target as
// well as for the first address. Here the targets are a file on the disk, the game's own content
// and the redirecting address itself.
TEST_F(CurlWebClientTest, FollowsRedirectsOnlyWithinTheWeb) {
    const auto secret = Folder.Write("secret.txt", "secret");
    Server.Serve("/story", "Once");
    Server.Redirect("/moved", Server.Url("/story"));
    Server.Redirect("/local", "file://" + secret.string());
    Server.Redirect("/loop", Server.Url("/loop"));

    Server.Redirect("/inside", "content:secret.txt");

    EXPECT_EQ(Get(Server.Url("/moved")), "Once");
    ExpectFailure(Server.Url("/local"), WebResult::ConnectionError, "file");
    ExpectFailure(Server.Url("/loop"), WebResult::ConnectionError, "redirects");
    ExpectFailure("file://" + secret.string(), WebResult::ConnectionError, "Unsupported protocol");
    ExpectFailure("stories/main.txt", WebResult::ConnectionError, "Not an absolute address");

    // What the game refuses to fetch from, unlike a server that fails, is no matter of the connection.
    for (const auto& url : {Server.Url("/local"), Server.Url("/inside"), "file://" + secret.string(),
                            std::string("gopher://127.0.0.1/story"), std::string("stories/main.txt")})
        EXPECT_THAT([&] { Get(url); }, Throws<AddressRefused>()) << url;
    // An endless redirect and a path that isn't served are failures of the server, so they must
    // not come as AddressRefused.
    for (const auto& url : {Server.Url("/loop"), Server.Url("/gone")})
        EXPECT_THAT([&] { Get(url); }, Throws<WebError>(Not(WhenDynamicCastTo<const AddressRefused&>(_)))) << url;
}

TEST_F(CurlWebClientTest, RefusesACertificateThatNoOneVouchesFor) {
    const Testing::LoopbackServer secure(0, Testing::LoopbackServer::Scheme::Https);
    EXPECT_THAT([&] { Get(secure.Url("/story")); },
                Throws<CertificateRefused>(Property(&WebError::what, HasSubstr("certificate"))));
    // The connection has to end at the certificate, before the request is sent, so the server
    // counts none.
    EXPECT_EQ(secure.RequestCount(), 0);
}

// From https a redirect may lead to https alone, while from http it may go to either. The scheme
// is compared without regard to case, as the second address shows.
TEST(RedirectProtocols, ASecureAddressIsFollowedOnlyToSecureOnes) {
    for (const auto& [url, protocols] : std::map<std::string, std::string>{
             {"https://example.org/story", "https"},
             {"HTTPS://example.org/story", "https"},
             {"http://example.org/story", "http,https"},
         })
        EXPECT_EQ(RedirectProtocols(url), protocols) << url;
}

// The name "content-private" starts with "content", so comparing paths as plain text would take
// the neighbour for a part of the folder. The link lies inside and points outside, which shows
// only once it is resolved.
TEST_F(CurlWebClientTest, ReadsContentButNothingOutsideItsFolder) {
    Folder.Write("content/stories/main.txt", "Once");
    const auto secret = Folder.Write("content-private/secret.txt", "secret");
    std::filesystem::create_symlink(secret, Folder.Path() / "content/link.txt");

    EXPECT_EQ(Get("content:stories/main.txt"), "Once");
    EXPECT_EQ(Get("content:///stories/main.txt"), "Once");
    // The absolute path is looked for below the content folder and not found there, so it fails
    // like a missing file. A folder can't be read as content either.
    for (const std::string name : {"stories", "none.txt", secret.c_str()})
        ExpectFailure("content:" + name, WebResult::ProtocolError, name);
    // The last name leads to nothing at all and still gets the same refusal, so the answer doesn't
    // tell whether a file exists out there.
    for (const std::string name :
         {"../content-private/secret.txt", "stories/../../content-private/secret.txt", "link.txt", "../none.txt"}) {
        EXPECT_THAT([&] { Get("content:" + name); },
                    Throws<AddressRefused>(Property(&WebError::what, HasSubstr("leads out of the content folder"))))
            << name;
    }
}

// The bodies are one byte over the limit, from the server and from the content folder alike.
TEST_F(CurlWebClientTest, RefusesWhatIsTooLarge) {
    Server.Serve("/large", std::string(10001, 'x'));
    Folder.Write("content/large", std::string(10001, 'x'));

    ExpectFailure(Server.Url("/large"), WebResult::DataProcessingError, "larger than 10000 bytes");
    ExpectFailure("content:large", WebResult::DataProcessingError, "larger than 10000 bytes");

    // A caller may ask for less than the client's own bound, never for more.
    Server.Serve("/small", std::string(101, 'x'));
    // The smaller bound of the call applies: 101 bytes are one too many for 100, and the error
    // names 100 rather than the client's 10000.
    for (const auto& url : {Server.Url("/small"), std::string("content:large")}) {
        const auto failure = Property(&WebError::what, HasSubstr("larger than 100 bytes"));
        EXPECT_THAT([&] { Await(Web.Get(url, 100)); }, Throws<WebError>(failure)) << url;
    }
    EXPECT_EQ(Await(Web.Get(Server.Url("/small"), 1000)).Body.size(), 101);
    // Asking for 20000 doesn't raise the client's bound, so 10001 bytes are still refused.
    EXPECT_THAT([&] { Await(Web.Get(Server.Url("/large"), 20000)); }, Throws<WebError>());
}

// A limit on silence alone wouldn't end this request, since 40 bytes at 100 ms apart take 4 s
// without a long pause. The short answer takes about 0.2 s and shows that a slow server is still
// served within the deadline.
TEST_F(CurlWebClientTest, GivesUpOnAServerThatDripsPastTheDeadline) {
    using namespace std::chrono;
    EXPECT_LE(WebLimits().Deadline, minutes(1));

    // Each byte comes well within the silence allowed, and the whole takes four times the deadline.
    Server.Drip("/slow", std::string(40, 'x'), 100ms);
    Server.Drip("/short", "Once", 50ms);
    CurlWebClient web{Loop, Files, Folder.Path(), {.Silence = 1s, .Deadline = 1s}};
    EXPECT_EQ(Get(web, Server.Url("/short")), "Once");

    const auto start = steady_clock::now();
    ExpectFailure(web, Server.Url("/slow"), WebResult::ConnectionError, "longer than 1 s");
    // Less than 3 s means that the client stopped at its deadline and didn't read on to the end at
    // 4 s.
    EXPECT_LT(steady_clock::now() - start, 3s);
}

// The loop is stepped until the server has seen the request, so that it is truly under way when it
// is dropped.
TEST_F(CurlWebClientTest, AbandonsAStalledRequestWithoutWaitingForIt) {
    Server.Stall("/slow");
    auto request = Web.Get(Server.Url("/slow"));
    while (Server.RequestCount() == 0) Step();
    EXPECT_FALSE(request.IsDone());

    const auto start = std::chrono::steady_clock::now();
    // Assigning an empty request destroys the running one. This must return promptly; a wait for
    // the server would last until the silence limit, and half of that is the bound here.
    request = {};
    EXPECT_LT(std::chrono::steady_clock::now() - start, WebLimits().Silence / 2);
}

} // namespace
} // namespace Engine
