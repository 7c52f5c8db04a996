#pragma once
// Handles to asynchronous asset loads. A handle stays valid until the load it refers to has been
// released as often as it was requested; after that IsValid() is false and the result is gone.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tt {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {
struct AssetOperation {
    AssetOperation(std::string k, std::type_index t) : key(std::move(k)), type(t) {}
    std::string key;
    std::type_index type;
    // Main-thread state: changed only by the loader's pump.
    bool done = false;
    bool released = false;
    int references = 0;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<void> result;
    std::string error;
    std::vector<std::function<void()>> onCompleted;
};
}  // namespace detail

class AssetOperationHandle {
public:
    AssetOperationHandle() = default;
    bool IsValid() const { return op_ && !op_->released; }
    bool isDone() const { return IsValid() && op_->done; }
    AsyncOperationStatus status() const { return IsValid() ? op_->status : AsyncOperationStatus::None; }
    // Why a failed load failed.
    const std::string& error() const;
    const std::string& key() const;
    bool operator==(const AssetOperationHandle& other) const { return op_ == other.op_; }

protected:
    friend class AssetLoader;
    explicit AssetOperationHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}
    std::shared_ptr<detail::AssetOperation> op_;
};

template <class T>
class AsyncOperationHandle : public AssetOperationHandle {
public:
    AsyncOperationHandle() = default;

    // The loaded object once the load succeeded; null before, after a failure and after release.
    std::shared_ptr<T> result() const {
        if (!IsValid() || op_->status != AsyncOperationStatus::Succeeded) return nullptr;
        return std::static_pointer_cast<T>(op_->result);
    }

    // Runs on the main thread when the load completes, or at once when it already has.
    void Completed(std::function<void(const AsyncOperationHandle<T>&)> callback) const {
        if (!IsValid()) return;
        if (op_->done) {
            callback(*this);
            return;
        }
        op_->onCompleted.push_back([handle = *this, callback = std::move(callback)] { callback(handle); });
    }

private:
    friend class AssetLoader;
    explicit AsyncOperationHandle(std::shared_ptr<detail::AssetOperation> op)
        : AssetOperationHandle(std::move(op)) {}
};

}  // namespace tt
