// The clipboard as the Scrap Manager sees it: a generation number that changes whenever the
// clipboard does (so that an old scrap reference is refused), and flavours read from and
// written to the clipboard's MIME data.
#pragma once

#include "platform/Scrap.h"

#include <QByteArray>

#include <optional>

class QMimeData;

namespace scrap {

class ScrapBoard {
public:
    static ScrapBoard& Shared();

    ScrapRef Current();
    bool IsCurrent(ScrapRef scrap);
    void Clear();
    bool Put(ScrapFlavorType type, const QByteArray& data);
    std::optional<QByteArray> Get(ScrapFlavorType type);

    // The private MIME type that carries a flavour.
    static QString MimeType(ScrapFlavorType type);

private:
    ScrapBoard();
    void Follow();
    bool HasClipboard() const;

    quintptr fGeneration = 1;
    bool fWriting = false;
    bool fFollowing = false;
};

} // namespace scrap
