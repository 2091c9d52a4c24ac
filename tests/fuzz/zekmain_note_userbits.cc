// Fuzz target: the readers of an edit note's first line, the user bits after
// "==US " and the recording pause. The first input byte is the note's row
// count; the rest fills the note's lines from the first (any bytes, no
// terminating zero needed). The note lives in a heap copy of the DM of its
// own size so that a read past the record is caught. Whatever the reader
// returns is checked against the line as written.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_note.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    std::unique_ptr<DM_DATA> dm(new DM_DATA);
    std::memset(dm.get(), 0, sizeof(DM_DATA));
    dm->note.row_cnt = data[0];
    const size_t n = size - 1 < sizeof dm->note.data ? size - 1 : sizeof dm->note.data;
    std::memcpy(dm->note.data, data + 1, n);

    uint32_t ub = 0;
    const int got = keycode_note_get_ub(dm.get(), &ub);
    const uint8_t *line = dm->note.data[0];
    const bool has_line = dm->note.row_cnt != 0;
    const bool marked = has_line && std::memcmp(line, "==US ", 5) == 0;
    if (got != (marked ? 1 : 0))
        std::abort();
    if (marked) {
        // The eight characters with every one that is no hexadecimal digit
        // read as 0.
        char text[9] = {};
        for (int i = 0; i < 8; ++i)
            text[i] = std::isxdigit(line[5 + i]) ? char(line[5 + i]) : '0';
        if (uint32_t(std::strtoul(text, nullptr, 16)) != ub)
            std::abort();
    }
    const int pause = keycode_note_chk_pause(dm.get());
    if (pause != ((has_line && std::memcmp(line, "PAUSE", 5) == 0) ? 1 : 0))
        std::abort();
    return 0;
}
