/*
 * Draws the rows, prints each row's global centre once the window is first painted, and turns a
 * left press on a row into a blocking copy drag. The drag's progress and outcome are printed line
 * by line on standard output. fReported makes sure the places are reported only once, however
 * often the window repaints.
 */
#include "DragSourceWindow.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <cstdio>

namespace {

void Print(const QString& line)
{
    // Standard output to a pipe is block-buffered, so without the flush a test waiting for "Ready"
    // would see nothing until the buffer filled or the program ended.
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString ActionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return QStringLiteral("copy");
    case Qt::MoveAction:
        return QStringLiteral("move");
    case Qt::LinkAction:
        return QStringLiteral("link");
    default:
        // Every other action, Qt::IgnoreAction included, prints as "ignore".
        return QStringLiteral("ignore");
    }
}

} // namespace

DragSourceWindow::DragSourceWindow(QList<Row> rows) : fRows(std::move(rows))
{
    setWindowTitle(QStringLiteral("Drag source"));
}

QRect DragSourceWindow::RowRect(int index) const
{
    // Rows stack from the top, kRowHeight apart, across the full width: row 2 spans y 80 to 119.
    return QRect(0, index * kRowHeight, width(), kRowHeight);
}

void DragSourceWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int i = 0; i < fRows.size(); ++i) {
        const QRect r = RowRect(i).adjusted(4, 4, -4, -4);
        painter.drawRect(r);
        painter.drawText(r, Qt::AlignCenter, fRows[i].label);
    }
    // The first paint comes once the window is exposed: the rows can be pressed from now on.
    if (!fReported) {
        fReported = true;
        ReportPlaces();
    }
}

void DragSourceWindow::ReportPlaces()
{
    for (int i = 0; i < fRows.size(); ++i) {
        const QPoint centre = mapToGlobal(RowRect(i).center());
        Print(QStringLiteral("Row %1 %2 %3").arg(centre.x()).arg(centre.y()).arg(fRows[i].label));
    }
    Print(QStringLiteral("Ready"));
}

void DragSourceWindow::mousePressEvent(QMouseEvent* event)
{
    // Integer division picks the row: a press at y 95 lands in row 2 (95 / 40). A press below the
    // last row gives an index past the end and is dropped, as are presses with any button but the
    // left.
    const int index = event->position().toPoint().y() / kRowHeight;
    if (event->button() != Qt::LeftButton || index < 0 || index >= fRows.size())
        return;
    const Row& row = fRows[index];
    QList<QUrl> urls;
    for (const QString& path : row.paths)
        urls << QUrl::fromLocalFile(path);
    auto* data = new QMimeData;
    data->setUrls(urls);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this,
        [](Qt::DropAction action) { Print(QStringLiteral("Action ") + ActionName(action)); });
    Print(QStringLiteral("Drag ") + row.label);
    // exec returns only when the drag has ended. Copy is the only action offered, so the result is
    // copy or ignore.
    const Qt::DropAction result = drag->exec(Qt::CopyAction);
    Print(QStringLiteral("Result %1 %2").arg(row.label, ActionName(result)));
}
