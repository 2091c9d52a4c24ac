#include "tolm/requests/requests.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/files/pathcheck.h"
#include "tolm/ftp/route.h"
#include "tolm/requests/queue.h"

void tlm_statusfile_name(uint32_t id, char *out, size_t size) { snprintf(out, size, "/var/tmp/%08X.status", id); }
void tlm_requestfile_name(uint32_t id, char *out, size_t size) { snprintf(out, size, "/var/tmp/%08X.req", id); }

static const TolmIndexCommand *as_req(const uint8_t *pkt) { return reinterpret_cast<const TolmIndexCommand *>(pkt); }
static uint32_t pkt_index(const uint8_t *pkt) { return get_be32(as_req(pkt)->index); }
static uint32_t pkt_info(const uint8_t *pkt) { return get_be32(as_req(pkt)->indexinfo); }

int tlmmain_send_ui_status(int cid, uint32_t index, uint32_t indexinfo, int option, int status)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT || !(Client_bmp & (1u << cid)))
        return -1;
    TolmStatusPacket p;
    put_be16(p.bc, 13);
    p.srcid = PROC_DATALAN_PARENT;
    p.dstid = static_cast<uint8_t>(PROC_CLIENT1 + cid);
    p.cmd1 = UICMD_STATUS;
    put_be32(p.index, index);
    put_be32(p.indexinfo, indexinfo);
    p.option = static_cast<uint8_t>(option);
    p.status = static_cast<uint8_t>(status);
    const TlmClient &c = gp->client[cid];
    return add_ui_sendbuf(c.wfd, cid, c.kind, reinterpret_cast<const uint8_t *>(&p), sizeof p);
}

int tlmmain_unlink_requestfile(const uint8_t *pkt)
{
    char name[64];
    tlm_requestfile_name(pkt_info(pkt), name, sizeof name);
    return tlm_unlink(name);
}

int tlmmain_check_fileio_status(FILE **out, const uint8_t *pkt, int cid)
{
    *out = nullptr;
    if (as_req(pkt)->option == 0) {
        tlmmain_send_ui_status(cid, pkt_index(pkt), pkt_info(pkt), 0, TOLM_STAT_ERROR_NOREQUEST);
        return -1;
    }
    char name[64];
    tlm_requestfile_name(pkt_info(pkt), name, sizeof name);
    FILE *f = fopen(panel_path(name).c_str(), "r");
    if (f == nullptr) {
        Log_Output(4, MOD_REQ, "tlmmain_check_fileio_status: can not open file [%s]", name);
        tlmmain_send_ui_status(cid, pkt_index(pkt), pkt_info(pkt), 0, TOLM_STAT_ERROR_NOREQUESTFILE);
        return -1;
    }
    Log_Output(0, MOD_REQ, "tlmmain_check_fileio_status: OK, open file [%s]", name);
    *out = f;
    return 0;
}

int tlmmain_choice_target(const char *host1, const char *host2)
{
    for (int n = 0; n < CHILD_NUM; n++) {
        const TlmChild &c = gp->child[n];
        if (strcmp(c.hostname, host1) == 0 || strcmp(c.hostname, host2) == 0) {
            const char *h = strcmp(c.hostname, host1) == 0 ? host1 : host2;
            Log_Output(1, MOD_REQ, "[%d] tlmmain_choice_target: find same host [%s].", getpid(), h);
            if (!c.active) {
                Log_Output(3, MOD_REQ, "[%d] tlmmain_choice_target: child for [%s] is not enabled.", getpid(), h);
                return -1;
            }
            return n;
        }
    }
    Log_Output(1, MOD_REQ, "[%d] tlmmain_choice_target: could not find same host [%s/%s].", getpid(), host1, host2);
    return -1;
}

// ------------------------------------------------------------ line decoders
static void decode_id(char *&p, TlmQueueRecord *rec)
{
    char *rest;
    word_abstraction(",", p, &rest);
    rec_set_uid(rec, static_cast<uint32_t>(strtoul(p, nullptr, 16)));
    p = rest;
}

static void decode_host_path(char *&p, TlmQueueRecord *rec, char *host, bool path_is_last)
{
    char *rest;
    word_abstraction(":", p, &rest);
    tlm_strncpy(host, p, 16);
    p = rest;
    if (path_is_last) {
        tlm_strncpy(rec->srcpath, p, sizeof rec->srcpath);
        p += strlen(p);
    } else {
        word_abstraction(",", p, &rest);
        tlm_strncpy(rec->srcpath, p, sizeof rec->srcpath);
        p = rest;
    }
}

