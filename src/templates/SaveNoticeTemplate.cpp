/*
 * Builds the band that shows the "save_failed" words, and hands it to the SaveNotice on a root
 * stretched over the parent.
 */
#include "templates/SaveNoticeTemplate.h"

#include "engine/ui/Panel.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

SaveNotice& BuildSaveNotice(Node& parent, const Kit& kit) {
    constexpr Vec2 Size{760, 96};
    // This is a plain node, without the Blocker that AddScreenNode would add.
    auto& root = parent.AddChild("SaveNotice").Stretch();
    auto& banner = root.AddChild("Banner").Pin(Anchor::Top, Size, {0, -Theme::HeaderHeight});
    // Half the height, 48 units, gives the band round ends.
    banner.Add<Panel>(PanelShape{.Fill = Theme::Wine, .CornerRadius = Size.y / 2, .Shadow = Theme::Shadow});
    kit.AddWords(banner.AddChild("Words").Stretch(Insets::Symmetric(Theme::Gap, 0)), "save_failed",
                 Theme::Centered(Theme::Caption), Theme::White);
    return root.Add<SaveNotice>(banner);
}

} // namespace Game
