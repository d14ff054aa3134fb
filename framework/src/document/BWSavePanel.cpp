/*
 * Asks for a save path with the standard file dialog. If a test hook is installed, the hook's
 * answer for the suggested name is returned instead.
 */
#include "BWClasses/BWSavePanel.h"

#include <QFileDialog>

namespace {

BWSavePanel::Hook& TestHook()
{
    static BWSavePanel::Hook hook;
    return hook;
}

} // namespace

QString BWSavePanel::runModal(const QString& title, const QString& suggested)
{
    if (TestHook())
        return TestHook()(suggested);
    return QFileDialog::getSaveFileName(nullptr, title, suggested);
}

void BWSavePanel::setTestHook(Hook hook)
{
    TestHook() = std::move(hook);
}
