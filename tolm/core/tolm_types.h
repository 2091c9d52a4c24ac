// Records, ids and process context of the file-access daemon.
//
// Everything here that crosses a process or a wire (frames, queue records,
// the Common Area) is laid out byte for byte with fixed-width fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/select.h>
#include <sys/time.h>

#include "common/framing.h"

// ---------------------------------------------------------------- process ids
enum : uint8_t {
    PROC_GET = 2,
    PROC_PUT = 3,
    PROC_DATALAN_PARENT = 0x40,
    PROC_DATALAN_KTR1 = 0x41,
    PROC_DATALAN_KTR2 = 0x42,
    PROC_DATALAN_VQE1 = 0x43,
    PROC_DATALAN_VQE2 = 0x44,
    PROC_DATALAN_VQE3 = 0x45,
    PROC_DATALAN_VQE4 = 0x46,
    PROC_DATALAN_FIO = 0x47,
    PROC_DATALAN_IMGCVT = 0x48,
    PROC_DATALAN_INTPANEL = 0x49,
    PROC_CLIENT1 = 0x80,
};

// ------------------------------------------------------- channel commands (cmd1)
enum : uint8_t {
    INTCMD_PROCSTATUS = 2,
    INTCMD_IPADDR_READYNOTIFY = 5,
    INTCMD_TLMMAIN_READYNOTIFY = 6,
    INTCMD_TLMPANEL_READYNOTIFY = 7,
    INTCMD_FILEXFER_SEND = 48,
    INTCMD_FILEXFER_RECV = 49,
    INTCMD_OPERATE_DEVICE_RECV = 51,
    INTCMD_REQ_READ_SRAMOPE = 52,
    INTCMD_PNL_FUNC_LIST = 56,
    INTCMD_FILEXFER_VIA_FTP_RECV = 58,
    INTCMD_SWR_FUNC_LIST = 59,
    INTCMD_FM_DATA_PORT_DISABLE = 60,
};

// UI commands on the file-request link.
enum : uint8_t { UICMD_INDEX = 2, UICMD_STATUS = 5 };

// ------------------------------------------------------------ index commands
enum : uint32_t {
    INDX_BASE = 0xF0000000u,
    INDX_FILE_TRANSFER = 0xF0000000u,
    INDX_FILE_TRANSFERCANCEL = 0xF0000001u,
    INDX_FILE_TRANSFERPROGRESS = 0xF0000002u,
    INDX_FILE_LIST = 0xF0000003u,
    INDX_FILE_LISTDIR = 0xF0000004u,
    INDX_FILE_LISTFILE = 0xF0000005u,
    INDX_FILE_FIND = 0xF0000006u,
    INDX_FILE_MKDIR = 0xF0000007u,
    INDX_FILE_RMDIR = 0xF0000008u,
    INDX_FILE_REMOVE = 0xF0000009u,
    INDX_FILE_COPYDIR = 0xF000000Au,
    INDX_FILE_COPY = 0xF000000Bu,
    INDX_FILE_MOVE = 0xF000000Cu,
    INDX_FILE_RAW = 0xF000000Du,
    INDX_FILE_IPADDRNOTIFY = 0xF000000Eu,
    INDX_FILE_FMEM_PUT = 0xF000000Fu,
    INDX_FILE_PROCSTATUSNOTIFY = 0xF0000010u,
    INDX_FILE_PROCSTATUSNOTIFY_2 = 0xF0000011u,
    INDX_FILE_HEARTBEAT = 0xF0000012u,
    INDX_FILE_USBSTORAGEINFO = 0xF0000013u,
    INDX_FILE_MAKEVECTOR = 0xF0000014u,
    INDX_FILE_FMEM_MKTHUMBNAIL = 0xF0000015u,
    INDX_FILE_FMEM_GET = 0xF0000016u,
    INDX_FILE_FMEM_PUTCTRL = 0xF0000017u,
    INDX_FILE_FMEM_GETCTRL = 0xF0000018u,
    INDX_FILE_FMEM_TIF2SFM = 0xF0000019u,
    INDX_FILE_FMEM_SFM2TIF = 0xF000001Au,
    INDX_FILE_FMEM_BMP2SFM = 0xF000001Bu,
    INDX_FILE_FMEM_SFM2BMP = 0xF000001Cu,
    INDX_FILE_FMEM_TGA2SFM = 0xF000001Du,
    INDX_FILE_FMEM_SFM2TGA = 0xF000001Eu,
    INDX_FILE_FMEM_OLDPUT = 0xF000001Fu,
    INDX_FILE_FINDIMAGE = 0xF0000020u,
    INDX_FILE_FINDSFM = 0xF0000021u,
    INDX_FILE_FMEM_FIELDINVERT = 0xF0000022u,
    INDX_FILE_COPY2 = 0xF0000023u,
    INDX_FILE_USB_STORAGE_RELOAD = 0xF0000024u,
    INDX_FILE_USB_STORAGE_REFRESH = 0xF0000025u,
    INDX_FILE_FMEM_COMPRESS = 0xF0000026u,
    INDX_FILE_FMEM_UNCOMPRESS = 0xF0000027u,
    INDX_FILE_FMEM_TIF2SFM_COMPRESS = 0xF0000028u,
    INDX_FILE_FMEM_BMP2SFM_COMPRESS = 0xF0000029u,
    INDX_FILE_FMEM_TGA2SFM_COMPRESS = 0xF000002Au,
    INDX_FILE_SWR_FUNCLISTNOTIFY = 0xF000002Bu,
    INDX_FILE_FM_DATA_PORT_DISABLE = 0xF000002Cu,
    INDX_FILE_TRANSFERROUTE = 0xF000002Du,
    INDX_FILE_FM_PORT_STATUS = 0xF000002Eu,
    INDX_FILE_FMEM_PNG2SFM = 0xF000002Fu,
    INDX_FILE_FMEM_SFM2PNG = 0xF0000030u,
    INDX_FILE_FMEM_PNG2SFM_COMPRESS = 0xF0000031u,
    INDX_FILE_FIND2 = 0xF0000032u,
};

