// The panel's SRAM setup data: the two images, their block flags and the
// setting items, the item headers the mirror's header modes act on, the
// hook every SRAM report of the panel passes, the whole-record reads and
// writes, the panel's start-up bytes and the write-backs.
#include "varnix/menutree/panel/sram.h"

#include "common/framing.h"
#include "common/panel_env.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/panel/sram_local.h"
#include "varnix/menutree/swr_system_reads.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

unsigned char SRAMSetupSysData[SRAM_SYS_SIZE];
unsigned char SRAMSetupOpeData[SRAM_OPE_SIZE];
int32_t IsSramSetupSysDataChanged[SRAM_SYS_BLOCKS];
int32_t IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS];

SramHostItem SramSysHostIP;
SramByteItem SramSysFileAutoConvert;
SramByteItem SramSysFM_DataPortDisable[2];
SramByteItem SramSysNFS_Enable;
SramTextItem<17> SramSysNFS_Server;
SramLockItem SramSysFileLoadLock;

SramInt32Item SramOpeScrnSvr;
SramTextItem<256> SramOpeImportPath;
SramByteItem SramOpeTouchBuzz;
SramByteItem SramOpeTlDispPriority;
SramByteItem SramOpeErrStatus;
SramTextItem<16> SramOpeVersion;
SramByteItem SramOpeTlPriority[SRAM_REGIONS];
SramByteItem SramOpeTlRegDisp[SRAM_REGIONS];
SramByteItem SramOpeAutoLoad;
SramByteItem SramOpeVK_PairAssign;
SramTextItem<26> SramOpeColor_Select[SRAM_COLOR_SLOTS];
SramByteItem SramOpeFM_DirectRecall;
SramTextItem<25> SramOpeGroupName_Select[SRAM_GROUPS];
SramTextItem<40> SramOpeShortcutName_Select[SRAM_GROUPS][SRAM_SHORTCUTS];
SramTextItem<21> SramOpeKeyCode;
SramTextItem<8> SramOpeInitial_MenuSet;
SramByteItem SramOpeUsb_Auto_Scan;
SramByteItem SramOpeMouseWheelDirection;
SramByteItem SramOpeMouseSliderControl;
SramByteItem SramOpeRegNameDisPlay;
SramByteItem SramOpeUnnecessaryThumb;

