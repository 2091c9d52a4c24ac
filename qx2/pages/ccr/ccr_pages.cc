// The colour corrector pages' own procedures: the Unity resets (the whole
// corrector after a confirmation, a group at once) followed by the reads
// that bring the knob values back, the CCR configuration rule of the
// Secondary CCR and Spot CCR/Output pages, the button tables of the wide
// switcher models, and CCR2's restriction in single-processor dual-link
// operation and 3D mode.
#include "qx2/pages/ccr/ccr.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Turns button presses on the corrector pages into reset commands and re-reads, and sets which
// buttons are usable when a page is built. Page creation goes through ccr_create with a rule row,
// and the pages with Unity buttons route their messages through ccr_page_proc with a row of paths.
// A group reset is sent at once, while a whole reset first opens a yes/no pane whose ID is kept
// here until LMSG_PANEQUIT brings the answer. Corrector and page names are taken from GL_NowTree
// at each use, so a command addresses the page shown when it is sent.
int Ccr_PaneID = 0;

namespace {

// Used both for the read that ccr_create sends and for the exact comparison in config_value, so
// request and notification cannot drift apart.
constexpr const char *kCcrConfig = "16@Engineering Setup@System@Install@Unit Config@CCR Config";

// Components 1 (corrector) and 2 (page name) of the shown page's path.
const char *unit()
{
    // With no tree or an empty slot the commands address CCR1, and ccr2_restricted is then false
    // as well.
    const char *u = GL_NowTree ? GL_NowTree[1] : nullptr;
    return u ? u : "CCR1";
}
const char *page_name()
{
    const char *p = GL_NowTree ? GL_NowTree[2] : nullptr;
    return p ? p : "";
}

bool wide_model() { return SYS_RefSwrType == 512 || SYS_RefSwrType == 1024; }
// Tested only in ccr_create, so a change of 3D mode or dual-link state while a page is up is not
// picked up here.
bool ccr2_restricted() { return !std::strcmp(unit(), "CCR2") && (isSingleProc_DualLink() || SYS_3DMode == 1); }

// Both ends are included: (17, 20) sets four buttons. Nothing here passes 0 to enable a button
// again.
void disable_range(int from, int to)
{
    for (int id = from; id <= to; id++)
        BT_SetDisable(id, 1);
}

// ---- re-read lists

struct ReadList {
    const char *name;
    const char *const *items;
    int count;
    // Nonzero only for the two clip lists, because the page holding those items depends on the
    // switcher model.
    int with_page; // the items stand below a page name
};

// Works by joining adjacent string literals, so P must be a literal and each suffix must bring its
// own "@": "RGB Clip Adjust@Dark" with "@All" gives "RGB Clip Adjust@Dark@All".
#define ITEMS4(P, A, B, C, D) P A, P B, P C, P D
#define ADJ4(P) ITEMS4(P, "@All", "@Red", "@Green", "@Blue")
// Four blocks of seven paths: Box and Pattern values of mask 1, the same for mask 2, then the
// adjust values of each mask. Both Box and Pattern are read whichever source is selected.
const char *const kMask[] = {
    "Primary CCR@Primary Mask@Mask 1@Box@Top",      "Primary CCR@Primary Mask@Mask 1@Box@Left",
    "Primary CCR@Primary Mask@Mask 1@Box@Right",    "Primary CCR@Primary Mask@Mask 1@Box@Bottom",
    "Primary CCR@Primary Mask@Mask 1@Box@Soft",     "Primary CCR@Primary Mask@Mask 1@Pattern@Size",
    "Primary CCR@Primary Mask@Mask 1@Pattern@Soft", "Primary CCR@Primary Mask@Mask 2@Box@Top",
    "Primary CCR@Primary Mask@Mask 2@Box@Left",     "Primary CCR@Primary Mask@Mask 2@Box@Right",
    "Primary CCR@Primary Mask@Mask 2@Box@Bottom",   "Primary CCR@Primary Mask@Mask 2@Box@Soft",
    "Primary CCR@Primary Mask@Mask 2@Pattern@Size", "Primary CCR@Primary Mask@Mask 2@Pattern@Soft",
    "Primary CCR@Mask 1 Adjust@Position@Pos H",     "Primary CCR@Mask 1 Adjust@Position@Pos V",
    "Primary CCR@Mask 1 Adjust@Multi@H Multi",      "Primary CCR@Mask 1 Adjust@Multi@V Multi",
    "Primary CCR@Mask 1 Adjust@Aspect@Aspect",      "Primary CCR@Mask 1 Adjust@Rotation@Angle@Angle",
    "Primary CCR@Mask 1 Adjust@Rotation@Speed@Speed", "Primary CCR@Mask 2 Adjust@Position@Pos H",
    "Primary CCR@Mask 2 Adjust@Position@Pos V",     "Primary CCR@Mask 2 Adjust@Multi@H Multi",
    "Primary CCR@Mask 2 Adjust@Multi@V Multi",      "Primary CCR@Mask 2 Adjust@Aspect@Aspect",
    "Primary CCR@Mask 2 Adjust@Rotation@Angle@Angle", "Primary CCR@Mask 2 Adjust@Rotation@Speed@Speed",
};
#define PROC5(P) P "@V Gain", P "@Y Gain", P "@C Gain", P "@Hue", P "@Black"
const char *const kInputProcess[] = {PROC5("Input Process@Input Process@Input Process")};
const char *const kPrimary[] = {
    ADJ4("Primary CCR@Primary CCR Adjust@Black"), ADJ4("Primary CCR@Primary CCR Adjust@White"),
    ADJ4("Primary CCR@Primary CCR Adjust@Gamma"), ADJ4("Primary CCR@Primary CCR Adjust@Knee"),
};
#define LSH(P) P "@Lum", P "@Sat", P "@Hue"
const char *const kSecondary[] = {
    LSH("Secondary CCR@2nd CCR Adj@Blue"),   LSH("Secondary CCR@2nd CCR Adj@Cyan"),
    LSH("Secondary CCR@2nd CCR Adj@Green"),  LSH("Secondary CCR@2nd CCR Adj@Yellow"),
    LSH("Secondary CCR@2nd CCR Adj@Red"),    LSH("Secondary CCR@2nd CCR Adj@Magenta"),
};
// These paths start below the page name, unlike the lists above; send_reads puts the name in front
// of them.
const char *const kRgbClip[] = {ADJ4("RGB Clip Adjust@Dark"), ADJ4("RGB Clip Adjust@White")};
#define BOUND4(P) P "@Over B", P "@Mid B", P "@Dark Mid", P "@Under D"
#define BAND6(P) P "@Tint Lum", P "@Sat", P "@Hue", P "@Col Lum", P "@C Gain", P "@Hue Delay"
// BAND6 covers the Tint and the Color Modify knobs of a band together, so the re-read does not
// depend on the current mode. The list comes to 4 + 4 + 4 + 18 = 30 paths.
const char *const kLuminance[] = {
    BOUND4("Luminance Process@Bound@Level"),
    BOUND4("Luminance Process@Bound@Soft"),
    ITEMS4("Luminance Process@Mode@Y Modify", "@White", "@Black", "@Y Lift", "@Y Dark"),
    BAND6("Luminance Process@Lum Proc Adj@Dark"),
    BAND6("Luminance Process@Lum Proc Adj@Mid"),
    BAND6("Luminance Process@Lum Proc Adj@Bright"),
};
const char *const kOutput[] = {PROC5("Spot CCR/Output@Out Proc@Out Proc")};
const char *const kOuter[] = {PROC5("Spot CCR/Output@Outer Proc@Outer Proc")};
const char *const kSpot[] = {
    LSH("Spot CCR/Output@Spot CCR@Spot CCR"),
    "Spot CCR/Output@Auto@Sample Mark@Pos H",
    "Spot CCR/Output@Auto@Sample Mark@Pos V",
    "Spot CCR/Output@Auto@Sample Mark@Size",
    ITEMS4("Spot CCR/Output@Key Adjust", "@Lum", "@Sat", "@Hue", "@Gain"),
    LSH("Spot CCR/Output@Window"),
};
const char *const kYuvClip[] = {
    "YUV Clip Adjust@Luminance@White", "YUV Clip Adjust@Luminance@Dark", "YUV Clip Adjust@Chroma@U Posi",
    "YUV Clip Adjust@Chroma@U Nega",   "YUV Clip Adjust@Chroma@V Posi",  "YUV Clip Adjust@Chroma@V Nega",
};
#undef ITEMS4
#undef ADJ4
#undef PROC5
#undef LSH
#undef BOUND4
#undef BAND6

// The count comes from sizeof, so ITEMS has to be the array itself and not a pointer. Adding a
// path to a list then needs no other change.
#define LIST(NAME, ITEMS, PAGE) {NAME, ITEMS, static_cast<int>(sizeof ITEMS / sizeof ITEMS[0]), PAGE}
// The values index kReadLists directly, so both must keep the same order: R_RGB is 4 and has to
// meet the "RGB clip" row.
enum ReadId { R_MASK, R_INPUT, R_PRIMARY, R_SECONDARY, R_RGB, R_LUM, R_OUTPUT, R_OUTER, R_SPOT, R_YUV };
const ReadList kReadLists[] = {
    LIST("mask", kMask, 0),           LIST("input process", kInputProcess, 0), LIST("primary", kPrimary, 0),
    LIST("secondary", kSecondary, 0), LIST("RGB clip", kRgbClip, 1),           LIST("luminance", kLuminance, 0),
    LIST("output", kOutput, 0),       LIST("outer", kOuter, 0),                LIST("spot", kSpot, 0),
    LIST("YUV clip", kYuvClip, 1),
};
#undef LIST

// The page name the RGB clip or YUV clip items stand below: the shown
// page's when it holds them, else the page of this switcher model that
// does.
const char *clip_page(ReadId id)
{
    // On the "YUV Clip" page a request for R_RGB does not match the shown page and falls through
    // to the model's choice. That happens in a whole reset, which re-reads both clip lists from
    // any page.
    const char *p = page_name();
    if (!std::strcmp(p, "YUV Clip/RGB Clip") || (id == R_RGB && !std::strcmp(p, "RGB Clip")) ||
        (id == R_YUV && !std::strcmp(p, "YUV Clip")))
        return p;
    if (wide_model())
        return "YUV Clip/RGB Clip";
    return id == R_RGB ? "RGB Clip" : "YUV Clip";
}

// Sends one read per path. R_RGB for CCR2 on the "RGB Clip" page starts with "read CCR@CCR2@RGB
// Clip@RGB Clip Adjust@Dark@All"; R_PRIMARY needs no extra name, as its paths already begin with
// "Primary CCR".
void send_reads(ReadId id)
{
    const ReadList &l = kReadLists[id];
    for (int i = 0; i < l.count; i++) {
        if (l.with_page)
            Net_SendCommandFormat("read CCR@%s@%s@%s", unit(), clip_page(id), l.items[i]);
        else
            Net_SendCommandFormat("read CCR@%s@%s", unit(), l.items[i]);
    }
}

// ---- Unity

// One group Unity: its button path, the command (with the corrector name
// and, where it has a second "%s", the page name) and its re-read list.
struct GroupUnity {
    const char *path;
    // Used as a printf format, so it may hold one or two "%s" and no other conversion.
    const char *command;
    ReadId reread;
};

// Only asks; the reset itself waits for the pane's answer. The stored ID is what ties that answer
// to this question in ccr_page_proc.
int ccr_unity_sel()
{
    char text[160];
    std::snprintf(text, sizeof text, "This operation will cause %s data to be cleared.\n\nContinue?", unit());
    Ccr_PaneID = PaneYesNo_Create("CCR", 1, text);
    return 0;
}

void group_unity(const GroupUnity &g)
{
    char line[256];
    // Both names are always passed. A command with a single "%s" takes the corrector name and the
    // surplus argument is ignored, as printf formatting allows.
    std::snprintf(line, sizeof line, g.command, unit(), page_name());
    Net_SendCommand(line);
    // The wait is sent between the reset and the reads, so the reads stand behind it in the
    // command sequence; moved ahead of the reset they would ask for the old values.
    Net_SendCommand("QX2WAIT#300");
    send_reads(g.reread);
}

// A page's procedure rows: its whole-corrector Unity path and its group
// Unity rows (ended by a null path).
struct CcrPageOps {
    const char *whole;
    // Unused rows are zeroed by the initialiser and so have a null path, which the search skips. A
    // page can have four groups at most; kSpotOps uses three.
    GroupUnity groups[4];
};

// Handles two messages: a pressed button, with its path text in ax, and a closed pane, with the
// pane ID in ax and the answer in bx. Everything else is ignored, and the result is 0 in all
// cases.
int ccr_page_proc(const CcrPageOps &ops, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The match is exact, so the paths in the ops rows must equal the LOCAL commands of the
        // button tables without their "#*" tail.
        if (ops.whole && !std::strcmp(path, ops.whole)) {
            ccr_unity_sel();
            break;
        }
        for (const GroupUnity &g : ops.groups)
            if (g.path && !std::strcmp(path, g.path)) {
                group_unity(g);
                break;
            }
        break;
    }
    case LMSG_PANEQUIT:
        // The test for a nonzero ID keeps a message with ax 0 from matching while no question is
        // open. The ID is cleared before the answer is acted on, so a repeated quit message for
        // the same pane starts no second reset.
        if (Ccr_PaneID && ax == Ccr_PaneID) {
            Ccr_PaneID = 0;
            ccr_unity_exec(static_cast<int>(bx));
        }
        break;
    default: break;
    }
    return 0;
}

