// A hook for tests and the demonstration program: answering the Navigation Services dialogs
// without a person. With no hook installed the real Qt dialogs are shown.
#pragma once

#include "platform/Navigation.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace toolbox::testing {

enum class NavDialogKind { GetFile, ChooseFile, PutFile, ChooseFolder, ChooseVolume, AskSaveChanges };

// What the dialog would have shown.
struct NavDialogRequest {
    NavDialogKind kind;
    QString startFolder;   // the folder the dialog starts in (empty: the home folder)
    QString selectedName;  // the item selected in it, or the save dialog's proposed name
    QString message;       // the prompt, or the save-changes question's text
    QString title;
    bool multipleItems;    // kNavAllowMultipleFiles was set
    NavAskSaveChangesAction action;  // AskSaveChanges only
};

// The person's answer: the chosen paths (files, folders, the save path, or any folder on the
// chosen volume), or none to cancel; for AskSaveChanges, `saveAnswer`. The answer passes the
// same checks as a real choice (type list, filter, existence); a refused item counts as a cancel.
struct NavDialogAnswer {
    QStringList paths;
    NavAskSaveChangesResult saveAnswer = kNavAskSaveChangesCancel;
};

// An empty function removes the hook.
using NavDialogHook = std::function<NavDialogAnswer(const NavDialogRequest&)>;
void SetNavDialogHook(NavDialogHook hook);

} // namespace toolbox::testing
