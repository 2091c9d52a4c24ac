// The standard effects-processor leaves: 8-, 16- and 32-bit encoders and
// decoders, the conversion of their values (value tables, scale types,
// floats) and the small mirror reads the conversions need.
#include "varnix/menutree/vqe/vqe_std.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "common/in_range.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// Positions inside a message counted from its class byte (the converters'
// view of a message).
enum : int { C_COUNT = 1, C_CHANNEL = 2, C_CMD1 = 3, C_CMD2 = 4 };

bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}
bool is_write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

uint8_t cmd1_of(const unsigned char *from_class) { return static_cast<uint8_t>(from_class[C_CMD1] & 0x7F); }
uint16_t cmd2_of(const unsigned char *from_class) { return get_be16(from_class + C_CMD2); }

// ---- number texts ----------------------------------------------------------

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number: leading blanks, an optional sign, digits with an
// optional fraction (one digit at least), nothing behind.
bool is_decimal_number(const char *t)
{
    if (t == nullptr)
        return false;
    while (*t == ' ')
        t++;
    if (*t == '+' || *t == '-')
        t++;
    int digits = 0;
    while (is_digit(*t)) {
        t++;
        digits++;
    }
    if (*t == '.') {
        t++;
        while (is_digit(*t)) {
            t++;
            digits++;
        }
    }
    return digits > 0 && *t == '\0';
}

// A decimal integer within [lo, hi]: leading blanks, an optional sign,
// digits, nothing behind.
bool parse_integer(const char *t, long long lo, long long hi, long long *out)
{
    if (t == nullptr)
        return false;
    while (*t == ' ')
        t++;
    const char *p = t;
    if (*p == '+' || *p == '-')
        p++;
    if (!is_digit(*p))
        return false;
    errno = 0;
    char *end = nullptr;
    long long v = strtoll(t, &end, 10);
    if (errno != 0 || end == t || *end != '\0' || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// ---- value bytes -------------------------------------------------------------

// Appends k value bytes to the node's message: length and count grow.
void grow(CmdData *node, int k)
{
    node->length = static_cast<uint16_t>(node->length + k);
    node->data[VQE_POS_COUNT] = static_cast<uint8_t>(node->data[VQE_POS_COUNT] + k);
}

void append_byte(CmdData *node, uint8_t b)
{
    node->data[node->length] = b;
    grow(node, 1);
}

// cmd1 with the write bit, plus 0, 1 (reset / relative / knob) or 2
// (default of the 16- and 32-bit items).
void set_write(CmdData *node, int plus)
{
    node->data[VQE_POS_CMD1] = static_cast<uint8_t>((node->data[VQE_POS_CMD1] | VQE_WRITE) + plus);
}

void zero_node(CmdData *node)
{
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

// The value of a leaf.
enum Kind { K_BYTE, K_SHORT, K_LONG, K_KNOB };

int row_scale(const ClientCmdData_t *r)
{
    return r->cmdargp != nullptr ? static_cast<uint16_t>(r->cmdargp->scvindex) : 0xFFFF;
}

// put and set: the value text converted into the message; the
// conversion's result (0, 1 relative) or -1.
int put_value(Kind kind, ClientCmdData_t *r, CmdData *node)
{
    unsigned char *c = node->data + 1;
    int host = node->data[VQE_POS_HOST];
    int result = -1;
    switch (kind) {
    case K_BYTE:
    case K_KNOB:
        result = kind == K_BYTE
                     ? vqe_convert_byte_std(c, r->value, VQE_TEXT2CODE, CMD_VALUE_SIZE)
                     : vqe_convert_byte_knob(c, r->value, VQE_TEXT2CODE, row_scale(r), host, CMD_VALUE_SIZE);
        if (result < 0)
            return -1;
        grow(node, 1);
        set_write(node, 0);
        return result;
    case K_SHORT:
        result = vqe_convert_short_std(c, r->value, VQE_TEXT2CODE, row_scale(r), host, CMD_VALUE_SIZE);
        if (result < 0)
            return -1;
        grow(node, 2);
        set_write(node, result == 1 ? 1 : 0);
        return result;
    case K_LONG:
        result = vqe_convert_long_std(c, r->value, VQE_TEXT2CODE, host, CMD_VALUE_SIZE);
        if (result < 0)
            return -1;
        grow(node, 4);
        set_write(node, 0);
        return result;
    }
    return -1;
}

// The verbs without a value text: assign, default and the read verbs; -1
// for the others.
int verb_nodata(Kind kind, int cmdid, CmdData *node)
{
    if (is_read_verb(cmdid))
        return 0;
    if (cmdid == CMDID_ASSIGN) {
        set_write(node, kind == K_SHORT ? 1 : 0);
        return 0;
    }
    if (cmdid == CMDID_DEFAULT) {
        set_write(node, kind == K_BYTE ? 1 : 2);
        append_byte(node, 0);
        return 0;
    }
    return -1;
}

// Result of one item of an encoder whose target resolution found nothing.
constexpr int NO_TARGET = -2;

// One item of a standard leaf: a header without target (cmd2 from the row,
// or *cmd2), the verb, the fan-out. 8-bit values are converted before the
// fan-out; 16-bit, 32-bit and knob values per fanned-out message, because
// their conversion can depend on the channels of the message. With
// zero_refused a refused conversion zeroes the message instead of failing.
int enc_item(Kind kind, ClientCmdData_t *r, CmdData **list, const uint16_t *cmd2, bool zero_refused)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_nohostcm(r, node) != 0)
        return -1;
    if (cmd2 != nullptr)
        put_be16(node->data + VQE_POS_CMD2, *cmd2);
    bool put = is_write_verb(r->cmdid);
    int result = 0;
    if (put && kind == K_BYTE) {
        result = put_value(kind, r, node);
        if (result < 0) {
            if (!zero_refused)
                return -1;
            zero_node(node);
            return -1;
        }
    } else if (!put && verb_nodata(kind, r->cmdid, node) != 0) {
        return -1;
    }
    if (vqe_update_cmddata_hostcm(r, node, nullptr, nullptr) == 0)
        return NO_TARGET;
    if (!put || kind == K_BYTE)
        return result;
    for (CmdData *m = node; m != nullptr; m = m->next) {
        if (m->length == 0)
            continue;
        result = put_value(kind, r, m);
        if (result < 0) {
            if (!zero_refused)
                return -1;
            zero_node(m);
        }
    }
    return result;
}

int enc_std(const char *name, Kind kind, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_VQE_STD, "%s: ENTER", name);
    if (r == nullptr || list == nullptr)
        return -1;
    int result = enc_item(kind, r, list, nullptr, false);
    Log_Output(0, LOGMOD_VQE_STD, "%s: EXIT with [%d]", name, result);
    return result < 0 ? -1 : result;
}

