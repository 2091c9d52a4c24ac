// The editor link: editor slots, their full-data pass, the items an editor
// is kept informed of, and the editor port, which is open only while the
// cross connection is up.
#pragma once

#include <cstdint>

struct SOCK_SET;
struct ClientCmdData_t;
struct CmdData;
struct CmdString_t;

inline constexpr int ZEK_SLOTS = 32;
inline constexpr int ZEK_CMDARRAY_SIZE = 2056;
inline constexpr int ZEK_NOTIFY_HEAD = 10;
inline constexpr uint16_t ZEK_GROUP_RELAY = 0xF000;
inline constexpr uint16_t ZEK_GROUP_NOTIFY = 0xF001;

struct ZekCommStatus {
    int32_t state; // -3 fresh, -1 waiting, 0 / 1 pass running, -2 done
    uint16_t row;
    uint16_t next;
};
static_assert(sizeof(ZekCommStatus) == 8);

enum ZekTarget : int32_t { ZEK_TGT_END = -1, ZEK_TGT_SWITCHER = 3, ZEK_TGT_PANEL = 4 };
enum ZekVary : uint16_t { ZV_NONE = 0, ZV_NUMARG1, ZV_NUMARG2, ZV_CMD2, ZV_VALUE };

// One row of the items an editor needs (32 bytes).
struct ZekInquiryRow {
    int32_t target;
    uint16_t loop;      // 1, 2 single; 4 range over a..b; 5 range over b..c with a as cmd2
    uint16_t id;        // panel group id, or the switcher's area byte
    uint16_t cmd1;
    uint16_t a, b, c;
    uint16_t vary;      // which field the range varies
    uint16_t num_arg1;  // fixed fields
    uint16_t sendhostinfo;
    uint16_t reserved;
    int (*encfunc)(ClientCmdData_t *, CmdData **);
};
static_assert(sizeof(ZekInquiryRow) == 32);

extern uint32_t ZEKbitmap;
extern ZekCommStatus zek_comm_status[ZEK_SLOTS];
extern const ZekInquiryRow zek_inquity_data[36];

int zek_comm_initialize();
int process_zek_command(int length, unsigned char *payload);
int read_zek_command(unsigned char *message);
int zek_send_zekdata_all(unsigned char *message, int length);
int zek_send_zekdata_one(int slot, unsigned char *message, int length);
int zek_create_zekdata(const unsigned char *message, int length, unsigned char *out, int *outlen);
int zek_alldata_notify(int slot);
int zek_create_zekdata_notify(const ZekInquiryRow *row, ClientCmdData_t *record);
int zek_data_set_inquiry(int mode);
int zek_set_inquiry_onoff(int mode, const ZekInquiryRow *row, ClientCmdData_t *record);
int zek_panel_connection_opened(SOCK_SET *s);
int zek_panel_connection_closed(SOCK_SET *s);
int zek_create_listen_socket(SOCK_SET *s);
int ifd_panel_connection_opened(SOCK_SET *s);
int ifd_panel_connection_closed();
// Number of rows of zek_inquity_data before its end row.
int zek_inquiry_rows();
