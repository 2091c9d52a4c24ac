// The FM2 frame-memory browser object (page object kind 16): its creation
// and destruction with the subscriptions, the tick and touch dispatch to
// its faces, the frame-memory notifications it follows, the processor
// boxes, output-select buttons and Pair button, the accessors the pages
// call and the default name of a new still.
#include "qx2/framemem/a_fm2_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fm2 {

// State of a channel with no known clip: draw_box() takes a clip index of 0 or more as known, so
// -1 keeps the clip marks away. out_tly() starts from this value on each new output, and
// FM2_Reset() puts it back.
constexpr ClipStatusEntry kNoClip = {-1, 0, 1, 0, -1, -1, 0};

Fmem2Def Fmem2 = {};
int Awake = 0;
// Select is a zero-based channel: Select / 2 is the output pair and Select & 1 the processor box,
// so 5 means FM6, box 1 of pair 2 ("FM5&6"), with partner Select ^ 1 = 4. Pair is the mode in
// force: it follows ClipPair of the selected pair when word(2) is set and StillPair otherwise.
// Both sources are remembered even while the other one rules.
int Select = 0, Pair = 0, StillPair = 0, ClipPair[kPairs] = {}, PairDisable = 0, FMOut_dual[kPairs] = {};
// Each entry holds a three-letter kind and a name. shows_still() and shows_clip() recognise "Fil"
// and "Clp" by single letters, so a new kind must not have 'i' as its second or 'p' as its third
// letter. Still and clip names begin with M or S, which is why display code skips the first
// character.
FMOutEntry Out[kChannels] = {};
ClipStatusEntry ClipStatus[kChannels] = {kNoClip, kNoClip, kNoClip, kNoClip, kNoClip, kNoClip, kNoClip, kNoClip};
ProcEntry Proc[2] = {};
int FreezeMaskLink = 0, BoxMask[2] = {};
// Redraw flags are raised by notifications and touches and consumed by the drawing functions. The
// matching counts hold the remaining milliseconds of the pressed look.
int BoxRedraw[2] = {}, OutRedraw[kPairs] = {}, PairRedraw = 0;
int BoxCount[2] = {}, OutCount[kPairs] = {}, PairCount = 0;
// Filled by DecodeCommand() in create() and destroy(). It is empty at start-up and after
// FM2_Reset(), and match() skips its row while it is.
char ClipTransTypeCmd[1024] = "";
char DefaultFname[12] = "image000";
const char FMOutPrm[kPairs][8] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

namespace {

// The Clip Transition Type path subscribed by the last create, and whether
// it was: the destroy removes exactly that one, whatever page comes next.
char TransAdded[1024] = "";
// The one buffer behind FM2_GetOutInfo(): a further call overwrites what an earlier result points
// to.
FMOutInfo OutInfo = {};
// Holds the result of FM2_GetDefaultFname() until the next call.
char DefaultBuf[12] = "";

// The right and bottom edges are outside: a box at x0 = 110 with w = 128 takes x from 110 to 237.
bool inside(int x, int y, int x0, int y0, int w, int h) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; }

bool clip_play_page() { return GL_NowPage == kClipPlayPage; }

// Runs one press countdown. Redraw is raised once, when the time is up, so the released picture
// gets painted; a count already at zero leaves the flag as it is. A remainder of 1 ms counts as
// finished: 30 less a tick of 29 ends at 0.
void run_down(int &count, int &redraw, int ms)
{
    if (count <= 0)
        return;
    count -= ms;
    if (count <= 1) {
        count = 0;
        redraw = 1;
    }
}

void redraw_outs()
{
    for (int &r : OutRedraw)
        r = 1;
}

// ---------------------------------------------------------------- lines

// The lines every create sends as "add" and every destroy as "remove".
void subscriptions(const char *verb, bool create)
{
    // Add and remove go through the same lines, so a path added here is also taken back by
    // destroy(). A new subscription belongs in this function, together with a row in kNotes.
    for (const char *p : FMOutPrm)
        Net_SendCommandFormat("%s Frame Mem@Clip@Pair@%s", verb, p);
    // This path is read rather than added, so the remove pass has nothing to take back for it. The
    // answer reaches still_pair_tly().
    if (create)
        Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
    Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@Select", verb);
    for (int n = 1; n <= kChannels; n++) {
        Net_SendCommandFormat("%s Frame Mem@Clip@Recall@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Out Time@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Start TC@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Stop TC@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Play@FM%d", verb, n);
    }
    Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Mask Link", verb);
    for (int p = 1; p <= 2; p++)
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Box Mask@PROC%d", verb, p);
    for (int p = 1; p <= 2; p++) {
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Frgd Color@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Bkgd Black@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Edit Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Clip@Rec@PROC%d", verb, p);
    }
}

// The processor reads after a pair change.
void proc_reads()
{
    Net_SendCommand("read Frame Mem@Edit@Freeze@Mask Link");
    for (int p = 1; p <= 2; p++)
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", p);
    for (int p = 1; p <= 2; p++) {
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Frgd Color@PROC%d", p);
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Bkgd Black@PROC%d", p);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", p);
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Edit Enable@PROC%d", p);
    }
}

// Everything that depends on pair mode, read again.
void pair_reread()
{
    // Covers all eight channels, not just the selected pair, since out_tly() and flag_tly() copy
    // values to partner channels depending on the pair flags and the stored entries may be stale
    // after a change.
    for (int n = 1; n <= kChannels; n++) {
        Net_SendCommandFormat("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Lock@Lock@FM%d", n);
    }
    proc_reads();
}

// Asks for pair k and reads the clip recall of its two channels: k = 2 puts "FM5&6" and reads FM5
// and FM6. Select is not changed here; after a touch it moves when the selection is notified back
// to select_tly().
void select_pair_lines(int k)
{
    Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", FMOutPrm[k]);
    Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", 2 * k + 1);
    Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", 2 * k + 2);
}

// The separator bar filled from y a to y b with its lines above and below.
void separator(int a, int b)
{
    TDL_FillRect(97, a, 702, b, 0x45425B);
    TDL_LineH(98, a - 1, 605, 0x646464);
    TDL_LineH(99, a - 2, 603, 0x505050);
    TDL_LineH(97, b + 1, 606, kBlack);
    TDL_LineH(97, b + 2, 605, kBlack);
}

