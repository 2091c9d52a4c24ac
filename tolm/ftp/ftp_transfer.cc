// Transfers on a processor by FTP: one queued entry at a time, driven by the
// processor's control files. Uploads share one session and have their
// results collected when it closes; downloads are asked for in one command
// file and fetched from the processor's fetch directory.
#include "tolm/ftp/ftp_transfer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/time.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/files/exec.h"
#include "tolm/files/fmem_notice.h"
#include "tolm/files/fname.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/route.h"
#include "tolm/requests/queue.h"

// ------------------------------------------------------------ small helpers
static const char *last_component(const char *path)
{
    const char *s = strrchr(path, '/');
    return s ? s + 1 : path;
}

// Extension of a path (text after its last dot, "" when none).
static const char *extension(const char *path)
{
    const char *base = last_component(path);
    const char *dot = strrchr(base, '.');
    return dot ? dot + 1 : "";
}

static bool ext_is_fmimage(const char *path)
{
    const char *e = extension(path);
    return !strcmp(e, "SFM") || !strcmp(e, "SF2") || !strcmp(e, "SFA") || !strcmp(e, "SF4");
}

static bool ext_is_program(const char *path)
{
    const char *e = extension(path);
    return StrICmp(e, "CLF") == 0 || StrICmp(e, "BIN") == 0;
}

static bool queue_holds(const TlmQueueRecord *r)
{
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        if (&p->rec == r)
            return true;
    return false;
}

static void copy_src(const TlmQueueRecord *r, char *out, size_t n) { tlm_strncpy(out, r->srcpath, n < 257 ? n : 257); }
static void copy_dst(const TlmQueueRecord *r, char *out, size_t n) { tlm_strncpy(out, r->dstpath, n < 129 ? n : 129); }

static void log_elapsed(const char *who, const struct timeval &start)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    long sec = now.tv_sec - start.tv_sec, usec = now.tv_usec - start.tv_usec;
    if (usec < 0) {
        sec--;
        usec += 1000000;
    }
    Log_Output(1, MOD_XFER, "[%d] %s: end.   ===>  %ld:%ld ", getpid(), who, sec, usec);
}

// Finishes every entry in one of the given states; on the frame-memory
// network only frame-memory data.
static void finish_states(std::initializer_list<int> states, int status, const TlmFtpInfo *info)
{
    TlmQueueNode *p = tlmqueue;
    while (p) {
        TlmQueueNode *next = p->next;
        TlmQueueRecord *r = &p->rec;
        bool hit = false;
        for (int s : states)
            hit = hit || r->status == s;
        if (hit && (info->current_route != 1 || r->filetype == FILETYPE_FMDATA))
            tlm_report_and_remove(r, status ? FILEXFER_ERROR : FILEXFER_END, status);
        p = next;
    }
}

void tlmchild_send_progress_stat(uint32_t unique_id, int step, int total)
{
    if (total == 1)
        return;
    if (total > 30) {
        int g = total / 30 + 1;
        if (step % g != 0)
            return;
        step /= g;
        total /= g;
    }
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    r.status = FILEXFER_PROGRESS;
    rec_set_index(&r, INDX_FILE_TRANSFERPROGRESS);
    rec_set_uid(&r, unique_id);
    r.reply_option = static_cast<uint16_t>(step);
    r.reply_status = static_cast<uint16_t>(total);
    alloc_write_add_tlm_sendqueue(&r);
}

int analyze_ftp_direction(const TlmQueueRecord *rec)
{
    char h1[17], h2[17];
    tlm_strncpy(h1, rec->host1, sizeof h1);
    tlm_strncpy(h2, rec->host2, sizeof h2);
    bool my1 = strcmp(h1, "MYHOST") == 0, my2 = strcmp(h2, "MYHOST") == 0;
    if (my1 && !my2)
        return FTP_DIRECTION_PUT;
    if (my2 && !my1)
        return FTP_DIRECTION_GET;
    Log_Output(3, MOD_XFER, "[%d] analyze_ftp_direction: err FTP_DIRECTION_NONE.", getpid());
    return FTP_DIRECTION_NONE;
}

