// Loads the resource at an http or https address in the background with QNetworkAccessManager and
// answers a BWURLClient on the main thread once it has arrived or failed.
#pragma once

#include "BWClasses/BWExport.h"

#include <QUrl>

class BWURLClient;

class BW_EXPORT BWURLLoader {
public:
    // The largest resource accepted; a longer answer fails the load.
    static constexpr qint64 kMaxResourceSize = 4 * 1024 * 1024;
    // An answer that takes longer than this fails the load.
    static constexpr int kTransferTimeoutMs = 60 * 1000;

    // Makes an address from text: only absolute http and https addresses with a host are
    // accepted; anything else gives an invalid QUrl.
    static QUrl URLWithString(const QString& address);

    // Starts loading `url`. With `usingCache` false the request bypasses any cache. Returns false
    // (and calls nothing) when the address is not an accepted one. `client` must outlive the load.
    static bool loadResourceDataNotifyingClient(const QUrl& url, BWURLClient* client,
        bool usingCache);
};
