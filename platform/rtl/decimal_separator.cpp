#include "platform/rtl/decimal_separator.h"

char DecimalSeparator = '.';