int create(const Fmem2Def *d)
{
    // Must come before the subscription below and before any notification is matched, as both use
    // the decoded text.
    DecodeCommand(ClipTransTypeCmd, "~1@Misc@Transition@Clip Transition Type", sizeof ClipTransTypeCmd);
    Fmem2 = *d;
    // GL_DeviceNo is a one-time request for a channel. Setting it to -1 uses it up, so the next
    // create keeps the current Select unless a new request was made.
    if (GL_DeviceNo >= 0 && GL_DeviceNo <= 7) {
        Select = GL_DeviceNo;
        GL_DeviceNo = -1;
        select_pair_lines(Select / 2);
    }
    // ClipPair survives a destroy, so the last known flag of the selected pair holds until fresh
    // notifications arrive. Without word(2), Pair is set from the still pair answer instead.
    if (word(2))
        Pair = ClipPair[Select / 2];
    subscriptions("add", true);
    Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
    TransAdded[0] = 0;
    if (GL_NowPage < kMenuPages) {
        Net_SendCommandFormat("add %s", ClipTransTypeCmd);
        ktr_strncpy(TransAdded, ClipTransTypeCmd, sizeof TransAdded);
    }
    // From here on FM2_Proc() lets ticks and touches through. The flags set below make the first
    // tick paint the whole face.
    Awake = 1;
    for (int b = 0; b < 2; b++)
        BoxCount[b] = 0, BoxRedraw[b] = 1;
    for (int k = 0; k < kPairs; k++)
        OutCount[k] = 0, OutRedraw[k] = 1;
    PairCount = 0;
    if (word(2))
        PairRedraw = 1;
    if (word(1))
        separator(136, 140);
    if (word(0)) {
        if (word(1))
            separator(259, 262);
        else
            separator(185, 189);
    }
    // The clip face is prepared last, when Fmem2, Select and Pair already hold the values of the
    // new page.
    if (word(4))
        clip_prepare();
    return 0;
}

int destroy()
{
    // A second destroy, or one without a create, sends no remove lines. The return value is 1 on
    // both ways out, while create() returns 0.
    if (!Awake)
        return 1;
    Awake = 0;
    subscriptions("remove", false);
    if (TransAdded[0])
        Net_SendCommandFormat("remove %s", TransAdded);
    TransAdded[0] = 0;
    DecodeCommand(ClipTransTypeCmd, "~1@Misc@Transition@Clip Transition Type", sizeof ClipTransTypeCmd);
    // Only page-bound state is cleared. Select, Pair, the pair flags and the Out entries stay, so
    // the next page starts from the last known outputs.
    Fmem2 = {};
    for (int b = 0; b < 2; b++)
        BoxCount[b] = BoxRedraw[b] = 0;
    for (int k = 0; k < kPairs; k++)
        OutCount[k] = OutRedraw[k] = 0;
    PairCount = PairRedraw = 0;
    clip_reset();
    return 1;
}

// ---------------------------------------------------------------- drawing

const char *state_text(char kind, bool dashed)
{
    // Looks at the first letter only, and "Fil" shares it with "Frz" just as "Clp" does with
    // "Com". Callers therefore have to rule out stills and clips first. The dashed form goes on
    // the processor boxes, the plain one on the output buttons.
    switch (kind) {
    case 'B': return dashed ? "- Black -" : "Black";
    case 'T': return dashed ? "- Through -" : "Through";
    case 'C': return dashed ? "- Composite -" : "Composite";
    case 'R': return dashed ? "- Record -" : "Record";
    case 'F': return dashed ? "- Freeze -" : "Freeze";
    default: return "";
    }
}

// out_register() gives -1 for an output without a register, and that must not reach the thumbnail
// lookup. Size 0 is used for the processor boxes and 1 for the output buttons.
SDL_Surface *thumbnail_of(int reg, int size)
{
    if (reg < 0)
        return nullptr;
    return FMCtrl2_GetThumbnailMulti(reg, size);
}

// The text of the name strip of a box.
void box_name(int f, char *out, size_t size)
{
    const FMOutEntry &o = Out[f];
    if (!shows_still(f) && !shows_clip(f)) {
        ktr_strncpy(out, state_text(o.kind[0], true), static_cast<unsigned>(size));
        return;
    }
    char name[16];
    // Drops the leading M or S; the sub side is marked by the "(S)" suffix instead.
    ktr_strncpy(name, o.name[0] ? o.name + 1 : "", sizeof name);
    if (shows_clip(f)) {
        char clip[16], frame[8];
        // For a clip the stored name is that of a single frame, so the clip part alone is shown.
        // If the name can't be divided, the whole name stays.
        if (FMCtrl_DivClipName(o.name, clip, frame, sizeof clip, sizeof frame) == 0)
            ktr_strncpy(name, clip, sizeof name);
    }
    // The two forms take the same two arguments: "SABC" as a still gives "ABC (S)", and a playing
    // main clip "xyz" gives "xyz [Play]".
    std::snprintf(out, size, o.name[0] == 'S' ? "%s (S)%s" : "%s%s", name,
                  shows_clip(f) && ClipStatus[f].play == 1 ? " [Play]" : "");
}

// Paints processor box b of the selected pair from Out and ClipStatus and clears its redraw flag.
// With Select = 5, box 0 shows channel index 4, labelled FM5. The pressed look moves the contents
// by one pixel, which is why they are placed from x and y while the frame and the final update use
// x0 and y0.
void draw_box(int b)
{
    int x0 = 110 + 132 * b, y0 = area_top();
    int f = 2 * (Select / 2) + b;
    bool pressed = BoxCount[b] > 0;
    int s = pressed ? 1 : 0;
    TDL_PutS(x0, y0, pressed ? G_FM_on : G_FM_off);
    int x = x0 + s, y = y0 + s;
    TDL_FillRectS(x + 7, y + 7, x + 118, y + 69, kBlack);
    if (shows_still(f) || shows_clip(f)) {
        // Centres the thumbnail on the picture window; put_clipped() cuts off what is wider or
        // taller than the window.
        if (SDL_Surface *pic = thumbnail_of(out_register(f), 0))
            put_clipped(x + 63 - pic->w / 2, y + 7, pic, x + 7, y + 7, x + 118, y + 69);
    }
    // Cyan marks the selected box and amber a partner that works along with it, either through
    // pair mode or, on the clip play page, through the dual flag. The selected test comes first,
    // so the selected box stays cyan in pair mode too.
    uint32_t bar = kBlack;
    if (b == (Select & 1))
        bar = kCyan;
    else if ((Pair && !PairDisable) || (clip_play_page() && FMOut_dual[Select / 2]))
        bar = kAmber;
    TDL_FillRectS(x + 7, y + 76, x + 118, y + 90, bar);
    uint32_t fg = bar == kBlack ? kWhite : bar;
    char label[16];
    std::snprintf(label, sizeof label, "FM%d", f + 1);
    TDL_SymbolS(x + 11, y + 11, label, 7, kBlack);
    TDL_SymbolS(x + 13, y + 13, label, 7, kBlack);
    TDL_SymbolS(x + 12, y + 12, label, 7, fg);
    TDL_FillRectAS(x + 7, y + 52, x + 118, y + 66, kBlack, 120);
    char text[40];
    box_name(f, text, sizeof text);
    bool record = !shows_still(f) && !shows_clip(f) && Out[f].kind[0] == 'R';
    int w = TDL_GetSymbolWidth(text, 3);
    // Text narrower than the 112-pixel strip is centred: a width of 60 starts 26 pixels in. Wider
    // text starts at the left edge, so its beginning stays readable.
    TDL_SymbolWS(x + 7 + (w < 112 ? (112 - w) / 2 : 0), y + 54, 112, text, 3, record ? kRed : fg);
    if (shows_clip(f) && ClipStatus[f].clip >= 0) {
        int k = ClipStatus[f].clip;
        if (FMCtrl_IsClipExtended(k)) {
            TDL_FillRectAS(x + 107, y + 11, x + 116, y + 22, kBlack, 128);
            TDL_SymbolS(x + 108, y + 12, "E", 3, kGreen);
        }
        if (FMCtrl_GetClipAncillary(k) == 1) {
            TDL_FillRectAS(x + 107, y + 27, x + 116, y + 38, kBlack, 128);
            TDL_SymbolS(x + 108, y + 28, "A", 3, kAmber);
        }
    }
    // The marks on the bar switch to black when the bar is cyan or amber, since their own colours
    // are meant for a black ground.
    bool plain = bar == kBlack;
    if (shows_still(f))
        TDL_SymbolS(x + 16, y + 79, "Still", 3, plain ? kWhite : kBlack);
    else if (shows_clip(f))
        TDL_SymbolS(x + 16, y + 79, Frame2TC(ClipStatus[f].count, 3), 3, plain ? kWhite : kBlack);
    if (Out[f].reposition)
        TDL_SymbolS(x + 96, y + 79, "R", 3, plain ? kGreen : kBlack);
    if (Out[f].lock)
        TDL_SymbolS(x + 108, y + 79, "L", 3, plain ? kRed : kBlack);
    TDL_UpdateRect(x0 - 1, y0 - 1, x0 + 129, y0 + 99);
    BoxRedraw[b] = 0;
}

