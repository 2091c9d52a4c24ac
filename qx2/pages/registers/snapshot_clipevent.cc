// The clip-event page (6321.2): for the selected frame memory, the clip
// event stored in the selected snapshot register of the owning user region
// ("Select", list 1) beside the clip now on the frame memory's output
// ("Current", list 2), each with a thumbnail; "Set" stores the current clip
// as the register's clip event, "Clip Event" and "Auto Play" switch it.
#include "qx2/pages/registers/snapshot_clipevent.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Collects notifications about frame memory ownership, outputs, loops and start and stop points in
// the CE_ arrays, and paints the page from them on the next tick. Handlers mostly raise Redraw_
// flags instead of drawing, and the tick serves these in a fixed order so that a changed selection
// reaches the title and lists painted after it. Touching a frame memory selects its owning user
// and region, while the knob selects the register, shared with the other snapshot pages through
// SnapshotListSel1. Clip Event, Auto Play and Set send put commands, and the stored event is read
// back through the ClipEvent_Tally_ functions. This array holds the owning user, 1 to 8, of each
// frame memory, or 0 for none.
int CE_FMUserReg[8];
// What each frame memory puts out: a three-letter type and a name. The name is only renewed for
// "Clp" and "Fil", so test the type before using it.
CEOutput CE_Out[8];
// Start and stop are -1 while undefined; frames is the displayed length, already halved when
// isClipSkip() holds.
CEClipStatus CE_ClipStatus[8] = {{-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1},
                                 {-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1}, {-1, 0, 1, -1, -1}};
int CE_LoopEnable[8];
// One flag per pair, so frame memories 1 and 2 share index 0 and 7 and 8 share index 3.
int CE_ClipPair[4];
// Selected frame memory from 1; becomes 0 when no frame memory has an owner, so check
// selected_fm_owned() before indexing with it.
int CE_Fm_Sel = 1;
int CE_SubRegin_sel = -1;
// Index into SnapshotRegion, always the owner's number plus 7 after a selection: user 1 is region
// 8 and user 8 is region 15.
int CE_SnapshotRegion = 0;
// Owning user counted from 0, as the ClipEvent_Tally_ functions take it; commands add 1. It is -1
// without a valid selection.
int CE_Regin_sel = -1;
// Register counted from 0, a copy of SnapshotListSel1.
int CE_ReginNo_sel = -1;

