// Plays every NAME.play of this folder, and fails where a text on a screen that it passes does not fit. Two kinds of
// comment in a script speak to this test:
//
//     # story: FILE    the story to play, from the folder "stories"; without it the shipped one is played
//     # logs: TEXT     an error containing TEXT is expected, once or more; any other error fails the test

#include "support/Playthrough.h"

#include "base/Unicode.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Testing {
namespace {

const std::filesystem::path Folder = CORVANTIS_PLAYTHROUGHS_FOLDER;

std::vector<std::string> Directives(const std::string& script, std::string_view prefix) {
    std::vector<std::string> values;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) values.emplace_back(Base::Trim(std::string_view(line).substr(prefix.size())));
    }
    return values;
}

/// The story engine writes its errors as plain lines. It counts as one every text of a story that has no translations.
std::vector<std::string> TakeAllErrors() {
    auto errors = TestLog::TakeErrors();
    std::ranges::copy_if(TestLog::TakeInfos(), std::back_inserter(errors), [](const std::string& line) {
        return line.starts_with("[Error]") && line.find("no text for target locale") == line.npos;
    });
    return errors;
}

using Script = testing::TestWithParam<std::string>;

TEST_P(Script, PlaysToItsEnd) {
    const auto script = ReadFile(Folder / GetParam());
    const ContentCopy content;
    for (const auto& story : Directives(script, "# story:")) content.SetStory(ReadFile(Folder / "stories" / story));

    GameHarness game({.Content = content.Path()});
    std::ostringstream transcript;
    EXPECT_NO_THROW(Playthrough(game, transcript, {.CheckLayout = true}).Play(script)) << transcript.str();
    game.Quit();

    auto errors = TakeAllErrors();
    for (const auto& expected : Directives(script, "# logs:")) {
        const auto matches = [&](const std::string& error) { return error.find(expected) != error.npos; };
        EXPECT_GT(std::erase_if(errors, matches), 0u) << "Never logged: " << expected;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

std::string TestName(const testing::TestParamInfo<std::string>& script) {
    auto name = std::filesystem::path(script.param).stem().string();
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Playthroughs, Script, testing::Values(CORVANTIS_PLAYTHROUGHS), TestName);

} // namespace
} // namespace Testing
