/*
 * Draws the visible glyphs of a laid-out text into a new bitmap, going from layout units with y up
 * to pixels with y down.
 */
#include "platform/sdl/TextRecipe.h"

#include "platform/sdl/GlyphShape.h"
#include "platform/sdl/SdlFonts.h"

#include <cmath>

namespace Engine {

Bitmap Bake(const TextRecipe& recipe, const SdlFonts& fonts) {
    // Clear pixels carry the tint's colour, so smoothing at the glyph edges brings in no other.
    Bitmap bitmap(recipe.Size, Pixel::From(recipe.Tint.WithAlpha(0)));
    const Vec2 emSize = recipe.PixelsPerUnit * recipe.Layout->FontSize();
    for (const PlacedGlyph& glyph : recipe.Layout->Glyphs()) {
        // Stopping here relies on the glyphs coming in rising order of Index.
        if (glyph.Index >= recipe.VisibleCharacters) break;
        const Vec2 place = glyph.Position * recipe.PixelsPerUnit;
        // A baseline between two rows of pixels would blur the whole line.
        const Vec2 pen = Vec2(place.x, std::round(-place.y)) - Vec2(recipe.Corner);
        fonts.Shape(glyph.Face, glyph.Character, emSize.y).Stamp(bitmap, pen, emSize);
    }
    return bitmap;
}

} // namespace Engine
