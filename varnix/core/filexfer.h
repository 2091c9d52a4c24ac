// File-transfer requests of the "File" menu: request ids, request files,
// index commands to tolm, the pending requests and the status lines made
// from tolm's status packets.
#pragma once

#include <cstdint>

struct SOCK_SET;
struct ClientCmdData_t;
struct CmdData;
struct CmdString_t;

inline constexpr uint32_t TOLM_INDEX_BASE = 0xF0000000u;
inline constexpr uint32_t TOLM_INDEX_PROGRESS = 0xF0000002u;
inline constexpr uint32_t TOLM_INDEX_ROUTE = 0xF000002Du;
inline constexpr uint32_t TOLM_INDEX_PORTSTATUS = 0xF000002Eu;
inline constexpr const char *FILEXFER_REQFILE_FMT = "/var/tmp/%08lX.req";
inline constexpr const char *FILEXFER_STATUSFILE_FMT = "/var/tmp/%08X.status";
inline constexpr const char *FILEXFER_MYHOST = "MYHOST";

// One request waiting for tolm.
struct FileXferReq_t {
    FileXferReq_t *prev;
    FileXferReq_t *next;
    char srchost[16];
    char dsthost[16]; // or the argument of a find request
    char srcpath[256];
    char dstpath[128];
    char options[256];
    uint32_t index;
    uint32_t id;
    int32_t cid;
};

extern FileXferReq_t *filequeue_top;
extern uint16_t Unique_ID_Num;
extern uint16_t ack_no;

int filexfer_enc_transfer(ClientCmdData_t *record, CmdData **list);
int filexfer_enc_transfer_tmp(ClientCmdData_t *record, CmdData **list);
int filexfer_enc_access_find(ClientCmdData_t *record, CmdData **list);
int ifd_tolm_enc_transfer(ClientCmdData_t *record);
int ifd_tolm_enc_transfercancel(ClientCmdData_t *record);
int ifd_tolm_enc_list(ClientCmdData_t *record);
int ifd_tolm_enc_copy(ClientCmdData_t *record);
int ifd_tolm_enc_find(ClientCmdData_t *record);
int ifd_tolm_enc_importimagecvt(ClientCmdData_t *record);
int ifd_tolm_enc_exportimagecvt(ClientCmdData_t *record);
int ifd_tolm_enc_fieldinvert(ClientCmdData_t *record);
int ifd_tolm_enc_status(ClientCmdData_t *record);
int ifd_tolm_decode_hostpath(char *text, FileXferReq_t *image);
int ifd_tolm_decode_hostpath_hostpath(char *text, FileXferReq_t *image);
int ifd_tolm_decode_hostpath_arg(char *text, FileXferReq_t *image);
int ifd_tolm_decode_imageconvert(char *text, FileXferReq_t *image);
FileXferReq_t *ifd_tolm_search_queue(FileXferReq_t *first, uint32_t id);
FileXferReq_t *set_filexferreq_point();
int ifd_tolm_get_replyheader_str(const FileXferReq_t *req, const unsigned char *packet, char *buf, int size);
int ifd_conv_tolm_replycmd(FileXferReq_t *req, const unsigned char *packet, SOCK_SET *s);
int analyze_filexfer_direction(const FileXferReq_t *req);
int ifd_cal_datalan_hostinfo(SOCK_SET *s);
// The request id of a new request (Unique_ID_Num already raised).
uint32_t filexfer_make_id();
// The text of a status code of tolm.
const char *filexfer_result_text(unsigned code);
// Matches one status packet (15 bytes, count first) to the pending
// requests.
void filexfer_status_packet(const unsigned char *packet, SOCK_SET *s);
// Frees every pending request (tests).
void filexfer_clear();

// A field that may reach a request file or a file operation: no control
// characters and no ".." path element.
bool filexfer_field_safe(const char *text);

extern const CmdString_t File_tbl[];
