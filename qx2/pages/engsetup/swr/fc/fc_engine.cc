// The format-converter model: see fc_engine.h.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
#include "qx2/runtime/match.h"

#include <cstring>

namespace fceng {

// Turns format codes and page settings into decisions without keeping anything between calls. A
// signal-format text is parsed into board and system formats, and resolve combines these with the
// installed boards into a mode, bank, cursor and view. That mode then selects the list, the button
// table and the position ranges. The knob-set choice works separately, from the item texts, the
// active item and the knob set already shown.
const FormatName kFormats[] = {
    {"1080i/60", {0, 0, 0}},      {"1080i/59.94", {0, 1, 0}},   {"1080i/50", {0, 2, 0}},
    {"1080P/59.94", {0, 1, 1}},   {"1080P/50", {0, 2, 1}},      {"1080PsF/30", {0, 3, 2}},
    {"1080PsF/29.97", {0, 4, 2}}, {"1080PsF/25", {0, 5, 2}},    {"1080PsF/24", {0, 6, 2}},
    {"1080PsF/23.976", {0, 7, 2}}, {"720P/59.94", {2, 1, 1}},   {"720P/50", {2, 2, 1}},
    {"576i/50", {3, 2, 0}},       {"480i/59.94", {4, 1, 0}},
};
const int kFormatCount = static_cast<int>(sizeof kFormats / sizeof kFormats[0]);

namespace {

// All three codes must match. 1080i/59.94 {0, 1, 0} is listed, but 1080i/60 {0, 0, 0} is not, so
// that system format makes resolve return kNone.
constexpr Format kSupported[] = {
    {0, 1, 0}, {0, 2, 0}, {0, 4, 2}, {0, 5, 2}, {2, 1, 1}, {2, 2, 1}, {3, 2, 0}, {4, 1, 0},
};

bool same(Format a, Format b) { return a.line == b.line && a.freq == b.freq && a.scan == b.scan; }

// One decimal number of at most six digits with an optional sign, the
// whole field; 0 or -1.
int read_field(const char *s, const char *end, int *out)
{
    int sign = 1;
    if (s < end && (*s == '-' || *s == '+')) {
        sign = *s == '-' ? -1 : 1;
        s++;
    }
    // Rejects an empty field and a lone sign. Six digits at most also keep the sum below within
    // 999999, so it cannot overflow an int.
    if (s == end || end - s > 6)
        return -1;
    int v = 0;
    for (; s < end; s++) {
        if (*s < '0' || *s > '9')
            return -1;
        v = v * 10 + (*s - '0');
    }
    *out = sign * v;
    return 0;
}

// Checks the first character before the second, so null and empty texts give false. 'd' picks
// "Adaptive" out from "Frame" and "Field".
bool second_is(const char *text, char c) { return text && text[0] && text[1] == c; }

} // namespace

const char *format_name(Format f)
{
    for (const FormatName &n : kFormats)
        if (same(n.format, f))
            return n.name;
    return nullptr;
}

int format_code(const char *name, Format *out)
{
    if (!name || !out)
        return -1;
    // The comparison is exact, including case: "1080P/50" is found, "1080p/50" is not. *out is
    // written only on a match.
    for (const FormatName &n : kFormats)
        if (!std::strcmp(n.name, name)) {
            *out = n.format;
            return 0;
        }
    return -1;
}

int parse_signal_format(const char *value, SignalFormat *out)
{
    if (!value || !out)
        return -1;
    int v[9];
    int n = 0;
    const char *s = value;
    for (;;) {
        const char *end = std::strchr(s, ',');
        if (!end)
            end = s + std::strlen(s);
        // The count is tested before v[n] is used, so a tenth field fails instead of writing past
        // the array.
        if (n == 9 || read_field(s, end, &v[n]) < 0)
            return -1;
        n++;
        if (!*end)
            break;
        // After a trailing comma the next field is empty, and read_field rejects it on the next
        // pass.
        s = end + 1;
        if (*s == ' ')
            s++;
    }
    if (n != 9)
        return -1;
    // Written only once all nine numbers are valid. "4,1,0,0,1,0,0,1,0" gives board 1 480i/59.94,
    // and board 2 and the system 1080i/59.94.
    out->board[0] = {v[0], v[1], v[2]};
    out->board[1] = {v[3], v[4], v[5]};
    out->system = {v[6], v[7], v[8]};
    return 0;
}

int is_hd(Format f) { return f.line <= 2 ? 1 : 0; }

int system_supported(Format f)
{
    for (Format s : kSupported)
        if (same(s, f))
            return 1;
    return 0;
}

int board_direction(int board_line, int system_line)
{
    // High definition on both sides comes first, so 1080 to 720 is kHD, not a conversion.
    // Otherwise board 4 on system 0 is kUp and board 0 on system 4 is kDown; equal
    // standard-definition codes also give kDown.
    if (system_line <= 2 && board_line <= 2)
        return kHD;
    return system_line < board_line ? kUp : kDown;
}

void view_for_mode(int mode, Resolution *r)
{
    // Without a mode neither selector is usable. High definition leaves only the Enhancer, while
    // up and down start in Convert with both selectors enabled.
    if (mode == kNone) {
        r->view = 0;
        r->sel_enable[0] = r->sel_enable[1] = 0;
    } else if (mode == kHD) {
        r->view = 1;
        r->sel_enable[0] = 0;
        r->sel_enable[1] = 1;
    } else {
        r->view = 0;
        r->sel_enable[0] = r->sel_enable[1] = 1;
    }
}

Resolution resolve(const SignalFormat &sf, const Setup &setup, int cursor)
{
    Resolution r{};
    r.cursor = cursor < 0 ? 0 : cursor;
    // Both directions are worked out even for an absent board; the branches below decide which one
    // counts.
    r.dir[0] = board_direction(sf.board[0].line, sf.system.line);
    r.dir[1] = board_direction(sf.board[1].line, sf.system.line);
    int b1 = setup.board[0] ? 1 : 0, b2 = setup.board[1] ? 1 : 0;
    // With one bank, board 1 must be present; board 2 alone gives kNone.
    if ((!b1 && !b2) || !system_supported(sf.system) || (setup.single && !b1)) {
        r.mode = kNone;
    } else if (setup.single) {
        r.mode = r.dir[0];
    } else if (b1 && b2) {
        r.multi = r.dir[0] != r.dir[1] ? 1 : 0;
        // Differing directions split the list into banks of eight: cursor 10 becomes bank 1, row
        // 2, and the mode follows board 2. With equal directions the cursor keeps its full index
        // and bank stays 0.
        if (r.multi) {
            r.bank = r.cursor / 8 ? 1 : 0;
            r.cursor %= 8;
        }
        r.mode = r.dir[r.bank];
    } else {
        r.mode = b1 ? r.dir[0] : r.dir[1];
    }
    view_for_mode(r.mode, &r);
    return r;
}

int fc_input_max(const Setup &setup) { return setup.single ? 8 : 16; }

int list_kind(int mode, int view)
{
    // Mode is tested before view: high definition always gets the enhancer list, and kNone the
    // up-conversion list even with view 1.
    if (mode == kHD)
        return kListEnhancer;
    if (mode == kNone)
        return kListConvertUp;
    if (view == 1)
        return kListEnhancer;
    return mode == kDown ? kListConvertDown : kListConvertUp;
}

int button_table(int mode) { return mode == kDown ? 1 : 0; }

Range shown_range(const Setup &setup, int multi, int bank)
{
    if (setup.single)
        return {0, 7};
    if (multi)
        return {bank * 8, bank * 8 + 7};
    return {0, 15};
}

Range source_range(const Setup &setup, int multi, int bank)
{
    // One higher than shown_range: bank 1 shows indexes 8-15 and takes knob values 9-16. The two
    // functions test single and multi in opposite order, but resolve never sets multi for a
    // single-bank setup.
    if (multi)
        return {bank * 8 + 1, bank * 8 + 8};
    return setup.single ? Range{1, 8} : Range{1, 16};
}

Range ec_range(int mode, Format system)
{
    if (mode != kUp)
        return {-30, 30};
    return system.line == 0 ? Range{-120, 120} : Range{-80, 80};
}

Range lb_range(int mode, Format system)
{
    if (mode != kUp)
        return {-36, 36}; // the knob table's own range: no letter-box position outside up-conversion
    if (system.line != 0)
        return {-30, 30};
    // These two are 1080i/50 and 1080PsF/25; the other 1080 formats get the uneven range -31 to
    // 32.
    if ((system.freq == 2 && system.scan == 0) || (system.freq == 5 && system.scan == 2))
        return {-36, 36};
    return {-31, 32};
}

int is_lb169(const char *aspect)
{
    if (!aspect)
        return 0;
    // The lengths guard the index. "LB 16:9" has '6' at position 4 where "LB 13:9" has '3', and
    // "Letter Box" has 't' at position 2.
    size_t n = std::strlen(aspect);
    return (n > 4 && aspect[4] == '6') || (n > 2 && aspect[2] == 't') ? 1 : 0;
}

KnobChoice choose_knob_set(const KnobInput &in)
{
    bool fc_on = starts(in.fc_mode, "Enable");
    bool owned = in.owner > 0;
    switch (in.item) {
    case kItemConvert:
        // Needs Adaptive, an enabled converter and an input not fed back. With no knob owner,
        // Adaptive must also have been the last conversion button pressed.
        if (second_is(in.convert_mode, 'd') && fc_on && !in.reentry &&
            (in.owner == 21 || (!owned && in.convert_select == 2)))
            return {2, 21, in.shown_set != 2};
        break;
    case kItemEC:
        // A fed-back input rules this set out only while some button owns the knobs; without an
        // owner it is still chosen.
        if (starts(in.ec_mode, "true") && fc_on && in.aspect && !std::strcmp(in.aspect, "Edge Crop") &&
            (!owned || !in.reentry))
            return {3, 49, in.shown_set != 3};
        break;
    case kItemLB:
        if (starts(in.lb_mode, "true") && fc_on && is_lb169(in.aspect) && (!owned || !in.reentry)) {
            // With set 4 already shown, the present owner is kept: shown set 4 and owner 51 give
            // {4, 51, 0}. A rebuild or a missing owner gives 51.
            int build = in.shown_set != 4;
            return {4, (!owned || build) ? 51 : in.owner, build};
        }
        break;
    case kItemEnhancer:
        if (starts(in.enh_mode, "true") && fc_on && (!owned || !in.reentry))
            return {5, 53, in.shown_set != 5};
        break;
    default: break;
    }
    // Reached when no special set fits. Going back to the basic set rebuilds it and drops the
    // owner; if it is already shown, a valid owner is kept.
    if (in.shown_set != 1)
        return {1, -1, 1};
    return {1, owned ? in.owner : -1, 0};
}

} // namespace fceng
