// The Folder rows of the frame memory and the folder rows of its Status:
// renaming and deleting the switcher's twelve folders, moving stills and
// clips into them, the folder frozen pictures go to, the folders' content
// bitmaps and their names.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_FOLDER;

int enter(const char *name, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    return record == nullptr || list == nullptr ? -1 : 0;
}

// The verbs of the folder rows: put and set write (false returned), assign
// and the verbs outside 2-12 are refused, the query verbs send the bare
// header; true when handled here with *result set.
bool other_verbs(const char *name, ClientCmdData_t *record, CmdData **list, int *result)
{
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid) || cmdid == CMDID_ASSIGN) {
        *result = fmem_refuse_verb(name, MODULE, record, list);
        return true;
    }
    if (leaf_is_write_verb(cmdid))
        return false;
    *result = leaf_finish(name, MODULE, record, list, 0);
    return true;
}

// The fields of a value split at commas (blanks stay inside names). A
// field the text does not hold counts as empty: its number 0, its name
// all 0 bytes.
struct Fields {
    char text[CMD_VALUE_SIZE];
    char *f[3];
    int n;
    const char *at(int i) const { return i < n ? f[i] : nullptr; }
};

bool split_value(const char *name, const ClientCmdData_t *record, int max, Fields *out)
{
    snprintf(out->text, sizeof out->text, "%s", record->value);
    out->n = fmem_split(name, MODULE, out->text, FMEM_SEP_COMMA, out->f, max);
    return out->n >= 0;
}

// A folder number 0-11; a missing field is folder 0.
bool folder_field(const char *name, const char *field, uint8_t *folder)
{
    long v = 0;
    if (field != nullptr && !fmem_field_number(name, MODULE, "folder", field, 0, FMEM_FOLDERS - 1, &v))
        return false;
    *folder = static_cast<uint8_t>(v);
    return true;
}

// The pair field: not 0 for a pair; a missing field is 0.
bool pair_field(const char *name, const char *field, uint8_t *d0)
{
    long v = 0;
    if (field != nullptr && !fmem_field_number(name, MODULE, "pair", field, FMEM_NUM16_LO, FMEM_NUM16_HI, &v))
        return false;
    *d0 = v != 0 ? FMEM_PAIR_BIT : 0x00;
    return true;
}

// A name field of width bytes; a missing field is all 0.
bool name_field(const char *name, const char *field, uint8_t *out, int width)
{
    if (field == nullptr) {
        memset(out, 0, static_cast<size_t>(width));
        return true;
    }
    return fmem_name_field(name, field, out, width) == 0;
}

// The leaves of one folder number: d0 = the folder.
int enc_folder_number(const char *name, ClientCmdData_t *record, CmdData **list)
{
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    Fields v;
    uint8_t folder = 0;
    if (!split_value(name, record, 1, &v) || !folder_field(name, v.at(0), &folder))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, folder);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

} // namespace

