/*
 * Declares the web-backed loader, which borrows its client and message bus; both must outlive any
 * load in progress.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/loader/ILoaderService.h"

namespace Engine {
class IWebClient;
class MessageBus;
} // namespace Engine

namespace Corvantis::Common {

class LoaderService final : public ILoaderService, public DisposeBase {
public:
    LoaderService(Engine::IWebClient& web, Engine::MessageBus& bus) : _web(web), _bus(bus) {}

    using ILoaderService::LoadAsync;
    // This override alone would hide the one-argument overload, hence the using-declaration above.
    Engine::Task<std::optional<std::string>> LoadAsync(std::string url, std::size_t maxBytes) override;

private:
    Engine::IWebClient& _web;
    Engine::MessageBus& _bus;
};

} // namespace Corvantis::Common
