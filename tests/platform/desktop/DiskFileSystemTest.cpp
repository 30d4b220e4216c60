/*
 * Checks the file operations that saving relies on: appending, renaming without replacing, drafts,
 * and the lock that one process holds at a time. The tests work in temporary folders on the real
 * disk and put links, pipes and folders where a regular file is expected. A second folder holds
 * the targets of the links, so a write that follows a link is noticed there.
 */
#include "platform/desktop/DiskFileSystem.h"

#include "base/ScopeExit.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace Engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct DiskFileSystemTest : Test {
    /// Opens the pipe's reading end, so that a writer would not wait for one.
    int ReaderOf(const fs::path& pipe) const {
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // O_NONBLOCK lets the open return at once although nothing writes to the pipe yet; without
        // it the test would hang here.
        return open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }

    Testing::TempFolder Folder;
    Testing::TempFolder Elsewhere;
    DiskFileSystem Files;
};

// The link leads to a file in the other folder and the pipe has a reader, so both could take the
// text. Append() must throw instead and leave the file and the pipe as they were.
TEST_F(DiskFileSystemTest, AppendsOnlyToARegularFileAndNeverWaitsForAPipe) {
    const auto journal = Folder.Path() / "journal";
    Files.Append(journal, "one ");
    Files.Append(journal, "two");
    EXPECT_EQ(Folder.Read("journal"), "one two");

    const auto notes = Elsewhere.Write("notes.txt", "mine");
    fs::create_symlink(notes, Folder.Path() / "link");
    const int reader = ReaderOf(Folder.Path() / "pipe");
    const Base::ScopeExit closing([reader] { close(reader); });
    for (const auto* name : {"link", "pipe"})
        EXPECT_THROW(Files.Append(Folder.Path() / name, "more"), std::exception) << name;
    EXPECT_EQ(Elsewhere.Read("notes.txt"), "mine");
    char byte = 0;
    // With nothing written, read() gives 0 or -1, depending on whether a writer has the pipe open.
    // A result of 1 would mean that the text had arrived.
    EXPECT_LE(read(reader, &byte, 1), 0);
}

// A plain rename on POSIX replaces an existing file without a word, so the refusal has to be part
// of the operation. The dangling link matters because a check that follows links would report that
// nothing is there.
TEST_F(DiskFileSystemTest, GivesANewNameOnlyWhereNothingHasIt) {
    const auto from = Folder.Write("draft", "new");
    const auto notes = Elsewhere.Write("notes.txt", "mine");
    // Each function puts its kind of obstacle at the given name. The file comes first and so gets
    // the name "copy0", on which the check after the loop relies.
    const std::pair<std::string, std::function<void(const fs::path&)>> taken[] = {
        {"a file", [&](const fs::path& name) { Folder.Write(name.filename(), "old"); }},
        {"a link", [&](const fs::path& name) { fs::create_symlink(notes, name); }},
        {"a dangling link", [](const fs::path& name) { fs::create_symlink("/nowhere", name); }},
        {"a folder", [](const fs::path& name) { fs::create_directory(name); }},
    };
    for (int number = 0; const auto& [kind, make] : taken) {
        const auto name = Folder.Path() / fmt::format("copy{}", number++);
        make(name);
        EXPECT_THAT([&] { Files.RenameToNew(from, name); },
                    Throws<std::system_error>(Property(&std::system_error::code, std::errc::file_exists)))
            << kind;
        // A refused rename must leave the source in place, since the next round uses it again.
        EXPECT_EQ(Folder.Read("draft"), "new") << kind;
    }
    EXPECT_EQ(Elsewhere.Read("notes.txt"), "mine");
    EXPECT_EQ(Folder.Read("copy0"), "old");

    Files.RenameToNew(from, Folder.Path() / "free");
    EXPECT_EQ(Folder.Read("free"), "new");
    EXPECT_FALSE(fs::exists(from));
}