int tlmmain_decode_hostpath(char *line, TlmQueueRecord *rec)
{
    char *p = line;
    decode_id(p, rec);
    decode_host_path(p, rec, rec->host1, true);
    return 0;
}

int tlmmain_decode_hostpath_hostpath(char *line, TlmQueueRecord *rec)
{
    char *p = line;
    decode_id(p, rec);
    decode_host_path(p, rec, rec->host1, false);
    char *rest;
    word_abstraction(":", p, &rest);
    tlm_strncpy(rec->host2, p, sizeof rec->host2);
    tlm_strncpy(rec->dstpath, rest, sizeof rec->dstpath);
    return 0;
}

int tlmmain_decode_hostpath_arg(char *line, TlmQueueRecord *rec)
{
    char *p = line;
    decode_id(p, rec);
    decode_host_path(p, rec, rec->host1, false);
    tlm_strncpy(rec->host2, p, sizeof rec->host2);
    return 0;
}

int tlmmain_decode_hostpath_arg2(char *line, TlmQueueRecord *rec)
{
    char *p = line;
    decode_id(p, rec);
    decode_host_path(p, rec, rec->host1, false);
    tlm_strncpy(rec->dstpath, p, sizeof rec->dstpath);
    return 0;
}

int tlmmain_decode_path_path(char *line, TlmQueueRecord *rec)
{
    char *p = line;
    decode_id(p, rec);
    char *rest;
    word_abstraction(",", p, &rest);
    tlm_strncpy(rec->srcpath, p, sizeof rec->srcpath);
    tlm_strncpy(rec->dstpath, rest, sizeof rec->dstpath);
    return 0;
}

// ------------------------------------------------------------ queueing
int tlmmain_queue_record(TlmQueueRecord *rec, int slot, int cid, uint32_t index)
{
    if (slot < 0 || slot >= CHILD_NUM)
        return -1;
    rec->target = static_cast<uint16_t>(slot);
    rec->worker_pid = static_cast<uint16_t>(gp->child[slot].pid & 0xFFFF);
    rec->status = FILEXFER_WAIT_START;
    rec->cid = static_cast<uint16_t>(cid);
    rec_set_index(rec, index);
    if (slot >= CHILD_FIO && !tlmqueue_has_target(slot))
        tlmmain_touch_fio_clock(slot);
    tlm_sendqueue_add_record(slot, rec);
    tlmqueue_insert_copy(TLMQ_KIND_NORMAL, rec);
    return 0;
}

// Reads the request file line by line: each line is decoded into a zeroed
// record and handed to `line_fn`; afterwards status 0 for the request and
// the file is removed.
template <typename F>
static int for_each_line(const uint8_t *pkt, int cid, F line_fn)
{
    FILE *f;
    if (tlmmain_check_fileio_status(&f, pkt, cid) < 0)
        return -1;
    char line[256];
    while (fgets(line, sizeof line, f) != nullptr) {
        remove_crlf(line, sizeof line);
        TlmQueueRecord rec;
        memset(&rec, 0, sizeof rec);
        line_fn(line, &rec);
    }
    fclose(f);
    tlmmain_unlink_requestfile(pkt);
    tlmmain_send_ui_status(cid, pkt_index(pkt), pkt_info(pkt), 0, TOLM_STAT_OK);
    return 0;
}

static void answer_line(int cid, const uint8_t *pkt, const TlmQueueRecord *rec, int status)
{
    tlmmain_send_ui_status(cid, pkt_index(pkt), rec_uid(rec), 0, status);
}

static bool is_myhost(const char *host) { return strcmp(host, "MYHOST") == 0; }

// A path is checked as local when its host is this panel, otherwise as a
// name on the other host. Returns 0 or the status that refuses the line.
static int check_side(const char *host, const char *path, int status)
{
    int r = is_myhost(host) ? tlm_check_local_path(path) : tlm_check_plain_text(path);
    return r < 0 ? status : 0;
}

static int refuse_path(const char *who, const char *path, int cid, const uint8_t *pkt, const TlmQueueRecord *rec,
                       int status)
{
    Log_Output(3, MOD_REQ, "%s: refused path [%s].", who, path);
    answer_line(cid, pkt, rec, status);
    return status;
}

static bool has_still_ext(const char *path)
{
    const char *dot = strrchr(path, '.');
    if (dot == nullptr)
        return false;
    for (const char *e : {"SFM", "SF2", "SFA", "SF4", "SFT"})
        if (StrICmp(dot + 1, e) == 0)
            return true;
    return false;
}

