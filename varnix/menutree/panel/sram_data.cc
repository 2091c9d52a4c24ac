// The panel's SRAM setup data: the system and operation images, the block
// flags, the setting items with their mirror headers, the whole-record
// reads and writes and the panel's start-up bytes. The walks, the images
// built from the items and the write-backs take nothing yet.
#include "varnix/menutree/panel/sram.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"

#include <array>
#include <cstring>

unsigned char SRAMSetupSysData[SRAM_SYS_SIZE];
unsigned char SRAMSetupOpeData[SRAM_OPE_SIZE];
int32_t IsSramSetupSysDataChanged[SRAM_SYS_BLOCKS];
int32_t IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS];

namespace {

// Setting items of the SRAM setup data: byte ranges (absolute offsets in
// the 16,256 bytes) cut into items of `group` bytes.
struct SramRange {
    const char *name;
    unsigned first;
    unsigned last;
    unsigned group;
};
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

constexpr int sram_item_count()
{
    int n = 0;
    for (const SramRange &r : SramItems)
        n += static_cast<int>((r.last - r.first + 1) / r.group);
    return n;
}
std::array<MirrorItemHeader, sram_item_count()> SramHeaders{};

// The item holding byte `off`: its header and its last byte; null when the
// byte belongs to no setting.
MirrorItemHeader *sram_item(unsigned off, unsigned *item_last)
{
    int base = 0;
    for (const SramRange &r : SramItems) {
        if (off >= r.first && off <= r.last) {
            unsigned k = (off - r.first) / r.group;
            *item_last = r.first + (k + 1) * r.group - 1;
            return &SramHeaders[static_cast<size_t>(base) + k];
        }
        base += static_cast<int>((r.last - r.first + 1) / r.group);
    }
    return nullptr;
}

constexpr int SRAM_CHUNK = 1024;

bool read_verb(int cmdid) { return cmdid >= CMDID_ADD && cmdid <= CMDID_INITREAD && cmdid != CMDID_PUT &&
                                   cmdid != CMDID_SET && cmdid != CMDID_ASSIGN && cmdid != CMDID_UNKNOWN &&
                                   cmdid != CMDID_FIRSTREF && cmdid != CMDID_LASTREF; }
bool write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// A panel message: group, command and up to 16 bytes behind it.
int pnl_msg(CmdData **list, uint16_t group, const uint8_t *tail, int n)
{
    uint8_t msg[32] = {0x00, CLASS_PANEL};
    put_be16(msg + 2, static_cast<uint16_t>(2 + n));
    put_be16(msg + 4, group);
    if (n > 0)
        memcpy(msg + 6, tail, static_cast<size_t>(n));
    return cmddata_append(list, msg, 6 + n) ? 0 : -1;
}

int pnl_query(CmdData **list, uint16_t group, uint16_t cmd, const uint8_t *index, int n)
{
    uint8_t tail[18];
    put_be16(tail, cmd);
    if (n > 0)
        memcpy(tail + 2, index, static_cast<size_t>(n));
    return pnl_msg(list, group, tail, 2 + n);
}

// Reads a panel item into answer; the access result.
int pnl_read_item(uint16_t group, uint16_t cmd, const uint8_t *index, int n, unsigned char *answer, int room)
{
    memset(answer, 0, static_cast<size_t>(room));
    answer[0] = 0;
    answer[1] = CLASS_PANEL;
    put_be16(answer + 2, static_cast<uint16_t>(4 + n + 8));
    put_be16(answer + 4, group);
    put_be16(answer + 6, cmd);
    if (n > 0)
        memcpy(answer + 8, index, static_cast<size_t>(n));
    return panel_bridgefunc_bufaccess(RD_DATA, answer);
}

// The SRAM set-up data: a read of [offset][size], or a write of the
// daemon's copy of it in pieces.
int sram_enc(ClientCmdData_t *r, CmdData **list, unsigned first, unsigned size, const unsigned char *copy)
{
    if (r == nullptr)
        return -1;
    if (write_verb(r->cmdid)) {
        for (unsigned off = 0; off < size; off += SRAM_CHUNK) {
            unsigned n = size - off < SRAM_CHUNK ? size - off : SRAM_CHUNK;
            static uint8_t msg[16 + SRAM_CHUNK];
            msg[0] = 0;
            msg[1] = CLASS_PANEL;
            put_be16(msg + 2, static_cast<uint16_t>(8 + n));
            put_be16(msg + 4, PNL_GRP_MENUOPE);
            put_be16(msg + 6, 0x8000);
            put_be16(msg + 8, static_cast<uint16_t>(first + off));
            put_be16(msg + 10, static_cast<uint16_t>(n));
            memcpy(msg + 12, copy + off, n);
            if (cmddata_append(list, msg, static_cast<int>(12 + n)) == nullptr)
                return -1;
        }
        return 0;
    }
    if (!read_verb(r->cmdid))
        return -1;
    uint8_t idx[4];
    put_be16(idx, static_cast<uint16_t>(first));
    put_be16(idx + 2, static_cast<uint16_t>(size));
    return pnl_query(list, PNL_GRP_MENUOPE, 0x0000, idx, 4);
}

} // namespace

