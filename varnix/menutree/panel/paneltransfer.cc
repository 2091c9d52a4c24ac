// File transfers with the panel through tolm, the panel's file names by
// data type, the operate-device commands and the panel's transfer replies.
//
// A transfer is three pieces, written in this order: the request file
// naming source and destination (host and path), the index command that
// tells tolm about it, and the pending request through which tolm's
// progress and result reach the requesting client as "FILEXFER@" lines.
// The daemon keeps no transfer of its own: tolm's panel worker runs the
// exchange with the panel, and the panel's replies reach the handlers here
// only after they went to tolm.
#include "varnix/menutree/panel/paneltransfer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

#include "common/framing.h"
#include "common/panel_env.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_panel.h"

namespace {

// The transfer switch: off only while the deferred commands are cleared.
int TransferSwitch = 1;

// Panel file names by data type (the low 16 bits of the type). A numbered
// name is head, the number in four digits, tail; a fixed name is head.
struct DataTypeName {
    uint16_t type;
    const char *head;
    const char *tail; // null: a fixed name
};
constexpr DataTypeName DataType_tbl[] = {
    {0x0000, "SMA_0000.CLF", nullptr},
    {0x0001, "SCA_0000.CLF", nullptr},
    {0x0002, "DMA_0000.CLF", nullptr},
    {0x0003, "DCA_0000.CLF", nullptr},
    {0x1002, "PNL_0000.PST", nullptr},
    {0x1004, "PNL_0000.PIS", nullptr},
    {0x1005, "TLY_0000.PST", nullptr},
    {0x1009, "RTR_0000.PST", nullptr},
    {0x100A, "VERSION.SCU", nullptr},
    {0x100B, "VERSION.DC1", nullptr},
    {0x100C, "VERSION.DC2", nullptr},
    {0x100D, "XLN_0000.PST", nullptr},
    {0x100E, "SCU_0000.PES", nullptr},
    {0x100F, "DC1_0000.PES", nullptr},
    {0x1010, "DC2_0000.PES", nullptr},
    {0x1011, "GUI_0000.PST", nullptr},
    {0x2000, "PNL_", ".PSB"},
    {0x2001, "PNL_", ".PMS"},
    {0x2002, "PNL_", ".PMT"},
    {0x2005, "PNL_", ".PRS"},
    {0x2100, "PBS_", ".PTL"},
    {0x2110, "DV1_", ".PTL"},
    {0x2111, "DV2_", ".PTL"},
    {0x2112, "DV3_", ".PTL"},
    {0x2113, "DV4_", ".PTL"},
    {0x2114, "DV5_", ".PTL"},
    {0x2115, "DV6_", ".PTL"},
    {0x2116, "DV7_", ".PTL"},
    {0x2117, "DV8_", ".PTL"},
    {0x2118, "DV9_", ".PTL"},
    {0x2119, "DVA_", ".PTL"},
    {0x211A, "DVB_", ".PTL"},
    {0x211B, "DVC_", ".PTL"},
    {0x2120, "GPI_", ".PTL"},
    {0x2130, "MTL_", ".PTL"},
    {0x2800, "PNL_", ".PMR"},
    {0x2801, "PNL_0000.PMA", nullptr}, // the number is not used
};

// The largest number a four-digit name holds.
constexpr int DATATYPE_NUMBER_MAX = 9999;

// Longest local paths the pending request keeps: a download's source, an
// upload's destination (terminator not counted).
constexpr int DOWNLOAD_PATH_MAX = static_cast<int>(sizeof(FileXferReq_t{}.srcpath)) - 1;
constexpr int UPLOAD_PATH_MAX = static_cast<int>(sizeof(FileXferReq_t{}.dstpath)) - 1;

constexpr uint8_t OPERATE_DEVICE_AID = 6;
constexpr uint8_t TOLM_CMD_REQUEST = 2;
constexpr uint8_t TOLM_OPT_REQFILE = 1;

bool put_or_set(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// A hexadecimal number of at most 32 bits, the whole text ("0x" allowed).
bool hex32_of(std::string_view t, uint32_t *out)
{
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t.remove_prefix(2);
    if (t.empty() || t.size() > 8)
        return false;
    uint32_t v = 0;
    for (char c : t) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0)
            return false;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    *out = v;
    return true;
}

// A decimal number from 0 to max, the whole text.
bool decimal_of(std::string_view t, int max, int *out)
{
    if (t.empty())
        return false;
    long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > max)
            return false;
    }
    *out = static_cast<int>(v);
    return true;
}