int enc_multiple(const char *name, Kind kind, ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    Log_Output(0, LOGMOD_VQE_STD, "%s: ENTER", name);
    if (r == nullptr || list == nullptr || ids == nullptr || n < 1)
        return -1;
    int result = -1;
    for (int i = 0; i < n; i++) {
        result = enc_item(kind, r, list, &ids[i], true);
        if (result == NO_TARGET)
            return -1;
        if (result < 0 && !is_write_verb(r->cmdid))
            return -1; // a verb the leaf does not take
    }
    Log_Output(0, LOGMOD_VQE_STD, "%s: EXIT with [%d]", name, result);
    return result < 0 ? -1 : result;
}

// One setup item: host num_arg1 + 2 (effects processors 1-4), channel 1,
// no fan-out.
int enc_setup_item(const char *name, Kind kind, ClientCmdData_t *r, CmdData **list, const uint16_t *cmd2,
                   bool zero_refused)
{
    if (r->num_arg1 < 1 || r->num_arg1 > 4) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: illegal effects processor [%d], refused.", name, r->num_arg1);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_with_host_cm(r, node, r->num_arg1, 0x01) != 0)
        return -1;
    if (cmd2 != nullptr)
        put_be16(node->data + VQE_POS_CMD2, *cmd2);
    if (is_write_verb(r->cmdid)) {
        int result = put_value(kind, r, node);
        if (result < 0 && zero_refused)
            zero_node(node);
        return result;
    }
    return verb_nodata(kind, r->cmdid, node);
}

// ---- mirror queries ----------------------------------------------------------

// Reads query (from its host byte) from the mirror; the flags, or -1 when
// nothing came back.
int mirror_read(unsigned char *query)
{
    int before = query[VQE_POS_COUNT];
    int flags = vqe_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0 || query[VQE_POS_COUNT] == before)
        return -1;
    return flags;
}

// The reference processor and channel of a query: the dual-processor form
// in dual-processor mode.
void reference_of(unsigned char *query)
{
    unsigned char ch = query[VQE_POS_CHANNEL];
    if (is_vqe_dualprocmode())
        vqe_get_host_and_refch_dp(query, &ch);
    else
        vqe_get_host_and_refch(query, &ch);
    query[VQE_POS_CHANNEL] = ch;
}

// ---- 8-bit value tables by cmd1 and cmd2 --------------------------------------

struct ByteSel {
    uint8_t cmd1;
    uint16_t first;
    uint16_t last;
    const VqeValRow *rows;
};

