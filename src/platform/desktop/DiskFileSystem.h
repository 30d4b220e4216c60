/*
 * Carries out file operations with POSIX and std::filesystem calls. They allow a file to be
 * replaced in steps: CreateDraft writes and flushes a full copy beside it, Rename puts that in
 * place, and FlushFolder flushes the folder that holds the name.
 */
#pragma once

#include "engine/device/IFileSystem.h"

namespace Engine {

class DiskFileSystem final : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& file) const override;
    std::uintmax_t Size(const std::filesystem::path& file) const override;
    // False for a link to a folder, although List and Names do follow one.
    bool IsFolder(const std::filesystem::path& file) const override;
    std::string ReadRegular(const std::filesystem::path& file, std::uintmax_t maxBytes) const override;
    std::string ReadInside(const std::filesystem::path& folder, const std::filesystem::path& file,
                           std::uintmax_t maxBytes) const override;
    std::vector<std::string> List(const std::filesystem::path& folder) const override;
    std::vector<std::string> Names(const std::filesystem::path& folder) const override;
    void Append(const std::filesystem::path& file, std::string_view bytes) override;
    std::filesystem::path CreateDraft(const std::filesystem::path& file, std::string_view bytes) override;
    // Goes by the name alone and not by the process in it, so drafts of a process still running
    // are removed too.
    void RemoveDrafts(const std::filesystem::path& folder) override;
    void FlushFolder(const std::filesystem::path& folder) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    // Throws when `to` exists, where Rename replaces a file.
    void RenameToNew(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& file) override;
    // Empty when another holds the lock. Otherwise the lock lasts until the subscription closes
    // the descriptor, and the file itself stays.
    std::optional<Base::Subscription> TryLock(const std::filesystem::path& file) override;
};

} // namespace Engine