namespace {

using namespace sramlocal;

// The items of the two records by SRAM byte range: the range is cut into
// items of `group` bytes, the k-th of them the k-th element (stride bytes
// apart) from `first`.
struct ItemRange {
    const char *name;
    unsigned first;
    unsigned last;
    unsigned group;
    MirrorItemHeader *head;
    unsigned stride;
};
constexpr unsigned OPE = SRAM_OPE_OFFSET;
const ItemRange SramItems[] = {
    {"SramSysHostIP", 0, 639, 640, &SramSysHostIP.h, sizeof(SramHostItem)},
    {"SramSysFileAutoConvert", 640, 640, 1, &SramSysFileAutoConvert.h, sizeof(SramByteItem)},
    {"SramSysFM_DataPortDisable", 641, 642, 1, &SramSysFM_DataPortDisable[0].h, sizeof(SramByteItem)},
    {"SramSysNFS_Enable", 643, 643, 1, &SramSysNFS_Enable.h, sizeof(SramByteItem)},
    {"SramSysNFS_Server", 644, 660, 17, &SramSysNFS_Server.h, sizeof(SramTextItem<17>)},
    {"SramSysFileLoadLock", 661, 664, 4, &SramSysFileLoadLock.h, sizeof(SramLockItem)},
    {"SramOpeScrnSvr", OPE + 0, OPE + 3, 4, &SramOpeScrnSvr.h, sizeof(SramInt32Item)},
    {"SramOpeImportPath", OPE + 4, OPE + 259, 256, &SramOpeImportPath.h, sizeof(SramTextItem<256>)},
    {"SramOpeTouchBuzz", OPE + 260, OPE + 260, 1, &SramOpeTouchBuzz.h, sizeof(SramByteItem)},
    {"SramOpeTlDispPriority", OPE + 261, OPE + 261, 1, &SramOpeTlDispPriority.h, sizeof(SramByteItem)},
    {"SramOpeErrStatus", OPE + 262, OPE + 262, 1, &SramOpeErrStatus.h, sizeof(SramByteItem)},
    {"SramOpeVersion", OPE + 384, OPE + 399, 16, &SramOpeVersion.h, sizeof(SramTextItem<16>)},
    {"SramOpeTlPriority", OPE + 400, OPE + 463, 1, &SramOpeTlPriority[0].h, sizeof(SramByteItem)},
    {"SramOpeTlRegDisp", OPE + 464, OPE + 527, 1, &SramOpeTlRegDisp[0].h, sizeof(SramByteItem)},
    {"SramOpeAutoLoad", OPE + 528, OPE + 528, 1, &SramOpeAutoLoad.h, sizeof(SramByteItem)},
    {"SramOpeVK_PairAssign", OPE + 529, OPE + 529, 1, &SramOpeVK_PairAssign.h, sizeof(SramByteItem)},
    {"SramOpeColor_Select", OPE + 530, OPE + 893, 26, &SramOpeColor_Select[0].h, sizeof(SramTextItem<26>)},
    {"SramOpeFM_DirectRecall", OPE + 894, OPE + 894, 1, &SramOpeFM_DirectRecall.h, sizeof(SramByteItem)},
    {"SramOpeGroupName_Select", OPE + 895, OPE + 1144, 25, &SramOpeGroupName_Select[0].h, sizeof(SramTextItem<25>)},
    {"SramOpeShortcutName_Select", OPE + 1145, OPE + 7144, 40, &SramOpeShortcutName_Select[0][0].h,
     sizeof(SramTextItem<40>)},
    {"SramOpeKeyCode", OPE + 7145, OPE + 7165, 21, &SramOpeKeyCode.h, sizeof(SramTextItem<21>)},
    {"SramOpeInitial_MenuSet", OPE + 7166, OPE + 7173, 8, &SramOpeInitial_MenuSet.h, sizeof(SramTextItem<8>)},
    {"SramOpeUsb_Auto_Scan", OPE + 7174, OPE + 7174, 1, &SramOpeUsb_Auto_Scan.h, sizeof(SramByteItem)},
    {"SramOpeMouseWheelDirection", OPE + 7175, OPE + 7175, 1, &SramOpeMouseWheelDirection.h, sizeof(SramByteItem)},
    {"SramOpeMouseSliderControl", OPE + 7176, OPE + 7176, 1, &SramOpeMouseSliderControl.h, sizeof(SramByteItem)},
    {"SramOpeRegNameDisPlay", OPE + 7177, OPE + 7177, 1, &SramOpeRegNameDisPlay.h, sizeof(SramByteItem)},
    {"SramOpeUnnecessaryThumb", OPE + 7178, OPE + 7178, 1, &SramOpeUnnecessaryThumb.h, sizeof(SramByteItem)},
};

// The item holding SRAM byte off: its header and its last byte; null when
// the byte belongs to no setting.
MirrorItemHeader *sram_item(unsigned off, unsigned *item_last)
{
    for (const ItemRange &r : SramItems) {
        if (off < r.first || off > r.last)
            continue;
        unsigned k = (off - r.first) / r.group;
        *item_last = r.first + (k + 1) * r.group - 1;
        return reinterpret_cast<MirrorItemHeader *>(reinterpret_cast<unsigned char *>(r.head) + k * r.stride);
    }
    return nullptr;
}

void set_block_flags(int32_t *flags, int first, int size)
{
    for (int b = first / SRAM_BLOCK; b <= (first + size - 1) / SRAM_BLOCK; b++)
        flags[b] = 1;
}

// Reads a panel item into answer; the access result.
int pnl_read_item(uint16_t group, uint16_t cmd, unsigned char *answer, int room)
{
    memset(answer, 0, static_cast<size_t>(room));
    answer[0] = HOST_PANEL;
    answer[1] = CLASS_PANEL;
    put_be16(answer + 2, static_cast<uint16_t>(4 + 8));
    put_be16(answer + 4, group);
    put_be16(answer + 6, cmd);
    return panel_bridgefunc_bufaccess(RD_DATA, answer);
}

// A whole record: one read request per block, or the image (current or
// default) written block by block straight onto the panel's queue.
int whole_record(const char *who, ClientCmdData_t *r, CmdData **list, bool sys)
{
    if (r == nullptr || list == nullptr)
        return -1;
    const int first = sys ? 0 : SRAM_OPE_OFFSET;
    const int blocks = sys ? SRAM_SYS_BLOCKS : SRAM_OPE_BLOCKS;
    if (read_verb(r->cmdid)) {
        for (int i = 0; i < blocks; i++)
            if (!append_read(r, list, first + SRAM_BLOCK * i, SRAM_BLOCK))
                return -1;
        return 0;
    }
    if (!write_verb(r->cmdid) || r->cmdargp == nullptr)
        return -1;
    if (sys) {
        if (r->num_arg1 != 0) {
            // Without the hosts work file the current image has no host
            // list: writing it would wipe the panel's.
            if (pnl_create_send_data_sys() < 0) {
                Log_Output(3, LOGMOD_SRAM_DATA, "%s: current system image not built, nothing written.", who);
                return -1;
            }
        } else {
            pnl_create_init_data_sys();
        }
    } else if (r->num_arg1 != 0) {
        pnl_create_send_data_ope();
    } else {
        pnl_create_init_data_ope();
    }
    const unsigned char *image = sys ? SRAMSetupSysData : SRAMSetupOpeData;
    for (int i = 0; i < blocks; i++) {
        CmdData *node = nullptr;
        if (!append_write(r, &node, first + SRAM_BLOCK * i, SRAM_BLOCK, image + SRAM_BLOCK * i)) {
            cmddata_free(&node);
            return -1;
        }
        unsigned char frame[2 + CMDDATA_SIZE];
        put_be16(frame, node->length);
        memcpy(frame + 2, node->data, node->length);
        add_to_sendqueue(node->length + 2, frame, SENDQUE_MODE_NORMAL);
        cmddata_free(&node);
    }
    cmddata_free(list);
    return 0;
}

// A command of this daemon's own on the SRAM setup data (pid 4, aid 18).
int own_command(int cmdid, EncFunc enc, int num_arg1, const char *value)
{
    ClientCmdData_t rec{};
    CmdString_t row{};
    row.scvindex = -1;
    row.encfunc = enc;
    rec.cmdargp = &row;
    rec.cmdid = cmdid;
    rec.pid = 4;
    rec.aid = PNL_GRP_MENUOPE;
    rec.num_arg1 = static_cast<uint16_t>(num_arg1);
    if (value != nullptr) {
        snprintf(rec.value, sizeof rec.value, "%s", value);
        snprintf(rec.arg, sizeof rec.arg, "#%s", value);
    }
    return encode_command(&rec);
}

} // namespace

