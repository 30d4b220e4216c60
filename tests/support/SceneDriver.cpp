/*
 * Finds what a player could see or tap in a scene, and acts on it through pointer events and
 * frames. Searches bring the layout up to date, gather candidates in drawing order, drop those
 * that are hidden or out of reach, and take the last, which lies on top. Waits repeat a check
 * between frames until it holds, or fail with a list of what is on screen. What a search finds
 * holds for the moment: a later frame may hide or remove it.
 */
#include "support/SceneDriver.h"

#include "base/Log.h"
#include "engine/async/FrameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Testing {
namespace {

using namespace Engine;

constexpr float FaintestVisible = 0.05f;

Rect VisiblePart(const Node& node, const Rect& localArea) {
    return node.ToWorld().Bounds(localArea).Intersection(node.WorldClip());
}

// Opacity and alpha multiply: 0.1 and 0.4 give 0.04, which is below the limit and counts as
// hidden.
bool IsVisible(const Node& node, const Rect& localArea, float alpha = 1) {
    return node.IsActiveInHierarchy() && node.EffectiveTraits().Opacity * alpha >= FaintestVisible &&
           !VisiblePart(node, localArea).IsEmpty();
}

// Judges the block of lines rather than the node's rectangle, so a text whose lines are all
// clipped away does not count, though its node may still show.
bool IsReadable(const Text& text) {
    const TextLayout& layout = text.Layout();
    return text.IsRunning() && text.VisibleCharacters() == layout.CharacterCount() &&
           IsVisible(text.Owner(), layout.BlockIn(text.Owner().LocalRect()), text.Alpha());
}

template <class T>
T* Topmost(const std::vector<T*>& items, const auto& matches) {
    const auto backwards = items | std::views::reverse;
    const auto found = std::ranges::find_if(backwards, matches);
    return found == backwards.end() ? nullptr : *found;
}

// Lists a node before its descendants, and later siblings after both, which is the order that
// Topmost needs; the parent itself is left out.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& nodes) {
    for (auto* child : parent.Children()) {
        if (child->Name() == name) nodes.push_back(child);
        CollectNamed(*child, name, nodes);
    }
}

} // namespace

void SceneDriver::Pass(Seconds time) const {
    const FrameLoop& loop = _scene.Loop();
    // Whole frames run, so the time may be overshot by part of one; a time of zero runs none.
    for (const auto end = loop.RealTime() + time; loop.RealTime() < end;) Step();
}

void SceneDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit) const {
    const FrameLoop& loop = _scene.Loop();
    // The condition is tested before the first frame and once more before giving up, and no frame
    // follows its success, so a caller may at once use what it found.
    for (const auto end = loop.RealTime() + limit; !condition(); Step()) {
        if (loop.RealTime() >= end) Fail(fmt::format("Waited in vain for {}", what));
    }
}

Text& SceneDriver::WaitForText(std::string_view part, const Node* within) const {
    WaitUntil([&] { return FindTextContaining(part, within); }, fmt::format("the text '{}'", part));
    return *FindTextContaining(part, within);
}

bool SceneDriver::IsOnScreen(const Node& node) const {
    _scene.UpdateLayout();
    return IsVisible(node, node.LocalRect());
}

std::vector<std::string> SceneDriver::Texts(const Node* within) const {
    std::vector<std::string> texts;
    for (const auto* text : ReadableTexts(within)) texts.push_back(text->Layout().PlainText());
    return texts;
}

Text* SceneDriver::FindText(std::string_view text, const Node* within) const {
    return Topmost(ReadableTexts(within), [text](const Text* shown) { return shown->Layout().PlainText() == text; });
}

Text* SceneDriver::FindTextContaining(std::string_view part, const Node* within) const {
    return Topmost(ReadableTexts(within),
                   [part](const Text* shown) { return shown->Layout().PlainText().find(part) != std::string::npos; });
}

Node* SceneDriver::FindNode(std::string_view name, const Node* within) const {
    std::vector<Node*> nodes;
    CollectNamed(SearchRoot(within), name, nodes);
    return Topmost(nodes, [this](const Node* node) { return IsOnScreen(*node); });
}

std::vector<TapArea*> SceneDriver::Tappables(const Node* within) const {
    auto controls = SearchRoot(within).FindAllInChildren<TapArea>();
    std::erase_if(controls, [this](const TapArea* control) { return !TakesTap(control->Owner()); });
    return controls;
}

TapArea* SceneDriver::FindTappableNamed(std::string_view name, const Node* within) const {
    return Topmost(SearchRoot(within).FindAllInChildren<TapArea>(), [&](const TapArea* control) {
        return control->Owner().Name() == name && TakesTap(control->Owner());
    });
}

TapArea* SceneDriver::FindTappableLabelled(std::string_view text, const Node* within) const {
    const auto* label = Topmost(ReadableTexts(within), [&](const Text* shown) {
        // The label's own node is tested, so a covered button is passed over for another with the
        // same text. TakesTap also ensures that there is a TapArea to return.
        return shown->Layout().PlainText() == text && TakesTap(shown->Owner());
    });
    return label ? label->Owner().FindInParents<TapArea>() : nullptr;
}

TapArea* SceneDriver::FindTappable(std::string_view textOrName, const Node* within) const {
    auto* labelled = FindTappableLabelled(textOrName, within);
    return labelled ? labelled : FindTappableNamed(textOrName, within);
}