int tlmmain_process_transfer(const uint8_t *pkt, int cid)
{
    return for_each_line(pkt, cid, [&](char *line, TlmQueueRecord *rec) {
        tlmmain_decode_hostpath_hostpath(line, rec);
        int slot = tlmmain_choice_target(rec->host1, rec->host2);
        if (slot < 0) {
            answer_line(cid, pkt, rec, TOLM_STAT_ERROR_ILLEGALHOST);
            Log_Output(3, MOD_REQ, "tlmmain_process_transfer: illegal host [%s:%s].", rec->host1, rec->host2);
            return;
        }
        if (check_side(rec->host1, rec->srcpath, 1) || check_side(rec->host2, rec->dstpath, 1)) {
            bool src = check_side(rec->host1, rec->srcpath, 1) != 0;
            refuse_path("tlmmain_process_transfer", src ? rec->srcpath : rec->dstpath, cid, pkt, rec,
                        src ? TOLM_STAT_ERROR_SRCFILENAME : TOLM_STAT_ERROR_DSTFILENAME);
            return;
        }
        rec->filetype = (slot == CHILD_KTR1 || slot == CHILD_KTR2) && has_still_ext(rec->srcpath) ? FILETYPE_FMDATA
                                                                                                  : FILETYPE_NORMAL;
        tlmmain_queue_record(rec, slot, cid, pkt_index(pkt));
    });
}

// Common body of list, raw, find, find2 and copy: the slot must be the file
// worker; `check` refuses unsafe paths with a status (0 passes).
template <typename D, typename C>
static int process_fio_lines(const uint8_t *pkt, int cid, const char *who, bool show_host2, D decode, C check)
{
    return for_each_line(pkt, cid, [&](char *line, TlmQueueRecord *rec) {
        decode(line, rec);
        int slot = tlmmain_choice_target(rec->host1, rec->host2);
        if (slot < 0) {
            answer_line(cid, pkt, rec, TOLM_STAT_ERROR_ILLEGALHOST);
            if (show_host2)
                Log_Output(3, MOD_REQ, "%s: illegal host [%s:%s].", who, rec->host1, rec->host2);
            else
                Log_Output(3, MOD_REQ, "%s: illegal host [%s].", who, rec->host1);
            return;
        }
        if (slot != CHILD_FIO) {
            answer_line(cid, pkt, rec, TOLM_STAT_ERROR_NOTSUPPORT);
            if (show_host2)
                Log_Output(3, MOD_REQ, "%s: not supported host [%s:%s].", who, rec->host1, rec->host2);
            else
                Log_Output(3, MOD_REQ, "%s: not supported host [%s].", who, rec->host1);
            return;
        }
        int st = check(rec);
        if (st != 0) {
            refuse_path(who, rec->srcpath, cid, pkt, rec, st);
            return;
        }
        tlmmain_queue_record(rec, slot, cid, pkt_index(pkt));
    });
}

static int check_src_local(const TlmQueueRecord *rec)
{
    return tlm_check_local_path(rec->srcpath) < 0 ? TOLM_STAT_ERROR_SRCFILENAME : 0;
}

int tlmmain_process_list(const uint8_t *pkt, int cid)
{
    return process_fio_lines(pkt, cid, "tlmmain_process_list", true, tlmmain_decode_hostpath, check_src_local);
}

int tlmmain_process_raw(const uint8_t *pkt, int cid)
{
    return process_fio_lines(pkt, cid, "tlmmain_process_list", true, tlmmain_decode_hostpath,
                             [](const TlmQueueRecord *rec) {
                                 return tlm_check_raw_command(rec->srcpath) < 0 ? TOLM_STAT_ERROR_NOTSUPPORT : 0;
                             });
}

int tlmmain_process_find(const uint8_t *pkt, int cid)
{
    return process_fio_lines(pkt, cid, "tlmmain_process_find", true, tlmmain_decode_hostpath_arg,
                             [](const TlmQueueRecord *rec) {
                                 if (check_src_local(rec))
                                     return static_cast<int>(TOLM_STAT_ERROR_SRCFILENAME);
                                 char pat[17];
                                 tlm_strncpy(pat, rec->host2, sizeof pat);
                                 return tlm_check_pattern(pat) < 0 ? static_cast<int>(TOLM_STAT_ERROR_DSTFILENAME) : 0;
                             });
}