namespace sramlocal {

void mark(MirrorItemHeader &h)
{
    h.needsend = h.refcount;
    h.flags |= MIF_NEEDSEND;
}

bool reportable(const MirrorItemHeader &h) { return TallyMode != 0 || (h.flags & MIF_NEEDSEND) != 0; }

bool due(const MirrorItemHeader &h)
{
    return TallyMode != 0 || ((h.flags & MIF_NEEDSEND) != 0 && h.needsend != 0);
}

void lower(MirrorItemHeader &h)
{
    h.needsend = static_cast<int8_t>(h.needsend - 1);
    if (h.needsend < 0) {
        h.needsend = 0;
        h.flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
    }
}

void set_host(int i, const uint8_t octets[4])
{
    // The item is packed: its numbers are written bytewise.
    if (i < 0 || i >= SRAM_HOSTS)
        return;
    auto *at = reinterpret_cast<unsigned char *>(&SramSysHostIP) + offsetof(SramHostItem, host) +
               static_cast<size_t>(i) * 4 * sizeof(uint32_t);
    for (int k = 0; k < 4; k++) {
        uint32_t v = octets[k];
        memcpy(at + k * sizeof v, &v, sizeof v);
    }
}

void clear_hosts()
{
    memset(reinterpret_cast<unsigned char *>(&SramSysHostIP) + offsetof(SramHostItem, host), 0,
           sizeof SramSysHostIP.host);
}

void set_text(char *field, int width, const char *text)
{
    memset(field, 0, static_cast<size_t>(width));
    if (text != nullptr)
        memcpy(field, text, strnlen(text, static_cast<size_t>(width)));
}

bool version_current() { return memcmp(SramOpeVersion.text, SRAM_VERSION, strlen(SRAM_VERSION) + 1) == 0; }

bool read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
}

