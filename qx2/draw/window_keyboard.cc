// The keyboard window: a typewriter keyboard on the screen for a name of
// up to 31 characters, with Caps Lock, Shift, a cursor and Del/BS; the
// keys of the computer's own keyboard type on it too. Enter hands the
// text to the caller (a reserved file name is refused on the file pages).
#include "qx2/draw/window_kinds.h"

#include "common/in_range.h"
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

// Edits a line of text in the shared Input buffer, with InputPos as the cursor, and hands a copy
// to the caller. Touches reach kyb_sel directly, while keyboard_key first turns a computer key
// into the row it stands for, so both follow the same editing rules. After an edit kyb_draw_field
// paints the entry again, as stars if it is hidden, and kyb_quit ends the window. In the 0x1xx
// codes the low six bits index kCharPairs, so a key's code and its pair must be changed together.
WindowKeyRow KeyboardWnd[] = {
    K(0x100, "~\n`", 9, 12, 91, 0), K(0x101, "!\n1", 9, 66, 91, 0), K(0x102, "@\n2", 9, 120, 91, 0),
    K(0x103, "#\n3", 9, 174, 91, 0), K(0x104, "$\n4", 9, 228, 91, 0), K(0x105, "%\n5", 9, 282, 91, 0),
    K(0x106, "^\n6", 9, 336, 91, 0), K(0x107, "&\n7", 9, 390, 91, 0), K(0x108, "*\n8", 9, 444, 91, 0),
    K(0x109, "(\n9", 9, 498, 91, 0), K(0x10A, ")\n0", 9, 552, 91, 0), K(0x10B, "_\n-", 9, 606, 91, 0),
    K(0x10C, "+\n=", 9, 660, 91, 0),
    K(0x110, "Q", 9, 78, 151, 0), K(0x111, "W", 9, 132, 151, 0), K(0x112, "E", 9, 186, 151, 0),
    K(0x113, "R", 9, 240, 151, 0), K(0x114, "T", 9, 294, 151, 0), K(0x115, "Y", 9, 348, 151, 0),
    K(0x116, "U", 9, 402, 151, 0), K(0x117, "I", 9, 456, 151, 0), K(0x118, "O", 9, 510, 151, 0),
    K(0x119, "P", 9, 564, 151, 0), K(0x11A, "{\n[", 9, 618, 151, 0), K(0x11B, "}\n]", 9, 672, 151, 0),
    K(0x11C, "|\n\\", 9, 726, 151, 0),
    K(0x120, "A", 9, 90, 211, 0), K(0x121, "S", 9, 144, 211, 0), K(0x122, "D", 9, 198, 211, 0),
    K(0x123, "F", 9, 252, 211, 0), K(0x124, "G", 9, 306, 211, 0), K(0x125, "H", 9, 360, 211, 0),
    K(0x126, "J", 9, 414, 211, 0), K(0x127, "K", 9, 468, 211, 0), K(0x128, "L", 9, 522, 211, 0),
    K(0x129, ":\n;", 9, 576, 211, 0), K(0x12A, "\"\n'", 9, 630, 211, 0),
    K(0x130, "Z", 9, 102, 271, 0), K(0x131, "X", 9, 156, 271, 0), K(0x132, "C", 9, 210, 271, 0),
    K(0x133, "V", 9, 264, 271, 0), K(0x134, "B", 9, 318, 271, 0), K(0x135, "N", 9, 372, 271, 0),
    K(0x136, "M", 9, 426, 271, 0), K(0x137, "<\n,", 9, 480, 271, 0), K(0x138, ">\n.", 9, 534, 271, 0),
    K(0x139, "?\n/", 9, 588, 271, 0),
    K(0x200, "Caps\nLock", 6, 11, 211, 0), K(0x300, "Shift", 10, 12, 271, 0), K(0x13F, "Space", 11, 170, 331, 0),
    K(0x400, "Del", 9, 588, 331, 0), K(0x500, "Left", 4, 654, 331, 0), K(0x600, "Right", 4, 717, 331, 0),
    K(0x700, "BS", 5, 714, 91, 0), K(0x800, "Clear", 9, 534, 331, 0), K(0xE00, "Enter", 8, 684, 211, 0),
    K(0xF00, "Close", 7, 718, 15, 0), END,
};