// A CCR Config notification: the value as a decimal number, -1 when it is none.
int config_value(intptr_t ax, intptr_t bx)
{
    // A notification for another path is an ordinary case and returns -1 without a log line.
    if (!ax || !bx || std::strcmp(MsgText(ax), kCcrConfig) != 0)
        return -1;
    const char *v = MsgText(bx);
    char *end = nullptr;
    long n = std::strtol(v, &end, 10);
    // Rejects empty text, trailing characters, negatives and values above 65535: "12" gives 12,
    // "12x" gives -1 and a log entry. Since negatives are refused, -1 cannot be mistaken for a
    // value.
    if (!*v || *end || n < 0 || n > 0xFFFF) {
        Log_Output(3, LOGMOD_SYSTEM, "CCR: CCR Config value \"%.32s\" is no number; ignored", v);
        return -1;
    }
    return static_cast<int>(n);
}

// The wide types 512 and 1024 are among these, so the tly functions disable buttons only where the
// normal tables are in use and need no case for button 54.
bool config_changes_nothing()
{
    switch (SYS_RefSwrType) {
    case 64:
    case 128:
    case 256:
    case 512:
    case 1024: return true;
    default: return false;
    }
}

// ---- the pages

const CcrPageOps kInputOps = {"LOCAL@Input Process@CCR@Unity",
                              {{"LOCAL@Input Process@Input Process@Unity",
                                "put CCR@%s@Input Process@Input Process@Unity#true", R_INPUT}}};