bool write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

namespace {
bool append(const ClientCmdData_t *r, CmdData **list, int offset, int size, const uint8_t *bytes)
{
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || offset < 0 || size < 0 ||
        offset + size > SRAM_SIZE)
        return false;
    const int n = 12 + (bytes != nullptr ? size : 0);
    if (n > CMDDATA_SIZE)
        return false;
    uint8_t msg[CMDDATA_SIZE];
    msg[0] = HOST_PANEL;
    msg[1] = CLASS_PANEL;
    put_be16(msg + 2, static_cast<uint16_t>(n - 4));
    put_be16(msg + 4, r->aid);
    put_be16(msg + 6, static_cast<uint16_t>(r->cmdargp->cmd1 | (bytes != nullptr ? 0x8000 : 0)));
    put_be16(msg + 8, static_cast<uint16_t>(offset));
    put_be16(msg + 10, static_cast<uint16_t>(size));
    if (bytes != nullptr && size > 0)
        memcpy(msg + 12, bytes, static_cast<size_t>(size));
    return cmddata_append(list, msg, n) != nullptr;
}
} // namespace

bool append_read(const ClientCmdData_t *r, CmdData **list, int offset, int size)
{
    return append(r, list, offset, size, nullptr);
}

bool append_write(const ClientCmdData_t *r, CmdData **list, int offset, int size, const uint8_t *bytes)
{
    return bytes != nullptr && append(r, list, offset, size, bytes);
}

const char *hosts_path(char *buf, size_t n) { return panel_path(InitInfo.HostFileWorkPath, buf, n); }

int put_field_and_define(EncFunc enc, const char *value, int num_arg1)
{
    if (own_command(CMDID_PUT, enc, num_arg1, value) < 0)
        return -1;
    // The panel applies its network configuration on this command.
    ClientCmdData_t rec{};
    CmdString_t row{};
    row.scvindex = -1;
    row.cmd1 = 0x000D;
    row.encfunc = sys_enc_netconf_define;
    rec.cmdargp = &row;
    rec.cmdid = CMDID_PUT;
    rec.pid = 4;
    rec.aid = PNL_GRP_SETUP;
    snprintf(rec.arg, sizeof rec.arg, "#");
    encode_command(&rec);
    return 0;
}

} // namespace sramlocal

const MirrorItemHeader *pnl_sram_item_header(unsigned offset)
{
    unsigned last = 0;
    return sram_item(offset, &last);
}

int pnl_sram_header_mode(int mode, unsigned offset, unsigned size, unsigned char *flags)
{
    if (offset < OPE) {
        if (offset > 664) {
            Log_Output(3, LOGMOD_PANEL_DEC_SRAMSETUPDATA,
                       "panel_dec_sramsetupdata: illegal System Data offset [%d].", offset);
            return 0;
        }
    } else if (offset - OPE > 7178) {
        Log_Output(3, LOGMOD_PANEL_DEC_SRAMSETUPDATA,
                   "panel_dec_sramsetupdata: illegal Operate Data offset [%d].", offset - OPE);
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
    if (offset < 0 || offset > SRAM_SIZE) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_dec_sramsetupdata_tally: illegal offset [%d].", offset);
        return -1;
    }
    if (size < 0 || offset + size > SRAM_SIZE) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_dec_sramsetupdata_tally: illegal size [%d].", size);
        return -1;
    }
    if (size == 0)
        return 0;
    if (data == nullptr)
        return -1;
    const auto *src = static_cast<const unsigned char *>(data);
    if (offset < SRAM_OPE_OFFSET) {
        // A report that runs on into the operation record is taken as two.
        const int n = std::min(size, SRAM_OPE_OFFSET - offset);
        memcpy(SRAMSetupSysData + offset, src, static_cast<size_t>(n));
        set_block_flags(IsSramSetupSysDataChanged, offset, n);
        pnl_set_sramsysdata(offset, n);
        offset += n;
        size -= n;
        src += n;
    }
    if (size > 0) {
        const int o = offset - SRAM_OPE_OFFSET;
        memcpy(SRAMSetupOpeData + o, src, static_cast<size_t>(size));
        set_block_flags(IsSramSetupOpeDataChanged, o, size);
        pnl_set_sramopedata(o, size);
    }
    return 0;
}

