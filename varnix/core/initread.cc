// Initial read of processor state: set-up steps per processor, then a
// paced walk over the menu tree that sends the read of every row marked for
// that processor; the feeder tool for the tally and aux initial data.
#include "varnix/core/initread.h"

#include "common/board_tool.h"
#include "common/framing.h"
#include "common/panel_env.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

int32_t PnlInitReadInfo[PNL_INITREAD_WORDS] = {-2, -2, -2, -2, -2, -2, -2, -2, -2,
                                               -2, -2, -2, -2, -2, -2, -2, -2};
int32_t gInitReadCount_pnl = -2;
int32_t gInitReadCount_ktr[2] = {-2, -2};
int32_t gInitReadCount_vqe[4] = {-2, -2, -2, -2};
int32_t KtrInitReadInfo[2] = {-1, -1};

int32_t KtrInitReadDateFlag[2] = {-1, -1};
int32_t gInitReadLoop = 0;
int32_t gInitReadLoopSub = 0;
int32_t statusmode = 0;
InitReadWalker InitReadWalker_pnl;
InitReadWalker InitReadWalker_ktr[2];
InitReadWalker InitReadWalker_vqe[4];

namespace {

// The panel's report timer: the time noted (milliseconds of the monotonic
// clock) and whether it runs.
long timep = 0;
int time_val = 0;
// The waiting step whose request has gone out (-1 none).
int pnl_sent_step = -1;
// An assignment step found no connection record for this panel: its
// flags were reset and its read is asked again once the record is there.
bool pnl_assign_unconfigured = false;
int ktr_sent_step[2] = {-1, -1};
int vqe_sent_step[4] = {-1, -1, -1, -1};
time_t vqe_wait_since[4];

CmdString_t ZeroRow;

void walker_reset(InitReadWalker *w)
{
    free_initreadqueue(&w->que);
    w->cca = Topmenu_tbl;
    w->get = 0;
    w->loop = w->loopsub = w->looppnt = w->val1 = w->val2 = 0;
    memset(&w->ccp, 0, sizeof w->ccp);
    gInitReadLoop = 0;
    gInitReadLoopSub = 0;
}

// The panel walker's answer flags 1 to 14 and its walk state.
void pnl_walker_flags(int value)
{
    for (int i = 1; i <= 14; i++)
        PnlInitReadInfo[i] = value;
    walker_reset(&InitReadWalker_pnl);
}

// A fresh command record of the initial read with a zeroed row.
ClientCmdData_t fresh_record(uint16_t cmd1 = 0, uint16_t cmd2 = 0)
{
    ZeroRow = CmdString_t{};
    ZeroRow.cmd1 = cmd1;
    ZeroRow.cmd2 = cmd2;
    ZeroRow.scvindex = -1;
    ClientCmdData_t r{};
    r.cmdargp = &ZeroRow;
    r.cmdid = CMDID_INITREAD;
    return r;
}

// Encodes one item with the encoder and queues it by the record's verb.
void send_item(ClientCmdData_t *r, EncFunc enc)
{
    static CmdString_t row;
    row = *r->cmdargp;
    row.encfunc = enc;
    r->cmdargp = &row;
    encode_command(r);
}

void set_budget(uint32_t v) { VD_Info.vd_sendsize = v; }
void budget_after_walk()
{
    set_budget(static_cast<uint32_t>(InitInfo.VSendByteCount > 0 ? InitInfo.VSendByteCount : 0));
}

void timer_stop() { time_val = 0; }

long monotonic_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A waiting pass of the panel: the report every 15 seconds.
int panel_wait(bool with_timer)
{
    if (with_timer) {
        long now = monotonic_ms();
        if (!time_val) {
            time_val = 1;
            timep = now;
        } else if (now - timep > panel_scaled_ms(INITREAD_WAIT_SECONDS * 1000L)) {
            initread_statusreport(statusmode);
            timep = now;
        }
    }
    statusmode = 0;
    return 1;
}

void panel_advance()
{
    timer_stop();
    gInitReadCount_pnl++;
}

// The two SRAM set-up steps: done once the data was read back (the flag at
// idx) or the panel reported it changed since; only after this step's read
// went out.
int sram_step(int step, int idx, int32_t changed)
{
    if (pnl_sent_step != step)
        return 0;
    if (PnlInitReadInfo[idx] == 0 && changed > 0)
        PnlInitReadInfo[idx] = 1;
    if (PnlInitReadInfo[idx] > 0) {
        panel_advance();
        return 0;
    }
    return panel_wait(false);
}

// The assignment steps: all flags answered, or report what is missing.
int check_assign(const int *flags, int n, int missing_mode, const char *what)
{
    if (statusmode == 6) {
        // The step's own encoder failed: this pass only reports.
        return panel_wait(true);
    }
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr || ci->conn_id == 0) {
        if (ci == nullptr)
            Log_Output(3, LOGMOD_CHECK_PNLINITREADTLY,
                       "check_pnlinitreadtly: sys_search_my_connection error.(System Config: %s)", what);
        else
            Log_Output(3, LOGMOD_CHECK_PNLINITREADTLY,
                       "check_pnlinitreadtly: EXIT with error, cip->conn_id == 0.(System Config: %s)", what);
        // The walker's flags go back to "not asked", but the step keeps its
        // report timer and its read stays sent: the report goes out every
        // 15 seconds, and nothing is asked again while the record is
        // missing.
        pnl_walker_flags(-1);
        pnl_assign_unconfigured = true;
        statusmode = 6;
        return panel_wait(true);
    }
    if (pnl_assign_unconfigured) {
        // The record has come: the step asks for the assignment once more.
        pnl_assign_unconfigured = false;
        pnl_sent_step = -1;
        return panel_wait(true);
    }
    bool all = true, zero = false;
    for (int i = 0; i < n; i++) {
        if (PnlInitReadInfo[flags[i]] <= 0)
            all = false;
        if (PnlInitReadInfo[flags[i]] == 0)
            zero = true;
    }
    if (all) {
        panel_advance();
        return 0;
    }
    if (!zero)
        return 1; // asked before, not answered as a whole: no report
    statusmode = missing_mode;
    return panel_wait(true);
}

