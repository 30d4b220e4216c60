/*
 * Starts the program: reads the command line, builds the platform services, the window and the
 * game, and runs frames until the window is done. Failures that reach main are logged and become
 * exit codes.
 */
#include "app/Application.h"
#include "base/Log.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemRandom.h"
#include "platform/sdl/ProgramFolder.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlWindow.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

using namespace Engine;

namespace {

/// Told apart from other failures, so that a script can offer something else to do.
constexpr int NoDisplayExitCode = 3;

void Play(const std::filesystem::path& contentFolder, const std::optional<std::filesystem::path>& dataFolder) {
    SystemClock clock;
    DiskFileSystem files;
    SystemRandom random;
    SdlDevice device(CORVANTIS_VERSION, dataFolder);
    const SdlFonts fonts(ProgramFolder() / "fonts");
    SdlWindow window("Corvantis", fonts, device);

    // Built last of these objects and so destroyed before them; it is given references to several
    // and must not outlive them.
    Game::Application game({clock, device, files, random, fonts, contentFolder});
    try {
        // A missing icon is no reason not to play, so this failure ends here and not in main.
        window.SetIcon(game.Catalogue().LoadSprite("crest"));
    } catch (const std::exception& error) {
        Base::Log::Error("The window keeps the system's icon: {}", error.what());
    }
    // Declared after the game whose stage it calls, so the subscription is dropped first.
    const auto input =
        window.Pointer().Subscribe([&](const PointerEvent& event) { game.Stage().HandlePointer(event); });
    // The game goes before the window, and its frame loop wakes nobody once it has stopped.
    auto& loop = game.Stage().Loop();
    loop.SetWakeUp([&window] { window.WakeUp(); });
    window.Run([&] { game.RunFrame(window); }, [&loop] { return loop.IdleTime(); });
}

} // namespace

// The handlers belong to the whole function, so they also cover finding the program's folder and
// setting up the options.
int main(int argc, char** argv) try {
    std::filesystem::path contentFolder = ProgramFolder() / "content";
    // Stays empty without --data, which leaves the choice of folder to the device.
    std::optional<std::filesystem::path> dataFolder;

    CLI::App commandLine("Corvantis: a story of a small country and the choices of its prime minister.");
    commandLine.set_version_flag("--version", "corvantis " CORVANTIS_VERSION);
    // The check applies to a folder given on the command line; the default is not checked here.
    commandLine
        .add_option("--content", contentFolder, "Stories, art and settings; by default those beside the program")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--data", dataFolder, "Where progress is saved; by default in the user's data folder")
        ->option_text("DIR");
    // The macro returns from main by itself on a parse error, and also for --help and --version,
    // so in those cases no window opens.
    CLI11_PARSE(commandLine, argc, argv);

    Play(contentFolder, dataFolder);
    return EXIT_SUCCESS;
} catch (const NoDisplayError& error) {
    // Handlers are tried in order, so this one stands before the general one to keep its own exit
    // code.
    Base::Log::Error("{}", error.what());
    return NoDisplayExitCode;
} catch (const std::exception& error) {
    Base::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
