#pragma once
// Asynchronous loading of content files by reference.
//
//   auto handle = tt::AssetLoader::Main().LoadAssetAsync<nlohmann::json>(reference);
//   handle.Completed([](const auto& h) { if (h.status() == tt::AsyncOperationStatus::Succeeded) ... });
//
// A worker thread reads and decodes the file; the operation completes on the main thread inside
// Update(), which the app shell calls once per frame (before the scene's per-frame callbacks), so
// completion callbacks and routines polling isDone() always run on the main thread. Uploading a
// loaded image to the GPU is the caller's work on completion.
//
// Loads are shared and counted: loading a reference that already has a valid operation returns
// that operation and counts one more request; each Release drops one, and the last one frees the
// result and invalidates the handles.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_decoders.h"
#include "engine/assets/asset_operation.h"
#include "engine/assets/asset_reference.h"

namespace tt {

class AssetLoader {
public:
    // An empty root means the storage content folder at the time of each load.
    explicit AssetLoader(std::filesystem::path contentRoot = {});
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The loader the game uses, on the storage content folder.
    static AssetLoader& Main();

    template <class T>
    AsyncOperationHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return AsyncOperationHandle<T>(Start(reference, typeid(T), &DecodeAs<T>));
    }

    // The reference's current operation (loading or loaded, not yet fully released), or an invalid
    // handle.
    AssetOperationHandle OperationHandle(const AssetReference& reference) const;
    // Drops one request of the operation.
    void Release(const AssetOperationHandle& handle);
    // Drops one request of the operation whose result is `loadedObject`. Returns false (and logs)
    // when no operation holds it.
    bool Release(const void* loadedObject);
    template <class T>
    bool Release(const std::shared_ptr<T>& loadedObject) {
        return Release(static_cast<const void*>(loadedObject.get()));
    }

    // Main thread, once per frame: completes the loads whose worker has finished, in finishing order.
    void Update();
    // Main thread: blocks until `handle`'s load is done (completing it and any other finished loads).
    void WaitForCompletion(const AssetOperationHandle& handle);

private:
    using Decoder = std::shared_ptr<void> (*)(std::vector<std::uint8_t>, const std::string&, std::string*);
    template <class T>
    static std::shared_ptr<void> DecodeAs(std::vector<std::uint8_t> bytes, const std::string& key,
                                          std::string* error) {
        return AssetDecoder<T>::Decode(std::move(bytes), key, error);
    }

    struct Finished {
        std::shared_ptr<detail::AssetOperation> op;
        std::shared_ptr<void> result;
        std::string error;
    };
    // Shared with the workers so that a worker finishing after the loader is gone harms nothing.
    struct Mailbox {
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<Finished> finished;
    };

    std::shared_ptr<detail::AssetOperation> Start(const AssetReference& reference, std::type_index type,
                                                  Decoder decode);
    void Fail(const std::shared_ptr<detail::AssetOperation>& op, std::string error);
    void Complete(Finished finished);
    void Drop(const std::shared_ptr<detail::AssetOperation>& op);

    std::filesystem::path contentRoot_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    std::unordered_map<std::string, std::shared_ptr<detail::AssetOperation>> operations_;
};

}  // namespace tt
