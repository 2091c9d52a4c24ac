// The key-assignment console: the function list by category, the console
// keys that can never become the target, the cursor over the list, the
// assignment of a function (or the clear code) to the target key, and the
// count of keys that give each function.
#include "zekmain/assignkey_console/assignkey.h"

#include <array>
#include <cstring>

#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_asgnkey.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/system/zek_sys.h"

// Holds the state of the key-assignment console and turns each key message into an action on it.
// keycode_asnkey_init must run first: it clears the state, fetches the working key table and
// counts the assignments. After that keycode_asnkey_main sorts each key: a console key moves the
// cursor, changes the category, assigns or leaves, while another key becomes the target. An
// assignment writes to the working table, sends the key on and recounts, and display triggers
// announce what changed. The getters at the end expose the same state.
ASN_KEY_DTB asn_key_dtb;

namespace {

// Serves three purposes: the filler behind a list's last function, the code of an undefined key,
// and the answer "not a console key".
constexpr uint16_t NO_CODE = 0xFFFF;
// Shares a byte with the key counts, so a count must never reach 255.
constexpr uint8_t EMPTY_POSITION = 255;
constexpr uint16_t INIT_CODE = 0x1081;
// One past the states 0 to 3 that appear in kConsoleKeys. What really marks a missing target is
// keynum 0.
constexpr uint8_t NO_STATE = 4;

struct CategoryList {
    // Has to equal the number of codes written out. If it were larger, zeros from the unfilled
    // tail would pass as functions; if smaller, the last functions would vanish.
    int count;
    uint16_t codes[ASN_KEY_LIST_MAX];
};

// The functions of each category in list order.
constexpr CategoryList kLists[ASN_KEY_CATEGORY_MAX] = {
    // F3 "SYSTEM"
    {71,
     {
      0x1050, 0x104F, 0x10D0, 0x10CF, 0x1044, 0x1048, 0x104D, 0x1043, 0x1047, 0x104C,
      0x1042, 0x1046, 0x104B, 0x1049, 0x104E, 0x10BF, 0x1001, 0x10BB, 0x103B, 0x10CE,
      0x1236, 0x1172, 0x103E, 0x10C4, 0x102A, 0x103F, 0x1053, 0x1054, 0x1055, 0x1056,
      0x1057, 0x1058, 0x1059, 0x105A, 0x105B, 0x105C, 0x1081, 0x10B6, 0x103C, 0x10BC,
      0x10D2, 0x1253, 0x1254, 0x1255, 0x1256, 0x1257, 0x1258, 0x1259, 0x125A, 0x125B,
      0x125C, 0x1244, 0x1248, 0x124D, 0x1243, 0x1247, 0x124C, 0x1242, 0x1246, 0x124B,
      0x1249, 0x10BE, 0x10BD, 0x1136, 0x100F, 0x1040, 0x10C0, 0x1101, 0x1052, 0x10C2,
      0x103D,
     }},
    // F4 "EDIT"
    {66,
     {
      0x1116, 0x1144, 0x1148, 0x114D, 0x1143, 0x1147, 0x114C, 0x1142, 0x1146, 0x1150,
      0x1151, 0x1152, 0x1153, 0x1154, 0x1155, 0x1156, 0x1157, 0x10B2, 0x1097, 0x1096,
      0x1017, 0x10B3, 0x10C6, 0x10CA, 0x10C1, 0x10C5, 0x114A, 0x113B, 0x1134, 0x1018,
      0x10DE, 0x115D, 0x10CC, 0x105E, 0x101C, 0x109C, 0x105F, 0x1110, 0x101B, 0x1034,
      0x1032, 0x103A, 0x1033, 0x10B4, 0x1019, 0x10DD, 0x1035, 0x10B5, 0x1145, 0x10B7,
      0x1170, 0x1182, 0x10B8, 0x10BA, 0x104A, 0x1041, 0x1045, 0x1135, 0x1183, 0x105D,
      0x1141, 0x1031, 0x10C3, 0x10B1, 0x1016, 0x101A,
     }},
    // F5 "CONTROL"
    {49,
     {
      0x1139, 0x1039, 0x1093, 0x10B9, 0x1191, 0x113F, 0x1190, 0x1094, 0x112F, 0x102D,
      0x112C, 0x112D, 0x1015, 0x1061, 0x109B, 0x109D, 0x1011, 0x102F, 0x10AD, 0x10AC,
      0x1115, 0x1010, 0x1012, 0x1113, 0x1013, 0x1063, 0x1014, 0x102C, 0x10B0, 0x101D,
      0x1060, 0x1030, 0x112E, 0x102E, 0x10AE, 0x1092, 0x1161, 0x1095, 0x10C8, 0x10C7,
      0x111D, 0x1062, 0x11F0, 0x11F1, 0x11F2, 0x11F3, 0x11F4, 0x11F5, 0x11F6,
     }},
    // F6 "EDL"
    {44,
     {
      0x106B, 0x1036, 0x1109, 0x100C, 0x106A, 0x1066, 0x1004, 0x1005, 0x1006, 0x1002,
      0x100D, 0x1064, 0x1037, 0x100A, 0x1003, 0x106E, 0x106D, 0x1038, 0x1067, 0x1008,
      0x1082, 0x106C, 0x10F7, 0x10F8, 0x10F0, 0x10F2, 0x10F1, 0x10F3, 0x10F4, 0x10F5,
      0x10F6, 0x100B, 0x1173, 0x108E, 0x1007, 0x1065, 0x1069, 0x108C, 0x106F, 0x1009,
      0x1068, 0x1104, 0x100E, 0x108D,
     }},
    // F7 "SOURCE1"
    {105,
     {
      0x111E, 0x1028, 0x11C0, 0x11C1, 0x11C2, 0x11C3, 0x11C4, 0x11C5, 0x11C6, 0x11C7,
      0x1171, 0x1174, 0x1175, 0x1029, 0x1025, 0x11D0, 0x11D1, 0x11D2, 0x11D3, 0x11D4,
      0x11D5, 0x11D6, 0x11D7, 0x1027, 0x11E0, 0x11E1, 0x11E2, 0x11E3, 0x11E4, 0x11E5,
      0x11E6, 0x11E7, 0x1026, 0x1176, 0x1177, 0x1178, 0x1070, 0x1071, 0x1072, 0x1073,
      0x1074, 0x1075, 0x1076, 0x1077, 0x1179, 0x101F, 0x1020, 0x1021, 0x1022, 0x1023,
      0x1024, 0x111F, 0x1120, 0x1121, 0x1122, 0x1123, 0x1124, 0x1129, 0x119E, 0x11D8,
      0x11D9, 0x11DA, 0x11DB, 0x11DC, 0x11DD, 0x11DE, 0x11DF, 0x1186, 0x1187, 0x1188,
      0x1189, 0x109F, 0x10A0, 0x10A1, 0x10A2, 0x10A3, 0x10A4, 0x119F, 0x11A0, 0x11A1,
      0x11A2, 0x11A3, 0x11A4, 0x109E, 0x11B8, 0x11B9, 0x11BA, 0x11BB, 0x11BC, 0x11BD,
      0x11BE, 0x11BF, 0x1117, 0x1118, 0x1119, 0x101E, 0x1128, 0x11B0, 0x11B1, 0x11B2,
      0x11B3, 0x11B4, 0x11B5, 0x11B6, 0x11B7,
     }},
    // F8 "SOURCE2"
    {19,
     {
      0x11C8, 0x11C9, 0x11CA, 0x11CB, 0x11CC, 0x11CD, 0x11CE, 0x11CF, 0x1181, 0x1184,
      0x1185, 0x11E8, 0x11E9, 0x11EA, 0x11EB, 0x11EC, 0x11ED, 0x11EE, 0x11EF,
     }},
};

// Replaces the zero tail of each list by NO_CODE, so readers find the end without the count. The
// F8 list has 19 codes, so its positions from 19 on become 0xFFFF.
constexpr std::array<std::array<uint16_t, ASN_KEY_LIST_MAX>, ASN_KEY_CATEGORY_MAX> make_lists()
{
    std::array<std::array<uint16_t, ASN_KEY_LIST_MAX>, ASN_KEY_CATEGORY_MAX> out{};
    for (int c = 0; c < ASN_KEY_CATEGORY_MAX; ++c)
        for (int i = 0; i < ASN_KEY_LIST_MAX; ++i)
            out[c][i] = i < kLists[c].count ? kLists[c].codes[i] : NO_CODE;
    return out;
}

// Console keys by keyboard model and state: key numbers that always act
// with the code they give and never become the target.
struct ConsoleKeys {
    uint8_t keyboard;
    uint8_t state;
    uint8_t first;
    uint8_t last;
};
// Both ends of a range belong to it: 0x53 to 0x5C are ten keys. The state compared is the one in
// the key message, not the state shown on the console.
constexpr ConsoleKeys kConsoleKeys[] = {
    {0, 0, 0x51, 0x51}, {0, 0, 0x53, 0x5C}, {0, 1, 0x51, 0x51}, {0, 2, 0x43, 0x43}, {0, 2, 0x46, 0x46},
    {0, 2, 0x48, 0x48}, {0, 2, 0x4C, 0x4C}, {0, 3, 0x46, 0x46}, {0, 3, 0x48, 0x48}, {1, 0, 0x0F, 0x0F},
    {1, 0, 0x2A, 0x2A}, {1, 0, 0x3E, 0x3E}, {1, 0, 0x41, 0x41}, {1, 0, 0x45, 0x45}, {1, 0, 0x4A, 0x4A},
    {1, 0, 0x53, 0x5C}, {1, 1, 0x3E, 0x3E}, {1, 1, 0x45, 0x45},
};

ASN_KEY_DTB &d() { return asn_key_dtb; }

uint16_t msg_code(const _ZEK_PIP_KBD_KEYCODE &m) { return static_cast<uint16_t>(m.keycode[0] << 8 | m.keycode[1]); }

// Positions outside the list read as NO_CODE, so cursor moves can probe past the end without a
// check of their own.
uint16_t list_code(int category, int position)
{
    if (category < 0 || category >= ASN_KEY_CATEGORY_MAX || position < 0 || position >= ASN_KEY_LIST_MAX)
        return NO_CODE;
    return asn_key_lst[category][position];
}

// The code of a console key, NO_CODE for a key that becomes the target.
uint16_t chk_asn_key_keycode(const _ZEK_PIP_KBD_KEYCODE &m)
{
    const uint16_t code = msg_code(m);
    for (const ConsoleKeys &k : kConsoleKeys)
        if (k.keyboard == d().keyboard && k.state == m.status && m.keynum >= k.first && m.keynum <= k.last)
            return code;
    // While fewer than two keys give this code, its key is not offered as a target, so the last
    // one cannot be overwritten. With two such keys, either can be picked.
    if (code == INIT_CODE && get_asn_key_count(INIT_CODE) < 2)
        return code;
    return NO_CODE;
}

void set_asn_key_attribute()
{
    // Recounts all categories, not just the one on display: an assignment lowers the count of the
    // function it replaces, which may stand in another list.
    for (int c = 0; c < ASN_KEY_CATEGORY_MAX; ++c)
        for (int i = 0; i < ASN_KEY_LIST_MAX; ++i) {
            const uint16_t code = asn_key_lst[c][i];
            if (code == NO_CODE) {
                d().attribute[c][i] = EMPTY_POSITION;
                continue;
            }
            // 392 keys could give one code: the count stops below the mark.
            const int n = get_asn_key_count(code);
            d().attribute[c][i] = static_cast<uint8_t>(n >= EMPTY_POSITION ? EMPTY_POSITION - 1 : n);
        }
}

// Sets the shown state to the first one in which some key gives the function under the cursor. If
// no key gives it, the state stays as it was.
void set_asn_key_state()
{
    const uint16_t code = get_asn_key_lst_keycode();
    if (code == NO_CODE || d().p_init == nullptr)
        return;
    for (uint8_t s = 0; s < ZEK_KEY_LAYER_MAX; ++s)
        for (uint8_t k = 1; k <= ZEK_KEY_NUM_MAX; ++k)
            if (zek_init_get_key_data(d().p_init, d().keyboard, s, k) == code) {
                d().state = s;
                return;
            }
}

// Clearing does not always mean undefined: keys 0x53 to 0x5C in state 1 go back to their default
// code, and other targets get NO_CODE.
uint16_t get_asn_key_clrcode()
{
    const _ZEK_PIP_KBD_KEYCODE &t = d().target;
    if (t.status == 1 && t.keynum >= 0x53 && t.keynum <= 0x5C)
        return zek_init_get_def_keycode(d().keyboard, 1, t.keynum);
    return NO_CODE;
}

void set_asn_key_keycode(uint16_t code)
{
    _ZEK_PIP_KBD_KEYCODE &t = d().target;
    // A target the panel named out of the table's range is none either.
    if (t.keynum == 0 || t.keynum > ZEK_KEY_NUM_MAX || t.status >= ZEK_KEY_LAYER_MAX || d().p_init == nullptr) {
        alarmKeyboardBuzzer_ERROR();
        return;
    }
    // The target keeps its own copy of the code, which get_asn_key_dtb_keycode reads, so it has to
    // follow the table.
    t.keycode[0] = static_cast<uint8_t>(code >> 8);
    t.keycode[1] = static_cast<uint8_t>(code);
    d().state = t.status;
    // The table is written first: the send call gets the table and the key's place but not the
    // code, and the recount reads the same table.
    zek_init_set_key_data(d().p_init, d().keyboard, t.status, t.keynum, code);
    init_send_keyboard_assign(d().p_init, d().keyboard, t.status, t.keynum);
    set_asn_key_attribute();
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_FUNCTION);
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_ATTRIBUTE);
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_BUTTON);
}

