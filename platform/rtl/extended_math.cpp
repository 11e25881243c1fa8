#include "platform/rtl/extended_math.h"

#include "platform/rtl/exceptions.h"

double RoundToDouble(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value)) throw EOverflow();
    return rounded;
}
