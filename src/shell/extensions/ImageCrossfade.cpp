/*
 * Cross-fades an image by laying a temporary child with the new picture over it, then giving the
 * image that picture and destroying the child.
 */
#include "shell/extensions/ImageCrossfade.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Game::ImageDOCrossfade {

using namespace Engine;

namespace {

Image& CreateTempChildImage(const Image& image, const Sprite& picture) {
    auto& node = image.Owner().AddChild("TempCloneChild");
    node.Pivot = image.Owner().Pivot;
    return node.Add<Image>(picture, image.Fitting(), Colors::White.WithAlpha(0));
}

} // namespace

MotionHandle BindToCrossfadeImage(const Tween<float>& builder, Image& image, const Sprite& to,
                                  float startFadeProgress) {
    auto& child = CreateTempChildImage(image, to);
    const auto blend = [&image, &child, startFadeProgress](float progress) {
        // With a start of 0.4, progress 0.2 gives the child 0.5 and the image 1, and 0.7 gives
        // them 1 and 0.5. A start of 0 never reaches the division.
        child.SetAlpha(progress < startFadeProgress ? progress / startFadeProgress : 1);
        image.SetAlpha(1 - std::clamp((progress - startFadeProgress) / (1 - startFadeProgress), 0.f, 1.f));
    };
    // The picture is copied, since the caller's may be gone by the end. The image takes it before
    // the child goes, so that no gap shows.
    const auto finish = [&image, &child, to] {
        image.SetPicture(to);
        image.SetAlpha(1);
        child.Owner().Destroy();
    };
    return builder.Bind(blend).OnComplete(finish).OnCancel([&child] { child.Owner().Destroy(); }).Play(child);
}

} // namespace Game::ImageDOCrossfade
