/*
 * Builds, starts and ends the application scope for the tests, and reads back what the desktop
 * SDKs wrote down. The scope is made from the fixture's own clock, device, files, loop and bus,
 * which stay the same from one Build to the next.
 */
#include "common/CommonTest.h"

#include "engine/assets/Locales.h"
#include "engine/json/JsonReader.h"
#include "platform/curl/CurlWebClient.h"
#include "platform/desktop/DesktopServices.h"

#include <sstream>

namespace Testing {

using namespace Corvantis::Common;
using namespace Engine;

void CommonTest::TearDown() {
    // Stops the loop while the services that use it still exist.
    Loop.Stop();
    Quit();
}

void CommonTest::Build(const Scope::Configuration& more) {
    // Assigning to App alone would build the new scope before destroying the old, and two would
    // briefly share these files and this bus.
    Quit();
    App = Scope::Build([&](ContainerBuilder& builder) {
        RegisterDesktopServices(builder, Desktop);
        builder.RegisterInstance<IClock>(Clock);
        builder.RegisterInstance<IDevice>(Device);
        builder.RegisterInstance<IFileSystem>(Files);
        builder.RegisterInstance(Loop);
        builder.RegisterInstance(Bus);
        builder.RegisterValue(CurlWebClient(Loop, Files, Content, Limits)).As<IWebClient>();
        builder.RegisterFactory<Locales>(
            [this](Scope&) { return std::make_shared<Locales>(Files, Content, Device.Locales); });
        CommonDiExtensions::RegisterCommon(builder, Configs);
        // Comes last so that a test's fake can replace a service registered above.
        if (more) more(builder);
    });
}

Task<bool> CommonTest::StartUp(bool log) {
    return CommonDiExtensions::InitializeAsync(*App, log);
}

void CommonTest::Launch(const Scope::Configuration& more) {
    Build(more);
    EXPECT_TRUE(Await(StartUp()));
}

// Keeps the order of the file. A matching line becomes, for example, probe {"n":50}.
std::vector<std::string> CommonTest::Journal(std::string_view sdk) const {
    std::vector<std::string> events;
    std::istringstream lines(Folder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = JsonReader::Parse(line);
        if (entry.Get<std::string>("sdk") == sdk)
            events.push_back(entry.Get<std::string>("name") + ' ' + JsonText(entry.Member("parameters").Value()));
    }
    return events;
}

} // namespace Testing