constexpr ByteSel ByteSel_tbl[] = {
    {0, 0, 0, vqeval_reset},
    {0, 1, 2, vqeval_store},
    {0, 130, 130, vqeval_resume},
    {0, 131, 132, vqeval_startup},
    {0, 133, 133, vqeval_onoff},
    {0, 134, 134, vqeval_referenceinput},
    {0, 135, 135, vqeval_3dmode},

    {2, 0, 0, vqeval_editorenable},
    {2, 1, 1, vqeval_editorprotocol},
    {2, 2, 2, vqeval_gpienable},
    {2, 3, 3, vqeval_editorportassignmode},
    {2, 8, 9, vqeval_onoff},
    {2, 80, 81, vqeval_onoff},
    {2, 11, 12, vqeval_tbccenter},
    {2, 16, 16, vqeval_gpiintrriger},
    {2, 24, 24, vqeval_gpiouttrriger},
    {2, 25, 25, vqeval_gpioutaction},

    {18, 128, 134, vqeval_onoff},
    {18, 136, 139, vqeval_onoff},
    {18, 176, 176, vqeval_onoff},
    {18, 178, 179, vqeval_onoff},
    {18, 160, 163, vqeval_monitoroutput},
    {18, 177, 177, vqeval_cnrpinmarkerselect},
    {19, 128, 134, vqeval_onoff},
    {19, 136, 139, vqeval_onoff},
    {19, 176, 176, vqeval_onoff},
    {19, 178, 179, vqeval_onoff},
    {19, 160, 163, vqeval_monitoroutput},
    {19, 177, 177, vqeval_cnrpinmarkerselect},

    {50, 0, 0, vqeval_pb_pathtype_Xpt},
    {50, 160, 160, vqeval_nonlinearpushbutton},
    {50, 16, 16, vqeval_onoff},
    {50, 18, 18, vqeval_onoff},
    {50, 20, 22, vqeval_onoff},
    {50, 24, 24, vqeval_onoff},
    {50, 32, 34, vqeval_onoff},
    {50, 36, 37, vqeval_onoff},
    {50, 40, 40, vqeval_onoff},
    {50, 48, 51, vqeval_onoff},
    {50, 56, 56, vqeval_onoff},
    {50, 60, 60, vqeval_onoff},
    {50, 64, 74, vqeval_onoff},
    {50, 80, 80, vqeval_onoff},
    {50, 82, 82, vqeval_onoff},
    {50, 86, 87, vqeval_onoff},
    {50, 91, 91, vqeval_onoff},
    {50, 95, 104, vqeval_onoff},
    {50, 112, 114, vqeval_onoff},
    {50, 117, 118, vqeval_onoff},
    {50, 122, 127, vqeval_onoff},
    {50, 137, 159, vqeval_onoff},
    {50, 161, 168, vqeval_onoff},
    {50, 176, 184, vqeval_onoff},
    {50, 192, 193, vqeval_onoff},
    {50, 196, 198, vqeval_onoff},
    {50, 204, 205, vqeval_onoff},
    {50, 208, 211, vqeval_onoff},
    {50, 216, 219, vqeval_onoff},
    {50, 224, 226, vqeval_onoff},
    {50, 228, 228, vqeval_onoff},
    {50, 232, 236, vqeval_onoff},
    {50, 240, 248, vqeval_onoff},
    {50, 256, 260, vqeval_onoff},
    {50, 264, 265, vqeval_onoff},
    {50, 272, 273, vqeval_onoff},

    {52, 16, 16, vqeval_bkgdfill},
    {52, 19, 19, vqeval_bkgdfill},
    {52, 209, 209, vqeval_bkgdfill},
    {52, 217, 217, vqeval_bkgdfill},
    {52, 24, 24, vqeval_fieldframemodevideo},
    {52, 25, 25, vqeval_fieldframemodekey},
    {52, 26, 26, vqeval_adaptivemode},
    {52, 27, 27, vqeval_interpolationmode},
    {52, 28, 28, vqeval_filtermode},
    {52, 29, 29, vqeval_antimoiremode},
    {52, 32, 32, vqeval_shadowsource},
    {52, 33, 33, vqeval_onoff},
    {52, 146, 146, vqeval_onoff},
    {52, 48, 48, vqeval_freezedelegation},
    {52, 50, 50, vqeval_freezevideotiming},
    {52, 51, 51, vqeval_freezekeytiming},
    {52, 65, 65, vqeval_combineproc},
    {52, 74, 75, vqeval_combineproc},
    {52, 66, 66, vqeval_decayfrztiming},
    {52, 69, 69, vqeval_decayfrztiming},
    {52, 72, 72, vqeval_decayfrztiming},
    {52, 76, 76, vqeval_decayfrztiming},
    {52, 67, 67, vqeval_trailpriority},
    {52, 73, 73, vqeval_trailpriority},
    {52, 77, 77, vqeval_trailpriority},
    {52, 68, 68, vqeval_decaymixmode},
    {52, 70, 71, vqeval_trailsource},
    {52, 78, 78, vqeval_trailsource},
    {52, 80, 80, vqeval_combineorder},
    {52, 81, 81, vqeval_combinepriority},
    {52, 88, 88, vqeval_defocusmode},
    {52, 89, 89, vqeval_blurmode},
    {52, 97, 97, vqeval_sepiasource},
    {52, 112, 112, vqeval_frontkeymode},
    {52, 113, 113, vqeval_backkeymode},
    {52, 128, 130, vqeval_spotmode},
    {52, 131, 133, vqeval_areaselect},
    {52, 134, 136, vqeval_fillblendingmode},
    {52, 137, 139, vqeval_fillsource},
    {52, 140, 142, vqeval_shapepatternsel},
    {52, 144, 144, vqeval_lightpattern},
    {52, 145, 145, vqeval_lightsource},
    {52, 147, 147, vqeval_shadesource},
    {52, 148, 148, vqeval_surfaceaxis},
    {52, 149, 149, vqeval_surfaceselect},
    {52, 150, 152, vqeval_axisselect},
    {52, 153, 153, vqeval_bardiffmode},
    {52, 160, 160, vqeval_nonlinearstatus},
    {52, 176, 177, vqeval_brickmode},
    {52, 178, 179, vqeval_brickrotation},
    {52, 184, 184, vqeval_sketchmode},
    {52, 185, 185, vqeval_canvastype},
    {52, 186, 186, vqeval_chromatype},
    {52, 192, 192, vqeval_edgemode},
    {52, 196, 196, vqeval_metalmode},
    {52, 200, 200, vqeval_keyborderfillmode},
    {52, 204, 204, vqeval_artedgesource},
    {52, 208, 208, vqeval_flxshdwmode},
    {52, 212, 212, vqeval_cmixptnsel},
    {52, 216, 216, vqeval_cmixptnsel},
    {52, 213, 213, vqeval_inverttype},
    {52, 218, 218, vqeval_inverttype},
    {52, 224, 224, vqeval_InvertCropProcess},

    {98, 0, 0, vqeval_onoff},

    {112, 14, 14, vqeval_onoff},
    {112, 51, 51, vqeval_onoff},
    {112, 80, 80, vqeval_onoff},
    {112, 273, 273, vqeval_onoff},
    {112, 64, 65, vqeval_actualproc},
    {112, 81, 81, vqeval_combineproc},
    {112, 274, 274, vqeval_autoload_start},
};

