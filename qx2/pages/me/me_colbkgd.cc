// The "HSL to RGB" page (8888). Its one button hands the knob column the
// three flat-colour knobs of Colour Background 1; each notification of
// them converts the colour for both colour spaces, and the next tick paints
// the two swatches with their codes. The first value of each knob after
// the page opened is put back when the page closes.
#include "qx2/pages/me/me_colbkgd.h"
#include "qx2/pages/me/me_key_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace me_key;

namespace {

// Luminance, saturation, hue: the order of the state and of the puts.
constexpr const char *kPaths[3] = {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance",
                                   "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation",
                                   "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue"};

double bkgdcol[3], bkgdcolbak[3];
int bkgdcolent[3];
uint32_t col, col2;
int ret_hd, ret_sd;
int drwColBkgd;

const KnobDef nb_colorbkgd[] = {
    {1, "Luminance", kTwo, 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue", 0},
    kKnobEnd,
};

const NamedKnobTable kNamedTables[] = {
    {"nb_colorbkgd", nb_colorbkgd},
    {nullptr, nullptr},
};
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

// A knob value: a finite decimal number and nothing else but blanks.
int read_value(const char *text, double *out)
{
    errno = 0;
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(v))
        return -1;
    while (*end == ' ' || *end == '\t')
        end++;
    if (*end)
        return -1;
    *out = v;
    return 0;
}

void colbkgd_tly(int component, const char *text)
{
    double v;
    if (read_value(text, &v) != 0) {
        Log_Output(3, LOGMOD_PAGES, "pc_colbkgd: not a number [%.32s] for %s\n", text, kPaths[component]);
        return;
    }
    if (!bkgdcolent[component]) {
        bkgdcolbak[component] = v;
        bkgdcolent[component] = 1;
    }
    if (v == bkgdcol[component])
        return;
    bkgdcol[component] = v;
    ret_hd = HSLtoRGB(0, &col, bkgdcol[2], bkgdcol[1], bkgdcol[0]);
    ret_sd = HSLtoRGB(1, &col2, bkgdcol[2], bkgdcol[1], bkgdcol[0]);
    drwColBkgd = 1;
}

void code_text(char *out, size_t size, const char *space, uint32_t c, int illegal)
{
    std::snprintf(out, size, illegal ? "RGB(%s) %02x, %02x, %02x - Illegal Color" : "RGB(%s) %02x, %02x, %02x", space,
                  (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

void colbkgd_drw()
{
    char text[64];
    TDL_FillRectS(110, 90, 400, 390, col);
    TDL_FillRectS(410, 90, 690, 390, col2);
    code_text(text, sizeof text, "HD", col, ret_hd);
    TDL_FillRectS(114, 394, 364, 406, 0x000000);
    TDL_SymbolWS(114, 394, 250, text, 3, 0xFFFFFF);
    code_text(text, sizeof text, "SD", col2, ret_sd);
    TDL_FillRectS(414, 394, 664, 406, 0x000000);
    TDL_SymbolWS(414, 394, 250, text, 3, 0xFFFFFF);
    TDL_UpdateRect(110, 90, 690, 406);
    drwColBkgd = 0;
}

} // namespace

const ButtonDef bt_colbkgd[] = {
    bt_at(49, 1, 3, "HSL\n   to\n    RGB", nullptr, BT_KNOB_ASSIGN, {{}}, knobs(nb_colorbkgd)),
    {},
};

int pc_colbkgd_create(int on)
{
    if (on) {
        for (int i = 0; i < 3; i++) {
            bkgdcol[i] = 0;
            bkgdcolent[i] = 0;
        }
        return 0;
    }
    // Put back the colour the page found, component by component.
    for (int i = 0; i < 3; i++)
        if (bkgdcolent[i])
            Net_SendCommandFormat("put %s#%.2f", kPaths[i], bkgdcolbak[i]);
    return 1;
}

int pc_colbkgd_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax);
        for (int i = 0; i < 3; i++)
            if (!std::strcmp(path, kPaths[i]))
                colbkgd_tly(i, MsgText(bx));
    } else if (msg == MSG_TICK && drwColBkgd) {
        colbkgd_drw();
    }
    return 0;
}

const PageProcDef pc_colbkgd = {pc_colbkgd_proc, pc_colbkgd_create};

ColBkgdView colbkgd_view()
{
    ColBkgdView v{};
    for (int i = 0; i < 3; i++) {
        v.value[i] = bkgdcol[i];
        v.entry[i] = bkgdcolbak[i];
        v.received[i] = bkgdcolent[i];
    }
    v.col = col;
    v.col2 = col2;
    v.ret_hd = ret_hd;
    v.ret_sd = ret_sd;
    v.redraw = drwColBkgd;
    return v;
}

void colbkgd_texts(char *hd, char *sd, size_t size)
{
    code_text(hd, size, "HD", col, ret_hd);
    code_text(sd, size, "SD", col2, ret_sd);
}

void colbkgd_reset()
{
    for (int i = 0; i < 3; i++) {
        bkgdcol[i] = bkgdcolbak[i] = 0;
        bkgdcolent[i] = 0;
    }
    col = col2 = 0;
    ret_hd = ret_sd = drwColBkgd = 0;
}
