// A modal manual dialog whose zoom box works as a document window's does.
#pragma once

#include "windows/TModalManualDialog.h"

class TZoomableModalManualDialog : public TModalManualDialog {
public:
    void Zoom(Point global, WindowPartCode part) override;
};
