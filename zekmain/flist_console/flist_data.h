// File lists of the disk recorders (R, P1-P12 of device type 4) and of the
// frame memories FM1-FM8: the list files filled from the panel, the list in
// memory (grouped into clips for frame memories, sorted), and the names
// loaded on each device.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/disp/disp_info.h" // DISP_LAYOUT_COL
#include "zekmain/dm_data/dm_logid.h"

// One entry of the list in memory (36 bytes): file number (disk recorder) or
// running clip number from 1 (frame memory); length as four BCD bytes hours
// to frames from the most significant byte down (disk recorder) or in fields
// (frame memory); name; attribute (0xFFFF disk recorder, clip bits for a
// frame memory); board (255 disk recorder, 1 for a clip of board files).
typedef struct _FLIST_DATA {
    uint16_t no;
    uint32_t len;
    char name[24];
    uint16_t attr;
    uint8_t board;
} FLIST_DATA;
static_assert(sizeof(FLIST_DATA) == 36, "file-list entry is 36 bytes");

// Records of the list files: a header with the record count, then the
// records, packed, host byte order.
#pragma pack(push, 1)
typedef struct _FLIST_VDCP_HEADER {
    uint16_t cnt;
} FLIST_VDCP_HEADER;
typedef struct _FLIST_FM_HEADER {
    uint16_t cnt;
} FLIST_FM_HEADER;
typedef struct _FLIST_VDCP_DATA {
    uint16_t no;
    uint32_t len;
    char name[24];
} FLIST_VDCP_DATA;
typedef struct _FLIST_FM_DATA {
    uint32_t len;
    uint8_t attr;
    char name[23];
} FLIST_FM_DATA;
#pragma pack(pop)
static_assert(sizeof(FLIST_VDCP_HEADER) == 2 && sizeof(FLIST_FM_HEADER) == 2, "list header is 2 bytes");
static_assert(sizeof(FLIST_VDCP_DATA) == 30, "disk-recorder list record is 30 bytes");
static_assert(offsetof(FLIST_VDCP_DATA, len) == 2 && offsetof(FLIST_VDCP_DATA, name) == 6, "disk-recorder record");
static_assert(sizeof(FLIST_FM_DATA) == 28, "frame-memory list record is 28 bytes");
static_assert(offsetof(FLIST_FM_DATA, attr) == 4 && offsetof(FLIST_FM_DATA, name) == 5, "frame-memory record");

enum FLIST_SRT_ORD : uint8_t {
    FLIST_SRT_ORD_ASC = 0,
    FLIST_SRT_ORD_DESC = 1,
    FLIST_SRT_ORD_A_Z = 2,
    FLIST_SRT_ORD_Z_A = 3,
};
enum FLIST_LST_TYPE : uint8_t {
    FLIST_LST_TYPE_VDCP = 0,
    FLIST_LST_TYPE_FM = 1,
};

// The list in memory: type, mode (frame memory: 1, a clip list), the order
// it was sorted in, the port slot it was read for, entries (owned here).
typedef struct _FLIST_DSP_CTRL {
    uint8_t type;
    uint8_t mode;
    uint8_t order;
    uint8_t port;
    uint16_t cnt;
    FLIST_DATA *pData;
} FLIST_DSP_CTRL;

// Jog and shuttle state of the list console.
enum { FLIST_DIAL_JOG = 17, FLIST_DIAL_SHTL = 18 };
typedef struct _FLIST_DIAL_CTRL {
    int32_t val;
    int32_t key_cnt;
    int32_t pos;
    uint8_t mode;
    int32_t bkup_mode;
} FLIST_DIAL_CTRL;

// Start-up read of the loaded names: 0 not started, 1 requested, 2
// complete; the slots and frame memories that answered.
typedef struct _FLIST_INIT_READ {
    uint8_t vdcp_flg;
    uint8_t fm_flg;
    uint32_t vdcp_rdbit[2];
    uint8_t fm_rdbit;
} FLIST_INIT_READ;

// File-list control, one for the whole editor: sort order in force, the
// device open and the device whose list it uses, the first and last shown
// positions (0 the top banner, cnt+1 the end banner) and the cursor, the
// screen's layout of the list area, the list, the dial, the start-up read.
typedef struct _FLIST_DATA_CTRL {
    uint8_t order;
    LOGID id;
    LOGID same_list;
    uint16_t top;
    uint16_t end;
    uint16_t cur;
    DISP_LAYOUT_COL dsp;
    FLIST_DSP_CTRL lst;
    FLIST_DIAL_CTRL dial;
    FLIST_INIT_READ init;
} FLIST_DATA_CTRL;

// Loaded names: by port slot for the disk recorders, by frame memory (byte 0
// the flags of the loaded file, then the name); and the devices whose name
// changed since the list was drawn (bit n logical id n; bit n FM n+1).
constexpr int FLIST_PORT_MAX = 60;
extern char VdcpCurName[FLIST_PORT_MAX][24];
extern uint32_t VdcpChgCurName;
extern char FmCurName[8][24];
extern uint8_t FmChgCurName;

FLIST_DATA_CTRL *flist_get_data_ctrl();
void flist_set_sort_order(int order);
int flist_chk_lgid(LOGID id);
int flist_get_cur_data(FLIST_DATA *out);
int flist_init_data_ctrl(LOGID id);
void flist_vdcp_set_same_list(LOGID id);
int flist_vdcp_chk_id();
void flist_vdcp_init_dsp_ctrl(LOGID id, int force);
void flist_fm_init_dsp_ctrl(int force);
void flist_sort_lst(int order);
int flist_chk_chg_cur_name();
void flist_set_dial_pos(int pos);
// Frees the list in memory and puts the control back to its start values.
void flist_data_reset();

// Path of a disk recorder's list file ("VDCP_LIST_nn"); -1 when the device
// has no port slot.
int vdcp_make_flist_path(LOGID id, char *path, int size);
// Starts an update: the temporary list file is emptied (0, else -1).
int vdcp_init_flist_data(LOGID id);
int fm_init_flist_data();
// Ends an update: the temporary file replaces the list file (0, else -1).
int vdcp_wr_pst_proc_flist_data(LOGID id);
int fm_wr_pst_proc_flist_data();

// Panel messages.
void dev_rcv_flist_ctrl(int id, int status);
void dev_rcv_fopn_ctrl(int id, int status);
// A file record of `length` bytes (the device first).
void dev_wr_flist_data(int length, const uint8_t *data);
void dev_rcv_cur_name(const uint8_t *data);
void vdcp_wr_flist_data(const uint8_t *data);
void fm_wr_flist_data(const uint8_t *data);
void vdcp_rcv_cur_name(const uint8_t *data);
void fm_rcv_cur_name(const uint8_t *data);

// Loaded names.
void vdcp_init_read_cur_name();
void fm_init_read_cur_name();
int vdcp_chk_cur_name(int port, const char *name);
int fm_chk_cur_name(const char *name, uint16_t attr);
const char *vdcp_get_cur_name(int port);
void vdcp_clr_chg_cur_name();
void fm_clr_chg_cur_name();
// The name shown for a frame-memory clip: "(S)" appended when bit 0 of the
// attribute is set (room for 3 more characters).
void fm_get_dsp_name(char *name, uint16_t attr);