bool single_dual() { return isSingleProc_DualLink() != 0; }

void draw_out(int k)
{
    // Cleared before the early return, so that a button which isn't shown doesn't keep its request
    // pending.
    OutRedraw[k] = 0;
    // With a single dual-link processor only the first two pairs have buttons. out_sel() applies
    // the same test, so the missing ones can't be touched either.
    if (k >= 2 && single_dual())
        return;
    // Buttons lie in a grid of two by two: k = 3 is at x = 484, 52 pixels below area_top().
    // touch() repeats these positions in numbers, so a move has to be made in both places.
    int x0 = (k & 1) ? 484 : 386, y0 = area_top() + ((k & 2) ? 52 : 0);
    bool pressed = OutCount[k] > 0;
    int s = pressed ? 1 : 0;
    put_clipped(x0, y0, pressed ? G_FMOUT_down : G_FMOUT_up, x0, y0, x0 + 92, y0 + 46);
    int x = x0 + s, y = y0 + s;
    // With word(2) each pair shows its own flag; otherwise one still pair mode applies to all of
    // them.
    int flag = word(2) ? ClipPair[k] : Pair;
    bool style = (flag && !PairDisable) || (clip_play_page() && FMOut_dual[k]);
    bool selected = k == Select / 2;
    // This idle colour also serves as the test for the digit colour below: a tab still holding it
    // gets a white digit, a highlighted one a black digit.
    uint32_t tab[2] = {0x313A41, 0x313A41};
    if (selected) {
        tab[Select & 1] = kCyan;
        if (style)
            tab[(Select & 1) ^ 1] = kAmber;
    }
    for (int t = 0; t < 2; t++) {
        int tx = x + (t ? 78 : 4);
        TDL_FillRectS(tx, y + 7, tx + 9, y + 38, tab[t]);
        char digit[16];
        std::snprintf(digit, sizeof digit, "%d", 2 * k + 1 + t);
        int w = TDL_GetSymbolWidth(digit, 5);
        TDL_SymbolS(tx + (10 - w) / 2, y + 17, digit, 5, tab[t] == 0x313A41 ? kWhite : kBlack);
    }
    // The button shows the channel on the same side as the selected one: with Select = 5, button 0
    // shows channel index 1, FM2. A change of side therefore alters all the buttons, and
    // proc_sel() redraws them all.
    int c = 2 * k + (Select & 1);
    TDL_FillRectS(x + 16, y + 7, x + 76, y + 38, kBlack);
    if (shows_still(c) || shows_clip(c)) {
        if (SDL_Surface *pic = thumbnail_of(out_register(c), 1))
            put_clipped(x + 46 - pic->w / 2, y + 7, pic, x + 16, y + 7, x + 76, y + 38);
    } else {
        TDL_SymbolCS(x + 16, y + 19, x + 76, y + 27, state_text(Out[c].kind[0], false), 1, kWhite);
    }
    TDL_UpdateRect(x0 - 1, y0 - 1, x0 + 93, y0 + 47);
}

void draw_pair()
{
    PairRedraw = 0;
    int x = 602, y = word(1) ? 169 : 96;
    if (PairDisable) {
        TDL_PutS(x, y, G_TGL_o0_dis);
        TDL_SymbolS(x + 10, y + 12, "Pair", 3, 0x787878);
    } else {
        // The on state comes from the notified flag of the selected pair, not from the touch, so
        // the button lights when the change is reported back.
        bool pressed = PairCount > 0, on = ClipPair[Select / 2] != 0;
        int s = pressed ? 1 : 0;
        SDL_Surface *pic = pressed ? (on ? G_TGL_p1o1 : G_TGL_p1o0) : (on ? G_TGL_p0o1 : G_TGL_p0o0);
        TDL_PutS(x, y, pic);
        TDL_SymbolS(x + 10 + s, y + 12 + s, "Pair", 3, on ? kBlack : kWhite);
    }
    TDL_UpdateRect(x - 1, y - 1, x + 84, y + 66);
}

// ---------------------------------------------------------------- touches

void proc_sel(int b)
{
    int k = Select / 2;
    // On the clip play page a touch also works the dual flag. Touching the unselected box selects
    // it and turns dual on. Touching the selected box while dual is on drops it and leaves its
    // partner alone: Select = 4 with b = 0 ends with Select = 5 and dual off. Without dual,
    // touching the selected box changes nothing.
    if (clip_play_page()) {
        if (b == (Select & 1)) {
            if (FMOut_dual[k]) {
                FMOut_dual[k] = 0;
                Select = 2 * k + 1 - b;
            } else {
                Select = 2 * k + b;
            }
        } else {
            FMOut_dual[k] = 1;
            Select = 2 * k + b;
        }
    } else {
        Select = 2 * k + b;
    }
    // Sent even when Select keeps its value, because the dual flag may have changed.
    SendMessage(LMSG_FMSELCHANGE, Select, 0, 0, 0);
    BoxCount[b] = kPressMs;
    redraw_boxes();
    redraw_outs();
    if (word(4))
        clip_redraw_rows(true);
}

void out_sel(int k)
{
    if (k >= 2 && single_dual())
        return;
    OutCount[k] = kPressMs;
    OutRedraw[k] = 1;
    // Only the request goes out here. Pressing the button of the pair already selected shows the
    // press and sends nothing.
    if (k != Select / 2)
        select_pair_lines(k);
}

void pair_touch()
{
    if (!word(2) || PairDisable)
        return;
    PairCount = kPressMs;
    PairRedraw = 1;
    // Sends the opposite of the current mode, for instance "Frame Mem@Clip@Pair@FM1&2#true" when
    // Pair is 0. Pair itself changes in clip_pair_tly(), so a refused request leaves the display
    // as it was.
    Net_SendCommandFormat("put Frame Mem@Clip@Pair@%s#%s", FMOutPrm[Select / 2], Pair ? "false" : "true");
}