// The tables of the pattern items 161-164 of cmd1 52, by the current
// non-linear mode; null for a mode without one.
const VqeValRow *nonlinear_table(uint16_t c2)
{
    int m = vqe_read_nonlinearmode();
    switch (c2) {
    case 161:
        switch (m) {
        case 0:
        case 2:
        case 10:
            return vqeval_nonlinearformsel;
        case 1:
            return vqeval_wavemodesel;
        case 3:
            return vqeval_ripplemodesel;
        case 5:
            return vqeval_pturnbkvidsel;
        case 6:
        case 7:
        case 8:
            return vqeval_RollBkVidsel;
        case 13:
            return vqeval_lensmodesel;
        case 14:
            return vqeval_Explosionmodesel;
        case 15:
            return vqeval_MeltDirsel;
        case 19:
            return vqeval_Splitmodesel;
        case 24:
            return vqeval_blindmodesel;
        default:
            return nullptr;
        }
    case 162:
        switch (m) {
        case 1:
        case 2:
        case 3:
        case 10:
            return vqeval_nonlinearformsel;
        case 5:
        case 6:
            return vqeval_pturnsplitmodesel;
        case 15:
            return vqeval_Meltformsel;
        default:
            return nullptr;
        }
    case 163:
        return (m == 1 || m == 3) ? vqeval_nonlinearformsel : nullptr;
    case 164:
        return m == 3 ? vqeval_nonlinearptnsel : nullptr;
    default:
        return nullptr;
    }
}

// ---- 16-bit scale types ----------------------------------------------------------

// cmd1 80: the scale by format group (H: format 3 or 4, S: others) and
// aspect (1 or other), in the order H/1, H/other, S/1, S/other.
struct ScaleRow {
    uint16_t first;
    uint16_t last;
    uint8_t scale[4];
};
constexpr uint8_t G1[4] = {63, 110, 58, 101};
constexpr uint8_t G2[4] = {114, 111, 103, 103};
constexpr uint8_t G3[4] = {116, 115, 104, 107};
constexpr uint8_t G4[4] = {121, 118, 109, 109};
#define SC(a, b, g) {a, b, {g[0], g[1], g[2], g[3]}}
constexpr ScaleRow Scale80_tbl[] = {
    SC(1, 2, G1),     SC(32, 33, G1),   SC(369, 369, G1), SC(397, 397, G1), SC(416, 416, G1), SC(420, 420, G1),
    SC(432, 432, G1), SC(464, 464, G1), SC(512, 512, G1), SC(528, 528, G1), SC(530, 530, G1), SC(532, 532, G1),
    SC(534, 534, G1),

    SC(3, 4, G2),     SC(370, 370, G2), SC(398, 398, G2), SC(417, 417, G2), SC(421, 421, G2), SC(433, 433, G2),
    SC(465, 465, G2), SC(513, 513, G2), SC(529, 529, G2), SC(531, 531, G2), SC(533, 533, G2), SC(535, 535, G2),

    SC(26, 27, G3),   SC(105, 105, G3), SC(180, 181, G3), SC(184, 185, G3), SC(192, 192, G3), SC(200, 200, G3),
    SC(208, 208, G3), SC(388, 389, G3),

    SC(28, 29, G4),   SC(106, 106, G4), SC(182, 183, G4), SC(186, 187, G4), SC(193, 193, G4), SC(209, 209, G4),
    SC(390, 391, G4),

    {160, 161, {89, 88, 96, 94}},
    {162, 163, {85, 86, 93, 93}},
    {176, 176, {73, 73, 75, 75}},
    {259, 259, {110, 110, 58, 58}},
    {260, 260, {111, 111, 101, 101}},
    {267, 278, {111, 111, 101, 101}},
    {285, 287, {91, 91, 98, 98}},
    {297, 299, {91, 91, 98, 98}},
    {384, 385, {73, 92, 75, 98}},
    {386, 387, {90, 91, 97, 97}},
};
#undef SC

