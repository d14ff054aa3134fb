// The receiver of a URL load started with BWURLLoader: exactly one of the two callbacks is called,
// later, on the main thread.
#pragma once

#include "BWClasses/BWExport.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class BW_EXPORT BWURLClient {
public:
    virtual ~BWURLClient();

    // The whole resource at `url` has arrived.
    virtual void URLResourceDidFinishLoading(const QUrl& url, const QByteArray& data) = 0;
    // The load failed; `reason` says why in words a user can read.
    virtual void URLResourceDidFailLoadingWithReason(const QUrl& url, const QString& reason) = 0;
};
