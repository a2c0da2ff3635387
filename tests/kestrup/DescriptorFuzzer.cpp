/*
 * Feeds arbitrary bytes to ParseDescriptor and aborts, which libFuzzer reports as a crash, if an
 * accepted descriptor has the wrong product, a page that is no web address or too many bytes.
 */
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kestrup/DescriptorParser.h"
#include "kestrup/WebUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = kestrup::ParseDescriptor(QByteArrayView(data, size), u"Tesmo");
    if (parsed.error == kestrup::DescriptorError::None) {
        // What reaches the user must be what the format promises.
        if (parsed.descriptor.product != u"Tesmo" || !kestrup::IsWebUrl(parsed.descriptor.page) ||
            size > static_cast<std::size_t>(kestrup::MaxDescriptorBytes)) {
            std::abort();
        }
    }
    return 0;
}
