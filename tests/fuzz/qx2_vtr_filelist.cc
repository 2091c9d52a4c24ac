// The DDR/VTR file notices: each input line is read as the value of a
// Notice Info, and the lines go to the File List page's procedure as
// notifications (port assignments, device types, notices, completions and
// the page's buttons, see run_line). A notice is refused or makes a record
// whose texts stay terminated, whose name holds no line end (commas stay)
// and whose update names a month of the table; no group ever holds more
// than 5120 records.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_record(const ddrfile::DdrFileRecord &r)
{
    check(terminated(r.row, sizeof r.row) && terminated(r.name, sizeof r.name));
    check(terminated(r.length, sizeof r.length) && terminated(r.update, sizeof r.update));
    check(terminated(r.sortkey, sizeof r.sortkey));
    // A name may hold commas (the notice keeps them); never a line end.
    check(!std::strpbrk(r.name, "\r\n"));
    check(r.update[0] == 0 || std::strlen(r.update) == 17);
    check(r.sortkey[0] == 0 || std::strlen(r.sortkey) == 16);
}

void one_line(const std::string &line)
{
    ddrfile::DdrNotice n;
    if (ddrfile::ddrvtr_parse_info(line.c_str(), &n) == 0) {
        check(n.total >= 0 && n.total <= ddrfile::kMaxFiles);
        ddrfile::DdrFileRecord r;
        std::memset(&r, 0x5A, sizeof r);
        ddrfile::ddrvtr_make_record(n, 1, &r);
        check_record(r);
    }
    qx2fuzz::run_line(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        qx2fuzz::make_root();
        qx2fuzz::open_screen(false);
        Log_SetLevel(9);
        ready = true;
    }
    // The records go first; the page built again forgets their texts.
    ddrfile::reset();
    CreatePage(0x00110000);
    CreatePage(0x53330000);
    qx2fuzz::for_each_line(data, size, 0, [](const std::string &line) {
        one_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    });
    for (int g = 0; g < ddrfile::kGroups; g++) {
        check(ddrfile::group_stored(g) <= ddrfile::kMaxFiles);
        for (int i = 0; i < ddrfile::group_stored(g); i++)
            if (const ddrfile::DdrFileRecord *r = ddrfile::record(g, i))
                check_record(*r);
    }
    CreatePage(0x00110000);
    Net_Reset();
    return 0;
}
