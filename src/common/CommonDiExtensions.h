#pragma once

#include "common/CommonConfigs.h"
#include "engine/async/Task.h"

namespace Engine {
class ContainerBuilder;
class Scope;
} // namespace Engine

namespace Corvantis::Common::CommonDiExtensions {

/// Registers the common services, with their start-up steps in the order in which they run. They need the engine's
/// FrameLoop, MessageBus, Locales, IClock, IDevice, IFileSystem and IWebClient, and every outside SDK.
void RegisterCommon(Engine::ContainerBuilder& builder, const CommonConfigs& configs);

/// Runs the scope's pending start-up steps one at a time, then starts its IGameStartable objects. False when a step
/// stopped the run. The order is that of registration, but a step follows every step that it depends on: through its
/// constructor, at any depth, or through a class's `using IndirectDependsOn = ...`.
Engine::Task<bool> InitializeAsync(Engine::Scope& resolver, bool log);

} // namespace Corvantis::Common::CommonDiExtensions
