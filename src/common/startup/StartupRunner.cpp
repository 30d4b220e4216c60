#include "base/EnumText.h"
#include "base/Log.h"
#include "common/CommonDiExtensions.h"
#include "common/startup/IGameInitializable.h"
#include "engine/di/Scope.h"

#include <set>
#include <vector>

namespace Corvantis::Common::CommonDiExtensions {

using namespace Engine;

namespace {

/// Lists a scope's pending steps, each after the steps that it depends on.
class RunOrder {
public:
    explicit RunOrder(Scope& scope) : _scope(scope) {
        for (const auto* step : scope.ResolveServices(TypeOf<IGameInitializable>))
            if (step->As<IGameInitializable>()->Status() == InitializationStatus::None) Visit(step);
    }

    const std::vector<const Service*>& Steps() const { return _steps; }

private:
    // A cycle is cut where the walk comes back to a service that it has already entered.
    void Visit(const Service* service) {
        if (!service || !_visited.insert(service).second) return;
        for (const auto* dependency : service->Dependencies) Visit(dependency);
        Visit(IndirectDependencyOf(*service));
        if (service->As<IGameInitializable>()) _steps.push_back(service);
    }

    const Service* IndirectDependencyOf(const Service& service) const {
        const auto type = service.Origin.IndirectDependency;
        try {
            return type ? _scope.TryResolveService(type) : nullptr;
        } catch (const std::exception&) {
            // It only decides the order, so one that cannot be made is as good as none.
            return nullptr;
        }
    }

    Scope& _scope;
    std::set<const Service*> _visited;
    std::vector<const Service*> _steps;
};

void LogOutcome(std::string_view name, InitializationStatus status) {
    if (status > InitializationStatus::Failure)
        Base::Log::Info("Initialized: {}", name);
    else
        Base::Log::Error("Not initialized: {}\nStatus: {}", name, Base::EnumText(status));
}

Task<bool> Run(Scope* scope, bool log) {
    const RunOrder order(*scope);
    for (const auto* service : order.Steps()) {
        auto& step = *service->As<IGameInitializable>();
        const auto name = service->Origin.Type->ShortName();
        if (log) Base::Log::Info("Initializing: {}", name);
        co_await step.InitializeAsync();
        if (log) LogOutcome(name, step.Status());
        if (step.Status() <= InitializationStatus::FailureBlocking) co_return false;
    }
    for (auto* startable : scope->ResolveAll<IGameStartable>()) startable->Start();
    co_return true;
}

} // namespace

Task<bool> InitializeAsync(Scope& resolver, bool log) {
    return Run(&resolver, log);
}

} // namespace Corvantis::Common::CommonDiExtensions