// The host id of a unit's processor in this panel's record: 0 none.
int conn_unit(const ConnInfo *ci, int host)
{
    switch (host) {
    case 1: return ci->swr1;
    case 2: return ci->swr2;
    case 3: return ci->vqe1;
    case 4: return ci->vqe2;
    case 5: return ci->vqe3;
    case 6: return ci->vqe4;
    default: return 0;
    }
}

void queue_one(const uint8_t *msg, int len)
{
    uint8_t block[32];
    put_be16(block, static_cast<uint16_t>(len));
    memcpy(block + 2, msg, static_cast<size_t>(len));
    add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL);
}

struct WalkTarget {
    InitReadWalker *w;
    int32_t *count;
    uint16_t target;     // initial-read bit
    uint16_t hostinfo;   // 0 for the panel
    int notify_index;    // the processor: 0 panel, 1-2 switcher unit, 3-6 effects-processor host
    const char *finished; // log text
    int unit;             // for the texts only (an effects processor's is its host - 2)
    int module;
};

// One record for a row of the walk, from the saved record on the stack.
ClientCmdData_t walk_record(const WalkTarget &t, const CmdString_t *row)
{
    ClientCmdData_t r{};
    if (t.w->que != nullptr)
        r = t.w->que->record;
    r.cmdargp = row;
    abstract_commondata(row->commondata, &r);
    r.cmdid = CMDID_INITREAD;
    if (t.hostinfo != 0) {
        r.hostinfo = t.hostinfo;
        r.sendhostinfo = static_cast<uint16_t>(r.sendhostinfo | 0x8000);
    }
    return r;
}

void loop_value(ClientCmdData_t *r, bool form2, int v1, int v2)
{
    if (form2)
        snprintf(r->value, sizeof r->value, "%d,%d", v1, v2);
    else
        snprintf(r->value, sizeof r->value, "%d", v1);
}

void loop_start(InitReadWalker *w, ClientCmdData_t *r)
{
    uint16_t f = r->cmdargp->readflags;
    bool form2 = (f & IR_LOOPARG2) != 0;
    int s1 = (f & IR_LOOP1FROM1) ? 1 : 0, s2 = (f & IR_LOOP2FROM1) ? 1 : 0;
    gInitReadLoop = 0;
    gInitReadLoopSub = 0;
    loop_value(r, form2, s1, s2);
    encode_command(r);
    int L = gInitReadLoop, S = gInitReadLoopSub > 0 ? gInitReadLoopSub : 1;
    if (L <= 1)
        return;
    int per = form2 ? L / S : L;
    if (per <= 0)
        return;
    int n = per < INITREAD_ROWS_PER_PASS ? per : INITREAD_ROWS_PER_PASS;
    for (int i = 1; i < n; i++) {
        loop_value(r, form2, s1 + i, s2);
        encode_command(r);
    }
    int v1 = s1 + n, v2 = s2;
    if (form2 && n == per) {
        v1 = s1;
        v2 = s2 + 1;
    }
    if (n >= L)
        return;
    w->loop = L;
    w->loopsub = S;
    w->looppnt = n;
    w->val1 = v1;
    w->val2 = v2;
    w->ccp = *r;
}

