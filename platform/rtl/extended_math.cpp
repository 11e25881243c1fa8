#include "platform/rtl/extended_math.h"

#include "platform/rtl/exceptions.h"

void RaiseOverflow() { throw EOverflow(); }
