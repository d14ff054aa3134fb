/*
 * Drives the report window: init builds the Designer form, wires Continue and Cancel, gives the
 * controller a fresh serial and adds it to a list of open windows, then awakeFromNib centres and
 * shows the window and fills it with the bridge's report file and file count. An event filter on
 * the window turns every close event, whatever caused it, into windowWillClose, which removes the
 * serial and schedules the controller's deletion; the destructor then deletes the window. The
 * static queries answer from that shared list and counter.
 */
#include "MLCocoa.h"

#include "MLCocoaBridge.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "ui_MLReport.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The serial numbers of the open windows, and the last one given out.
std::vector<unsigned> gOpenWindows;
// Starts at 0 so the first serial is 1, and 0 never names a window.
unsigned gLastSerial = 0;

// The window's fixed texts.
constexpr const char* kPreparingText = "Preparing report...";
constexpr const char* kFilesToUpdateFormat = "%d File%@ to Update";
constexpr const char* kPluralSuffix = "s";
constexpr const char* kOKTitle = "OK";
constexpr int kReportFontSize = 9;

// The whole file as text (the system's encoding is UTF-8; carriage returns end lines). A file
// that cannot be read gives an empty text.
QString ReadReportFile(const FSSpec& spec)
{
    FSRef ref;
    if (FSpMakeFSRef(&spec, &ref) != noErr)
        return {};
    // A path longer than 4096 bytes makes FSRefMakePath fail, which gives empty text.
    std::vector<UInt8> path(4096);
    if (FSRefMakePath(&ref, path.data(), UInt32(path.size())) != noErr)
        return {};
    QFile file(QString::fromUtf8(reinterpret_cast<const char*>(path.data())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Carriage returns become newlines so the text view breaks lines; a CRLF pair gives two line
    // breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// "%d File%@ to Update" with the count for %d and "" or "s" for %@.
QString FilesToUpdateText(UInt32 count)
{
    QString text = QString::fromLatin1(kFilesToUpdateFormat);
    text.replace(QLatin1String("%d"), QString::number(count));
    // A count of 1 gives "1 File to Update" and 0 gives "0 Files to Update".
    text.replace(QLatin1String("%@"), count == 1 ? QString() : QString::fromLatin1(kPluralSuffix));
    return text;
}

} // namespace

ReportController* ReportController::init()
{
    window = new QWidget;
    Ui::MLReport form;
    form.setupUi(window);
    textView = form.textView;
    continueButton = form.continueButton;
    cancelButton = form.cancelButton;
    statusField = form.statusField;
    connect(continueButton, &QPushButton::clicked, this, [this] { doContinue(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { doCancel(); });
    // Pre-increment: the first controller gets 1, which LastSerial then returns.
    fSerial = ++gLastSerial;
    gOpenWindows.push_back(fSerial);
    awakeFromNib();
    return this;
}

void ReportController::awakeFromNib()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Installed so that closing by the close box reaches windowWillClose too, not only Continue
    // and Cancel.
    window->installEventFilter(this);
    // This text shows only until the status is set below, within this same call.
    statusField->setText(QString::fromLatin1(kPreparingText));
    QString text = ReadReportFile(ReportWindowFile());
    // "Monaco" is the desktop's fixed-width font; the hints keep the text in columns should that
    // family be missing.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kReportFontSize);
    textView->setFont(font);
    textView->setPlainText(text);
    statusField->setText(FilesToUpdateText(ReportWindowFileCount()));
}

void ReportController::showCancelButton(bool flag)
{
    cancelButton->setVisible(flag);
    statusField->setVisible(flag);
    // Only the hiding case renames Continue; with Cancel shown, the form's title stays.
    if (!flag)
        continueButton->setText(QString::fromLatin1(kOKTitle));
}

void ReportController::doContinue()
{
    window->close();
}

void ReportController::doCancel()
{
    ReportWindowCancelRun();
    // The run is stopped before the close that releases the controller.
    doContinue();
}

void ReportController::windowWillClose()
{
    // A second close event returns here; without this guard the serial, already removed, would be
    // searched again and erase would be handed the end iterator.
    if (fClosed)
        return;
    fClosed = true;
    gOpenWindows.erase(std::find(gOpenWindows.begin(), gOpenWindows.end(), fSerial));
    // Deletion is deferred to the event loop, so the eventFilter call that led here finishes on a
    // live object.
    deleteLater();
}

bool ReportController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Close)
        windowWillClose();
    return QObject::eventFilter(watched, event);
}

int ReportController::OpenCount()
{
    return int(gOpenWindows.size());
}

unsigned ReportController::LastSerial()
{
    return gLastSerial;
}

bool ReportController::IsOpen(unsigned serial)
{
    return std::find(gOpenWindows.begin(), gOpenWindows.end(), serial) != gOpenWindows.end();
}

ReportController::~ReportController()
{
    delete window;
}
