// Prints one view: the view is scaled to fit the printable area of one page. With panels shown
// the desktop's print dialog comes first and can cancel; a test hook answers it headlessly.
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWPrintInfo.h"

#include <functional>

class QWidget;

class BW_EXPORT BWPrintOperation {
public:
    // Receives the print information the dialog would show; returns false to cancel.
    using PanelHook = std::function<bool(BWPrintInfo& info)>;

    BWPrintOperation(QWidget* view, const BWPrintInfo& info);

    void setShowPanels(bool show) { fShowPanels = show; }
    bool showPanels() const { return fShowPanels; }
    // Runs modally; true when the view was printed.
    bool runOperation();

    static void setPanelTestHook(PanelHook hook);

private:
    QWidget* fView;
    BWPrintInfo fInfo;
    bool fShowPanels = true;
};
