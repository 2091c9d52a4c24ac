// The frame memory's external storage: the disk at the switcher (backup,
// restore and format events, model, partition and directory names, file
// counts), the external recorders (backup and restore events, the file
// name), the automatic clip extraction and the file-access daemon's FTP
// notices of still files put into a switcher.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_EXT;
constexpr int D0 = KTR_POS_INDEX;
// A directory name on the disk: eight bytes, blank-padded.
constexpr int DIRNAME_FIELD = 8;
// Partitions of the disk: 1-15 (0 for the index of the whole disk).
constexpr int PARTITION_MAX = 15;

int enter(const char *name, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    return record == nullptr || list == nullptr ? -1 : 0;
}

// Partition p (0-15) and its second index k (0 or 1, named what in the
// log) behind node; false when either is out of range.
bool partition_pair(const char *name, const char *what, const ClientCmdData_t *record, CmdData *node)
{
    if (record->num_arg1 > PARTITION_MAX || record->num_arg2 > 1) {
        Log_Output(3, MODULE, "%s: illegal partition [%d] or %s [%d], refused.", name, record->num_arg1, what,
                   record->num_arg2);
        return false;
    }
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1));
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2));
    return true;
}

// The rows of an event whose add and remove register the client in mask:
// true when the verb was one of them (the encoder then returns -1 and
// sends nothing).
bool event_verb(const char *name, ClientCmdData_t *record, uint32_t *mask)
{
    if (fmem_event_mask_verb(name, record, mask) == 0)
        return false;
    Log_Output(0, MODULE, "%s: EXIT", name);
    return true;
}

} // namespace

// ---- External HDD -------------------------------------------------------------------

// Restore, Restore Append, Restore Cancel, Backup, Backup Append, Backup
// Cancel: put starts the operation on the partition given as the value;
// Format and 15 Partition Format take no value.
int ktr_enc_fmem_hddevent(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_hddevent";
    if (enter(name, record, list) != 0)
        return -1;
    if (event_verb(name, record, &FMemHDDEvent_cid))
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t cmd2 = leaf_row_cmd2(record);
    if (cmd2 != 0x1E && cmd2 != 0x2E) {
        long partition = 0;
        if (!fmem_field_number(name, MODULE, "partition", record->value, 0, 0xFF, &partition))
            return leaf_finish(name, MODULE, record, list, -1);
        leaf_append_byte(node, static_cast<uint8_t>(partition));
    }
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Directory Name@p@1: the name of partition p's directory, eight bytes
// padded with blanks.
int ktr_enc_fmem_hdddirectoryname(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_hdddirectoryname";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!partition_pair(name, "directory", record, node))
        return leaf_finish(name, MODULE, record, list, -1);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t field[DIRNAME_FIELD];
        if (fmem_name_field(name, record->value, field, DIRNAME_FIELD) != 0)
            return leaf_finish(name, MODULE, record, list, -1);
        for (size_t i = strlen(record->value); i < sizeof field; i++)
            field[i] = ' ';
        leaf_append(node, field, DIRNAME_FIELD);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// File Num@p@k: the file count of partition p (a put asks it again, it
// writes nothing).
int ktr_enc_fmem_hddfilenum(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_hddfilenum";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!partition_pair(name, "kind", record, node))
        return leaf_finish(name, MODULE, record, list, -1);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t *msg = node->data;
    int result = 0;
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        result = ktr_enc_wrap_default(node);
    } else if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
    }
    return leaf_finish(name, MODULE, record, list, result);
}

// The disk's model name: "0," and the name, or "%d," with an error code
// when the switcher answered one byte.
int ktr_dec_fmem_hddmodelname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_hddmodelname";
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, D0);
    if (due <= 0)
        return due;
    int l = answer[KTR_POS_COUNT] - 3;
    char text[96];
    if (l <= 0) {
        // No name held: nothing behind the address to read.
        snprintf(text, sizeof text, "0,");
    } else if (l == 1) {
        snprintf(text, sizeof text, "%d,", static_cast<int8_t>(answer[D0]));
    } else {
        char model[90];
        if (fmem_name_text(name, MODULE, answer + D0, l, model, sizeof model) != 0)
            return -1;
        snprintf(text, sizeof text, "0,%s", model);
    }
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// A partition name (Partition Name@p) or directory name (Directory
// Name@p@1): the last eight bytes of the answer; "%d," with an error code
// when bit 7 of the first byte is set, else "0," and the name without its
// trailing blanks and 0 bytes.
int ktr_dec_fmem_hddname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_hddname";
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (entry == nullptr)
        return -1;
    // The partition's name has the partition as its index, a directory's
    // name the partition and the directory.
    int index = (entry->cmd2 & 0x7F) == 0x17 ? 2 : 1;
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, D0 + index + DIRNAME_FIELD);
    if (due <= 0)
        return due;
    const unsigned char *field = answer + answer[KTR_POS_COUNT] + 3 - DIRNAME_FIELD;
    char text[32];
    if ((field[0] & 0x80) != 0) {
        snprintf(text, sizeof text, "%d,", static_cast<int8_t>(field[0]));
        return fmem_dec_exit(name, MODULE, value, size, text);
    }
    char dir[DIRNAME_FIELD + 1];
    if (fmem_name_text(name, MODULE, field, DIRNAME_FIELD, dir, sizeof dir) != 0)
        return -1;
    size_t len = strlen(dir);
    while (len > 0 && dir[len - 1] == ' ')
        dir[--len] = '\0';
    snprintf(text, sizeof text, "0,%s", dir);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// ---- External Device ------------------------------------------------------------------

