/*
 * Each frame Prepare starts bakes, turns finished ones into textures, marks what is shown and
 * trims the rest. One list holds it all: an entry with a valid future is still baking, one with a
 * texture can be drawn, and one with neither has failed. Nearest and ReadinessOf answer from that
 * list, so they reflect the latest Prepare.
 */
#include "platform/sdl/PictureTextures.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "platform/sdl/Unwaited.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t SpareBytes = std::size_t{8} << 20;
constexpr std::size_t MostEntries = 256;
constexpr std::chrono::milliseconds PatiencePerFrame{8};
constexpr float MostMagnification = 1.5f;
constexpr float DraftPixels = 120'000;
constexpr float LargestDraftScale = 0.55f;

float Magnification(const PictureRecipe& baked, const PictureRecipe& wanted) {
    const Vec2 ratio = Vec2(wanted.Size) / Vec2(baked.Size);
    return std::max(ratio.x, ratio.y);
}

Bitmap BakeOnOwnThread(const PictureRecipe& recipe, const std::stop_token& stop) {
    // SDL keeps an error text for each thread, and by itself frees only those of threads that it started.
    const Base::ScopeExit cleanUp([] { SDL_TLSCleanup(); });
    return Bake(recipe, stop);
}

} // namespace

PictureTextures::~PictureTextures() {
    // What the bakes still under way make is thrown away, so they need not go on.
    _stop.request_stop();
}

Readiness PictureTextures::Prepare(std::vector<PictureRecipe> wanted) {
    ++_frame;
    for (const PictureRecipe& recipe : wanted)
        if (IsWorthBaking(recipe)) StartBaking(recipe);

    const auto deadline = Clock::now() + PatiencePerFrame;
    for (Entry& entry : _entries) Collect(entry, deadline);

    Readiness readiness = Readiness::Exact;
    for (const PictureRecipe& recipe : wanted) {
        if (const Entry* shown = Nearest(recipe)) shown->LastFrame = _frame;
        readiness = std::min(readiness, ReadinessOf(recipe));
    }
    // Replaced only now, since IsWorthBaking compares with the previous frame's list.
    _wantedBefore = std::move(wanted);
    Trim();
    return readiness;
}

const PictureTextures::Entry* PictureTextures::Nearest(const PictureRecipe& recipe) const {
    if (const Entry* exact = Find(recipe); exact && exact->Baked) return exact;

    // The logarithm makes too large and too small equally bad: ratios of 2 and 0.5 both give about
    // 0.69.
    const auto mismatch = [&](const Entry& entry) { return std::abs(std::log(Magnification(entry.Recipe, recipe))); };
    const Entry* nearest = nullptr;
    for (const Entry& entry : _entries)
        if (entry.Baked && entry.Recipe.LooksLike(recipe) && (!nearest || mismatch(entry) < mismatch(*nearest)))
            nearest = &entry;
    return nearest;
}

const PictureTextures::Entry* PictureTextures::Find(const PictureRecipe& recipe) const {
    const auto found = std::ranges::find(_entries, recipe, &Entry::Recipe);
    return found != _entries.end() ? &*found : nullptr;
}

bool PictureTextures::IsWorthBaking(const PictureRecipe& recipe) const {
    if (Find(recipe) || IsBroken(recipe.Picture)) return false;
    if (_timing == PictureTiming::Exact) return true;

    // While a size keeps changing, a bake of the same look under way holds back the next.
    const auto isUnderWay = [&](const Entry& entry) { return entry.Baking.valid() && entry.Recipe.LooksLike(recipe); };
    if (std::ranges::any_of(_entries, isUnderWay)) return false;

    const Entry* standIn = Nearest(recipe);
    const bool hasSettled = std::ranges::find(_wantedBefore, recipe) != _wantedBefore.end();
    return hasSettled || !standIn || Magnification(standIn->Recipe, recipe) > MostMagnification;
}

void PictureTextures::StartBaking(const PictureRecipe& recipe) {
    const auto start = [this](const PictureRecipe& job) {
        // A quit waits for no bake: a large picture that nobody will see is told to stop, and dropped.
        _entries.push_back({job, RunUnwaited([job, stop = _stop.get_token()] { return BakeOnOwnThread(job, stop); })});
    };
    start(recipe);

    // A whole background takes several frames, which a small copy of it bridges.
    const float draftScale = std::sqrt(DraftPixels / static_cast<float>(recipe.Size.x * recipe.Size.y));
    // A recipe of 1920x1080 gives a scale of about 0.24, so a draft of 462x260; below roughly
    // 397,000 pixels the scale passes 0.55 and there is none. Nearest skips the entry just
    // started, which has no texture yet.
    if (_timing == PictureTiming::Exact || draftScale > LargestDraftScale || Nearest(recipe)) return;
    PictureRecipe draft = recipe;
    draft.Size = glm::max(Rounded(Vec2(recipe.Size) * draftScale), 1);
    // Scaling keeps a radius above zero above zero, so LooksLike still accepts the draft for the
    // full recipe.
    draft.CornerRadius *= draftScale;
    draft.Blur *= draftScale;
    start(draft);
}

bool PictureTextures::IsBroken(const Sprite& picture) const {
    return std::ranges::find(_broken, picture) != _broken.end();
}

Readiness PictureTextures::ReadinessOf(const PictureRecipe& recipe) const {
    if (IsBroken(recipe.Picture)) return Readiness::Exact;
    const Entry* nearest = Nearest(recipe);
    if (!nearest) return Readiness::Missing;
    return nearest->Recipe == recipe ? Readiness::Exact : Readiness::Approximate;
}

void PictureTextures::Collect(Entry& entry, Clock::time_point deadline) {
    if (!entry.Baking.valid()) return;
    if (_timing == PictureTiming::Smooth) {
        // With something to draw already, this only polls. Otherwise it waits, but the deadline is
        // shared, so many entries wait no longer than one.
        const auto until = Nearest(entry.Recipe) ? Clock::now() : deadline;
        if (entry.Baking.wait_until(until) != std::future_status::ready) return;
    }

    try {
        // Blocks in Exact timing. The future is invalid afterwards even if the bake threw, so Trim
        // can drop the failed entry.
        entry.Baked.emplace(_renderer, entry.Baking.get());
        entry.LastFrame = _frame;
    } catch (const std::exception& error) {
        if (IsBroken(entry.Recipe.Picture)) return;
        _broken.push_back(entry.Recipe.Picture);
        Base::Log::Error("{}", error.what());
    }
}

void PictureTextures::Trim() {
    // Latest shown come first, so the oldest are dropped. The spare sum never shrinks: once past 8
    // MiB, each later finished entry goes too.
    _entries.sort([](const Entry& left, const Entry& right) { return left.LastFrame > right.LastFrame; });
    std::size_t count = 0;
    std::size_t spare = 0;
    std::erase_if(_entries, [&](const Entry& entry) {
        ++count;
        if (entry.Baking.valid() || entry.LastFrame == _frame) return false;
        if (!entry.Baked) return true;
        spare += entry.Baked->Bytes();
        return spare > SpareBytes || count > MostEntries;
    });
}

} // namespace Engine
