// File-transfer requests: each "File" command is acknowledged at once with
// a request id, written as a request file for tolm, announced by an index
// command on the UI pipe and kept pending until tolm's status packets
// finish it; each packet becomes a status line for the requesting client.
#include "varnix/core/filexfer.h"

#include "common/framing.h"
#include "common/panel_env.h"
#include "varnix/core/childproc.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/paneltransfer.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

FileXferReq_t *filequeue_top = nullptr;
uint16_t Unique_ID_Num = 0;
uint16_t ack_no = 0;

namespace {

char g_buf[STATUSREPORT_BUF_SIZE];

constexpr std::array<const char *, 46> ResultTable = {
    "OK",
    "Canceled",
    "[Error] Packet Format",
    "[Error] No Request",
    "[Error] No Request File",
    "[Error] Illegal Host",
    "[Error] Not Supported",
    "[Error] USB Access",
    "[Error] Get File System Info",
    "[Error] No Space",
    "[Error] Copy Result",
    "[Error] Remove Result",
    "[Error] Move Result",
    "[Error] Make Dir Result",
    "[Error] Path Info",
    "[Error] Dir Operation",
    "[Error] Command Result",
    "[Error] Transfer Result",
    "[Error] Source File Name",
    "[Error] Source File Open",
    "[Error] Source File Read",
    "[Error] Destination File Name",
    "[Error] Destination File Open",
    "[Error] Destination File Read",
    "[Error] Destination File Write",
    "[Error] Illegal Format",
    "[Error] Server Not Respond",
    "[Error] Edit Header",
    "[Error] Local File Access",
    "[Error] FTP Connect",
    "[Error] FTP Busy",
    "[Error] FTP Access",
    "[Error] FTP No Result",
    "[Error] FTP Put Command",
    "[Error] FTP Delete",
    "[Error] FTP Delete Command",
    "[Error] FTP Delete Result",
    "[Error] Control Table No Space",
    "[Error] Control Table Same Name",
    "[Error] No Queue",
    "[Error] Resize BMP",
    "[Error] Make Vector",
    "[Error] Uncompress",
    "[Error] Transfer Result.",
    "[Error] Server Not Respond.",
    "[Error] Compress",
};

// Command words and their tolm index, by encoder.
struct WordIndex {
    uint16_t word;
    uint8_t index; // low byte of 0xF00000nn
};
constexpr WordIndex TransferWords[] = {{1, 0x00}, {19, 0x16}, {30, 0x0F}};
constexpr WordIndex ListWords[] = {{3, 0x03}, {4, 0x04}, {5, 0x05}, {6, 0x07}, {8, 0x08},
                                   {10, 0x09}, {16, 0x0D}, {34, 0x24}, {35, 0x25}};
constexpr WordIndex CopyWords[] = {{7, 0x0A}, {9, 0x0B}, {11, 0x0C}, {31, 0x14}};
constexpr WordIndex FindWords[] = {{14, 0x06}, {32, 0x21}, {43, 0x32}};
constexpr WordIndex ImportWords[] = {{22, 0x19}, {24, 0x1B}, {26, 0x1D}, {28, 0x2F},
                                     {38, 0x28}, {39, 0x29}, {40, 0x2A}, {41, 0x31}};
constexpr WordIndex ExportWords[] = {{23, 0x1A}, {25, 0x1C}, {27, 0x1E}, {29, 0x30}, {36, 0x26}, {37, 0x27}};
constexpr WordIndex InvertWords[] = {{33, 0x22}};

template <size_t N>
int word_index(const WordIndex (&tbl)[N], uint16_t word, uint32_t *index)
{
    for (const WordIndex &w : tbl)
        if (w.word == word) {
            *index = TOLM_INDEX_BASE | w.index;
            return 0;
        }
    return -1;
}

enum FieldKind { F_HOSTPATH, F_HOSTPATH_HOSTPATH, F_HOSTPATH_ARG, F_IMAGECONVERT };

struct RequestKind {
    const char *name;  // the encoder's name in its texts
    int module;
    const char *exit_name;
    FieldKind fields;
    int (*lookup)(uint16_t word, uint32_t *index);
};

int lk_transfer(uint16_t w, uint32_t *i) { return word_index(TransferWords, w, i); }
int lk_list(uint16_t w, uint32_t *i) { return word_index(ListWords, w, i); }
int lk_copy(uint16_t w, uint32_t *i) { return word_index(CopyWords, w, i); }
int lk_find(uint16_t w, uint32_t *i) { return word_index(FindWords, w, i); }
int lk_import(uint16_t w, uint32_t *i) { return word_index(ImportWords, w, i); }
int lk_export(uint16_t w, uint32_t *i) { return word_index(ExportWords, w, i); }
int lk_invert(uint16_t w, uint32_t *i) { return word_index(InvertWords, w, i); }

constexpr RequestKind KindTransfer{"ifd_tolm_enc_transfer", LOGMOD_IFD_TOLM_ENC_TRANSFER, "ifd_tolm_enc_transfer",
                                   F_HOSTPATH_HOSTPATH, lk_transfer};
constexpr RequestKind KindList{"ifd_tolm_enc_list", LOGMOD_IFD_TOLM_ENC_LIST, "ifd_tolm_enc_list", F_HOSTPATH, lk_list};
constexpr RequestKind KindCopy{"ifd_tolm_enc_copy", LOGMOD_IFD_TOLM_ENC_COPY, "ifd_tolm_enc_copy", F_HOSTPATH_HOSTPATH,
                               lk_copy};
constexpr RequestKind KindFind{"ifd_tolm_enc_find", LOGMOD_IFD_TOLM_ENC_FIND, "ifd_tolm_enc_find", F_HOSTPATH_ARG,
                               lk_find};
constexpr RequestKind KindImport{"ifd_tolm_enc_importimagecvt", LOGMOD_IFD_TOLM_ENC_IMPORTIMAGECVT,
                                 "ifd_tolm_enc_transfer", F_IMAGECONVERT, lk_import};
constexpr RequestKind KindExport{"ifd_tolm_enc_exportimagecvt", LOGMOD_IFD_TOLM_ENC_EXPORTIMAGECVT,
                                 "ifd_tolm_enc_transfer", F_HOSTPATH_HOSTPATH, lk_export};
constexpr RequestKind KindInvert{"ifd_tolm_enc_fieldinvert", LOGMOD_IFD_TOLM_ENC_FIELDINVERT,
                                 "ifd_tolm_enc_fieldinvert", F_HOSTPATH, lk_invert};

bool put_or_set(const ClientCmdData_t *r) { return r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET; }

// The command path: arg up to the first "#".
void command_path(const ClientCmdData_t *r, char *out, size_t n)
{
    snprintf(out, n, "%s", r->arg);
    if (char *h = strchr(out, '#'))
        *h = '\0';
}

void queue_line(int cid, const char *text) { statusreport_queue_line(cid, text); }

// Fields that reach tolm's request file and its file operations: no line
// breaks or other control characters (they would add lines to the request
// file), and no ".." path element (a client may not climb out of the
// folder it names).
bool field_safe(const char *t)
{
    for (const char *p = t; *p; p++)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
            return false;
    for (const char *p = t; (p = strstr(p, "..")) != nullptr; p += 2) {
        bool start = p == t || p[-1] == '/' || p[-1] == ':';
        bool end = p[2] == '\0' || p[2] == '/';
        if (start && end)
            return false;
    }
    return true;
}

bool image_safe(const FileXferReq_t &im)
{
    return field_safe(im.srchost) && field_safe(im.dsthost) && field_safe(im.srcpath) && field_safe(im.dstpath) &&
           field_safe(im.options);
}

void index_command(uint32_t index, uint32_t id, uint8_t option)
{
    unsigned char c[14] = {0x00, 0x0C, ifd_tolm_srcid, TOLM_MAIN, 2};
    put_be32(c + 5, index);
    put_be32(c + 9, id);
    c[13] = option;
    ifd_add_to_tolm_indxcmd_sendbuf(c, sizeof c);
}

FileXferReq_t *append_request(const FileXferReq_t &im)
{
    FileXferReq_t *r = set_filexferreq_point();
    FileXferReq_t *prev = r->prev;
    *r = im;
    r->prev = prev;
    r->next = nullptr;
    return r;
}

void unlink_request(FileXferReq_t *r)
{
    if (r->prev)
        r->prev->next = r->next;
    else
        filequeue_top = r->next;
    if (r->next)
        r->next->prev = r->prev;
    ifd_free(r);
}

void remove_request_file(uint32_t id)
{
    char name[64];
    snprintf(name, sizeof name, FILEXFER_REQFILE_FMT, static_cast<unsigned long>(id));
    unlink(panel_path(name).c_str());
}

int decode_fields(FieldKind k, char *text, FileXferReq_t *im)
{
    switch (k) {
    case F_HOSTPATH:
        return ifd_tolm_decode_hostpath(text, im);
    case F_HOSTPATH_HOSTPATH:
        return ifd_tolm_decode_hostpath_hostpath(text, im);
    case F_HOSTPATH_ARG:
        return ifd_tolm_decode_hostpath_arg(text, im);
    case F_IMAGECONVERT:
        return ifd_tolm_decode_imageconvert(text, im);
    }
    return -1;
}

int request_line(FieldKind k, const FileXferReq_t &im, uint32_t id, char *out, size_t n)
{
    unsigned long fid = static_cast<unsigned long>(id | 1u);
    switch (k) {
    case F_HOSTPATH:
        return snprintf(out, n, "%08lX,%s:%s\n", fid, im.srchost, im.srcpath);
    case F_HOSTPATH_HOSTPATH:
        return snprintf(out, n, "%08lX,%s:%s,%s:%s\n", fid, im.srchost, im.srcpath, im.dsthost, im.dstpath);
    case F_HOSTPATH_ARG:
        return snprintf(out, n, "%08lX,%s:%s,%s\n", fid, im.srchost, im.srcpath, im.dsthost);
    case F_IMAGECONVERT:
        return snprintf(out, n, "%08lX,%s:%s,%s:%s,%s\n", fid, im.srchost, im.srcpath, im.dsthost, im.dstpath,
                        im.options);
    }
    return 0;
}

// A request with a request file.
int request_with_file(ClientCmdData_t *r, const RequestKind &k)
{
    Log_Output(0, k.module, "%s: ENTER", k.name);
    if (r == nullptr || !put_or_set(r))
        return -1;
    printf("%s: arg = [%s], value = [%s], cid = [%d].\n", k.name, r->arg, r->value, r->cid);
    FileXferReq_t im{};
    Unique_ID_Num++;
    static char value[CMD_VALUE_SIZE];
    snprintf(value, sizeof value, "%s", r->value);
    char *fields = nullptr;
    one_word_abstraction(",", value, &fields);
    const char *label = value;
    uint32_t index = 0;
    if (r->cmdargp == nullptr || k.lookup(r->cmdargp->cmd1, &index) != 0)
        return -1;
    uint32_t id = filexfer_make_id();
    char path[CMD_ARG_SIZE];
    command_path(r, path, sizeof path);
    snprintf(g_buf, sizeof g_buf, "%s#%s,%lu", path, label, static_cast<unsigned long>(id));
    queue_line(r->cid, g_buf);
    decode_fields(k.fields, fields, &im);
    im.index = index;
    im.id = id;
    im.cid = r->cid;
    if (!image_safe(im)) {
        Log_Output(3, k.module, "%s: refused request [%s] of client [%d]: illegal character or path element.",
                   k.name, r->value, r->cid);
        FileXferReq_t tmp = im;
        char header[64];
        if (ifd_tolm_get_replyheader_str(&tmp, nullptr, header, sizeof header) == 0) {
            snprintf(g_buf, sizeof g_buf, "%s%lu,NG(%s)", header, static_cast<unsigned long>(id),
                     filexfer_result_text(14));
            queue_line(r->cid, g_buf);
        }
        return 0;
    }
    char name[64];
    snprintf(name, sizeof name, FILEXFER_REQFILE_FMT, static_cast<unsigned long>(id));
    printf("create request file (%s)...\n", name);
    char line[1024];
    request_line(k.fields, im, id, line, sizeof line);
    std::string full = panel_path(name);
    if (FILE *f = fopen(full.c_str(), "w")) {
        fputs(line, f);
        fclose(f);
    } else {
        Log_Output(3, k.module, "%s: could not create request file [%s].", k.name, name);
    }
    printf("  %s", line);
    index_command(index, id, 1);
    append_request(im);
    Log_Output(0, k.module, "%s: EXIT", k.exit_name);
    return 0;
}

// Cuts text at the first of separators (a run skipped) and copies the part
// before it into dst; the rest.
char *cut_into(char *text, const char *separators, char *dst, unsigned size)
{
    char *next = nullptr;
    if (text == nullptr) {
        dst[0] = '\0';
        return nullptr;
    }
    word_abstraction(separators, text, &next);
    ifd_strncpy(dst, text, size);
    return next;
}

} // namespace

