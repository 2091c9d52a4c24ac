// The tab bar of the key-frame menu, shown by every key-frame page, and the
// number reader the pages share.
#include "qx2/pages/keyframe/keyframe.h"

#include <cstdlib>
#include <cstring>

const TabDef hf_kf[] = {
    {1, "Time Line", 0x61110000, {}},
    {3, "Path", 0x61130000, {}},
    {4, "VQE User\nPGM", 0x61140000, {}},
    {5, "Timeline\nAssign", 0x61150000, {}},
    {7, "Region\nSelect", 0x61170000, {}},
    {0, nullptr, 0, {}},
};

int kf_decimal(const char *s)
{
    if (!s || !*s || std::strlen(s) > 9)
        return -1;
    for (const char *c = s; *c; c++)
        if (*c < '0' || *c > '9')
            return -1;
    return std::atoi(s);
}
