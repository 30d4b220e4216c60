/*
 * Turns the command line into an Arguments value and has Run act on it. Run goes one of three
 * ways: it lists the variables of a story, lets a seeded monkey tap, or plays a script. The last
 * two share the same preparation, in which the language is checked, a given story is put into a
 * copy of the content, and the game harness is built from the resulting options. Faults travel as
 * exceptions to main, which prints them and exits with failure, while a false result from Run
 * gives the same exit code without a message from main.
 */
#include "support/Monkey.h"
#include "support/Playthrough.h"
#include "support/StoryVariables.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

struct Arguments {
    Testing::GameOptions Game;
    std::optional<std::filesystem::path> Story;
    std::optional<std::filesystem::path> Shots;
    std::filesystem::path Script;
    // Set means that the monkey plays; without it Run falls through to the script.
    std::optional<unsigned> MonkeySeed;
    int Taps = 500;
    bool CheckLayout = false;
    bool ListVariables = false;
};

/// The script and the story are the caller's own, and their size is bounded only to refuse a device or a pipe.
std::string ReadArgument(const std::filesystem::path& file) {
    constexpr std::uintmax_t largest = 1U << 30U;
    return Engine::DiskFileSystem().ReadRegular(file, largest);
}

void ListVariables(const std::string& story) {
    // The count is right-aligned in six columns, so 12 uses print as four spaces, the 12, two
    // spaces and the name.
    for (const auto& [name, uses] : Testing::VariableUses(story)) std::cout << fmt::format("{:>6}  {}\n", uses, name);
}

/// The game's own choice of a language at its first start follows the device, so the driver's device prefers this one.
void RequireLanguage(const std::filesystem::path& content, const std::string& language) {
    const auto languages =
        nlohmann::json::parse(ReadArgument(content / "locales/locales.json")).get<std::vector<std::string>>();
    if (std::ranges::find(languages, language) == languages.end()) {
        throw std::invalid_argument(
            fmt::format("The content has no language '{}'; it has {}.", language, fmt::join(languages, ", ")));
    }
}

/// Fails when the game did not get to play, as when another game uses the data folder, and when the monkey found
/// texts that do not fit and was asked to look for them.
bool Run(Arguments arguments) {
    // The listing returns before any content is read or any game is built, so it needs no valid
    // language or content folder.
    if (arguments.ListVariables) {
        if (!arguments.Story) throw std::invalid_argument("--variables reads the story that --story names.");
        ListVariables(ReadArgument(*arguments.Story));
        return true;
    }
    RequireLanguage(arguments.Game.Content, arguments.Game.Language);
    // Declared outside the branch because the game's options point into the copy: the harness
    // below is built later, so it is destroyed before the copy.
    std::optional<Testing::ContentCopy> content;
    if (arguments.Story) {
        content.emplace(arguments.Game.Content).SetStory(ReadArgument(*arguments.Story));
        arguments.Game.Content = content->Path();
    }
    Testing::GameHarness game(arguments.Game);
    if (game.IsDataFolderInUse()) return false;
    if (arguments.MonkeySeed) {
        Testing::Monkey monkey(game, *arguments.MonkeySeed, {arguments.Shots, arguments.CheckLayout});
        monkey.Play(arguments.Taps);
        monkey.Report(std::cout);
        return monkey.Found().LayoutFaults.empty();
    }
    // A scripted run counts as a success once Play returns, so a failing step can be reported from
    // it by an exception alone.
    Testing::Playthrough(game, std::cout, {arguments.Shots, arguments.CheckLayout})
        .Play(ReadArgument(arguments.Script));
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    // Starts with the default width and height, so that the values copied back after parsing stay
    // the defaults when --size is absent.
    std::vector size{arguments.Game.Width, arguments.Game.Height};

    CLI::App commandLine("Plays the game from a script, with no display and as fast as it can.");
    commandLine.add_option("--story", arguments.Story, "Play this story in place of the configured one")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--content", arguments.Game.Content, "The content folder")->check(CLI::ExistingDirectory);
    commandLine.add_option("--data", arguments.Game.Data, "The data folder; by default a fresh one");
    commandLine.add_option("--shots", arguments.Shots, "The folder for the pictures that the script takes");
    // The delimiter splits 540x960 into 540 and 960, and exactly two values within 16 to 8192 are
    // accepted.
    commandLine.add_option("--size", size, "The size of the pictures, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    commandLine.add_option("--language", arguments.Game.Language, "Start in this language of the content")
        ->capture_default_str();
    commandLine.add_flag("--layout", arguments.CheckLayout,
                         "Fail where a text on a settled screen is cut, leaves its box or the screen, overlaps another "
                         "or is too small to read");
    commandLine.add_option("--taps", arguments.Taps, "How often the monkey taps")->capture_default_str();
    // Requires exactly one of the script, --monkey and --variables, so Run never has to choose
    // between two of them.
    auto* player = commandLine.add_option_group("Player")->require_option(1);
    player->add_option("SCRIPT", arguments.Script, "The steps to play")->check(CLI::ExistingFile);
    player->add_option("--monkey", arguments.MonkeySeed, "Play at random instead")->option_text("SEED");
    player->add_flag("--variables", arguments.ListVariables,
                     "Play nothing, and list each variable of the story with how often it is written");
    // Returns from main by itself on a parse error or a request for help, so the lines below see
    // complete arguments.
    CLI11_PARSE(commandLine, argc, argv);

    arguments.Game.Width = size.at(0);
    arguments.Game.Height = size.at(1);
    return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
