#include "NavFileDialog.h"

#include <QApplication>
#include <QFileInfo>

namespace navigation {

NavFileDialog::NavFileDialog(const QString& title, const QString& folder, Acceptor acceptor)
    : QFileDialog(nullptr, title, folder)
    , fAcceptor(std::move(acceptor))
{
    setOption(QFileDialog::DontUseNativeDialog, true);
}

void NavFileDialog::accept()
{
    // A folder picked in a file chooser is opened by the base class; only the final choice is
    // checked. In a save dialog the file need not exist yet, so its folder decides.
    const QStringList chosen = selectedFiles();
    for (const QString& path : chosen) {
        QFileInfo info(path);
        bool navigatesInto = info.isDir() && fileMode() != QFileDialog::Directory;
        if (navigatesInto || !fAcceptor || fAcceptor(path))
            continue;
        QApplication::beep();
        return;
    }
    QFileDialog::accept();
}

} // namespace navigation
