/*
 * Fetches a URL into a string through libcurl, which is opened on the first call and used through
 * one shared table of function pointers. DownloadText() creates a handle for each call, and
 * AppendBody() collects the body under a size limit. The result is then judged in order: size,
 * transfer error, HTTP status.
 */
#include "engine/services/remote_config_download.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace tt {
namespace {

// The libcurl functions we call, resolved from the library loaded at run time. The header gives
// their types and the option constants; nothing links against libcurl.
struct CurlApi {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

template <class Function>
bool Resolve(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(::dlsym(library, name));
    return out != nullptr;
}

// Loaded once per process (thread-safe), kept until exit. Null, with `loadError` set, when missing.
const CurlApi* Curl(std::string& loadError) {
    // Kept beside the table because the loader runs once: a later call gets the same reason again,
    // and a failed load is not retried.
    static std::string error;
    static const CurlApi* api = []() -> const CurlApi* {
        void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            error = std::string("cannot load libcurl: ") + ::dlerror();
            return nullptr;
        }
        static CurlApi loaded;
        // One missing function refuses the whole library, so code that gets a table need not test
        // its pointers.
        if (!Resolve(library, "curl_global_init", loaded.globalInit) ||
            !Resolve(library, "curl_easy_init", loaded.easyInit) ||
            !Resolve(library, "curl_easy_setopt", loaded.easySetopt) ||
            !Resolve(library, "curl_easy_perform", loaded.easyPerform) ||
            !Resolve(library, "curl_easy_getinfo", loaded.easyGetinfo) ||
            !Resolve(library, "curl_easy_cleanup", loaded.easyCleanup) ||
            !Resolve(library, "curl_easy_strerror", loaded.easyStrerror)) {
            error = "libcurl lacks a function we need";
            return nullptr;
        }
        // Running inside the static's initialiser makes this happen once and before the first easy
        // handle, even if two threads fetch at the same moment.
        loaded.globalInit(CURL_GLOBAL_DEFAULT);
        return &loaded;
    }();
    if (!api) loadError = error;
    return api;
}

struct Sink {
    std::string* body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Called by libcurl for each piece of the body; returning less than it was given stops the
// transfer. The limit is inclusive: with maxBytes 10 and 8 bytes held, a piece of 2 is appended,
// while a piece of 3 sets tooLarge and leaves the body at 8.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    if (sink->body->size() + size * count > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    sink->body->append(data, size * count);
    return size * count;
}

}  // namespace

bool DownloadText(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                  std::string& body, std::string& error) {
    const CurlApi* curlApi = Curl(error);
    if (!curlApi) return false;
    const CurlApi& api = *curlApi;
    CURL* curl = api.easyInit();
    if (!curl) {
        error = "cannot start a web request";
        return false;
    }
    // Pieces are appended to what body already holds, and that counts toward the limit, so callers
    // pass an empty string. After a failure body may hold part of an answer.
    Sink sink{&body, maxBytes};
    api.easySetopt(curl, CURLOPT_URL, url.c_str());
    // Only web protocols, also after redirects: a server cannot send us to local files.
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl_easy_setopt is variadic and reads numeric options as long, hence the L suffixes and the
    // cast of the time-out.
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
    api.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for time-outs, which would be a hazard when the download
    // runs on a worker thread.
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    api.easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = api.easyPerform(curl);
    long status = 0;
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.easyCleanup(curl);
    // Tested before the curl code, because stopping in AppendBody also makes the transfer fail and
    // would otherwise be reported as a write error.
    if (sink.tooLarge) {
        error = url + ": larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    if (code != CURLE_OK) {
        error = url + ": " + api.easyStrerror(code);
        return false;
    }
    if (status != 200) {
        error = url + ": HTTP status " + std::to_string(status);
        return false;
    }
    return true;
}

}  // namespace tt