void ftp_split_result_line(const char *line, FtpResultLine *out)
{
    char buf[256];
    tlm_strncpy(buf, line, sizeof buf);
    remove_crlf(buf, sizeof buf);
    char *fields[3] = {out->path, out->verdict, out->detail};
    for (char *f : fields)
        f[0] = '\0';
    char *p = buf;
    for (int i = 0; i < 3 && p; i++) {
        char *colon = i < 2 ? strchr(p, ':') : nullptr;
        if (colon)
            *colon = '\0';
        tlm_strncpy(fields[i], p, 256);
        if (colon == nullptr)
            break;
        p = colon + 1;
        while (*p == ':')
            p++;
    }
}

int ftp_put_ng_status(const char *dstpath, const char *detail)
{
    char text[256];
    tlm_strncpy(text, detail, sizeof text);
    char *paren = strchr(text, '(');
    unsigned code = 0;
    if (paren) {
        *paren = '\0';
        code = static_cast<unsigned>(strtoul(paren + 1, nullptr, 16));
    }
    if (StrICmp(extension(dstpath), "CLF") == 0 && paren && StrICmp(text, "PUT CLOSE") == 0 &&
        ((code & 0xF0) == 0x20 || (code & 0xF0) == 0x40)) {
        Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_terminate: but should be skipped as CPU-DT/DR problem.", getpid());
        return 0;
    }
    if (strcmp(detail, "Busy, try later!") == 0)
        return TOLM_STAT_ERROR_VQEBUSY;
    return TOLM_STAT_ERROR_TRANSFERRESULT;
}

bool ktrvqe_session_unsuitable(const TlmQueueRecord *next, const TlmFtpInfo *info, int childid)
{
    if (childid != CHILD_KTR1 && childid != CHILD_KTR2)
        return false;
    if (info->control == nullptr || next == nullptr || info->fmport_state == FMPORT_STATE_NOTOFFERED)
        return false;
    if (info->current_route == 1)
        return next->filetype != FILETYPE_FMDATA || info->fmport_state == FMPORT_STATE_DATALAN;
    return next->filetype == FILETYPE_FMDATA && info->fmport_state != FMPORT_STATE_DATALAN;
}

TlmQueueRecord *ktrvqe_next_entry()
{
    TlmQueueRecord *r = read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START);
    if (r != nullptr)
        return r;
    // Nothing waits: the sessions that follow are the first after an idle
    // queue again.
    continuous_xfer_num = 0;
    return read_tlmqueue_bystatus(tlmqueue, FILEXFER_CANCELED);
}

