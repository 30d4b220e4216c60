#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

namespace Engine {
class Typewriter;
}

namespace Game {

/// Plays the motion to its end. The token stops both the motion and the wait.
Engine::Task<> PlayOn(Engine::Component& view, Engine::Motion motion, Engine::CancellationToken token);

/// Ends once the text is all there, typed or skipped, but not before the next frame.
Engine::Task<> WaitUntilWritten(const Engine::Typewriter& writer, Engine::CancellationToken token);

} // namespace Game