// Rename: folder,name (eight bytes, blanks kept).
int ktr_enc_fmem_folderrename(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_folderrename";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    Fields v;
    uint8_t folder = 0;
    uint8_t field[FMEM_FOLDER_FIELD];
    if (!split_value(name, record, 2, &v) || !folder_field(name, v.at(0), &folder) ||
        !name_field(name, v.at(1), field, FMEM_FOLDER_FIELD))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, folder);
    leaf_append(node, field, FMEM_FOLDER_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Delete: the folder.
int ktr_enc_fmem_folderdelete(ClientCmdData_t *record, CmdData **list)
{
    return enc_folder_number("ktr_enc_fmem_folderdelete", record, list);
}

// Freeze Folder Set: the folder frozen pictures are stored in.
int ktr_enc_fmem_freesefolderset(ClientCmdData_t *record, CmdData **list)
{
    return enc_folder_number("ktr_enc_fmem_freesefolderset", record, list);
}

// Move Still: add and remove register the client for the switcher's
// answers; put moves pair,name (nine bytes),folder.
int ktr_enc_fmem_foldermovestill(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_foldermovestill";
    if (enter(name, record, list) != 0)
        return -1;
    if (fmem_event_mask_verb(name, record, &FMemFolderMoveStill_cid) != 0) {
        Log_Output(0, MODULE, "%s: EXIT", name);
        return -1;
    }
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (cmdid == CMDID_GET || cmdid == CMDID_READ || cmdid == CMDID_INITREAD)
        return leaf_finish(name, MODULE, record, list, 0);
    if (!leaf_is_write_verb(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    Fields v;
    uint8_t d0 = 0, folder = 0;
    uint8_t field[FMEM_NAME_FIELD];
    if (!split_value(name, record, 3, &v) || !pair_field(name, v.at(0), &d0) ||
        !name_field(name, v.at(1), field, FMEM_NAME_FIELD) || !folder_field(name, v.at(2), &folder))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, d0);
    leaf_append(node, field, FMEM_NAME_FIELD);
    leaf_append_byte(node, folder);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Move Clip: pair,name (five bytes),folder.
int ktr_enc_fmem_foldermoveclip(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_foldermoveclip";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    Fields v;
    uint8_t d0 = 0, folder = 0;
    uint8_t field[FMEM_CLIP5_FIELD];
    if (!split_value(name, record, 3, &v) || !pair_field(name, v.at(0), &d0) ||
        !name_field(name, v.at(1), field, FMEM_CLIP5_FIELD) || !folder_field(name, v.at(2), &folder))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, d0);
    leaf_append(node, field, FMEM_CLIP5_FIELD);
    leaf_append_byte(node, folder);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// ---- Status@Folder Status and Folder Name Sense -------------------------------------

// Folder Status@n: the 128 bytes of block n as 256 upper-case hex digits.
int ktr_dec_fmem_folderstatus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_folderstatus";
    static constexpr int BITMAP = 128;
    static constexpr int AT = KTR_POS_INDEX + 1; // behind the block number
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, AT + BITMAP);
    if (due <= 0)
        return due;
    if (size < 2 * BITMAP + 1)
        return -1;
    for (int i = 0; i < BITMAP; i++)
        snprintf(value + 2 * i, 3, "%02X", answer[AT + i]);
    Log_Output(0, MODULE, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// Folder Name Sense: whatever the verb, the names of all twelve folders
// are asked, one query each.
int ktr_enc_fmem_foldernamesense(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_foldernamesense";
    if (enter(name, record, list) != 0)
        return -1;
    for (int i = 0; i < FMEM_FOLDERS; i++) {
        CmdData *node = leaf_header_node(record, list);
        leaf_append_byte(node, static_cast<uint8_t>(i));
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// The names of the folders whose item changed (all of them in TallyMode)
// as "i,name" entries separated by commas; every framed query of the
// subscription is read, and one whose length does not fit fails the whole
// text.
int ktr_dec_fmem_foldernamesense(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_foldernamesense";
    static constexpr int NAME_AT = KTR_POS_INDEX + 1;
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || entry == nullptr)
        return -1;
    char text[512];
    size_t used = 0;
    text[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int pos = 0;
    while (pos < block->length) {
        int len = pos + 2 <= block->length ? (block->cmd_array[pos] << 8) | block->cmd_array[pos + 1] : -1;
        if (len < 1 || pos + 2 + len > block->length || len > CMDDATA_SIZE) {
            Log_Output(3, MODULE, "%s: framed length [%d] at [%d] does not fit the block of [%d], nothing reported.",
                       name, len, pos, block->length);
            return -1;
        }
        memset(answer, 0, sizeof answer);
        if (ktr_dec_pack_ktrcommand(len + 2, block->cmd_array + pos, answer, entry) != 0)
            return -1;
        int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
        int have = answer[KTR_POS_COUNT] + 3;
        if (flags < 0 || have < NAME_AT + FMEM_FOLDER_FIELD) {
            Log_Output(3, MODULE, "%s: no folder name in the answer to the query at [%d], nothing reported.", name,
                       pos);
            return -1;
        }
        pos += 2 + len;
        if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
            continue;
        char folder[FMEM_FOLDER_FIELD + 1];
        if (fmem_name_text(name, MODULE, answer + NAME_AT, FMEM_FOLDER_FIELD, folder, sizeof folder) != 0)
            return -1;
        int w = snprintf(text + used, sizeof text - used, "%s%d,%s", used > 0 ? "," : "", answer[KTR_POS_INDEX],
                         folder);
        if (w < 0 || static_cast<size_t>(w) >= sizeof text - used)
            return -1;
        used += static_cast<size_t>(w);
    }
    return fmem_dec_exit(name, MODULE, value, size, text);
}
