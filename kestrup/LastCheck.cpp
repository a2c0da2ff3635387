#include "kestrup/LastCheck.h"

#include <string>

#include "platform/registry/Registry.h"

namespace kestrup {

bool IsAcceptableRegistryKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = key.find('\\', start);
        const std::string_view name = key.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

bool StoreLastCheck(Registry& store, std::string_view registryKey, const QDateTime& when) {
    if (!IsAcceptableRegistryKey(registryKey)) {
        return false;
    }
    std::string path(registryKey);
    path += '\\';
    path += LastCheckSubkey;
    if (store.OpenKey(path, true) != OpenResult::Opened) {
        return false;
    }
    return store.WriteString(LastCheckValue, when.toUTC().toString(Qt::ISODate).toStdString()) &&
           store.CloseKey();
}

}  // namespace kestrup