void mov_asn_key_cursor(uint16_t key)
{
    const int cur = d().cursor;
    int next = cur;
    switch (key) {
    case 0x103C: // LEFT
        // Moves back one whole column, keeping the row. In the first column nothing happens.
        if (cur >= ASN_KEY_COLUMN)
            next = cur - ASN_KEY_COLUMN;
        break;
    case 0x103D: // UP
        if (cur != 0)
            next = cur - 1;
        break;
    case 0x103E: // DOWN
        if (list_code(d().category, cur + 1) != NO_CODE)
            next = cur + 1;
        break;
    case 0x1040: { // RIGHT
        // Steps forward up to one column but stops at the last function. With ten to a column and
        // 19 functions, position 5 goes to 15 and position 9 to 18.
        int n = 0;
        while (n < ASN_KEY_COLUMN && list_code(d().category, cur + n + 1) != NO_CODE)
            ++n;
        // The move counts only if it lands in another column. From position 12 in the same example
        // the end is 18, still column 1, so the cursor stays.
        if (n != 0 && (cur + n) / ASN_KEY_COLUMN != cur / ASN_KEY_COLUMN)
            next = cur + n;
        break;
    }
    default:
        break;
    }
    // A blocked move ends here, with no display trigger.
    if (next == cur)
        return;
    d().cursor = static_cast<uint8_t>(next);
    // Needs the new cursor, since it looks up the function the cursor now points at.
    set_asn_key_state();
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_CURSOR);
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_BUTTON);
}

