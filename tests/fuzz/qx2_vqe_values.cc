// The value readers and draws of the effects-processor and clip-transition
// status boxes: fuzzed value texts (empty, long, not numbers, bad channel
// codes and marks, thumbnail names with and without their clip mark) put
// into a box of the usage tables (37, 33 and 41 values), of the 3D tables
// and mode boxes, or of the three clip-transition boxes, whose draw then
// runs on a software surface with an in-memory font; plus the pure readers.
// Nothing may be drawn outside the box, and the readers' outputs must stay
// in their ranges.
//
// Input: a selector byte, a flags byte, then up to 50 value texts
// separated by '\n'.
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/pages/me/st_me_cliptrans_local.h"
#include "qx2/pages/vqe/st_vqe.h"
#include "qx2/pages/vqe/st_vqe_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Marker = 0x123456;
SDL_Surface *Surface;
StatusBox Box;
// One screen row of the marker colour, to compare the screen against.
std::vector<uint32_t> MarkerRow;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A font of solid glyphs 6 pixels wide ('W' 8, 'i' 3), height 10 + f.
void make_font()
{
    size_t at = 0;
    for (int f = 0; f < TDL_FONT_COUNT; f++) {
        int h = 10 + f;
        FontOfs[f][0] = h;
        for (int c = 1; c < TDL_FONT_CODES; c++) {
            FontOfs[f][c] = static_cast<int32_t>(at);
            if (c == TDL_FONT_CODES - 1)
                continue;
            int w = c == 'W' ? 8 : c == 'i' ? 3 : 6;
            size_t n = static_cast<size_t>(w * h);
            if (at + n > sizeof FontImg)
                std::abort();
            std::memset(FontImg + at, 255, n);
            at += n;
        }
    }
}

void name_sense(int number, const char *name)
{
    char v[64];
    std::snprintf(v, sizeof v, "%d,01,%s", number, name);
    FMCtrlProc(MSG_COMMAND, MsgArg("16@Frame Mem@Status@File Name Sense"), MsgArg(v), 0, 0);
}

// The clip model: "CL" of 40 main frames and one sub frame (a pair), "AB"
// of 3 frames with ancillary data, "EX" of 2 extended frames.
void set_up()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    Surface = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    check(Surface != nullptr);
    TDL_Init(Surface);
    check(Surface->format->BytesPerPixel == 4);
    make_font();
    Log_SetLevel(9);
    FMCtrl_Reset();
    Net_Reset();
    SYS_FmemV6 = 1;
    FMCtrl_InitClipStillList();
    FMCtrlProc(MSG_COMMAND, MsgArg("16@Frame Mem@Status@Max Register"), MsgArg("100"), 0, 0);
    char reg[16];
    for (int i = 1; i <= 40; i++) {
        std::snprintf(reg, sizeof reg, "MCL%04d", i);
        name_sense(i, reg);
    }
    name_sense(41, "SCL0001");
    name_sense(42, "MAB0001");
    name_sense(43, "MAB0002");
    name_sense(44, "MAB0003");
    name_sense(0x4000 + 1, "MEX0001");
    name_sense(0x4000 + 2, "MEX0002");
    FMCtrlProc(MSG_COMMAND, MsgArg("Frame Mem@Clip@Ancillary Playback Enable"), MsgArg("0,MAB,1"), 0, 0);
    Net_Reset();
    SDL_FillRect(Surface, nullptr, Marker);
    MarkerRow.resize(800);
    std::memcpy(MarkerRow.data(), Surface->pixels, 4 * MarkerRow.size());
}

// The pixels [x1, x2) of screen row y all hold the marker.
bool marked(int y, int x1, int x2)
{
    x1 = x1 < 0 ? 0 : x1;
    x2 = x2 > 800 ? 800 : x2;
    if (x1 >= x2)
        return true;
    const uint8_t *row = static_cast<const uint8_t *>(Surface->pixels) + y * Surface->pitch;
    return std::memcmp(row + 4 * x1, MarkerRow.data(), 4 * static_cast<size_t>(x2 - x1)) == 0;
}

