// A text buffer whose block comes from temporary memory. On this platform temporary memory is
// ordinary memory, so it behaves exactly as TTextBuffer; the activity log derives from it.
#pragma once

#include "text/TTextBuffer.h"

class TTextBufferUsingTempMem : public TTextBuffer {
public:
    void Init() override;
};
