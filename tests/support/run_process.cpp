/*
 * Starts a program with fork and execve, captures what it prints through pipes and reports how it
 * ended. Start prepares arguments, environment and descriptors before the fork, and the parent
 * keeps just the read ends. ReadOutput may take part of the output early; Wait then collects the
 * rest, reaps the child and returns everything together. The process id and the descriptors are
 * set to -1 once given up, which is how the destructor and the move constructor know what is still
 * owned.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace tt::testing {

namespace {

// The test's environment with `overrides` put in; built before fork, since the child may only exec.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> out;
    auto overridden = [&](const std::string& entry) {
        // The name keeps its '=', so an override of "PATH=" does not also drop "PATHEXT=...".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        for (const auto& o : overrides)
            if (o.compare(0, name.size(), name) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) out.emplace_back(*e);
    out.insert(out.end(), overrides.begin(), overrides.end());
    return out;
}

// The pointers borrow the strings' buffers, so the strings must stay alive and unchanged until
// execve. The null at the end is the terminator execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ChildProcess ChildProcess::Start(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    std::vector<std::string> args = arguments;
    std::vector<std::string> env = ChildEnvironment(options.environment);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);

    int out[2] = {-1, -1}, err[2] = {-1, -1};
    int fileFd = -1;
    // Close-on-exec keeps these descriptors out of other programs started meanwhile; a stray copy
    // of a write end would hold back the end of output. The dup2 copies in the child do not
    // inherit the flag.
    if (options.stdoutFile) {
        fileFd = ::open(options.stdoutFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else if (::pipe2(out, O_CLOEXEC) != 0) {
        out[0] = out[1] = -1;
    }
    if (options.separateStderr && ::pipe2(err, O_CLOEXEC) != 0) err[0] = err[1] = -1;

    ChildProcess child;
    child.pid_ = ::fork();
    if (child.pid_ == 0) {
        const int stdoutTarget = options.stdoutFile ? fileFd : out[1];
        if (stdoutTarget >= 0) ::dup2(stdoutTarget, STDOUT_FILENO);
        // Sharing one target keeps stdout and stderr in the order written, also in a file, as both
        // use one file offset.
        const int stderrTarget = options.separateStderr ? err[1] : stdoutTarget;
        if (stderrTarget >= 0) ::dup2(stderrTarget, STDERR_FILENO);
        if (!argv.empty() && argv[0]) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // The parent must drop its write ends, or its reads would never see the end of the output.
    CloseFd(out[1]);
    CloseFd(err[1]);
    CloseFd(fileFd);
    child.outFd_ = out[0];
    child.errFd_ = err[0];
    return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), outFd_(other.outFd_), errFd_(other.errFd_), output_(std::move(other.output_)) {
    // Without this the moved-from object's destructor would kill the child and close descriptors
    // the new owner uses.
    other.pid_ = -1;
    other.outFd_ = other.errFd_ = -1;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    CloseFd(outFd_);
    CloseFd(errFd_);
}

bool ChildProcess::Signal(int signal) const {
    return pid_ > 0 && ::kill(pid_, signal) == 0;
}

// Blocks until count bytes have come or the output ends. What it returns is also kept in output_,
// so Wait still reports the complete output.
std::string ChildProcess::ReadOutput(std::size_t count) {
    std::string got;
    char buffer[4096];
    while (got.size() < count && outFd_ >= 0) {
        const ssize_t n = ::read(outFd_, buffer, std::min(sizeof buffer, count - got.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    output_ += got;
    return got;
}

ProcessResult ChildProcess::Wait() {
    ProcessResult result;
    result.output = std::move(output_);
    // Both pipes are drained together, so a child filling one while we block on the other cannot stall.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Hang-up and error count as readable too, because the read that follows is what finds
            // the end and closes the descriptor.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, and the loop ends when both are negative.
                fds[i].fd = -1;
            }
        }
    }
    outFd_ = errFd_ = -1;
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
        // Once reaped, the id may be given to another process, so the destructor must not signal
        // it.
        pid_ = -1;
    }
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    return ChildProcess::Start(arguments, options).Wait();
}

}  // namespace tt::testing
