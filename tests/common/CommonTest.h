#pragma once

#include "common/CommonDiExtensions.h"
#include "engine/bus/MessageBus.h"
#include "engine/di/ContainerBuilder.h"
#include "platform/curl/HttpTransfer.h"
#include "platform/desktop/DesktopConfig.h"
#include "platform/desktop/DiskFileSystem.h"
#include "support/ContentFolder.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "support/TestDevice.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Testing {

/// The common services in a real container, on the shipped settings, a real folder and the desktop's SDKs.
class CommonTest : public testing::Test, public ManualLoop {
protected:
    void TearDown() override;

    /// Builds the application scope, after ending the last one. What `more` registers takes precedence.
    void Build(const Engine::Scope::Configuration& more = {});
    Engine::Task<bool> StartUp(bool log = false);
    /// Builds and starts up, which must succeed.
    void Launch(const Engine::Scope::Configuration& more = {});
    void Quit() { App.reset(); }

    template <class T>
    T& Get() {
        return App->Resolve<T>();
    }

    /// The messages of a type that are published from now on.
    template <class Message>
    const std::vector<Message>& Record() {
        const auto messages = std::make_shared<std::vector<Message>>();
        _recordings.Add(Bus.Subscribe<Message>([messages](const Message& message) { messages->push_back(message); }));
        return *messages;
    }

    /// What one SDK has been handed, each line as `name {parameters}`.
    std::vector<std::string> Journal(std::string_view sdk) const;

    TempFolder Folder;
    TestDevice Device{Folder.Path()};
    Engine::DiskFileSystem Files;
    Engine::MessageBus Bus;
    std::filesystem::path Content = ContentFolder();
    Corvantis::Common::CommonConfigs Configs =
        Corvantis::Common::CommonConfigs::Load(Files, Content / "config", Folder.Path());
    Corvantis::Common::DesktopConfig Desktop = Corvantis::Common::DesktopConfig::Load(Files, Content / "config");
    Engine::WebLimits Limits;
    std::unique_ptr<Engine::Scope> App;

private:
    Base::SubscriptionGroup _recordings;
};

} // namespace Testing