// Offers the touch to each face the page has, stopping at the first that takes it. Faces that may
// overlap are thus ranked by this order, and folder_touch() gets what remains.
void touch(int x, int y)
{
    if (word(0)) {
        // The boxes and buttons move down by 70 when word(1) is set, matching the 150 and 80 of
        // area_top(), which the drawing uses.
        int d = word(1) ? 70 : 0;
        for (int b = 0; b < 2; b++)
            if (inside(x, y, 110 + 132 * b, 80 + d, 128, 96)) {
                proc_sel(b);
                return;
            }
        for (int r = 0; r < 2; r++)
            for (int c = 0; c < 2; c++)
                if (inside(x, y, 386 + 98 * c, 80 + d + 52 * r, 92, 46)) {
                    out_sel(c + 2 * r);
                    return;
                }
        if (word(2) && inside(x, y, 602, word(1) ? 169 : 96, 84, 65)) {
            pair_touch();
            return;
        }
    }
    if (word(5) && area_touch(x, y))
        return;
    if (word(6) && ani_touch(x, y))
        return;
    if (word(7) && field_touch(x, y))
        return;
    if (word(4) && clip_touch(x, y))
        return;
    folder_touch(x, y);
}

// ---------------------------------------------------------------- notifications

void bad_value(const char *path, const char *value, const char *why)
{
    Log_Output(3, LOGMOD_FMEM, "FM2: %s [%s]: %s", path, value, why);
}

// The play state has a notification path of its own, so a new output must not wipe it along with
// the rest of the clip data.
void reset_clip_status(int ch)
{
    int play = ClipStatus[ch].play;
    ClipStatus[ch] = kNoClip;
    ClipStatus[ch].play = play;
}

void out_tly(int n, const char *value, int copied)
{
    // The top bit of the first byte marks a clip and the lower seven bits are its letter: 0xCD is
    // a clip whose name starts with 0x4D, 'M'. The unsigned type keeps the test independent of the
    // sign of char.
    auto first = static_cast<unsigned char>(value[0]);
    bool clip = (first & 0x80) != 0;
    // An odd channel in pair mode passes its value on to its partner before handling it. Clips go
    // by the flag of their own pair and stills by the common one. The recursion stops after one
    // step, since n + 1 is even.
    if (n & 1) {
        if (clip && ClipPair[(n - 1) / 2]) {
            Log_Output(1, LOGMOD_FMEM, "Copy from FM%d to FM%d (Clip)", n, n + 1);
            out_tly(n + 1, value, 1);
        } else if (!clip && StillPair) {
            Log_Output(1, LOGMOD_FMEM, "Copy from FM%d to FM%d (Still)", n, n + 1);
            out_tly(n + 1, value, 1);
        }
    }
    int ch = n - 1;
    FMOutEntry &o = Out[ch];
    char v[13];
    ktr_strncpy(v, value, sizeof v);
    if (clip)
        v[0] = static_cast<char>(first & 0x7F);
    // Must come before the clip branch fills the entry; if the clip is not found, the reset values
    // remain.
    reset_clip_status(ch);
    // These letters stand for states without a picture: B, T and F give Blk, Thr and Frz, and E
    // gives Com. The clip test comes first, so a flagged name beginning with one of them is still
    // handled as a clip.
    if (!clip && (v[0] == 'B' || v[0] == 'T' || v[0] == 'F' || v[0] == 'E')) {
        static const char *const kKinds[] = {"Blk", "Thr", "Frz", "Com"};
        const char *kind = v[0] == 'B' ? kKinds[0] : v[0] == 'T' ? kKinds[1] : v[0] == 'F' ? kKinds[2] : kKinds[3];
        ktr_strncpy(o.kind, kind, sizeof o.kind);
        ktr_strncpy(o.name, v, sizeof o.name);
    } else if (clip) {
        ktr_strncpy(o.kind, "Clp", sizeof o.kind);
        ktr_strncpy(o.name, v, sizeof o.name);
        // A copied value still carries the name of the main side, so the even channel of a pair is
        // set to sub by its position and not by its letter.
        int sub = (copied && !(n & 1) && ClipPair[(n - 1) / 2]) ? 1 : (v[0] == 'S' ? 1 : 0);
        ClipStatusEntry &cs = ClipStatus[ch];
        int k = FMCtrl_GetClipIdx(o.name);
        cs.sub = sub;
        if (k >= 0) {
            cs.clip = k;
            int count = FMCtrl_GetClipFrameNum(k, sub);
            cs.count = count < 1 ? 1 : count;
            // The name of the middle frame replaces the received one, so the thumbnail and name
            // lookups work on that frame: a count of 40 picks frame index 20. If no name is found,
            // the received name stays.
            const char *mid = FMCtrl2_GetRegNameMulti(FMCtrl_GetClipRegId(k, sub, cs.count / 2));
            if (mid && mid[0])
                ktr_strncpy(o.name, mid, sizeof o.name);
            // Halved with rounding up, so 7 frames count as 4. This has to follow the lookup
            // above, which needs the unhalved count to find the middle.
            if (isClipSkip() && cs.count > 1)
                cs.count = (cs.count + 1) / 2;
        }
    } else {
        ktr_strncpy(o.kind, "Fil", sizeof o.kind);
        // The copied still takes the sub letter, so "MABC" on FM1 becomes "SABC" on FM2 and leads
        // to the sub register.
        ktr_strncpy(o.name, v, sizeof o.name);
        if (copied && !(n & 1) && StillPair && o.name[0])
            o.name[0] = 'S';
    }
    // Carries the received name with the clip bit removed, not the middle-frame name or the 'S'
    // form stored in Out. The text is local to this call and must not be kept by pointer.
    SendMessage(LMSG_FMOUTCHANGE, ch, MsgArg(v), 0, 0);
    // Only the two channels of the selected pair have a box; other channels show on their output
    // button alone.
    if (ch == Select || ch == (Select ^ 1))
        BoxRedraw[ch & 1] = 1;
    OutRedraw[ch / 2] = 1;
}

void clip_recall_tly(int n, const char *path, const char *value)
{
    char buf[1024];
    char *f[3];
    // The three fields are checked for number but not used. The recall merely triggers new reads
    // for both channels of the pair: n = 4 gives k = 1 and reads FM3 and FM4.
    if (!split_exact(path, value, buf, sizeof buf, f, 3))
        return;
    int k = (n - 1) / 2;
    for (int m = 2 * k + 1; m <= 2 * k + 2; m++) {
        Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", m);
        Net_SendCommandFormat("read Frame Mem@Clip@Start TC@FM%d", m);
        Net_SendCommandFormat("read Frame Mem@Clip@Stop TC@FM%d", m);
    }
}

void pair_changed()
{
    SendMessage(LMSG_FMPAIRCHANGE, Pair, 0, 0, 0);
    redraw_boxes();
}

void clip_pair_tly(int k, const char *value)
{
    // True is recognised by its first letter; anything else counts as false.
    int flag = value[0] == 't' ? 1 : 0;
    ClipPair[k] = flag;
    OutRedraw[k] = 1;
    // Without word(2) the flag is only stored and its button marked, since the still pair mode
    // rules there. out_tly() uses the flag in either case.
    if (!word(2))
        return;
    PairRedraw = 1;
    // The current mode changes only for the selected pair and only on a real change, which also
    // keeps repeated notifications from starting the reads again.
    if (k != Select / 2 || Pair == flag)
        return;
    Pair = flag;
    pair_changed();
    if (word(4))
        clip_redraw_rows(false);
    pair_reread();
}

