// Small form of the edit console's reel-name rule (see the header).
#include "zekmain/init_console/least_asgn_needs.h"

#include <cstring>

#include "zekmain/key_common/scrpad.h"

void keycode_dmmod_reel_make_reel_name(char *name)
{
    if (name == nullptr)
        return;
    char line[TXTPAD_LINE_SIZE] = {};
    txtpad_get_data(0, line);
    line[TXTPAD_LINE_SIZE - 1] = 0;
    std::memset(name, 0, REEL_NAME_BUF_SIZE);
    const size_t len = strnlen(line, REEL_NAME_BUF_SIZE - 1);
    std::memcpy(name, line, len);
    if (len == 0 || len > 3)
        return;
    bool digits = true;
    for (size_t i = 0; i < len; ++i)
        digits = digits && name[i] >= '0' && name[i] <= '9';
    char out[5] = "____";
    if (digits) {
        std::memset(out, '0', 4);
        std::memcpy(out + 4 - len, name, len);
    } else {
        std::memcpy(out, name, len);
    }
    std::memcpy(name, out, 5);
}
