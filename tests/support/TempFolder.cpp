/*
 * Gives a test a folder of its own under the system's temporary directory and removes it with the
 * object. Failing to make the folder or to open a file for reading throws with the errno of that
 * call.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    // A mutable string, because mkdtemp puts the chosen name over the X's in place.
    auto pattern = (std::filesystem::temp_directory_path() / "corvantis-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::system_error(errno, std::generic_category(), file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    return ReadFile(_path / name);
}

} // namespace Testing
