#pragma once
// Runs a program the way the integration tests need it: argument lists passed as they are (no shell,
// so paths with spaces or quotes need no escaping), output captured, exit code or signal reported.
//
//   auto run = tt::testing::RunProcess({GAME, "--headless", "--frames", "3"});
//   EXPECT_EQ(run.exitCode, 0) << run.output;
//
//   auto child = tt::testing::ChildProcess::Start({GAME, "--headless"}, {.stdoutFile = log});
//   child.Signal(SIGTERM);
//   auto run = child.Wait();
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tt::testing {

struct ProcessOptions {
    std::vector<std::string> environment{};  // "NAME=value" added to (or replacing in) the test's own
    bool separateStderr = false;             // false: stderr goes into `output` with stdout, interleaved
    std::optional<std::filesystem::path> stdoutFile{};  // stdout (and stderr unless separate) go here instead
};

struct ProcessResult {
    int exitCode = -1;   // -1 when the program did not exit by itself
    int signal = 0;      // the signal that ended it, or 0
    std::string output;  // stdout (with stderr unless separateStderr)
    std::string errors;  // stderr with separateStderr
    bool exited() const { return exitCode >= 0; }
};

class ChildProcess {
public:
    // A child that failed to start reports exit code 127 from Wait.
    static ChildProcess Start(const std::vector<std::string>& arguments, const ProcessOptions& options = {});
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess();  // kills and reaps a child nobody waited for

    pid_t pid() const { return pid_; }
    bool Signal(int signal) const;
    // Reads up to `count` bytes of output as they come (blocking); fewer when the output closes.
    std::string ReadOutput(std::size_t count);
    // Reads the rest of the output and waits for the end.
    ProcessResult Wait();

private:
    ChildProcess() = default;

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string output_;
};

// Starts the program, collects its output and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

}  // namespace tt::testing