void leave(void (*initmod)())
{
    // The dialogue is reset before the handler runs, so a mode or step that the handler sets is
    // not overwritten here.
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    keycode_set_dlg_step(0);
    initmod();
}

void no_target()
{
    // Clearing the number is enough for set_asn_key_keycode to refuse. The status and code of the
    // last target stay in place.
    d().target.keynum = 0;
    dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_FUNCTION);
}

} // namespace

const std::array<std::array<uint16_t, ASN_KEY_LIST_MAX>, ASN_KEY_CATEGORY_MAX> asn_key_lst = make_lists();

void keycode_asnkey_init()
{
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_ASSIGN_KEY);
    keycode_initmod_set_cons(CONS_MODE_ASSIGNKEY);
    keycode_set_dlg_mode(DLG_MODE_ASSIGN_KEY);
    keycode_set_dlg_step(DLG_STEP_ASSIGN_KEY);
    scrpad_data_init(scrpad_get_cur_scrdata());
    stop_learn_pfkey();
    stop_execute_pfkey();
    ASN_KEY_DTB &a = d();
    // Zero also selects the first category, the top of its list and state 0. The fields that need
    // another value are set afterwards.
    std::memset(&a, 0, sizeof a);
    // An id other than 1 is treated as keyboard 0, so the value fits the keyboard numbers in
    // kConsoleKeys.
    a.keyboard = static_cast<uint8_t>(g_zek_kbd_id == 1 ? 1 : 0);
    a.p_init = keycode_initmod_get_work_init_data();
    a.target.keycode[0] = static_cast<uint8_t>(NO_CODE >> 8);
    a.target.keycode[1] = static_cast<uint8_t>(NO_CODE & 0xFF);
    a.target.device = 0;
    a.target.status = NO_STATE;
    a.target.keynum = 0;
    // Has to follow the keyboard and p_init assignments, as the count reads both. The state search
    // below also relies on category and cursor being 0.
    set_asn_key_attribute();
    set_asn_key_state();
    disp_set_func(DISP_FUNC_KEY_ASSIGN_KEY);
}