// Two drafts for one file exist side by side, so neither writer overwrites the other's. They lie
// in the folder of the file itself, where a rename can put them in its place without crossing to
// another file system.
TEST_F(DiskFileSystemTest, ADraftTakesANameOfItsOwnAndIsWholeOnTheDisk) {
    const auto file = Folder.Path() / "save.json";
    const auto first = Files.CreateDraft(file, "one");
    const auto second = Files.CreateDraft(file, "two");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), Folder.Path());
    EXPECT_EQ(Testing::ReadFile(first), "one");
    EXPECT_EQ(Testing::ReadFile(second), "two");
}

// A draft's name has a leading dot, the file's name, a number, perhaps a dash and a second number,
// and ".tmp". The kept names each miss a part: ".hidden.tmp" has no number, "x1" isn't one, "1-"
// lacks the second, and "save.json.2.tmp" has no dot in front. A link stays even when its name
// fits.
TEST_F(DiskFileSystemTest, RemovesTheDraftsLeftInAFolderAndNothingElse) {
    const auto notes = Elsewhere.Write("notes.txt", "mine");
    for (const auto* draft : {".save.json.123.tmp", ".remote-config.json.44-2.tmp"}) Folder.Write(draft, "left");
    const std::vector<std::string> kept{".hidden.tmp", ".save.json.x1.tmp", ".save.json.1-.tmp",
                                        "save.json",   "save.json.1.kept",  "save.json.2.tmp"};
    for (const auto& name : kept) Folder.Write(name, "kept");
    fs::create_symlink(notes, Folder.Path() / ".link.5.tmp");

    Files.RemoveDrafts(Folder.Path());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Folder.Path())) left.push_back(entry.path().filename());
    auto expected = kept;
    expected.emplace_back(".link.5.tmp");
    EXPECT_THAT(left, UnorderedElementsAreArray(expected));
    EXPECT_EQ(Elsewhere.Read("notes.txt"), "mine");
}

TEST_F(DiskFileSystemTest, OneHolderAtATimeHasTheLockAndAKilledOneLetsGo) {
    // The folder "data" doesn't exist yet, so TryLock() has to create it.
    const auto lock = Folder.Path() / "data/game.lock";
    {
        auto held = Files.TryLock(lock);
        ASSERT_TRUE(held);
        // The lock also excludes a second attempt from the same process. It is let go when the
        // holder's object leaves the scope.
        EXPECT_FALSE(Files.TryLock(lock));
    }
    EXPECT_TRUE(Files.TryLock(lock));

    // Another process takes it, says so, and is killed while it holds it.
    int taken[2];
    ASSERT_EQ(pipe2(taken, O_CLOEXEC), 0);
    // No lock is held at this point, which matters because a child inherits open descriptors and
    // would share a lock taken through them. The child opens the file without creating it, so it
    // also depends on the lock file staying behind after a release.
    const pid_t holder = fork();
    if (holder == 0) {
        const int descriptor = open(lock.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor >= 0 && flock(descriptor, LOCK_EX) == 0 && write(taken[1], "!", 1) == 1) pause();
        // _exit() ends the child without running the destructors and the rest of the tests, which
        // belong to the parent.
        _exit(1);
    }
    // With the parent's writing end closed, the read below returns 0 if the child ends early,
    // instead of waiting forever.
    close(taken[1]);
    char byte = 0;
    ASSERT_EQ(read(taken[0], &byte, 1), 1);
    close(taken[0]);
    EXPECT_FALSE(Files.TryLock(lock));
    kill(holder, SIGKILL);
    // Waits until the child is gone and its descriptors are closed, since kill() returns before
    // that. Trying the lock earlier could still find it taken.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(Files.TryLock(lock));
}

// Both cases throw, whereas a lock that someone else holds gives an empty result. A caller can
// thus tell an unusable path from a game that is already running.
TEST_F(DiskFileSystemTest, TakesNoLockThroughALinkOrOnWhatIsNoRegularFile) {
    const auto notes = Elsewhere.Write("notes.txt", "mine");
    fs::create_symlink(notes, Folder.Path() / "link.lock");
    fs::create_directory(Folder.Path() / "folder.lock");
    for (const auto* name : {"link.lock", "folder.lock"})
        EXPECT_THROW((void)Files.TryLock(Folder.Path() / name), std::exception) << name;
    EXPECT_EQ(Elsewhere.Read("notes.txt"), "mine");
}

} // namespace
} // namespace Engine
