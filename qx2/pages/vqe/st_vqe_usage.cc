// The channel usage list of the VQE Status pages: which M/E bank and which
// key or DSK uses each of the eight effects-processor channels, and whether
// as a processed key or for a VQE Wipe transition. The draws keep no copy of
// their box and draw nothing until every value they need has arrived.
#include "qx2/pages/vqe/st_vqe.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/vqe/st_vqe_local.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

// The path macros are string literals that the compiler joins to their neighbours, so a suffix
// keeps its leading @ and a bank or key name is written without one.
#define TRANS_TYPE "@Misc@Transition@Transition Type"
#define ON_TYPE "@Transition@ON Transition Type"
#define OFF_TYPE "@Transition@OFF Transition Type"
#define KEYS4(B, T) B "@Key1" T, B "@Key2" T, B "@Key3" T, B "@Key4" T
#define KEYS_ME(T) KEYS4("M/E-1", T), KEYS4("M/E-2", T), KEYS4("M/E-3", T)
// The first five templates: value 0 is the usage status that usage_parse reads, and values 1 to 4
// are the transition types of the banks, which fill_list reads at 1 + bank.
#define BANK_TYPES                                                                                                  \
    "M/E-1@Key1@Processed Key@VQE Status", "PGM/PST" TRANS_TYPE, "M/E-1" TRANS_TYPE, "M/E-2" TRANS_TYPE,         \
        "M/E-3" TRANS_TYPE
#define DSK4(T) "PGM/PST@DSK1" T, "PGM/PST@DSK2" T, "PGM/PST@DSK3" T, "PGM/PST@DSK4" T
#define DSK2(T) "PGM/PST@DSK1" T, "PGM/PST@DSK2" T
// 5 bank templates, 4 DSK and 12 key ON types, then 4 DSK and 12 key OFF types make 37. The order
// must agree with set_offset, as fill_list finds a value by index alone.
#define USAGE37 BANK_TYPES, DSK4(ON_TYPE), KEYS_ME(ON_TYPE), DSK4(OFF_TYPE), KEYS_ME(OFF_TYPE)

