// Frame-memory notices to Varnix: the put notice (reserve before a still is
// put into a switcher's frame memory by FTP, information after it) and the
// control-table notice on the menu text port.
#include "tolm/files/fmem_notice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

#include "common/socklib.h"
#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/fname.h"
#include "tolm/ftp/ftp_session.h"

constexpr int VARNIX_TEXT_PORT = 10001;

int fmem_build_ftpputcmd(int code, int s, int regnum, const char *regname, uint8_t *out, size_t size)
{
    bool info = code == FMEM_PUT_INFO;
    size_t total = info ? 22 : 13;
    if (size < total)
        return -1;
    memset(out, 0, total);
    put_be16(out, static_cast<uint16_t>(total - 2));
    out[2] = static_cast<uint8_t>(PROC_DATALAN_PARENT + s);
    out[3] = PROC_PUT;
    out[4] = INTCMD_FILEXFER_SEND;
    out[5] = static_cast<uint8_t>(s);
    out[6] = 3;
    out[7] = static_cast<uint8_t>(info ? 14 : 5);
    out[8] = 0x14;
    out[9] = 0x84;
    out[10] = static_cast<uint8_t>(code);
    put_be16(out + 11, static_cast<uint16_t>(regnum));
    if (info && regname)
        memcpy(out + 13, regname, strnlen(regname, 9));
    return static_cast<int>(total);
}

int fmem_send_ftpputcmd(int code, Tolm_SockSet_t *ctx, const TlmQueueRecord *rec)
{
    if (code != FMEM_PUT_RESERVE && code != FMEM_PUT_INFO)
        return -1;
    char dst[129], src[257];
    tlm_strncpy(dst, rec->dstpath, sizeof dst);
    tlm_strncpy(src, rec->srcpath, sizeof src);
    char numstr[16];
    abstract_regnumstr_from_fullname(dst, numstr, sizeof numstr);
    int regnum = atoi(numstr);
    if (strstr(dst, "FMEX"))
        regnum += 0x4000;
    char fname[256], regname[256];
    regname[0] = '\0';
    if (abstract_fullfilename_from_fullpath(src, fname, sizeof fname) == 0)
        abstract_regname_from_fullname(fname, regname, sizeof regname);
    _connectioninfo_t *conn = sys_search_conn_id_connection(ctx->commonarea, ctx->unitid);
    if (conn == nullptr)
        return -1;
    char host2[17];
    tlm_strncpy(host2, rec->host2, sizeof host2);
    int unitid = strlen(host2) > 9 ? host2[9] - '0' : -1;
    printf("[%d] fmem_send_ftpputcmd: FTP Put Info/Reserve: unitid = %d.\n", getpid(), unitid);
    Log_Output(1, MOD_FMEM, "[%d] fmem_send_ftpputcmd: FTP Put Info/Reserve: unitid = %d.", getpid(), unitid);
    int s;
    if (unitid == conn->hostid_swr)
        s = 1;
    else if (unitid == conn->hostid_swr2)
        s = 2;
    else
        return -1;
    uint8_t frame[32];
    int n = fmem_build_ftpputcmd(code, s, regnum, regname, frame, sizeof frame);
    if (n < 0)
        return -1;
    add_put_sendbuf(ctx->putfd, frame, static_cast<size_t>(n));
    send_put_command(ctx->putfd);
    return 0;
}

int fmem_update_ctrltbl(Tolm_SockSet_t *ctx)
{
    static const char notice[] = "put Frame Mem@Status@ControlTable#true\r\n";
    static_assert(sizeof notice - 1 == 40);
    const char *addr = ctx->varnix_addr[0] ? ctx->varnix_addr : "127.0.0.1";
    for (int attempt = 0; attempt < 5; attempt++) {
        int fd = create_inet_connection(addr, VARNIX_TEXT_PORT);
        if (fd > 0) {
            printf("[%d] fmem_update_ctrltbl: success to connect :), fd == %d.\n", getpid(), fd);
            ssize_t n = send(fd, notice, sizeof notice - 1, MSG_NOSIGNAL);
            close(fd);
            if (n > 0)
                return 0;
            printf("[%d] fmem_update_ctrltbl: can not send [%s], try again.\n", getpid(), "ControlTable");
        } else {
            printf("[%d] fmem_update_ctrltbl: could not connect to I/F daemon [%s].\n", getpid(), addr);
        }
        wait_msec(1000);
    }
    return 0;
}