int tlmmain_process_find2(const uint8_t *pkt, int cid)
{
    return process_fio_lines(pkt, cid, "tlmmain_process_find2", false, tlmmain_decode_hostpath_arg2,
                             [](const TlmQueueRecord *rec) {
                                 if (check_src_local(rec))
                                     return static_cast<int>(TOLM_STAT_ERROR_SRCFILENAME);
                                 char rest[129];
                                 tlm_strncpy(rest, rec->dstpath, sizeof rest);
                                 const char *comma = strchr(rest, ',');
                                 return tlm_check_pattern(comma ? comma + 1 : "") < 0
                                            ? static_cast<int>(TOLM_STAT_ERROR_DSTFILENAME)
                                            : 0;
                             });
}

int tlmmain_process_copy(const uint8_t *pkt, int cid)
{
    return process_fio_lines(pkt, cid, "tlmmain_process_copy", true, tlmmain_decode_hostpath_hostpath,
                             [](const TlmQueueRecord *rec) {
                                 if (check_src_local(rec))
                                     return static_cast<int>(TOLM_STAT_ERROR_SRCFILENAME);
                                 return tlm_check_local_path(rec->dstpath) < 0
                                            ? static_cast<int>(TOLM_STAT_ERROR_DSTFILENAME)
                                            : 0;
                             });
}

static bool is_import(uint32_t index)
{
    switch (index) {
    case INDX_FILE_FMEM_TIF2SFM:
    case INDX_FILE_FMEM_BMP2SFM:
    case INDX_FILE_FMEM_TGA2SFM:
    case INDX_FILE_FMEM_TIF2SFM_COMPRESS:
    case INDX_FILE_FMEM_BMP2SFM_COMPRESS:
    case INDX_FILE_FMEM_TGA2SFM_COMPRESS:
    case INDX_FILE_FMEM_PNG2SFM:
    case INDX_FILE_FMEM_PNG2SFM_COMPRESS:
        return true;
    default:
        return false;
    }
}

// The rest of an import line: first destination, host:second destination,
// then the numbers. Each named destination must be a local path.
static bool import_destinations_ok(const char *rest)
{
    char buf[129];
    tlm_strncpy(buf, rest, sizeof buf);
    char *p = buf, *next;
    word_abstraction(",", p, &next);
    if (strcmp(p, "NULL") != 0 && tlm_check_local_path(p) < 0)
        return false;
    p = next;
    char *after_host;
    word_abstraction(":", p, &after_host);
    p = after_host;
    word_abstraction(",", p, &next);
    if (p[0] != '\0' && strcmp(p, "NULL") != 0 && tlm_check_local_path(p) < 0)
        return false;
    return true;
}

int tlmmain_process_exportimage(const uint8_t *pkt, int cid)
{
    bool import = is_import(pkt_index(pkt));
    return for_each_line(pkt, cid, [&](char *line, TlmQueueRecord *rec) {
        tlmmain_decode_hostpath_hostpath(line, rec);
        if (tlm_check_local_path(rec->srcpath) < 0) {
            refuse_path("tlmmain_process_exportimage", rec->srcpath, cid, pkt, rec, TOLM_STAT_ERROR_SRCFILENAME);
            return;
        }
        bool dst_ok = import ? import_destinations_ok(rec->dstpath) : tlm_check_local_path(rec->dstpath) == 0;
        if (!dst_ok) {
            refuse_path("tlmmain_process_exportimage", rec->dstpath, cid, pkt, rec, TOLM_STAT_ERROR_DSTFILENAME);
            return;
        }
        tlmmain_queue_record(rec, CHILD_IMGCVT, cid, pkt_index(pkt));
    });
}

int tlmmain_process_importimage(const uint8_t *pkt, int cid) { return tlmmain_process_exportimage(pkt, cid); }
int tlmmain_process_fmem_compress(const uint8_t *pkt, int cid) { return tlmmain_process_exportimage(pkt, cid); }
int tlmmain_process_makevector(const uint8_t *pkt, int cid) { return tlmmain_process_exportimage(pkt, cid); }

int tlmmain_process_usb(const uint8_t *pkt, int cid)
{
    FILE *f;
    if (tlmmain_check_fileio_status(&f, pkt, cid) < 0)
        return -1;
    TlmQueueRecord rec;
    memset(&rec, 0, sizeof rec);
    char line[256];
    while (fgets(line, sizeof line, f) != nullptr) {
        remove_crlf(line, sizeof line);
        tlmmain_decode_hostpath(line, &rec);
    }
    fclose(f);
    tlmmain_unlink_requestfile(pkt);
    tlmmain_queue_record(&rec, CHILD_FIO, cid, pkt_index(pkt));
    tlmmain_send_ui_status(cid, pkt_index(pkt), pkt_info(pkt), 0, TOLM_STAT_OK);
    return 0;
}