void loop_continue(InitReadWalker *w)
{
    ClientCmdData_t r = w->ccp;
    uint16_t f = r.cmdargp->readflags;
    bool form2 = (f & IR_LOOPARG2) != 0;
    int s1 = (f & IR_LOOP1FROM1) ? 1 : 0, s2 = (f & IR_LOOP2FROM1) ? 1 : 0;
    int per = form2 ? w->loop / w->loopsub : w->loop;
    int end = form2 ? (w->val2 + 1 - s2) * per : w->loop;
    if (end > w->loop)
        end = w->loop;
    int sent = 0;
    while (w->looppnt < end && sent < INITREAD_ROWS_PER_PASS) {
        loop_value(&r, form2, w->val1, w->val2);
        encode_command(&r);
        w->val1++;
        w->looppnt++;
        sent++;
    }
    if (form2 && w->looppnt == end) {
        w->val1 = s1;
        w->val2++;
    }
    if (w->looppnt >= w->loop) {
        w->loop = w->loopsub = w->looppnt = w->val1 = w->val2 = 0;
        memset(&w->ccp, 0, sizeof w->ccp);
    }
}

void walk_finish(const WalkTarget &t)
{
    if (t.hostinfo == 0) {
        *t.count = -1;
        pnl_initreadinfo_init(-1);
    } else {
        *t.count = -2;
        if (t.notify_index <= 2)
            swr_initreadinfo_init(-1, t.notify_index);
        else
            vqe_initreadinfo_init(0, t.notify_index);
    }
    change_initreadnotify_status(static_cast<unsigned>(t.notify_index), 0);
    free_initreadqueue(&t.w->que);
    budget_after_walk();
    char text[96];
    snprintf(text, sizeof text, t.finished, t.unit);
    printf("%s\n", text);
    Log_Output(2, t.module, "%s", text);
}

void tree_walk(const WalkTarget &t)
{
    InitReadWalker *w = t.w;
    if (InitreadNotify_status[t.notify_index] != 2)
        change_initreadnotify_status(static_cast<unsigned>(t.notify_index), 2);
    if (w->loop != 0) {
        loop_continue(w);
        return;
    }
    for (int i = 0; i < INITREAD_ROWS_PER_PASS; i++) {
        const CmdString_t *row;
        if (w->get) {
            row = w->cca;
        } else {
            row = arg_table_search(w->cca, &w->que, t.target);
            if (row == nullptr) {
                walk_finish(t);
                return;
            }
        }
        w->cca = row;
        ClientCmdData_t r = walk_record(t, row);
        if (row->readflags & IR_LOOP) {
            if (i > 0 && !w->get) {
                w->get = 1; // read first in the next pass
                return;
            }
            w->get = 0;
            loop_start(w, &r);
            return;
        }
        w->get = 0;
        encode_command(&r);
    }
}

void walk_prepare(InitReadWalker *w)
{
    walker_reset(w);
    w->que = alloc_initreadqueue(nullptr);
}

} // namespace

int pnl_initreadinfo_init(int value)
{
    if (value < 0)
        timer_stop();
    pnl_walker_flags(value);
    pnl_sent_step = -1;
    pnl_assign_unconfigured = false;
    return 0;
}

int swr_initreadinfo_init(int value, int unit)
{
    if (unit < 1 || unit > 2)
        return 0;
    KtrInitReadInfo[unit - 1] = value;
    walker_reset(&InitReadWalker_ktr[unit - 1]);
    ktr_sent_step[unit - 1] = -1;
    return 0;
}

int vqe_initreadinfo_init(int value, int host)
{
    if (host < 3 || host > 6)
        return 0;
    VqeInitReadInfo[host - 3][0] = value;
    VqeInitReadInfo[host - 3][1] = -1;
    VqeInitReadInfo[host - 3][2] = -1;
    walker_reset(&InitReadWalker_vqe[host - 3]);
    vqe_sent_step[host - 3] = -1;
    return 0;
}

void initial_read_reset(int all)
{
    // Called when the panel link is lost: what waited for the panel's
    // answer waits no longer.
    tally_release_pending();
    if (InitInfo.InitialRead != 0) {
        gInitReadCount_pnl = -1;
        change_initreadnotify_status(0, 0);
        pnl_initreadinfo_init(-1);
        PnlInitReadInfo[0] = 0;
        if (all) {
            for (int unit = 1; unit <= 2; unit++) {
                gInitReadCount_ktr[unit - 1] = -1;
                swr_initreadinfo_init(-1, unit);
                change_initreadnotify_status(static_cast<unsigned>(unit), 0);
            }
            for (int host = 3; host <= 6; host++) {
                gInitReadCount_vqe[host - 3] = -1;
                vqe_initreadinfo_init(0, host);
                change_initreadnotify_status(static_cast<unsigned>(host), 0);
            }
        }
    } else {
        gInitReadCount_pnl = -2;
        pnl_initreadinfo_init(-2);
        PnlInitReadInfo[0] = -2;
        for (int unit = 1; unit <= 2; unit++) {
            gInitReadCount_ktr[unit - 1] = -2;
            swr_initreadinfo_init(-2, unit);
        }
        for (int host = 3; host <= 6; host++) {
            gInitReadCount_vqe[host - 3] = -2;
            vqe_initreadinfo_init(0, host);
        }
    }
}