void still_pair_tly(const char *value)
{
    int old = Pair;
    StillPair = value[0] == 't' ? 1 : 0;
    if (word(2))
        return;
    // The rereads hang on a real change, but the animation lines get ani_set() each time, with the
    // old and the new mode.
    Pair = StillPair;
    if (Pair != old) {
        if (word(6) && Folder_area_num > 0)
            FM2_AnimationSetData(FMCtrl_GetFolderId(Folder_area[0]->selected));
        pair_changed();
        redraw_outs();
        pair_reread();
    }
    if (word(6))
        ani_set(old, Pair);
}

// The selected output pair from the Select notification or, on the M/E
// pages, the Clip Transition Type one (whose other values mean no pair).
void select_tly(const char *value, bool menu)
{
    // The whole value has to equal one of the pair names; other text leaves the selection alone.
    int k = -1;
    for (int i = 0; i < kPairs; i++)
        if (!std::strcmp(value, FMOutPrm[i]))
            k = i;
    if (k < 0) {
        if (menu)
            Log_Output(3, LOGMOD_FMEM, "FM2: selection [%s] is no output pair", value);
        return;
    }
    if (GL_NowPage < kMenuPages)
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", value);
    int old = Select;
    // The side is kept when the pair changes: from Select = 1, "FM7&8" leads to 7. FMSELCHANGE
    // goes out and thumbnails are read only if the result differs.
    Select = 2 * k + (Select & 1);
    if (Select != old) {
        for (int n = 1; n <= kChannels; n++)
            Net_SendCommandFormat("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
        SendMessage(LMSG_FMSELCHANGE, Select, 0, 0, 0);
        redraw_boxes();
        OutRedraw[old / 2] = OutRedraw[Select / 2] = 1;
        if (word(4))
            clip_redraw_rows(false);
    }
    // Also runs when Select stayed the same, so a Pair that has drifted from the flag of its
    // output pair is brought back in line.
    if (word(2) && ClipPair[Select / 2] != Pair) {
        Pair = ClipPair[Select / 2];
        PairRedraw = 1;
        SendMessage(LMSG_FMPAIRCHANGE, Pair, 0, 0, 0);
        for (int n = 1; n <= kChannels; n++) {
            Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", n);
            Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", n);
            Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Lock@Lock@FM%d", n);
        }
        proc_reads();
    }
}

void flag_tly(int n, const char *value, int lock)
{
    // In pair mode an odd channel's flag also holds for its partner.
    int last = (Pair && (n & 1)) ? n : n - 1;
    // Runs over zero-based channels: n = 3 in pair mode sets indexes 2 and 3, while n = 4 sets 3
    // alone.
    for (int ch = n - 1; ch <= last; ch++) {
        if (lock)
            Out[ch].lock = value[0] == 't' ? 1 : 0;
        else
            Out[ch].reposition = value[0] == 'n' ? 0 : 1;
        BoxRedraw[ch & 1] = 1;
    }
}

// A freeze is shown when it is enabled and not masked. With Mask Link on, both processors use the
// mask of the selected side; otherwise each uses its own. The result is derived, so a notification
// that changes one of its inputs has to call this again.
void freeze_shown()
{
    for (int p = 0; p < 2; p++)
        Proc[p].freeze_shown = Proc[p].freeze_enable && !BoxMask[FreezeMaskLink ? (Select & 1) : p];
}

// After a freeze-enable notification: the base of the next default name.
void default_base()
{
    // A still on the selected channel lends its name without the M or S. Clips and black go back
    // to "image000"; the other states keep the base from before.
    if (shows_still(Select))
        ktr_strncpy(DefaultFname, Out[Select].name[0] ? Out[Select].name + 1 : "", sizeof DefaultFname);
    else if (shows_clip(Select) || Out[Select].kind[0] == 'B')
        ktr_strncpy(DefaultFname, "image000", sizeof DefaultFname);
}

enum ProcItem { P_FRGD, P_BKGD, P_BOXMASK, P_FREEZE, P_EDIT };

void proc_tly(int p, const char *value, int item)
{
    bool on = value[0] == 't';
    // In pair mode the first processor's background, freeze and edit settings also hold for the
    // second. The foreground and the box mask stay separate, and a value for processor 2 is not
    // copied back.
    int last = (p == 1 && Pair && (item == P_BKGD || item == P_FREEZE || item == P_EDIT)) ? 2 : p;
    for (int q = p; q <= last; q++) {
        ProcEntry &e = Proc[q - 1];
        switch (item) {
        case P_FRGD:
            ktr_strncpy(e.frgd, on ? "Col" : "FMS", sizeof e.frgd);
            BoxRedraw[q - 1] = 1;
            break;
        case P_BKGD:
            ktr_strncpy(e.bkgd, on ? "Blk" : "Stl", sizeof e.bkgd);
            BoxRedraw[q - 1] = 1;
            break;
        case P_BOXMASK: BoxMask[q - 1] = on; break;
        case P_FREEZE: e.freeze_enable = on; break;
        default: e.edit_enable = on; break;
        }
    }
    // Runs after the loop, when both processors have their new values.
    freeze_shown();
    if (item == P_FREEZE)
        default_base();
}

void anim_record_tly(int p, const char *path, const char *value)
{
    char buf[1024];
    char *f[3];
    if (!split_exact(path, value, buf, sizeof buf, f, 3))
        return;
    long v = 0;
    if (!parse_dec(f[1], &v)) {
        bad_value(path, value, "the second field is no number");
        return;
    }
    // Only a second field of 1 marks the output as recording. Other numbers change nothing here;
    // the "Rec" kind goes away when the next output notification overwrites it.
    if (v != 1)
        return;
    // Processor p is mapped to a channel of the selected pair: Select = 5 and p = 2 give index 5.
    // "Rec" is neither still nor clip, so the box shows "- Record -" in red.
    ktr_strncpy(Out[2 * (Select / 2) + p - 1].kind, "Rec", 4);
    BoxRedraw[p - 1] = 1;
    OutRedraw[Select / 2] = 1;
}

void clip_record_tly(int p, const char *path, const char *value)
{
    char buf[1024];
    char *f[4];
    if (!split_exact(path, value, buf, sizeof buf, f, 4))
        return;
    long v = 0;
    if (!parse_dec(f[2], &v)) {
        bad_value(path, value, "the third field is no number");
        return;
    }
    // Here the third of four fields decides, and the value wanted is 2. In pair mode both channels
    // are marked, whichever processor reported.
    if (v != 2)
        return;
    int base = 2 * (Select / 2);
    if (Pair) {
        ktr_strncpy(Out[base].kind, "Rec", 4);
        ktr_strncpy(Out[base + 1].kind, "Rec", 4);
        redraw_boxes();
    } else {
        ktr_strncpy(Out[base + p - 1].kind, "Rec", 4);
        BoxRedraw[p - 1] = 1;
    }
    OutRedraw[Select / 2] = 1;
}

// How the end of a path is read: WHOLE compares the complete text, CHANNEL takes 1 to 8, PROCESSOR
// 1 or 2, and PAIRNAME one of the FMOutPrm names.
enum Numbered { WHOLE, CHANNEL, PROCESSOR, PAIRNAME };

struct NoteRow {
    const char *prefix;
    int numbered;
    int id;
};

enum NoteId {
    N_OUT, N_OUTTIME, N_RECALL, N_CLIPPAIR, N_REPOSITION, N_LOCK, N_FRGD, N_BKGD, N_BOXMASK, N_FREEZE, N_EDIT,
    N_STILLPAIR, N_SELECT, N_MASKLINK, N_ANIMREC, N_CLIPREC, N_START, N_STOP, N_TRANS, N_PLAY,
};

// In the order the paths are compared; the Clip Transition Type path sits
// between Stop TC and Play.
constexpr NoteRow kNotes[] = {
    {"Frame Mem@Recall@Recall Thumbnail@FM", CHANNEL, N_OUT},
    {"Frame Mem@Clip@Out Time@FM", CHANNEL, N_OUTTIME},
    {"Frame Mem@Clip@Recall@FM", CHANNEL, N_RECALL},
    {"Frame Mem@Clip@Pair@FM", PAIRNAME, N_CLIPPAIR},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM", CHANNEL, N_REPOSITION},
    {"Frame Mem@Reposition/Lock@Lock@Lock@FM", CHANNEL, N_LOCK},
    {"Frame Mem@Edit@Composite@Frgd Color@PROC", PROCESSOR, N_FRGD},
    {"Frame Mem@Edit@Composite@Bkgd Black@PROC", PROCESSOR, N_BKGD},
    {"Frame Mem@Edit@Freeze@Box Mask@PROC", PROCESSOR, N_BOXMASK},
    {"Frame Mem@Edit@Freeze@Freeze Enable@PROC", PROCESSOR, N_FREEZE},
    {"Frame Mem@Edit@Composite@Edit Enable@PROC", PROCESSOR, N_EDIT},
    {"Frame Mem@Recall@Recall Thumbnail@Pair", WHOLE, N_STILLPAIR},
    {"Frame Mem@Recall@Recall Thumbnail@Select", WHOLE, N_SELECT},
    {"Frame Mem@Edit@Freeze@Mask Link", WHOLE, N_MASKLINK},
    {"Frame Mem@Animation@Record@Record@PROC", PROCESSOR, N_ANIMREC},
    {"Frame Mem@Clip@Rec@PROC", PROCESSOR, N_CLIPREC},
    {"Frame Mem@Clip@Start TC@FM", CHANNEL, N_START},
    {"Frame Mem@Clip@Stop TC@FM", CHANNEL, N_STOP},
    {nullptr, WHOLE, N_TRANS},
    {"Frame Mem@Clip@Play@FM", CHANNEL, N_PLAY},
};

// The row a path belongs to and the number after its prefix; -1 when none
// or when the number is refused.
const NoteRow *match(const char *path, int *number)
{
    for (const NoteRow &r : kNotes) {
        // The row without a prefix uses the text decoded at run time, which can't stand in a
        // constant table.
        const char *prefix = r.id == N_TRANS ? ClipTransTypeCmd : r.prefix;
        if (r.id == N_TRANS && !prefix[0])
            continue;
        if (r.numbered == WHOLE) {
            if (!std::strcmp(path, prefix))
                return &r;
            continue;
        }
        if (!starts(path, prefix))
            continue;
        const char *rest = path + std::strlen(prefix);
        if (r.numbered == PAIRNAME) {
            // Starts again before the "FM" of the prefix because the pair names contain it. "Frame
            // Mem@Clip@Pair@FM3&4" gives number 1: pairs are counted from zero, channels and
            // processors from one.
            rest = path + std::strlen("Frame Mem@Clip@Pair@");
            for (int k = 0; k < kPairs; k++)
                if (!std::strcmp(rest, FMOutPrm[k])) {
                    *number = k;
                    return &r;
                }
            Log_Output(3, LOGMOD_FMEM, "FM2: %s: no output pair", path);
            return nullptr;
        }
        long v = 0;
        int high = r.numbered == CHANNEL ? kChannels : 2;
        // The rest must be a plain number, so "FM3x" is refused as well as "FM9". Once a prefix
        // fits, a bad number ends the search and no later row is tried.
        if (!parse_dec(rest, &v) || v < 1 || v > high) {
            Log_Output(3, LOGMOD_FMEM, "FM2: %s: %s number out of range", path,
                       r.numbered == CHANNEL ? "channel" : "processor");
            return nullptr;
        }
        *number = static_cast<int>(v);
        return &r;
    }
    return nullptr;
}

// Finds the row for the path and hands the value to its handler. Paths without a row are dropped
// silently; refused numbers have already been logged by match().
void command(const char *path, const char *value)
{
    int n = 0;
    const NoteRow *r = match(path, &n);
    if (!r)
        return;
    switch (r->id) {
    case N_OUT:
        if (!value[0]) {
            bad_value(path, value, "empty output");
            return;
        }
        out_tly(n, value, 0);
        break;
    case N_OUTTIME: clip_out_time(n, value); break;
    case N_RECALL: clip_recall_tly(n, path, value); break;
    case N_CLIPPAIR: clip_pair_tly(n, value); break;
    case N_REPOSITION: flag_tly(n, value, 0); break;
    case N_LOCK: flag_tly(n, value, 1); break;
    case N_FRGD: proc_tly(n, value, P_FRGD); break;
    case N_BKGD: proc_tly(n, value, P_BKGD); break;
    case N_BOXMASK: proc_tly(n, value, P_BOXMASK); break;
    case N_FREEZE: proc_tly(n, value, P_FREEZE); break;
    case N_EDIT: proc_tly(n, value, P_EDIT); break;
    case N_STILLPAIR: still_pair_tly(value); break;
    case N_SELECT:
        // The Select path and the transition path both name the output pair, and each page range
        // listens to one of them. Below kMenuPages select_tly() itself puts the Select path, so
        // its echo is not taken as a new selection there.
        if (GL_NowPage >= kMenuPages)
            select_tly(value, true);
        break;
    case N_MASKLINK:
        FreezeMaskLink = value[0] == 't' ? 1 : 0;
        freeze_shown();
        break;
    case N_ANIMREC: anim_record_tly(n, path, value); break;
    case N_CLIPREC: clip_record_tly(n, path, value); break;
    case N_START: clip_start_stop(n, value, 0); break;
    case N_STOP: clip_start_stop(n, value, 1); break;
    case N_TRANS:
        if (GL_NowPage < kMenuPages)
            select_tly(value, false);
        break;
    case N_PLAY: clip_play(n, value); break;
    default: break;
    }
}

void model_change(intptr_t index, intptr_t what)
{
    if (word(0)) {
        redraw_boxes();
        redraw_outs();
        clip_redraw_rows(false);
    }
    if (word(4))
        clip_redraw_rows(true);
    // The animation lines follow only changes reported with what equal to 1, while the file areas
    // receive every kind.
    if (word(6) && what == 1)
        ani_model_change(index);
    if (word(5))
        area_model_change(index, what);
}

void tick(int ms)
{
    // The countdowns run before the drawing, so a press that ends in this tick is painted released
    // in the same tick.
    for (int b = 0; b < 2; b++)
        run_down(BoxCount[b], BoxRedraw[b], ms);
    for (int k = 0; k < kPairs; k++)
        run_down(OutCount[k], OutRedraw[k], ms);
    run_down(PairCount, PairRedraw, ms);
    if (word(0)) {
        for (int b = 0; b < 2; b++)
            if (BoxRedraw[b])
                draw_box(b);
        // The output buttons belong to pages from kMenuPages up. On lower pages their flags simply
        // stay set.
        if (GL_NowPage >= kMenuPages)
            for (int k = 0; k < kPairs; k++)
                if (OutRedraw[k])
                    draw_out(k);
        if (word(2) && PairRedraw)
            draw_pair();
    }
    if (word(4))
        clip_tick(ms);
    if (word(5))
        area_tick(ms);
    if (word(6))
        ani_tick(ms);
    if (word(7))
        field_tick(ms);
    folder_tick(ms);
}

// Number of decimal digits of v (v >= 0).
int digits(long v)
{
    int d = 1;
    while (v >= 10) {
        v /= 10;
        d++;
    }
    return d;
}

// Checks the main and sub register names a still would occupy, and on dual link the A and B forms
// of each: "imag001" is taken if any of MimagOO1A, SimagOO1A, MimagOO1B or SimagOO1B exists, with
// zeros for the letters O.
bool name_taken(const char *candidate, bool dual)
{
    char reg[16];
    static const char *const kPlain[] = {"M%s", "S%s"};
    static const char *const kDual[] = {"M%sA", "S%sA", "M%sB", "S%sB"};
    const char *const *forms = dual ? kDual : kPlain;
    int n = dual ? 4 : 2;
    for (int i = 0; i < n; i++) {
        std::snprintf(reg, sizeof reg, forms[i], candidate);
        if (FMCtrl_ExistRegName(reg))
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- shared helpers

bool shows_still(int ch) { return ch >= 0 && ch < kChannels && Out[ch].kind[0] && Out[ch].kind[1] == 'i'; }

// The letters are tested from the left, so a shorter or empty kind stops before the third one. An
// index out of range gives false, which callers such as FM2_GetOutInfo() and draw_box() can rely
// on.
bool shows_clip(int ch)
{
    return ch >= 0 && ch < kChannels && Out[ch].kind[0] && Out[ch].kind[1] && Out[ch].kind[2] == 'p';
}

int area_top() { return word(1) ? 150 : 80; }

void redraw_boxes() { BoxRedraw[0] = BoxRedraw[1] = 1; }

// Accepts an optional minus and digits, nothing else: null, empty text, a lone "-", spaces and a
// plus sign are refused. On failure *value is left untouched.
bool parse_dec(const char *text, long *value)
{
    if (!text)
        return false;
    const char *p = text;
    bool negative = *p == '-';
    if (negative)
        p++;
    if (!*p)
        return false;
    long v = 0;
    for (; *p; p++) {
        if (*p < '0' || *p > '9')
            return false;
        // Tested before the multiplication, so the largest result is 100000000 * 10 + 9 =
        // 1000000009, which fits a 32-bit long.
        if (v > 100000000)
            return false;
        v = v * 10 + (*p - '0');
    }
    *value = negative ? -v : v;
    return true;
}

bool split_exact(const char *what, const char *value, char *buf, int size, char **fields, int n)
{
    // A value that would not fit is refused outright, as a shortened copy could still split into
    // the right number of fields.
    if (static_cast<int>(std::strlen(value)) >= size) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s: value too long", what);
        return false;
    }
    ktr_strncpy(buf, value, static_cast<unsigned>(size));
    // One field more than wanted is asked for, so a surplus shows up as a wrong count instead of
    // going unnoticed. The array limits n to 8. The returned pointers lead into buf, which the
    // caller must keep as long as it uses them.
    char *more[9];
    // An empty value counts as no fields and does not go through the splitter.
    int got = value[0] ? SplitVars(buf, more, n + 1) : 0;
    if (got != n) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s [%s]: %d fields, %d wanted", what, value, got, n);
        return false;
    }
    for (int i = 0; i < n; i++)
        fields[i] = more[i];
    return true;
}

// Gives -1 for a channel out of range or without a name; otherwise the lookup decides.
int out_register(int ch)
{
    if (ch < 0 || ch >= kChannels || !Out[ch].name[0])
        return -1;
    return FMCtrl2_GetRegIndex(Out[ch].name);
}

// Draws a picture cut to the rectangle from x1, y1 to x2, y2, both corners included: 7 to 118 is
// 112 pixels wide. A missing picture or screen draws nothing.
void put_clipped(int x, int y, SDL_Surface *pic, int x1, int y1, int x2, int y2)
{
    if (!pic || !Screen)
        return;
    SDL_Rect keep;
    // The clip rectangle belongs to the whole screen surface, so the previous one is saved and put
    // back for the drawing that follows.
    SDL_GetClipRect(Screen, &keep);
    SDL_Rect r;
    r.x = static_cast<Sint16>(x1);
    r.y = static_cast<Sint16>(y1);
    // Reversed corners give a size of zero instead of a negative number wrapped round by the
    // unsigned type.
    r.w = static_cast<Uint16>(x2 >= x1 ? x2 - x1 + 1 : 0);
    r.h = static_cast<Uint16>(y2 >= y1 ? y2 - y1 + 1 : 0);
    SDL_SetClipRect(Screen, &r);
    TDL_PutS(x, y, pic);
    SDL_SetClipRect(Screen, &keep);
}

} // namespace fm2