// Backup to DDR/VTR and Restore from DDR/VTR: three one-digit numbers
// separated by one character ("1,0,1"); the cancel rows take no value.
int ktr_enc_fmem_vtrevent(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_vtrevent";
    if (enter(name, record, list) != 0)
        return -1;
    if (event_verb(name, record, &FMemAutoExtract_cid))
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t cmd2 = leaf_row_cmd2(record);
    if (cmd2 == 0x40 || cmd2 == 0x42) {
        const char *t = record->value;
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        auto separator = [](char c) { return c == ',' || c == ' '; };
        if (strlen(t) != 5 || !digit(t[0]) || !separator(t[1]) || !digit(t[2]) || !separator(t[3]) ||
            !digit(t[4])) {
            Log_Output(3, MODULE, "%s: [%.64s] is not three one-digit numbers, refused.", name, t);
            return leaf_finish(name, MODULE, record, list, -1);
        }
        const uint8_t d[3] = {static_cast<uint8_t>(t[0] - '0'), static_cast<uint8_t>(t[2] - '0'),
                              static_cast<uint8_t>(t[4] - '0')};
        leaf_append(node, d, 3);
    }
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// File Name Data: one blank and the recorder's file name (eight bytes, cut
// at the first 0 byte), so even an empty name gives a text.
int ktr_dec_fmem_fmvtrfilename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_fmvtrfilename";
    static constexpr int FIELD = 8;
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, D0 + FIELD);
    if (due <= 0)
        return due;
    char file[FIELD + 1];
    if (fmem_name_text(name, MODULE, answer + D0, FIELD, file, sizeof file) != 0)
        return -1;
    char text[FIELD + 2];
    snprintf(text, sizeof text, " %s", file);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// ---- Clip@Auto Extract --------------------------------------------------------------------

// Start: the clip name (five bytes, padded with 0 bytes); Cancel takes no
// value.
int ktr_enc_fmem_autoextract(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_autoextract";
    if (enter(name, record, list) != 0)
        return -1;
    if (event_verb(name, record, &FMemAutoExtract_cid))
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_row_cmd2(record) == 0x30) {
        uint8_t field[FMEM_CLIP5_FIELD];
        if (fmem_name_field(name, record->value, field, FMEM_CLIP5_FIELD) != 0)
            return leaf_finish(name, MODULE, record, list, -1);
        leaf_append(node, field, FMEM_CLIP5_FIELD);
    }
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// ---- Status@FTP Put Info and FTP Put Reserve -----------------------------------------------

namespace {

// The switcher of the row's number (num_arg1: 1 SWR1, 2 SWR2, 0 the bare
// row) in this panel's connection record: host 1 or 2 of a put, set
// straight into the header (no fan-out); -1, logged, when the record is
// missing, the verb is not put or the number names neither switcher. A
// switcher the record does not hold (host id 0) matches no number.
int ftp_notice_header(const char *name, ClientCmdData_t *record, CmdData **list, CmdData **node_out)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MODULE, "%s: sys_search_my_connection error.", name);
        return -1;
    }
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    int n = record->num_arg1;
    uint8_t host = 0;
    if (n != 0 && n == c->swr1)
        host = HOST_SWR1;
    else if (n != 0 && n == c->swr2)
        host = HOST_SWR2;
    if (host == 0) {
        Log_Output(3, MODULE, "%s: illegal host info [%d] has been specified, swr1[%d], swr2[%d].", name, n, c->swr1,
                   c->swr2);
        return -1;
    }
    node->data[KTR_POS_HOST] = host;
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    *node_out = node;
    return 0;
}

int ftp_notice_exit(const char *name, CmdData **list)
{
    ktr_log_cmddata(name, *list);
    Log_Output(0, MODULE, "%s: EXIT", name);
    return 0;
}

} // namespace

// FTP Put Info@SWRn: number,name of the still register the file-access
// daemon has put into the switcher (extended-bank registers carry 0x4000).
int ktr_enc_fmem_ftpputinfo(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_ftpputinfo";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = nullptr;
    if (ftp_notice_header(name, record, list, &node) != 0)
        return -1;
    char text[CMD_VALUE_SIZE];
    snprintf(text, sizeof text, "%s", record->value);
    char *rest = text;
    char *number = fmem_next_field(&rest, FMEM_SEP_COMMA_BLANK);
    long reg = 0;
    if (!fmem_field_number(name, MODULE, "register", number, 0, 0xFFFF, &reg))
        return -1;
    rest[strcspn(rest, "\r\n")] = '\0';
    uint8_t field[FMEM_NAME_FIELD];
    if (fmem_name_field(name, rest, field, FMEM_NAME_FIELD) != 0)
        return -1;
    leaf_append_be16(node, static_cast<uint16_t>(reg));
    leaf_append(node, field, FMEM_NAME_FIELD);
    return ftp_notice_exit(name, list);
}

// FTP Put Reserve@SWRn: the still register a put by FTP is about to fill.
int ktr_enc_fmem_ftpputreserve(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_ftpputreserve";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = nullptr;
    if (ftp_notice_header(name, record, list, &node) != 0)
        return -1;
    long reg = 0;
    if (!fmem_field_number(name, MODULE, "register", record->value, 0, 0xFFFF, &reg))
        return -1;
    leaf_append_be16(node, static_cast<uint16_t>(reg));
    return ftp_notice_exit(name, list);
}
