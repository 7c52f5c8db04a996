/*
 * Attaches an in-memory sink to spdlog's default logger while a LogCapture exists and answers
 * queries from copies of the recorded lines. The base sink holds its mutex while recording, and
 * reading or clearing takes the same mutex, so lines can be read while other threads log.
 */
#include "engine/core/log_capture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace tt {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Line> Snapshot() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view into memory the logger owns, so the text is copied; it is the bare
        // message without the pattern's time and level.
        lines_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    auto logger = spdlog::default_logger();
    previousLevel_ = logger->level();
    logger->set_level(spdlog::level::debug);
    logger->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto logger = spdlog::default_logger();
    auto& sinks = logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger->set_level(previousLevel_);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    return sink_->Snapshot();
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (auto& line : sink_->Snapshot()) out.push_back(std::move(line.text));
    return out;
}

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

size_t LogCapture::Count(const std::string& text) const {
    const auto all = sink_->Snapshot();
    // Whole lines are compared, not substrings: "load" does not count a line "load done".
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [&](const Line& line) { return line.text == text; }));
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace tt