// cmd1 80, cmd2 224-240: the scale by non-linear mode, H then S.
struct ModeScaleRow {
    uint16_t cmd2;
    uint8_t mode;
    uint8_t h;
    uint8_t s;
};
constexpr ModeScaleRow ScaleMode_tbl[] = {
    {224, 9, 63, 58},    {224, 16, 63, 58},

    {225, 16, 112, 101}, {225, 17, 84, 83},   {225, 18, 63, 63},

    {226, 0, 60, 57},    {226, 12, 65, 60},   {226, 18, 65, 60},   {226, 19, 65, 60},  {226, 17, 84, 83},

    {227, 10, 60, 57},   {227, 12, 119, 105}, {227, 18, 119, 105}, {227, 19, 119, 105}, {227, 17, 65, 60},
    {227, 24, 113, 102},

    {228, 1, 60, 57},    {228, 2, 60, 57},    {228, 3, 63, 58},    {228, 4, 63, 58},   {228, 17, 65, 60},
    {228, 18, 72, 74},

    {229, 1, 60, 57},    {229, 2, 60, 57},    {229, 15, 60, 57},   {229, 4, 112, 103}, {229, 14, 113, 102},
    {229, 17, 65, 60},   {229, 18, 87, 95},

    {230, 13, 113, 102}, {230, 21, 113, 102}, {230, 22, 113, 102}, {230, 14, 116, 104}, {230, 17, 65, 60},

    {231, 0, 63, 58},    {231, 24, 63, 58},   {231, 13, 116, 107}, {231, 21, 116, 104}, {231, 22, 116, 104},

    {232, 3, 63, 58},    {232, 20, 113, 102}, {232, 24, 112, 103},

    {233, 3, 112, 103},  {233, 20, 113, 102},

    {237, 1, 63, 58},    {237, 2, 63, 58},    {238, 1, 63, 58},    {238, 2, 63, 58},
};

bool format_is_h()
{
    int f = vqe_read_videoformat(0x01);
    return f == 3 || f == 4;
}

// cmd1 64 items whose floats are sent scaled in the H formats.
bool long_scaled_item(uint16_t c2)
{
    static constexpr uint16_t Items[] = {16, 20, 24, 32, 36, 48, 52, 64, 68, 72, 80, 84, 88, 144, 148};
    for (uint16_t i : Items)
        if (i == c2)
            return true;
    return false;
}

// The factor of a 32-bit float: 4 or 3 for the scaled items in the H
// formats (by the aspect of the message's channels), else 1.
float long_factor(const unsigned char *msg)
{
    if (cmd1_of(msg) != 64 || !long_scaled_item(cmd2_of(msg)) || !format_is_h())
        return 1.0f;
    uint8_t ch = msg[C_CHANNEL] & 0x0F;
    if (ch == 0)
        ch = static_cast<uint8_t>(msg[C_CHANNEL] >> 4);
    return vqe_read_aspect(ch) == 1 ? 4.0f : 3.0f;
}

// Copies text into out (size bytes) without its leading blanks.
void copy_trimmed(char *out, const char *text, int size)
{
    while (*text == ' ')
        text++;
    ifd_strncpy(out, text, static_cast<unsigned>(size));
}

// ---- decoders ------------------------------------------------------------------

// Reads the query and, when the item changed or TallyMode is on, converts
// the reply into value; 0, or -1 when the mirror had nothing.
int read_convert(const char *name, Kind kind, unsigned char *query, int scale, char *value, int size)
{
    int flags = mirror_read(query);
    if (flags < 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: no mirror item for cmd1 [%d] cmd2 [%d], EXIT", name,
                   query[VQE_POS_CMD1] & 0x7F, get_be16(query + VQE_POS_CMD2));
        return -1;
    }
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_VQE_STD, "%s: no need to update value.", name);
        return 0;
    }
    unsigned char *c = query + 1;
    int host = query[VQE_POS_HOST];
    switch (kind) {
    case K_BYTE:
        vqe_convert_byte_std(c, value, VQE_CODE2TEXT, size);
        break;
    case K_KNOB:
        vqe_convert_byte_knob(c, value, VQE_CODE2TEXT, scale, host, size);
        break;
    case K_SHORT:
        vqe_convert_short_std(c, value, VQE_CODE2TEXT, scale, host, size);
        break;
    case K_LONG:
        vqe_convert_long_std(c, value, VQE_CODE2TEXT, host, size);
        break;
    }
    Log_Output(0, LOGMOD_VQE_STD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int stored_length(const Clientdmb *block)
{
    return block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
}

unsigned char DecQuery[VQE_QUERY_SIZE];

// The standard decoding: the first stored message with a target, read from
// the subscriber's reference processor and channel.
int dec_std(const char *name, Kind kind, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || entry == nullptr)
        return -1;
    const unsigned char *found = nullptr;
    if (vqe_skip_command_nohostcm(block->cmd_array, stored_length(block), &found) != 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: vqe_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    memset(DecQuery, 0, sizeof DecQuery);
    if (vqe_dec_pack_vqecommand_refch(get_be16(found) + 2, found, DecQuery, entry) != 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: vqe_dec_pack_vqecommand_refch returns -1, EXIT", name);
        return -1;
    }
    return read_convert(name, kind, DecQuery, static_cast<uint16_t>(block->scvindex), value, size);
}

// The Global Effect decoding: the stored message (the whole stored list)
// with its own host and channel.
int dec_geffect(const char *name, Kind kind, Clientdmb *block, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr)
        return -1;
    memset(DecQuery, 0, sizeof DecQuery);
    if (vqe_dec_pack_vqecommand(stored_length(block), block->cmd_array, DecQuery) != 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: vqe_dec_pack_vqecommand returns -1, EXIT", name);
        return -1;
    }
    return read_convert(name, kind, DecQuery, static_cast<uint16_t>(block->scvindex), value, size);
}

} // namespace

// ---- mirror reads ----------------------------------------------------------------

