/*
 * Brings back TWindow's zoom, which TManualDialog turns off, by calling past the override.
 */
#include "windows/TZoomableModalManualDialog.h"

void TZoomableModalManualDialog::Zoom(Point global, WindowPartCode part)
{
    TWindow::Zoom(global, part);
}