bool filexfer_field_safe(const char *text) { return text != nullptr && field_safe(text); }

uint32_t filexfer_make_id()
{
    uint32_t id = (static_cast<uint32_t>(getpid()) << 16) | (static_cast<uint32_t>(Unique_ID_Num) * 2u);
    return id & ~0x80000001u;
}

const char *filexfer_result_text(unsigned code)
{
    if (code < ResultTable.size())
        return ResultTable[code];
    return "Undefined";
}

FileXferReq_t *set_filexferreq_point()
{
    auto *r = static_cast<FileXferReq_t *>(ifd_calloc(1, static_cast<int>(sizeof(FileXferReq_t))));
    FileXferReq_t *last = filequeue_top;
    while (last && last->next)
        last = last->next;
    r->prev = last;
    if (last)
        last->next = r;
    else
        filequeue_top = r;
    return r;
}

FileXferReq_t *ifd_tolm_search_queue(FileXferReq_t *first, uint32_t id)
{
    for (FileXferReq_t *r = first; r != nullptr; r = r->next)
        if (r->id == id)
            return r;
    return nullptr;
}

void filexfer_clear()
{
    while (filequeue_top)
        unlink_request(filequeue_top);
    Unique_ID_Num = 0;
    ack_no = 0;
}

int ifd_tolm_decode_hostpath(char *text, FileXferReq_t *im)
{
    char *rest = cut_into(text, ":", im->srchost, sizeof im->srchost);
    ifd_strncpy(im->srcpath, rest ? rest : "", sizeof im->srcpath);
    return 0;
}