const CcrPageOps kPrimaryOps = {
    "LOCAL@Primary CCR@CCR@Unity",
    {{"LOCAL@Primary CCR@Primary CCR@Unity", "put CCR@%s@Primary CCR@Primary CCR@Unity#true", R_PRIMARY}}};
const CcrPageOps kSecondaryOps = {
    "LOCAL@2nd CCR@CCR@Unity",
    {{"LOCAL@2nd CCR@2nd CCR@Unity", "put CCR@%s@Secondary CCR@2nd CCR@Unity#true", R_SECONDARY}}};
const CcrPageOps kRgbOps = {"LOCAL@RGB Clip@CCR@Unity",
                            {{"LOCAL@RGB Clip@RGB Clip@Unity", "put CCR@%s@RGB Clip@RGB Clip@Unity#true", R_RGB}}};
const CcrPageOps kLumOps = {
    "LOCAL@Lum Proc@CCR@Unity",
    {{"LOCAL@Lum Proc@Lum Proc@Unity", "put CCR@%s@Luminance Process@Lum Proc@Unity#true", R_LUM}}};
// The page's three groups each re-read their own list. The paths say "Spot" while the commands
// carry the full page name "Spot CCR/Output".
const CcrPageOps kSpotOps = {
    "LOCAL@Spot@CCR@Unity",
    {{"LOCAL@Spot@Out Proc@Unity", "put CCR@%s@Spot CCR/Output@Out Proc@Unity#true", R_OUTPUT},
     {"LOCAL@Spot@Outer Proc@Unity", "put CCR@%s@Spot CCR/Output@Outer Proc@Unity#true", R_OUTER},
     {"LOCAL@Spot@Spot CCR@Unity", "put CCR@%s@Spot CCR/Output@Spot CCR@Unity#true", R_SPOT}}};
