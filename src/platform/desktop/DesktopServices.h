#pragma once

#include "platform/desktop/DesktopConfig.h"

namespace Engine {
class ContainerBuilder;
}

namespace Corvantis::Common {

/// Registers the system's IClock, IFileSystem and IRandom, and a desktop's form of every outside SDK.
/// These need an IDevice and an IWebClient. A later registration, such as a test's clock, takes the place of any.
void RegisterDesktopServices(Engine::ContainerBuilder& builder, DesktopConfig config);

} // namespace Corvantis::Common
