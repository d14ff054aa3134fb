// The drag source's window: one row per labelled list of files. Pressing a row starts a drag
// (QDrag) carrying the row's files as a text/uri-list, offered for copying. The window reports
// on standard output: "Row H V LABEL" per row (global centre) and "Ready" once it is on screen,
// "Drag LABEL" when a drag starts, "Action ACTION" when the target under the mouse answers
// differently, and "Result LABEL ACTION" when the drag ends (copy: the target took the drop,
// ignore: it was refused or fell on no target).
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class DragSourceWindow : public QWidget {
public:
    struct Row {
        QString label;
        QStringList paths;
    };

    static constexpr int kRowHeight = 40;

    explicit DragSourceWindow(QList<Row> rows);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect RowRect(int index) const;
    void ReportPlaces();

    QList<Row> fRows;
    bool fReported = false;
};