// Runs the draw of row on the box with the values and checks that nothing
// changed outside the box.
void run(const StatusDef &row, const std::string *values, int count)
{
    std::memset(&Box, 0, sizeof Box);
    Box.id = row.id;
    Box.x1 = row.x1;
    Box.y1 = row.y1;
    Box.x2 = row.x2;
    Box.y2 = row.y2;
    Box.draw = row.draw;
    for (int k = 0; k < count && k < 50; k++)
        ktr_strncpy(Box.value[k], values[k].c_str(), sizeof Box.value[k]);
    // Between runs the whole screen holds the marker (set up once; any
    // change outside a box stops the run), so only the box drawn in is
    // painted over again afterwards.
    row.draw(&Box);
    check(Box.x1 == row.x1 && Box.y1 == row.y1 && Box.x2 == row.x2 && Box.y2 == row.y2);
    for (int y = 0; y < 600; y++) {
        if (y < row.y1 || y > row.y2)
            check(marked(y, 0, 800));
        else
            check(marked(y, 0, row.x1) && marked(y, row.x2 + 1, 800));
    }
    SDL_Rect inside{static_cast<Sint16>(row.x1), static_cast<Sint16>(row.y1), static_cast<Uint16>(row.x2 - row.x1 + 1),
                    static_cast<Uint16>(row.y2 - row.y1 + 1)};
    SDL_SetClipRect(Surface, nullptr);
    SDL_FillRect(Surface, &inside, Marker);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        set_up();
        ready = true;
    }
    if (size < 2)
        return 0;
    int pick = data[0], flags = data[1];
    static std::string v[50];
    int n = 0;
    v[0].clear();
    for (size_t i = 2; i < size && n < 50; i++) {
        if (data[i] == '\n') {
            if (++n < 50)
                v[n].clear();
        } else if (data[i] != 0) {
            v[n] += static_cast<char>(data[i]);
        }
    }
    int count = n < 50 ? n + 1 : 50;
    for (int k = count; k < 50; k++)
        v[k].clear();

    // Pure readers.
    vqest::UsageCodes u;
    if (vqest::usage_parse(v[0].c_str(), &u) == 0) {
        check(u.marks >= 0 && u.marks <= 255);
        for (int i = 0; i < 8; i++)
            check(u.bank[i] == 0 || (u.bank[i] >= '0' && u.bank[i] <= '3'));
    }
    char name[32];
    cliptrans::clip_name(v[1].c_str(), name);
    check(strnlen(name, sizeof name) < sizeof name);
    int32_t a = 0, b = 0;
    int ra = cliptrans::read_number(v[2].c_str(), &a);
    cliptrans::read_number(v[3].c_str(), &b);
    check(a >= -99999999 && a <= 99999999 && (ra >= 0 || a == 0));
    int o = cliptrans::line_offset(a, b);
    check(o >= 0 && o <= 189);
    cliptrans::pair_of(v[0].c_str());

    // The draws, with the program state the flags choose.
    SYS_RefSwrType = (flags & 1) ? 0x100 : 1;
    GL_VqeModel[0] = (flags & 2) ? 5 : 0;
    SYS_KeyTransitionPP = SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = (flags >> 2) & 1;
    for (int bank = 0; bank < 4; bank++)
        multiprogram2_me[bank] = (flags >> (3 + bank)) & 1;
    SYS_FrameRate = (flags & 0x80) ? 0 : 30;
    StatusRefModule = (pick & 0x80) ? -1 : 0;
    TrnModeStatus[0][0] = (pick & 0x40) ? 0 : 0x42;
    TrnModeStatus[0][1] = 1 << ((pick >> 3) & 7);
    switch (pick % 9) {
    case 0: run(st_status_vqe_status[0], v, count); break;
    case 1: run(st_status_vqe_status_pp[0], v, count); break;
    case 2: run(st_status_vqe_status_mp2[0], v, count); break;
    case 3: run(st_vqe_status[0], v, count); break;
    case 4: run(st_vqe_status[1], v, count); break;
    case 5: {
        static const StDrwFn modes[4] = {st_drw_vqe_localtrgt_status, st_drw_vqe_localsrc_status,
                                         st_drw_vqe_glbtrgt_status, st_drw_vqe_glbsrc_status};
        StatusDef row = st_vqe_comstatus_localsrc[0];
        row.draw = modes[(pick >> 6) & 3];
        run(row, v, count);
        break;
    }
    case 6: run(st_me_misc_cliptrans[0], v, count); break;
    case 7: run(st_me_misc_cliptrans[1], v, count); break;
    default: run(st_me_misc_cliptrans[2], v, count); break;
    }
    return 0;
}