// ------------------------------------------------------------ the session
int ktrvqe_ftp_prepare(TlmQueueRecord *rec, TlmFtpInfo *info)
{
    int dir = analyze_ftp_direction(rec);
    uint8_t filetype = rec->filetype;
    bool was_open = info->control != nullptr;
    if (info->control != nullptr) {
        const char *why = nullptr;
        if (info->lastdir != FTP_DIRECTION_NONE && info->lastdir != dir)
            why = "before transfer for different direction.";
        else if (dir == FTP_DIRECTION_GET)
            why = "before GET files.";
        else if (info->current_route == 1 && filetype == FILETYPE_NORMAL)
            why = "before transfer for different file type (FILETYPE_NORMAL).";
        else if (info->current_route == 0 && filetype == FILETYPE_FMDATA &&
                 info->fmport_state != FMPORT_STATE_NOTOFFERED && info->fmport_state != FMPORT_STATE_DATALAN)
            why = "before transfer for different file type (FILETYPE_FMDATA).";
        if (why) {
            Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_prepare: ktrvqe_ftp_terminate, %s", getpid(), why);
            int r = ktrvqe_ftp_terminate(info);
            if (r != 0)
                Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_prepare: ERROR ktrvqe_ftp_terminate, ret_val [%d].",
                           getpid(), r);
        }
        if (info->control != nullptr && info->numfiles >= MAX_FTP_TRANSNUM) {
            Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_prepare: ktrvqe_ftp_terminate, reaches MAX_FTP_TRANSNUM.",
                       getpid());
            int r = ktrvqe_ftp_terminate(info);
            if (r != 0)
                Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_prepare: ERROR ktrvqe_ftp_terminate, ret_val [%d].",
                           getpid(), r);
        }
        // The close may have finished entries, but never a waiting one.
        if (was_open && info->control == nullptr && set_ftp_transfer_route(rec, info) != 0)
            return TOLM_STAT_ERROR_SRVNOTRESPOND;
    }
    Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_prepare: current_route is %d.", getpid(), info->current_route);
    if (info->control != nullptr)
        return 0;
    int n = ftp_speedup_retry_num(11000, 60), w = ftp_speedup_wait_time(11000);
    int result = TOLM_STAT_ERROR_FTPBUSY;
    char cmdlocal[64], reslocal[64];
    ftp_workfile("/tmp/ftpcommand", cmdlocal, sizeof cmdlocal);
    ftp_workfile("/tmp/ftpresult", reslocal, sizeof reslocal);
    for (int i = 0; i < n; i++) {
        if (ftp_connect(info) != 0)
            return TOLM_STAT_ERROR_FTPCONNECT;
        if (info->current_route == 0) {
            int r = ftp_get_ftpcnf(info);
            if (r == 0)
                r = ftp_get_status(info);
            if (r != 0) {
                ftp_quit(info);
                return r;
            }
        } else {
            ftp_set_fmlan_paths(info);
        }
        int r = ftp_get_file(info->command, cmdlocal, info);
        if (r == 0) {
            tlm_unlink(cmdlocal);
            ftp_quit(info);
            Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_prepare: command file [%s] already exist on server. retry count %d.",
                       getpid(), info->command, i);
            result = TOLM_STAT_ERROR_FTPBUSY;
            wait_msec(w);
            continue;
        }
        Log_Output(1, MOD_XFER,
                   "[%d] ktrvqe_ftp_prepare: ERROR ftp_get_file [%s], ret_val [%d], BUT IT'S OK to continue access.",
                   getpid(), info->command, r);
        r = ftp_get_file(info->result, reslocal, info);
        if (r == 0) {
            tlm_unlink(reslocal);
            ftp_quit(info);
            Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_prepare: result file [%s] already exist on server. retry count %d.",
                       getpid(), info->result, i);
            result = TOLM_STAT_ERROR_FTPBUSY;
            wait_msec(w);
            continue;
        }
        result = 0;
        break;
    }
    if (result == 0) {
        info->numfiles = 0;
        Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_prepare: prepare complete, set ftpinfop->numfiles [0].  ", getpid());
    }
    return result;
}