const CcrPageOps kYuvOps = {"LOCAL@YUV Clip@CCR@Unity",
                            {{"LOCAL@YUV Clip@YUV Clip@Unity", "put CCR@%s@YUV Clip@YUV Clip@Unity#true", R_YUV}}};
// The second "%s" takes the shown page's name, giving "put CCR@CCR1@YUV Clip/RGB Clip@YUV
// Clip@Unity#true".
const CcrPageOps kYuvRgbOps = {
    "LOCAL@YUV Clip/RGB Clip@CCR@Unity",
    {{"LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity", "put CCR@%s@%s@YUV Clip@Unity#true", R_YUV},
     {"LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity", "put CCR@%s@%s@RGB Clip@Unity#true", R_RGB}}};

// What a page does on creation: the button table it builds (none: the
// page row's), whether it reads the CCR configuration, the button ranges
// CCR2's restriction disables, and the wide models' rules for the mask row
// (button 54 disabled with the others; buttons 49-53 cut off, and then not
// disabled).
struct CcrCreateRule {
    // wide_table is looked at only when table is set, so a rule has both or neither.
    const ButtonDef *table, *wide_table;
    int read_config;
    // First and last button id, both included. Rows left out are zero, and disable_ranges skips
    // them.
    int ranges[4][2];
    int wide_54, wide_cuts_mask;
};

