// The user-page file reader: fuzzed file bytes through the parser and
// through a group file below a board root of our own, then every slot's
// name drawn as a caption ("|" a line break) into a software screen. Every
// name must end within its 18 bytes; nothing may be read past the input.
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/settings.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root({"/mnt/data/TopMenu"});
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    GL_IsRamDisk = 0;
    return root;
}

void check_and_draw(const UserPageSlot *slots)
{
    for (int i = 0; i < 28; i++) {
        const UserPageSlot &s = slots[i];
        if (!std::memchr(s.name, 0, sizeof s.name))
            std::abort();
        char cap[18];
        std::memcpy(cap, s.name, sizeof cap);
        for (char &c : cap)
            if (c == '|')
                c = '\n';
        int x = 17 + (i % 4) * 54, y = 17 + (i / 4) * 59;
        TDL_GetSymbolSize(cap, 3);
        TDL_Symbol(x, y, cap, 3, 0xFFFFFF);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    // The parser on the bytes themselves (a copy of exactly that size, so
    // a read past the input is seen).
    std::vector<uint8_t> copy(data, data + size);
    UserPageSlot slots[28];
    std::memset(slots, 0x7C, sizeof slots); // '|' everywhere, no end
    int r = top_menu_file_parse(copy.data(), copy.size(), slots);
    if ((r == 0) != (size == kUserPageFileSize))
        std::abort();
    if (r == 0)
        check_and_draw(slots);

    // The same bytes as group 2's file, read back.
    FILE *f = std::fopen((root + "/mnt/data/TopMenu/user_date2.usa").c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    UserPageSlot loaded[28];
    std::memset(loaded, 0, sizeof loaded);
    top_menu_file_load(2, loaded);
    check_and_draw(loaded);
    if (size == kUserPageFileSize) {
        // A re-save gives the bytes with each name ended and zero-filled.
        if (top_menu_file_save(2, loaded) != 0)
            std::abort();
        // Bytes after a name's end are not kept: slots compare by their
        // page, colours and name text.
        UserPageSlot again[28];
        std::memset(again, 0, sizeof again);
        top_menu_file_load(2, again);
        for (int i = 0; i < 28; i++)
            if (again[i].page != loaded[i].page || again[i].button_colour != loaded[i].button_colour ||
                again[i].char_colour != loaded[i].char_colour || std::strcmp(again[i].name, loaded[i].name) != 0)
                std::abort();
    }
    return 0;
}
