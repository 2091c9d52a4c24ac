// What the daemon needs of the panel and effects-processor trees now: the
// panel's pending-transfer hooks (no transfer queue exists yet, so none is
// ever pending) and the SRAM setting items.
#include "varnix/menutree/least_panel.h"

#include "common/framing.h"
#include "varnix/core/log.h"
#include "varnix/menutree/least_initread.h"
#include "varnix/menutree/swr_neighbours.h"

#include <array>
#include <cstdlib>
#include <cstring>

// Keeps the panel's SRAM setup bytes and a change header for each mapped setting. The two arrays
// form one address range: offsets below 3968 are system data, and the rest is operation data
// shifted down by 3968. pnl_dec_sramsetupdata_tally() stores incoming bytes and marks the headers
// of the settings they touch, while pnl_sram_header_mode() applies a header mode to the same
// headers; both find them through sram_item(). The transfer hooks have no state: they log and
// return -1, and the two remove functions return 0.
uint32_t MacroEventData_cid = 0;
unsigned char SRAMSetupSysData[3968];
unsigned char SRAMSetupOpeData[12288];

int pnl_remove_all_paneltmb() { return 0; }
int pnl_remove_all_ftrmq() { return 0; }

int pnl_process_filexfer_ready(int)
{
    Log_Output(3, 1501, "pnl_process_filexfer_ready: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_fileupload_ready(unsigned, int)
{
    Log_Output(3, 1501, "pnl_process_fileupload_ready: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_fileupload_block(int, int, const unsigned char *)
{
    Log_Output(3, 1501, "pnl_process_fileupload_block: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_operatedevice_finished(int)
{
    Log_Output(3, 1501, "pnl_process_operatedevice_finished: no PIP_OPERATE_DEVICE available in Paneltmb.");
    return -1;
}
int pnl_process_operatedevice_status(int, int)
{
    Log_Output(3, 1501, "pnl_process_operatedevice_status: no PIP_OPERATE_DEVICE available in Paneltmb.");
    return -1;
}
int pnl_process_filexferviaftp_end(int)
{
    Log_Output(3, 1501, "pnl_process_filexferviaftp_end: no PIP_FILEXFER_VIA_FTP available in Paneltmb.");
    return -1;
}
int effect_dec_timelinecmd_tally(const unsigned char *) { return 0; }

namespace {

// Setting items of the SRAM setup data: byte ranges (absolute offsets in
// the 16,256 bytes) cut into items of `group` bytes.
struct SramRange {
    const char *name;
    // Both ends are inclusive. The length last - first + 1 must be a multiple of group, or the
    // item count loses the remainder and the headers of later rows shift.
    unsigned first;
    unsigned last;
    unsigned group;
};
// Size of the system array, so also the offset of the first operation byte.
constexpr unsigned OPE = 3968;
constexpr SramRange SramItems[] = {
    {"SramSysHostIP", 0, 639, 640},
    {"SramSysFileAutoConvert", 640, 640, 1},
    {"SramSysFM_DataPortDisable", 641, 642, 1},
    {"SramSysNFS_Enable", 643, 643, 1},
    {"SramSysNFS_Server", 644, 660, 17},
    {"SramSysFileLoadLock", 661, 664, 4},
    {"SramOpeScrnSvr", OPE + 0, OPE + 3, 4},
    {"SramOpeImportPath", OPE + 4, OPE + 259, 256},
    {"SramOpeTouchBuzz", OPE + 260, OPE + 260, 1},
    {"SramOpeTlDispPriority", OPE + 261, OPE + 261, 1},
    {"SramOpeErrStatus", OPE + 262, OPE + 262, 1},
    {"SramOpeVersion", OPE + 384, OPE + 399, 16},
    {"SramOpeTlPriority", OPE + 400, OPE + 463, 1},
    {"SramOpeTlRegDisp", OPE + 464, OPE + 527, 1},
    {"SramOpeAutoLoad", OPE + 528, OPE + 528, 1},
    {"SramOpeVK_PairAssign", OPE + 529, OPE + 529, 1},
    {"SramOpeColor_Select", OPE + 530, OPE + 893, 26},
    {"SramOpeFM_DirectRecall", OPE + 894, OPE + 894, 1},
    {"SramOpeGroupName_Select", OPE + 895, OPE + 1144, 25},
    {"SramOpeShortcutName_Select", OPE + 1145, OPE + 7144, 40},
    {"SramOpeKeyCode", OPE + 7145, OPE + 7165, 21},
    {"SramOpeInitial_MenuSet", OPE + 7166, OPE + 7173, 8},
    {"SramOpeUsb_Auto_Scan", OPE + 7174, OPE + 7174, 1},
    {"SramOpeMouseWheelDirection", OPE + 7175, OPE + 7175, 1},
    {"SramOpeMouseSliderControl", OPE + 7176, OPE + 7176, 1},
    {"SramOpeRegNameDisPlay", OPE + 7177, OPE + 7177, 1},
    {"SramOpeUnnecessaryThumb", OPE + 7178, OPE + 7178, 1},
};

// Evaluated at compile time to size SramHeaders. SramOpeColor_Select, for one, covers 364 bytes in
// groups of 26 and adds 14 items.
constexpr int sram_item_count()
{
    int n = 0;
    for (const SramRange &r : SramItems)
        n += static_cast<int>((r.last - r.first + 1) / r.group);
    return n;
}
// Headers lie in the order of SramItems, so inserting a row there moves the index of each item
// behind it.
std::array<MirrorItemHeader, sram_item_count()> SramHeaders{};

// The item holding byte `off`: its header and its last byte; null when the
// byte belongs to no setting.
MirrorItemHeader *sram_item(unsigned off, unsigned *item_last)
{
    int base = 0;
    for (const SramRange &r : SramItems) {
        if (off >= r.first && off <= r.last) {
            // Byte OPE + 560 lies 30 bytes into SramOpeColor_Select: k is 1, the item ends at OPE
            // + 581, and its header is the second one after the row's base.
            unsigned k = (off - r.first) / r.group;
            *item_last = r.first + (k + 1) * r.group - 1;
            return &SramHeaders[static_cast<size_t>(base) + k];
        }
        base += static_cast<int>((r.last - r.first + 1) / r.group);
    }
    return nullptr;
}

} // namespace

const MirrorItemHeader *pnl_sram_item_header(unsigned offset)
{
    unsigned last = 0;
    return sram_item(offset, &last);
}

int pnl_sram_header_mode(int mode, unsigned offset, unsigned size, unsigned char *flags)
{
    // The start must lie no higher than the last mapped byte of its half, 664 or OPE + 7178. A
    // refused start returns 0, the same result as a range that was fully handled.
    if (offset < OPE) {
        if (offset > 664) {
            Log_Output(3, 873, "panel_dec_sramsetupdata: illegal System Data offset [%d].", offset);
            return 0;
        }
    } else if (offset - OPE > 7178) {
        Log_Output(3, 873, "panel_dec_sramsetupdata: illegal Operate Data offset [%d].", offset - OPE);
        return 0;
    }
    unsigned end = offset + size;
    unsigned pos = offset;
    while (pos < end) {
        // Without this jump sram_item() would find no item here and the walk would stop before
        // SramOpeVersion.
        if (pos >= OPE + 263 && pos <= OPE + 383) {
            pos = OPE + 384; // unmapped operation bytes
            continue;
        }
        unsigned last = 0;
        MirrorItemHeader *h = sram_item(pos, &last);
        // A walk that runs off the mapped bytes stops. Offset 660 with size 10 handles the items
        // ending at 660 and 664, stops at 665 and returns 5.
        if (h == nullptr)
            break;
        panel_dec_pnlbhead(mode, reinterpret_cast<unsigned char *>(h), nullptr, flags);
        // Going on behind the item applies the mode once per item, even when the range covers just
        // part of it.
        pos = last + 1;
    }
    return pos < end ? static_cast<int>(end - pos) : 0;
}

int pnl_dec_sramsetupdata_tally(int offset, int size, const void *data)
{
    // The range must lie inside the 16,256 bytes; otherwise nothing is stored or marked.
    if (offset < 0 || size < 0 || offset + size > static_cast<int>(OPE + sizeof SRAMSetupOpeData))
        return -1;
    const auto *src = static_cast<const unsigned char *>(data);
    // A block may cross the boundary: two bytes at offset 3967 set both changed flags and write
    // one byte to each array.
    if (offset < static_cast<int>(OPE) && size > 0)
        IsSramSetupSysDataChanged = 1;
    if (offset + size > static_cast<int>(OPE))
        IsSramSetupOpeDataChanged = 1;
    for (int i = 0; i < size; i++) {
        unsigned o = static_cast<unsigned>(offset + i);
        if (o < OPE)
            SRAMSetupSysData[o] = src[i];
        else
            SRAMSetupOpeData[o - OPE] = src[i];
        unsigned last = 0;
        // Unmapped bytes are stored without a mark. Several bytes of one item repeat the same
        // assignment, so the result doesn't depend on how many of them arrive.
        if (MirrorItemHeader *h = sram_item(o, &last)) {
            h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
            // Restarts the send count from the item's reference count.
            h->needsend = h->refcount;
        }
    }
    return 0;
}
