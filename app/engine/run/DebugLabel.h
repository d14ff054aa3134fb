// Every engine operation writes its name to the debug log on entry, when a debug log exists.
#pragma once

void DebugLabel(const char* label);
