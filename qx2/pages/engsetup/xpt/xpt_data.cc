// The crosspoint assign data of the Xpt Assign pages: the tables, their
// start-up contents, the row status rule and the two notifications that
// the key Signal Select pages hand over too.
#include "qx2/pages/engsetup/xpt/xpt_data.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Holds the crosspoint state that the Xpt Assign pages share and the rules that turn it into row
// colours. The two handlers that parse text, xptassign_outputassign_tly and xpt_store_source,
// check the value before they write a record, so a refused one leaves the tables as they were. Row
// status is worked out on demand from an inhibit flag, the unavailable flags of two sources and
// the shift geometry. That geometry needs xptassign_shift_btn_init first. XptAssignMenu tells the
// output-assign handler which page's list to re-mark.
XptTableRec XptTable[kXptBanks];
int XptTableBankMax = kXptBanks;

const XptTableAssignRec XptTableAssign[15] = {
    {"1", "Main"},     {"2", "Table1"},   {"3", "Table2"},   {"4", "Table3"},   {"5", "Table4"},
    {"6", "Table5"},   {"7", "Table6"},   {"8", "Table7"},   {"9", "Table8"},   {"10", "Table9"},
    {"11", "Table10"}, {"12", "Table11"}, {"13", "Table12"}, {"14", "Table13"}, {"15", "Table14"},
};

int XptTableBankSelect = 0, XptTableBankNum = 1, XptTableAssignSelect = 0;
int XptAssignMenu = XPTMENU_ASSIGN;
int SubXptTableNo = 1;

// Indexed by the pair or source number itself, which leaves record 0 for "none".
XptAssignRec XptAssign[kXptPairs + 1];
XptSourceRec XptSource[kXptPairs + 1];
SubXptAssignRec SubXptAssign[kXptSubTables][kXptPairs + 1];

int XptAssignSelect = 1, XptSourceSelect = 1, SubXptAssignSelect = 0;

int Shift_Btn = 0;
int SideFlagsAssign_SideFlagsAssign = -1;
int XptShiftMode_XptShiftMode = 255;

// Compared exactly with the notification's text. The index found here picks the display text from
// SignalSrcParts, so both arrays must keep the same order.
const char OutputSignal[12][12] = {"PGM1", "PGM2", "PGM3", "PGM4",  "PVW",       "PVW2",
                                   "PVW3", "PVW4", "CLEAN", "SUB CLEAN", "K-PVW1", "K-PVW2"};
const char SignalSrcParts[12][12] = {"PGM1", "PGM2", "PGM3", "PGM4",      "PVW",    "PVW2",
                                     "PVW3", "PVW4", "Clean", "Sub Clean", "K-PVW1", "K-PVW2"};

const char *const AudioFollowCmd = "Engineering Setup@Panel@Xpt Assign@Audio Follow";
const char *const XptAssignCmd = "Engineering Setup@Panel@Xpt Assign@Assign";
const char *const XptSourceCmd = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char *const XptShiftModeCmd = "Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode";
const char *const DisplayShiftModeCmd = "Engineering Setup@Panel@Xpt Assign@Display Shift Mode";
const char *const MixerXptAssignCmd = "Engineering Setup@Panel@Xpt Assign@Mixer Xpt Assign";
const char *const XptTableCopyCmd = "Engineering Setup@Panel@Xpt Assign@Table Copy";

