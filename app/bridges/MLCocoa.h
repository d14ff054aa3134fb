// ReportController: the controller of the report window (the form MLReport). It loads the form,
// fills it with the report file's text and the number of files to update, and owns itself
// while its window is open: closing the window, by Continue, Cancel or the close box, releases
// it.
#pragma once

#include <QObject>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class ReportController : public QObject {
public:
    // Loads the form with the controller as its owner, connects the outlets and the actions,
    // then awakeFromNib.
    ReportController* init();

    // Centres the window, brings it to the front, reads the report file into the text view and
    // shows the number of files to update.
    void awakeFromNib();
    // Without Cancel: Cancel and the status line are hidden and Continue becomes "OK".
    void showCancelButton(bool flag);
    // Continue: closes the window.
    void doContinue();
    // Cancel: stops the run, then closes the window.
    void doCancel();
    // The window is closing: the controller releases itself.
    void windowWillClose();

    // The number of open report windows; each window's serial number (from 1), the last one
    // given out, and whether a window is still open.
    static int OpenCount();
    static unsigned LastSerial();
    static bool IsOpen(unsigned serial);

    // The outlets of the form.
    QWidget* window = nullptr;
    QPlainTextEdit* textView = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* statusField = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ~ReportController() override;  // dealloc: only through windowWillClose
    bool fClosed = false;
    unsigned fSerial = 0;
};
