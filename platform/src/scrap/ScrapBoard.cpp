/*
 * Presents the system clipboard as a series of scraps numbered by fGeneration. Current hands the
 * number out as a ScrapRef, and the number goes up when Clear runs or when the clipboard changes
 * while this object is not writing. Follow connects to the clipboard's change signal once, on the
 * first Current or Clear. Put and Get keep each flavour under its own private MIME type, and text
 * flavours are mirrored into the clipboard's plain text. Each clipboard access is skipped when the
 * application object is not a QGuiApplication.
 */
#include "scrap/ScrapBoard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace scrap {
namespace {

// setMimeData replaces the whole clipboard content, so every existing format is copied first;
// otherwise each Put would drop the flavours put before it. A null source gives an empty copy.
QMimeData* CopyOf(const QMimeData* source)
{
    auto* copy = new QMimeData;
    if (!source)
        return copy;
    for (const QString& format : source->formats())
        copy->setData(format, source->data(format));
    return copy;
}

} // namespace

ScrapBoard& ScrapBoard::Shared()
{
    static ScrapBoard board;
    return board;
}

ScrapBoard::ScrapBoard() = default;

bool ScrapBoard::HasClipboard() const
{
    // A bare QCoreApplication has no clipboard to use.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void ScrapBoard::Follow()
{
    if (fFollowing || !HasClipboard())
        return;
    fFollowing = true;
    // Another program (or the text fields' own copy) changed the clipboard: a new scrap.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] {
        // A change signalled between fWriting being set and cleared is this object's own write, so
        // it keeps the ScrapRef just handed out valid.
        if (!fWriting)
            ++fGeneration;
    });
}

ScrapRef ScrapBoard::Current()
{
    Follow();
    return reinterpret_cast<ScrapRef>(fGeneration);
}

bool ScrapBoard::IsCurrent(ScrapRef scrap)
{
    return scrap == Current();
}

void ScrapBoard::Clear()
{
    Follow();
    // The generation rises even without a clipboard, so references taken before Clear stop
    // matching.
    ++fGeneration;
    if (!HasClipboard())
        return;
    fWriting = true;
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    fWriting = false;
}

QString ScrapBoard::MimeType(ScrapFlavorType type)
{
    // The flavour type is written as 8 zero-padded lowercase hex digits: type 0x1A2B gives the
    // suffix "00001a2b".
    return QStringLiteral("application/x-mirrorlane-scrap-%1").arg(type, 8, 16, QLatin1Char('0'));
}

bool ScrapBoard::Put(ScrapFlavorType type, const QByteArray& data)
{
    if (!HasClipboard())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QMimeData* mime = CopyOf(clipboard->mimeData());
    mime->setData(MimeType(type), data);
    // Plain text goes where other programs read it too.
    if (type == kScrapFlavorTypeText)
        mime->setText(QString::fromUtf8(data));
    else if (type == kScrapFlavorTypeUnicode)
        mime->setText(QString(reinterpret_cast<const QChar*>(data.constData()), data.size() / 2));
    fWriting = true;
    clipboard->setMimeData(mime);
    fWriting = false;
    return true;
}

std::optional<QByteArray> ScrapBoard::Get(ScrapFlavorType type)
{
    if (!HasClipboard())
        return std::nullopt;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return std::nullopt;
    if (mime->hasFormat(MimeType(type)))
        return mime->data(MimeType(type));
    // Without its private format, a flavour is taken from the plain text that other programs put
    // on the clipboard, as UTF-8 or as UTF-16 bytes; other flavour types are then not found.
    if (!mime->hasText())
        return std::nullopt;
    const QString text = mime->text();
    if (type == kScrapFlavorTypeText)
        return text.toUtf8();
    if (type == kScrapFlavorTypeUnicode)
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return std::nullopt;
}

} // namespace scrap
