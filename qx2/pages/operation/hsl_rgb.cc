// Empty form of the HSL to RGB conversion: black, reported illegal. It is
// replaced by the real conversion.
#include "qx2/pages/operation/operation.h"

int HSLtoRGB(int, uint32_t *rgb, double, double, double)
{
    *rgb = 0;
    return -1;
}