int tlmmain_process_usbstorageinfo(const uint8_t *pkt, int cid)
{
    TlmQueueRecord rec;
    memset(&rec, 0, sizeof rec);
    rec_set_uid(&rec, pkt_info(pkt));
    tlmmain_queue_record(&rec, CHILD_ZEK, cid, pkt_index(pkt));
    return 0;
}

int tlmmain_process_transfercancel(const uint8_t *pkt, int cid)
{
    uint32_t id = pkt_info(pkt);
    // Only the requester's own entry can be cancelled.
    TlmQueueRecord *found = nullptr;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        if (rec_uid(&p->rec) == id && p->rec.cid == cid) {
            found = &p->rec;
            break;
        }
    if (found == nullptr) {
        Log_Output(2, MOD_REQ, "tlmmain_process_transfercancel: no queue found for [%08lX]",
                   static_cast<unsigned long>(id));
        return 0;
    }
    TlmQueueRecord copy;
    memcpy(&copy, found, sizeof copy);
    rec_set_index(&copy, pkt_index(pkt));
    rec_set_cancel_id(&copy, id);
    tlm_sendqueue_add_record(found->target, &copy);
    return 0;
}

// ------------------------------------------------------------ dispatch
namespace {
struct IndexRow {
    uint32_t n;
    int (*handler)(const uint8_t *pkt, int cid);
};
constexpr IndexRow index_table[] = {
    {0, tlmmain_process_transfer},        {1, tlmmain_process_transfercancel},
    {3, tlmmain_process_list},            {4, tlmmain_process_list},
    {5, tlmmain_process_list},            {6, tlmmain_process_find},
    {7, tlmmain_process_list},            {8, tlmmain_process_list},
    {9, tlmmain_process_list},            {10, tlmmain_process_copy},
    {11, tlmmain_process_copy},           {12, tlmmain_process_copy},
    {13, tlmmain_process_raw},            {15, tlmmain_process_transfer},
    {19, tlmmain_process_usbstorageinfo}, {20, tlmmain_process_makevector},
    {22, tlmmain_process_transfer},       {25, tlmmain_process_importimage},
    {26, tlmmain_process_exportimage},    {27, tlmmain_process_importimage},
    {28, tlmmain_process_exportimage},    {29, tlmmain_process_importimage},
    {30, tlmmain_process_exportimage},    {32, tlmmain_process_find},
    {35, tlmmain_process_copy},           {36, tlmmain_process_usb},
    {37, tlmmain_process_usb},            {38, tlmmain_process_fmem_compress},
    {39, tlmmain_process_fmem_compress},  {40, tlmmain_process_importimage},
    {41, tlmmain_process_importimage},    {42, tlmmain_process_importimage},
    {46, tlmmain_process_fm_dataportstatus}, {47, tlmmain_process_importimage},
    {48, tlmmain_process_exportimage},    {49, tlmmain_process_importimage},
    {50, tlmmain_process_find2},
};
} // namespace

int tlmmain_analyze_ui_cmd(const uint8_t *pkt, int cid)
{
    const TolmIndexCommand *r = as_req(pkt);
    int count = get_be16(r->bc);
    if (r->cmd1 != UICMD_INDEX) {
        Log_Output(1, MOD_REQ, "tlmmain_analyze_ui_cmd: Illega packet [%02X %02X %02X], cmd1 == [%d].", pkt[0], pkt[1],
                   pkt[2], r->cmd1);
        return -1;
    }
    if (count <= 11) {
        Log_Output(1, MOD_REQ, "tlmmain_analyze_ui_cmd: Illega packet [%02X %02X %02X], length == [%d].", pkt[0],
                   pkt[1], pkt[2], count);
        return -1;
    }
    uint32_t index = pkt_index(pkt);
    for (const IndexRow &row : index_table) {
        if (index == INDX_BASE + row.n) {
            row.handler(pkt, cid);
            return 0;
        }
    }
    Log_Output(1, MOD_REQ, "tlmmain_analyze_ui_cmd: Illega packet [%02X %02X %02X], index == [%04X].", pkt[0], pkt[1],
               pkt[2], index);
    tlmmain_send_ui_status(cid, index, pkt_info(pkt), 0, TOLM_STAT_ERROR_NOTSUPPORT);
    return 0;
}