int ktrvqe_ftp_exec_put(TlmQueueRecord *rec, TlmFtpInfo *info)
{
    char src[257], dst[129];
    copy_src(rec, src, sizeof src);
    copy_dst(rec, dst, sizeof dst);
    uint32_t uid = rec_uid(rec);
    int status = 0;
    if (usb_mediacheck(src, nullptr) < 0) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec_put: ERROR check tlmqp->srcpath, ret_val [%d].", getpid(), -1);
        status = TOLM_STAT_ERROR_USBACCESS;
    }
    long long size = status ? 0 : get_localfile_size(src);
    if (status == 0 && size < 0)
        status = TOLM_STAT_ERROR_SRCFILEOPEN;
    if (status == 0 && info->current_route == 0 && size > info->freespace) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec_put: ERROR too big file, size = [%ld].", getpid(),
                   static_cast<long>(size));
        status = TOLM_STAT_ERROR_NOSPACE;
    }
    const char *dstname = last_component(dst);
    char work[512];
    snprintf(work, sizeof work, "%s/%s%d", "/var/tmp", dstname, getpid());
    bool have_work = false;
    if (status == 0) {
        char cmd[1152];
        int n = snprintf(cmd, sizeof cmd, "/bin/cp \"%s\" \"%s\"", panel_path(src).c_str(), panel_path(work).c_str());
        int r = n > 0 && n < 256 ? lqp_system(cmd) : -1;
        have_work = true;
        if (r != 0)
            status = TOLM_STAT_ERROR_SRCFILEOPEN;
    }
    char remote[512];
    remote[0] = '\0';
    if (status == 0) {
        if (strstr(dst, "/PROC") || strstr(dst, "/proc")) {
            tlm_strncpy(remote, dst, sizeof remote);
        } else {
            if (fio_edit_filename(work, dstname) != 0)
                status = TOLM_STAT_ERROR_EDITHEADER;
            snprintf(remote, sizeof remote, "%s%s%s", info->put_dir, dst[0] == '/' ? "" : "/", dst);
        }
    }
    if (rec_index(rec) == INDX_FILE_FMEM_PUT) {
        fmem_send_ftpputcmd(FMEM_PUT_RESERVE, gp, rec);
        wait_msec(info->current_route == 1 ? fmdataport_putreserve_wait : 1000);
    }
    if (status == 0) {
        info->lastdir = FTP_DIRECTION_PUT;
        status = ftp_put_file(work, remote, info);
        if (status == 0) {
            rec->status = FILEXFER_WAIT_RESULT;
            Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_exec_put: ftp_put_file succeed, status [%d].", getpid(),
                       rec->status);
        }
    }
    if (status != 0) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec_put: ERROR ftp_put_file, ret_val [%d].", getpid(), status);
        rec->status = FILEXFER_ERROR;
    }
    rec->route = info->current_route;
    tlmchild_send_trans_route(uid, rec->route);
    tlmchild_send_progress_stat(uid, 1, 2);
    if (have_work)
        tlm_unlink(work);
    if (status != 0)
        return status;
    const char *why = nullptr;
    if (info->numfiles >= MAX_FTP_TRANSNUM)
        why = "MAX_FTP_TRANSNUM then call ktrvqe_ftp_terminate.";
    else if (ext_is_fmimage(dst))
        why = "transfered Fmem Image then call ktrvqe_ftp_terminate.";
    else if (StrICmp(extension(dst), "CLF") == 0 || StrICmp(extension(dst), "BIN") == 0)
        why = "transfered Program File then call ktrvqe_ftp_terminate.";
    if (why) {
        Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_exec_put: %s", getpid(), why);
        return ktrvqe_ftp_terminate(info);
    }
    return 0;
}