int ifd_tolm_decode_hostpath_hostpath(char *text, FileXferReq_t *im)
{
    char *rest = cut_into(text, ":", im->srchost, sizeof im->srchost);
    rest = cut_into(rest, ",", im->srcpath, sizeof im->srcpath);
    rest = cut_into(rest, ":", im->dsthost, sizeof im->dsthost);
    ifd_strncpy(im->dstpath, rest ? rest : "", sizeof im->dstpath);
    return 0;
}

int ifd_tolm_decode_hostpath_arg(char *text, FileXferReq_t *im)
{
    char *rest = cut_into(text, ":", im->srchost, sizeof im->srchost);
    rest = cut_into(rest, ",", im->srcpath, sizeof im->srcpath);
    ifd_strncpy(im->dsthost, rest ? rest : "", sizeof im->dsthost);
    return 0;
}

int ifd_tolm_decode_imageconvert(char *text, FileXferReq_t *im)
{
    char *rest = cut_into(text, ":", im->srchost, sizeof im->srchost);
    rest = cut_into(rest, ",", im->srcpath, sizeof im->srcpath);
    rest = cut_into(rest, ":", im->dsthost, sizeof im->dsthost);
    rest = cut_into(rest, ",", im->dstpath, sizeof im->dstpath);
    ifd_strncpy(im->options, rest ? rest : "", sizeof im->options);
    return 0;
}