namespace popup {
namespace {

// The character pairs of the keyboard: (lower, upper) for letters,
// (shifted, unshifted) for every other key.
const char kCharPairs[64][2] = {
    {'~', '`'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'},
    {'*', '8'}, {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='}, {0, 0}, {0, 0}, {0, 0},
    {'q', 'Q'}, {'w', 'W'}, {'e', 'E'}, {'r', 'R'}, {'t', 'T'}, {'y', 'Y'}, {'u', 'U'}, {'i', 'I'},
    {'o', 'O'}, {'p', 'P'}, {'{', '['}, {'}', ']'}, {'|', '\\'}, {0, 0}, {0, 0}, {0, 0},
    {'a', 'A'}, {'s', 'S'}, {'d', 'D'}, {'f', 'F'}, {'g', 'G'}, {'h', 'H'}, {'j', 'J'}, {'k', 'K'},
    {'l', 'L'}, {':', ';'}, {'"', '\''}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {'z', 'Z'}, {'x', 'X'}, {'c', 'C'}, {'v', 'V'}, {'b', 'B'}, {'n', 'N'}, {'m', 'M'}, {'<', ','},
    {'>', '.'}, {'?', '/'}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {' ', ' '},
};

// HideNext is a request for the next keyboard window; open_keyboard moves it into HideEntry, which
// holds for the open one, and clears it, so one request hides one entry.
bool HideNext = false;
bool HideEntry = false;

// Static because kyb_shown returns a pointer to it; the next call overwrites the text.
char Shown[32];

// The entry as the field shows it: a star for each character of a hidden
// entry.
const char *kyb_shown()
{
    ktr_strncpy(Shown, Input, sizeof Shown);
    if (HideEntry)
        for (char &c : Shown)
            if (c)
                c = '*';
    return Shown;
}

void kyb_draw_field(uint32_t colour)
{
    // The picture goes down first and wipes the old text and cursor.
    TDL_PutS(WinX + 226, WinY + 30, GFX_Get("KYB_input2"));
    const char *shown = kyb_shown();
    TDL_SymbolS(WinX + 230, WinY + 40, shown, 9, colour);
    char before[32];
    // Copies the characters left of the cursor, whose width gives the cursor's place: with ABCD
    // and InputPos 2 the line stands after AB. Measuring the shown text keeps it right among stars
    // too.
    ktr_strncpy(before, shown, static_cast<unsigned>(InputPos + 1));
    TDL_LineVS(WinX + 230 + TDL_GetSymbolWidth(before, 9), WinY + 36, 24, 0xFF0000);
    SDL_Surface *p = GFX_Get("KYB_input2");
    TDL_UpdateRect(WinX + 226, WinY + 30, WinX + 226 + (p ? p->w : 320), WinY + 30 + (p ? p->h : 44));
}

// Tells whether names entered on this page are file names. The top byte of the page id selects the
// menu; two ranges of macro register pages count as well.
bool is_file_page(uint32_t id)
{
    static constexpr uint32_t kFileMenus[] = {PAGE_TOP_FM1,      PAGE_TOP_FRAME_MEMORY, PAGE_TOP_EFFECT,
                                              PAGE_TOP_SNAPSHOT, PAGE_TOP_SHOTBOX,      PAGE_TOP_FILE};
    for (uint32_t top : kFileMenus)
        if (id >> 24 == top)
            return true;
    return in_range(id, PAGE_MACRO_REGISTER_FIRST, PAGE_MACRO_REGISTER_LAST) ||
           in_range(id, PAGE_MENU_MACRO_REGISTER_FIRST, PAGE_MENU_MACRO_REGISTER_LAST);
}

int kyb_quit(intptr_t code)
{
    char text[32];
    // Text and callback are taken before the window closes, because the callback may open another
    // keyboard window, which clears Input. The copy lives only until this function returns.
    ktr_strncpy(text, Input, sizeof text);
    WinTextFn cb = reinterpret_cast<WinTextFn>(OKFunc);
    close_common();
    if (code == 0 && cb)
        cb(text);
    return 0;
}

int kyb_sel(WindowKeyRow *r)
{
    int c = r->code & 0xF00;
    int len = static_cast<int>(std::strlen(Input));
    bool changed = false;
    uint32_t colour = 0xFFFFFF;
    switch (c) {
    case 0x100: {
        if (InputPos < InputMax) {
            const char *pair = kCharPairs[r->code & 0x3F];
            // Shift picks the first character of the pair. Letters have the lower case first, so
            // without Caps Lock the choice is turned round: plain Q gives q and Shift gives Q.
            // With Caps Lock plain Q gives Q and Shift gives q, while the 1 key is not affected.
            int on = Shift;
            if (!CapsLock && std::islower(static_cast<unsigned char>(pair[0])))
                on = !on;
            char ch = on ? pair[0] : pair[1];
            // The rest moves one place right; what passes InputMax is lost.
            int keep = std::min(len, InputMax - 1) - InputPos;
            // With InputMax 5, ABCDE and the cursor at 1, keep is 4 - 1 = 3: BCD moves right, the
            // new character goes in at 1 and the terminator at 5, and E drops off.
            if (keep > 0)
                std::memmove(Input + InputPos + 1, Input + InputPos, static_cast<size_t>(keep));
            Input[InputPos] = ch;
            Input[InputPos + 1 + (keep > 0 ? keep : 0)] = 0;
            InputPos++;
        } else {
            // The cursor is at the limit: nothing is typed, and the field is drawn in another
            // colour to show it.
            colour = 0x00FFFF;
        }
        changed = true;
        break;
    }
    case 0x200:
        CapsLock = !CapsLock;
        r->lit = CapsLock;
        r->redraw = 1;
        break;
    case 0x300:
        Shift = !Shift;
        r->lit = Shift;
        r->redraw = 1;
        // Returns before the release of Shift below the switch, which would undo the key at once.
        return 0;
    case 0x400:
        // Moves the tail left together with its terminator: len - InputPos bytes from the place
        // after the cursor. At the end of the text there is nothing to delete.
        if (InputPos < InputMax && InputPos < len)
            std::memmove(Input + InputPos, Input + InputPos + 1, static_cast<size_t>(len - InputPos));
        changed = true;
        break;
    case 0x500:
        if (InputPos > 0)
            InputPos--;
        changed = true;
        break;
    case 0x600:
        if (Input[InputPos] && InputPos < InputMax)
            InputPos++;
        changed = true;
        break;
    case 0x700:
        if (InputPos > 0) {
            // One byte more than the characters right of the cursor, so that the terminator moves
            // too.
            std::memmove(Input + InputPos - 1, Input + InputPos, static_cast<size_t>(len - InputPos + 1));
            InputPos--;
        }
        changed = true;
        break;
    case 0x800:
        std::memset(Input, 0, sizeof Input);
        InputPos = 0;
        changed = true;
        break;
    case 0xE00:
        // A reserved name is refused only on file pages. The text stays for correction, and
        // changed stays false so that the white redraw below does not cover the refusal colour.
        if (InvalidFileNameCheck(Input) && is_file_page(GL_NowPage)) {
            kyb_draw_field(0xFF0000);
        } else {
            Shift = 0;
            kyb_quit(0);
            return 0;
        }
        break;
    case 0xF00: Shift = 0; kyb_quit(1); return 0;
    default: break;
    }
    // Shift holds for one key: whatever key comes next releases it, Caps Lock and the cursor keys
    // included.
    if (Shift) {
        Shift = 0;
        if (WindowKeyRow *s = find_code(0x300)) {
            s->lit = 0;
            s->redraw = 1;
        }
    }
    if (changed)
        kyb_draw_field(colour);
    return 0;
}

} // namespace

// a1 the text to start with, a2 the callback, a3 the most characters.
void open_keyboard(const OpenArgs &a)
{
    const char *title = a.caption, *initial = reinterpret_cast<const char *>(a.a1);
    intptr_t cb = a.a2;
    int max = static_cast<int>(a.a3);
    Keys = KeyboardWnd;
    Shift = 0;
    WinX = 4;
    WinY = 90;
    SelectFunc = kyb_sel;
    QuitFunc = kyb_quit;
    OKFunc = cb;
    // Input holds 32 bytes, so 31 characters and the terminator are the most; a limit below 1
    // becomes 16.
    InputMax = max > 31 ? 31 : max < 1 ? 16 : max;
    std::memset(Input, 0, sizeof Input);
    // Input has just been cleared, so the starting text must not point into it. With a limit below
    // 1 it is ignored and the field opens empty.
    if (initial && max > 0) {
        int n = max < 31 ? max : 31;
        std::strncpy(Input, initial, static_cast<size_t>(n));
        // strncpy writes no terminator when the text fills all n characters.
        Input[n] = 0;
    }
    // The cursor starts behind the last character, so typing carries on from the starting text.
    InputPos = static_cast<int>(std::strlen(Input));
    HideEntry = HideNext;
    HideNext = false;
    mask_for_window(false);
    TDL_PushScreen(0, 90, 800, 530);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 798, WinY + 432);
    Panel_Draw(WinX, WinY, WinX + 789, WinY + 423);
    TDL_SymbolS(WinX + 20, WinY + 20, title ? title : "", 8, 0xFFFFFF);
    TDL_UpdateRect(0, 90, 799, 599);
    kyb_draw_field(0xFFFFFF);
}

// A key of the computer's keyboard works the key of the window it names.
void keyboard_key(int key)
{
    int code = 0;
    if (key == ' ')
        code = 0x13F;
    else if (key >= 33 && key < 127)
        for (int i = 0; i < 64 && !code; i++) {
            const char *pair = kCharPairs[i];
            if (!pair[0])
                continue;
            bool letter = std::islower(static_cast<unsigned char>(pair[0]));
            // Matches the character a key gives without Shift: lower case for letters, the second
            // of the pair for the rest. Key 2 matches at i = 2 and becomes code 0x102; whether 2
            // or @ is typed is left to kyb_sel.
            if ((letter ? pair[0] : pair[1]) == key)
                code = 0x100 + i;
        }
    else if (key == 8) code = 0x700;
    else if (key == 12) code = 0x800;
    else if (key == 13) code = 0xE00;
    else if (key == 27) code = 0xF00;
    else if (key == 127) code = 0x400;
    else if (key == 275) code = 0x600;
    else if (key == 276) code = 0x500;
    else if (key == 303 || key == 304) code = 0x300;
    else if (key == 278 || key == 279) {
        // Moving to the start or the end of the text has no key on the window, so the cursor is
        // set and drawn here.
        InputPos = key == 278 ? 0 : static_cast<int>(std::strlen(Input));
        kyb_draw_field(0xFFFFFF);
        return;
    }
    // Keys without a row in the window are ignored.
    if (WindowKeyRow *r = code ? find_code(code) : nullptr)
        SelectFunc(r);
}

} // namespace popup

void Window_HideNextEntry() { popup::HideNext = true; }
const char *Window_ShownEntry() { return popup::kyb_shown(); }

// Returns 1 for a reserved device name, whatever its case. The whole text must match: con and Lpt9
// give 1, CONFIG and COM10 give 0.
int InvalidFileNameCheck(const char *text)
{
    static const char *const kFixed[] = {"CON", "PRN", "AUX", "CLOCK$", "NUL"};
    for (const char *n : kFixed)
        if (!StrICmp(text, n))
            return 1;
    if (std::strlen(text) == 4 && (!StrNICmp(text, "COM", 3) || !StrNICmp(text, "LPT", 3)) && text[3] >= '0' && text[3] <= '9')
        return 1;
    return 0;
}
