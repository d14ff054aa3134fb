// Connects the shell's set-window calls to the backup-set main window (TMirrorlaneWindow), and
// keeps the Window menu's list in step with the windows that open and close.
#pragma once

class TWindow;

// Installed at start-up.
void InstallMainWindowCalls();
// Every backup-set window tells the Window menu when it goes away.
void SetWindowClosing(TWindow* window);