int ifd_tolm_enc_transfer(ClientCmdData_t *r) { return request_with_file(r, KindTransfer); }
int ifd_tolm_enc_list(ClientCmdData_t *r) { return request_with_file(r, KindList); }
int ifd_tolm_enc_copy(ClientCmdData_t *r) { return request_with_file(r, KindCopy); }
int ifd_tolm_enc_find(ClientCmdData_t *r) { return request_with_file(r, KindFind); }
int ifd_tolm_enc_importimagecvt(ClientCmdData_t *r) { return request_with_file(r, KindImport); }
int ifd_tolm_enc_exportimagecvt(ClientCmdData_t *r) { return request_with_file(r, KindExport); }
int ifd_tolm_enc_fieldinvert(ClientCmdData_t *r) { return request_with_file(r, KindInvert); }

int ifd_tolm_enc_transfercancel(ClientCmdData_t *r)
{
    Log_Output(0, LOGMOD_IFD_TOLM_ENC_TRANSFERCANCEL, "ifd_tolm_enc_transfercancel: ENTER");
    if (r == nullptr || !put_or_set(r) || r->cmdargp == nullptr)
        return -1;
    printf("ifd_tolm_enc_transfercancel: arg = [%s], value = [%s], cid = [%d].\n", r->arg, r->value, r->cid);
    Unique_ID_Num++;
    static char value[CMD_VALUE_SIZE];
    snprintf(value, sizeof value, "%s", r->value);
    char *rest = nullptr;
    one_word_abstraction(",", value, &rest);
    if (r->cmdargp->cmd1 != 2)
        return -1;
    uint32_t own = filexfer_make_id();
    char path[CMD_ARG_SIZE];
    command_path(r, path, sizeof path);
    snprintf(g_buf, sizeof g_buf, "%s#%s,%lu", path, value, static_cast<unsigned long>(own));
    queue_line(r->cid, g_buf);
    uint32_t want = static_cast<uint32_t>(strtoul(rest ? rest : "", nullptr, 10));
    FileXferReq_t *found = ifd_tolm_search_queue(filequeue_top, want);
    if (found == nullptr) {
        printf("ifd_tolm_enc_transfercancel: no queue found for [%08lX]\n", static_cast<unsigned long>(want));
        snprintf(g_buf, sizeof g_buf, "%s%lu,NG(ACK_NO [%lu] NOT EXIST)", path, static_cast<unsigned long>(own),
                 static_cast<unsigned long>(want));
        queue_line(r->cid, g_buf);
        return -1;
    }
    index_command(TOLM_INDEX_BASE | 0x01, found->id | 1u, 0);
    char header[64];
    if (ifd_tolm_get_replyheader_str(found, nullptr, header, sizeof header) == 0) {
        snprintf(g_buf, sizeof g_buf, "%s%lu,OK", header, static_cast<unsigned long>(own));
        queue_line(r->cid, g_buf);
    }
    Log_Output(0, LOGMOD_IFD_TOLM_ENC_TRANSFER, "ifd_tolm_enc_transfercancel: EXIT");
    return 0;
}