void SceneDriver::Click(std::string_view textOrName, const Node* within) const {
    WaitUntil([&] { return FindTappable(textOrName, within); }, fmt::format("the control '{}'", textOrName));
    Tap(FindTappable(textOrName, within)->Owner());
}

void SceneDriver::Tap(const Node& node) const {
    // Seeks a point that reaches the control, so a partly covered button can still be tapped; with
    // none, the tap goes to the middle, and whatever lies there gets it.
    const auto point = TapPoint(node);
    TapAt(point ? *point : MiddleOf(node));
}

void SceneDriver::TapAt(Vec2 point) const {
    // Both in one frame, so that a control that is still moving cannot slide from under the finger.
    _scene.UpdateLayout();
    Send(PointerAction::Down, point);
    Send(PointerAction::Up, point);
    Step();
}

void SceneDriver::Swipe(Vec2 from, Vec2 to, Seconds duration) const {
    const FrameLoop& loop = _scene.Loop();
    _scene.UpdateLayout();
    Send(PointerAction::Down, from);
    const Seconds start = loop.RealTime();
    for (float progress = 0; progress < 1;) {
        Step();
        // Follows the time passed, not the count of frames: 0.05 s into a drag of 0.2 s, the
        // finger is a quarter of the way. The cap at 1 makes the last move land on `to` before the
        // finger lifts.
        progress = static_cast<float>(std::min((loop.RealTime() - start) / duration, 1.0));
        Send(PointerAction::Move, from + (to - from) * progress);
    }
    Send(PointerAction::Up, to);
    Step();
}

void SceneDriver::Swipe(const Node& node, Vec2 travel, Seconds duration) const {
    const Vec2 middle = MiddleOf(node);
    Swipe(middle, middle + travel, duration);
}

void SceneDriver::Wheel(const Node& node, Vec2 scroll) const {
    _scene.HandlePointer({PointerAction::Wheel, MiddleOf(node), scroll});
    Step();
}

const Node& SceneDriver::SearchRoot(const Node* within) const {
    return within ? *within : Root();
}

std::vector<Text*> SceneDriver::ReadableTexts(const Node* within) const {
    _scene.UpdateLayout();
    auto texts = SearchRoot(within).FindAllInChildren<Text>();
    std::erase_if(texts, [](const Text* text) { return !IsReadable(*text); });
    return texts;
}

std::optional<Vec2> SceneDriver::TapPoint(const Node& node) const {
    const auto* control = node.FindInParents<TapArea>();
    if (!control || !control->AcceptsTaps() || !IsOnScreen(node)) return std::nullopt;

    // The middle comes first, then points nearer the edges, 25 in all. A visible part 200 by 100
    // is tried at (100, 50), (50, 50), (150, 50), (10, 50) and (190, 50) from its corner, before
    // the row at y = 25.
    constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect visible = VisiblePart(node, node.LocalRect());
    for (const float y : fractions) {
        for (const float x : fractions) {
            // Another control in front, or a smaller one inside this one, would take the tap, so
            // such a point is passed over.
            if (const Vec2 point = visible.PointAt({x, y}); _scene.TapTargetAt(point) == control) return point;
        }
    }
    return std::nullopt;
}

Vec2 SceneDriver::MiddleOf(const Node& node) const {
    _scene.UpdateLayout();
    const Rect visible = VisiblePart(node, node.LocalRect());
    // A node scrolled half out of view is touched in the half that shows; one wholly clipped away
    // still yields a point.
    return visible.IsEmpty() ? node.WorldBounds().Center() : visible.Center();
}

std::string SceneDriver::Describe(const TapArea& control) const {
    const auto labels = ReadableTexts(&control.Owner());
    // A label counts if a search of the whole screen by its text leads back to this control; of
    // two buttons that both say "OK", the lower one needs another label or its node's name.
    const auto label = std::ranges::find_if(
        labels, [&](const Text* text) { return FindTappableLabelled(text->Layout().PlainText()) == &control; });
    return label == labels.end() ? "@" + control.Owner().Name() : (*label)->Layout().PlainText();
}

void SceneDriver::Fail(std::string_view problem) const {
    std::vector<std::string> texts;
    for (const auto& text : Texts()) texts.push_back(Printable(text));
    std::vector<std::string> controls;
    for (const auto* control : Tappables()) controls.push_back(Printable(Describe(*control)));
    throw std::runtime_error(fmt::format("{}.\nOn screen: {}\nTaking taps: {}", Printable(problem),
                                         fmt::join(texts, " | "), fmt::join(controls, " | ")));
}

Rect InkBounds(const Text& text) {
    // A line height of 1.5 at font size 20 gives (1.5 - 1) * 20 / 2 = 5, taken off above the first
    // line and below the last.
    const float leading = (text.Style().LineHeight - 1) * text.Layout().FontSize() / 2;
    const Rect lines = text.Layout().BlockIn(text.Owner().LocalRect());
    return text.Owner().ToWorld().Bounds({lines.Min + Vec2(0, leading), lines.Max - Vec2(0, leading)});
}

std::string Printable(std::string_view text) {
    return Base::Log::OutsideText(text, Base::Log::Outside::MessageCharacters);
}

} // namespace Testing