namespace {

// One start-up row of XptTable. flags holds XPTF_ bits: AUX1 with 1 may take audio follow, MON1
// with 4 gets no table on types 512 and 1024.
struct BankRow {
    const char *bank;
    uint16_t flags;
};
// The 106 banks and buses in list order.
constexpr BankRow kBanks[kXptBanks] = {
    {"M/E-1", 1}, {"M/E-2", 1}, {"M/E-3", 1}, {"P/P", 1}, {"EDPVW", 0},
    {"AUX1", 1},  {"AUX2", 1},  {"AUX3", 1},  {"AUX4", 1},  {"AUX5", 1},  {"AUX6", 1},  {"AUX7", 1},  {"AUX8", 1},
    {"AUX9", 1},  {"AUX10", 1}, {"AUX11", 1}, {"AUX12", 1}, {"AUX13", 1}, {"AUX14", 1}, {"AUX15", 1}, {"AUX16", 1},
    {"AUX17", 1}, {"AUX18", 1}, {"AUX19", 1}, {"AUX20", 1}, {"AUX21", 1}, {"AUX22", 1}, {"AUX23", 1}, {"AUX24", 1},
    {"AUX25", 1}, {"AUX26", 1}, {"AUX27", 1}, {"AUX28", 1}, {"AUX29", 1}, {"AUX30", 1}, {"AUX31", 1}, {"AUX32", 1},
    {"AUX33", 1}, {"AUX34", 1}, {"AUX35", 1}, {"AUX36", 1}, {"AUX37", 1}, {"AUX38", 1}, {"AUX39", 1}, {"AUX40", 1},
    {"AUX41", 1}, {"AUX42", 1}, {"AUX43", 1}, {"AUX44", 1}, {"AUX45", 1}, {"AUX46", 1}, {"AUX47", 1}, {"AUX48", 1},
    {"MON1", 4},  {"MON2", 4},  {"MON3", 4},  {"MON4", 4},  {"MON5", 4},  {"MON6", 4},  {"MON7", 4},  {"MON8", 4},
    {"FM", 0},
    {"VQE1", 0}, {"VQE2", 0}, {"VQE3", 2}, {"VQE4", 2}, {"VQE5", 0}, {"VQE6", 0}, {"VQE7", 0}, {"VQE8", 0},
    {"PP UTIL 1", 0}, {"PP UTIL 2", 2}, {"ME1 UTIL 1", 0}, {"ME1 UTIL 2", 2},
    {"ME2 UTIL 1", 0}, {"ME2 UTIL 2", 2}, {"ME3 UTIL 1", 0}, {"ME3 UTIL 2", 2},
    {"DSK1", 0}, {"DSK2", 0}, {"DSK3", 0}, {"DSK4", 0},
    {"ME1 KEY1", 0}, {"ME1 KEY2", 0}, {"ME1 KEY3", 0}, {"ME1 KEY4", 0},
    {"ME2 KEY1", 0}, {"ME2 KEY2", 0}, {"ME2 KEY3", 0}, {"ME2 KEY4", 0},
    {"ME3 KEY1", 0}, {"ME3 KEY2", 0}, {"ME3 KEY3", 0}, {"ME3 KEY4", 0},
    {"PP EXT VQE", 0}, {"ME1 EXT VQE", 0}, {"ME2 EXT VQE", 0}, {"ME3 EXT VQE", 0},
    {"VQE UTIL1", 2}, {"VQE UTIL2", 2},
    {"CCR1", 0}, {"CCR2", 0},
    {"M/E1 SUB", 1}, {"M/E2 SUB", 1}, {"M/E3 SUB", 1}, {"P/P SUB", 1},
};

// Fills the tables during static initialisation, so the banks are numbered and the -1 markers set
// before main runs.
struct Init {
    Init() { XptData_Reset(); }
} init;

// Gives bit 0 of the row status. A pair number outside 1-128, such as the 0 of a sub button not
// yet notified, leaves the inhibit flag alone to decide.
int record_status(int inhibit, int pair)
{
    int status = inhibit ? 1 : 0;
    if (pair >= 1 && pair <= kXptPairs) {
        const XptAssignRec &a = XptAssign[pair];
        // A source number out of range falls back to record 0, which keeps the lookup inside
        // XptSource.
        const int v = a.video_src >= 0 && a.video_src <= kXptPairs ? a.video_src : 0;
        const int k = a.key_src >= 0 && a.key_src <= kXptPairs ? a.key_src : 0;
        if (XptSource[v].unavailable || XptSource[k].unavailable)
            status = 1;
    }
    return status;
}

// Applies the given rule to all 128 rows of list 1, where row n - 1 shows pair or button n.
void remark_list1(int (*status)(int n))
{
    for (int n = 1; n <= kXptPairs; n++)
        LS_SetHStatus(1, n - 1, status(n));
    LS_RedrawData(2);
    LS_RedrawData(1);
}

// Binds the sub table being edited, to fit the one-argument rule that remark_list1 takes.
int current_button_status(int n) { return xptassign_button_status(SubXptTableNo, n); }

} // namespace