// ------------------------------------------------------------- reply status
enum : uint16_t {
    TOLM_STAT_OK = 0,
    TOLM_STAT_OK_CANCELED = 1,
    TOLM_STAT_ERROR_PACKETFORMATNG = 2,
    TOLM_STAT_ERROR_NOREQUEST = 3,
    TOLM_STAT_ERROR_NOREQUESTFILE = 4,
    TOLM_STAT_ERROR_ILLEGALHOST = 5,
    TOLM_STAT_ERROR_NOTSUPPORT = 6,
    TOLM_STAT_ERROR_USBACCESS = 7,
    TOLM_STAT_ERROR_GETFILESYSTEMINFO = 8,
    TOLM_STAT_ERROR_NOSPACE = 9,
    TOLM_STAT_ERROR_COPYRESULT = 10,
    TOLM_STAT_ERROR_REMOVERESULT = 11,
    TOLM_STAT_ERROR_MOVERESULT = 12,
    TOLM_STAT_ERROR_MAKEDIRRESULT = 13,
    TOLM_STAT_ERROR_PATHINFO = 14,
    TOLM_STAT_ERROR_DIROPERATION = 15,
    TOLM_STAT_ERROR_COMMANDRESULT = 16,
    TOLM_STAT_ERROR_TRANSFERRESULT = 17,
    TOLM_STAT_ERROR_SRCFILENAME = 18,
    TOLM_STAT_ERROR_SRCFILEOPEN = 19,
    TOLM_STAT_ERROR_SRCFILEREAD = 20,
    TOLM_STAT_ERROR_DSTFILENAME = 21,
    TOLM_STAT_ERROR_DSTFILEOPEN = 22,
    TOLM_STAT_ERROR_DSTFILEREAD = 23,
    TOLM_STAT_ERROR_DSTFILEWRITE = 24,
    TOLM_STAT_ERROR_ILLEGALFORMAT = 25,
    TOLM_STAT_ERROR_SRVNOTRESPOND = 26,
    TOLM_STAT_ERROR_EDITHEADER = 27,
    TOLM_STAT_ERROR_LOCALFILEACCESS = 28,
    TOLM_STAT_ERROR_FTPCONNECT = 29,
    TOLM_STAT_ERROR_FTPBUSY = 30,
    TOLM_STAT_ERROR_FTPACCESS = 31,
    TOLM_STAT_ERROR_FTPNORESULT = 32,
    TOLM_STAT_ERROR_FTPPUTCOMMAND = 33,
    TOLM_STAT_ERROR_FTPDELETE = 34,
    TOLM_STAT_ERROR_FTPDELETECOMMAND = 35,
    TOLM_STAT_ERROR_FTPDELETERESULT = 36,
    TOLM_STAT_ERROR_CTRLTBLNOSPACE = 37,
    TOLM_STAT_ERROR_CTRLTBLSAMENAME = 38,
    TOLM_STAT_ERROR_NOQUEUE = 39,
    TOLM_STAT_ERROR_RESIZEBMP = 40,
    TOLM_STAT_ERROR_MAKEVECTOR = 41,
    TOLM_STAT_ERROR_UNCOMPRESS = 42,
    TOLM_STAT_ERROR_VQEBUSY = 43,
    TOLM_STAT_ERROR_FTPKILLED = 44,
    TOLM_STAT_ERROR_COMPRESS = 45,
    TOLM_STAT_ERROR_UNDEFINED = 46,
    FX_ERR_CTRLTBLOPEN = 47,
    FX_ERR_CTRLTBLREAD = 48,
    TOLM_STAT_COUNT = 49,
};

