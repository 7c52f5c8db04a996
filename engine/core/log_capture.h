#pragma once
// Records every log line while it is alive (for tests that assert on exact texts). Also lowers the
// default logger's level to debug for its lifetime.

#include <spdlog/common.h>

#include <memory>
#include <string>
#include <vector>

namespace tt {

class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts() const;
    bool Contains(const std::string& text) const;
    size_t Count(const std::string& text) const;
    void Clear();

    class Sink;

private:
    std::shared_ptr<Sink> sink_;
    spdlog::level::level_enum previousLevel_;
};

}  // namespace tt
