/*
 * Wraps POSIX and std::filesystem calls so that callers get a result or a message instead of
 * errno. Both readers share one template that sizes its buffer from fstat, then reads to the real
 * end of the file. A write goes to a uniquely named temporary in the target's folder, which is
 * synced, renamed over the target and made durable by a folder sync, in that order. The
 * temporary's name carries the writer's process id, which the cleanup function parses back to tell
 * leftovers from writes still under way.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace tt {
namespace {

bool Fail(std::string* error, const std::filesystem::path& file, const std::string& reason) {
    if (error) *error = file.string() + ": " + reason;
    return false;
}

std::string ErrnoText() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop moves on by what was taken: of 10 bytes with
// 6 written, the next call gets the last 4. Empty input succeeds without a call.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file, so syncing the file alone would not make it durable.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// The writer's process id when `name` is a temporary of TemporaryNameBeside's making
// (".<file>.tmp-<pid>-<count>").
std::optional<pid_t> TemporaryWriter(std::string_view name) {
    // The last mark counts, since the file name before it may contain the same text.
    const std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (!name.starts_with('.') || mark == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(mark + TEMPORARY_MARK.size());
    const std::size_t dash = rest.find('-');
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both parts must be digits: ".a.tmp-12-3" gives 12, while ".a.tmp-12" and ".a.tmp-x-3" are
    // refused.
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // Digits too large for pid_t fail here and count as no temporary.
    return ec == std::errc() ? std::optional<pid_t>(pid) : std::nullopt;
}

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    // The same folder keeps the rename within one file system; the counter separates writes of one
    // process. In process 812 the first temporary for "a.txt" is ".a.txt.tmp-812-0".
    return file.parent_path() / ("." + file.filename().string() + std::string(TEMPORARY_MARK) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Reads with plain system calls so that nothing throws, and only regular files: a folder reads as an
// error, and a FIFO or device (which may never end, or never start) is refused before any read.
template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& file, std::size_t maxBytes,
                                   std::string* error) {
    // O_NONBLOCK keeps open itself from waiting for a writer when the path is a FIFO.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, file, "cannot open for reading: " + ErrnoText());
        return std::nullopt;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Fail(error, file, "cannot inspect: " + ErrnoText());
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        Fail(error, file, "is a folder, not a file");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(error, file, "not a regular file");
        return std::nullopt;
    }
    auto tooLarge = [&] {
        Fail(error, file, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
    Container contents;
    contents.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        // The file may have grown since fstat: read on until its end, within the limit.
        if (filled == contents.size()) {
            if (contents.size() > maxBytes) return tooLarge();
            // The buffer may grow to one byte past the limit, and filling that byte proves the
            // file too long. With maxBytes 10, a 10-byte file gets 11 bytes of room and the next
            // read returns 0; an 11th byte would fill it and be refused above. NO_READ_LIMIT
            // leaves room for this + 1.
            contents.resize(std::min(maxBytes + 1, std::max<std::size_t>(contents.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(error, file, "read failed: " + ErrnoText());
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    contents.resize(filled);
    return contents;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string* error,
                                                       std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes, error);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error,
                                        std::size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes, error);
}

std::vector<std::string> ListDirectory(const std::filesystem::path& dir, std::string* error) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        names.push_back(entry.path().filename().string());
    }
    if (ec) Fail(error, dir, ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
    // A bare file name has an empty parent; "." gives the folder calls below something to work on.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, folder, ec.message());

    const std::filesystem::path temporary = TemporaryNameBeside(folder / file.filename());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, temporary, ErrnoText());
    // Synced before the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken now because close and unlink may replace errno.
    const std::string writeError = written ? "" : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Fail(error, file, written ? "close failed" : writeError);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string renameError = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail(error, file, renameError);
    }
    // The new contents are already in place here: false means that they may not survive a crash,
    // not that the old file was kept.
    if (!SyncFolder(folder)) return Fail(error, folder, "folder sync failed: " + ErrnoText());
    return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& file, std::string_view text, std::string* error) {
    return WriteFileAtomic(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    for (const std::string& name : ListDirectory(folder)) {
        const auto writer = TemporaryWriter(name);
        // kill(pid, 0) asks only whether the process exists.
        if (!writer || (::kill(*writer, 0) == 0 || errno == EPERM)) continue;
        // Reached when kill fails with anything but EPERM, which would mean a live process of
        // another user. An id since taken over by a new process keeps its leftover for a later
        // call.
        std::error_code ec;
        if (std::filesystem::remove(folder / name, ec)) ++removed;
    }
    return removed;
}

}  // namespace tt
