#pragma once

#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Game::ImageDOCrossfade {

/// Plays a tween from 0 to 1 as a cross-fade: the new picture fades in over the old one until `startFadeProgress`,
/// which must be below 1, and then the old one fades out beneath it. Cancelled, the image keeps the old picture.
Engine::MotionHandle BindToCrossfadeImage(const Engine::Tween<float>& builder, Engine::Image& image,
                                          const Engine::Sprite& to, float startFadeProgress);

} // namespace Game::ImageDOCrossfade