int initial_load_data()
{
    procstatus_pnl = 129;
    if (InitInfo.InitialRead != 0) {
        gInitReadCount_pnl = 0;
        pnl_initreadinfo_init(-1);
        PnlInitReadInfo[0] = -1;
        for (int unit = 1; unit <= 2; unit++) {
            gInitReadCount_ktr[unit - 1] = -1;
            swr_initreadinfo_init(-1, unit);
            change_initreadnotify_status(static_cast<unsigned>(unit), 0);
        }
        for (int host = 3; host <= 6; host++) {
            gInitReadCount_vqe[host - 3] = -1;
            vqe_initreadinfo_init(0, host);
            change_initreadnotify_status(static_cast<unsigned>(host), 0);
        }
    }
    if (InitInfo.TallyInit) {
        int r = initial_read(InitInfo.TallyInitFilePath, 1, 5);
        if (r != 0)
            Log_Output(3, LOGMOD_INITIAL_LOAD_DATA, "initial_load_data: initial_read returns [%d].", r);
    }
    if (InitInfo.AuxInit) {
        int r = initial_read(InitInfo.AuxInitFilePath, 1, 5);
        if (r != 0)
            Log_Output(3, LOGMOD_INITIAL_LOAD_DATA, "initial_load_data: initial_read returns [%d].", r);
    }
    return 0;
}

int initial_read(const char *path, int count, int delay)
{
    Log_Output(0, LOGMOD_INITIAL_READ, "initial_read: ENTER");
    if (path == nullptr)
        return -1;
    std::string real = panel_path(path);
    int fd = open(real.c_str(), O_RDONLY);
    Log_Output(0, LOGMOD_INITIAL_READ, "initial_read: open file, path == [%s], fd == [%d].", path, fd);
    if (fd < 0) {
        Log_Output(3, LOGMOD_INITIAL_READ, "initial_read: ERROR, could not open file [%s].", path);
        return -1;
    }
    close(fd);
    char tool[PATH_MAX];
    if (panel_tool_path(LOADFEED_PATH, tool, sizeof tool) < 0)
        return 0;
    char interval[16], cnt[16];
    snprintf(interval, sizeof interval, "%d", InitInfo.InitialReadCmdInterval);
    snprintf(cnt, sizeof cnt, "%d", count);
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, LOGMOD_INITIAL_READ, "initial_read: 1st fork error.");
        return 0;
    }
    if (pid == 0) {
        printf("initial_read: child of [%d], tool [%s] (loadfeed), file [%s], initialreadcmdintvl [%s], "
               "count [%s].\n",
               static_cast<int>(getppid()), LOADFEED_PATH, path, interval, cnt);
        fflush(stdout);
        if (delay > 0)
            sleep(5);
        int r = execl(tool, "loadfeed", real.c_str(), interval, cnt, static_cast<char *>(nullptr));
        printf("execl: ret_val = %d.\n", r);
        fflush(stdout);
        _exit(0);
    }
    Log_Output(1, LOGMOD_INITIAL_READ, "initial_read: returned from 1st fork, pid == %d.", static_cast<int>(pid));
    printf("initial_read: returned from 1st fork, pid == %d.\n", static_cast<int>(pid));
    Log_Output(0, LOGMOD_INITIAL_READ, "initial_read: EXIT");
    return 0;
}

int initread_statusreport(int mode)
{
    switch (mode) {
    case 1:
        send_statusreport(11, 0, "No Panel Assign Information (Page 7312)");
        break;
    case 4:
        send_statusreport(11, 0, "No Switcher Assign Information (Page 7312)");
        break;
    case 6:
        send_statusreport(11, 0, "Illegal Network Config Information (Page 7311)");
        break;
    default:
        break;
    }
    return 0;
}

int check_pnlinitreadtly(SOCK_SET *s)
{
    int c = gInitReadCount_pnl;
    if (c < 0 || c > 32)
        return 0;
    static const int AssignPanel[] = {1, 2, 7, 8, 9};
    static const int AssignSwitcher[] = {3, 4, 5, 6};
    switch (c) {
    case 0:
        if (PnlInitReadInfo[0] > 0) {
            if (s != nullptr)
                ifd_cal_datalan_hostinfo(s);
            panel_advance();
            return 0;
        }
        return panel_wait(true);
    case 1:
    case 2:
        if (PnlInitReadInfo[c == 1 ? 11 : 12] > 0) {
            panel_advance();
            return 0;
        }
        return panel_wait(true);
    case 3:
        return sram_step(3, 13, IsSramSetupOpeDataChanged[0]);
    case 5:
        return sram_step(5, 14, IsSramSetupSysDataChanged[0]);
    case 15:
        if (pnl_sent_step != 15)
            return 0;
        return check_assign(AssignPanel, 5, 1, "Panel Assign");
    case 16:
        if (PnlInitReadInfo[16] > 0) {
            panel_advance();
            return 0;
        }
        if (PnlInitReadInfo[16] < 0)
            return 1;
        return panel_wait(true);
    case 21:
        if (PnlInitReadInfo[10] > 0) {
            panel_advance();
            return 0;
        }
        statusmode = 0;
        return panel_wait(true);
    case 25:
        if (pnl_sent_step != 25)
            return 0;
        return check_assign(AssignSwitcher, 4, 4, "Switcher Assign");
    default:
        timer_stop();
        statusmode = 0;
        return 0;
    }
}