void disable_ranges(const CcrCreateRule &r)
{
    // The mask row is recognised by its first id, so a rule with wide_cuts_mask has to start that
    // range at exactly 49.
    for (const auto &range : r.ranges)
        if (range[0] > 0 && !(r.wide_cuts_mask && wide_model() && range[0] == 49))
            disable_range(range[0], range[1]);
    if (r.wide_54 && wide_model())
        BT_SetDisable(54, 1);
}

// The table is built before buttons are cut off or disabled, because those calls address its
// buttons by id. With on equal to 0 nothing is done and 1 is returned.
int ccr_create(const CcrCreateRule &r, int on)
{
    if (!on)
        return 1;
    if (r.table)
        BT_Create(wide_model() ? r.wide_table : r.table, 0);
    // The answer comes back later as MSG_COMMAND and is taken by config_page_proc, so the
    // configuration rule applies after the page is already built.
    if (r.read_config)
        Net_SendCommandFormat("read %s", kCcrConfig);
    if (r.wide_cuts_mask && wide_model())
        for (int id = 49; id <= 53; id++)
            BT_SetCutoff(id, 1);
    if (ccr2_restricted())
        disable_ranges(r);
    return 0;
}

const CcrCreateRule kInputCreate = {nullptr, nullptr, 0, {{17, 20}}, 0, 0};
// The ids follow bt_ccr_primaryccr: 17-20 the toggles and Unity buttons, 33-36 the adjust buttons,
// 49-53 the mask row. The wide table has one more mask button, 54, hence the flag.
const CcrCreateRule kPrimaryCreate = {bt_ccr_primaryccr, bt_ccr_primaryccr_6444x, 0, {{17, 20}, {33, 36}, {49, 53}}, 1, 0};
// The mask adjust pages' procedure stands on the CCR2 rows only.
const CcrCreateRule kMaskAdjustCreate = {nullptr, nullptr, 0, {{19, 20}, {22, 22}, {33, 37}}, 0, 0};
const CcrCreateRule kSecondaryCreate = {bt_ccr_secondaryccr, bt_ccr_secondaryccr_6444x, 1,
                                        {{17, 20}, {33, 38}, {49, 53}}, 1, 0};
const CcrCreateRule kRgbCreate = {nullptr, nullptr, 0, {{17, 20}, {33, 34}}, 0, 0};
// This page keeps one table for every model; on wide models its mask buttons 49-53 are cut off
// instead of replaced.
const CcrCreateRule kLumCreate = {nullptr, nullptr, 0, {{17, 22}, {33, 38}, {49, 53}}, 0, 1};
const CcrCreateRule kSpotCreate = {bt_ccr_spotccroutput, bt_ccr_spotccroutput_6444x, 1,
                                   {{17, 22}, {33, 38}, {49, 53}}, 1, 0};
const CcrCreateRule kYuvCreate = {nullptr, nullptr, 0, {{17, 20}, {33, 34}}, 0, 0};
// The ranges skip 33 and 34, which bt_ccr_yuvrgbclip_6444x does not use.
const CcrCreateRule kYuvRgbCreate = {nullptr, nullptr, 0, {{17, 22}, {35, 38}}, 0, 0};