const ButtonDef bt_snapshot_snapshot_attribute_clip_evrnt[] = {
    {.id = 49, .caption = "Clip Event", .type = BT_TOGGLE, .x1 = 100, .y1 = 450, .x2 = 184, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Attribute@Frame Memory@Clip Event#*"}},
    {.id = 50, .caption = "Auto Play", .type = BT_TOGGLE, .x1 = 190, .y1 = 450, .x2 = 274, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Attribute@Frame Memory@Auto Play#*"}},
    {.id = 52, .caption = "Set", .type = BT_EXECUTE, .x1 = 438, .y1 = 450, .x2 = 522, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Attribute@Frame Memory@Set#*"}},
    {.id = 54, .caption = "Frame Mem\n>Clip>Play", .type = BT_JMP, .x1 = 602, .y1 = 450, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#25220000"}},
    {},
};

// List 1 on the left shows the stored event and list 2 the current output; both have the same
// seven rows, in the order of kItems.
const ListDef ls_snapshot_snapshot_attribute_clip_evrnt[] = {
    {.id = 1, .columns = 2, .rows = 7, .x = 100, .y = 250, .caption = {"Item", "Setting"}, .width = {90, 172},
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 2, .rows = 7, .x = 438, .y = 250, .caption = {"Item", "Setting"}, .width = {90, 172},
     .single = 1, .report_only = 1},
    {},
};

const KnobDef nb_snapshot_snapshot_attribute_clip_evrnt[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_snapshot_snapshot_attribute_clip_evrnt = {pc_snapshot_snapshot_attribute_clip_evrnt_proc,
                                                               pc_snapshot_snapshot_attribute_clip_evrnt_create};

namespace {

constexpr int kLogLevel = 3;
// Ids from the button table above, needed where code disables a button or reads its lamp; they
// have to change together.
constexpr int kClipEvent = 49, kAutoPlay = 50, kSet = 52;
// Left edges of the eight selection buttons, 64 apart and 60 wide; touch() and draw_fm_buttons()
// both use them, so the touch areas follow the drawing.
constexpr int kFmX[8] = {115, 179, 243, 307, 371, 435, 499, 563};
constexpr int kFmY1 = 120, kFmY2 = 166, kFmW = 60;
constexpr const char *kItems[7] = {"Clip Mode", "Folder Name", "Clip Name", "Start/Stop", "Duration", "Loop", "Auto Play"};
constexpr const char *kPairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

constexpr const char kUserConfig[] = "Engineering Setup@Switcher@Config@User1-8 Config@User";
constexpr const char kThumbnail[] = "Frame Mem@Recall@Recall Thumbnail@FM";
constexpr const char kLoop[] = "Frame Mem@Clip@Loop@FM";
constexpr const char kPair[] = "Frame Mem@Clip@Pair@";
constexpr const char kStartTC[] = "Frame Mem@Clip@Start TC@FM";
constexpr const char kStopTC[] = "Frame Mem@Clip@Stop TC@FM";

constexpr CEClipStatus kNoClip = {-1, 0, 1, -1, -1};

// All start at 1 so that the first tick paints the whole page.
int Redraw_Fm = 1, Redraw_Title = 1, Redraw_List1 = 1, Redraw_List2 = 1, Redraw_Thumb = 1;

void redraw_all() { Redraw_Fm = Redraw_Title = Redraw_List1 = Redraw_List2 = Redraw_Thumb = 1; }

// A record of the two lists: the settings of the seven rows.
struct ClipInfo {
    char setting[7][40];
};

// n of a path prefix + n (exactly the digits 1-8); 0 for anything else.
int fm_number(const char *path, const char *prefix)
{
    // Exactly one digit may follow the prefix: "FM3" gives 3, while "FM12", "FM9" and "FMx" give
    // 0, which callers treat as not addressed to them.
    size_t plen = std::strlen(prefix);
    if (std::strncmp(path, prefix, plen) != 0)
        return 0;
    const char *p = path + plen;
    if (p[0] < '1' || p[0] > '8' || p[1])
        return 0;
    return p[0] - '0';
}

void lamp(const char *path, int on)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

// Halves the count, rounding up, when isClipSkip() holds: 101 frames become 51.
int clip_frames(int frames) { return isClipSkip() ? (frames + 1) / 2 : frames; }

// The frame memory whose loop, start and stop a frame memory uses: the
// pair's first one when the pair is on and this is the second.
int point_source(int fm)
{
    // Frame memory 4 with CE_ClipPair[1] set gives 3; 3 itself, or 4 with the pair off, gives its
    // own number.
    if (fm >= 1 && fm <= 8 && fm % 2 == 0 && CE_ClipPair[(fm - 1) / 2])
        return fm - 1;
    return fm;
}

// For the 40-byte settings of ClipInfo only, as the size is fixed here.
void put(char *to, const char *text) { ktr_strncpy(to, text, 40); }

// a, b and c joined into a setting, cut to its 39 characters.
void join(char *to, const char *a, const char *b, const char *c)
{
    // The result is ended at n, which cannot pass 39, so parts that are too long together lose
    // their tail and stay within the field.
    to[0] = 0;
    size_t n = 0;
    for (const char *part : {a, b, c})
        for (const char *p = part; *p && n < 39; p++)
            to[n++] = *p;
    to[n] = 0;
}

// Writes start and stop into one cell with a gap that depends on them: 6 blanks if both are known,
// 7 with one undefined and 8 with both, taken from the end of an 8-blank text. Each time code is
// copied into its own buffer before the next Frame2TC() call, so a and b do not depend on the
// helper's result staying valid.
void start_stop(char *to, int start, int stop)
{
    char a[24], b[24];
    if (start >= 0)
        std::snprintf(a, sizeof a, "01:%s", Frame2TC(start, 3));
    else
        std::snprintf(a, sizeof a, "Undefined");
    if (stop >= 0)
        std::snprintf(b, sizeof b, "01:%s", Frame2TC(stop, 3));
    else
        std::snprintf(b, sizeof b, "Undefined");
    int blanks = 6 + (start < 0 ? 1 : 0) + (stop < 0 ? 1 : 0);
    const char *gap = "        ";
    join(to, a, gap + (8 - blanks), b);
}

// The record of a clip named by its register name (channel letter, clip
// name, frame digits); frames the clip's frame count. -1 when the model has
// no clip of that name (the record then holds the name and "--:--:--:--").
int clip_info(ClipInfo &info, const char *regname, int frames, int start, int stop)
{
    info = {};
    char clip[40];
    FMCtrl_DivClipName(regname, clip, nullptr, sizeof clip, 0);
    int k = FMCtrl_GetClipIdx(regname);
    bool sub = regname[0] == 'S';
    bool pair = k >= 0 && FMCtrl_IsClipPair(k);
    // The name is set before the clip is looked up, so even an unknown clip shows what was stored.
    // A register name starting with 'S' gets " (S)", and a paired clip gets " P".
    join(info.setting[2], clip, sub ? " (S)" : "", pair ? " P" : "");
    if (k < 0) {
        put(info.setting[4], "--:--:--:--");
        return -1;
    }
    join(info.setting[4], "00:", Frame2TC(frames, 3), "");
    // Row 0 stays empty unless the system has extended capacity.
    if (FMCtrl2_IsExtendedCapacity())
        put(info.setting[0], FMCtrl_IsClipExtended(k) ? "Extended" : "Common");
    ClipEntry *c = FMCtrl_GetClip(k);
    const char *folder = c ? FMCtrl_GetFolderName2(c->folder) : nullptr;
    put(info.setting[1], folder ? folder : "");
    start_stop(info.setting[3], start, stop);
    return 0;
}

// The record of a still named by its register name; -1 when unknown.
int still_info(ClipInfo &info, const char *regname)
{
    info = {};
    int k = FMCtrl_GetStillIdx(regname);
    // Unlike clip_info() this leaves the record empty on failure; draw_list2() tests the result
    // and then clears the list.
    if (k < 0)
        return -1;
    bool sub = regname[0] == 'S';
    join(info.setting[2], regname, sub ? " (S)" : "", FMCtrl_IsStillPair(k) ? " P" : "");
    put(info.setting[4], "Still");
    StillEntry *s = FMCtrl_GetStill(k);
    const char *folder = s ? FMCtrl_GetFolderName2(s->folder) : nullptr;
    put(info.setting[1], folder ? folder : "");
    return 0;
}

// The lists keep the addresses of their texts: the records they show.
ClipInfo Shown[2];

// Copies the record into Shown before handing out addresses, because callers pass a local variable
// that is gone after they return. A null info clears the settings but keeps the row captions.
void show(int list, const ClipInfo *info)
{
    ClipInfo &kept = Shown[list - 1];
    if (info)
        kept = *info;
    else
        kept = {};
    info = &kept;
    for (int row = 0; row < 7; row++) {
        // Only a stored event has an auto play setting, so the last row of the "Current" list has
        // no caption.
        if (list == 2 && row == 6)
            LS_SetData(list, 0, row, "");
        else
            LS_SetData(list, 0, row, kItems[row]);
        LS_SetData(list, 1, row, info->setting[row]);
    }
    LS_RedrawData(list);
}

// Guards every use of CE_Fm_Sel - 1 as an index: false for 0, for a number above 8 and for a frame
// memory without an owner.
int selected_fm_owned() { return CE_Fm_Sel >= 1 && CE_Fm_Sel <= 8 && CE_FMUserReg[CE_Fm_Sel - 1] > 0; }

// List 2: the selected frame memory's output.
void draw_list2()
{
    if (!selected_fm_owned()) {
        show(2, nullptr);
        return;
    }
    int fm = CE_Fm_Sel;
    const CEOutput &out = CE_Out[fm - 1];
    ClipInfo info;
    if (!std::strcmp(out.type, "Clp")) {
        // Name and length come from the selected frame memory, but start, stop and loop from
        // point_source(). With FM2 selected and its pair on, the name is CE_Out[0 + 1] and the
        // points are CE_ClipStatus[0].
        int src = point_source(fm);
        const CEClipStatus &st = CE_ClipStatus[fm - 1];
        const CEClipStatus &pt = CE_ClipStatus[src - 1];
        clip_info(info, out.name, st.frames, pt.start, pt.stop);
        put(info.setting[5], CE_LoopEnable[src - 1] ? "On" : "Off");
        show(2, &info);
    } else if (!std::strcmp(out.type, "Fil") && still_info(info, out.name) == 0) {
        show(2, &info);
    } else {
        // Other output types, and stills that are not found, leave the list with captions only.
        show(2, nullptr);
    }
}

// List 1: the stored clip event of the selection.
void draw_list1()
{
    const char *name = selected_fm_owned() && CE_Regin_sel >= 0 && CE_ReginNo_sel >= 0
                           ? ClipEvent_Tally_Name(CE_Regin_sel, CE_Fm_Sel - 1, CE_ReginNo_sel)
                           : "";
    // No stored name means there is no event to switch, so both toggles go dark and are disabled,
    // matching toggle(), which sends nothing in that case.
    if (!name[0]) {
        show(1, nullptr);
        lamp("LOCAL@Snapshot@Attribute@Frame Memory@Clip Event", 0);
        lamp("LOCAL@Snapshot@Attribute@Frame Memory@Auto Play", 0);
        BT_SetDisable(kClipEvent, 1);
        BT_SetDisable(kAutoPlay, 1);
        return;
    }
    BT_SetDisable(kClipEvent, 0);
    BT_SetDisable(kAutoPlay, 0);
    int u = CE_Regin_sel, f = CE_Fm_Sel - 1, r = CE_ReginNo_sel;
    int k = FMCtrl_GetClipIdx(name);
    // An unknown clip counts 0 frames; clip_info() then shows dashes instead of a length.
    int frames = k >= 0 ? clip_frames(FMCtrl_GetClipFrameNum(k, name[0] == 'S' ? 1 : 0)) : 0;
    ClipInfo info;
    clip_info(info, name, frames, ClipEvent_Tally_Start_TC(u, f, r), ClipEvent_Tally_Stop_TC(u, f, r));
    put(info.setting[5], ClipEvent_Tally_Loop(u, f, r) ? "On" : "Off");
    put(info.setting[6], ClipEvent_Tally_AutoPlay(u, f, r) ? "On" : "Off");
    show(1, &info);
    lamp("LOCAL@Snapshot@Attribute@Frame Memory@Auto Play", ClipEvent_Tally_AutoPlay(u, f, r));
    lamp("LOCAL@Snapshot@Attribute@Frame Memory@Clip Event", ClipEvent_Tally_Event(u, f, r));
}

// Derives everything that depends on the frame memory in one place. If user 3 owns FM5,
// select_fm(5) sets CE_SubRegin_sel = 4, CE_Regin_sel = 2 and CE_SnapshotRegion = 10. Without an
// owner the region keeps its old value, so callers check ownership before showing its caption.
void select_fm(int fm)
{
    CE_Fm_Sel = fm;
    if (fm >= 1 && fm <= 8 && CE_FMUserReg[fm - 1] > 0) {
        CE_SubRegin_sel = fm - 1;
        CE_Regin_sel = CE_FMUserReg[fm - 1] - 1;
        CE_SnapshotRegion = CE_FMUserReg[fm - 1] + 7;
    } else {
        CE_SubRegin_sel = -1;
        CE_Regin_sel = -1;
    }
    CE_ReginNo_sel = SnapshotListSel1;
}

void draw_fm_buttons()
{
    // When the selected frame memory has lost its owner, the first owned one takes over, or 0 if
    // there is none. The test below skips the work when that state is already set.
    if (!selected_fm_owned()) {
        int first = 0;
        for (int i = 0; i < 8 && !first; i++)
            if (CE_FMUserReg[i] > 0)
                first = i + 1;
        if (first != CE_Fm_Sel || CE_Regin_sel >= 0) {
            select_fm(first);
            // These flags belong to later rows of kRedraws, so the new selection is painted in the
            // same tick.
            Redraw_Title = Redraw_List1 = Redraw_List2 = 1;
        }
    }
    for (int i = 0; i < 8; i++) {
        int x = kFmX[i];
        char caption[4] = {'F', 'M', static_cast<char>('1' + i), 0};
        if (CE_FMUserReg[i] > 0) {
            bool sel = CE_Fm_Sel == i + 1;
            TDL_PutS(x, kFmY1, sel ? G_PSELm_on : G_PSELm_off);
            TDL_SymbolCS(x, kFmY1, x + kFmW - 1, kFmY2, caption, 5, sel ? 0x000000 : 0xFFFFFF);
        } else {
            TDL_FillRectS(x, kFmY1, x + kFmW - 1, kFmY2, 0x100E18);
            TDL_FillRectS(x + 1, kFmY1 + 1, x + kFmW - 2, kFmY2 - 1, 0x4D4D4D);
            TDL_SymbolCS(x, kFmY1, x + kFmW - 1, kFmY2, caption, 5, 0xB4B4B4);
        }
        // The mark looks at all eight users and not just the owner: it shows that some user has an
        // event for this frame memory at the current register.
        bool event = false;
        if (CE_ReginNo_sel >= 0)
            for (int u = 0; u < 8; u++)
                if (ClipEvent_Tally_Event(u, i, CE_ReginNo_sel))
                    event = true;
        if (event)
            for (int y = kFmY2 - 8; y <= kFmY2 - 6; y++)
                TDL_LineHS(x + 10, y, 40, 0xE48B1B);
    }
    Redraw_Thumb = 1;
}

const char *region_caption()
{
    if (CE_SnapshotRegion >= 0 && CE_SnapshotRegion < SNAPSHOT_REGION_COUNT)
        return SnapshotRegion[CE_SnapshotRegion].caption;
    return "";
}

void draw_title()
{
    // Cleared before the ownership test, so the title of the last selection disappears when
    // nothing is selected.
    TDL_FillRectS(200, 80, 500, 100, 0x100E18);
    if (!selected_fm_owned())
        return;
    char t[48];
    std::snprintf(t, sizeof t, "%s   #%d ", region_caption(), CE_ReginNo_sel + 1);
    TDL_SymbolS(340, 85, t, 8, 0xFFFFFF);
}

// Shows the middle frame of a clip, centred in the box; for 101 frames it asks for frame 50. A
// null or empty name, an unknown clip or a missing picture gives a black area.
void thumbnail(int x1, int y1, const char *regname, int frames)
{
    TDL_FillRectS(x1, y1, x1 + 116, y1 + 67, 0x45425B);
    SDL_Surface *pic = nullptr;
    int k = regname && regname[0] ? FMCtrl_GetClipIdx(regname) : -1;
    if (k >= 0) {
        int r = FMCtrl_GetClipRegId(k, regname[0] == 'S' ? 1 : 0, frames / 2);
        pic = r >= 0 ? FMCtrl2_GetThumbnailMulti(r, 1) : nullptr;
    }
    if (pic)
        TDL_PutS(x1 + 58 - pic->w / 2, y1 + 33 - pic->h / 2, pic);
    else
        TDL_FillRectS(x1 + 2, y1 + 2, x1 + 112, y1 + 63, 0x000000);
}

void draw_thumbnails()
{
    const char *stored = "";
    int stored_frames = 0;
    if (selected_fm_owned() && CE_Regin_sel >= 0 && CE_ReginNo_sel >= 0) {
        stored = ClipEvent_Tally_Name(CE_Regin_sel, CE_Fm_Sel - 1, CE_ReginNo_sel);
        int k = stored[0] ? FMCtrl_GetClipIdx(stored) : -1;
        // The raw frame count is used here, not the one reduced by clip_frames(), because it
        // selects a frame inside the clip and is not displayed as a length.
        stored_frames = k >= 0 ? FMCtrl_GetClipFrameNum(k, stored[0] == 'S' ? 1 : 0) : 0;
    }
    thumbnail(100, 170, stored, stored_frames);
    const char *current = "";
    int current_frames = 0;
    if (selected_fm_owned() && !std::strcmp(CE_Out[CE_Fm_Sel - 1].type, "Clp")) {
        current = CE_Out[CE_Fm_Sel - 1].name;
        int k = FMCtrl_GetClipIdx(current);
        current_frames = k >= 0 ? FMCtrl_GetClipFrameNum(k, current[0] == 'S' ? 1 : 0) : 0;
    }
    thumbnail(438, 170, current, current_frames);
    // This caption changes with the selection and needs its background cleared; "Current" is
    // constant and is drawn over itself.
    TDL_FillRectS(219, 220, 319, 236, 0x45425B);
    if (selected_fm_owned()) {
        char t[48];
        std::snprintf(t, sizeof t, "%s   #%d ", region_caption(), CE_ReginNo_sel + 1);
        TDL_SymbolS(219, 220, t, 6, 0xFFFFFF);
    }
    TDL_SymbolS(557, 220, "Current", 6, 0xFFFFFF);
}

// Set is possible only while the selected frame memory puts out a clip. This runs on every tick,
// so the button is touched only when its state differs.
void set_enable()
{
    int off = selected_fm_owned() && !std::strcmp(CE_Out[CE_Fm_Sel - 1].type, "Clp") ? 0 : 1;
    const ButtonEntry *b = BT_Find(kSet);
    if (b && b->disable[7] != off)
        BT_SetDisable(kSet, off);
}

// ---- notifications -------------------------------------------------------

void user_config(int user, const char *value)
{
    // A report lists everything the user owns now, so the earlier entries are dropped first;
    // otherwise a frame memory taken away would stay with this user.
    for (int i = 0; i < 8; i++)
        if (CE_FMUserReg[i] == user)
            CE_FMUserReg[i] = 0;
    char work[1024];
    ktr_strncpy(work, value, sizeof work);
    char *f[69];
    int n = SplitVars(work, f, 69);
    for (int i = 0; i < n; i++) {
        int code = RegisterList_Number(f[i]);
        // Codes 110 to 117 stand for the eight frame memories: 112 gives index 2, FM3. If two
        // users report the same one, the later report wins.
        if (code >= 110 && code <= 117)
            CE_FMUserReg[code - 110] = user;
    }
    Redraw_Fm = Redraw_Title = 1;
}

// Classifies the output by the first byte: a few letters are fixed types, a set high bit marks a
// clip, and the rest is taken as a still's name.
void output(int fm, const char *value)
{
    CEOutput &out = CE_Out[fm - 1];
    CEClipStatus &st = CE_ClipStatus[fm - 1];
    unsigned char first = static_cast<unsigned char>(value[0]);
    if (first == 'B')
        std::snprintf(out.type, sizeof out.type, "Blk");
    else if (first == 'E')
        std::snprintf(out.type, sizeof out.type, "Com");
    else if (first == 'F')
        std::snprintf(out.type, sizeof out.type, "Frz");
    else if (first == 'T')
        std::snprintf(out.type, sizeof out.type, "Thr");
    else if (first & 0x80) {
        std::snprintf(out.type, sizeof out.type, "Clp");
        ktr_strncpy(out.name, value, sizeof out.name);
        // The high bit is only the marker and has to be removed before lookup: 0xD3 becomes 0x53,
        // the letter 'S' that the later tests look for.
        out.name[0] = static_cast<char>(first & 0x7F);
        int k = FMCtrl_GetClipIdx(out.name);
        st.index = k;
        st.frames = k >= 0 ? clip_frames(FMCtrl_GetClipFrameNum(k, out.name[0] == 'S' ? 1 : 0)) : 0;
        st.reserved = 0;
        // Points belong to the clip that was there before, so they count as undefined until
        // point() receives new ones.
        st.start = -1;
        st.stop = -1;
    } else {
        std::snprintf(out.type, sizeof out.type, "Fil");
        ktr_strncpy(out.name, value, sizeof out.name);
        st = kNoClip;
    }
    if (std::strcmp(out.type, "Clp") && std::strcmp(out.type, "Fil"))
        st = kNoClip;
    Redraw_List1 = Redraw_List2 = Redraw_Thumb = 1;
}

void loop(int fm, const char *value)
{
    char work[64];
    ktr_strncpy(work, value, sizeof work);
    char *f[2];
    // The switch is the second field; a shorter value is ignored and the old state stays.
    if (SplitVars(work, f, 2) < 2)
        return;
    CE_LoopEnable[fm - 1] = RegisterList_Number(f[1]);
    Redraw_List1 = Redraw_List2 = 1;
}

// Kind 4 carries a frame number, kind 0 makes the point undefined, and other kinds change nothing.
void point(int fm, const char *value, int stop)
{
    char work[64];
    ktr_strncpy(work, value, sizeof work);
    char *f[3];
    int n = SplitVars(work, f, 3);
    int kind = RegisterList_Number(f[0]);
    CEClipStatus &st = CE_ClipStatus[fm - 1];
    if (kind == 4 && n >= 2) {
        int v = RegisterList_Number(f[1]);
        // A stop cannot lie past the last frame: with 100 frames, 120 becomes 99. This relies on
        // output() having set the frame count first.
        if (stop && v >= st.frames)
            v = st.frames - 1;
        (stop ? st.stop : st.start) = v;
    } else if (kind == 0) {
        (stop ? st.stop : st.start) = -1;
    } else {
        return;
    }
    Redraw_List1 = Redraw_List2 = 1;
}

void notification(const char *path, const char *value)
{
    // Dispatches on the path prefix and then requires a single digit 1 to 8 after it, so the
    // subscribed "Recall Thumbnail@Select" path matches no branch.
    if (starts(path, kUserConfig)) {
        int user = fm_number(path, kUserConfig);
        if (user)
            user_config(user, value);
    } else if (starts(path, kThumbnail)) {
        int fm = fm_number(path, kThumbnail);
        if (fm)
            output(fm, value);
    } else if (starts(path, kLoop)) {
        int fm = fm_number(path, kLoop);
        if (fm)
            loop(fm, value);
    } else if (starts(path, kPair)) {
        for (int i = 0; i < 4; i++)
            if (!std::strcmp(path + std::strlen(kPair), kPairs[i])) {
                // Only the first letter is read: 't' switches the pair on and everything else
                // switches it off.
                CE_ClipPair[i] = value[0] == 't' ? 1 : 0;
                Redraw_List2 = 1;
            }
    } else if (starts(path, kStartTC)) {
        int fm = fm_number(path, kStartTC);
        if (fm)
            point(fm, value, 0);
    } else if (starts(path, kStopTC)) {
        int fm = fm_number(path, kStopTC);
        if (fm)
            point(fm, value, 1);
    }
}

// ---- operations ------------------------------------------------------------

int selection_ready()
{
    // The upper limit of 98 is register 99, as r + 1 goes into the commands. Callers may index
    // with the selection once this returns 1.
    if (!selected_fm_owned() || CE_Regin_sel < 0 || CE_ReginNo_sel < 0 || CE_ReginNo_sel > 98) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "Clip Event: no frame memory or register selected\n");
        return 0;
    }
    return 1;
}

// Reads the present state through now, one of the ClipEvent_Tally_ functions, and sends its
// opposite. The lamp is not changed here: draw_list1() sets it after the register report.
void toggle(const char *item, int (*now)(int, int, int))
{
    if (!selection_ready())
        return;
    int u = CE_Regin_sel, f = CE_Fm_Sel - 1, r = CE_ReginNo_sel;
    if (!ClipEvent_Tally_Name(u, f, r)[0])
        return;
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@%s#%d,%s", u + 1, f + 1, item, r + 1,
                          now(u, f, r) ? "Off" : "On");
}

// Stores the current clip with six commands, the name first. Loop and points come from
// point_source(), the same source draw_list2() shows. For the points only On or Off is sent, not
// the frame number.
void set_exec()
{
    if (!selection_ready() || std::strcmp(CE_Out[CE_Fm_Sel - 1].type, "Clp"))
        return;
    int u = CE_Regin_sel + 1, fm = CE_Fm_Sel, r = CE_ReginNo_sel + 1;
    int src = point_source(fm);
    const CEClipStatus &pt = CE_ClipStatus[src - 1];
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@Name#%d,%s", u, fm, r, CE_Out[fm - 1].name);
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@Event#%d,On", u, fm, r);
    // Auto play is not a property of the output, so the lamp shown for the register's present
    // event is carried over.
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@AutoPlay#%d,%s", u, fm, r,
                          BT_GetLamp(kAutoPlay) > 0 ? "On" : "Off");
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@Loop#%d,%s", u, fm, r,
                          CE_LoopEnable[src - 1] ? "On" : "Off");
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@StartTc#%d,%s", u, fm, r, pt.start == -1 ? "Off" : "On");
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@StopTc#%d,%s", u, fm, r, pt.stop == -1 ? "Off" : "On");
    Redraw_Fm = Redraw_List1 = Redraw_List2 = Redraw_Thumb = 1;
}

void button(const char *path)
{
    if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Frame Memory@Clip Event"))
        toggle("Event", ClipEvent_Tally_Event);
    else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Frame Memory@Auto Play"))
        toggle("AutoPlay", ClipEvent_Tally_AutoPlay);
    else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Frame Memory@Set"))
        set_exec();
}

// The edges are excluded: FM1 reacts from x = 116 to 173 and y = 121 to 165. A press in the gaps
// or on a frame memory without an owner does nothing.
void touch(int x, int y)
{
    if (y <= kFmY1 || y >= kFmY2)
        return;
    for (int i = 0; i < 8; i++) {
        if (x <= kFmX[i] || x >= kFmX[i] + kFmW - 1)
            continue;
        if (CE_FMUserReg[i] <= 0)
            return;
        select_fm(i + 1);
        redraw_all();
        return;
    }
}

void knob(intptr_t id, intptr_t v)
{
    if (id != 1)
        return;
    if (v < 1 || v > 99) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "Clip Event: register %ld outside 1-99\n", static_cast<long>(v));
        return;
    }
    // Written to the shared selection as well, so the other snapshot pages open at the same
    // register.
    SnapshotListSel1 = static_cast<int>(v) - 1;
    CE_ReginNo_sel = SnapshotListSel1;
    NB_SetVar(1, static_cast<double>(v));
    redraw_all();
}

