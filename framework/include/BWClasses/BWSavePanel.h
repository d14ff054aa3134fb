// The desktop's save dialog (QFileDialog), run modally. A test hook answers it without a display.
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>

#include <functional>

class BW_EXPORT BWSavePanel {
public:
    // Receives the suggested path and returns the chosen one, or an empty string to cancel.
    using Hook = std::function<QString(const QString& suggested)>;

    // Asks where to save, starting from `suggested`; an empty string when the user cancels.
    static QString runModal(const QString& title, const QString& suggested);
    static void setTestHook(Hook hook);
};