int vqe_read_data1(unsigned char *query)
{
    if (query == nullptr)
        return -1;
    reference_of(query);
    if (mirror_read(query) < 0)
        return -1;
    return query[VQE_POS_DATA];
}

int vqe_read_data1_noconv_cm(unsigned char *query, int host)
{
    if (query == nullptr)
        return -1;
    query[VQE_POS_HOST] = static_cast<unsigned char>(host);
    if (mirror_read(query) < 0)
        return -1;
    return query[VQE_POS_DATA];
}

int vqe_read_aspect(uint8_t channels)
{
    unsigned char q[64] = {HOST_VQE1, CLASS_VQE, 4, channels, 0x00, 0x00, 129};
    reference_of(q);
    if (mirror_read(q) < 0)
        return -1;
    return q[VQE_POS_DATA];
}

int vqe_read_videoformat(uint8_t)
{
    unsigned char q[64] = {HOST_VQE1, CLASS_VQE, 4, 0x01, 0x00, 0x00, 128};
    reference_of(q);
    q[VQE_POS_CHANNEL] = 0x01;
    if (mirror_read(q) < 0)
        return -1;
    return q[VQE_POS_DATA];
}

namespace {
int read_nonlinear_item(uint8_t cmd2)
{
    unsigned char q[64] = {HOST_VQE1, CLASS_VQE, 4, 0x0F, 52, 0x00, cmd2};
    return vqe_read_data1(q);
}
} // namespace

int vqe_read_nonlinearmode() { return read_nonlinear_item(160); }
int vqe_read_ripplemode() { return read_nonlinear_item(161); }
int vqe_read_splitmode() { return read_nonlinear_item(162); }

// ---- converters --------------------------------------------------------------------

namespace {
// Code to text: empties text (size bytes) and checks that the reply's count
// reaches need; 0, or -1 (logged under name when the reply is too short).
int reply_value_start(const char *name, const unsigned char *msg, int count, int need, char *text, int size)
{
    if (size < 1)
        return -1;
    text[0] = '\0';
    if (count < need) {
        Log_Output(3, LOGMOD_VQE_VALUE, "%s: reply of cmd1 [%d] cmd2 [%d] holds no value.", name, cmd1_of(msg),
                   cmd2_of(msg));
        return -1;
    }
    return 0;
}
} // namespace

const VqeValRow *vqe_select_byte_table(const unsigned char *msg)
{
    if (msg == nullptr)
        return nullptr;
    uint8_t c1 = cmd1_of(msg);
    uint16_t c2 = cmd2_of(msg);
    if (c1 == 67)
        return vqeval_js_pathtype;
    if (c1 == 83)
        return (c2 & 0x0100) ? vqeval_as_pathtype : vqeval_js_pathtype;
    if (c1 == 52 && in_range(c2, 161, 164))
        return nonlinear_table(c2);
    for (const ByteSel &s : ByteSel_tbl)
        if (s.cmd1 == c1 && in_range(c2, s.first, s.last))
            return s.rows;
    return nullptr;
}

int vqe_convert_byte_std(unsigned char *msg, char *text, int direction, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    int count = msg[C_COUNT];
    const VqeValRow *rows = vqe_select_byte_table(msg);
    if (direction == VQE_TEXT2CODE) {
        if (rows == nullptr)
            return -1;
        int32_t code = 0;
        if (vqe_value_code(rows, text, &code) != 0) {
            Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        msg[count + 2] = static_cast<unsigned char>(code & 0xFF);
        return 0;
    }
    if (size < 1)
        return -1;
    text[0] = '\0';
    if (rows == nullptr)
        return -1;
    if (count < 5) {
        Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_byte_std: reply of cmd1 [%d] cmd2 [%d] holds no value.",
                   cmd1_of(msg), cmd2_of(msg));
        return -1;
    }
    uint8_t b = msg[count + 1];
    const char *t = vqe_value_text(rows, b);
    if (t == nullptr) {
        Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_byte_std: could not found [0x%02X].", b);
        return -1;
    }
    ifd_strncpy(text, t, static_cast<unsigned>(size));
    return 0;
}

int vqe_short_scale(const unsigned char *msg, int row_scale)
{
    int own = row_scale & 0xFFFF;
    if (msg == nullptr)
        return own;
    uint8_t c1 = cmd1_of(msg);
    uint16_t c2 = cmd2_of(msg);
    if (c1 == 13 && c2 <= 7) {
        static constexpr uint8_t ByPair[4] = {104, 109, 115, 118};
        return ByPair[c2 / 2];
    }
    if (c1 != 80)
        return own;
    if (c2 == 440 || c2 == 441 || c2 == 474 || c2 == 475)
        return -1;
    for (const ScaleRow &s : Scale80_tbl)
        if (in_range(c2, s.first, s.last)) {
            bool h = format_is_h();
            bool a1 = vqe_read_aspect(msg[C_CHANNEL]) == 1;
            return s.scale[(h ? 0 : 2) + (a1 ? 0 : 1)];
        }
    if (!in_range(c2, 224, 240))
        return own;
    int m = vqe_read_nonlinearmode();
    if (c2 == 240) {
        if (m == 3 && vqe_read_ripplemode() != 1)
            return format_is_h() ? 63 : 58;
        return own;
    }
    for (const ModeScaleRow &s : ScaleMode_tbl)
        if (s.cmd2 == c2 && s.mode == m)
            return format_is_h() ? s.h : s.s;
    return own;
}