// Fetches one good file of a GET exchange into its destination; 0 or the
// entry's error status.
static int fetch_one(TlmQueueRecord *e, TlmFtpInfo *info)
{
    char src[257], dst[129];
    copy_src(e, src, sizeof src);
    copy_dst(e, dst, sizeof dst);
    uint32_t uid = rec_uid(e);
    char remote[600], work[600];
    snprintf(remote, sizeof remote, "%s/%s", info->get_dir, src);
    snprintf(work, sizeof work, "%s/%s%d", "/var/tmp", src, getpid());
    info->lastdir = FTP_DIRECTION_GET;
    if (ftp_get_file(remote, work, info) != 0)
        return TOLM_STAT_ERROR_TRANSFERRESULT;
    tlmchild_send_progress_stat(uid, 4, 4);
    int status = 0;
    if (strcmp(src, "VERSION.DAT") != 0 && strcmp(src, "STATUS.DAT") != 0) {
        char fname[256], reg[256];
        if (abstract_fullfilename_from_fullpath(dst, fname, sizeof fname) == 0 &&
            abstract_regname_from_fullname(fname, reg, sizeof reg) == 0 && reg[0] != '\0' &&
            fio_edit_regname(work, reg) != 0)
            status = TOLM_STAT_ERROR_EDITHEADER;
    }
    char ddir[256];
    if (status == 0 && (abstract_path_from_fullpath(dst, ddir, sizeof ddir) < 0 || make_dir_when_missing(ddir) != 0))
        status = TOLM_STAT_ERROR_MAKEDIRRESULT;
    if (status == 0 && check_freespace(e, ddir, work) != 0)
        status = e->reply_status;
    if (status == 0) {
        // Copied beside the destination and renamed over it, so that a
        // failed copy never leaves a part of a file in its place.
        char side[600];
        snprintf(side, sizeof side, "%s.part%d", dst, getpid());
        char cmd[1152];
        int n = snprintf(cmd, sizeof cmd, "/bin/cp \"%s\" \"%s\"", panel_path(work).c_str(),
                         panel_path(side).c_str());
        int r = n > 0 && n < 256 ? lqp_system(cmd) : -1;
        if (r != 0 || rename(panel_path(side).c_str(), panel_path(dst).c_str()) != 0) {
            unlink(panel_path(side).c_str());
            status = TOLM_STAT_ERROR_DSTFILEWRITE;
        }
    }
    tlm_unlink(work);
    return status;
}

