#include "errors/TRunLogContext.h"

TRunLogContext* gRunLogContext = nullptr;