int ifd_tolm_enc_status(ClientCmdData_t *r)
{
    Log_Output(0, LOGMOD_IFD_TOLM_ENC_STATUS, "ifd_tolm_enc_status: ENTER");
    if (r == nullptr || !put_or_set(r) || r->cmdargp == nullptr)
        return -1;
    printf("ifd_tolm_enc_status: arg = [%s], value = [%s], cid = [%d].\n", r->arg, r->value, r->cid);
    Unique_ID_Num++;
    static char value[CMD_VALUE_SIZE];
    snprintf(value, sizeof value, "%s", r->value);
    char *rest = nullptr;
    one_word_abstraction(",", value, &rest);
    if (r->cmdargp->cmd1 != 42)
        return -1;
    uint32_t id = filexfer_make_id();
    char path[CMD_ARG_SIZE];
    command_path(r, path, sizeof path);
    snprintf(g_buf, sizeof g_buf, "%s#%s,%lu", path, value, static_cast<unsigned long>(id));
    queue_line(r->cid, g_buf);
    index_command(TOLM_INDEX_PORTSTATUS, id | 1u, static_cast<uint8_t>(r->num_arg1));
    FileXferReq_t im{};
    im.index = TOLM_INDEX_PORTSTATUS;
    im.id = id;
    im.cid = r->cid;
    append_request(im);
    Log_Output(0, LOGMOD_IFD_TOLM_ENC_STATUS, "ifd_tolm_enc_status: EXIT");
    return 0;
}

namespace {

struct WordEncoder {
    uint16_t word;
    int (*enc)(ClientCmdData_t *);
};
constexpr WordEncoder Encoders[] = {
    {1, ifd_tolm_enc_transfer},        {19, ifd_tolm_enc_transfer},       {30, ifd_tolm_enc_transfer},
    {2, ifd_tolm_enc_transfercancel},  {3, ifd_tolm_enc_list},            {4, ifd_tolm_enc_list},
    {5, ifd_tolm_enc_list},            {6, ifd_tolm_enc_list},            {8, ifd_tolm_enc_list},
    {10, ifd_tolm_enc_list},           {16, ifd_tolm_enc_list},           {34, ifd_tolm_enc_list},
    {35, ifd_tolm_enc_list},           {7, ifd_tolm_enc_copy},            {9, ifd_tolm_enc_copy},
    {11, ifd_tolm_enc_copy},           {31, ifd_tolm_enc_copy},           {14, ifd_tolm_enc_find},
    {32, ifd_tolm_enc_find},           {43, ifd_tolm_enc_find},           {22, ifd_tolm_enc_importimagecvt},
    {24, ifd_tolm_enc_importimagecvt}, {26, ifd_tolm_enc_importimagecvt}, {28, ifd_tolm_enc_importimagecvt},
    {38, ifd_tolm_enc_importimagecvt}, {39, ifd_tolm_enc_importimagecvt}, {40, ifd_tolm_enc_importimagecvt},
    {41, ifd_tolm_enc_importimagecvt}, {23, ifd_tolm_enc_exportimagecvt}, {25, ifd_tolm_enc_exportimagecvt},
    {27, ifd_tolm_enc_exportimagecvt}, {29, ifd_tolm_enc_exportimagecvt}, {36, ifd_tolm_enc_exportimagecvt},
    {37, ifd_tolm_enc_exportimagecvt}, {33, ifd_tolm_enc_fieldinvert},    {42, ifd_tolm_enc_status},
};

} // namespace

int filexfer_enc_transfer(ClientCmdData_t *r, CmdData **)
{
    Log_Output(0, LOGMOD_FILEXFER_ENC_TRANSFER, "filexfer_enc_transfer: ENTER");
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    for (const WordEncoder &e : Encoders)
        if (e.word == r->cmdargp->cmd1) {
            e.enc(r);
            Log_Output(0, LOGMOD_FILEXFER_ENC_TRANSFER, "filexfer_enc_transfer: EXIT");
            return 0;
        }
    return -1;
}

int filexfer_enc_transfer_tmp(ClientCmdData_t *r, CmdData **)
{
    Log_Output(0, LOGMOD_FILEXFER_ENC_TRANSFER, "filexfer_enc_transfer: ENTER");
    if (r == nullptr || !put_or_set(r))
        return -1;
    printf("filexfer_enc_transfer: arg = [%s], value = [%s], cid = [%d].\n", r->arg, r->value, r->cid);
    static char value[CMD_VALUE_SIZE];
    snprintf(value, sizeof value, "%s", r->value);
    char *p = value;
    for (const char *sep : {":", ",", ":", ","}) {
        char *next = nullptr;
        word_abstraction(sep, p, &next);
        p = next;
    }
    const char *label = p ? p : "";
    char path[CMD_ARG_SIZE];
    command_path(r, path, sizeof path);
    snprintf(g_buf, sizeof g_buf, "%s#%s,%u", path, label, static_cast<unsigned>(ack_no));
    queue_line(r->cid, g_buf);
    snprintf(g_buf, sizeof g_buf, "File@Transfer@Status#%u,%s", static_cast<unsigned>(ack_no), "OK");
    queue_line(r->cid, g_buf);
    ack_no++;
    Log_Output(0, LOGMOD_FILEXFER_ENC_TRANSFER, "filexfer_enc_transfer: EXIT");
    return 0;
}

