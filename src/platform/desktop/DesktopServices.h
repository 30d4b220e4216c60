#pragma once

#include "platform/desktop/DesktopConfig.h"

namespace Engine {
class ContainerBuilder;
}

namespace Corvantis::Common {

/// Registers a desktop's form of every outside SDK.
/// They need the engine's FrameLoop, IClock, IDevice, IFileSystem and IWebClient.
void RegisterDesktopServices(Engine::ContainerBuilder& builder, DesktopConfig config);

} // namespace Corvantis::Common
