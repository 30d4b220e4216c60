/*
 * Starts a program as a child through `env`, which sets up its surroundings, and follows it until
 * it ends. _id ties the methods together: the constructor fills it, measurements and signals need
 * it, and Wait sets it to 0 as it collects the child, which tells the destructor that nothing is
 * left to stop.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

namespace Testing {

Process::Process(const std::vector<std::string>& command, const std::string& display,
                 const std::filesystem::path& output) {
    // `env` replaces itself with the command, so _id is the command's own. The settings must
    // precede the command, or they would reach it as arguments.
    std::vector<std::string> words{"env",
                                   "-u",
                                   "WAYLAND_DISPLAY",
                                   "-u",
                                   "SDL_VIDEODRIVER",
                                   "-u",
                                   "DISPLAY",
                                   "LANG=en",
                                   "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    if (!display.empty()) words.push_back("DISPLAY=" + display);
    words.insert(words.end(), command.begin(), command.end());

    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Comes after the file is opened, so that errors share it; the other way round they would go
    // to the parent's output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Covers a failure to start `env`; a command that `env` cannot find shows as exit code 127 in
    // Wait.
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    if (_id != 0) Stop(SIGTERM);
}

int Process::Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 3 gives 3, and an end by SIGTERM, signal 15, gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Process::Stop(int signal) {
    kill(_id, signal);
    return Wait();
}

std::chrono::duration<double> Process::ProcessorTime() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(_id, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Process::Resident() const {
    std::ifstream status("/proc/" + std::to_string(_id) + "/status");
    // Without such a line the read after it fails and the result is 0; 20480 kB gives 20.
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace Testing