int ifd_tolm_get_replyheader_str(const FileXferReq_t *req, const unsigned char *packet, char *buf, int size)
{
    if (req == nullptr || buf == nullptr || size <= 0)
        return -1;
    const char *h = nullptr;
    uint32_t pidx = packet ? get_be32(packet + 5) : 0;
    if (packet && pidx == TOLM_INDEX_PROGRESS)
        h = "FILEXFER@Progress#";
    else if (packet && pidx == TOLM_INDEX_ROUTE)
        h = "FILEXFER@Transfer Route#";
    else if (req->id & 0x80000000u)
        h = "FILEXFER@Result#";
    else {
        uint32_t i = req->index;
        if ((i & 0xFFFFFF00u) == TOLM_INDEX_BASE) {
            switch (i & 0xFF) {
            case 0x00:
            case 0x01:
                h = "File@Transfer@Status#";
                break;
            case 0x03: case 0x04: case 0x05: case 0x06: case 0x07: case 0x08: case 0x09: case 0x0A:
            case 0x0B: case 0x0C: case 0x0D: case 0x14: case 0x21: case 0x24: case 0x25: case 0x32:
                h = "File@Access@Status#";
                break;
            case 0x0F: case 0x16: case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D: case 0x1E:
            case 0x22: case 0x26: case 0x27: case 0x28: case 0x29: case 0x2A: case 0x2F: case 0x30: case 0x31:
                h = "File@Frame Memory@Status#";
                break;
            case 0x2E:
                h = "File@Status@FM Data Port Status";
                break;
            default:
                break;
            }
        }
    }
    if (h == nullptr)
        return -1;
    snprintf(buf, static_cast<size_t>(size), "%s", h);
    return 0;
}

int analyze_filexfer_direction(const FileXferReq_t *r)
{
    bool src = strcmp(r->srchost, FILEXFER_MYHOST) == 0, dst = strcmp(r->dsthost, FILEXFER_MYHOST) == 0;
    if (src && !dst) {
        printf("[%d] analyze_filexfer_direction: FILEXFER_DIRECTION_PUT.\n", getpid());
        return 1;
    }
    if (!src && dst) {
        printf("[%d] analyze_filexfer_direction: FILEXFER_DIRECTION_GET.\n", getpid());
        return 2;
    }
    printf("[%d] analyze_filexfer_direction: err FILEXFER_DIRECTION_NONE.\n", getpid());
    return 0;
}

int ifd_conv_tolm_replycmd(FileXferReq_t *req, const unsigned char *p, SOCK_SET *)
{
    char header[64];
    if (ifd_tolm_get_replyheader_str(req, p, header, sizeof header) != 0)
        return -1;
    uint32_t pidx = get_be32(p + 5);
    uint32_t rid = get_be32(p + 9);
    int V = p[13], S = p[14];
    bool progress = pidx == TOLM_INDEX_PROGRESS, route = pidx == TOLM_INDEX_ROUTE;
    bool fx = progress || route || (req->id & 0x80000000u) != 0;
    char subject[300];
    if (fx) {
        int dir = analyze_filexfer_direction(req);
        if (dir == 0)
            return -1;
        snprintf(subject, sizeof subject, "%s", dir == 1 ? req->srcpath : req->dstpath);
    } else {
        snprintf(subject, sizeof subject, "%lu", static_cast<unsigned long>(req->id));
    }
    auto deliver = [&](const char *line) {
        if (!fx || (StatusReport_cid & (1u << (req->cid & 31))) != 0) {
            if (req->cid >= 0 && req->cid < 32) {
                queue_line(req->cid, line);
                Log_Output(0, LOGMOD_IFD_CONV_TOLM_REPLYCMD,
                           "ifd_conv_tolm_replycmd: added data [%s] for client[%d] to ClientSendQueue.", line,
                           req->cid);
            }
        }
    };
    if (progress) {
        snprintf(g_buf, sizeof g_buf, "%s%s,%d/%d", header, subject, V, S);
    } else if (route) {
        snprintf(g_buf, sizeof g_buf, "%s%u,%s,%d", header, static_cast<unsigned>(rid), subject, S);
    } else {
        uint32_t ri = req->index & 0xFF;
        bool listish = ri == 0x03 || ri == 0x04 || ri == 0x05 || ri == 0x06 || ri == 0x0D || ri == 0x21 || ri == 0x32;
        if ((req->index & 0xFFFFFF00u) == TOLM_INDEX_BASE && (listish || ri == 0x25)) {
            if (S != 0 && !(ri == 0x25 && S == 1)) {
                snprintf(g_buf, sizeof g_buf, "%s%s,%s(%s)", header, subject, "NG",
                         S == 1 ? "" : filexfer_result_text(static_cast<unsigned>(S)));
            } else if (S == 1) {
                snprintf(g_buf, sizeof g_buf, "%s%s,%s", header, subject, "Canceled");
            } else {
                if (V != 0) {
                    char name[64];
                    snprintf(name, sizeof name, FILEXFER_STATUSFILE_FMT, static_cast<unsigned>(rid));
                    std::string full = panel_path(name);
                    if (FILE *f = fopen(full.c_str(), "r")) {
                        char line[256];
                        while (fgets(line, sizeof line, f) != nullptr) {
                            line[strcspn(line, "\r\n")] = '\0';
                            if (line[0] == '\0')
                                continue;
                            snprintf(g_buf, sizeof g_buf, "%s%s,%s", header, subject, line);
                            deliver(g_buf);
                        }
                        fclose(f);
                    }
                    unlink(full.c_str());
                }
                snprintf(g_buf, sizeof g_buf, "%s%s,%s", header, subject, "OK");
            }
        } else if (req->index == TOLM_INDEX_PORTSTATUS) {
            if (V == 1)
                snprintf(g_buf, sizeof g_buf, "%s%s%s,%d", header, "@SWR1#", subject, S);
            else if (V == 2)
                snprintf(g_buf, sizeof g_buf, "%s%s%s,%d", header, "@SWR2#", subject, S);
            else
                snprintf(g_buf, sizeof g_buf, "%s%s%d#%s,%d", header, "@SWR", V, subject, S);
        } else if (S == 0) {
            snprintf(g_buf, sizeof g_buf, "%s%s,%s", header, subject, "OK");
        } else if (S == 1) {
            snprintf(g_buf, sizeof g_buf, "%s%s,%s", header, subject, "Canceled");
        } else {
            snprintf(g_buf, sizeof g_buf, "%s%s,%s(%s)", header, subject, "NG",
                     filexfer_result_text(static_cast<unsigned>(S)));
        }
    }
    deliver(g_buf);
    return 0;
}