void keycode_asnkey_main(const uint8_t *p_argMsg)
{
    if (p_argMsg == nullptr)
        return;
    _ZEK_PIP_KBD_KEYCODE msg;
    // Copied bytewise because the argument is a bare byte pointer with no promise of alignment.
    // The caller must supply at least sizeof msg bytes.
    std::memcpy(&msg, p_argMsg, sizeof msg);
    const uint16_t key = chk_asn_key_keycode(msg);
    switch (key) {
    case 0x100F: // RET
        leave(keycode_initmod_return_exe);
        return;
    case 0x102A: // ENTER
        set_asn_key_keycode(get_asn_key_lst_keycode());
        return;
    case 0x103C:
    case 0x103D:
    case 0x103E:
    case 0x1040:
        mov_asn_key_cursor(key);
        return;
    case 0x1053: // F1 UNDEFINED
        set_asn_key_keycode(get_asn_key_clrcode());
        return;
    case 0x1054: // F2 STATE
        // Steps through the layers and wraps to 0 after the last. The target is not affected.
        d().state = static_cast<uint8_t>((d().state + 1) % ZEK_KEY_LAYER_MAX);
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_BUTTON);
        return;
    case 0x1055:
    case 0x1056:
    case 0x1057:
    case 0x1058:
    case 0x1059:
    case 0x105A: // F3-F8: the categories
        // The six codes are consecutive, so F3 (0x1055) gives 0 and F8 (0x105A) gives 5, the order
        // of kLists.
        d().category = static_cast<uint8_t>(key - 0x1055);
        // Must be reset along with the category: the lists differ in length, and position 60 of
        // one can lie past the end of another.
        d().cursor = 0;
        set_asn_key_state();
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_CATEGORY);
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_LIST);
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_ATTRIBUTE);
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_CURSOR);
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_BUTTON);
        return;
    case 0x105B: // F9
    case INIT_CODE:
    case 0x10BD: // PG UP
    case 0x10BE: // PG DN
        // These keys drop the current target, so the next ENTER is refused until a key is chosen
        // again.
        no_target();
        return;
    case 0x105C: // F10 CANCEL
        leave(keycode_initmod_cancel_exe);
        return;
    default:
        // NO_CODE arrives here. The whole message is kept, as status and keynum say which key to
        // assign and keycode what it gives at present.
        d().target = msg;
        dsp_if_asgnkey_trg(DSP_IF_ASGNKEY_FUNCTION);
        return;
    }
}