int ktrvqe_ftp_exec_get(TlmQueueRecord *first, TlmFtpInfo *info)
{
    char cmdlocal[64], reslocal[64];
    ftp_workfile("/tmp/ftpcommand", cmdlocal, sizeof cmdlocal);
    ftp_workfile("/tmp/ftpresult", reslocal, sizeof reslocal);
    tlm_unlink(cmdlocal);
    FILE *cf = fopen(panel_path(cmdlocal).c_str(), "wb");
    if (cf == nullptr) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: ERROR fopen [%s].", getpid(), cmdlocal);
        tlm_report_and_remove(first, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return TOLM_STAT_ERROR_LOCALFILEACCESS;
    }
    bool fm = info->current_route == 1 && info->fmport_state == FMPORT_STATE_INUSE;
    bool first_normal = first->filetype == FILETYPE_NORMAL;
    bool port_usable = info->fmport_state != FMPORT_STATE_NOTOFFERED && info->fmport_state != FMPORT_STATE_DATALAN;
    int count = info->numfiles, lines = 0;
    TlmQueueNode *p = reinterpret_cast<TlmQueueNode *>(first);
    while (p && count < max_ftp_transnum) {
        TlmQueueNode *next = p->next;
        TlmQueueRecord *e = &p->rec;
        p = next;
        if (e->status != FILEXFER_WAIT_START)
            continue;
        if (fm && e->filetype != FILETYPE_FMDATA)
            continue;
        if (!fm && port_usable && first_normal && e->filetype == FILETYPE_FMDATA)
            continue;
        char dst[129], src[257];
        copy_dst(e, dst, sizeof dst);
        copy_src(e, src, sizeof src);
        if (usb_mediacheck(nullptr, dst) < 0) {
            tlm_report_and_remove(e, FILEXFER_ERROR, TOLM_STAT_ERROR_USBACCESS);
            continue;
        }
        if (analyze_ftp_direction(e) != FTP_DIRECTION_GET)
            break;
        fprintf(cf, "GET %s\r\n", src);
        e->status = FILEXFER_STARTED;
        e->route = info->current_route;
        count++;
        lines++;
        if (ext_is_fmimage(src)) {
            Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: target file is frame memory image, terminate.",
                       getpid());
            break;
        }
    }
    fclose(cf);
    if (lines == 0) {
        Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: there is no file to be transfered.", getpid());
        tlm_unlink(cmdlocal);
        return 0;
    }
    int r = ftp_put_file(cmdlocal, info->command, info);
    if (r != 0) {
        finish_states({FILEXFER_STARTED}, TOLM_STAT_ERROR_FTPPUTCOMMAND, info);
        ftp_quit(info);
        tlm_unlink(cmdlocal);
        return TOLM_STAT_ERROR_FTPPUTCOMMAND;
    }
    ftp_quit(info);
    TlmQueueRecord *lead = read_tlmqueue_bystatus(tlmqueue, FILEXFER_STARTED);
    uint32_t lead_uid = lead ? rec_uid(lead) : 0;
    if (lead) {
        tlmchild_send_trans_route(lead_uid, lead->route);
        tlmchild_send_progress_stat(lead_uid, 1, 4);
    }
    wait_msec(ftp_speedup_wait_time(1000));
    r = ftp_connect(info);
    tlm_unlink(cmdlocal);
    if (r != 0) {
        finish_states({FILEXFER_STARTED}, TOLM_STAT_ERROR_FTPCONNECT, info);
        return TOLM_STAT_ERROR_FTPCONNECT;
    }
    if (ftp_delete_file(info->command, info) != 0)
        Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: err ftp_delete_file [%s], but ignore.", getpid(),
                   info->command);
    if (ftp_get_result(info) != 0) {
        finish_states({FILEXFER_STARTED}, TOLM_STAT_ERROR_FTPNORESULT, info);
        return TOLM_STAT_ERROR_FTPNORESULT;
    }
    if (lead)
        tlmchild_send_progress_stat(lead_uid, 2, 4);
    if (info->current_route == 1) {
        if (ftp_delete_file_with_retry(info->result, info) != 0)
            Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: err ftp_delete_file_with_retry [%s], but ignore.",
                       getpid(), info->result);
    } else if (ftp_delete_file(info->result, info) != 0) {
        finish_states({FILEXFER_STARTED}, TOLM_STAT_ERROR_FTPDELETERESULT, info);
        tlm_unlink(reslocal);
        return TOLM_STAT_ERROR_FTPDELETERESULT;
    }
    FILE *rf = fopen(panel_path(reslocal).c_str(), "r");
    if (rf) {
        char line[256];
        while (fgets(line, sizeof line, rf) != nullptr) {
            if (strchr(line, '\n') == nullptr && !feof(rf)) {
                int ch;
                while ((ch = fgetc(rf)) != EOF && ch != '\n') {
                }
            }
            FtpResultLine rl;
            ftp_split_result_line(line, &rl);
            if (rl.path[0] == '\0')
                continue;
            TlmQueueRecord *e = nullptr;
            for (TlmQueueNode *q = tlmqueue; q; q = q->next) {
                char s[257];
                copy_src(&q->rec, s, sizeof s);
                if (q->rec.status == FILEXFER_STARTED && StrICmp(last_component(s), last_component(rl.path)) == 0) {
                    e = &q->rec;
                    break;
                }
            }
            if (e == nullptr) {
                Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: can't find queue for [%s], skip this file.",
                           getpid(), rl.path);
                continue;
            }
            uint32_t uid = rec_uid(e);
            bool is_first = e == lead;
            if (!is_first)
                tlmchild_send_trans_route(uid, e->route);
            tlmchild_send_progress_stat(uid, 3, 4);
            int st;
            if (strcmp(rl.verdict, "OK") != 0) {
                Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec_get: result [NG(%s)].", getpid(), rl.detail);
                st = TOLM_STAT_ERROR_TRANSFERRESULT;
            } else {
                st = fetch_one(e, info);
            }
            tlm_report_and_remove(e, st ? FILEXFER_ERROR : FILEXFER_END, st);
        }
        fclose(rf);
    }
    tlm_unlink(reslocal);
    return 0;
}