// A local path that may go into a request line: not empty, no comma (it
// would start another field of the line), no control character (a line
// break would add a line), no ".." element, and short enough for its
// field.
bool path_acceptable(const char *who, const char *path, int max, int cid)
{
    size_t len = strnlen(path, CMD_VALUE_SIZE);
    const char *why = nullptr;
    if (len == 0)
        why = "empty path";
    else if (strchr(path, ',') != nullptr)
        why = "comma in path";
    else if (!filexfer_field_safe(path))
        why = "control character or \"..\" element in path";
    else if (len > static_cast<size_t>(max))
        why = "path too long";
    if (why == nullptr)
        return true;
    Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: refused request of client [%d]: %s [%.*s] (%d characters at most).", who,
               cid, why, 128, path, max);
    return false;
}

// The panel's data-network host name, worked out from the panel's address
// when the initial read has not done it yet.
const char *panel_host()
{
    if (sock_set.datalan_hostname[0] == '\0')
        ifd_cal_datalan_hostinfo(&sock_set);
    return sock_set.datalan_hostname;
}

// Writes the request file with its one line; false (logged, nothing left
// behind) when it cannot be created, written or closed.
bool write_request_file(const char *who, uint32_t id, const char *line)
{
    char name[64];
    snprintf(name, sizeof name, FILEXFER_REQFILE_FMT, static_cast<unsigned long>(id));
    printf("create request file (%s)...\n", name);
    std::string full = panel_path(name);
    FILE *f = fopen(full.c_str(), "w");
    if (f == nullptr) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: could not create request file [%s].", who, name);
        return false;
    }
    bool written = fputs(line, f) >= 0;
    bool closed = fclose(f) == 0;
    if (!written || !closed) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: could not write request file [%s].", who, name);
        unlink(full.c_str());
        return false;
    }
    printf("  %s", line);
    return true;
}

// The index command that tells tolm about a request file.
bool queue_index_command(uint32_t id)
{
    unsigned char c[14] = {0x00, 0x0C, ifd_tolm_srcid, TOLM_MAIN, TOLM_CMD_REQUEST};
    put_be32(c + 5, TOLM_INDEX_BASE);
    put_be32(c + 9, id);
    c[13] = TOLM_OPT_REQFILE;
    return ifd_add_to_tolm_indxcmd_sendbuf(c, sizeof c) == 0;
}

// One transfer between this computer's local path and the panel's file of
// a data type: the request file, the index command and the pending
// request; 0, or -1 with nothing written, queued or kept.
int request_transfer(const char *who, const ClientCmdData_t *r, uint32_t type, int number, const char *path,
                     bool upload)
{
    if (!path_acceptable(who, path, upload ? UPLOAD_PATH_MAX : DOWNLOAD_PATH_MAX, r->cid))
        return -1;
    char host[16], file[32];
    if (mk_datatype_hostpath(type, number, host, file, sizeof host, sizeof file) != 0) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: unknown data type [0x%08X] or number [%d], nothing sent.", who,
                   static_cast<unsigned>(type), number);
        return -1;
    }
    Unique_ID_Num++;
    uint32_t id = filexfer_make_id() | 0x80000000u;
    const char *srchost = upload ? host : FILEXFER_MYHOST;
    const char *srcpath = upload ? file : path;
    const char *dsthost = upload ? FILEXFER_MYHOST : host;
    const char *dstpath = upload ? path : file;
    char line[CMD_VALUE_SIZE + 128];
    snprintf(line, sizeof line, "%08lX,%s:%s,%s:%s\n", static_cast<unsigned long>(id | 1u), srchost, srcpath, dsthost,
             dstpath);
    if (!write_request_file(who, id, line))
        return -1;
    if (!queue_index_command(id)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: could not queue the index command of [%08lX].", who,
                   static_cast<unsigned long>(id));
        char name[64];
        snprintf(name, sizeof name, FILEXFER_REQFILE_FMT, static_cast<unsigned long>(id));
        unlink(panel_path(name).c_str());
        return -1;
    }
    FileXferReq_t *q = set_filexferreq_point();
    ifd_strncpy(q->srchost, srchost, sizeof q->srchost);
    ifd_strncpy(q->dsthost, dsthost, sizeof q->dsthost);
    ifd_strncpy(q->srcpath, srcpath, sizeof q->srcpath);
    ifd_strncpy(q->dstpath, dstpath, sizeof q->dstpath);
    q->index = TOLM_INDEX_BASE;
    q->id = id;
    q->cid = r->cid;
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: request [%08lX] of client [%d] queued.", who,
               static_cast<unsigned long>(id), r->cid);
    return 0;
}

