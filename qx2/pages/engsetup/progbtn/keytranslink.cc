// The Key Trans Link page (7321.2): the list of the 16 master keyers with
// the keyers that follow each one's transition, the chosen row's four key
// buttons that toggle a link, and the Next Trans Link toggle.
#include "qx2/pages/engsetup/progbtn/programbutton.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps a matrix of 16 masters by four keys as display text, which is also the only copy of the
// link state. A notification passes from the page procedure through row_of to
// keytranslink_list_tly, which rewrites a row's cells and refreshes lamps and list. A key button
// works the other way: key_sel reads the mask back out of the cells and sends it with one bit
// flipped, leaving the cells alone until a notification changes them. List and knob both end in
// choose and set each other, so KeyTransLinkSelect, the lamps and both controls name the same row.
char KeyTransLink[16][6][8];
int KeyTransLinkSelect = 0;

#define KTL_SELECT "Engineering Setup@Panel@Config@Key Trans Link@Key Select@"
#define KTL_LOCAL "LOCAL@" KTL_SELECT

namespace {

constexpr const char *KeyTransLinkBank[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr const char *KeyTransLinkKey[4] = {"Key1", "Key2", "Key3", "Key4"};
constexpr const char *KeyTransLinkDsk[4] = {"DSK1", "DSK2", "DSK3", "DSK4"};
constexpr const char *KeyTransLinkLamp[4] = {KTL_LOCAL "Key1", KTL_LOCAL "Key2", KTL_LOCAL "Key3", KTL_LOCAL "Key4"};
constexpr int kList = 1, kKnob = 1, kFirstKeyButton = 49, kNextTransButton = 54;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The chosen row's mask from its cells: a column reading "Link" is set,
// the master's own "--" column and empty ones are clear.
int row_mask(int r)
{
    // Cells "--", "Link", "", "Link" give bits 1 and 3, hence 0xA. Only the first letter is
    // tested, so any new cell text beginning with L would count as a link.
    int mask = 0;
    for (int k = 0; k < 4; k++)
        if (KeyTransLink[r][2 + k][0] == 'L')
            mask |= 1 << k;
    return mask;
}

void fill_rows()
{
    // Row 5 becomes "M/E-2" and "Key2" (5 / 4 = 1, 5 % 4 = 1); rows 12 to 15 are the P/P bank with
    // DSK names. The link columns are emptied and wait for notifications.
    for (int r = 0; r < 16; r++) {
        ktr_strncpy(KeyTransLink[r][0], KeyTransLinkBank[r / 4], sizeof KeyTransLink[r][0]);
        ktr_strncpy(KeyTransLink[r][1], r < 12 ? KeyTransLinkKey[r % 4] : KeyTransLinkDsk[r % 4],
                    sizeof KeyTransLink[r][1]);
        for (int c = 0; c < 6; c++) {
            if (c >= 2)
                KeyTransLink[r][c][0] = '\0';
            LS_SetData(kList, c, r, KeyTransLink[r][c]);
        }
    }
}

void choose(int r)
{
    KeyTransLinkSelect = r;
    keytranslink_buttons();
}

void key_sel(int k)
{
    const int r = KeyTransLinkSelect;
    if (!in(r, 0, 15))
        return;
    // Rows are numbered from 1 on the wire and from 0 here. With mask A, pressing Key2 sends A ^ 2
    // = 8, so the other links of the row go out unchanged.
    Net_SendCommandFormat("put " KTL_SELECT "%d#%X", r + 1, row_mask(r) ^ (1 << k));
}

constexpr int kNotKeySelect = -2;

// The row number after "Key Select@"; kNotKeySelect for another path, -1
// (logged) when no number follows.
int row_of(const char *path)
{
    const size_t len = std::strlen(KTL_SELECT);
    if (std::strncmp(path, KTL_SELECT, len))
        return kNotKeySelect;
    const char *p = path + len;
    int n = 0, digits = 0;
    // At most three digits are taken, which keeps n below 1000; a fourth digit is left over and
    // fails the test below.
    for (; *p >= '0' && *p <= '9' && digits < 3; p++, digits++)
        n = n * 10 + (*p - '0');
    if (!digits || *p) {
        Log_Output(3, LOGMOD_PAGES, "Key Trans Link: no row number in %.96s", path);
        return -1;
    }
    return n;
}

} // namespace

int keytranslink_list_tly(int n, const char *value)
{
    if (!in(n, 1, 16)) {
        Log_Output(3, LOGMOD_PAGES, "Key Trans Link: row %d outside 1-16", n);
        return -1;
    }
    // One or two hexadecimal digits, blanks around them.
    const char *p = value ? value : "";
    while (*p == ' ')
        p++;
    char *end = nullptr;
    const long mask = std::strtol(p, &end, 16);
    // The sign test is needed because strtol accepts "-1", which is also just two characters long.
    // The length limit turns away "0xA".
    const bool digits = end != p && *p != '-' && *p != '+' && end - p <= 2;
    while (digits && *end == ' ')
        end++;
    if (!digits || *end) {
        Log_Output(3, LOGMOD_PAGES, "Key Trans Link: row %d, mask \"%.32s\" is not hexadecimal", n, value ? value : "");
        return -1;
    }
    const int r = n - 1;
    for (int k = 0; k < 4; k++)
        ktr_strncpy(KeyTransLink[r][2 + k], (mask >> k) & 1 ? "Link" : "", sizeof KeyTransLink[r][0]);
    // This comes after the loop so that the master's own column shows "--" whatever its bit says.
    // Row 6 with mask 5 reads "Link", "--", "Link", "". Bits above the fourth are ignored.
    ktr_strncpy(KeyTransLink[r][2 + r % 4], "--", sizeof KeyTransLink[r][0]);
    // The lamps belong to the chosen row, which may or may not be the row just changed; they are
    // simply sent again from the cells.
    keytranslink_buttons();
    LS_RedrawData(kList);
    return 0;
}

void keytranslink_buttons()
{
    const int r = KeyTransLinkSelect;
    if (!in(r, 0, 15))
        return;
    // Under the lock this step is skipped, since it would enable again the three keys that the
    // create routine has disabled. Otherwise only the master's own key is disabled, as it cannot
    // follow itself.
    if (!SwrSetup_IsLocked())
        for (int k = 0; k < 4; k++)
            BT_SetDisable(kFirstKeyButton + k, k == r % 4);
    char line[128];
    for (int k = 0; k < 4; k++) {
        // The lamp path is the button's own path without "#*"; the page procedure compares presses
        // with the same strings.
        std::snprintf(line, sizeof line, "%s#%s", KeyTransLinkLamp[k], KeyTransLink[r][2 + k][0] == 'L' ? True : False);
        SendDummyTally(line);
    }
}

int pc_engsetup_panel_config_keytranslink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const int n = row_of(MsgText(ax));
        // Negative results, another path or a missing number, stop here. Row 0 goes on and is
        // logged by the range check of the callee.
        if (n >= 0)
            keytranslink_list_tly(n, MsgText(bx));
        break;
    }
    case LMSG_LISTSEL:
        if (ax == kList && in(bx, 0, 15)) {
            NB_SetVar(kKnob, static_cast<double>(bx + 1));
            choose(static_cast<int>(bx));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == kKnob && in(bx, 1, 16)) {
            LS_SetNowLine(kList, static_cast<int>(bx) - 1);
            choose(static_cast<int>(bx) - 1);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            for (int k = 0; k < 4; k++)
                if (!std::strcmp(MsgText(ax), KeyTransLinkLamp[k]))
                    key_sel(k);
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_keytranslink_create(int on)
{
    for (int n = 1; n <= 16; n++)
        Net_SendCommandFormat("%s " KTL_SELECT "%d", on ? "add" : "remove", n);
    if (!on)
        return 1;
    fill_rows();
    // The chosen row outlives the page, so coming back shows the same row again.
    if (!in(KeyTransLinkSelect, 0, 15))
        KeyTransLinkSelect = 0;
    LS_SetNowLine(kList, KeyTransLinkSelect);
    NB_SetVar(kKnob, KeyTransLinkSelect + 1);
    keytranslink_buttons();
    // Has to follow keytranslink_buttons: the lock covers all four keys and the Next Trans button,
    // not only the master's own key.
    if (SwrSetup_IsLocked()) {
        for (int id = kFirstKeyButton; id < kFirstKeyButton + 4; id++)
            BT_SetDisable(id, 1);
        BT_SetDisable(kNextTransButton, 1);
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_config_keytranslink = {pc_engsetup_panel_config_keytranslink_proc,
                                                           pc_engsetup_panel_config_keytranslink_create};

const ListDef ls_engsetup_panel_config_keytranslink[] = {
    {.id = 1, .columns = 6, .rows = 15, .x = 100, .y = 80,
     .caption = {"Bank", "Master", "Key1", "Key2", "Key3", "Key4"}, .width = {70, 70, 60, 60, 60, 60},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_config_keytranslink[] = {
    swrgrid::grid(49, "Key1", "@Key Select", BT_TOGGLE, KTL_LOCAL "Key1#*"),
    swrgrid::grid(50, "Key2", "@Key Select", BT_TOGGLE, KTL_LOCAL "Key2#*"),
    swrgrid::grid(51, "Key3", "@Key Select", BT_TOGGLE, KTL_LOCAL "Key3#*"),
    swrgrid::grid(52, "Key4", "@Key Select", BT_TOGGLE, KTL_LOCAL "Key4#*"),
    swrgrid::grid(54, "Next Trans\nLink", nullptr, BT_TOGGLE,
                  "Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_config_keytranslink[] = {
    {1, "Master Key", 16, 1, 16, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