int ktrvqe_ftp_terminate(TlmFtpInfo *info)
{
    if (info == nullptr)
        return 0;
    if (info->control == nullptr) {
        if (tlmqueue != nullptr)
            finish_states({FILEXFER_ERROR, FILEXFER_STARTED, FILEXFER_WAIT_RESULT}, TOLM_STAT_ERROR_TRANSFERRESULT,
                          info);
        return 0;
    }
    if (info->lastdir != FTP_DIRECTION_PUT) {
        ftp_quit(info);
        continuous_xfer_num += 1;
        return 0;
    }
    int expected = info->numfiles;
    ftp_quit(info);
    if (expected == 0) {
        continuous_xfer_num += 1;
        return 0;
    }
    int fail = 0;
    if (tlm_ping(info->host_addr) != 0) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_terminate: ERROR tlm_ping.", getpid());
        fail = TOLM_STAT_ERROR_SRVNOTRESPOND;
    } else if (ftp_connect(info) != 0) {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_terminate: ERROR ftp_connect.", getpid());
        fail = TOLM_STAT_ERROR_FTPCONNECT;
    }
    char reslocal[64];
    ftp_workfile("/tmp/ftpresult", reslocal, sizeof reslocal);
    if (fail == 0) {
        int n = ftp_speedup_retry_num(1000, 300), w = ftp_speedup_wait_time(1000);
        for (int i = 0; i < n && expected > 0; i++) {
            if (ftp_get_result(info) != 0) {
                Log_Output(2, MOD_XFER, "[%d] ktrvqe_ftp_terminate: err ftp_get_result. retry count %d.", getpid(), i);
                wait_msec(w);
                continue;
            }
            FILE *rf = fopen(panel_path(reslocal).c_str(), "r");
            char line[256];
            while (rf && fgets(line, sizeof line, rf) != nullptr) {
                if (strchr(line, '\n') == nullptr && !feof(rf)) {
                    int ch;
                    while ((ch = fgetc(rf)) != EOF && ch != '\n') {
                    }
                }
                FtpResultLine rl;
                ftp_split_result_line(line, &rl);
                if (rl.path[0] == '\0')
                    continue;
                TlmQueueRecord *e = nullptr;
                for (TlmQueueNode *q = tlmqueue; q; q = q->next) {
                    char d[129];
                    copy_dst(&q->rec, d, sizeof d);
                    if (q->rec.status == FILEXFER_WAIT_RESULT &&
                        StrICmp(last_component(d), last_component(rl.path)) == 0) {
                        e = &q->rec;
                        break;
                    }
                }
                if (e == nullptr) {
                    Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_terminate: can't find queue for [%s], skip this file.",
                               getpid(), rl.path);
                    continue;
                }
                tlmchild_send_progress_stat(rec_uid(e), 2, 2);
                expected--;
                int st = 0;
                if (strcmp(rl.verdict, "OK") == 0) {
                    if (rec_index(e) == INDX_FILE_FMEM_PUT)
                        fmem_send_ftpputcmd(FMEM_PUT_INFO, gp, e);
                } else {
                    Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_terminate: result [NG(%s)].", getpid(), rl.detail);
                    char d[129];
                    copy_dst(e, d, sizeof d);
                    st = ftp_put_ng_status(d, rl.detail);
                }
                tlm_report_and_remove(e, st ? FILEXFER_ERROR : FILEXFER_END, st);
            }
            if (rf)
                fclose(rf);
            tlm_unlink(reslocal);
            if (expected <= 0) {
                Log_Output(1, MOD_XFER, "[%d] ktrvqe_ftp_terminate: all of result has been arrived.", getpid());
                break;
            }
            Log_Output(1, MOD_XFER,
                       "[%d] ktrvqe_ftp_terminate: more [%d] result must be, try to get result again. retry count %d.",
                       getpid(), expected, i);
            wait_msec(w);
        }
    }
    if (expected > 0 || fail != 0)
        finish_states({FILEXFER_STARTED, FILEXFER_WAIT_RESULT}, TOLM_STAT_ERROR_FTPNORESULT, info);
    int result = fail;
    if (info->control != nullptr) {
        if (info->current_route == 1) {
            if (ftp_delete_file_with_retry(info->result, info) != 0)
                Log_Output(2, MOD_XFER,
                           "[%d] ktrvqe_ftp_terminate: err ftp_delete_file_with_retry [%s], BUT IT'S OK to continue "
                           "access.",
                           getpid(), info->result);
        } else if (ftp_delete_file(info->result, info) != 0 && result == 0) {
            result = TOLM_STAT_ERROR_FTPDELETE;
        }
    }
    ftp_quit(info);
    continuous_xfer_num += 1;
    return result;
}