// Download or upload with a value "type,number,path".
int start_from_value(const char *who, ClientCmdData_t *r, bool upload)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    if (!put_or_set(r->cmdid)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: does not support cmdid = %d.", who, r->cmdid);
        return -1;
    }
    std::string_view v(r->value, strnlen(r->value, sizeof r->value));
    size_t c1 = v.find(',');
    size_t c2 = c1 == std::string_view::npos ? c1 : v.find(',', c1 + 1);
    if (c2 == std::string_view::npos) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: value [%s] is not type,number,path.", who, r->value);
        return -1;
    }
    uint32_t type = 0;
    int number = 0;
    if (!hex32_of(v.substr(0, c1), &type)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: data type of [%s] is not a hexadecimal number.", who, r->value);
        return -1;
    }
    if (!decimal_of(v.substr(c1 + 1, c2 - c1 - 1), DATATYPE_NUMBER_MAX, &number)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: number of [%s] is not a decimal number from 0 to %d.", who, r->value,
                   DATATYPE_NUMBER_MAX);
        return -1;
    }
    int result = request_transfer(who, r, type, number, r->value + c2 + 1, upload);
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: EXIT", who);
    return result;
}

} // namespace

int pnl_enc_filetransfer(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr)
        return -1;
    if (r->num_arg1 == 0)
        return pnl_enc_filexfer_start(r, list);
    if (r->num_arg1 == 16)
        return pnl_enc_fileupload_start(r, list);
    Log_Output(3, LOGMOD_PNL_TRANSFER, "pnl_enc_filetransfer: illegal direction [%d].", r->num_arg1);
    return -1;
}

int pnl_enc_filexfer_start(ClientCmdData_t *r, CmdData **)
{
    return start_from_value("pnl_enc_filexfer_start", r, false);
}

int pnl_enc_fileupload_start(ClientCmdData_t *r, CmdData **)
{
    return start_from_value("pnl_enc_fileupload_start", r, true);
}

int pnl_enc_filexfer_start_old(ClientCmdData_t *r, CmdData **)
{
    const char *who = "pnl_enc_filexfer_start_old";
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    if (!put_or_set(r->cmdid)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: does not support cmdid = %d.", who, r->cmdid);
        return -1;
    }
    // MainCPU (0) or CommCPU (1).
    uint16_t type = r->cmdargp->cmd2;
    if (type > 1) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: illegal data type [%d].", who, type);
        return -1;
    }
    if (r->num_arg1 == 16) {
        // The programs of the panel's processors are not read back.
        char host[16], file[32];
        mk_datatype_hostpath(type, 0, host, file, sizeof host, sizeof file);
        char line[96];
        snprintf(line, sizeof line, "FILEXFER@Result#%s,NG(%s)", file, "ERROR: ILLEGAL REQUEST");
        statusreport_queue_line(r->cid, line);
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: upload of [%s] refused.", who, file);
        return -1;
    }
    int result = request_transfer(who, r, type, 0, r->value, false);
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: EXIT", who);
    return result;
}

int pnl_enc_operatedevice_control(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_operatedevice_control";
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (!put_or_set(r->cmdid)) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: does not support cmdid = %d.", who, r->cmdid);
        return -1;
    }
    if (!is_panel_transfer_open()) {
        Log_Output(3, LOGMOD_PNL_TRANSFER, "pnl_enc_operatedevice_control: No Panel Connection.");
        return -1;
    }
    // [0][4][count 5][aid 6][action][operation][argument]: no command id.
    const uint8_t msg[9] = {HOST_PANEL,
                            CLASS_PANEL,
                            0x00,
                            0x05,
                            0x00,
                            OPERATE_DEVICE_AID,
                            static_cast<uint8_t>(r->cmdargp->cmd1 & 0xFF),
                            static_cast<uint8_t>(r->cmdargp->cmd2 >> 8),
                            static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF)};
    if (cmddata_append(list, msg, sizeof msg) == nullptr)
        return -1;
    Log_Output(0, LOGMOD_PNL_TRANSFER, "%s: EXIT", who);
    return 0;
}

