// Asynchronous reads of packaged files, for content roots given as "file://" URLs (as on platforms
// whose packaged files are not plain paths). A worker thread reads; the result is handed to the
// request on the main thread by RunMainThreadPosts(), so game code polls `isDone()` from a routine
// or passes a completion callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class FileRequest {
public:
    bool isDone() const { return done; }
    bool succeeded() const { return done && error.empty(); }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }

    std::string url;
    std::string error;  // empty on success
    std::vector<std::uint8_t> bytes;

private:
    friend void CompleteFileRequest(FileRequest&, std::vector<std::uint8_t>, std::string);
    bool done = false;
};

using FileRequestCallback = std::function<void(const FileRequest&)>;

// `url` is a "file://" URL or a plain path. `onDone` runs on the main thread after the request is done.
std::shared_ptr<FileRequest> RequestFile(std::string url, FileRequestCallback onDone = {});
// A file under the content root; a name escaping the root completes with an error.
std::shared_ptr<FileRequest> RequestContentFile(std::string_view relative, FileRequestCallback onDone = {});

}  // namespace tt
