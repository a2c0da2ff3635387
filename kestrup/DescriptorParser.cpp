#include "kestrup/DescriptorParser.h"

#include <QStringDecoder>
#include <QStringList>
#include <optional>

#include "kestrup/WebUrl.h"

namespace kestrup {
namespace {

bool IsControl(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

bool IsKey(QStringView key) {
    if (key.isEmpty() || key.front() < u'a' || key.front() > u'z') {
        return false;
    }
    for (QChar c : key) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// 0..65535 in plain decimal: no sign, no blanks, no leading zero.
std::optional<std::uint16_t> ParseVersionPart(QStringView text) {
    if (text.isEmpty() || text.size() > 5 || (text.size() > 1 && text.front() == u'0')) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<ProductVersion> ParseVersion(QStringView text) {
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        return std::nullopt;
    }
    const auto major = ParseVersionPart(text.left(dot));
    const auto minor = ParseVersionPart(text.mid(dot + 1));
    if (!major || !minor) {
        return std::nullopt;
    }
    return ProductVersion{*major, *minor};
}

ParsedDescriptor Failure(DescriptorError error) {
    return {error, {}};
}

}  // namespace

ParsedDescriptor ParseDescriptor(QByteArrayView text, QStringView expectedProduct) {
    if (text.size() > MaxDescriptorBytes) {
        return Failure(DescriptorError::TooLong);
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError()) {
        return Failure(DescriptorError::NotUtf8);
    }

    std::optional<QString> product;
    std::optional<ProductVersion> version;
    std::optional<QUrl> page;
    QStringList seenKeys;
    for (QStringView line : QStringView(decoded).split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        for (QChar c : line) {
            if (IsControl(c)) {
                return Failure(DescriptorError::ControlCharacter);
            }
        }
        const QStringView content = line.trimmed();
        if (content.isEmpty() || content.startsWith(u'#')) {
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        const QStringView key = line.left(colon);
        if (colon < 0 || !IsKey(key)) {
            return Failure(DescriptorError::BadLine);
        }
        const QStringView value = line.mid(colon + 1).trimmed();
        if (value.isEmpty()) {
            return Failure(DescriptorError::EmptyValue);
        }
        if (seenKeys.contains(key)) {
            return Failure(DescriptorError::DuplicateKey);
        }
        seenKeys.append(key.toString());

        if (key == u"product") {
            product = value.toString();
        } else if (key == u"version") {
            version = ParseVersion(value);
            if (!version) {
                return Failure(DescriptorError::BadVersion);
            }
        } else if (key == u"page") {
            page = QUrl(value.toString(), QUrl::StrictMode);
            if (!IsWebUrl(*page)) {
                return Failure(DescriptorError::BadPage);
            }
        }
        // Other well-formed keys are left for later versions of the format.
    }

    if (!product || !version || !page) {
        return Failure(DescriptorError::MissingKey);
    }
    if (!expectedProduct.isEmpty() && *product != expectedProduct) {
        return Failure(DescriptorError::ProductMismatch);
    }
    return {DescriptorError::None, {*product, *version, *page}};
}

}  // namespace kestrup