void filexfer_status_packet(const unsigned char *p, SOCK_SET *s)
{
    if (filequeue_top == nullptr || p == nullptr)
        return;
    uint32_t idx = get_be32(p + 5), rid = get_be32(p + 9);
    int S = p[14];
    if ((rid & 1u) == 0 && S == 0)
        return;
    uint32_t want = rid & ~1u;
    FileXferReq_t *r = filequeue_top;
    while (r != nullptr) {
        FileXferReq_t *next = r->next;
        if (r->id == want) {
            ifd_conv_tolm_replycmd(r, p, s);
            if (idx != TOLM_INDEX_PROGRESS && idx != TOLM_INDEX_ROUTE) {
                remove_request_file(r->id);
                unlink_request(r);
                return;
            }
        }
        r = next;
    }
}

int ifd_cal_datalan_hostinfo(SOCK_SET *s)
{
    if (s == nullptr)
        return 0;
    unsigned group = static_cast<unsigned>(pnl_read_ctrllanid());
    unsigned unit = static_cast<unsigned>(pnl_read_unitid());
    s->datalan_group = group;
    s->datalan_unit = unit;
    snprintf(s->datalan_addr, sizeof s->datalan_addr, "%u.%u.%u.%u", 10u, (group | 0x80u) & 0xFFu, 1u, unit & 0xFFu);
    s->datalan_ip = (10u << 24) | (((group | 0x80u) & 0xFFu) << 16) | (1u << 8) | (unit & 0xFFu);
    snprintf(s->datalan_hostname, sizeof s->datalan_hostname, "PNL%03dD%03d", static_cast<int>(group & 0x3FF),
             static_cast<int>(unit & 0x3FF));
    return 0;
}

int filexfer_enc_access_find(ClientCmdData_t *r, CmdData **)
{
    Log_Output(0, LOGMOD_FILEXFER_ENC_ACCESS_FIND, "filexfer_enc_access_find: ENTER");
    if (r == nullptr || !put_or_set(r))
        return -1;
    static char value[CMD_VALUE_SIZE];
    snprintf(value, sizeof value, "%s", r->value);
    char host[16], dir[256], pattern[64], label[64];
    char *rest = cut_into(value, ":", host, sizeof host);
    rest = cut_into(rest, ",", dir, sizeof dir);
    rest = cut_into(rest, ",", pattern, sizeof pattern);
    ifd_strncpy(label, rest ? rest : "", sizeof label);
    ack_no++;
    char path[CMD_ARG_SIZE];
    command_path(r, path, sizeof path);
    snprintf(g_buf, sizeof g_buf, "%s#%s,%u", path, label, static_cast<unsigned>(ack_no));
    queue_line(r->cid, g_buf);
    // The folder and pattern become arguments of the find tool: an absolute
    // folder (never an option), no quotes, no ".." element.
    if (dir[0] != '/' || strchr(dir, '"') || strchr(pattern, '"') || !field_safe(dir) || !field_safe(pattern)) {
        Log_Output(3, LOGMOD_FILEXFER_ENC_ACCESS_FIND,
                   "filexfer_enc_access_find: refused folder [%s] or pattern [%s].", dir, pattern);
        return 0;
    }
    std::string rdir = panel_path(dir), log = panel_path("/tmp/find.log");
    char cmd[IFD_EXEC_CMD_MAX * 2];
    int n = snprintf(cmd, sizeof cmd, "/usr/bin/find \"%s\" -iname \"%s\" -fprintf %s \"%%p,%%m\\n\"", rdir.c_str(),
                     pattern, log.c_str());
    if (n > 0 && n < IFD_EXEC_CMD_MAX)
        ifd_system(cmd);
    if (FILE *f = fopen(log.c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, f) != nullptr) {
            line[strcspn(line, "\r\n")] = '\0';
            snprintf(g_buf, sizeof g_buf, "File@Access@Status#%u,%s", static_cast<unsigned>(ack_no), line);
            queue_line(r->cid, g_buf);
        }
        fclose(f);
    }
    Log_Output(0, LOGMOD_FILEXFER_ENC_ACCESS_FIND, "filexfer_enc_access_find: EXIT");
    return 0;
}