// Call this before asking for a row status: while Shift_Btn is 0, xptassign_shift_page puts
// nothing on the second page.
int xptassign_shift_btn_init()
{
    if (GL_XptButtonCount != 0)
        Shift_Btn = GL_XptButtonCount;
    else if (SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32)
        Shift_Btn = 12;
    else
        Shift_Btn = 24;
    return Shift_Btn;
}

// Side flags and the shift mode each take one button from a row, so the second page starts earlier
// and gets shorter. With 24 buttons it covers 25-48 with both off, 24-46 with one on and 23-44
// with both on.
int xptassign_shift_page(int n)
{
    const int N = Shift_Btn;
    const bool side = SideFlagsAssign_SideFlagsAssign == 255, shift = XptShiftMode_XptShiftMode == 255;
    int lo = N + 1, hi = 2 * N;
    if (side && shift) {
        lo = N - 1;
        hi = 2 * N - 4;
    } else if (side || shift) {
        lo = N;
        hi = 2 * N - 2;
    }
    return n >= lo && n <= hi ? 4 : 0;
}

// The two bits are independent: an inhibited pair on the second shift page gives 1 | 4 = 5.
int xptassign_pair_status(int p)
{
    if (p < 1 || p > kXptPairs)
        return 0;
    return record_status(XptAssign[p].inhibit, p) | xptassign_shift_page(p);
}

// The button's own inhibit flag counts here, not the pair's. The mapped pair supplies the sources,
// while the shift page goes by the button number.
int xptassign_button_status(int t, int b)
{
    if (t < 1 || t > kXptSubTables || b < 1 || b > kXptPairs)
        return 0;
    const SubXptAssignRec &s = SubXptAssign[t - 1][b];
    return record_status(s.inhibit, s.pair_no) | xptassign_shift_page(b);
}

int xptassign_outputassign_tly(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[8];
    // Eight slots for seven expected fields let a value with one too many show up as a wrong
    // count.
    if (SplitVars(buf, f, 8) != 7)
        return -1;
    struct OutBank {
        const char *name;
        int base, me;
    };
    // base is the first of six consecutive source numbers: "M/E-1" renames 97-102 and "P/P"
    // 121-126.
    static constexpr OutBank kOut[4] = {{"P/P", 121, 0}, {"M/E-1", 97, 1}, {"M/E-2", 105, 2}, {"M/E-3", 113, 3}};
    const OutBank *bank = nullptr;
    for (const OutBank &b : kOut)
        if (!std::strcmp(f[0], b.name))
            bank = &b;
    if (!bank)
        return -1;
    for (int k = 1; k <= 6; k++) {
        XptSourceRec &src = XptSource[bank->base + k - 1];
        int i = 0;
        while (i < 12 && std::strcmp(f[k], OutputSignal[i]))
            i++;
        // An unmatched signal gets a numbered name such as "M/E-2 Out 3", and the flag marks each
        // pair that uses it.
        if (i == 12) {
            std::snprintf(src.source, sizeof src.source, "%s Out %d", bank->name, k);
            src.unavailable = 1;
        } else {
            // Index 4 is the plain "PVW", which becomes "PVW1" when the M/E's setting is 1.
            if (i == 4 && isMP2SettingME(bank->me) == 1)
                std::snprintf(src.source, sizeof src.source, "%s PVW1", bank->name);
            else
                std::snprintf(src.source, sizeof src.source, "%s %.11s", bank->name, SignalSrcParts[i]);
            src.unavailable = 0;
        }
    }
    // Availability may have changed under rows already on screen, so pages that colour rows are
    // re-marked, while the source name page just needs a redraw.
    switch (XptAssignMenu) {
    case XPTMENU_TABLEBUTTON: remark_list1(current_button_status); break;
    case XPTMENU_PAIR:
    case XPTMENU_MIXER: remark_list1(xptassign_pair_status); break;
    case XPTMENU_SRCNAME: LS_RedrawData(1); break;
    default: break;
    }
    return 0;
}