int get_asn_key_dtb_keyboard() { return d().keyboard; }
int get_asn_key_dtb_state() { return d().state; }
int get_asn_key_dtb_category() { return d().category; }
int get_asn_key_dtb_cursor() { return d().cursor; }
const uint8_t *get_asn_key_dtb_attribute()
{
    // An unknown category yields nullptr, which callers have to expect.
    return d().category < ASN_KEY_CATEGORY_MAX ? d().attribute[d().category] : nullptr;
}
uint16_t get_asn_key_dtb_keycode() { return msg_code(d().target); }
int get_asn_key_dtb_keynum() { return d().target.keynum; }
int get_asn_key_dtb_keysts() { return d().target.status; }
_ZEK_INIT_DATA *get_asn_key_dtb_pointer()
{
    // Falls back to the working data when the console has not been initialised, so counting works
    // before the first entry.
    return d().p_init != nullptr ? d().p_init : keycode_initmod_get_work_init_data();
}
const uint16_t *get_asn_key_dtb_list()
{
    return d().category < ASN_KEY_CATEGORY_MAX ? asn_key_lst[d().category].data() : nullptr;
}
uint16_t get_asn_key_lst_keycode() { return list_code(d().category, d().cursor); }

int get_asn_key_count(uint16_t argKey)
{
    const _ZEK_INIT_DATA *rec = get_asn_key_dtb_pointer();
    if (rec == nullptr || d().keyboard >= ZEK_KBD_TYPE_MAX)
        return 0;
    int n = 0;
    // Key numbers start at 1, as 0 stands for no key. A function on three keys, or on one key in
    // three states, counts 3.
    for (uint8_t s = 0; s < ZEK_KEY_LAYER_MAX; ++s)
        for (uint8_t k = 1; k <= ZEK_KEY_NUM_MAX; ++k)
            if (zek_init_get_key_data(rec, d().keyboard, s, k) == argKey)
                n++;
    return n;
}

// Asks the current record and the connected keyboard, not the console's working table, so it does
// not depend on the console having run. It stops at the first key that gives the code.
int chk_asn_key_set_keycode(uint16_t argKey)
{
    // NO_CODE is refused because undefined keys hold it and would pass for an assignment.
    if (g_zek_kbd_id < 0 || g_zek_kbd_id >= ZEK_KBD_TYPE_MAX || argKey == NO_CODE)
        return 0;
    const _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    const auto kbd = static_cast<uint8_t>(g_zek_kbd_id);
    for (uint8_t s = 0; s < ZEK_KEY_LAYER_MAX; ++s)
        for (uint8_t k = 1; k <= ZEK_KEY_NUM_MAX; ++k)
            if (zek_init_get_key_data(rec, kbd, s, k) == argKey)
                return 1;
    return 0;
}
