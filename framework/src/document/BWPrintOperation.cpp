/*
 * Prints a widget by rendering it into a QPrinter set up from a BWPrintInfo, scaled to fit the
 * page with its aspect kept. When panels are shown, an installed test hook replaces the print
 * dialog, and the hook returning false cancels the job.
 */
#include "BWClasses/BWPrintOperation.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

BWPrintOperation::PanelHook& TestPanelHook()
{
    static BWPrintOperation::PanelHook hook;
    return hook;
}

void Configure(QPrinter& printer, const BWPrintInfo& info)
{
    // An output file name takes precedence over a printer name and switches the output to PDF.
    if (!info.outputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(info.outputFileName);
    } else if (!info.printerName.isEmpty()) {
        printer.setPrinterName(info.printerName);
    }
    printer.setPageLayout(info.pageLayout);
}

} // namespace

BWPrintOperation::BWPrintOperation(QWidget* view, const BWPrintInfo& info) : fView(view), fInfo(info)
{
}

void BWPrintOperation::setPanelTestHook(PanelHook hook)
{
    TestPanelHook() = std::move(hook);
}

bool BWPrintOperation::runOperation()
{
    if (!fView)
        return false;
    if (fShowPanels && TestPanelHook() && !TestPanelHook()(fInfo))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    Configure(printer, fInfo);
    if (fShowPanels && !TestPanelHook()) {
        QPrintDialog dialog(&printer);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    if (!printer.isValid())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = fView->size();
    if (size.width() > 0 && size.height() > 0) {
        // The smaller ratio makes both axes fit: a 600x400 view on a 4800x6000 page gives min(8,
        // 15), so the scale is 8.
        const double scale = qMin(page.width() / size.width(), page.height() / size.height());
        painter.scale(scale, scale);
        fView->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // An empty view still opens and closes a page, and the result reports whether the painter
    // finished the job.
    return painter.end();
}
