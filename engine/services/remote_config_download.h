// Web reads of the remote configuration. libcurl (and the dozens of libraries it pulls in) is loaded
// on the first http(s) fetch only, so a launch offline or from a file never pays for loading it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace tt {

// Reads `url` (web protocols only, also after redirects) into `body`; false, with the reason in
// `error`, on any failure: libcurl missing, a transfer error, a status other than 200, or a body
// longer than `maxBytes`.
bool DownloadText(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                  std::string& body, std::string& error);

}  // namespace tt
