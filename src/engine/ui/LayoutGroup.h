#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace Engine {

struct LayoutOptions {
    Insets Padding;
    float Spacing = 0;
    /// Where the children go when they leave room over.
    Vec2 Alignment = Anchor::TopLeft;
    /// Whether children are stretched across a row or a column, or keep their preferred size.
    bool FillAcross = true;
    /// In a row: whether members that together are wider than the room share it in proportion to their widths, so
    /// that texts beside each other shrink rather than overlap.
    bool Squeeze = false;
};

/// Sets the anchors, position and size of its node's active children on every frame; their scale is left alone.
/// It gives the node a preferred size, which Node::FitToContent or an enclosing group applies. See LayoutHints.
class LayoutGroup : public Component {
public:
    const Insets& Padding() const { return _options.Padding; }
    void SetPadding(const Insets& padding) { _options.Padding = padding; }

protected:
    explicit LayoutGroup(const LayoutOptions& options) : _options(options) {}

    const LayoutOptions& Options() const { return _options; }
    std::vector<Node*> Members() const;
    Rect InnerRect() const { return Owner().LocalRect().Shrunk(Padding()); }
    float WidestMember() const;
    /// The gaps between that many members, together.
    float Gaps(std::size_t count) const;

private:
    LayoutOptions _options;
};

/// A column, from the top down.
class VerticalLayout final : public LayoutGroup {
public:
    explicit VerticalLayout(const LayoutOptions& options = {}) : LayoutGroup(options) {}

private:
    std::optional<float> MeasureWidth() const override;
    std::optional<float> MeasureHeight(float width) const override;
    void OnLayout() override;

    float WidthOf(const Node& member, float room) const;
};

/// A row, from left to right. A text that should wrap in it must be flexible.
class HorizontalLayout final : public LayoutGroup {
public:
    explicit HorizontalLayout(const LayoutOptions& options = {}) : LayoutGroup(options) {}

private:
    std::optional<float> MeasureWidth() const override;
    std::optional<float> MeasureHeight(float width) const override;
    void OnLayout() override;

    std::vector<float> WidthsOf(const std::vector<Node*>& members, float room) const;
};

/// Children on top of one another, each filling the node but for the padding. It prefers the size of the largest.
class OverlayLayout final : public LayoutGroup {
public:
    explicit OverlayLayout(const Insets& padding = {}) : LayoutGroup({.Padding = padding}) {}

private:
    std::optional<float> MeasureWidth() const override;
    std::optional<float> MeasureHeight(float width) const override;
    void OnLayout() override;
};

} // namespace Engine
