/*
 * Shows a modal alert with up to three buttons and reports which one was pressed as one of
 * BWAlert's return codes. An installed test hook receives the content and supplies the code
 * instead. An empty alternate or other label leaves that button out.
 */
#include "BWClasses/BWAlert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

BWAlert::Hook& TestHook()
{
    static BWAlert::Hook hook;
    return hook;
}

int ShowMessageBox(const BWAlertContent& content)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(content.title);
    box.setText(content.title);
    box.setInformativeText(content.message);
    QPushButton* defaultButton = box.addButton(content.defaultButton, QMessageBox::AcceptRole);
    QPushButton* alternate = nullptr;
    QPushButton* other = nullptr;
    if (!content.alternateButton.isEmpty())
        alternate = box.addButton(content.alternateButton, QMessageBox::RejectRole);
    if (!content.otherButton.isEmpty())
        other = box.addButton(content.otherButton, QMessageBox::ActionRole);
    box.setDefaultButton(defaultButton);
    // Escape answers as the alternate button when there is one, and otherwise as the default.
    box.setEscapeButton(alternate ? alternate : defaultButton);
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (other && pressed == other)
        return BWAlert::kOtherReturn;
    // A box closed without a clicked button counts as the alternate answer when that button
    // exists. Every remaining case is the default.
    if (alternate && (pressed == alternate || !pressed))
        return BWAlert::kAlternateReturn;
    return BWAlert::kDefaultReturn;
}

} // namespace

int BWAlert::runAlert(const QString& title, const QString& message, const QString& defaultButton,
    const QString& alternateButton, const QString& otherButton)
{
    BWAlertContent content{title, message, defaultButton, alternateButton, otherButton};
    if (TestHook())
        return TestHook()(content);
    return ShowMessageBox(content);
}

void BWAlert::setTestHook(Hook hook)
{
    TestHook() = std::move(hook);
}
