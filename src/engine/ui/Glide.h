#pragma once

#include "engine/async/Seconds.h"

/// The feel of things that follow a finger, the same at any frame rate.
namespace Engine {

/// One frame of a glide that covers about two thirds of the remaining way in every `lag`.
/// It lands exactly on the target once within the tolerance, so that a scene comes to a real standstill.
float Approach(float value, float target, Seconds lag, Seconds deltaTime, float tolerance);

/// The speed of a drag, brought up to date with one frame's movement. It fades when the finger rests.
float TrackSpeed(float speed, float moved, Seconds deltaTime);

/// How far something gives when pulled past its end: less and less, and never as far as the limit.
float Resisted(float pull, float limit);

} // namespace Engine
