/*
 * Loads content files on worker threads and hands the results back to the main thread through a
 * locked mailbox. Start shares an existing operation for the same key and type or schedules a job;
 * the job reads and decodes, then posts a Finished entry. Update takes the posted entries, and
 * Complete writes them into their operations and runs the callbacks. Release lowers the request
 * count until Drop retires the operation. The operation map has no lock, so it belongs to the main
 * thread.
 */
#include "engine/assets/asset_loader.h"

#include <spdlog/spdlog.h>

#include "engine/jobs/job_system.h"
#include "engine/storage/files.h"
#include "engine/storage/storage_paths.h"

namespace tt {

const std::string& AssetOperationHandle::error() const {
    static const std::string none;
    return IsValid() ? op_->error : none;
}

const std::string& AssetOperationHandle::key() const {
    static const std::string none;
    return op_ ? op_->key : none;
}

AssetLoader::AssetLoader(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

AssetLoader::~AssetLoader() {
    // Handles can outlive the loader, so marking each operation released makes them invalid.
    // Clearing the callbacks also breaks a cycle: each one captures a handle that owns its
    // operation.
    for (auto& [key, op] : operations_) {
        op->released = true;
        op->onCompleted.clear();
    }
}

AssetLoader& AssetLoader::Main() {
    static AssetLoader loader;
    return loader;
}

std::shared_ptr<detail::AssetOperation> AssetLoader::Start(const AssetReference& reference,
                                                           std::type_index type, Decoder decode) {
    if (const auto it = operations_.find(reference.key); it != operations_.end()) {
        auto op = it->second;
        if (op->type == type) {
            // A failed operation stays in the map too, so a repeated request gets the same failure
            // until every request has been released.
            ++op->references;
            return op;
        }
        // One reference, one operation: a second type would need a second result.
        auto mismatch = std::make_shared<detail::AssetOperation>(reference.key, type);
        Fail(mismatch, "already loaded as another type");
        return mismatch;
    }

    auto op = std::make_shared<detail::AssetOperation>(reference.key, type);
    op->references = 1;
    operations_.emplace(reference.key, op);

    const auto root = contentRoot_.empty() ? ContentFolder() : contentRoot_;
    const auto path = JoinUnder(root, reference.key);
    if (!path) {
        Fail(op, "the key is not a path inside the content folder");
        return op;
    }
    Schedule([mailbox = mailbox_, op, file = *path, decode] {
        Finished finished{op, nullptr, {}};
        if (auto bytes = ReadFileBytes(file, &finished.error)) {
            finished.result = decode(std::move(*bytes), op->key, &finished.error);
            if (!finished.result && finished.error.empty()) finished.error = "could not be decoded";
        }
        std::lock_guard lock(mailbox->mutex);
        mailbox->finished.push_back(std::move(finished));
        mailbox->arrived.notify_all();
    });
    return op;
}

void AssetLoader::Fail(const std::shared_ptr<detail::AssetOperation>& op, std::string error) {
    // Completes on the next pump like any other load, so callers see one behaviour.
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->finished.push_back({op, nullptr, std::move(error)});
}

void AssetLoader::Complete(Finished finished) {
    auto& op = *finished.op;
    if (op.released) return;
    op.done = true;
    if (finished.result) {
        op.status = AsyncOperationStatus::Succeeded;
        op.result = std::move(finished.result);
    } else {
        op.status = AsyncOperationStatus::Failed;
        op.error = std::move(finished.error);
        spdlog::warn("Asset load failed: {}: {}", op.key, op.error);
    }
    // A callback may release this operation, and Drop clears onCompleted; running from a moved-out
    // list keeps the executing function alive.
    auto callbacks = std::move(op.onCompleted);
    op.onCompleted.clear();
    for (auto& callback : callbacks) callback();
}

void AssetLoader::Update() {
    std::vector<Finished> finished;
    {
        // Only the swap holds the lock. Callbacks may start loads that Fail posts at once, and
        // locking the mutex again on this thread would deadlock.
        std::lock_guard lock(mailbox_->mutex);
        finished.swap(mailbox_->finished);
    }
    for (auto& f : finished) Complete(std::move(f));
}

void AssetLoader::WaitForCompletion(const AssetOperationHandle& handle) {
    while (handle.IsValid() && !handle.isDone()) {
        {
            std::unique_lock lock(mailbox_->mutex);
            mailbox_->arrived.wait(lock, [this] { return !mailbox_->finished.empty(); });
        }
        Update();
    }
}

AssetOperationHandle AssetLoader::OperationHandle(const AssetReference& reference) const {
    const auto it = operations_.find(reference.key);
    return it == operations_.end() ? AssetOperationHandle() : AssetOperationHandle(it->second);
}

void AssetLoader::Drop(const std::shared_ptr<detail::AssetOperation>& op) {
    // Two loads of one key give a count of 2: the first release leaves 1 and returns here, the
    // second reaches 0 and retires it.
    if (--op->references > 0) return;
    op->released = true;
    op->result.reset();
    op->onCompleted.clear();
    operations_.erase(op->key);
}

void AssetLoader::Release(const AssetOperationHandle& handle) {
    if (!handle.IsValid()) return;
    const auto it = operations_.find(handle.op_->key);
    if (it == operations_.end() || it->second != handle.op_) return;  // a type-mismatch failure
    Drop(handle.op_);
}

bool AssetLoader::Release(const void* loadedObject) {
    // Loading and failed operations hold a null result, so a null argument would match one of
    // them.
    if (loadedObject) {
        for (const auto& [key, op] : operations_) {
            if (op->result.get() == loadedObject) {
                // The copy keeps the operation alive while Drop erases the map entry that `op`
                // refers to.
                Drop(std::shared_ptr<detail::AssetOperation>(op));
                return true;
            }
        }
    }
    spdlog::warn("Release of an object that no asset load holds");
    return false;
}

}  // namespace tt