// Used for opening with "add" and for closing with "remove", so both cover the same paths. For
// each frame memory the thumbnail path comes before the points, since output() resets the points
// and sets the frame count that point() limits a stop to.
void subscriptions(const char *verb)
{
    for (int u = 1; u <= 8; u++)
        Net_SendCommandFormat("%s Engineering Setup@Switcher@Config@User1-8 Config@User%d", verb, u);
    Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@Select", verb);
    for (int fm = 1; fm <= 8; fm++) {
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, fm);
        Net_SendCommandFormat("%s Frame Mem@Clip@Recall@FM%d", verb, fm);
        Net_SendCommandFormat("%s Frame Mem@Clip@Loop@FM%d", verb, fm);
        Net_SendCommandFormat("%s Frame Mem@Clip@Start TC@FM%d", verb, fm);
        Net_SendCommandFormat("%s Frame Mem@Clip@Stop TC@FM%d", verb, fm);
    }
    for (const char *p : kPairs)
        Net_SendCommandFormat("%s Frame Mem@Clip@Pair@%s", verb, p);
}

// What a tick repaints, in this order, when its flag is up.
struct RedrawRow {
    int *flag;
    void (*draw)();
};
// Buttons come first because they may change the selection and raise the flags of the rows below,
// and the thumbnails last because draw_fm_buttons() always asks for them.
const RedrawRow kRedraws[] = {
    {&Redraw_Fm, draw_fm_buttons}, {&Redraw_Title, draw_title},         {&Redraw_List1, draw_list1},
    {&Redraw_List2, draw_list2},   {&Redraw_Thumb, draw_thumbnails},
};

} // namespace

