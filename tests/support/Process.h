#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// A child process that never outlives its owner, and is kept apart from the user's own desktop.
class Process {
public:
    /// `display` becomes its DISPLAY, unless empty. Its output and errors are appended to the file.
    Process(const std::vector<std::string>& command, const std::string& display, const std::filesystem::path& output);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _id; }
    /// What it has spent of the processors' time so far.
    std::chrono::duration<double> ProcessorTime() const;
    /// What it holds of the memory now, in megabytes.
    double Resident() const;

    /// Each returns the exit code, or minus the number of the signal that ended it.
    int Wait();
    int Stop(int signal);

private:
    pid_t _id;
};

} // namespace Testing
