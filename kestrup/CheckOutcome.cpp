#include "kestrup/CheckOutcome.h"

#include <QCoreApplication>

#include "kestrup/DescriptorParser.h"

namespace kestrup {
namespace {

QString FromText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

CheckOutcome CannotCheck(std::int32_t result, const QString& reason) {
    return {
        OutcomeKind::CannotCheck,
        result,
        QCoreApplication::translate("UpdateCheck", "Could not check for updates: %1").arg(reason),
        {}};
}

CheckOutcome Malformed() {
    return CannotCheck(KSTP_RESULT_MALFORMED,
                       QCoreApplication::translate(
                           "UpdateCheck", "the update information on the server is not valid."));
}

CheckOutcome FetchFailed(const QString& reason) {
    return CannotCheck(KSTP_RESULT_FETCH_FAILED, reason);
}

}  // namespace

QString CheckRequest::Title() const {
    return productName.isEmpty() ? DefaultTitle() : productName;
}

CheckRequest ReadRequest(const UpdateRequest& request) {
    return {FromText(request.productName), QUrl(FromText(request.updateUrl), QUrl::StrictMode),
            ProductVersion::FromPacked(request.version),
            request.registryKey ? std::string(request.registryKey) : std::string()};
}

QString DefaultTitle() {
    return QStringLiteral("Tesmo");
}

CheckOutcome InvalidRequestOutcome() {
    return CannotCheck(
        KSTP_RESULT_INVALID_REQUEST,
        QCoreApplication::translate("UpdateCheck", "no valid update address was given."));
}

CheckOutcome EvaluateFetch(const CheckRequest& request, const FetchResult& fetched) {
    switch (fetched.status) {
        case FetchStatus::Ok:
            break;
        case FetchStatus::Cancelled:
            return {OutcomeKind::Cancelled, KSTP_RESULT_CANCELLED, {}, {}};
        case FetchStatus::BadUrl:
            return InvalidRequestOutcome();
        case FetchStatus::TooLarge:
            return Malformed();
        case FetchStatus::HostNotFound:
            return FetchFailed(QCoreApplication::translate(
                "UpdateCheck",
                "the update server was not found. Are you connected to the internet?"));
        case FetchStatus::ConnectionRefused:
            return FetchFailed(QCoreApplication::translate(
                "UpdateCheck", "the update server refused the connection."));
        case FetchStatus::NetworkError:
            return FetchFailed(
                QCoreApplication::translate("UpdateCheck", "a network error occurred (%1).")
                    .arg(fetched.detail));
        case FetchStatus::HttpError:
            return FetchFailed(QCoreApplication::translate(
                                   "UpdateCheck", "the update server answered with HTTP status %1.")
                                   .arg(fetched.httpStatus));
        case FetchStatus::Timeout:
            return FetchFailed(QCoreApplication::translate(
                "UpdateCheck", "the update server did not answer in time."));
        case FetchStatus::TooManyRedirects:
            return FetchFailed(QCoreApplication::translate(
                "UpdateCheck", "the update server redirected too many times."));
        case FetchStatus::BadRedirect:
            return FetchFailed(QCoreApplication::translate(
                "UpdateCheck", "the update server redirected to an address that is not allowed."));
    }

    const ParsedDescriptor parsed = ParseDescriptor(fetched.body, request.productName);
    if (parsed.error == DescriptorError::ProductMismatch) {
        return CannotCheck(
            KSTP_RESULT_MALFORMED,
            QCoreApplication::translate(
                "UpdateCheck", "the update information on the server is for another product."));
    }
    if (parsed.error != DescriptorError::None) {
        return Malformed();
    }

    const Descriptor& newest = parsed.descriptor;
    const QString title = request.Title();
    if (newest.version > request.installed) {
        return {
            OutcomeKind::NewerAvailable, KSTP_RESULT_CHECKED,
            QCoreApplication::translate("UpdateCheck", "%1 %2 is available. You have version %3.")
                .arg(title, newest.version.ToString(), request.installed.ToString()),
            newest.page};
    }
    return {OutcomeKind::UpToDate,
            KSTP_RESULT_CHECKED,
            QCoreApplication::translate("UpdateCheck", "%1 %2 is up to date.")
                .arg(title, request.installed.ToString()),
            {}};
}

}  // namespace kestrup
