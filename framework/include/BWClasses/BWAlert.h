// Application-modal alerts with up to three buttons, shown with QMessageBox. A test hook answers
// them without a display and sees exactly what would have been shown.
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>

#include <functional>

struct BWAlertContent {
    QString title;
    QString message;
    QString defaultButton;
    QString alternateButton;  // empty: none
    QString otherButton;      // empty: none
};

class BW_EXPORT BWAlert {
public:
    // What runAlert returns: the button that was pressed.
    enum { kDefaultReturn = 1, kAlternateReturn = 0, kOtherReturn = -1 };

    using Hook = std::function<int(const BWAlertContent&)>;

    // Shows the alert and waits for a button. Empty alternate or other texts leave those buttons
    // out. Closing the alert without a button counts as the alternate button when there is one,
    // else as the default button.
    static int runAlert(const QString& title, const QString& message, const QString& defaultButton,
        const QString& alternateButton = QString(), const QString& otherButton = QString());

    // While a hook is set, alerts are not shown: the hook receives each one and returns the button.
    static void setTestHook(Hook hook);
};
