// The Clip Play page (2522.0): transport, start and stop points and loop of
// the clip a frame-memory channel outputs, two knobs on the current frame of
// the channel pair, and Trim, which deletes the clip's frames outside the
// points and recalls the shortened clip on every channel that shows it.
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcfm2 {

// Runs the transport, point, loop and trim controls of a clip. Messages enter through
// clip_play_proc: buttons become network commands for the selected channel, its pair or both
// processors, and loop tallies come back to update LoopEnable and the lamp. Select and Proc name
// the current channel and have to be set by take_channel before the lamp, the knob names or a
// command are worked out. Trim first checks a fresh snapshot of the eight outputs and asks the
// operator; after a yes it checks again, sends the deletions and then recalls the clip.
int LoopEnable[8];
// A snapshot of the eight outputs, as old as the last refresh_play_status. A clip's name is its
// letter followed by the clip name without frame digits, which is why comparisons often start at
// name + 1.
PlayStatusEntry FMPlayStatus[8];
// One line per side of a pair, indexed by channel parity. Both are cleared before a check so that
// no line of an earlier trim shows up in the question.
char Trim_Caption[2][16];

namespace {

const char FMOutCaption[8][4] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};

// The channels one trim has recalled so far.
unsigned Recalled = 0;

// The same text matches incoming tallies and, by its length, finds the channel digit, so it has to
// agree with the paths that clip_play_create adds.
constexpr char kLoopPrefix[] = "Frame Mem@Clip@Loop@FM";

// The channel whose loop state the Loop button shows: the pair's first
// channel in pair mode, else the selected one.
int shown_channel() { return FM2_IsPair() ? (Select & 0xfe) : Select; }

void loop_lamp()
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Clip@Loop#%s", LoopEnable[shown_channel()] ? "true" : "false");
    SendDummyTally(line);
}

void name_knobs()
{
    // The knobs cover the whole pair whichever side is selected: channel index 5 gives e = 4 and
    // the names FM5 and FM6.
    int e = Select & 0xfe;
    NB_SetCaption(1, FMOutCaption[e]);
    NB_SetCaption(2, FMOutCaption[e + 1]);
}

void take_channel()
{
    int s = FM2_GetSelect();
    // Select indexes arrays of eight, so anything outside 0 to 7 falls back to the first channel.
    // Proc is then the side within the pair.
    Select = s >= 0 && s <= 7 ? s : 0;
    Proc = Select & 1;
}

// One transport or point command to the selected channel by mode: the
// pair through its odd channel with flag 1, both channels of a dual
// processor pair, else the selected channel.
void send_to_channel(const char *path, int value)
{
    // e is the even index of the pair, so with FM4 selected (k = 3) e is 2 and a pair command goes
    // to FM3.
    int k = Select, e = k & 0xfe;
    if (FM2_IsPair()) {
        Net_SendCommandFormat("put %s@FM%d#1,%d", path, e + 1, value);
    } else if (FM2_IsProcDual(k)) {
        Net_SendCommandFormat("put %s@FM%d#0,%d", path, e + 1, value);
        Net_SendCommandFormat("put %s@FM%d#0,%d", path, e + 2, value);
    } else {
        Net_SendCommandFormat("put %s@FM%d#0,%d", path, k + 1, value);
    }
}

// Play and Stop name both channels of a dual processor pair in one line.
void send_play(int value)
{
    int k = Select, e = k & 0xfe;
    if (!FM2_IsPair() && FM2_IsProcDual(k))
        Net_SendCommandFormat("put Frame Mem@Clip@Play@FM%d&%d#0,%d", e + 1, e + 2, value);
    else
        send_to_channel("Frame Mem@Clip@Play", value);
}

void loop_button()
{
    int k = Select, e = k & 0xfe;
    if (FM2_IsPair()) {
        LoopEnable[e] = LoopEnable[e] ? 0 : 1;
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#1,%d", e + 1, LoopEnable[e]);
    } else if (FM2_IsProcDual(k)) {
        // The new state comes from the selected channel and is given to both, so two channels that
        // differed agree after one press.
        int v = LoopEnable[k] ? 0 : 1;
        LoopEnable[e] = LoopEnable[e + 1] = v;
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", e + 1, v);
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", e + 2, v);
    } else {
        LoopEnable[k] = LoopEnable[k] ? 0 : 1;
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", k + 1, LoopEnable[k]);
    }
}

