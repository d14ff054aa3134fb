// The demonstration's QuickDraw preview: shapes, text and theme frames drawn into a window.
#pragma once

#include "platform/Windows.h"

void DrawQuickDrawPreview(WindowRef window);
