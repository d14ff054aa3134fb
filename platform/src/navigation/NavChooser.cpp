/*
 * Drives one Navigation Services chooser. The constructor turns the options and default location
 * into titles, labels, a start folder and a preselected name. Run asks through the test hook or a
 * NavFileDialog, maps each answer to its volume root for volume choosers, checks it and fills the
 * reply. The same Acceptable check runs inside the dialog, which stays open on a refused item, and
 * again in Run for every answer.
 */
#include "NavChooser.h"

#include "NavEventPump.h"
#include "NavFileDialog.h"
#include "NavHookStore.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/UnicodeText.h"

#include <QDir>
#include <QFileInfo>

namespace navigation {

namespace {

QString DefaultTitle(NavChooser::Kind kind)
{
    using Kind = NavChooser::Kind;
    switch (kind) {
    case Kind::GetFile: return QStringLiteral("Open");
    case Kind::PutFile: return QStringLiteral("Save");
    case Kind::ChooseFile: return QStringLiteral("Choose a File");
    case Kind::ChooseFolder: return QStringLiteral("Choose a Folder");
    case Kind::ChooseVolume: return QStringLiteral("Choose a Volume");
    // The save-changes question has no chooser title, so it gets an empty one.
    case Kind::AskSaveChanges: break;
    }
    return {};
}

bool IsFolderKind(NavChooser::Kind kind)
{
    return kind == NavChooser::Kind::ChooseFolder || kind == NavChooser::Kind::ChooseVolume;
}

} // namespace

NavChooser::NavChooser(Kind kind, const NavDialogOptions* options, const AEDesc* defaultLocation)
    : fKind(kind)
{
    if (options) {
        fTitle = platform::QStringFromPascal(options->windowTitle);
        fMessage = platform::QStringFromPascal(options->message);
        fActionLabel = platform::QStringFromPascal(options->actionButtonLabel);
        fCancelLabel = platform::QStringFromPascal(options->cancelButtonLabel);
        // Multiple selection is kept only for choosers that open files; folder, volume and save
        // choosers stay single.
        fMultiple = (options->dialogOptionFlags & kNavAllowMultipleFiles) && !IsFolderKind(kind)
            && kind != Kind::PutFile;
        fShowHidden = options->dialogOptionFlags & kNavAllowInvisibleFiles;
    }
    // Window title, else the message, else the kind's default: e.g. a PutFile with neither gets
    // "Save".
    if (fTitle.isEmpty())
        fTitle = fMessage.isEmpty() ? DefaultTitle(kind) : fMessage;

    QString start = PathOfDesc(defaultLocation);
    QFileInfo info(start);
    bool selectFolder = options && (options->dialogOptionFlags & kNavSelectDefaultLocation);
    // E.g. /home/a/x.txt starts in /home/a with x.txt selected. A folder /home/a/Docs opens inside
    // it, unless a folder chooser has kNavSelectDefaultLocation, which starts in /home/a with Docs
    // selected. No location, or a missing parent, means the home folder.
    if (start.isEmpty() || !QFileInfo(info.absolutePath()).isDir()) {
        fStartFolder = QDir::homePath();
    } else if (info.isDir() && !(selectFolder && IsFolderKind(kind))) {
        fStartFolder = info.absoluteFilePath();
    } else {
        fStartFolder = info.absolutePath();
        fSelectedName = info.fileName();
    }
    // For save, the options' file name replaces any name taken from the location, even an empty
    // one.
    if (kind == Kind::PutFile && options)
        fSelectedName = platform::QStringFromPascal(options->savedFileName);
}

OSErr NavChooser::Run(NavReplyRecord* reply)
{
    ClearReply(reply);
    QStringList chosen;
    for (const QString& path : Ask()) {
        QString item = fKind == Kind::ChooseVolume ? VolumeRootOf(path) : path;
        // One refused item discards the whole answer, and the reply stays cleared.
        if (item.isEmpty() || !Acceptable(item))
            return noErr;   // refused: as if cancelled
        chosen.append(item);
    }
    if (chosen.isEmpty())
        return noErr;
    // The new name may not exist yet, so missing items are allowed; replacing is set only when
    // filling succeeded and the file already exists.
    if (fKind == Kind::PutFile) {
        QFileInfo target(chosen.first());
        OSErr err = FillReply(reply, chosen, true);
        reply->replacing = err == noErr && target.exists();
        return err;
    }
    return FillReply(reply, chosen, false);
}

QStringList NavChooser::Ask() const
{
    // The pump lives until Ask returns, so update events reach the caller while the hook or dialog
    // is up.
    NavEventPump pump(fEventRoutine, fCallBackUD);
    const toolbox::testing::NavDialogHook& hook = InstalledHook();
    if (!hook)
        return AskWithDialog();
    toolbox::testing::NavDialogRequest request{fKind, fStartFolder, fSelectedName, fMessage,
        fTitle, fMultiple, 0};
    QStringList paths = hook(request).paths;
    // Several paths for a single-item chooser count as a cancel.
    if (!fMultiple && paths.size() > 1)
        return {};
    return paths;
}

QStringList NavChooser::AskWithDialog() const
{
    NavFileDialog dialog(fTitle, fStartFolder, [this](const QString& path) {
        return Acceptable(fKind == Kind::ChooseVolume ? VolumeRootOf(path) : path);
    });
    if (fKind == Kind::PutFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else if (IsFolderKind(fKind)) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog.setFileMode(fMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (fShowHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!fActionLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, fActionLabel);
    if (!fCancelLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, fCancelLabel);
    if (!fSelectedName.isEmpty())
        dialog.selectFile(fSelectedName);
    // An empty list is what Run treats as cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

bool NavChooser::Acceptable(const QString& path) const
{
    QFileInfo info(path);
    switch (fKind) {
    case Kind::PutFile:
        // The name must fit an item specification; the folder must exist.
        return !info.fileName().isEmpty() && info.absoluteDir().exists() && !info.isDir();
    case Kind::ChooseFolder:
    case Kind::ChooseVolume:
        return info.isDir() && fCheck.Accepts(path);
    default:
        return info.isFile() && fCheck.Accepts(path);
    }
}

QString NavChooser::VolumeRootOf(const QString& path) const
{
    FSSpec item;
    // Any failed conversion gives an empty path, which Run and the dialog treat as refused.
    if (SpecOfPath(path, &item) != noErr)
        return {};
    FSSpec root;
    Str255 empty = {0};
    // The root directory's ID with an empty name names the volume's root folder.
    if (FSMakeFSSpec(item.vRefNum, fsRtDirID, empty, &root) != noErr)
        return {};
    return PathOfSpec(root);
}

} // namespace navigation