int loop_tally(const char *path, const char *value)
{
    const char *rest = path + sizeof kLoopPrefix - 1;
    // A single digit has to end the path; "FM12" is refused rather than taken as FM1.
    if (rest[0] < '1' || rest[0] > '8' || rest[1]) {
        Log_Output(3, LOGMOD_FMEM, "Loop: %s names no channel FM1-FM8", path);
        return -1;
    }
    int n = rest[0] - '0';
    char buf[64];
    if (std::strlen(value) >= sizeof buf) {
        Log_Output(3, LOGMOD_FMEM, "Loop: FM%d: value too long", n);
        return -1;
    }
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    if (SplitVars(buf, f, 3) != 2) {
        Log_Output(3, LOGMOD_FMEM, "Loop: FM%d [%s]: 2 fields wanted", n, value);
        return -1;
    }
    char *end = nullptr;
    long state = std::strtol(f[1], &end, 10);
    // The empty field needs its own test, since strtol would return 0 for it with nothing left
    // over; "1x" fails on the rest.
    if (!f[1][0] || *end || state < 0 || state > 1) {
        Log_Output(3, LOGMOD_FMEM, "Loop: FM%d [%s]: the loop state is not 0 or 1", n, value);
        return -1;
    }
    LoopEnable[n - 1] = static_cast<int>(state);
    // The state of a pair's second channel is stored but leaves the lamp alone, because the lamp
    // follows the first.
    if (n - 1 == shown_channel())
        loop_lamp();
    return 0;
}

} // namespace

// ---- trim

void refresh_play_status()
{
    // Every entry is cleared before it is filled, so a channel without an output, or whose clip
    // name cannot be divided, ends up empty and matches no clip.
    for (int ch = 0; ch < 8; ch++) {
        PlayStatusEntry &p = FMPlayStatus[ch];
        p = {};
        const FMOutInfo *info = FM2_GetOutInfo(ch);
        if (!info || !info->name[0])
            continue;
        char name[13];
        ktr_strncpy(name, info->name, sizeof name);
        // A still keeps its letter and four more characters. For a clip the length follows the
        // divided name: if that is "AB", n is 3 and the entry holds the letter and "AB".
        size_t n = 5;
        if (info->clip) {
            char clip[13];
            if (FMCtrl_DivClipName(name, clip, nullptr, sizeof clip, 0) != 0)
                continue;
            n = std::strlen(clip) + 1;
        }
        if (n > sizeof p.name - 1)
            n = sizeof p.name - 1;
        std::memcpy(p.name, name, n);
        p.name[n] = 0;
        p.clip = info->clip ? 1 : 0;
        p.play = info->play == 1 ? 1 : 0;
        p.lock = info->lock ? 1 : 0;
    }
}

int clip_trim_invalid(int ch)
{
    const FMOutInfo *info = FM2_GetOutInfo(ch);
    if (!info || !info->clip)
        return -1;
    // A point of -1 is unset, and one point alone is enough. With 100 frames, 10 and 60 give 50
    // and are valid; 0 and 99 give 99, which leaves nothing to cut, and a stop before the start
    // gives a negative length. A channel without a clip returns -1, which callers keep apart from
    // 1.
    int s = info->start, t = info->stop, frames = info->frames;
    int length;
    if (s == -1 && t == -1)
        length = -1;
    else if (s == -1)
        length = t;
    else if (t == -1)
        length = s;
    else
        length = t - s;
    return (length <= 0 || length >= frames - 1) ? 1 : 0;
}

namespace {

// Whether any channel that shows a clip of the same name plays (whole
// name after the letter) or is locked (first 4 characters after it).
int same_clip_status(int ch, bool lock)
{
    // Callers rely on this refresh too: after a play or lock test they read FMPlayStatus as
    // current.
    refresh_play_status();
    const PlayStatusEntry &own = FMPlayStatus[ch];
    if (!own.clip)
        return 0;
    for (const PlayStatusEntry &p : FMPlayStatus) {
        if (!p.clip)
            continue;
        // Skipping the letter makes the main and sub halves of a clip count as one, so a channel
        // playing "SAB" blocks the trim of "MAB".
        bool same = lock ? !std::strncmp(p.name + 1, own.name + 1, 4) : !std::strcmp(p.name + 1, own.name + 1);
        if (same && (lock ? p.lock : p.play))
            return 1;
    }
    return 0;
}

} // namespace

int clip_trim_play_status(int ch) { return ch >= 0 && ch < 8 ? same_clip_status(ch, false) : 0; }
int clip_trim_lock_status(int ch) { return ch >= 0 && ch < 8 ? same_clip_status(ch, true) : 0; }

