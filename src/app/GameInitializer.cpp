#include "app/GameInitializer.h"

#include "common/CommonDiExtensions.h"

using namespace Engine;

namespace Game {

Task<> GameInitializer::StartGame() {
    co_await Corvantis::Common::CommonDiExtensions::InitializeAsync(*_objectResolver, false);
    DestroyComponent();
}

} // namespace Game
