// How a document prints: the printer (empty: the default one) or, when an output file is named,
// a PDF file, and the page layout.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

struct BWPrintInfo {
    QString printerName;
    QString outputFileName;
    QPageLayout pageLayout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)};
};
