// The File rows of the frame memory: deleting and renaming still
// registers.
#include <cstdio>
#include <cstring>

#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_FILE;

// The verbs of the File rows: put writes, assign only sets the write bit,
// the query verbs send the bare header; true when the verb was handled
// here (not a put), with *result set.
bool other_verbs(const char *name, ClientCmdData_t *record, CmdData **list, CmdData *node, int *result)
{
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid)) {
        *result = fmem_refuse_verb(name, MODULE, record, list);
        return true;
    }
    if (leaf_is_write_verb(cmdid))
        return false;
    if (cmdid == CMDID_ASSIGN)
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    *result = leaf_finish(name, MODULE, record, list, 0);
    return true;
}

} // namespace

// Delete Thumbnail or Delete List, then Single (num_arg1 0: the still named
// by the value) or All (num_arg1 1: nine 0 bytes, the value is not used).
int ktr_enc_fmem_delete(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_delete";
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, node, &result))
        return result;
    if (record->num_arg1 > 1) {
        Log_Output(3, MODULE, "%s: illegal num_arg1 [%d] has been specified.", name, record->num_arg1);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    uint8_t field[FMEM_NAME_FIELD] = {};
    if (record->num_arg1 == 0) {
        // Deleting names one still: an empty or cut name would delete
        // another one.
        if (record->value[0] == '\0') {
            Log_Output(3, MODULE, "%s: no still name given, refused.", name);
            return leaf_finish(name, MODULE, record, list, -1);
        }
        if (fmem_name_field(name, record->value, field, FMEM_NAME_FIELD) != 0)
            return leaf_finish(name, MODULE, record, list, -1);
    }
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1));
    leaf_append(node, field, FMEM_NAME_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Rename Thumbnail or Rename List, then Single (num_arg1 0) or Pair
// (num_arg1 0x80): old,new (split at commas or blanks). A pair is renamed
// by the names of its first still ("M" in front of both).
int ktr_enc_fmem_rename(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_rename";
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, node, &result))
        return result;
    if (record->num_arg1 != 0 && record->num_arg1 != 0x80) {
        Log_Output(3, MODULE, "%s: illegal num_arg1 [%d] has been specified.", name, record->num_arg1);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    char text[CMD_VALUE_SIZE];
    snprintf(text, sizeof text, "%s", record->value);
    char *rest = text;
    char *from = fmem_next_field(&rest, FMEM_SEP_COMMA_BLANK);
    char *to = fmem_next_field(&rest, FMEM_SEP_COMMA_BLANK);
    if (from == nullptr || to == nullptr || from[0] == '\0' || to[0] == '\0' || rest[0] != '\0') {
        Log_Output(3, MODULE, "%s: [%s] is not old,new; refused.", name, record->value);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    uint8_t old_field[FMEM_NAME_FIELD], new_field[FMEM_NAME_FIELD];
    if (fmem_name_field(name, from, old_field, FMEM_NAME_FIELD) != 0 ||
        fmem_name_field(name, to, new_field, FMEM_NAME_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    if (record->num_arg1 == 0x80)
        old_field[0] = new_field[0] = 'M';
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1));
    leaf_append(node, old_field, FMEM_NAME_FIELD);
    leaf_append(node, new_field, FMEM_NAME_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}
