// mldrag-source: starts real drags of files from a program of its own, for the X tests.
//   mldrag-source X Y WIDTH LABEL=PATH[,PATH...]...
// shows a window with its top-left corner at (X, Y) (global) and one row per LABEL; pressing
// a row drags its files. What it reports is described in DragSourceWindow.h.
#include "DragSourceWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: mldrag-source X Y WIDTH LABEL=PATH[,PATH...]...\n");
        return 2;
    }
    bool ok[3] = {};
    const int x = arguments[0].toInt(&ok[0]);
    const int y = arguments[1].toInt(&ok[1]);
    const int width = arguments[2].toInt(&ok[2]);
    QList<DragSourceWindow::Row> rows;
    for (const QString& argument : arguments.mid(3)) {
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            std::fprintf(stderr, "mldrag-source: not LABEL=PATH: %s\n", qPrintable(argument));
            return 2;
        }
        rows.append({argument.left(equals), argument.mid(equals + 1).split(QLatin1Char(','))});
    }
    if (!ok[0] || !ok[1] || !ok[2] || width <= 0) {
        std::fprintf(stderr, "mldrag-source: X, Y and WIDTH must be numbers\n");
        return 2;
    }
    DragSourceWindow window(rows);
    window.setGeometry(x, y, width, int(rows.size()) * DragSourceWindow::kRowHeight);
    window.show();
    return app.exec();
}
