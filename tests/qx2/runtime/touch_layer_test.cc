// The stand-in of the board's touch layer: touches corrected by the
// offsets of the calibration file below the test's root.
#include "qx2/runtime/touch_layer.h"

#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Writes a calibration file below a temporary root, loads it and checks where touches land.
// PANEL_ROOT must be set before TouchLayer_Load, and a changed file counts only after another
// load.
TEST(TouchLayer, CorrectsByTheStoredOffsets)
{
    testsupport::TempRoot root;
    const char *was = std::getenv("PANEL_ROOT");
    const std::string before = was ? was : "";
    ::setenv("PANEL_ROOT", root.path().c_str(), 1);
    root.mkdirs("/usr/local/etc");
    struct Case {
        const char *file;
        int x, y, want_x, want_y;
    };
    // The offset slides linearly from A' at point A to B' at point B: (400, 300) lies halfway, so
    // 10 and 20 shrink to 5 and 10, giving (395, 290). Results below 0 are held at 0.
    const Case cases[] = {
        {"A  : 50 50\nB  : 750 550\nA' : 4 -2\nB' : 4 -2\n", 54, 48, 50, 50},
        {"A  : 50 50\nB  : 750 550\nA' : 0 0\nB' : 10 20\n", 750, 550, 740, 530},
        {"A  : 50 50\nB  : 750 550\nA' : 0 0\nB' : 10 20\n", 400, 300, 395, 290},
        {"A  : 50 50\nB  : 750 550\nA' : 0 0\nB' : 0 0\n", 400, 300, 400, 300},
        {"A  : 50 50\nB  : 750 550\nA' : 9 9\nB' : 9 9\n", 3, 3, 0, 0},
        {"not a calibration", 400, 300, 400, 300},
    };
    for (const Case &c : cases) {
        root.write("/usr/local/etc/calibration.cfg", c.file);
        TouchLayer_Load();
        int x = c.x, y = c.y;
        TouchLayer_Correct(&x, &y);
        EXPECT_EQ(x, c.want_x) << c.file;
        EXPECT_EQ(y, c.want_y) << c.file;
    }
    // Loaded offsets outlive this test, so zero offsets are loaded last.
    root.write("/usr/local/etc/calibration.cfg", "A  : 50 50\nB  : 750 550\nA' : 0 0\nB' : 0 0\n");
    TouchLayer_Load();
    if (was)
        ::setenv("PANEL_ROOT", before.c_str(), 1);
    else
        ::unsetenv("PANEL_ROOT");
}

} // namespace
