// Background transfers of the File pages and the external-disk page, and
// the route lamps of the transfer progress panes: over the data network
// (lamp 2) or over a switcher's frame-memory data port (lamp 3).
#include "qx2/framemem/file.h"

#include "qx2/framemem/file_local.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"

#include <cstring>
#include <initializer_list>

namespace FileXfer {

namespace {

// One bit per File page that may run its transfer in the background.
int bkgdfiletransfer_status = 0;
int bkgdfiletransfer_paneid = 0;
// The external-disk page of the Frame Memory menu.
int bkgdhddtransfer_status = 0;
int bkgdhddtransfer_paneid = 0;

struct PageBit {
    uint32_t page;
    int bit;
};

constexpr PageBit kFilePages[] = {
    {0x71210000, 0},  // File@Effect@Effect 1-99
    {0x71220000, 1},  // File@Effect@User VQE Wipe 101-199
    {0x71230000, 2},  // File@Effect@User VQE Wipe 201-299
    {0x71240000, 3},  // File@Effect@User VQE Wipe 301-399
    {0x71310000, 4},  // File@Snapshot@Snapshot
    {0x71320000, 5},  // File@Snapshot@Wipe Snapshot
    {0x71330000, 6},  // File@Snapshot@VQE Snapshot
    {0x71340000, 7},  // File@Snapshot@Key Snapshot
    {0x71410000, 8},  // File@Shotbox, Macro@Shotbox
    {0x71420000, 9},  // File@Shotbox, Macro@Macro
    {0x71430000, 10}, // File@Shotbox, Macro@Macro Attachment
    {0x71510000, 11}, // File@Frame Memory@Frame Memory
    {0x71620000, 12}, // File@All, External File@Import / Export
};

constexpr PageBit kHddPages[] = {
    {0x25620000, 0}, // Frame Memory external disk
};

// Sub-pages above 0xFF (7151.100) belong to their page.
template <size_t N> int page_bit(const PageBit (&rows)[N], uint32_t page)
{
    page &= ~0xFF00u;
    for (const PageBit &row : rows)
        if (row.page == page)
            return row.bit;
    return -1;
}

int bkgdfiletransfer_getbitfrommenu(uint32_t page) { return page_bit(kFilePages, page); }
int bkgdhddtransfer_getbitfrommenu(uint32_t page) { return page_bit(kHddPages, page); }

int bits_check(int (*getbit)(uint32_t), int status, uint32_t page)
{
    if (page == 0)
        return status != 0;
    int bit = getbit(page);
    return bit >= 0 && ((status >> bit) & 1);
}

int bits_set(int (*getbit)(uint32_t), int *status, uint32_t page, int value)
{
    if (value < 0 || value > 1)
        return -1;
    if (page == 0) {
        // Every register-file page (bits 0 to 11); power-on auto load.
        *status = value ? 0xFFF : 0;
        return 0;
    }
    int bit = getbit(page);
    if (bit < 0)
        return 0;
    if (value)
        *status |= 1 << bit;
    else
        *status &= ~(1 << bit);
    return 0;
}

// The host part of a path: before its last "/", else before its first ":",
// else (bare_host, a path without any ".") the whole path.
bool host_part(const char *path, bool bare_host, char *out, size_t n)
{
    const char *end = std::strrchr(path, '/');
    if (!end)
        end = std::strchr(path, ':');
    if (!end) {
        if (!bare_host || std::strchr(path, '.'))
            return false;
        end = path + std::strlen(path);
    }
    size_t len = static_cast<size_t>(end - path);
    if (len >= n)
        return false;
    std::memcpy(out, path, len);
    out[len] = 0;
    return true;
}

} // namespace

int route_lamp(const char *path, bool bare_host)
{
    return is_still(path) && File_RouteSwitcher(path, bare_host) >= 0 ? 3 : 2;
}

bool is_still(const char *path)
{
    for (const char *ext : {".SFM", ".SF2", ".SFA", ".SF4", ".SFT"})
        if (std::strstr(path, ext))
            return true;
    return false;
}

int bkgd_pane() { return bkgdfiletransfer_paneid; }

void bkgd_reset()
{
    bkgdfiletransfer_status = bkgdfiletransfer_paneid = 0;
    bkgdhddtransfer_status = bkgdhddtransfer_paneid = 0;
}

} // namespace FileXfer

using namespace FileXfer;

int BkgdFileTransfer_Check(uint32_t page) { return bits_check(bkgdfiletransfer_getbitfrommenu, bkgdfiletransfer_status, page); }

int BkgdFileTransfer_Set(uint32_t page, int value)
{
    return bits_set(bkgdfiletransfer_getbitfrommenu, &bkgdfiletransfer_status, page, value);
}

int BkgdFileTransfer_SetPaneID(int pane)
{
    bkgdfiletransfer_paneid = pane;
    return 0;
}

int BkgdFileTransfer_PaneQuit()
{
    if (bkgdfiletransfer_paneid)
        Pane_Quit(bkgdfiletransfer_paneid);
    return 0;
}

int BkgdFileTransfer_ReplacePaneID(int pane)
{
    if (bkgdfiletransfer_paneid == 0)
        return 0;
    for (FileRequest *r = QueueRoot; r; r = r->next)
        if (r->pane == bkgdfiletransfer_paneid)
            r->pane = pane;
    return 0;
}

int BkgdHDDTransfer_Check(uint32_t page) { return bits_check(bkgdhddtransfer_getbitfrommenu, bkgdhddtransfer_status, page); }

int BkgdHDDTransfer_Set(uint32_t page, int value)
{
    return bits_set(bkgdhddtransfer_getbitfrommenu, &bkgdhddtransfer_status, page, value);
}

int BkgdHDDTransfer_SetPaneID(int pane)
{
    bkgdhddtransfer_paneid = pane;
    return 0;
}

int BkgdHDDTransfer_PaneQuit()
{
    if (bkgdhddtransfer_paneid)
        Pane_Quit(bkgdhddtransfer_paneid);
    return 0;
}

int File_SetDefaultRouteLamp(const XferNode *node, int pane)
{
    if (!node)
        return -1;
    int lamp = route_lamp(node->source, false);
    PaneProgress_SetRouteLamp(pane, lamp);
    return lamp;
}

int File_RestoreSetDefaultRouteLamp(const XferNode *node, int pane)
{
    if (!node)
        return -1;
    int lamp = route_lamp(node->source, true);
    PaneProgress_RestoreSetRouteLamp(pane, lamp);
    return lamp;
}

int File_RouteSwitcher(const char *path, int bare_host)
{
    if (!path)
        return -1;
    char host[128];
    if (!host_part(path, bare_host != 0, host, sizeof host) || !std::strstr(host, "SWR"))
        return -1;
    const char *unit = std::strrchr(host, 'D');
    if (!unit)
        return -1;
    for (int i = 0; i < SYS_SwrMax && i < 8; i++) {
        const char *d = std::strrchr(DEV_Swr[i].hostname, 'D');
        if (!d || std::strcmp(d + 1, unit + 1) != 0)
            continue;
        // The data-port settings exist for the first two switchers only.
        if (i < 2 && GL_FMDataPortStatus[i] == 1 && (GL_FMDataPortDisable[i] & 0x7F) != 0)
            return i;
        return -1;
    }
    return -1;
}