namespace {

void set_caption(int ch)
{
    char *c = Trim_Caption[ch % 2];
    if (clip_trim_invalid(ch) != 0) {
        std::snprintf(c, sizeof Trim_Caption[0], "\n");
        return;
    }
    const PlayStatusEntry &p = FMPlayStatus[ch];
    std::snprintf(c, sizeof Trim_Caption[0], p.name[0] == 'S' ? "FM%d : %s(S)\n" : "FM%d : %s\n", ch + 1,
                  p.name + 1);
}

// What trimming one channel gives: -999 no clip, -1 invalid points, -2
// playing, -3 locked, else 0 with that channel's caption alone.
int channel_result(int ch)
{
    int invalid = clip_trim_invalid(ch);
    if (invalid < 0)
        return -999;
    if (invalid)
        return -1;
    if (clip_trim_play_status(ch))
        return -2;
    if (clip_trim_lock_status(ch))
        return -3;
    Trim_Caption[0][0] = Trim_Caption[1][0] = 0;
    set_caption(ch);
    return 0;
}

bool busy(int ch) { return clip_trim_play_status(ch) || clip_trim_lock_status(ch); }

// Pair or dual processor mode with different outputs on the two channels.
bool two_clips()
{
    int e = Select & 0xfe;
    if (!FM2_IsPair() && !FM2_IsProcDual(Select))
        return false;
    refresh_play_status();
    // The letter counts here, so "MAB" beside "SAB" are two clips to trim, while two channels with
    // the same name are handled as one.
    return std::strcmp(FMPlayStatus[e].name, FMPlayStatus[e + 1].name) != 0;
}

// One channel of the pair trims (`valid`), the other's points are unset or
// invalid: when the other is the processor shown and has a clip, its own
// playing or lock decides, and a busy partner makes the points invalid.
int one_sided(int valid, int other, int other_invalid)
{
    int r = channel_result(valid);
    // Example: FM1 is selected with no points set, and FM2 has valid points but plays.
    // channel_result gives -2 for FM2, and this turns it into -1, so the message is about the
    // points of the channel shown.
    if (Proc == (other & 1) && other_invalid == 1) {
        if (clip_trim_play_status(other))
            r = -2;
        else if (clip_trim_lock_status(other))
            r = -3;
        else if (busy(valid))
            r = -1;
    }
    return r;
}

int pair_result()
{
    int e = Select & 0xfe;
    int b = clip_trim_invalid(e), d = clip_trim_invalid(e + 1);
    if (b == 1 && d == 1)
        return -1;
    if (b == -1 || (b == 1 && d == 0))
        return one_sided(e + 1, e, b);
    if (d == -1 || (b == 0 && d == 1))
        return one_sided(e, e + 1, d);
    // Only the case with valid points on both sides gets here. A busy partner does not stop the
    // trim: its caption is left out, and trimmable refuses it later.
    int own = Proc == 0 ? e : e + 1, other = Proc == 0 ? e + 1 : e;
    if (clip_trim_play_status(own))
        return -2;
    if (clip_trim_lock_status(own))
        return -3;
    Trim_Caption[0][0] = Trim_Caption[1][0] = 0;
    set_caption(own);
    if (!busy(other))
        set_caption(other);
    return 0;
}

void trim_yes(intptr_t) { clip_trim_sel_core(); }

} // namespace

int clip_trim_sel()
{
    Trim_Caption[0][0] = Trim_Caption[1][0] = 0;
    refresh_play_status();
    int r = two_clips() ? pair_result() : channel_result(Select);
    refresh_play_status();
    // The selected channel's own state has the last word: if it plays or is locked, that replaces
    // any earlier result, invalid points included.
    if (FMPlayStatus[Select].play)
        r = -2;
    else if (FMPlayStatus[Select].lock)
        r = -3;
    if (r == 0) {
        // Static storage keeps the text alive after this function returns, while the question is
        // still open. The trim itself starts only when trim_yes is called.
        static char text[256];
        std::snprintf(text, sizeof text,
                      "This operation will cause the data to be\ndeleted.\n\n%s%s\nAre you sure you want to trim the "
                      "clip?",
                      Trim_Caption[0], Trim_Caption[1]);
        RefreshScreen();
        CreateWindow(5, "Frame Memory Trim", 1, text, WinOkFn{trim_yes}, 0);
        return 0;
    }
    const char *why = r == -1   ? "The Start TC or Stop TC is not properly set."
                      : r == -2 ? "This file is using for playback."
                      : r == -3 ? "This file is locked."
                                : nullptr;
    if (!why) {
        // The result -999 has no message for the operator, so it is logged without a window.
        Log_Output(3, LOGMOD_FMEM, "Trim: FM%d outputs no clip", Select + 1);
        return r;
    }
    Log_Output(3, LOGMOD_FMEM, "Trim: FM%d: %s", Select + 1, why);
    RefreshScreen();
    CreateWindow(4, "Trim", 2, why, nullptr, 0);
    return r;
}