namespace {

// ---- panel initial read steps ----

// Sends an assignment read; an assignment its encoder refuses marks the
// network configuration illegal (status report 6).
void read_assign(ClientCmdData_t &r, EncFunc enc)
{
    CmdData *list = nullptr;
    if (enc(&r, &list) == -1)
        statusmode = 6;
    cmddata_free(&list);
    send_item(&r, enc);
}

// Sends a read of the panel's effects-processor channel group.
void read_vqe_channel(ClientCmdData_t &r, EncFunc enc)
{
    r.pid = 4;
    r.aid = PNL_GRP_VQECHANNEL;
    send_item(&r, enc);
}

bool read_host_address(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        printf("pnl_init_read: Panel Initial Read Start\n");
        Log_Output(2, LOGMOD_PNL_INIT_READ, "pnl_init_read: Panel Initial Read Start");
        r.pid = 4;
        r.aid = PNL_GRP_IPADDR;
        send_item(&r, pnl_enc_ipaddr);
        PnlInitReadInfo[0] = 0;
    }
    return true;
}

bool read_setup_item(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        ZeroRow.cmd1 = static_cast<uint16_t>(c);
        r.pid = 4;
        r.aid = PNL_GRP_SETUP;
        PnlInitReadInfo[c == 1 ? 11 : 12] = 0;
        send_item(&r, pnl_enc_byte_std);
    }
    return true;
}

bool read_setup_operation(ClientCmdData_t &r, int c, bool first)
{
    bool waits = false;
    if (pnl_read_resumemode() || pnl_read_startupmode()) {
        if (first && PnlInitReadInfo[13] != 0) {
            printf("read Setup Operation Data.\n");
            r.pid = 4;
            r.aid = PNL_GRP_MENUOPE;
            send_item(&r, pnl_enc_sramsetupdata_ope);
            PnlInitReadInfo[13] = 0;
        }
        waits = true;
    } else {
        printf("write Setup Operation Default Data.  Start up Mode is Factory.\n");
        r.cmdid = CMDID_PUT;
        r.pid = 4;
        r.aid = PNL_GRP_MENUOPE;
        r.num_arg1 = 0;
        send_item(&r, pnl_enc_sramsetupdata_ope);
    }
    return waits;
}

bool default_setup_operation(ClientCmdData_t &r, int c, bool first)
{
    static const unsigned char ff[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    if (memcmp(SRAMSetupOpeData, ff, 8) == 0) {
        printf("write Setup Operation Default Data.  SRAM data is initial.\n");
        r.cmdid = CMDID_PUT;
        r.pid = 4;
        r.aid = PNL_GRP_MENUOPE;
        send_item(&r, pnl_enc_sramsetupdata_ope);
    }
    return false;
}

bool read_setup_system(ClientCmdData_t &r, int c, bool first)
{
    if (first && PnlInitReadInfo[14] != 0) {
        printf("read Setup System Data.\n");
        r.pid = 4;
        r.aid = PNL_GRP_MENUOPE;
        send_item(&r, pnl_enc_sramsetupdata_sys);
        PnlInitReadInfo[14] = 0;
    }
    return true;
}

bool default_setup_system(ClientCmdData_t &r, int c, bool first)
{
    int32_t w0;
    memcpy(&w0, SRAMSetupSysData, sizeof w0);
    if (w0 == -1) {
        printf("write Setup System Default Data.  SRAM data is initial.\n");
        r.cmdid = CMDID_PUT;
        r.pid = 4;
        r.aid = PNL_GRP_MENUOPE;
        send_item(&r, pnl_enc_sramsetupdata_sys);
    }
    return false;
}

bool read_panel_assign(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        r.pid = 4;
        r.aid = PNL_GRP_SETUP;
        ZeroRow.cmd1 = 0x0008;
        r.num_arg1 = 1;
        for (int f : {1, 2, 7, 8, 9})
            PnlInitReadInfo[f] = 0;
        read_assign(r, sys_enc_panelassign);
    }
    return true;
}

bool read_panel_state(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        uint8_t msg[8] = {0x00, CLASS_PANEL, 0x00, 0x04, 0x00, 0x14, 0x00, 0x01};
        PnlInitReadInfo[16] = 0;
        uint8_t block[10];
        put_be16(block, 8);
        memcpy(block + 2, msg, 8);
        add_to_sendqueue(10, block, initread_queue_mode());
    }
    return true;
}

