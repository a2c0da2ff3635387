// Any text: parsing must not crash; what parses must write out as text that reads back as the
// same store and writes out the same again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/RegFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RegParseResult parsed =
        ParseRegFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.tree) {
        return 0;
    }
    const std::string written = FormatRegFile(*parsed.tree);
    const RegParseResult again = ParseRegFile(written);
    if (!again.tree || !(*again.tree == *parsed.tree) || FormatRegFile(*again.tree) != written) {
        __builtin_trap();
    }
    return 0;
}
