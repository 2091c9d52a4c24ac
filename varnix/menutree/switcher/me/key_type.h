// The "Type" branch of a key: the leaves whose item follows the key's
// current type (clean mode, key position), the chroma-key sample cursor and
// auto start, and the key fill.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Key type codes.
enum : int {
    KEYTYPE_LUMINANCE = 1,
    KEYTYPE_LINEAR = 2,
    KEYTYPE_CHROMA = 4,
    KEYTYPE_COLORVECTOR = 5,
    KEYTYPE_KEYWIPEPATTERN = 8,
    KEYTYPE_WIPEPATTERN = 136,
};

// The type of the key that record addresses (region ea, key keyid), read
// from the mirror of the record's switcher; -1 when it cannot be read.
int ktr_get_current_keytype(const ClientCmdData_t *record);

// The items of a key type (cmd2 of cmd1 0x60/0x62 + 4 x key, or of the
// chroma family 0x50 + key); 0 where the type has no such item.
struct KeyTypeItems {
    int type;
    uint8_t clean;       // clean mode (cmd1 0x60 family)
    uint8_t pos_cmd1;    // family of the key position items (0x62 or 0x50)
    uint8_t pos_on[2];   // key position on/off (two items for Color Vector)
    int pos_on_count;
    uint8_t pos_left;    // key position Left, Right (16-bit)
    uint8_t pos_right;
};
// The items of type, or null for a type without clean mode and key position.
const KeyTypeItems *ktr_keytype_items(int type);

int ktr_enc_cleanmode(ClientCmdData_t *record, CmdData **list);
int ktr_dec_cleanmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_keyposition(ClientCmdData_t *record, CmdData **list);
int ktr_dec_keyposition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_keyposition_an(ClientCmdData_t *record, CmdData **list);
int ktr_dec_keyposition_an_left(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_keyposition_an_right(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_keyposition_an_new(ClientCmdData_t *record, CmdData **list);
int ktr_enc_colvec_keyposition(ClientCmdData_t *record, CmdData **list);
int ktr_enc_chrcolcanpos_hphase(ClientCmdData_t *record, CmdData **list);

int ktr_enc_chr_cursor(ClientCmdData_t *record, CmdData **list);
int ktr_dec_chr_cursor_x(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_chr_cursor_y(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_chr_cursor_z(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_chr_autostart(ClientCmdData_t *record, CmdData **list);
int ktr_dec_chr_autostart(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

int ktr_enc_keyfill(ClientCmdData_t *record, CmdData **list);