// ---------------------------------------------------------- one transfer
int ktrvqe_ftp_exec(TlmQueueRecord *rec, TlmFtpInfo *info)
{
    struct timeval start;
    gettimeofday(&start, nullptr);
    int dir = analyze_ftp_direction(rec);
    if (dir == FTP_DIRECTION_NONE) {
        // Neither side is this panel: nothing can move it, and left waiting
        // it would be tried again on every pass.
        tlm_report_and_remove(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_NOTSUPPORT);
        log_elapsed("ktrvqe_ftp_exec", start);
        return TOLM_STAT_ERROR_NOTSUPPORT;
    }
    int s = ktrvqe_ftp_prepare(rec, info);
    if (s == 0) {
        if (dir == FTP_DIRECTION_PUT) {
            s = ktrvqe_ftp_exec_put(rec, info);
            if (s != 0 && queue_holds(rec) && rec->status != FILEXFER_WAIT_RESULT)
                tlm_report_and_remove(rec, FILEXFER_ERROR, s);
        } else {
            ktrvqe_ftp_exec_get(rec, info);
        }
    } else {
        Log_Output(3, MOD_XFER, "[%d] ktrvqe_ftp_exec: ERROR ktrvqe_ftp_prepare, ret_val [%d].", getpid(), s);
        if (info->current_route == 0) {
            bool all = info->fmport_state == FMPORT_STATE_NOTOFFERED || info->fmport_state == FMPORT_STATE_DATALAN;
            remove_tlmqueue_all_filetype(all ? -1 : FILETYPE_NORMAL, FILEXFER_WAIT_START, s);
        }
    }
    log_elapsed("ktrvqe_ftp_exec", start);
    return s;
}

int exec_ktrvqe_transfer(TlmChild *entry, TlmQueueRecord *rec, TlmFtpInfo *info)
{
    if (rec->status == FILEXFER_CANCELED) {
        Log_Output(1, MOD_XFER, "[%d] exec_ktrvqe_transfer: cancel suceeded.", getpid());
        tlm_report_and_remove(rec, FILEXFER_END, TOLM_STAT_OK_CANCELED);
        return 0;
    }
    if (rec->status != FILEXFER_WAIT_START) {
        Log_Output(1, MOD_XFER, "[%d] exec_ktrvqe_transfer: invalid request.", getpid());
        return 0;
    }
    char src[257], dst[129];
    copy_src(rec, src, sizeof src);
    copy_dst(rec, dst, sizeof dst);
    if (usb_mediacheck(src, dst) < 0) {
        Log_Output(2, MOD_XFER, "[%d] exec_ktrvqe_transfer: error usb access.", getpid());
        tlm_report_and_remove(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_USBACCESS);
        return 0;
    }
    if (strstr(src, "STATUS.DAT")) {
        Log_Output(1, MOD_XFER, "[%d] exec_ktrvqe_transfer: wait %d sec, before getting %s.", getpid(), 3000, src);
        wait_msec(3000);
    }
    if (ext_is_program(src))
        ftp_speedup_invalid();
    if (info->control == nullptr && ktrvqe_choose_route(rec, info, entry->childid) != 0)
        return 0;
    ktrvqe_ftp_exec(rec, info);
    return 0;
}