// ---------------------------------------------------------------------------
// The "File" menu tree.

namespace {

constexpr CmdString_t fx(const char *name, uint16_t word)
{
    return {name, 0, word, 0, nullptr, filexfer_enc_transfer, nullptr, -1, 0, 0, 0};
}
constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

// The panel's own transfers: "ControlPanel" takes a data type, a number
// and a path; its rows name the panel's CPU programs and the operate-device
// commands.
constexpr CmdString_t FileControlPanel_tbl[] = {
    {"ControlPanel", 0, 0, 0, FileControlPanelCPU_tbl, pnl_enc_filetransfer, nullptr, -1, 0, 0, 0}, End};

constexpr CmdString_t FileTransfer_tbl[] = {
    fx("Transfer", 1),
    fx("Cancel", 2),
    {"Transfer_test", 0, 0, 0, nullptr, filexfer_enc_transfer_tmp, nullptr, -1, 0, 0, 0},
    End,
};

constexpr CmdString_t FileAccess_tbl[] = {
    fx("List", 3),          fx("ListFile", 5),   fx("ListDir", 4),
    fx("Mkdir", 6),         fx("Copydir", 7),    fx("Rmdir", 8),
    fx("Copy", 9),          fx("Remove", 10),    fx("Move", 11),
    fx("Chmod", 12),        fx("Format", 13),    fx("Find", 14),
    fx("Find2", 43),        fx("Check Free Space", 15), fx("Raw", 16),
    fx("MakeVector", 31),   fx("FindSFM", 32),   fx("USB Storage Reload", 34),
    fx("USB Storage Refresh", 35), End,
};

constexpr CmdString_t FileFrameMemory_tbl[] = {
    fx("Make Thumbnail", 17),
    fx("Put", 18),
    fx("PutV3", 30),
    fx("Get", 19),
    fx("PutCtrl", 20),
    fx("GetCtrl", 21),
    fx("TIF2SFM", 22),
    fx("SFM2TIF", 23),
    fx("BMP2SFM", 24),
    fx("PNG2SFM", 28),
    fx("SFM2BMP", 25),
    fx("TGA2SFM", 26),
    fx("SFM2TGA", 27),
    fx("SFM2PNG", 29),
    fx("FieldInvert", 33),
    fx("Compress", 36),
    fx("Uncompress", 37),
    fx("TIF2SFM with Compress", 38),
    fx("BMP2SFM with Compress", 39),
    fx("TGA2SFM with Compress", 40),
    fx("PNG2SFM with Compress", 41),
    End,
};

constexpr CmdString_t FileFMDataPortStatus_tbl[] = {
    {"SWR1", commondata(CD_NUMARG1, 1), 42, 0, nullptr, filexfer_enc_transfer, nullptr, -1, 0, 0, 0},
    {"SWR2", commondata(CD_NUMARG1, 2), 42, 0, nullptr, filexfer_enc_transfer, nullptr, -1, 0, 0, 0},
    End,
};

constexpr CmdString_t FileStatus_tbl[] = {
    {"FM Data Port Status", 0, 0, 0, FileFMDataPortStatus_tbl, nullptr, nullptr, -1, 0, 0, 0}, End};

constexpr CmdString_t sub(const char *name, const CmdString_t *child)
{
    return {name, 0, 0, 0, child, nullptr, nullptr, -1, 0, 0, 0};
}

} // namespace

const CmdString_t File_tbl[] = {
    sub("Download", FileControlPanel_tbl),
    {"Upload", commondata(CD_NUMARG1, 16), 0, 0, FileControlPanel_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"Upload Ready", 0, 0, 0, nullptr, test_fileuploadready, nullptr, -1, 0, 0, 0},
    {"Upload Block", 0, 0, 0, nullptr, test_fileuploadblock, nullptr, -1, 0, 0, 0},
    sub("Transfer", FileTransfer_tbl),
    sub("Access", FileAccess_tbl),
    sub("Frame Memory", FileFrameMemory_tbl),
    sub("Status", FileStatus_tbl),
    End,
};
