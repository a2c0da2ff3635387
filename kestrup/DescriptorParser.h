#pragma once

// The update descriptor: a short UTF-8 text of "key: value" lines naming the newest version of a
// product and the page where it can be had. The README describes its format under "The update
// check".

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QtGlobal>

#include "kestrup/ProductVersion.h"

namespace kestrup {

inline constexpr qsizetype MaxDescriptorBytes = 16 * 1024;

struct Descriptor {
    QString product;
    ProductVersion version;
    QUrl page;  // http or https
};

enum class DescriptorError {
    None,
    TooLong,  // more than MaxDescriptorBytes
    NotUtf8,
    ControlCharacter,  // anything below U+0020 but tab and line ends, DEL, C1 controls
    BadLine,           // neither blank, comment nor "key: value"
    EmptyValue,
    DuplicateKey,
    MissingKey,  // product, version or page
    BadVersion,
    BadPage,
    ProductMismatch,
};

struct ParsedDescriptor {
    DescriptorError error = DescriptorError::None;
    Descriptor descriptor;  // filled only when error is None
};

// expectedProduct empty accepts any product; otherwise "product" must equal it exactly.
ParsedDescriptor ParseDescriptor(QByteArrayView text, QStringView expectedProduct);

}  // namespace kestrup