bool read_operation_mode(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        r.pid = 4;
        r.aid = PNL_GRP_SETUP;
        PnlInitReadInfo[10] = 0;
        send_item(&r, sys_enc_sysopemode);
    }
    return true;
}

bool read_vqe_select_channel(ClientCmdData_t &r, int c, bool first)
{
    read_vqe_channel(r, pnl_enc_vqeselch);
    return false;
}

bool read_switcher_assign(ClientCmdData_t &r, int c, bool first)
{
    if (first) {
        r.pid = 4;
        r.aid = PNL_GRP_SETUP;
        ZeroRow.cmd1 = 0x0008;
        for (int f : {3, 4, 5, 6})
            PnlInitReadInfo[f] = 0;
        read_assign(r, sys_enc_switcherassign);
    }
    return true;
}

bool read_vqe_reference_channel(ClientCmdData_t &r, int c, bool first)
{
    read_vqe_channel(r, pnl_enc_vqerefch);
    return false;
}

bool read_processor_status(ClientCmdData_t &r, int c, bool first)
{
    printf("gInitReadCount_pnl = %d.: Processor Status.\n", c);
    if (sysconf_count() == 0) {
        // The panel has reported no system configuration at all.
        printf("pnl_init_read: cannot get system config info.\n");
        return false;
    }
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr) {
        printf("pnl_init_read: cannot get my connection info.\n");
        return false;
    }
    bool simul = is_pnl_dualsimulmode() != 0;
    static const char *const Names[] = {"", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};
    for (int n = 1; n <= 6; n++) {
        if (conn_unit(ci, n) == 0)
            continue;
        if (n == 2 && !(simul || is_swr_dualprocmode()))
            continue;
        if (n >= 5 && !(simul || is_vqe_dualprocmode()))
            continue;
        printf("pnl_init_read: Processor Status: %s.\n", Names[n]);
        ClientCmdData_t q = fresh_record(0x0002);
        q.pid = 4;
        q.aid = PNL_GRP_OPERATION;
        q.num_arg1 = static_cast<uint16_t>(n);
        send_item(&q, pnl_enc_byte_std_with_numarg1);
    }
    return false;
}

bool report_timeline_status(ClientCmdData_t &r, int c, bool first)
{
    r.cmdid = CMDID_PUT;
    r.pid = 4;
    r.aid = PNL_GRP_TIMELINE;
    snprintf(r.value, sizeof r.value, "68");
    send_item(&r, pnl_enc_timelinestatusreport);
    return false;
}

bool refresh_timeline(ClientCmdData_t &r, int c, bool first)
{
    r.cmdid = CMDID_PUT;
    r.pid = 4;
    r.aid = PNL_GRP_TIMELINE;
    send_item(&r, pnl_enc_timelinerefresh);
    return false;
}

// The macro attachment list: the panel answers with every attachment it
// holds (command 2 of the macro group).
bool read_macro_attachments(ClientCmdData_t &r, int c, bool first)
{
    r.pid = 4;
    r.aid = PNL_GRP_MACROOPE;
    ZeroRow.cmd1 = 0x0001;
    send_item(&r, pnl_enc_byte_std);
    return false;
}

bool read_self_diagnosis(ClientCmdData_t &r, int c, bool first)
{
    pnl_read_self_diagnosis(0);
    return false;
}

bool start_tree_walk(ClientCmdData_t &r, int c, bool first)
{
    walk_prepare(&InitReadWalker_pnl);
    printf("table search begin\n");
    return false;
}

// The steps of the panel's initial read before the tree walk, by count:
// each sends its read (or write) and answers whether the count waits there
// for the panel's answer (check_pnlinitreadtly moves it on) or goes on at
// once. A count no row names sends nothing and goes on.
struct PnlReadStep {
    int count;
    bool (*run)(ClientCmdData_t &r, int c, bool first);
};
constexpr PnlReadStep PnlReadSteps[] = {
    {0, read_host_address},
    {1, read_setup_item},
    {2, read_setup_item},
    {3, read_setup_operation},
    {4, default_setup_operation},
    {5, read_setup_system},
    {6, default_setup_system},
    {15, read_panel_assign},
    {16, read_panel_state},
    {21, read_operation_mode},
    {24, read_vqe_select_channel},
    {25, read_switcher_assign},
    {26, read_vqe_reference_channel},
    {27, read_processor_status},
    {28, report_timeline_status},
    {29, refresh_timeline},
    {30, read_macro_attachments},
    {31, read_self_diagnosis},
    {32, start_tree_walk},
};

} // namespace

