/*
 * Implements RunNavDialog on Qt. A request goes to the test hook when one is set; otherwise it
 * goes to a message box for the save-changes question or to a non-native QFileDialog set up for
 * the dialog kind. While either modal dialog runs, an UpdatePump timer forwards pending update
 * events to the application's event loop. The answer carries a cleaned absolute path or a reply
 * code.
 */
#include "navigation/NavigationDialogs.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "navigation/NavigationTesting.h"
#include "navigation/TNavigationServices.h"
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>

namespace {

// Being a function-local static, the hook is constructed on first use, whichever caller comes
// first.
NavDialogHook& Hook()
{
    static NavDialogHook hook;
    return hook;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Shows only folders and the items of the request's types.
class TypeFilter : public QSortFilterProxyModel {
public:
    explicit TypeFilter(std::vector<OSType> types) : fTypes(std::move(types)) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model || fTypes.empty())
            return true;
        const QModelIndex index = model->index(row, 0, parent);
        // Folders always pass so the user can still move through them; only files are checked
        // against the types.
        if (model->isDir(index))
            return true;
        return ItemMatchesTypes(model->filePath(index).toStdString(), fTypes);
    }

private:
    std::vector<OSType> fTypes;
};

// Passes update events of the application's windows to the event loop while a dialog is up.
class UpdatePump {
public:
    UpdatePump()
    {
        // The timer fires every 50 ms while it lives, and the dialog's modal exec loop keeps
        // processing timers, so the handler runs while the dialog is up.
        fTimer.setInterval(50);
        QObject::connect(&fTimer, &QTimer::timeout, [] {
            EventRecord event{};
            // Drains every update event waiting at that moment, and stops if the event loop is
            // gone.
            while (gEventLoop && GetNextEvent(updateMask, &event))
                gEventLoop->DispatchEvent(event);
        });
        fTimer.start();
    }

private:
    QTimer fTimer;
};

NavDialogAnswer RunFileDialog(const NavDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), FromUtf8(request.prompt),
        FromUtf8(request.location));
    // The type-filtering proxy model set below only takes effect in the Qt widget dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    switch (request.kind) {
    case NavDialogKind::kPutFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(FromUtf8(request.selection));
        break;
    case NavDialogKind::kChooseFolder:
    case NavDialogKind::kChooseVolume:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (!request.selection.empty())
            dialog.selectFile(FromUtf8(request.selection));
        break;
    // kGetFile and kChooseFile land here; kAskSaveChanges never reaches this function through
    // RunNavDialog.
    default:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setProxyModel(new TypeFilter(request.types));
        break;
    }
    // Created after setup and destroyed on return, so updates are pumped only for the length of
    // exec.
    UpdatePump pump;
    NavDialogAnswer answer;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        answer.chosen = true;
        // cleanPath removes redundant separators and dot segments: "/a//b/./c" becomes "/a/b/c".
        answer.path = QDir::cleanPath(dialog.selectedFiles().first()).toStdString();
    }
    return answer;
}

NavDialogAnswer RunSaveChangesQuestion(const NavDialogRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(FromUtf8(request.clientName));
    box.setText(FromUtf8(request.prompt));
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    UpdatePump pump;
    box.exec();
    NavDialogAnswer answer;
    // Any button other than Save or Discard, or none at all, answers Cancel.
    answer.reply = box.clickedButton() == save ? kNavUserReplySave
        : box.clickedButton() == discard      ? kNavUserReplyDontSave
                                              : kNavUserReplyCancel;
    return answer;
}

} // namespace

void SetNavDialogHook(NavDialogHook hook)
{
    Hook() = std::move(hook);
}

NavDialogAnswer RunNavDialog(const NavDialogRequest& request)
{
    // A set hook takes every request, the save question included, and no dialog is shown.
    if (Hook())
        return Hook()(request);
    if (request.kind == NavDialogKind::kAskSaveChanges)
        return RunSaveChangesQuestion(request);
    return RunFileDialog(request);
}

Boolean ItemMatchesTypes(const std::string& path, const std::vector<OSType>& types)
{
    if (types.empty())
        return true;
    FSRef ref;
    Boolean isDirectory = false;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isDirectory) != noErr)
        return false;
    // Folders have no file type of their own, so they match only through 'fold'.
    if (isDirectory)
        return std::find(types.begin(), types.end(), FOUR_CHAR("fold")) != types.end();
    FSSpec spec{};
    FInfo info{};
    // The file type comes from the Finder info of the spec made from the path's FSRef; either call
    // failing counts as no match.
    if (FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr
        || FSpGetFInfo(&spec, &info) != noErr)
        return false;
    return std::find(types.begin(), types.end(), info.fdType) != types.end();
}
