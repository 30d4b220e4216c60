/*
 * Reads and evaluates keyframed curves. Both ways of making one check that there is a keyframe and
 * that times do not run backwards, and At and Duration rely on this without checking again.
 */
#include "engine/skeleton/Curve.h"

#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

bool AreInOrder(const std::vector<Keyframe>& keyframes) {
    // Equal times pass. Two keyframes at the same time make the value jump.
    return !keyframes.empty() && std::ranges::is_sorted(keyframes, {}, &Keyframe::Time);
}

Ease ReadEase(const JsonReader& json) {
    static const std::map<std::string, Ease> eases{
        {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},        {"OutQuad", Ease::OutQuad},
        {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},    {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InOutSine", Ease::InOutSine},  {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},       {"SmoothStep", Ease::SmoothStep}};
    const auto ease = eases.find(json.As<std::string>());
    if (ease == eases.end()) json.Fail("must name an ease");
    return ease->second;
}

Keyframe ReadKeyframe(const JsonReader& json) {
    const auto fields = json.Elements();
    if (fields.size() != 2 && fields.size() != 3) json.Fail("must hold a time, a value and at most an ease");
    return {Seconds(fields[0].As<double>()), fields[1].As<float>(),
            fields.size() == 3 ? ReadEase(fields[2]) : Ease::Linear};
}

} // namespace

Curve::Curve(std::vector<Keyframe> keyframes) : _keyframes(std::move(keyframes)) {
    if (!AreInOrder(_keyframes)) throw std::invalid_argument("A curve needs keyframes in order of time");
}

Curve Curve::FromJson(const JsonReader& json) {
    std::vector<Keyframe> keyframes;
    for (const JsonReader& keyframe : json.Elements()) keyframes.push_back(ReadKeyframe(keyframe));
    // Checked ahead of the constructor so that the failure is reported through the reader rather
    // than as an invalid argument.
    if (!AreInOrder(keyframes)) json.Fail("must hold keyframes in order of time");
    return Curve(std::move(keyframes));
}

float Curve::At(Seconds time) const {
    // Finds the first keyframe strictly later than the time, so at a time shared by several
    // keyframes the last of them counts.
    const auto next = std::ranges::upper_bound(_keyframes, time, {}, &Keyframe::Time);
    if (next == _keyframes.begin()) return next->Value;
    const Keyframe& last = *std::prev(next);
    if (next == _keyframes.end()) return last.Value;

    // The divisor is above zero, since next is later than the time and last is not. Between
    // keyframes at 1s and 3s, a time of 2.5s gives 0.75, and linear values of 10 and 20 give 17.5.
    const auto progress = static_cast<float>((time - last.Time) / (next->Time - last.Time));
    return std::lerp(last.Value, next->Value, Evaluate(next->Easing, progress));
}

Seconds TimeInLoop(Seconds time, Seconds period) {
    // With a period of 3s, 7s gives 1s and 6s gives 0s: the exact end of a pass already counts as
    // the start of the next.
    return period > Seconds::zero() ? Seconds(std::fmod(time.count(), period.count())) : Seconds::zero();
}

} // namespace Engine
