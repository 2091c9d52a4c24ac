// The screen saver and its patterns.
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/saver.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int GL_ScreenSaver_Now = 0;
int GL_ErrorPopup_On = 0;
int GL_ScreenSaverPTN_Mode = 17;
int GL_ScreenSaverVariable_speed = 0;
int GL_ScreenSaverPath_Time = 5;
char GL_Scr_disp_name[10][64] = {"KTR-8444"};
char GL_Scr_disp_ImagePath[64] = "/mnt/data/SSrc";
int GL_SSver_PVW = 0;
int SSavCnt = 0, SSav = 0, SSav_Disp = 0, SSav_Disp_alpha = 0;
const char S_SYS_Name[] = "Tarq Production Switcher System";
const int speed_tbl[10] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
int ssr_no_next = 0;

namespace {

struct Pulse {
    int v = 0, dir = 1;
    // One step; true when the value reached 0 or below.
    bool step()
    {
        v += dir;
        if (v > 254)
            dir = -1;
        if (v <= 0) {
            dir = 1;
            return true;
        }
        return false;
    }
    uint32_t grey() const
    {
        int g = v < 0 ? 0 : v > 255 ? 255 : v;
        return static_cast<uint32_t>(g * 0x010101);
    }
};

Pulse plain;

// Colour cycle of the pattern saver.
struct Cycle {
    int r = 0, g = 0, b = 0, dir = 1, phase = 0;
    void step()
    {
        int *val = phase == 1 ? &r : phase == 2 ? &g : &b;
        *val += dir;
        if (phase == 0)
            r = g = b;
        if (*val > 254) {
            phase = (phase + 1) % 4;
            dir = -1;
        } else if (*val <= 0) {
            dir = 1;
        }
    }
    uint32_t colour() const
    {
        auto c = [](int x) { return static_cast<uint32_t>(x < 0 ? 0 : x > 255 ? 255 : x); };
        return c(r) << 16 | c(g) << 8 | c(b);
    }
} cycle;

// Moving text lines.
int rank[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
int pos_y[10] = {400, 20, 520, 240, 700, 120, 640, 350, 0, 470};
int posi_tbl[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int Line_f[10] = {0};
int Line_f2[10] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
const int rd_set_pos[14] = {40, 80, 120, 160, 200, 240, 278, 322, 360, 400, 440, 480, 520, 560};
int lin_wk = 0;
Pulse pulse_ptn[18];
int blink_x[18], blink_y[18];
bool blink_placed[18];

int text_w(const char *t, int font) { return static_cast<int>(TDL_GetSymbolSize(t, font) & 0xFFFF); }
int text_h(const char *t, int font) { return static_cast<int>(TDL_GetSymbolSize(t, font) >> 16); }

void boxed_text(int x, int y, const char *t, int font, uint32_t colour)
{
    int w = text_w(t, font), h = text_h(t, font);
    TDL_FillRectS(x, y, x + (w > 0 ? w : 1), y + (h > 0 ? h : 1), 0);
    TDL_SymbolS(x, y, t, font, colour);
}

void SScr_sysname_disp(uint32_t c) { boxed_text(240, 300, S_SYS_Name, 9, c); }

void centred_under(int cx, int y, const char *t, int font, uint32_t c)
{
    if (!t || !*t)
        return;
    boxed_text(cx - text_w(t, font) / 2, y, t, font, c);
}

void SScr_sysname_disp_2(uint32_t c)
{
    SScr_sysname_disp(c);
    centred_under(240 + text_w(S_SYS_Name, 9) / 2, 340, GL_Scr_disp_name[0], 9, c);
}

void SScr_ptn_data_init()
{
    lin_wk = 0;
    for (int r : rank)
        if (r >= 0 && r < 14)
            lin_wk |= 1 << r;
}

void next_pos(int i)
{
    int from = rank[i];
    for (int r = from; r < 14; r++)
        if (!(lin_wk & (1 << r))) {
            rank[i] = r;
            lin_wk |= 1 << r;
            return;
        }
    for (int r = 0; r < 14; r++)
        if (!(lin_wk & (1 << r))) {
            rank[i] = r;
            lin_wk |= 1 << r;
            return;
        }
}

void finish_screen()
{
    BA_AccessDraw_s();
    TDL_UpdateScreen();
}

enum class Move { RightToLeft, LeftToRight, SideToSide };

struct LineStyle {
    Move move;
    int speed;        // pixels a tick
    bool names;       // draw the names
    int bar_w;        // bar width in pixels
    bool use_f2;      // Line_f2 instead of Line_f
    bool toggle_edge; // toggle the form flag at the right edge
    int black_trim;   // rows left out at the bottom of the black area
};

void draw_bar(int x, int y, int w, bool tall, uint32_t c)
{
    for (int k = 0; k < w; k++) {
        if (tall)
            TDL_LineVS(x + k, y + 4, 10, c);
        else
            TDL_LineVS(x + k, y + 8, 2, c);
    }
}

void text_lines(const LineStyle &s, uint32_t line_colour)
{
    SScr_ptn_data_init();
    int *flags = s.use_f2 ? Line_f2 : Line_f;
    for (int i = 0; i < 10; i++) {
        const char *name = GL_Scr_disp_name[i];
        int w = text_w(name, 9), h = text_h(name, 9);
        if (h <= 0)
            h = 14;
        int y = rd_set_pos[rank[i] < 0 || rank[i] > 13 ? 0 : rank[i]];
        int &x = pos_y[i];
        bool turned = false, left;
        if (s.move == Move::RightToLeft) {
            x -= s.speed;
            if (x <= 0) {
                x = 800;
                flags[i] ^= 1;
                turned = true;
            }
            left = true;
        } else if (s.move == Move::LeftToRight) {
            x += s.speed;
            if (x >= 800) {
                x = 0;
                flags[i] ^= 1;
                turned = true;
            }
            left = false;
        } else {
            if (posi_tbl[i] != s.speed && posi_tbl[i] != -s.speed)
                posi_tbl[i] = s.speed;
            x += posi_tbl[i];
            if (x <= 0) {
                posi_tbl[i] = s.speed;
                x = 0;
                turned = true;
            }
            if (x >= 800) {
                posi_tbl[i] = -s.speed;
                x = 800;
                if (s.toggle_edge)
                    flags[i] ^= 1;
                turned = true;
            }
            left = posi_tbl[i] < 0;
        }
        int bh = h - s.black_trim;
        if (left) {
            TDL_FillRectS(0, y, x + w, y + bh, 0);
            draw_bar(x + w + 2, y, s.bar_w, flags[i] != 0, line_colour);
        } else {
            TDL_FillRectS(x - 1, y, 800, y + bh, 0);
            draw_bar(x - 2, y, s.bar_w, flags[i] != 0, line_colour);
        }
        if (turned) {
            next_pos(i);
            y = rd_set_pos[rank[i]];
        }
        if (s.names)
            TDL_SymbolS(x, y, name, 9, line_colour);
    }
}

void SScr_ptn_line(int ptn, uint32_t c)
{
    static const LineStyle kStyles[10] = {
        {},
        {Move::RightToLeft, 1, true, 1, false, true, 0},
        {Move::LeftToRight, 1, true, 1, false, true, 0},
        {Move::SideToSide, 1, true, 1, false, true, 0},
        {Move::SideToSide, 1, true, 1, false, true, 0},
        {Move::SideToSide, 1, true, 1, true, true, 0},
        {Move::SideToSide, 1, true, 1, true, false, 0},
        {Move::SideToSide, 2, false, 2, true, false, 5},
        {Move::SideToSide, 3, false, 3, true, false, 5},
        {Move::SideToSide, 2, false, 2, true, false, 5},
    };
    uint32_t line_colour = c;
    if (ptn >= 5) {
        bool zero = pulse_ptn[ptn].step();
        if (ptn != 8)
            line_colour = pulse_ptn[ptn].grey();
        if (zero && ptn >= 6)
            for (int &f : Line_f2)
                f ^= 1;
    }
    if (ptn >= 7)
        SScr_sysname_disp_2(c);
    else
        SScr_sysname_disp(c);
    text_lines(kStyles[ptn], line_colour);
    finish_screen();
}

void SScr_ptn_blink_8444()
{
    Pulse &p = pulse_ptn[17];
    p.step();
    uint32_t g = p.grey();
    boxed_text(260, 300, S_SYS_Name, 7, g);
    int cx = 260 + text_w(S_SYS_Name, 7) / 2;
    centred_under(cx, 330, GL_Scr_disp_name[0], 9, g);
    centred_under(cx, 360, GL_Scr_disp_name[1], 9, g);
    TDL_UpdateScreen();
}

void blink_place(int ptn)
{
    int w = text_w(S_SYS_Name, 9), h = text_h(S_SYS_Name, 9);
    int x, y;
    do
        x = (std::rand() % 100) * 10;
    while (x + w > 800 && w <= 800);
    do
        y = (std::rand() % 100) * 10;
    while (y + h > 520);
    if (x <= 90 && y <= 30)
        y = 30;
    TDL_FillRectS(0, 0, 799, 599, 0);
    blink_x[ptn] = x;
    blink_y[ptn] = y;
    blink_placed[ptn] = true;
}

void blink_draw(int ptn, uint32_t c)
{
    int x = blink_x[ptn], y = blink_y[ptn];
    boxed_text(x, y, S_SYS_Name, 9, c);
    int cx = x + text_w(S_SYS_Name, 9) / 2;
    centred_under(cx, y + 40, GL_Scr_disp_name[0], 9, c);
    centred_under(cx, y + 80, GL_Scr_disp_name[1], 9, c);
}

void SScr_ptn_blink()
{
    Pulse &p = pulse_ptn[10];
    if (p.step() || !blink_placed[10])
        blink_place(10);
    blink_draw(10, p.grey());
    finish_screen();
}

void SScr_ptn_blink_2(uint32_t c)
{
    if ((cycle.phase == 0 && cycle.r <= 0) || !blink_placed[11])
        blink_place(11);
    blink_draw(11, c);
    finish_screen();
}

// --- picture shows --------------------------------------------------------------

int pic_timer = 0;
int pic_phase = 0;     // 0 start, 1 hold, 2 fade out, 3 fade in
int pic_alpha = 255;
int pic_cur = -1, pic_old = -1;
// After a missing picture the fade falls by this step instead of the set
// speed, until it reaches black; 0 when it follows the setting.
int pic_fall = 0;
constexpr int kMissingFall = 10;

int fade_speed()
{
    int i = GL_ScreenSaverVariable_speed;
    return speed_tbl[i < 0 || i > 9 ? 0 : i];
}

// Draws picture number n on black with alpha; false when it is missing.
bool draw_number(int n, int alpha, bool black)
{
    SDL_Surface *s = n >= 0 ? Select_fileLoad(n) : nullptr;
    if (!s)
        return false;
    if (black)
        TDL_FillRectS(0, 0, 799, 599, 0);
    if (alpha >= 255)
        TDL_PutS(0, 0, s);
    else
        TDL_PutAS(0, 0, s, alpha < 0 ? 0 : alpha);
    SDL_FreeSurface(s);
    return true;
}

// The number of the next picture from the current position, -1 for none.
int next_number()
{
    SDL_Surface *s = Select_file_access(&ssr_no_next);
    if (!s)
        return -1;
    SDL_FreeSurface(s);
    return ssr_no_next - 1;
}

// A picture of the show is missing: the tick shows the blinking name
// instead, and the fade starts again from full strength, falling without a
// picture; at black the next picture found fades in.
void picture_missing()
{
    ssr_no_next = 0;
    pic_phase = 2;
    pic_alpha = 255;
    pic_fall = kMissingFall;
    pic_cur = -1;
    SScr_ptn_blink();
}

int fall_step() { return pic_fall ? pic_fall : fade_speed(); }

void SScr_ptn_bitmap(int elapsed)
{
    pic_timer -= elapsed;
    if (pic_timer > 0)
        return;
    SDL_Surface *s = Select_file_access(&ssr_no_next);
    if (!s) {
        ssr_no_next = 0;
        SScr_ptn_blink();
        pic_timer = 0;
        return;
    }
    TDL_PutS(0, 0, s);
    SDL_FreeSurface(s);
    pic_timer = GL_ScreenSaverPath_Time * 1000;
    finish_screen();
}

// Patterns 13 and 14: hold, dip to black and come back with the next picture.
void SScr_ptn_fade(int ptn, int elapsed)
{
    if (!SSav_Disp) {
        SSav_Disp = 1;
        SSav_Disp_alpha = 0;
        pic_phase = 0;
        pic_fall = 0;
    }
    if (pic_phase == 0) {
        pic_cur = next_number();
        if (pic_cur < 0 || !draw_number(pic_cur, 255, true)) {
            picture_missing();
            return;
        }
        pic_timer = GL_ScreenSaverPath_Time * 1000;
        pic_phase = 1;
    } else if (pic_phase == 1) {
        pic_timer -= elapsed;
        if (pic_timer <= 0) {
            pic_phase = 2;
            pic_alpha = 255;
            SSav_Disp_alpha = 1;
        }
        return;
    } else if (pic_phase == 2) {
        pic_alpha -= fall_step();
        // Falling without a picture (one went missing): the name blinks on
        // until black, where the next picture is looked for.
        bool without = pic_cur < 0;
        if (ptn == 14 && !without) {
            int n = next_number();
            if (n >= 0)
                pic_cur = n;
        }
        if (pic_alpha <= 0) {
            pic_alpha = 0;
            pic_fall = 0;
            if (ptn == 13 || without)
                pic_cur = next_number();
            pic_phase = 3;
        } else if (without) {
            SScr_ptn_blink();
            return;
        }
        if (pic_cur < 0 || !draw_number(pic_cur, pic_alpha, true)) {
            picture_missing();
            return;
        }
    } else {
        pic_alpha += fade_speed();
        if (ptn == 14) {
            int n = next_number();
            if (n >= 0)
                pic_cur = n;
        }
        if (pic_alpha >= 255) {
            pic_alpha = 255;
            pic_phase = 1;
            SSav_Disp_alpha = 0;
            pic_timer = GL_ScreenSaverPath_Time * 1000;
        }
        if (pic_cur < 0 || !draw_number(pic_cur, pic_alpha, true)) {
            picture_missing();
            return;
        }
    }
    finish_screen();
}

// Patterns 15 and 16: cross-fade from the old picture to the new one.
void SScr_ptn_cross(int ptn, int elapsed)
{
    if (!SSav_Disp) {
        SSav_Disp = 1;
        pic_old = next_number();
        pic_cur = next_number();
        pic_alpha = 255;
        pic_phase = 2;
    }
    if (pic_phase == 1) {
        pic_timer -= elapsed;
        if (pic_timer > 0)
            return;
        pic_phase = 2;
        pic_alpha = 255;
        pic_old = pic_cur;
        pic_cur = next_number();
    }
    pic_alpha -= fall_step();
    if (pic_alpha < 0)
        pic_alpha = 0;
    SDL_Surface *a = pic_old >= 0 ? Select_fileLoad(pic_old) : nullptr;
    SDL_Surface *b = pic_cur >= 0 ? Select_fileLoad(pic_cur) : nullptr;
    if (!a || !b) {
        if (a)
            SDL_FreeSurface(a);
        if (b)
            SDL_FreeSurface(b);
        // Both pictures are looked for again on the next tick, the fade
        // falling from full strength by the missing picture's step.
        SSav_Disp = 0;
        picture_missing();
        return;
    }
    TDL_FillRectS(0, 0, 799, 599, 0);
    if (ptn == 15) {
        TDL_PutAS(0, 0, a, pic_alpha);
        TDL_PutAS(0, 0, b, 255 - pic_alpha);
    } else {
        TDL_PutS(0, 0, b);
        TDL_PutAS(0, 0, a, pic_alpha);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    if (pic_alpha == 0) {
        pic_phase = 1;
        pic_fall = 0;
        pic_timer = GL_ScreenSaverPath_Time * 1000;
    }
    finish_screen();
}

void ScreenSaver_ptn(int elapsed)
{
    cycle.step();
    uint32_t c = cycle.colour();
    int m = GL_ScreenSaverPTN_Mode;
    if (m < 1 || m > 16)
        m = 17;
    if (m <= 9)
        SScr_ptn_line(m, c);
    else if (m == 10)
        SScr_ptn_blink();
    else if (m == 11)
        SScr_ptn_blink_2(c);
    else if (m == 12)
        SScr_ptn_bitmap(elapsed);
    else if (m == 13 || m == 14)
        SScr_ptn_fade(m, elapsed);
    else if (m == 15 || m == 16)
        SScr_ptn_cross(m, elapsed);
    else
        SScr_ptn_blink_8444();
}

int interval_ms() { return static_cast<int>(panel_scaled_ms(static_cast<long>(GL_ScreenSaverInterval) * 1000)); }

// The picture folder: a board folder without ".." parts.
bool image_folder_ok(const char *f)
{
    if (!f || f[0] != '/')
        return false;
    std::string s(f);
    size_t start = 1;
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string::npos)
            end = s.size();
        if (s.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

SDL_Surface *Select_fileLoad(int n)
{
    static const char *const kExt[4] = {"bmp", "BMP", "jpg", "JPG"};
    if (n < 0 || n > 99 || !image_folder_ok(GL_Scr_disp_ImagePath))
        return nullptr;
    for (const char *ext : kExt) {
        // The name is cut to 63 characters.
        std::string name = std::string(GL_Scr_disp_ImagePath) + "/SSrc_" + std::to_string(n) + "." + ext;
        if (name.size() > 63)
            name.resize(63);
        std::string path = panel_path(name);
        FILE *f = std::fopen(path.c_str(), "rb");
        if (!f)
            continue;
        std::fclose(f);
        if (SDL_Surface *s = TDL_LoadBmp(path.c_str()))
            return s;
    }
    return nullptr;
}

SDL_Surface *Select_file_access(int *position)
{
    if (!position || *position > 100 || *position < 0)
        return nullptr;
    for (int n = *position; n <= 99; n++)
        if (SDL_Surface *s = Select_fileLoad(n)) {
            *position = n + 1;
            return s;
        }
    for (int n = 0; n < *position && n <= 99; n++)
        if (SDL_Surface *s = Select_fileLoad(n)) {
            *position = n + 1;
            return s;
        }
    return nullptr;
}

int ScreenSaver(int elapsed)
{
    uint32_t page = GL_NowPage >> 16;
    if (page == 0x9900 || GL_NowPage == PAGE_MACRO_OFFLINE_EDIT || GL_ScreenSaverInterval <= 0)
        return 1;
    if (GetWindow() || Pane_GetActiveID())
        return 2;
    if (GL_ContinuousLoad)
        return 3;
    if (GL_MenuMacro_Run == 1)
        return 1;
    if (GL_SSver_PVW == 1) {
        SSavCnt = 0;
        GL_SSver_PVW = 0;
        SYS_RefSwrType = 256;
    }
    if (!SSav)
        SSavCnt -= elapsed;
    if (!SSav && SSavCnt < 0) {
        HackMessage(0, 1);
        TDL_FillRect(0, 0, 799, 599, 0);
        plain.v = 0;
        plain.dir = 1;
        SDL_ShowCursor(SDL_DISABLE);
        GL_ScreenSaver_Now = SSav = 1;
        SSavCnt = 0;
        BA_AccessDraw();
    }
    if (!SSav)
        return 0;
    if (SYS_RefSwrType == 256 && GL_ScreenSaverPTN_Mode != 0) {
        ScreenSaver_ptn(elapsed);
    } else {
        plain.step();
        TDL_FillRectS(260, 300, 540, 320, 0);
        TDL_SymbolS(260, 300, S_SYS_Name, 7, plain.grey());
        TDL_UpdateRect(260, 300, 540, 320);
    }
    return 0;
}

int EndScreenSaver()
{
    if (!SSav) {
        SSavCnt = interval_ms();
        return 0;
    }
    UnHackMessage(0);
    SSav = 0;
    CreatePage(GL_NowPage);
    GL_ScreenSaver_Now = 0;
    SSavCnt = interval_ms();
    SDL_ShowCursor(SDL_ENABLE);
    SSav_Disp = 0;
    pic_fall = 0;
    return 1;
}

int IsSaver() { return GL_ScreenSaver_Now; }

void ScreenSaver_Reset()
{
    SSav = SSav_Disp = SSav_Disp_alpha = 0;
    GL_ScreenSaver_Now = 0;
    SSavCnt = 0;
    GL_SSver_PVW = 0;
    GL_ScreenSaverPTN_Mode = 17;
    GL_ScreenSaverVariable_speed = 0;
    GL_ScreenSaverPath_Time = 5;
    std::memset(GL_Scr_disp_name, 0, sizeof GL_Scr_disp_name);
    ktr_strncpy(GL_Scr_disp_name[0], "KTR-8444", sizeof GL_Scr_disp_name[0]);
    ktr_strncpy(GL_Scr_disp_ImagePath, "/mnt/data/SSrc", sizeof GL_Scr_disp_ImagePath);
    ssr_no_next = 0;
    pic_phase = 0;
    pic_timer = 0;
    pic_fall = 0;
}