using namespace fm2;

// Serves both ends of the object's life: a definition creates it, null destroys it.
int FM2_Create(const void *def, intptr_t)
{
    if (!def)
        return destroy();
    return create(static_cast<const Fmem2Def *>(def));
}

int FM2_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // Unlike ticks and touches, notifications are handled even when the object is not awake,
        // so outputs and pair flags stay current between pages. Both path and value must be
        // present.
        if (ax && bx)
            command(MsgText(ax), MsgText(bx));
        break;
    case MSG_TICK:
        if (Awake)
            tick(static_cast<int>(ax));
        break;
    case MSG_TOUCHDOWN:
        if (Awake)
            touch(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case LMSG_FMCTRLCHANGE:
        if (Awake)
            model_change(ax, bx);
        break;
    case LMSG_KNOBVAR:
        if (Awake && word(6))
            ani_knob(ax, bx);
        break;
    case LMSG_SBSEL:
        // A scroll message goes to each face the page has, without stopping at the first.
        if (!Awake)
            break;
        if (word(5))
            area_scroll(ax, bx, cx);
        if (word(6))
            ani_scroll(ax, cx);
        if (word(7) && File_area_num > 0)
            area_scroll_one(File_area[0], ax, cx);
        break;
    default: break;
    }
    return 0;
}

