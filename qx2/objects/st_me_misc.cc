// Status boxes of the M/E miscellaneous pages: the bank's transition type
// and rate, its video-processed buses, the key order now and after the
// next transition, and which keys each programme output carries.
#include "qx2/objects/st_me_misc.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/st_me_wipe.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Draws five status boxes from value texts that the table below binds to them by index, painting
// through the ops() function table. Each draw first gets a working box from st_last_known, using
// its own Memo, and returns -1 if there is none. It then draws the frame and the content and ends
// in finish(). Key assignments take a detour: the text is first merged into the shared
// st_val_data_backup table, and the current bank's four rows are drawn from there. The parsing and
// formatting helpers keep no state of their own.
#define TRANS_TYPE "~1@Misc@Transition@Transition Type@"

// The order of the paths is a contract with the draws, which read value[] by index. For the
// transition box, 0-5 are the type flags, 6-11 the rates in the same type order, 12 and 13 the
// wipe patterns, 14 the rate display and 15 the clip type. The entry with -1 ends the table.
const StatusDef st_me_misc[] = {
    {1, 100, 75, 199, 164, st_drw_me_misc_transition,
     {TRANS_TYPE "Mix", TRANS_TYPE "Nam", TRANS_TYPE "Super Mix", TRANS_TYPE "Preset Color Mix", TRANS_TYPE "Wipe",
      TRANS_TYPE "VQE Wipe", TRANS_TYPE "Mix@Transition Rate", TRANS_TYPE "Nam@Transition Rate",
      TRANS_TYPE "Super Mix@Transition Rate", TRANS_TYPE "Preset Color Mix@Transition Rate",
      TRANS_TYPE "Wipe@Transition Rate", TRANS_TYPE "VQE Wipe@Transition Rate", "~1@Wipe@Main Pattern@Pattern",
      "~1@VQE Wipe@Pattern Select@Pattern", "Engineering Setup@Panel@Operation@Trans Rate Display",
      "~1@Misc@Transition@Clip Transition Type"},
     0x11710000},
    {1, 200, 75, 299, 164, st_drw_me_misc_video_proc,
     {"~1@Misc@Video Process@Bkgd-A@Video Process", "~1@Misc@Video Process@Bkgd-B@Video Process",
      "~1@Misc@Video Process@Utility1@Video Process", "~1@Misc@Video Process@Utility2@Video Process",
      "~1@Misc@Video Process@Utility3@Video Process"},
     0x11720000},
    {1, 300, 75, 399, 164, st_drw_me_misc_key_priority, {"~1@Misc@Key Priority"}, 0x11730000},
    {1, 400, 75, 499, 164, st_drw_me_misc_next_key_priority, {"~1@Misc@Next Key Priority"}, 0x11740000},
    {130, 500, 75, 599, 164, st_drw_me_misc_key_assign, {"Engineering Setup@Switcher@Config@PGM Config@List"},
     0x11750000},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

// Copies the first entry of the table above, so it must stay below that table and the transition
// box must stay first in it.
const StatusDef st_me_misc_sub[] = {
    st_me_misc[0],
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

#undef TRANS_TYPE

namespace {

// What st_last_known keeps for one draw between calls. Sharing a Memo between two draws would mix
// up their values.
struct Memo {
    StatusBox copy;
    int valid;
};
Memo Transition, VideoProc, KeyPriority, NextKeyPriority, KeyAssign;

// The order matches the type flags 0-5; types below 4 are drawn as text, 4 and 5 as a pattern
// picture.
const char *const TypeNames[6] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix", "Wipe", "VQE Wipe"};
const char *const Digits[4] = {"1", "2", "3", "4"};
const char *const KeyNames[4] = {"Key1", "Key2", "Key3", "Key4"};

const StMeDrawOps &ops() { return *st_me_draw_ops; }
bool is(const char *value, const char *word) { return !std::strcmp(value, word); }
// The mask drops the bank digit and the low 16 bits, so 0x11710000 and 0x12710000 both compare as
// 0x10710000. The area passed in must have those bits clear.
int page_is(uint32_t area) { return (GL_NowPage & 0xF0FF0000) == area ? 1 : 0; }

// The veil has to go on after the content and before the update, so a draw calls this last.
int finish(StatusBox *b)
{
    if (gryen)
        ops().veil(b, bgcen);
    ops().update(b);
    return 0;
}

// The frame-memory clip transition: an outline with the clip's name and
// "Clip".
void clip(StatusBox *b)
{
    static const char *const Names[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
    int f = s_font ? 1 : 3, x = b->x1, y = b->y1;
    ops().rect(x + 26, y + 26, x + 73, y + 61, 0xFFFFFF);
    // The name must match exactly; with another "FM" text only "Clip" is drawn. The two text areas
    // are 11 pixels apart, which puts the name above the word.
    for (const char *n : Names)
        if (is(b->value[15], n))
            ops().text_centred(x + 26, y + 23, x + 73, y + 58, n, f, 0xFFFFFF);
    ops().text_centred(x + 26, y + 34, x + 73, y + 69, "Clip", f, 0xFFFFFF);
}

// Shared by the present and the next key order. A text that does not parse returns -1 after the
// frame is drawn, without reaching finish().
int priority(StatusBox *b, int highlight, const char *caption, const char *who)
{
    ops().frame(b, highlight, caption);
    int pos[4];
    if (st_me_priority_parse(b->value[0], pos) != 0) {
        Log_Output(3, LOGMOD_ST, "%s: priority [%.32s] is not four fields\n", who, b->value[0]);
        return -1;
    }
    StatusLines l{};
    l.count = 4;
    l.bg = highlight;
    for (int i = 0; i < 4; i++)
        l.label[i] = Digits[i];
    // Turns "position of each key" into "key at each position": fields 2, 1, 4, 3 give the rows
    // Key2, Key1, Key4, Key3. Position 0 is skipped and leaves its row without a value; if two
    // keys name one position, the later key wins.
    for (int j = 0; j < 4; j++)
        if (pos[j] >= 1 && pos[j] <= 4)
            l.value[pos[j] - 1] = KeyNames[j];
    ops().pairs(b, &l);
    return finish(b);
}

// Zero-based bank from the top byte of the page number; 0x11 and anything not listed give 0.
int bank_index()
{
    switch (GL_NowPage >> 24) {
    case 0x12: return 1;
    case 0x13: return 2;
    case 0x14: return 3;
    default: return 0;
    }
}

} // namespace

int st_me_rate_text(char *out, int size, const char *pattern, const char *rate, int timecode, int frame_rate)
{
    if (!out || size < 1)
        return -1;
    const char *r = rate ? rate : "";
    char body[24];
    int f;
    // Timecode needs a rate that reads as a non-negative number; otherwise the text itself is
    // shown, padded to three characters and cut at eight. At 30 frames a second, 45 gives [01:15].
    // A frame rate of zero or less counts as 30, which also avoids dividing by zero.
    if (timecode && st_me_read_decimal(r, &f) == 0 && f >= 0) {
        int fr = frame_rate > 0 ? frame_rate : 30;
        std::snprintf(body, sizeof body, "[%02d:%02d]", f / fr, f % fr);
    } else {
        std::snprintf(body, sizeof body, "[%3.8s]", r);
    }
    // The text is clipped to the caller's room.
    int n = pattern ? std::snprintf(out, static_cast<size_t>(size), "%.8s %s", pattern, body)
                    : std::snprintf(out, static_cast<size_t>(size), "%s", body);
    if (n < 0)
        out[0] = 0;
    return 0;
}

int st_me_priority_parse(const char *value, int pos[4])
{
    // Works on a copy of at most 32 characters, since SplitVars gets a writable buffer. Asking for
    // up to five fields lets a longer list fail the test for four.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%.32s", value ? value : "");
    char *f[5];
    if (SplitVars(buf, f, 5) != 4)
        return -1;
    for (int j = 0; j < 4; j++) {
        int n;
        // A field that is no number or lies outside 1-4 becomes 0, which callers treat as "no
        // position"; the parse still succeeds.
        pos[j] = st_me_read_decimal(f[j], &n) == 0 && n >= 1 && n <= 4 ? n : 0;
    }
    return 0;
}

// The first flag reading "true" wins. Null flags are skipped, type may be null, and with no flag
// set the result is null and *type is untouched.
const char *st_me_transition_type(const char *const flags[6], int *type)
{
    for (int i = 0; i < 6; i++)
        if (flags[i] && is(flags[i], "true")) {
            if (type)
                *type = i;
            return TypeNames[i];
        }
    return nullptr;
}

void st_me_video_proc_bits(const char *const flags[5], int count, int *bkgd, int *util)
{
    // Each flag adds one bit, and the sums index the label tables of the video process draw. Flags
    // 0, 2 and 4 give bkgd 1 and util 5, shown as "Bkgd A" and "Utility 1,3"; with count 4 the
    // last flag is ignored and util is 1.
    static const int Bkgd[5] = {1, 2, 0, 0, 0}, Util[5] = {0, 0, 1, 2, 4};
    *bkgd = *util = 0;
    for (int i = 0; i < count && i < 5; i++)
        if (flags[i] && is(flags[i], "true")) {
            *bkgd |= Bkgd[i];
            *util |= Util[i];
        }
}

// Merges one output's assignment into the table, whose rows go by bank and then output: bank 2
// with output 3 is row 11. The text needs six fields, the first containing the bank and output
// names and the last four the key states. Any mismatch returns -1 with the table unchanged.
int st_me_key_assign_apply(char table[16][6], int g, const char *value)
{
    if (g < 0 || g > 3)
        return -1;
    char buf[257];
    std::snprintf(buf, sizeof buf, "%.256s", value ? value : "");
    char *f[7];
    if (SplitVars(buf, f, 7) != 6 || !std::strstr(f[0], me_data[g]))
        return -1;
    int out = -1;
    for (int i = 0; i < 4 && out < 0; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "%s %s", me_data[g], pgm_data[i]);
        if (std::strstr(f[0], name))
            out = i;
    }
    if (out < 0)
        return -1;
    st_me_key_assign_entry(table[g * 4 + out], f + 2);
    return 0;
}

// Writes five characters, a leading 'K' if some key is enabled and then each key's digit or a
// blank: keys 1 and 3 enabled give "K1 3 ". The sixth character is not written, so the terminator
// must already be there.
void st_me_key_assign_entry(char *entry, char *const keys[4])
{
    for (int n = 1; n <= 4; n++) {
        if (is(keys[n - 1], "Enable")) {
            entry[n] = static_cast<char>('0' + n);
            entry[0] = 'K';
        } else {
            entry[n] = ' ';
            // The 'K' goes only once all four places are blank. Old digits further on may delay
            // this, but they are overwritten by the last pass.
            if (entry[1] == ' ' && entry[2] == ' ' && entry[3] == ' ' && entry[4] == ' ')
                entry[0] = ' ';
        }
    }
}

void st_me_misc_reset()
{
    for (Memo *m : {&Transition, &VideoProc, &KeyPriority, &NextKeyPriority, &KeyAssign})
        m->valid = 0;
}

int st_drw_me_misc_transition(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &Transition.copy, &Transition.valid);
    if (!b)
        return -1;
    // The jump target keeps the current bank's top byte, so on a 0x12 page it is 0x12710000. It is
    // set on the caller's box as well as on the working box, which may be a different one.
    box->jump_page = (GL_NowPage & 0xFF000000) | 0x710000;
    b->jump_page = box->jump_page;
    ops().frame(b, page_is(PAGE_ANY_BANK_MISC_TRANSITION), "Transition");
    // A clip transition takes precedence over the type flags and shows no rate.
    if (std::strstr(b->value[15], "FM")) {
        clip(b);
        return finish(b);
    }
    const char *flags[6];
    for (int i = 0; i < 6; i++)
        flags[i] = b->value[i];
    int type = -1;
    const char *name = st_me_transition_type(flags, &type);
    if (!name) {
        Log_Output(3, LOGMOD_ST, "st_drw_me_misc_transition: no transition type\n");
        return -1;
    }
    int timecode = is(b->value[14], "Timecode");
    char lower[32];
    // For the text types the rate sits at 6 + type. Wipe takes pattern 12 and rate 10, VQE Wipe
    // pattern 13 and rate 11.
    if (type < 4) {
        ops().square(b, name, 0);
        st_me_rate_text(lower, sizeof lower, nullptr, b->value[6 + type], timecode, SYS_FrameRate);
    } else {
        const char *ptn = b->value[type == 4 ? 12 : 13];
        int n = st_me_pattern_number(ptn);
        SDL_Surface *pic = n > 0 ? G_WipePtn[n] : nullptr;
        // A missing picture is only logged; the pattern text and rate are still drawn below.
        if (!pic)
            Log_Output(3, LOGMOD_ST, "st_drw_me_misc_transition: no picture for pattern [%.15s]\n", ptn);
        ops().picture(b, pic, nullptr);
        st_me_rate_text(lower, sizeof lower, ptn, b->value[type == 4 ? 10 : 11], timecode, SYS_FrameRate);
    }
    ops().under(b, lower, 0);
    return finish(b);
}

int st_drw_me_misc_video_proc(StatusBox *box)
{
    static const char *const BkgdText[4] = {"Bkgd", "Bkgd A", "Bkgd B", "Bkgd A,B"};
    static const char *const UtilText[8] = {"Utility",     "Utility 1",   "Utility 2",   "Utility 1,2",
                                            "Utility 3",   "Utility 1,3", "Utility 2,3", "Utility 1,2,3"};
    StatusBox *b = st_last_known(box, &VideoProc.copy, &VideoProc.valid);
    if (!b)
        return -1;
    int hl = page_is(PAGE_ANY_BANK_MISC_VIDEO_PROCESS);
    ops().frame(b, hl, "Video Proc");
    const char *tree = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    int bank = is(tree, "M/E-1") ? 1 : is(tree, "M/E-2") ? 2 : is(tree, "M/E-3") ? 3 : 0;
    const char *flags[5];
    for (int i = 0; i < 5; i++)
        flags[i] = b->value[i];
    int bkgd, util;
    // The fifth flag, Utility 3, counts only when isMP2SettingME gives 1 for this bank.
    st_me_video_proc_bits(flags, isMP2SettingME(bank) == 1 ? 5 : 4, &bkgd, &util);
    StatusLines l{};
    l.count = 2;
    l.bg = hl;
    l.label[0] = BkgdText[bkgd];
    // With no flag set the plain label stays visible but grey.
    l.grey[0] = bkgd == 0;
    l.label[1] = SYS_RefSwrType == 256 ? "Utility" : UtilText[util];
    l.grey[1] = util == 0;
    ops().lines(b, &l);
    return finish(b);
}

int st_drw_me_misc_key_priority(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &KeyPriority.copy, &KeyPriority.valid);
    if (!b)
        return -1;
    return priority(b, page_is(PAGE_ANY_BANK_MISC_KEY_PRIORITY), "Priority", "st_drw_me_misc_key_priority");
}