// The procedure of a page that takes the CCR configuration (tly) besides
// its Unity buttons.
int config_page_proc(const CcrPageOps &ops, int (*tly)(int), int msg, intptr_t ax, intptr_t bx)
{
    // Commands end here whether or not they were a valid configuration; ccr_page_proc does not see
    // them.
    if (msg == MSG_COMMAND) {
        int v = config_value(ax, bx);
        if (v >= 0)
            tly(v);
        return 0;
    }
    return ccr_page_proc(ops, msg, ax, bx);
}

#define CCR_PAGE(NAME, OPS, RULE)                                                                               \
    int NAME##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return ccr_page_proc(OPS, msg, ax, bx); } \
    int NAME##_create(int on) { return ccr_create(RULE, on); }
CCR_PAGE(inputprocess, kInputOps, kInputCreate)
CCR_PAGE(primaryccr, kPrimaryOps, kPrimaryCreate)
CCR_PAGE(rgbclip, kRgbOps, kRgbCreate)
CCR_PAGE(luminanceprocess, kLumOps, kLumCreate)
CCR_PAGE(yuvclip, kYuvOps, kYuvCreate)
CCR_PAGE(yuvrgbclip, kYuvRgbOps, kYuvRgbCreate)
#undef CCR_PAGE

int maskptnadj_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// One function serves both mask adjust pages, since their tables use the same ids.
int maskptnadj_create(int on) { return ccr_create(kMaskAdjustCreate, on); }

int secondaryccr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return config_page_proc(kSecondaryOps, secondaryccr_tly, msg, ax, bx);
}
int secondaryccr_create(int on) { return ccr_create(kSecondaryCreate, on); }

int spotccroutput_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return config_page_proc(kSpotOps, spotccroutput_tly, msg, ax, bx);
}
int spotccroutput_create(int on) { return ccr_create(kSpotCreate, on); }

} // namespace

int ccr_unity_exec(int answer)
{
    // Any answer other than 1 leaves the corrector untouched.
    if (answer != 1)
        return 0;
    // The whole-corrector reset is always addressed through the Input Process page, whichever page
    // the button was pressed on.
    Net_SendCommandFormat("put CCR@%s@Input Process@CCR@Unity#true", unit());
    Net_SendCommand("QX2WAIT#500");
    // Every list is read back, 134 reads in all, because the reset touches pages other than the
    // shown one.
    for (ReadId id : {R_MASK, R_INPUT, R_PRIMARY, R_SECONDARY, R_RGB, R_LUM, R_OUTPUT, R_OUTER, R_SPOT, R_YUV})
        send_reads(id);
    return 0;
}

// Acts when bit 0 is clear: value 2 disables the whole page on the models concerned, value 3
// leaves it alone.
int secondaryccr_tly(int value)
{
    if (config_changes_nothing() || (value & 1))
        return 0;
    disable_range(17, 20);
    disable_range(33, 38);
    disable_range(49, 53);
    return 0;
}

// The opposite test to secondaryccr_tly: value 3 disables the spot part and value 2 does not.
// Buttons 17-20 stay usable, so the corrector switch and the output process still work.
int spotccroutput_tly(int value)
{
    if (config_changes_nothing() || !(value & 1))
        return 0;
    disable_range(21, 22);
    disable_range(33, 38);
    disable_range(49, 53);
    return 0;
}

const PageProcDef pc_ccr_inputprocess = {inputprocess_proc, inputprocess_create};
const PageProcDef pc_ccr_primaryccr = {primaryccr_proc, primaryccr_create};
const PageProcDef pc_ccr_primccr_maskptn1adj = {maskptnadj_proc, maskptnadj_create};
const PageProcDef pc_ccr_primccr_maskptn2adj = {maskptnadj_proc, maskptnadj_create};
const PageProcDef pc_ccr_secondaryccr = {secondaryccr_proc, secondaryccr_create};
const PageProcDef pc_ccr_rgbclip = {rgbclip_proc, rgbclip_create};
const PageProcDef pc_ccr_luminanceprocess = {luminanceprocess_proc, luminanceprocess_create};
const PageProcDef pc_ccr_spotccroutput = {spotccroutput_proc, spotccroutput_create};
const PageProcDef pc_ccr_yuvclip = {yuvclip_proc, yuvclip_create};
const PageProcDef pc_ccr_yuvrgbclip_6444x = {yuvrgbclip_proc, yuvrgbclip_create};

// Forgets the open question without closing its pane; a later quit message from that pane no
// longer matches and resets nothing.
void pc_ccr_Reset() { Ccr_PaneID = 0; }
