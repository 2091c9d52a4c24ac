// The menu-macro work-file reader on arbitrary file contents: what it read
// is checked for consistent events, every line is read back in both forms,
// and the register is written out again.
#include "qx2/pages/menumacro/menumacro.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!in)
        return 0;
    const char *name = size % 3 == 0 ? "GIVEN" : "";
    mm_hdd_bk2register_file(in, 0, name);
    std::fclose(in);
    const MenuMacroRegister &r = reg_data[0];
    if (std::strlen(r.name) > 8)
        std::abort();
    char line[MM_LINE_MAX + 1];
    for (const MenuMacroEvent *e = r.events; e; e = e->next) {
        // The lines of the text fill exactly its length.
        size_t used = 0;
        for (int i = 0; i < e->count; i++) {
            if (!e->text || used >= e->length)
                std::abort();
            used += std::strlen(e->text + used) + 1;
        }
        if (used != e->length)
            std::abort();
        for (int i = 1; i <= e->count; i++) {
            if (mm_event_get(0, i, e->text, line, 0, sizeof line) > MM_LINE_MAX)
                std::abort();
            mm_event_get(1, i, e->text, line, i % 7, sizeof line);
        }
    }
    char *out = nullptr;
    size_t out_size = 0;
    FILE *w = open_memstream(&out, &out_size);
    if (w) {
        mm_register2hdd_bk_file(w, 0);
        std::fclose(w);
    }
    std::free(out);
    mm_register_clear(0);
    return 0;
}