int FM2_Init() { return 0; }

int FM2_GetSelect() { return Select; }
int FM2_IsPair() { return Pair; }

int FM2_IsFMPair(int channel)
{
    if (channel < 0 || channel >= kChannels)
        return 0;
    // This is the clip pair flag of the channel's own output pair, which can differ from
    // FM2_IsPair(), the mode now in force.
    return ClipPair[channel / 2];
}

int FM2_IsProcDual(int channel)
{
    if (channel < 0 || channel >= kChannels)
        return 0;
    return FMOut_dual[channel / 2];
}

const FMOutEntry *FM2_GetOutFilename(int channel)
{
    // Clips give null as well as empty channels. The pointer leads to the live entry, whose
    // contents change with the next output notification.
    return shows_still(channel) ? &Out[channel] : nullptr;
}

const FMOutInfo *FM2_GetOutInfo(int channel)
{
    if (channel < 0 || channel >= kChannels)
        return nullptr;
    const FMOutEntry &o = Out[channel];
    // Cleared first, so fields a branch doesn't set read as zero: the still branch leaves extended
    // and ancillary alone.
    OutInfo = {};
    if (shows_clip(channel)) {
        int k = FMCtrl_GetClipIdx(o.name);
        // A clip that is no longer in the model gives null, though the channel still shows its
        // name.
        if (k < 0)
            return nullptr;
        ktr_strncpy(OutInfo.name, o.name, sizeof OutInfo.name);
        OutInfo.pair = FMCtrl_IsClipPair(k);
        OutInfo.clip = 1;
        int n = FMCtrl_GetClipFrameNum(k, o.name[0] == 'S' ? 1 : 0);
        // Rounds up as out_tly() does, so 7 frames are reported as 4 when frames are skipped.
        OutInfo.frames = isClipSkip() ? (n + 1) / 2 : n;
        OutInfo.start = ClipStatus[channel].start;
        OutInfo.stop = ClipStatus[channel].stop;
        OutInfo.extended = FMCtrl_IsClipExtended(k);
        OutInfo.ancillary = FMCtrl_GetClipAncillary(k);
        OutInfo.play = ClipStatus[channel].play;
        OutInfo.lock = o.lock;
        return &OutInfo;
    }
    if (shows_still(channel)) {
        int k = FMCtrl_GetStillIdx(o.name);
        if (k < 0)
            return nullptr;
        ktr_strncpy(OutInfo.name, o.name, sizeof OutInfo.name);
        OutInfo.pair = FMCtrl_IsStillPair(k);
        OutInfo.clip = 0;
        OutInfo.frames = 1;
        OutInfo.start = -1;
        OutInfo.stop = -1;
        OutInfo.play = 0;
        OutInfo.lock = o.lock;
        return &OutInfo;
    }
    return nullptr;
}