int vqe_convert_short_std(unsigned char *msg, char *text, int direction, int scale, int host, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    int count = msg[C_COUNT];
    if (direction == VQE_TEXT2CODE) {
        unsigned char *out = msg + count + 2;
        if (strncmp(text, "diff", 4) == 0) {
            long long v = 0;
            if (!parse_integer(text + 4, -32768, 32767, &v)) {
                Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_short_std: relative value [%s] is no number, refused.",
                           text);
                return -1;
            }
            put_be16(out, static_cast<uint16_t>(v & 0xFFFF));
            return 1;
        }
        int st = vqe_short_scale(msg, scale);
        if (st < 0) {
            long long v = 0;
            if (!parse_integer(text, 0, 255, &v)) {
                Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_short_std: [%s] is no number of 0 to 255, refused.",
                           text);
                return -1;
            }
            out[0] = static_cast<unsigned char>(v);
            out[1] = 0;
            return 0;
        }
        if (!is_decimal_number(text)) {
            Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_short_std: [%s] is no number, refused.", text);
            return -1;
        }
        uint16_t code = 0;
        if (scv_asc2para(&code, text, static_cast<unsigned>(st)) == 0) {
            Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_short_std: [%s] does not convert with scale [%d], refused.",
                       text, st);
            return -1;
        }
        put_be16(out, code);
        return 0;
    }
    if (reply_value_start("vqe_convert_short_std", msg, count, 6, text, size) != 0)
        return -1;
    uint16_t v;
    memcpy(&v, msg + count, sizeof v);
    int st = vqe_short_scale(msg, scale);
    if (st < 0) {
        // The byte the processor was sent first, the high byte of the value.
        snprintf(text, static_cast<size_t>(size), "%d", v >> 8);
        return 0;
    }
    char buf[SCV_TEXT_SIZE] = {};
    scv_para2asc(&v, buf, static_cast<unsigned>(st), SCV_TEXT_SIZE);
    copy_trimmed(text, buf, size);
    return 0;
}

int vqe_convert_long_std(unsigned char *msg, char *text, int direction, int host, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    int count = msg[C_COUNT];
    if (direction == VQE_TEXT2CODE) {
        unsigned char *out = msg + count + 2;
        if (strncmp(text, "diff", 4) == 0) {
            long long v = 0;
            if (!parse_integer(text + 4, INT32_MIN, INT32_MAX, &v)) {
                Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_long_std: relative value [%s] is no number, refused.",
                           text);
                return -1;
            }
            put_be32(out, static_cast<uint32_t>(static_cast<int32_t>(v)));
            return 1;
        }
        if (!is_decimal_number(text)) {
            Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_long_std: [%s] is no number, refused.", text);
            return -1;
        }
        float f = static_cast<float>(strtod(text, nullptr)) * long_factor(msg);
        if (!std::isfinite(f)) {
            Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_long_std: [%s] is out of range, refused.", text);
            return -1;
        }
        uint32_t bits;
        memcpy(&bits, &f, sizeof bits);
        put_be32(out, bits);
        return 0;
    }
    if (reply_value_start("vqe_convert_long_std", msg, count, 8, text, size) != 0)
        return -1;
    float f;
    memcpy(&f, msg + count - 2, sizeof f);
    f /= long_factor(msg);
    snprintf(text, static_cast<size_t>(size), "%3.4f", static_cast<double>(f));
    return 0;
}

int vqe_convert_byte_knob(unsigned char *msg, char *text, int direction, int scale, int host, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    int count = msg[C_COUNT];
    const VqeValRow *rows = (cmd1_of(msg) == 52 && cmd2_of(msg) == 216) ? vqeval_sp_ptnsel : nullptr;
    if (direction == VQE_TEXT2CODE) {
        int32_t code = 0;
        if (rows == nullptr || vqe_value_code(rows, text, &code) != 0) {
            long long v = 0;
            if (!parse_integer(text, 0, 255, &v)) {
                Log_Output(3, LOGMOD_VQE_VALUE, "vqe_convert_byte_knob: [%s] is no number of 0 to 255, refused.",
                           text);
                return -1;
            }
            code = static_cast<int32_t>(v);
        }
        msg[count + 2] = static_cast<unsigned char>(code & 0xFF);
        return 0;
    }
    if (reply_value_start("vqe_convert_byte_knob", msg, count, 5, text, size) != 0)
        return -1;
    uint8_t b = msg[count + 1];
    const char *t = vqe_value_text(rows, b);
    if (t != nullptr)
        ifd_strncpy(text, t, static_cast<unsigned>(size));
    else
        snprintf(text, static_cast<size_t>(size), "%d", b);
    return 0;
}

// ---- encoders ------------------------------------------------------------------------