int pnl_init_read()
{
    int c = gInitReadCount_pnl;
    if (c < 0 || (gConnectStatus & 3u) != 3u)
        return 0;
    ClientCmdData_t r = fresh_record();
    set_budget(INITREAD_SENDSIZE);
    if (c >= INITREAD_PNL_WALK) {
        tree_walk(WalkTarget{&InitReadWalker_pnl, &gInitReadCount_pnl, IR_PANEL, 0, 0,
                             "pnl_init_read: Panel Initial Read Finished", 0, LOGMOD_PNL_INIT_READ});
        return 0;
    }
    bool waits = false;
    bool first = pnl_sent_step != c;
    // A step that waits for the panel is called again at every pass: its
    // number is printed when it begins.
    if (first)
        printf("gInitReadCount_pnl = %d.\n", c);
    for (const PnlReadStep &step : PnlReadSteps)
        if (step.count == c) {
            waits = step.run(r, c, first);
            break;
        }
    pnl_sent_step = c;
    if (waits)
        return 0;
    if (InitreadNotify_status[0] != 2)
        change_initreadnotify_status(0, 2);
    gInitReadCount_pnl = c + 1;
    return 0;
}

int check_swrinitreadtly(SOCK_SET *, int unit)
{
    if (unit < 1 || unit > 2)
        return 0;
    int32_t *count = &gInitReadCount_ktr[unit - 1];
    if (*count != 1 || ktr_sent_step[unit - 1] != 1)
        return 0;
    int32_t f = KtrInitReadInfo[unit - 1];
    if (f > 0) {
        *count = 4;
        return 0;
    }
    return 1;
}

int check_vqeinitreadtly(SOCK_SET *, int host)
{
    if (host < 3 || host > 6)
        return 0;
    int i = host - 3;
    int32_t *count = &gInitReadCount_vqe[i];
    if ((*count != 1 && *count != 2) || vqe_sent_step[i] != *count)
        return 0;
    int32_t f = VqeInitReadInfo[i][*count];
    if (f > 0 || time(nullptr) - vqe_wait_since[i] > INITREAD_WAIT_SECONDS) {
        *count = *count == 2 ? 4 : 2;
        return 0;
    }
    return 1;
}

int ktr_init_read(int32_t *count, int unit)
{
    if (count == nullptr || unit < 1 || unit > 2 || *count == -2 || (gConnectStatus & 3u) != 3u)
        return 0;
    if (*count < 0 && (procstatus_ktr[unit - 1] & 1))
        *count = 0;
    if (*count < 0)
        return 0;
    set_budget(INITREAD_SENDSIZE);
    uint16_t hostinfo = unit == 1 ? 16 : 32;
    if (*count >= INITREAD_UNIT_WALK) {
        tree_walk(WalkTarget{&InitReadWalker_ktr[unit - 1], count, static_cast<uint16_t>(unit == 1 ? IR_SWR1 : IR_SWR2),
                             hostinfo, unit, "ktr_init_read: Switcher[%d] Initial Read Finished", unit,
                             LOGMOD_KTR_INIT_READ});
        return 0;
    }
    printf("*pInitReadCount_ktr = %d.\n", *count);
    ClientCmdData_t r = fresh_record();
    r.hostinfo = hostinfo;
    r.sendhostinfo = 0x8000;
    switch (*count) {
    case 0: {
        printf("ktr_init_read: Switcher[%d] Initial Read Start\n", unit);
        Log_Output(2, LOGMOD_KTR_INIT_READ, "ktr_init_read: Switcher[%d] Initial Read Start", unit);
        ZeroRow.cmd1 = 72;
        ZeroRow.cmd2 = 144;
        r.cmdid = CMDID_PUT;
        r.pid = 3;
        r.ea = 0x20;
        r.num_arg1 = static_cast<uint16_t>(unit);
        snprintf(r.value, sizeof r.value, "%08lX", static_cast<unsigned long>(time(nullptr)));
        send_item(&r, ktr_enc_data4);
        change_initreadnotify_status(static_cast<unsigned>(unit), 1);
        *count = 1;
        break;
    }
    case 1: {
        if (ktr_sent_step[unit - 1] == 1)
            break;
        ktr_sent_step[unit - 1] = 1;
        const ConnInfo *ci = sys_search_my_connection();
        if (ci == nullptr) {
            Log_Output(3, LOGMOD_KTR_INIT_READ, "ktr_init_read: sys_search_my_connection error.");
            *count = 4;
            break;
        }
        // The function list first: the walk reads the rows of the V6.00
        // command set only from a switcher whose list has that bit.
        int32_t swr = unit == 1 ? ci->swr1 : ci->swr2;
        KtrInitReadInfo[unit - 1] = 0;
        sys_request_swr_functionlist(swr == 2 ? 2 : 1);
        break;
    }
    case 2:
    case 3:
        *count = 4;
        break;
    case 4:
        swr_read_self_diagnosis(unit);
        *count = 5;
        break;
    case 5:
        walk_prepare(&InitReadWalker_ktr[unit - 1]);
        *count = 6;
        break;
    default:
        break;
    }
    return 0;
}

