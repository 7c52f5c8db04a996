// Input scripts are files given on the command line: a malformed one must be refused with a
// one-line reason, never crash, and an accepted one runs its steps in time order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/input_script.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script =
        tt::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find_first_of("\r\n") == std::string::npos);  // one line, whatever the input
        return 0;
    }
    for (std::size_t i = 1; i < script->steps.size(); ++i)
        FUZZ_CHECK(script->steps[i].time >= script->steps[i - 1].time);
    return 0;
}