const StatusDef st_status_vqe_status[] = {
    {1, 200, 165, 600, 391, st_drw_status_vqe_status, {USAGE37}, 0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
// With two DSKs instead of four, both the ON and the OFF block shrink by two, which gives 33
// templates and needs set_offset2.
const StatusDef st_status_vqe_status_pp[] = {
    {1, 200, 165, 600, 391, st_drw_status_vqe_status,
     {BANK_TYPES, DSK2(ON_TYPE), KEYS_ME(ON_TYPE), DSK2(OFF_TYPE), KEYS_ME(OFF_TYPE)},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
// The four SUB types follow the 37 common templates, so they sit at 37 to 40 and leave the earlier
// offsets unchanged.
const StatusDef st_status_vqe_status_mp2[] = {
    {1, 192, 165, 618, 391, st_drw_status_vqe_status_mp2,
     {USAGE37, "PGM/PST SUB" TRANS_TYPE, "M/E-1 SUB" TRANS_TYPE, "M/E-2 SUB" TRANS_TYPE, "M/E-3 SUB" TRANS_TYPE},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

#undef USAGE37
#undef DSK2
#undef DSK4
#undef BANK_TYPES
#undef KEYS_ME
#undef KEYS4
#undef OFF_TYPE
#undef ON_TYPE
#undef TRANS_TYPE

const char *const vqe_bank_str[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};

namespace vqest {

// Row, then bank digit, then key digit gives the index: the ON type of M/E-2 Key3 is 13 + 2 = 15,
// its OFF type 29 + 2 = 31.
const int set_offset[2][4] = {{5, 9, 13, 17}, {21, 25, 29, 33}};
// Bank 0 has room for two entries here, so M/E-1 starts at 7 rather than 9 and the OFF row at 19
// rather than 21.
const int set_offset2[2][4] = {{5, 7, 11, 15}, {19, 21, 25, 29}};

// Fills a local copy and hands it over only at the end, so after a failure the caller finds a
// cleared result and not half a list.
int usage_parse(const char *value, UsageCodes *out)
{
    *out = UsageCodes{};
    if (!value)
        value = "";
    size_t len = strnlen(value, 1024);
    if (len < 16) {
        Log_Output(3, LOGMOD_ST, "VQE Status: status value \"%.16s\" shorter than 16 characters\n", value);
        return -1;
    }
    UsageCodes u{};
    for (int i = 0; i < 8; i++) {
        char b = value[2 * i], k = value[2 * i + 1];
        // A free channel keeps the zeros of the initialisation; a zero bank is what fill_list
        // tests for.
        if (b == 'F' && k == 'F')
            continue;
        if (b < '0' || b > '3') {
            Log_Output(3, LOGMOD_ST, "VQE Status: channel %d code \"%c%c\" names no bank\n", i + 1, b, k);
            return -1;
        }
        u.bank[i] = b;
        u.key[i] = k;
    }
    // The marks: a decimal number from the 18th character; only its low
    // eight bits name channels, so the digits are read modulo 256.
    if (len > 17) {
        for (size_t p = 17; p < len; p++) {
            char c = value[p];
            if (c < '0' || c > '9') {
                Log_Output(3, LOGMOD_ST, "VQE Status: marks \"%.32s\" are not a decimal number\n", value + 17);
                return -1;
            }
            // Reducing at each digit keeps the number from overflowing and gives the same low
            // bits: "300" ends as 44, bits 2, 3 and 5, which marks channels 3, 4 and 6.
            u.marks = (u.marks * 10 + (c - '0')) & 0xFF;
        }
    }
    *out = u;
    return 0;
}

} // namespace vqest

namespace {

using vqest::ListFont;
using vqest::put_text;

const char *const KeyStr[4] = {"Key1", "Key2", "Key3", "Key4"};
const char *const DskStr[4] = {"DSK1", "DSK2", "DSK3", "DSK4"};
const char *const SubBankStr[4] = {"P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub"};
constexpr const char *ProcessedKey = "Processed Key";
constexpr const char *VqeWipe = "VQE Wipe";

bool is_wipe(const char *v) { return !std::strcmp(v, VqeWipe); }

// Tells whether the bank keeps separate ON and OFF key transition types; fill_list looks at the
// OFF type only when this is 1.
int key_transition_flag(int bank)
{
    switch (bank) {
    case 0:
        return SYS_KeyTransitionPP;
    case 1:
        return SYS_KeyTransitionME1;
    case 2:
        return SYS_KeyTransitionME2;
    default:
        return SYS_KeyTransitionME3;
    }
}

// The list rows of the channels from the box's values: n templates (37 or
// 33), mp2 for the Multi Program 2 list.
int fill_list(const StatusBox *b, int n, bool mp2, bool model5, VqeUsageList *list)
{
    vqest::UsageCodes u;
    if (vqest::usage_parse(b->value[0], &u) != 0)
        return -1;
    const int(*ofs)[4] = n == 33 ? vqest::set_offset2 : vqest::set_offset;
    *list = VqeUsageList{};
    for (int i = 0; i < 8; i++) {
        VqeUsageRow &r = list->row[i];
        r.mark = (u.marks >> i) & 1;
        // On model 5 channels 3 and 4 are shown as free whatever the status reports, because their
        // bank stays unset.
        if (!u.bank[i] || (model5 && (i == 2 || i == 3)))
            continue;
        int bank = u.bank[i] - '0';
        char k = u.key[i];
        r.bank = vqe_bank_str[bank];
        r.type = ProcessedKey;
        if (k >= '0' && k <= '3') {
            int key = k - '0';
            // The 33-template list holds no DSK3 or DSK4. Without this test DSK3 would read index
            // 5 + 2 = 7, which is the type of M/E-1 Key1.
            if (n == 33 && bank == 0 && key >= 2)
                continue;
            r.key = bank == 0 ? DskStr[key] : KeyStr[key];
            if (is_wipe(b->value[ofs[0][bank] + key]) ||
                (key_transition_flag(bank) == 1 && is_wipe(b->value[ofs[1][bank] + key])))
                r.type = VqeWipe;
        } else if (k == '8') {
            r.key = "---";
            if (is_wipe(b->value[1 + bank]))
                r.type = VqeWipe;
        } else if (mp2) {
            // Key codes other than 0 to 3 and 8 name a sub bank in this list: "19" shows M/E-1 Sub
            // and takes its type from value 37 + 1 = 38.
            r.bank = SubBankStr[bank];
            if (k == '9') {
                r.key = "---";
                if (is_wipe(b->value[37 + bank]))
                    r.type = VqeWipe;
            }
        }
    }
    return 0;
}

bool values_present(const StatusBox *b, int n)
{
    for (int k = 0; k < n; k++)
        if (!b->value[k][0])
            return false;
    return true;
}

// Colours of a row: fill, text, the two column lines, top and bottom line.
struct RowLook {
    uint32_t fill, text, line1, line2, top, bottom;
};
constexpr RowLook FreeLook{0x005A6E, 0xFFFFFF, 0x003246, 0x328CA0, 0x146E82, 0x00465A};
constexpr RowLook UsedLook{0x00C8F0, 0x000000, 0x006E96, 0x32F0FF, 0x14DCF0, 0x00A0D2};
constexpr RowLook MarkedLook{0xFF5A6E, 0x000000, 0xC8323C, 0xFF8CA0, 0xFF6E82, 0xE6465A};

} // namespace

int st_drw_status_vqe_status(StatusBox *box)
{
    // The count must fit the table the box was made from, since it also chooses the offset table
    // in fill_list.
    int n = SYS_RefSwrType == 0x100 ? 33 : 37;
    if (!values_present(box, n))
        return 0;
    VqeUsageList list;
    if (fill_list(box, n, false, GL_VqeModel[0] == 5, &list) != 0)
        return 0;
    st_drw_status_vqe_status_list(0, box, &list);
    st_drw_update_status(box);
    return 0;
}

int st_drw_status_vqe_status_mp2(StatusBox *box)
{
    if (!values_present(box, 37))
        return 0;
    // A missing SUB type holds the drawing back only for a bank set to Multi Program 2; the others
    // may stay empty.
    for (int bank = 0; bank < 4; bank++)
        if (isMP2SettingME(bank) == 1 && !box->value[37 + bank][0])
            return 0;
    VqeUsageList list;
    if (fill_list(box, 37, true, false, &list) != 0)
        return 0;
    st_drw_status_vqe_status_list(1, box, &list);
    st_drw_update_status(box);
    return 0;
}

int st_drw_status_vqe_status_list(int mode, StatusBox *box, const VqeUsageList *list)
{
    static const char *const Heads[4] = {"VQE", "Bank", "Key", "Type"};
    // Both sets of widths fit their boxes: 60 + 80 + 80 + 180 = 400 for mode 0, and 60 + 120 + 80
    // + 160 = 420 for mode 1.
    const int w[4] = {60, mode == 1 ? 120 : 80, 80, mode == 1 ? 160 : 180};
    int x1 = box->x1, y1 = box->y1;
    int col[4], W = 0;
    for (int c = 0; c < 4; c++) {
        col[c] = x1 + W;
        W += w[c];
    }
    TDL_FillRectS(x1, y1, x1 + W, y1 + 25, 0x003241);
    for (int c = 0; c < 4; c++) {
        // Text starts 4 pixels in and has 6 less than the column width, so it ends just before the
        // two separator lines at -2 and -1 of the next column.
        put_text(col[c] + 4, y1 + 4, w[c] - 6, Heads[c], ListFont, 0xB4FFC8);
        if (c > 0) {
            TDL_LineVS(col[c] - 2, y1, 26, 0x00141E);
            TDL_LineVS(col[c] - 1, y1, 26, 0x00465A);
        }
    }
    for (int i = 0; i < 8; i++) {
        const VqeUsageRow &r = list->row[i];
        // Free is tested before marked, so a mark on a free channel does not show.
        const RowLook &look = !r.bank ? FreeLook : r.mark ? MarkedLook : UsedLook;
        // Rows are 25 pixels high under a 26 pixel head; the last one starts at y1 + 201 and its
        // bottom line is at y1 + 225, inside the box.
        int y = y1 + 26 + 25 * i;
        TDL_FillRectS(x1, y + 1, x1 + W, y + 23, look.fill);
        TDL_LineHS(x1, y, W + 1, look.top);
        TDL_LineHS(x1, y + 24, W + 1, look.bottom);
        for (int c = 1; c < 4; c++) {
            TDL_LineVS(col[c] - 2, y + 1, 23, look.line1);
            TDL_LineVS(col[c] - 1, y + 1, 23, look.line2);
        }
        char num[16];
        std::snprintf(num, sizeof num, "  %d  ", i + 1);
        put_text(x1 + 4, y + 4, w[0] - 6, num, ListFont, look.text);
        if (!r.bank)
            continue;
        const char *texts[3] = {r.bank, r.key, r.type};
        for (int c = 1; c < 4; c++)
            put_text(col[c] + 4, y + 4, w[c] - 6, texts[c - 1], ListFont, look.text);
    }
    return 0;
}