int st_drw_me_misc_next_key_priority(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &NextKeyPriority.copy, &NextKeyPriority.valid);
    if (!b)
        return -1;
    return priority(b, page_is(PAGE_ANY_BANK_MISC_NEXT_KEY_PRIORITY), "Next Priority",
                    "st_drw_me_misc_next_key_priority");
}

int st_drw_me_misc_key_assign(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &KeyAssign.copy, &KeyAssign.valid);
    if (!b)
        return -1;
    int hl = page_is(PAGE_ANY_BANK_MISC_KEY_ASSIGN);
    ops().frame(b, hl, "Key Assign");
    int g = bank_index();
    // A rejected value does not stop the draw: the rows still show what the table holds from
    // earlier values.
    if (st_me_key_assign_apply(st_val_data_backup, g, b->value[0]) != 0)
        Log_Output(3, LOGMOD_ST, "st_drw_me_misc_key_assign: [%.64s] left aside\n", b->value[0]);
    // isMP2SettingME numbers the banks from 1, with 0 for the remaining one, so indexes 0, 1, 2, 3
    // become 1, 2, 3, 0.
    int grey = isMP2SettingME((g + 1) % 4) == 1 ? 0 : 1;
    StatusLines l{};
    l.count = 4;
    l.bg = hl;
    for (int i = 0; i < 4; i++) {
        l.label[i] = Digits[i];
        l.value[i] = st_val_data_backup[g * 4 + i];
        l.grey[i] = grey;
    }
    ops().pairs_key_assign(b, &l);
    return finish(b);
}