int mk_datatype_hostpath(uint32_t type, int number, char *host, char *name, int host_size, int name_size)
{
    if (host != nullptr && host_size > 0)
        host[0] = '\0';
    if (name != nullptr && name_size > 0)
        name[0] = '\0';
    if (host == nullptr || name == nullptr || host_size <= 0 || name_size <= 0)
        return -1;
    const uint16_t code = static_cast<uint16_t>(type & 0xFFFF);
    for (const DataTypeName &d : DataType_tbl) {
        if (d.type != code)
            continue;
        int n;
        if (d.tail == nullptr) {
            n = snprintf(name, static_cast<size_t>(name_size), "%s", d.head);
        } else {
            if (number < 0 || number > DATATYPE_NUMBER_MAX) {
                name[0] = '\0';
                return -1;
            }
            n = snprintf(name, static_cast<size_t>(name_size), "%s%04d%s", d.head, number, d.tail);
        }
        if (n < 0 || n >= name_size) {
            name[0] = '\0';
            return -1;
        }
        const char *h = panel_host();
        if (static_cast<int>(strlen(h)) >= host_size) {
            name[0] = '\0';
            return -1;
        }
        ifd_strncpy(host, h, static_cast<unsigned>(host_size));
        return 0;
    }
    return -1;
}

int is_panel_transfer_open() { return (procstatus_pnl & 1) != 0 && TransferSwitch != 0 ? 1 : 0; }

int pnl_remove_all_paneltmb()
{
    // No panel transfer is ever pending in the daemon.
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_remove_all_paneltmb: not necessary to delete Paneltmb, Empty, EXIT.");
    return 0;
}

int pnl_remove_all_ftrmq()
{
    TransferSwitch = 0;
    // The deferred-command queue is always empty: nothing to drop.
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_remove_all_ftrmq: not necessary to delete Ftrmq, Empty, EXIT.");
    TransferSwitch = 1;
    return 0;
}

namespace {

int no_pending(const char *who, const char *kind)
{
    Log_Output(3, LOGMOD_PNL_TRANSFER, "%s: no %s available in Paneltmb.", who, kind);
    return -1;
}

} // namespace

int pnl_process_filexfer_ready(int status)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_filexfer_ready: ENTER, status = [%d].", status);
    return no_pending("pnl_process_filexfer_ready", "PIP_FILEXFER");
}

int pnl_process_fileupload_ready(unsigned status, int value)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_fileupload_ready: ENTER, status = [%u], blocks = [%d].", status,
               value);
    return no_pending("pnl_process_fileupload_ready", "PIP_FILEXFER");
}

int pnl_process_fileupload_block(int block, int length, const unsigned char *)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_fileupload_block: ENTER, block = [%d], length = [%d].", block,
               length);
    return no_pending("pnl_process_fileupload_block", "PIP_FILEXFER");
}

int pnl_process_operatedevice_finished(int status)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_operatedevice_finished: ENTER, status = [%d].", status);
    return no_pending("pnl_process_operatedevice_finished", "PIP_OPERATE_DEVICE");
}

int pnl_process_operatedevice_status(int done, int total)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_operatedevice_status: ENTER, progress = [%d / %d].", done, total);
    return no_pending("pnl_process_operatedevice_status", "PIP_OPERATE_DEVICE");
}

int pnl_process_filexferviaftp_end(int status)
{
    Log_Output(0, LOGMOD_PNL_TRANSFER, "pnl_process_filexferviaftp_end: ENTER, status = [%d].", status);
    return no_pending("pnl_process_filexferviaftp_end", "PIP_FILEXFER");
}

// Below File@Download@ControlPanel and File@Upload@ControlPanel: the
// programs of the panel's main and communication processors (the data type
// in cmd2), and the operate-device commands ([action][operation][argument]
// from cmd1's low byte and cmd2's two bytes).
const CmdString_t FileControlPanelCPU_tbl[] = {
    {"MainCPU", 0, 0, 0x0000, nullptr, pnl_enc_filexfer_start_old, nullptr, -1, 0, 0, 0},
    {"CommCPU", 0, 0, 0x0001, nullptr, pnl_enc_filexfer_start_old, nullptr, -1, 0, 0, 0},
    {"MainCPU Write", 0, 0, 0x0100, nullptr, pnl_enc_operatedevice_control, nullptr, -1, 0, 0, 0},
    {"CommCPU Install", 0, 0, 0x0200, nullptr, pnl_enc_operatedevice_control, nullptr, -1, 0, 0, 0},
    {"Reboot", 0, 0, 0x0000, nullptr, pnl_enc_operatedevice_control, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};

void pnl_transfer_reset() { TransferSwitch = 1; }