const MirrorItemHeader *pnl_sram_item_header(unsigned offset)
{
    unsigned last = 0;
    return sram_item(offset, &last);
}

int pnl_sram_header_mode(int mode, unsigned offset, unsigned size, unsigned char *flags)
{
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
        if (pos >= OPE + 263 && pos <= OPE + 383) {
            pos = OPE + 384; // unmapped operation bytes
            continue;
        }
        unsigned last = 0;
        MirrorItemHeader *h = sram_item(pos, &last);
        if (h == nullptr)
            break;
        panel_dec_pnlbhead(mode, reinterpret_cast<unsigned char *>(h), nullptr, flags);
        pos = last + 1;
    }
    return pos < end ? static_cast<int>(end - pos) : 0;
}

int pnl_dec_sramsetupdata_tally(int offset, int size, const void *data)
{
    if (offset < 0 || size < 0 || offset + size > static_cast<int>(OPE + sizeof SRAMSetupOpeData))
        return -1;
    const auto *src = static_cast<const unsigned char *>(data);
    for (int i = 0; i < size; i++) {
        unsigned o = static_cast<unsigned>(offset + i);
        if (o < OPE) {
            SRAMSetupSysData[o] = src[i];
            IsSramSetupSysDataChanged[o / SRAM_BLOCK] = 1;
        } else {
            SRAMSetupOpeData[o - OPE] = src[i];
            IsSramSetupOpeDataChanged[(o - OPE) / SRAM_BLOCK] = 1;
        }
        unsigned last = 0;
        if (MirrorItemHeader *h = sram_item(o, &last)) {
            h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
            h->needsend = h->refcount;
        }
    }
    return 0;
}

int pnl_enc_sramsetupdata_ope(ClientCmdData_t *r, CmdData **list)
{
    return sram_enc(r, list, SRAM_OPE_OFFSET, sizeof SRAMSetupOpeData, SRAMSetupOpeData);
}

int pnl_enc_sramsetupdata_sys(ClientCmdData_t *r, CmdData **list)
{
    return sram_enc(r, list, 0, sizeof SRAMSetupSysData, SRAMSetupSysData);
}

int pnl_read_resumemode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0001, nullptr, 0, a, sizeof a) < 0)
        return 0;
    return a[8];
}

int pnl_read_startupmode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0002, nullptr, 0, a, sizeof a) < 0)
        return 0;
    return a[8];
}

// Sends the daemon's SRAM operation data back to the panel; 0.
int pnl_update_sramopedata()
{
    ClientCmdData_t r{};
    r.cmdid = CMDID_PUT;
    CmdData *list = nullptr;
    if (sram_enc(&r, &list, SRAM_OPE_OFFSET, sizeof SRAMSetupOpeData, SRAMSetupOpeData) == 0)
        for (CmdData *n = list; n != nullptr; n = n->next) {
            static unsigned char block[2 + CMDDATA_SIZE];
            put_be16(block, n->length);
            memcpy(block + 2, n->data, n->length);
            add_to_sendqueue(n->length + 2, block, SENDQUE_MODE_NORMAL);
        }
    cmddata_free(&list);
    return 0;
}

int pnl_create_init_data_sys() { return -1; }
int pnl_create_send_data_sys() { return -1; }
int pnl_create_init_data_ope() { return -1; }
int pnl_create_send_data_ope() { return -1; }
int pnl_set_sramsysdata(int, int) { return 0; }
int pnl_set_sramopedata(int, int) { return 0; }
int pnl_update_sramsysdata(int) { return 0; }
int pnl_update_sramopeversion() { return 0; }
int pnl_update_file_autoconvert() { return 0; }
int pnl_update_fm_dataport_disable(int) { return 0; }
int pnl_update_nfs_enable() { return 0; }
int pnl_update_nfs_server() { return 0; }
int pnl_update_file_load_lock() { return 0; }

void pnl_sram_init()
{
    memset(SRAMSetupSysData, 0, sizeof SRAMSetupSysData);
    memset(SRAMSetupOpeData, 0, sizeof SRAMSetupOpeData);
    memset(IsSramSetupSysDataChanged, 0, sizeof IsSramSetupSysDataChanged);
    memset(IsSramSetupOpeDataChanged, 0, sizeof IsSramSetupOpeDataChanged);
    for (MirrorItemHeader &h : SramHeaders)
        h = MirrorItemHeader{};
}
