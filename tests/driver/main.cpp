#include "support/Monkey.h"
#include "support/Playthrough.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

struct Arguments {
    Testing::GameOptions Game;
    std::optional<std::filesystem::path> Story;
    std::optional<std::filesystem::path> Shots;
    std::filesystem::path Script;
    std::optional<unsigned> MonkeySeed;
    int Taps = 500;
};

/// The script and the story are the caller's own, and their size is bounded only to refuse a device or a pipe.
std::string ReadArgument(const std::filesystem::path& file) {
    constexpr std::uintmax_t largest = 1U << 30U;
    return Engine::DiskFileSystem().ReadRegular(file, largest);
}

/// Fails when the game did not get to play, as when another game uses the data folder.
bool Run(Arguments arguments) {
    std::optional<Testing::ContentCopy> content;
    if (arguments.Story) {
        content.emplace(arguments.Game.Content).SetStory(ReadArgument(*arguments.Story));
        arguments.Game.Content = content->Path();
    }
    Testing::GameHarness game(arguments.Game);
    if (game.IsDataFolderInUse()) return false;
    if (arguments.MonkeySeed) {
        Testing::Monkey(game, *arguments.MonkeySeed, arguments.Shots).Play(arguments.Taps);
    } else {
        Testing::Playthrough(game, std::cout, arguments.Shots).Play(ReadArgument(arguments.Script));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    std::vector size{arguments.Game.Width, arguments.Game.Height};

    CLI::App commandLine("Plays the game from a script, with no display and as fast as it can.");
    commandLine.add_option("--story", arguments.Story, "Play this story in place of the configured one")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--content", arguments.Game.Content, "The content folder")->check(CLI::ExistingDirectory);
    commandLine.add_option("--data", arguments.Game.Data, "The data folder; by default a fresh one");
    commandLine.add_option("--shots", arguments.Shots, "The folder for the pictures that the script takes");
    commandLine.add_option("--size", size, "The size of the pictures, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    commandLine.add_option("--taps", arguments.Taps, "How often the monkey taps")->capture_default_str();
    auto* player = commandLine.add_option_group("Player")->require_option(1);
    player->add_option("SCRIPT", arguments.Script, "The steps to play")->check(CLI::ExistingFile);
    player->add_option("--monkey", arguments.MonkeySeed, "Play at random instead")->option_text("SEED");
    CLI11_PARSE(commandLine, argc, argv);

    arguments.Game.Width = size.at(0);
    arguments.Game.Height = size.at(1);
    return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
