#pragma once

#include "support/Playthrough.h"

namespace Testing {

/// The real game on a story of the test's own, with the terms agreed to.
class StoryGame : private ContentCopy, public GameHarness {
public:
    explicit StoryGame(std::string_view story, std::string language = "en")
        : GameHarness({.Content = FolderWith(story), .Language = std::move(language)}) {
        Play("tap @agree");
    }

    /// Changes a file of the content, for the next launch.
    using ContentCopy::Write;

    void Play(std::string_view script) { Testing::Play(*this, script); }

    /// A screen or view of the game scene.
    template <class T>
    T& Find() const {
        return *Player().Root().FindInChildren<T>(Engine::Search::IncludeInactive);
    }

private:
    const std::filesystem::path& FolderWith(std::string_view story) const {
        SetStory(story);
        return Path();
    }
};

} // namespace Testing
