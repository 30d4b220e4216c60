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

void Run(Arguments arguments) {
    const Engine::DiskFileSystem files;
    std::optional<Testing::ContentCopy> content;
    if (arguments.Story) {
        content.emplace(arguments.Game.Content).SetStory(files.Read(*arguments.Story));
        arguments.Game.Content = content->Path();
    }
    Testing::GameHarness game(arguments.Game);
    if (arguments.MonkeySeed) return Testing::Monkey(game, *arguments.MonkeySeed, arguments.Shots).Play(arguments.Taps);
    Testing::Playthrough(game, std::cout, arguments.Shots).Play(files.Read(arguments.Script));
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
    Run(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