namespace {

bool frame_of_clip(const char *still, const char *clip, size_t len)
{
    // The exact length keeps longer clip names out: for "AB" the still "AB0012" matches, "ABC0012"
    // is too long, and "ABC012" fails the digit test.
    if (std::strncmp(still, clip, len) != 0 || std::strlen(still) != len + 4)
        return false;
    for (size_t i = len; i < len + 4; i++)
        if (still[i] < '0' || still[i] > '9')
            return false;
    return true;
}

// The points, playing and locked tests every trim step repeats, with the
// clip's name checked: the channel's clip name, null when it may not be
// trimmed.
const char *trimmable(int ch)
{
    // These tests run again because outputs may have changed while the question was open. The last
    // one also refreshes the table that the name is read from.
    if (ch < 0 || ch > 7 || clip_trim_invalid(ch) != 0 || clip_trim_play_status(ch) || clip_trim_lock_status(ch))
        return nullptr;
    const char *name = FMPlayStatus[ch].name;
    size_t len = std::strlen(name + 1);
    if (len < 1 || len > 4) {
        Log_Output(3, LOGMOD_FMEM, "Trim: FM%d: clip name \"%s\" is not 1 to 4 characters", ch + 1, name + 1);
        return nullptr;
    }
    // This points into FMPlayStatus, which the next refresh rewrites, so callers copy the name.
    return name;
}

} // namespace

int clip_trim_send_delcmd(int ch)
{
    const char *name = trimmable(ch);
    if (!name)
        return -1;
    char letter = name[0];
    char clip[8];
    ktr_strncpy(clip, name + 1, sizeof clip);
    size_t len = std::strlen(clip);
    const FMOutInfo *info = FM2_GetOutInfo(ch);
    int frames = info->frames, s = info->start, t = info->stop;
    // Both limits count from the clip's last frame. With 100 frames, start 10 and stop 60, after
    // is 40 and before is 90: counts 1 to 39 and 91 to 100 go, and 40 to 90 stay, which are frames
    // 60 down to 10 with both points kept.
    int after = t == -1 ? 0 : frames - t;
    int before = s == -1 ? frames : frames - s;
    int k = FMCtrl_IsExistClip(clip);
    // An unknown clip gives 0 registers, so the loop below ends at once and nothing is deleted.
    int regs = k >= 0 ? FMCtrl_GetClipFrameNum(k, letter == 'S' ? 1 : 0) : 0;
    if (isClipSkip()) {
        // Here one frame of the points spans two registers, and the last frame has only one when
        // their number is odd. In the example above, 200 registers give the limits 79 and 180, and
        // 199 give 78 and 179; both keep registers 20 to 121, counted from 0.
        if (regs % 2) {
            after = 2 * after - 2;
            before = 2 * before - 1;
        } else {
            after = 2 * after - 1;
            before = 2 * before;
        }
    }
    int j = 0;
    for (int i = FMCtrl_GetStillNum() - 1; i >= 0 && j < regs; i--) {
        const char *still = FMCtrl_GetStillName(i);
        if (!still || !frame_of_clip(still, clip, len))
            continue;
        // Still names carry no letter here, so the two halves can hold equal names. The filter has
        // to come before j++, or the other half's stills would shift the count.
        if (letter == 'S' ? !FMCtrl_IsStillSub(i) : !FMCtrl_IsStillMain(i))
            continue;
        j++;
        if (j < after || j > before) {
            Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%c%s", letter, still);
            Net_SendCommand("QX2WAIT#1");
        }
    }
    return 0;
}

int clip_trim_send_recallcmd(int ch)
{
    const char *name = trimmable(ch);
    if (!name)
        return -1;
    char own[8];
    ktr_strncpy(own, name, sizeof own);
    for (int i = 0; i < 8; i++) {
        const PlayStatusEntry &p = FMPlayStatus[i];
        // The main and sub halves of one clip on a pair are trimmed on
        // behalf of both channels; each channel is recalled once.
        if (!p.clip || (Recalled & (1u << i)))
            continue;
        // Trimming "MAB" recalls only channels that show "MAB"; trimming "SAB" recalls those with
        // "MAB" as well.
        bool same = own[0] == 'M' ? !std::strcmp(p.name, own) : !std::strcmp(p.name + 1, own + 1);
        if (!same)
            continue;
        Recalled |= 1u << i;
        // One command with flag 1 serves both channels of a pair, so the partner is marked and
        // stepped over: a match on FM1 sets bits 0 and 1, and the loop goes on at FM3.
        if (FM2_IsFMPair(i)) {
            Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#1,%s", i + 1, p.name);
            if (i < 7)
                Recalled |= 1u << (i + 1);
            i++;
        } else {
            Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#0,%s", i + 1, p.name);
        }
    }
    return 0;
}