// Frame-memory port answers (value of a port-status reply).
enum : uint8_t { FMPORT_NOTSUPPORT = 0, FMPORT_DISCONNECT = 2 };

// ------------------------------------------------------------ queue states
enum : uint16_t {
    FILEXFER_WAIT_START = 1,
    FILEXFER_STARTED = 2,
    FILEXFER_WAIT_RESULT = 3,
    FILEXFER_WAIT_END = 4,
    FILEXFER_CANCELED = 5,
    FILEXFER_END = 6,
    FILEXFER_ERROR = 7,
    FILEXFER_PROGRESS = 9,
    FILEXFER_ROUTE = 10,
};

enum : uint8_t { FILETYPE_NORMAL = 0, FILETYPE_FMDATA = 1 };

// --------------------------------------------------------------- worker slots
enum : int {
    CHILD_INTPANEL = 0,
    CHILD_KTR1 = 1,
    CHILD_KTR2 = 2,
    CHILD_VQE1 = 3,
    CHILD_VQE2 = 4,
    CHILD_VQE3 = 5,
    CHILD_VQE4 = 6,
    CHILD_FIO = 7,
    CHILD_IMGCVT = 8,
    CHILD_ZEK = 9,
    CHILD_NUM = 10,
};

constexpr int MAX_INET_CLIENT = 31;
constexpr size_t TLM_RECVBUF_SIZE = 16368;
constexpr size_t TLM_PUTBUF_SIZE = 2048;
constexpr size_t TLM_QUEUE_RECORD_SIZE = 452;

// -------------------------------------------------------------- frame header
#pragma pack(push, 1)
struct _prtcl_header_t {
    uint8_t bc[2]; // big-endian count of the bytes that follow
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;
};
static_assert(sizeof(_prtcl_header_t) == 5);

// Index command of a UI client (14 bytes).
struct _prtcl_ui_tolm_request_t {
    uint8_t bc[2];
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;
    uint8_t index[4];
    uint8_t indexinfo[4];
    uint8_t option;
};
static_assert(sizeof(_prtcl_ui_tolm_request_t) == 14);
static_assert(offsetof(_prtcl_ui_tolm_request_t, index) == 5);
static_assert(offsetof(_prtcl_ui_tolm_request_t, option) == 13);
using TolmIndexCommand = _prtcl_ui_tolm_request_t;

// Status packet to a UI client (15 bytes).
struct _prtcl_ui_tolm_reply_t {
    uint8_t bc[2];
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;
    uint8_t index[4];
    uint8_t indexinfo[4];
    uint8_t option;
    uint8_t status;
};
static_assert(sizeof(_prtcl_ui_tolm_reply_t) == 15);
static_assert(offsetof(_prtcl_ui_tolm_reply_t, status) == 14);
using TolmStatusPacket = _prtcl_ui_tolm_reply_t;

// Transfer-queue record (452 bytes), the unit of work between processes.
struct TlmQueueRecord {
    uint32_t link_prev;      // 0: meaningless outside its process
    uint32_t link_next;      // 4
    uint16_t worker_pid;     // 8: low 16 bits of the serving worker's pid
    uint16_t target;         // 10: worker slot 0-9
    uint16_t status;         // 12: FILEXFER_ state
    char host1[16];          // 14
    char host2[16];          // 30
    char srcpath[256];       // 46
    char dstpath[128];       // 302
    uint16_t cid;            // 430
    uint16_t reply_status;   // 432
    uint16_t reply_option;   // 434
    uint8_t index[4];        // 436, big-endian
    uint8_t unique_id[4];    // 440, big-endian
    uint8_t cancel_id[4];    // 444, big-endian
    uint8_t filetype;        // 448
    uint8_t route;           // 449
    uint16_t unused;         // 450
};
static_assert(sizeof(TlmQueueRecord) == 452);
static_assert(offsetof(TlmQueueRecord, worker_pid) == 8);
static_assert(offsetof(TlmQueueRecord, status) == 12);
static_assert(offsetof(TlmQueueRecord, host1) == 14);
static_assert(offsetof(TlmQueueRecord, host2) == 30);
static_assert(offsetof(TlmQueueRecord, srcpath) == 46);
static_assert(offsetof(TlmQueueRecord, dstpath) == 302);
static_assert(offsetof(TlmQueueRecord, cid) == 430);
static_assert(offsetof(TlmQueueRecord, index) == 436);
static_assert(offsetof(TlmQueueRecord, unique_id) == 440);
static_assert(offsetof(TlmQueueRecord, cancel_id) == 444);
static_assert(offsetof(TlmQueueRecord, filetype) == 448);
static_assert(offsetof(TlmQueueRecord, route) == 449);