int vqe_init_read(int32_t *count, int host)
{
    if (count == nullptr || host < 3 || host > 6 || *count == -2 || (gConnectStatus & 3u) != 3u)
        return 0;
    int i = host - 3;
    if (*count < 0 && (procstatus_vqe[i] & 1))
        *count = 0;
    if (*count < 0)
        return 0;
    set_budget(INITREAD_SENDSIZE);
    uint16_t hostinfo = static_cast<uint16_t>(1u << i);
    if (*count >= INITREAD_UNIT_WALK) {
        tree_walk(WalkTarget{&InitReadWalker_vqe[i], count, static_cast<uint16_t>(IR_VQE1 << i), hostinfo, host,
                             "vqe_init_read: VQE[%d] Initial Read Finished", host - 2, LOGMOD_VQE_INIT_READ});
        return 0;
    }
    ClientCmdData_t r = fresh_record();
    r.hostinfo = hostinfo;
    r.sendhostinfo = 0x8000;
    switch (*count) {
    case 0: {
        printf("*pInitReadCount_vqe = %d.  hostid = %d.\n", *count, host);
        printf("vqe_init_read: VQE[%d] Initial Read Start\n", host - 2);
        Log_Output(2, LOGMOD_VQE_INIT_READ, "vqe_init_read: VQE[%d] Initial Read Start", host - 2);
        ZeroRow.cmd1 = 0;
        ZeroRow.cmd2 = 144;
        r.cmdid = CMDID_PUT;
        r.pid = 8;
        r.sendhostinfo = static_cast<uint16_t>(r.sendhostinfo | 0x6000);
        r.vqe_sendcm = static_cast<uint16_t>(r.vqe_sendcm | 0x0100);
        r.num_arg1 = static_cast<uint16_t>(host);
        snprintf(r.value, sizeof r.value, "%08lX", static_cast<unsigned long>(time(nullptr)));
        send_item(&r, sys_enc_setup_datetime_host);
        change_initreadnotify_status(static_cast<unsigned>(host), 1);
        *count = 1;
        break;
    }
    case 1:
    case 2: {
        if (vqe_sent_step[i] == *count)
            break;
        vqe_sent_step[i] = *count;
        vqe_wait_since[i] = time(nullptr);
        const ConnInfo *ci = sys_search_my_connection();
        if (ci == nullptr) {
            Log_Output(3, LOGMOD_VQE_INIT_READ, "vqe_init_read: sys_search_my_connection error.");
            *count = *count == 2 ? 4 : 2;
            break;
        }
        VqeInitReadInfo[i][*count] = 0;
        int32_t unitno = conn_unit(ci, host);
        if (*count == 1) {
            // Function list 1 first: the dual-processor and 3G modes rest on it.
            sys_request_vqe_functionlist(host - 2);
            if (unitno >= 1 && unitno <= 4)
                sys_request_vqe_functionlist(unitno);
            break;
        }
        uint8_t msg[7] = {static_cast<uint8_t>(host), CLASS_VQE, 4, 0x0F, 0x70, 0x00, 50};
        queue_one(msg, 7);
        if (unitno >= 1 && unitno <= 4) {
            msg[0] = static_cast<uint8_t>(unitno + 2);
            queue_one(msg, 7);
        }
        break;
    }
    case 3:
        *count = 4;
        break;
    case 4:
        vqe_read_self_diagnosis(host);
        *count = 5;
        break;
    case 5:
        walk_prepare(&InitReadWalker_vqe[i]);
        *count = 6;
        break;
    default:
        break;
    }
    return 0;
}

void initread_note_message(const unsigned char *m, int length)
{
    if (m == nullptr || length < 6)
        return;
    if ((m[0] == HOST_SWR1 || m[0] == HOST_SWR2) && m[1] == CLASS_SWR && m[3] == 0x20 && (m[4] & 0x7F) == 0x10 &&
        m[5] == 0x11) {
        int u = m[0] - 1;
        if (KtrInitReadInfo[u] == 0)
            KtrInitReadInfo[u] = 1;
        return;
    }
    if (length >= 7 && m[0] >= HOST_VQE1 && m[0] <= HOST_VQE4 && m[1] == CLASS_VQE && (m[4] & 0x7F) == 0x70 &&
        m[5] == 0 && (m[6] == 49 || m[6] == 50)) {
        int32_t *f = &VqeInitReadInfo[m[0] - HOST_VQE1][m[6] == 49 ? 1 : 2];
        if (*f == 0)
            *f = 1;
    }
}

void initread_loop_start(InitReadWalker *w, ClientCmdData_t *r) { loop_start(w, r); }
void initread_loop_continue(InitReadWalker *w) { loop_continue(w); }
void initread_walker_reset(InitReadWalker *w) { walker_reset(w); }
