#include "errors/TRunErrorContext.h"

TRunErrorContext* gRunErrorContext = nullptr;