int pc_snapshot_snapshot_attribute_clip_evrnt_create(int on)
{
    if (!on) {
        Register_StatusReport(0);
        subscriptions("remove");
        return 0;
    }
    Register_StatusReport(1);
    subscriptions("add");
    NB_SetMinMax(1, 1, 99);
    NB_SetVar(1, SnapshotListSel1 + 1);
    // Only the register is taken over; the frame memory stays as it was on the last visit until
    // draw_fm_buttons() finds that it has no owner.
    CE_ReginNo_sel = SnapshotListSel1;
    TDL_RectS(105, 110, 632, 176, 0xB4B4B4);
    TDL_SymbolS(110, 100, "Frame Memory Select    ", 5, 0xFFFFFF);
    TDL_PutS(385, 310, G_hidariya);
    // Gives both lists valid texts before the first tick and removes the records of an earlier
    // visit.
    show(1, nullptr);
    show(2, nullptr);
    redraw_all();
    return 0;
}

int pc_snapshot_snapshot_attribute_clip_evrnt_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_TICK:
        for (const RedrawRow &r : kRedraws)
            if (*r.flag) {
                *r.flag = 0;
                r.draw();
            }
        set_enable();
        break;
    case MSG_COMMAND:
        if (ax)
            notification(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob(ax, bx); break;
    case LMSG_FMCTRLCHANGE:
    case LMSG_FMFOLDERCHANGE: Redraw_List1 = Redraw_List2 = 1; break;
    case LMSG_REGISTER:
        if (ax == REGREPORT_CLIPEVENT) {
            // The marks on the buttons cover all users, so each report repaints them, and with
            // them the thumbnails; the lists are repainted only when user, frame memory and
            // register are the ones shown.
            Redraw_Fm = 1;
            if (bx == CE_Regin_sel && cx == CE_Fm_Sel - 1 && dx == CE_ReginNo_sel)
                Redraw_List1 = Redraw_List2 = 1;
        }
        break;
    default: break;
    }
    return 0;
}

// Restores the values the variables have at program start; clearing CE_Out also empties the types,
// so no frame memory counts as showing a clip.
void ClipEvent_ResetState()
{
    std::memset(CE_FMUserReg, 0, sizeof CE_FMUserReg);
    std::memset(CE_Out, 0, sizeof CE_Out);
    for (CEClipStatus &s : CE_ClipStatus)
        s = kNoClip;
    std::memset(CE_LoopEnable, 0, sizeof CE_LoopEnable);
    std::memset(CE_ClipPair, 0, sizeof CE_ClipPair);
    CE_Fm_Sel = 1;
    CE_SubRegin_sel = -1;
    CE_SnapshotRegion = 0;
    CE_Regin_sel = -1;
    CE_ReginNo_sel = -1;
    redraw_all();
}