// Stores without re-marking; the value takes effect the next time a row status is computed.
int xptassign_main_sideflags_tly(int v)
{
    SideFlagsAssign_SideFlagsAssign = v;
    return 0;
}

// After clearing, -1 goes back where 0 has a meaning of its own: 0 is a valid mixer crosspoint,
// and exchange 0 means exchangeable but off.
void XptData_Reset()
{
    for (int r = 0; r < kXptBanks; r++) {
        XptTable[r] = {};
        ktr_strncpy(XptTable[r].number, NumStr(static_cast<unsigned>(r + 1)), sizeof XptTable[r].number);
        ktr_strncpy(XptTable[r].bank, kBanks[r].bank, sizeof XptTable[r].bank);
        XptTable[r].flags = kBanks[r].flags;
    }
    XptTableBankMax = kXptBanks;
    XptTableBankSelect = 0;
    XptTableBankNum = 1;
    XptTableAssignSelect = 0;
    XptAssignMenu = XPTMENU_ASSIGN;
    SubXptTableNo = 1;
    for (int p = 0; p <= kXptPairs; p++) {
        XptAssign[p] = {};
        XptAssign[p].mixer_xpt = -1;
        XptSource[p] = {};
        XptSource[p].exchange = -1;
        for (auto &table : SubXptAssign)
            table[p] = {};
    }
    XptAssignSelect = XptSourceSelect = 1;
    SubXptAssignSelect = 0;
    Shift_Btn = 0;
    SideFlagsAssign_SideFlagsAssign = -1;
    XptShiftMode_XptShiftMode = 255;
}

// *out is written last, so the caller's variable keeps its value on failure. Leading zeros pass:
// "007" gives 7.
int xpt_field_int(const char *s, int lo, int hi, int *out)
{
    if (!s || !*s)
        return -1;
    const char *p = s;
    if (*p == '-')
        p++;
    long v = 0;
    for (; *p; p++) {
        // The limit is tested before the multiply, so v never passes 1000009 and a long run of
        // digits cannot overflow.
        if (*p < '0' || *p > '9' || v > 100000)
            return -1;
        v = v * 10 + (*p - '0');
    }
    // Catches a lone "-", which has no digits.
    if (p == s || (s[0] == '-' && p == s + 1))
        return -1;
    if (s[0] == '-')
        v = -v;
    if (v < lo || v > hi)
        return -1;
    *out = static_cast<int>(v);
    return 0;
}

// f needs room for n + 1 pointers, since the spare slot exposes a value with too many fields. The
// fields lie in buf, so buf must outlive their use.
int xpt_split(const char *value, char *buf, int size, char **f, int n)
{
    if (!value || static_cast<int>(std::strlen(value)) >= size)
        return -1;
    ktr_strncpy(buf, value, static_cast<unsigned>(size));
    return SplitVars(buf, f, n + 1) == n ? 0 : -1;
}

// snprintf cuts a line longer than 255 characters.
void xpt_inject(const char *path, const char *value)
{
    char line[256];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

void xpt_title(int x, int y, int bx1, int by1, int bx2, int by2, int maxw, const char *text)
{
    TDL_FillRectS(bx1, by1, bx2, by2, 0x000000);
    TDL_SymbolWS(x, y, maxw, text, 3, 0xB4FFC8);
    TDL_UpdateRect(bx1, by1, bx2, by2);
}

void xpt_numtext(char *field, int size, int n)
{
    std::snprintf(field, static_cast<size_t>(size), "%d", n);
}

// The fourth field must be present but is not stored. lowest decides whether record 0 may be
// written.
int xpt_store_source(const char *value, int lowest)
{
    char buf[256];
    char *f[5];
    int s;
    if (xpt_split(value, buf, sizeof buf, f, 4) || xpt_field_int(f[0], lowest, kXptPairs, &s))
        return -1;
    XptSourceRec &r = XptSource[s];
    ktr_strncpy(r.number, f[0], sizeof r.number);
    ktr_strncpy(r.source, f[1], sizeof r.source);
    ktr_strncpy(r.name, f[2], sizeof r.name);
    return s;
}
