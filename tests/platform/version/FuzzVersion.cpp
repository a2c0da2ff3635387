// Feeds arbitrary bytes to the version block queries, once as a block and once as an ELF image
// whose version section, when one is found, is queried in turn.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/version/VersionResource.h"

namespace {

// A value found must be a view into the block.
void CheckInside(std::span<const std::uint8_t> block, std::span<const std::uint8_t> value) {
    if (value.data() < block.data() || value.data() + value.size() > block.data() + block.size()) {
        std::abort();
    }
}

void QueryBlock(std::span<const std::uint8_t> block) {
    QueryFixedFileInfo(block);
    for (const char* path : {"\\", "\\VarFileInfo\\Translation"}) {
        if (const auto value = QueryVersionValue(block, path)) {
            CheckInside(block, *value);
        }
    }
    for (const std::string key : {"041004E4", "040904E4"}) {
        for (const char* name : {"LegalCopyright", "ProductName"}) {
            const std::string path = "\\StringFileInfo\\" + key + "\\" + name;
            if (const auto value = QueryVersionValue(block, path)) {
                CheckInside(block, *value);
            }
            QueryVersionString(block, path);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    QueryBlock(input);
    const ByteSpanSource image(input);
    if (const auto section = FindElfSection(image, VersionSectionName)) {
        if (section->offset > size || section->size > size - section->offset) {
            std::abort();
        }
        QueryBlock(input.subspan(section->offset, section->size));
    }
    return 0;
}
