/*
 * Reads files one after another on a background thread and completes the requests on the main
 * thread. A queued read goes to the worker, which posts the bytes or an error; the posted task
 * fills the request and then calls its callback. The worker does not write to the shared request
 * itself, so main-thread code can poll it without a lock.
 */
#include "engine/storage/file_request.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/storage_paths.h"

namespace tt {

// A friend of FileRequest, as done is private. It is set last, so a request that reads as done
// already has its bytes and error.
void CompleteFileRequest(FileRequest& request, std::vector<std::uint8_t> bytes, std::string error) {
    request.bytes = std::move(bytes);
    request.error = std::move(error);
    request.done = true;
}

namespace {

struct PendingRead {
    std::shared_ptr<FileRequest> request;
    std::string url;
    FileRequestCallback onDone;
};

// One background thread serves all requests in order; it starts on the first request.
class FileReadWorker {
public:
    // Waits for the read in progress, but reads still queued are dropped and their requests do not
    // complete. Without a first request there is no thread to join.
    ~FileReadWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void Enqueue(PendingRead read) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(read));
            // Started under the lock, so two threads making the first request cannot both start a
            // worker.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

private:
    void Run() {
        for (;;) {
            PendingRead read;
            {
                std::unique_lock lock(mutex_);
                // The condition is tested before sleeping, so a notification sent while the worker
                // was busy is not lost.
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                read = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs after the lock is released, so Enqueue() does not wait for the disk.
            Read(std::move(read));
        }
    }

    static void Read(PendingRead read) {
        std::string error;
        std::vector<std::uint8_t> bytes;
        const auto path = read.url.starts_with("file://") ? PathFromFileUrl(read.url)
                                                          : std::optional<std::filesystem::path>(read.url);
        if (!path) {
            error = read.url + ": not a local file URL";
        } else if (auto contents = ReadFileBytes(*path, &error)) {
            bytes = std::move(*contents);
        }
        // The task shares ownership of the request, which therefore stays valid for the callback
        // even if the caller has dropped its pointer.
        PostToMainThread([read = std::move(read), bytes = std::move(bytes), error = std::move(error)]() mutable {
            CompleteFileRequest(*read.request, std::move(bytes), std::move(error));
            if (read.onDone) read.onDone(*read.request);
        });
    }

    // Guards queue_, stopping_ and the start of thread_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PendingRead> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

FileReadWorker& Worker() {
    static FileReadWorker worker;
    return worker;
}

}  // namespace

std::shared_ptr<FileRequest> RequestFile(std::string url, FileRequestCallback onDone) {
    auto request = std::make_shared<FileRequest>();
    request->url = url;
    Worker().Enqueue({request, std::move(url), std::move(onDone)});
    return request;
}

std::shared_ptr<FileRequest> RequestContentFile(std::string_view relative, FileRequestCallback onDone) {
    // The joined path goes on as a plain path, not as a URL.
    const auto path = JoinUnder(ContentFolder(), relative);
    if (path) return RequestFile(path->string(), std::move(onDone));
    // Refused names still complete through the queue, so callers see one code path.
    auto request = std::make_shared<FileRequest>();
    request->url = std::string(relative);
    PostToMainThread([request, onDone = std::move(onDone)] {
        CompleteFileRequest(*request, {}, request->url + ": name escapes the content folder");
        if (onDone) onDone(*request);
    });
    return request;
}

}  // namespace tt