int clip_trim_sel_core()
{
    int e = Select & 0xfe;
    // The marks span both recall calls below but only one trim; left over from an earlier one,
    // they would keep channels from being recalled.
    Recalled = 0;
    if (two_clips()) {
        // Both deletions are sent before the first recall, so a recall that covers both channels
        // follows the cuts to either half. A side that trimmable refuses is skipped without
        // stopping the other.
        clip_trim_send_delcmd(e);
        clip_trim_send_delcmd(e + 1);
        clip_trim_send_recallcmd(e);
        clip_trim_send_recallcmd(e + 1);
    } else {
        clip_trim_send_delcmd(Select);
        clip_trim_send_recallcmd(Select);
    }
    return 0;
}

namespace {

void button_selected(const char *path)
{
    static const struct {
        const char *button;
        const char *path;
        int value;
    } kPoints[] = {
        {"LOCAL@Clip@Start TC@Set", "Frame Mem@Clip@Start TC", 6},
        {"LOCAL@Clip@Start TC@Clear", "Frame Mem@Clip@Start TC", 0},
        {"LOCAL@Clip@Stop TC@Set", "Frame Mem@Clip@Stop TC", 6},
        {"LOCAL@Clip@Stop TC@Clear", "Frame Mem@Clip@Stop TC", 0},
        {"LOCAL@Clip@Cue Up", "Frame Mem@Clip@Out Time", 2},
        {"LOCAL@Clip@Rewind", "Frame Mem@Clip@Out Time", 0},
        {"LOCAL@Clip@FF", "Frame Mem@Clip@Out Time", 1},
    };
    for (const auto &p : kPoints)
        if (!std::strcmp(path, p.button)) {
            // The table is searched first and a match ends the handling; a path found neither here
            // nor below does nothing.
            send_to_channel(p.path, p.value);
            return;
        }
    if (!std::strcmp(path, "LOCAL@Clip@Play"))
        send_play(1);
    else if (!std::strcmp(path, "LOCAL@Clip@Stop"))
        send_play(0);
    else if (!std::strcmp(path, "LOCAL@Clip@Loop"))
        loop_button();
    else if (!std::strcmp(path, "LOCAL@Clip@Trim"))
        clip_trim_sel();
}

int clip_play_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && !std::strncmp(MsgText(ax), kLoopPrefix, sizeof kLoopPrefix - 1))
            loop_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_selected(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        // Knobs count from 1 and the sides of the pair from 0.
        if (ax == 1 || ax == 2)
            FM2_ClipCurrentSet(static_cast<int>(ax) - 1, static_cast<int>(bx));
        break;
    case LMSG_FMSELCHANGE:
        // The channel has to be taken first, since the knob names and the lamp are both derived
        // from Select.
        take_channel();
        name_knobs();
        loop_lamp();
        break;
    case LMSG_FMPAIRCHANGE: loop_lamp(); break;
    default: break;
    }
    return 0;
}

int clip_play_create(int on)
{
    if (!on) {
        // Leaving the page removes the eight loop paths that opening it added; the two loops have
        // to stay in step.
        for (int n = 1; n <= 8; n++)
            Net_SendCommandFormat("remove Frame Mem@Clip@Loop@FM%d", n);
        return 1;
    }
    for (int n = 1; n <= 8; n++)
        Net_SendCommandFormat("add Frame Mem@Clip@Loop@FM%d", n);
    take_channel();
    // LoopEnable is not cleared on opening, so the lamp starts from the last known state until a
    // tally changes it.
    loop_lamp();
    for (PlayStatusEntry &p : FMPlayStatus)
        p = {};
    name_knobs();
    return 0;
}

} // namespace

void reset_clip_play()
{
    // Recalled needs no reset here because clip_trim_sel_core clears it at the start of each trim.
    for (int &l : LoopEnable)
        l = 0;
    for (PlayStatusEntry &p : FMPlayStatus)
        p = {};
    Trim_Caption[0][0] = Trim_Caption[1][0] = 0;
}

} // namespace pcfm2

const PageProcDef pc_fmem2_clip_play = {pcfm2::clip_play_proc, pcfm2::clip_play_create};