int vqe_enc_byte_std(ClientCmdData_t *r, CmdData **list) { return enc_std("vqe_enc_byte_std", K_BYTE, r, list); }
int vqe_enc_byte_std_with_cm01(ClientCmdData_t *r, CmdData **list)
{
    return enc_std("vqe_enc_byte_std_with_cm01", K_BYTE, r, list);
}
int vqe_enc_short_std(ClientCmdData_t *r, CmdData **list) { return enc_std("vqe_enc_short_std", K_SHORT, r, list); }
int vqe_enc_long_std(ClientCmdData_t *r, CmdData **list) { return enc_std("vqe_enc_long_std", K_LONG, r, list); }
int vqe_enc_byte_std_geffect(ClientCmdData_t *r, CmdData **list)
{
    return enc_std("vqe_enc_byte_std_geffect", K_BYTE, r, list);
}
int vqe_enc_short_std_geffect(ClientCmdData_t *r, CmdData **list)
{
    return enc_std("vqe_enc_short_std_geffect", K_SHORT, r, list);
}
int vqe_enc_byte_knob(ClientCmdData_t *r, CmdData **list) { return enc_std("vqe_enc_byte_knob", K_KNOB, r, list); }

int vqe_enc_byte_multiple_ids(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_multiple("vqe_enc_byte_multiple_ids", K_BYTE, r, list, ids, n);
}
int vqe_enc_short_multiple_ids(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_multiple("vqe_enc_short_multiple_ids", K_SHORT, r, list, ids, n);
}

int vqe_enc_byte_setup(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    return enc_setup_item("vqe_enc_byte_setup", K_BYTE, r, list, nullptr, false);
}

int vqe_enc_byte_setup_chmap(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader(r, node) != 0)
        return -1;
    int result = 0;
    if (is_write_verb(r->cmdid))
        result = put_value(K_BYTE, r, node);
    else
        result = verb_nodata(K_BYTE, r->cmdid, node);
    if (result < 0)
        return -1;
    if (vqe_update_cmddata_hostcm(r, node, nullptr, nullptr) == 0)
        return -1;
    return result;
}

namespace {
int enc_setup_multiple(const char *name, Kind kind, ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    if (r == nullptr || list == nullptr || ids == nullptr || n < 1)
        return -1;
    int result = -1;
    for (int i = 0; i < n; i++) {
        result = enc_setup_item(name, kind, r, list, &ids[i], true);
        if (result < 0 && !is_write_verb(r->cmdid))
            return -1;
        if (result < 0 && (r->num_arg1 < 1 || r->num_arg1 > 4))
            return -1;
    }
    return result < 0 ? -1 : result;
}
} // namespace

int vqe_enc_byte_setup_multiple_ids(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_setup_multiple("vqe_enc_byte_setup_multiple_ids", K_BYTE, r, list, ids, n);
}
int vqe_enc_short_setup_multiple_ids(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_setup_multiple("vqe_enc_short_setup_multiple_ids", K_SHORT, r, list, ids, n);
}

// ---- decoders ------------------------------------------------------------------------

int vqe_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("vqe_dec_byte_std", K_BYTE, block, entry, value, size);
}
int vqe_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("vqe_dec_short_std", K_SHORT, block, entry, value, size);
}
int vqe_dec_long_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("vqe_dec_long_std", K_LONG, block, entry, value, size);
}
int vqe_dec_byte_knob(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("vqe_dec_byte_knob", K_KNOB, block, entry, value, size);
}
int vqe_dec_byte_std_geffect(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_geffect("vqe_dec_byte_std_geffect", K_BYTE, block, value, size);
}
int vqe_dec_short_std_geffect(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_geffect("vqe_dec_short_std_geffect", K_SHORT, block, value, size);
}

int vqe_dec_byte_std_noconv_cm(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    static const char *const name = "vqe_dec_byte_std_noconv_cm";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr)
        return -1;
    int length = stored_length(block);
    int bc = length >= 2 ? get_be16(block->cmd_array) : -1;
    if (bc != length - 2)
        Log_Output(3, LOGMOD_VQE_STD, "%s: bc [%d] != length [%d], might be analyzed by another function.", name, bc,
                   length);
    memset(DecQuery, 0, sizeof DecQuery);
    if (bc < 0 || bc + 2 > length || vqe_dec_pack_vqecommand(bc + 2, block->cmd_array, DecQuery) != 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: stored message of [%d] bytes unreadable, EXIT", name, bc);
        return -1;
    }
    return read_convert(name, K_BYTE, DecQuery, static_cast<uint16_t>(block->scvindex), value, size);
}

int vqe_dec_byte_std_setup(int length, const unsigned char *stored, char *text, int, int size)
{
    static const char *const name = "vqe_dec_byte_std_setup";
    if (text == nullptr || size < 1)
        return -1;
    text[0] = '\0';
    static unsigned char query[VQE_QUERY_SIZE];
    static unsigned char answer[VQE_QUERY_SIZE];
    memset(query, 0, sizeof query);
    if (vqe_dec_pack_vqecommand(length, stored, query) != 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: vqe_dec_pack_vqecommand returns -1, EXIT", name);
        return -1;
    }
    memcpy(answer, query, sizeof answer);
    int flags = mirror_read(answer);
    if (flags < 0) {
        Log_Output(3, LOGMOD_VQE_STD, "%s: no mirror item for cmd1 [%d] cmd2 [%d], EXIT", name,
                   query[VQE_POS_CMD1] & 0x7F, get_be16(query + VQE_POS_CMD2));
        return -1;
    }
    vqe_convert_byte_std(answer + 1, text, VQE_CODE2TEXT, size);
    vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode)
        return 0;
    Log_Output(0, LOGMOD_VQE_STD, "%s: no need to update value.", name);
    return 1;
}