int FM2_ClearOutSelect()
{
    // Without a name out_register() gives -1, and the kind "Blk" makes the boxes show black. The
    // lock and reposition flags are kept.
    for (FMOutEntry &o : Out) {
        o.name[0] = 0;
        ktr_strncpy(o.kind, "Blk", sizeof o.kind);
    }
    redraw_boxes();
    for (int &r : OutRedraw)
        r = 1;
    return 0;
}

int FM2_PairBtDisable(int flag)
{
    PairDisable = flag ? 1 : 0;
    PairRedraw = 1;
    // Disabling also clears the pair mode and all the clip pair flags. Enabling restores none of
    // them; they stay 0 until notifications set them again.
    if (flag) {
        Pair = 0;
        for (int &c : ClipPair)
            c = 0;
    }
    redraw_boxes();
    for (int &r : OutRedraw)
        r = 1;
    return 0;
}

int FM2_IsPlay()
{
    for (int ch = 0; ch < kChannels; ch++)
        if (shows_clip(ch) && ClipStatus[ch].play == 1)
            return 1;
    return 0;
}

// Counts up from the trailing number of DefaultFname until name_taken() finds no register with
// that name. DefaultFname itself is not changed, so repeated calls give the same name until it is
// used.
const char *FM2_GetDefaultFname()
{
    bool dual = isDualProc_DualLink() || isSingleProc_DualLink();
    // On dual link the register name gets an A or B at the end, so the still name has to be one
    // character shorter. The start-up base loses a letter for the same reason.
    int limit = dual ? 7 : 8;
    char base[12];
    ktr_strncpy(base, DefaultFname, sizeof base);
    if (dual && !std::strcmp(base, "image000"))
        ktr_strncpy(base, "imag000", sizeof base);
    int len = static_cast<int>(std::strlen(base));
    int stem_len = len;
    // Splits off the trailing digits: "image000" gives the stem "image", width 3 and value 0, so
    // the first candidate is "image001". A name without digits has width 0 and gets its first
    // digit from the loop.
    while (stem_len > 0 && base[stem_len - 1] >= '0' && base[stem_len - 1] <= '9')
        stem_len--;
    int w = len - stem_len;
    // Only the last eight (seven) digits of a longer run count.
    if (w > limit)
        w = limit;
    long v = 0;
    for (int i = len - w; i < len; i++)
        v = v * 10 + (base[i] - '0');
    for (long tries = 0; tries <= 100000000L; tries++) {
        // After 99999999 the count starts again at 0, so lower free numbers are found too. The
        // limit on tries ends the search if everything is taken.
        v = v + 1 > 99999999L ? 0 : v + 1;
        int d = digits(v);
        if (d > w)
            w = d;
        if (w > limit)
            w = limit;
        // A growing number takes room from the stem: "image999" goes on to 1000, the width becomes
        // 4, and four letters remain, giving "imag1000".
        int keep = stem_len < limit - w ? stem_len : limit - w;
        char candidate[32];
        std::snprintf(candidate, sizeof candidate, "%.*s%0*ld", keep, base, w, v);
        if (!name_taken(candidate, dual)) {
            ktr_strncpy(DefaultBuf, candidate, sizeof DefaultBuf);
            return DefaultBuf;
        }
    }
    // Reached when no free name was found; the base is returned although it may exist already.
    ktr_strncpy(DefaultBuf, base, sizeof DefaultBuf);
    return DefaultBuf;
}

// Unlike destroy(), this does not call subscriptions("remove", ...), and it also forgets what
// outlives a page: the selection, the pair flags, the outputs and the default name.
void FM2_Reset()
{
    FM2_DestoryFileAreaALL();
    FM2_DestoryFolderAreaALL();
    FM2_AnimationDestoryData();
    area_reset();
    ani_reset();
    clip_reset();
    Fmem2 = {};
    Awake = 0;
    Select = Pair = StillPair = PairDisable = 0;
    for (int k = 0; k < kPairs; k++)
        ClipPair[k] = FMOut_dual[k] = OutRedraw[k] = OutCount[k] = 0;
    for (FMOutEntry &o : Out)
        o = {};
    for (ClipStatusEntry &c : ClipStatus)
        c = kNoClip;
    for (ProcEntry &p : Proc)
        p = {};
    FreezeMaskLink = 0;
    BoxMask[0] = BoxMask[1] = 0;
    BoxRedraw[0] = BoxRedraw[1] = BoxCount[0] = BoxCount[1] = 0;
    PairRedraw = PairCount = 0;
    ClipTransTypeCmd[0] = 0;
    TransAdded[0] = 0;
    ktr_strncpy(DefaultFname, "image000", sizeof DefaultFname);
    DefaultBuf[0] = 0;
    OutInfo = {};
}
