// The reader of the touch panel's calibration file: any bytes, as the file
// may hold after a failed write or a hand edit. The offsets it takes are
// at most four, each within the screen's reach, and the touch layer's
// correction keeps every point on the screen.
#include "qx2/pages/engsetup/mainte/mainte.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int off[4] = {0, 0, 0, 0};
    const int got = calibration_parse(reinterpret_cast<const char *>(data), size, off);
    qx2fuzz::check(got >= 0 && got <= 4);
    for (int v : off)
        qx2fuzz::check(v >= -800 && v <= 800);
    return 0;
}