int pnl_enc_sramsetupdata_ope(ClientCmdData_t *r, CmdData **list)
{
    return whole_record("pnl_enc_sramsetupdata_ope", r, list, false);
}

int pnl_enc_sramsetupdata_sys(ClientCmdData_t *r, CmdData **list)
{
    return whole_record("pnl_enc_sramsetupdata_sys", r, list, true);
}

int pnl_read_resumemode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0001, a, sizeof a) < 0)
        return 0;
    return a[8];
}

int pnl_read_startupmode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0002, a, sizeof a) < 0)
        return 0;
    return a[8];
}

int pnl_update_sramsysdata(int flag)
{
    return own_command(CMDID_PUT, pnl_enc_sramsetupdata_sys, flag != 0 ? 1 : 0, nullptr);
}

int pnl_update_sramopedata() { return own_command(CMDID_INITREAD, pnl_enc_sramsetupdata_ope, 0, nullptr); }

int pnl_update_sramopeversion() { return own_command(CMDID_PUT, pnl_enc_sramope_version, 0, SRAM_VERSION); }

int pnl_update_file_autoconvert()
{
    char v[16];
    snprintf(v, sizeof v, "%d", SramSysFileAutoConvert.value);
    return put_field_and_define(pnl_enc_sramsys_file_autoconvert, v, 0);
}

int pnl_update_fm_dataport_disable(int port)
{
    if (port != 1 && port != 2) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_update_fm_dataport_disable: illegal port [%d].", port);
        return -1;
    }
    const uint8_t b = SramSysFM_DataPortDisable[port - 1].value;
    char v[32];
    snprintf(v, sizeof v, "%d, %d", b & 0x7F, b >> 7);
    return put_field_and_define(pnl_enc_sramsys_fm_dataport_disable, v, port);
}

int pnl_update_nfs_enable()
{
    char v[16];
    snprintf(v, sizeof v, "%d", SramSysNFS_Enable.value);
    return put_field_and_define(pnl_enc_sramsys_nfs_enable, v, 0);
}

int pnl_update_nfs_server()
{
    char v[SYS_NFS_SERVER_SIZE + 1];
    memcpy(v, SramSysNFS_Server.text, SYS_NFS_SERVER_SIZE);
    v[SYS_NFS_SERVER_SIZE] = '\0';
    return put_field_and_define(pnl_enc_sramsys_nfs_server, v, 0);
}

int pnl_update_file_load_lock()
{
    char v[16];
    snprintf(v, sizeof v, "%02X%02X%02X%02X", SramSysFileLoadLock.bytes[0], SramSysFileLoadLock.bytes[1],
             SramSysFileLoadLock.bytes[2], SramSysFileLoadLock.bytes[3]);
    return put_field_and_define(pnl_enc_sramsys_file_load_lock, v, 0);
}

void pnl_sram_init()
{
    memset(SRAMSetupSysData, 0, sizeof SRAMSetupSysData);
    memset(SRAMSetupOpeData, 0, sizeof SRAMSetupOpeData);
    memset(IsSramSetupSysDataChanged, 0, sizeof IsSramSetupSysDataChanged);
    memset(IsSramSetupOpeDataChanged, 0, sizeof IsSramSetupOpeDataChanged);
    // Every item, header and value.
    for (const ItemRange &r : SramItems) {
        const unsigned items = (r.last - r.first + 1) / r.group;
        memset(r.head, 0, static_cast<size_t>(items) * r.stride);
    }
}