// Common Area (shared memory made by Varnix, 17204 bytes).
struct TolmProcEntry {
    int32_t id;
    int32_t reserved1[2];
    int32_t pid;
    int32_t fd[2];
    int32_t reserved2[2];
    int32_t ready;
};
static_assert(sizeof(TolmProcEntry) == 36);
static_assert(offsetof(TolmProcEntry, fd) == 16);

struct _connectioninfo_t {
    int32_t conn_id;
    int32_t hostid_swr;
    int32_t hostid_swr2;
    int32_t hostid_vqe[4];
    char hostname[7][16];
};
static_assert(sizeof(_connectioninfo_t) == 140);

struct _com_shm_t {
    int32_t semid;            // 0
    int32_t shmid;            // 4
    int32_t size;             // 8
    int32_t flags;            // 12
    int32_t addr;             // 16
    char srv_addr[512];       // 20
    uint8_t reserved1[1764];  // 532
    TolmProcEntry getproc;    // 2296
    TolmProcEntry putproc;    // 2332
    TolmProcEntry tlm_main;   // 2368
    TolmProcEntry tlm_panel;  // 2404
    uint8_t reserved2[14196]; // 2440
    int32_t SysConfcount;     // 16636
    _connectioninfo_t syscnfarea[4]; // 16640
    int32_t reserved3;        // 17200
};
#pragma pack(pop)
static_assert(sizeof(_com_shm_t) == 17204);
static_assert(offsetof(_com_shm_t, getproc) == 2296);
static_assert(offsetof(_com_shm_t, putproc) == 2332);
static_assert(offsetof(_com_shm_t, SysConfcount) == 16636);
static_assert(offsetof(_com_shm_t, syscnfarea) == 16640);

// Record field helpers (big-endian words carried as bytes).
inline uint32_t rec_index(const TlmQueueRecord *r) { return get_be32(r->index); }
inline uint32_t rec_uid(const TlmQueueRecord *r) { return get_be32(r->unique_id); }
inline uint32_t rec_cancel_id(const TlmQueueRecord *r) { return get_be32(r->cancel_id); }
inline void rec_set_index(TlmQueueRecord *r, uint32_t v) { put_be32(r->index, v); }
inline void rec_set_uid(TlmQueueRecord *r, uint32_t v) { put_be32(r->unique_id, v); }
inline void rec_set_cancel_id(TlmQueueRecord *r, uint32_t v) { put_be32(r->cancel_id, v); }

// ------------------------------------------------------------ process context
struct TlmClient {
    int id;
    int kind; // 3 TCP socket, 4 FIFO pair
    int rfd;
    int wfd;
};
enum : int { CLIENT_KIND_INET = 3, CLIENT_KIND_FIFO = 4 };

struct TlmChild {
    int active;
    int pid;
    int childid;
    int fd;
    uint8_t addr[4];
    char ipstr[16];
    char hostname[16];
    uint8_t procstatus;
};

struct Tolm_SockSet_t {
    int shmid;
    _com_shm_t *commonarea;
    int putfd;
    int getfd;
    int getprocfd;
    fd_set allset;
    int maxfd;
    int ui_listen_fd;
    int ui_serv_fd;
    TlmClient client[MAX_INET_CLIENT];
    uint16_t groupid;
    uint16_t unitid;
    char ipaddr[32];
    TlmChild child[CHILD_NUM];
    char varnix_addr[32]; // where the control-table notice goes
};

// The one context of this process (workers have their own copy).
extern Tolm_SockSet_t gp_ctx;
extern Tolm_SockSet_t *gp;

// Settings (tolm.ini).
extern int tolm_loglevel[11];
extern int max_ftp_transnum;
extern int fmdataport_ftp_wait;
extern int fmdataport_putreserve_wait;

// Slot of this process: -1 in the main process, 0-9 in a worker.
extern int tolm_self_childid;
