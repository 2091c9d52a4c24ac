// Spot lighting texture pattern selection and light copy/swap pages, with the texture tally readers.
#include "qx2/pages/vqe/vqe_light_vidmod.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- tables

const ButtonDef bt_vqe_lighttrail_spotlighting_textureptnsel[] = {
    vqe_bt(49, "User", "Texture Pattern", BT_SELECTOR, {{"LOCAL@Init Stat#User"}}),
    vqe_bt(50, "Factory", "Texture Pattern", BT_SELECTOR, {{"LOCAL@Init Stat#Factory"}}),
    vqe_bt(54, "Set", nullptr, BT_EXECUTE, {{"LOCAL@TexturePtnSel@Set#*"}}),
    kVqeButtonEnd,
};
// The 1 to 30 range of knob 1 fits the factory patterns only. show_user and show_factory replace
// it at run time, with 101 to 164 for the user patterns and 1 to 30 for the factory ones.
const KnobDef nb_vqe_lighttrail_spotlighting_textureptnsel[] = {
    {1, "Texture No", 0x10, 1, 30, "Panel@Common@Knob0", 10},
    {2, "Amp", 0x2, -100, 100, "LOCAL", 0},
    kVqeKnobEnd,
};
namespace {
// An all-zero entry ends each list table below.
constexpr ListDef kListEnd = {};
}
// List 1 shows the pattern in use (display only), list 2 the patterns of
// the type shown.
const ListDef ls_vqe_lighttrail_spotlighting_textureptnsel[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 76, .caption = {"No", "Texture Pattern"}, .width = {50, 180},
     .single = 1, .report_only = 1, .scroll_top = 76, .scroll_bottom = 119},
    {.id = 2, .columns = 2, .rows = 10, .x = 418, .y = 76, .caption = {"No", "Texture Pattern"}, .width = {50, 180},
     .single = 1, .scroll_top = 76, .scroll_bottom = 317},
    kListEnd,
};

// The button numbers 49, 50 and 54 are the same as on the texture page, which lets spot_page_ref
// grey either page with one call.
const ButtonDef bt_vqe_lighttrail_spotlighting_copyswap[] = {
    vqe_bt(49, "Copy", nullptr, BT_EXECUTE, {{"LOCAL@Copy/Swap@Copy#*"}}),
    vqe_bt(50, "Swap", nullptr, BT_EXECUTE, {{"LOCAL@Copy/Swap@Swap#*"}}),
    vqe_bt(54, "Undo", nullptr, BT_EXECUTE, {{"LOCAL@Copy/Swap@Undo#*"}}),
    kVqeButtonEnd,
};
// Knob 1 belongs to list 1 and knob 2 to list 2. copyswap_proc relies on this, using the id in a
// knob or list message as the side and as the id of the partner control to update.
const KnobDef nb_vqe_lighttrail_spotlighting_copyswap[] = {
    {1, "Left No", 0x10, 1, 3, "Panel@Common@Knob0", 10},
    {2, "Right No", 0x10, 1, 3, "Panel@Common@Knob1", 10},
    kVqeKnobEnd,
};
// List 1 the source light, list 2 the destination.
const ListDef ls_vqe_lighttrail_spotlighting_copyswap[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    {.id = 2, .columns = 2, .rows = 15, .x = 420, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    kListEnd,
};

// ---- state

TexturePtnRow FactoryTexturePtn[30];
// Index 0 to 63 holds the patterns numbered 101 to 164. An empty name marks a slot that cannot be
// set.
TexturePtnRow UserTexturePtn[64];
// Kept as text for list 1; name_tally turns the number back into an integer to see whether a new
// name belongs to it.
TexturePtnRow CurrentTexturePtn;
// TexturePtnSelect is a zero-based row of the type shown. TextureFileType is 0 for factory and 1
// for user, and TexturePtnMax is the matching row count, 30 or 64; the show functions change both
// together.
int TexturePtnSelect = 0, TexturePtnMax = 30, TextureFileType = 0;
const SptLgtCopyRow SptLgtCopy[3] = {{"1", "Light 1"}, {"2", "Light 2"}, {"3", "Light 3"}};
// Zero-based rows, 0 to 2, while the lists and knobs show 1 to 3.
int SelectLeft = 0, SelectRight = 0;

// The Exist and Set items were added by this visit's create(1); the
// removes follow them even when a reference change has already moved the
// reference to a processor of another model.
namespace {
// Set only after both adds have been sent, so a page left greyed by spot_page_ref sends no
// removes.
bool TextureAdded = false;
} // namespace

void vqe_texture_reset()
{
    std::memset(FactoryTexturePtn, 0, sizeof FactoryTexturePtn);
    std::memset(UserTexturePtn, 0, sizeof UserTexturePtn);
    std::memset(&CurrentTexturePtn, 0, sizeof CurrentTexturePtn);
    TexturePtnSelect = 0;
    TexturePtnMax = 30;
    TextureFileType = 0;
    SelectLeft = SelectRight = 0;
    TextureAdded = false;
}

// ---- tally readers

namespace {
// Returns 0 to 15, or -1 for any other character, the closing NUL included.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Turns 16 hex digits into 8 bytes, the high digit first. Returns 0 on success and -1 on a null
// argument or a bad or short text; characters after the sixteenth are not looked at.
int vqe_texture_exist_parse(const char *value, uint8_t bits[8])
{
    if (!value || !bits)
        return -1;
    // Decoding goes to a local copy so that a failure part of the way leaves the caller's bytes
    // untouched.
    uint8_t out[8];
    for (int p = 0; p < 8; p++) {
        // strlen is not needed: a shorter text ends at a NUL, which is not
        // a digit.
        int hi = hex_digit(value[2 * p]);
        // This test must come before the next character is read: if hi was the NUL, the following
        // character lies past the end of the text.
        if (hi < 0)
            return -1;
        int lo = hex_digit(value[2 * p + 1]);
        if (lo < 0)
            return -1;
        out[p] = static_cast<uint8_t>(hi * 16 + lo);
    }
    std::memcpy(bits, out, sizeof out);
    return 0;
}

// Gives the pattern number 1 to 64 at the end of a name path, or -1. Both prefixes lead to the
// same numbering, so a path ending in "VQE2@12" gives 12.
int vqe_texture_name_index(const char *path)
{
    static const char *const prefixes[2] = {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE1@",
                                            "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE2@"};
    if (!path)
        return -1;
    for (const char *pre : prefixes) {
        size_t n = std::strlen(pre);
        if (std::strncmp(path, pre, n))
            continue;
        const char *d = path + n;
        int v = 0, digits = 0;
        // Stopping after three digits keeps v small. With "1234" the loop ends on the "4", and the
        // check for the end of the text below then rejects the path.
        for (; *d >= '0' && *d <= '9' && digits < 3; d++, digits++)
            v = v * 10 + (*d - '0');
        if (!digits || *d || v < 1 || v > 64)
            return -1;
        return v;
    }
    return -1;
}

// ---- Texture Ptn Select (4156.1)

namespace {

constexpr int kCurList = 1, kPtnList = 2;
constexpr const char *kTexPath = "VQE@Light/Trail@Spot Lighting@Texture Ptn Select";

// Writes the text of a number into a short field of a pattern row.
template <size_t N> void put_text(char (&field)[N], const char *format, long v)
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    ktr_strncpy(field, text, N);
}

// Factory rows are numbered 1 to 30 and user rows 101 to 164, so one number tells both type and
// slot. User names are blanked here and come back through exist_tally, which asks for them, and
// name_tally, which stores them.
void fill_rows()
{
    for (int i = 0; i < 30; i++) {
        put_text(FactoryTexturePtn[i].number, "%ld", i + 1);
        put_text(FactoryTexturePtn[i].name, "Texture Pattern %ld", i + 1);
    }
    for (int i = 0; i < 64; i++) {
        put_text(UserTexturePtn[i].number, "%ld", i + 101);
        UserTexturePtn[i].name[0] = 0;
    }
}

// Row 0 selected, the list cursor on it and knob 1 showing its number.
void select_first()
{
    // Call this after show_user or show_factory: the knob value depends on the TextureFileType
    // they set, and 101 lies outside the factory knob range.
    TexturePtnSelect = 0;
    LS_SetNowLine(kPtnList, 0);
    NB_SetVar(1, TextureFileType == 1 ? 101 : 1);
}

void show_user()
{
    // Rebuilds list 2 from UserTexturePtn, so names that arrived while the factory patterns were
    // shown appear now. Rows without a name get status 1, the others 0.
    LS_ClearData(kPtnList);
    for (int r = 0; r < 64; r++) {
        LS_SetData(kPtnList, 0, r, UserTexturePtn[r].number);
        if (UserTexturePtn[r].name[0]) {
            LS_SetData(kPtnList, 1, r, UserTexturePtn[r].name);
            LS_SetHStatus(kPtnList, r, 0);
        } else {
            LS_SetHStatus(kPtnList, r, 1);
        }
    }
    NB_SetMinMax(1, 101, 164);
    TextureFileType = 1;
    TexturePtnMax = 64;
}

void show_factory()
{
    LS_ClearData(kPtnList);
    for (int r = 0; r < 30; r++) {
        LS_SetData(kPtnList, 0, r, FactoryTexturePtn[r].number);
        LS_SetData(kPtnList, 1, r, FactoryTexturePtn[r].name);
    }
    NB_SetMinMax(1, 1, 30);
    TextureFileType = 0;
    TexturePtnMax = 30;
}

// Lights the User or Factory button by the text of the type shown.
void light_type(const char *text)
{
    // The text is sent as a local tally on the path the User and Factory buttons carry, so no
    // command goes to the processor.
    char line[1100];
    std::snprintf(line, sizeof line, "LOCAL@Init Stat#%s", text);
    SendDummyTally(line);
}
// The pattern type chosen by a "User"/"Factory" text (button or start-up
// status); a text naming the type shown changes nothing.
void pattern_type(const char *text)
{
    // Any text other than "User" counts as factory, including the empty one passed for a button
    // message without a value.
    bool user = !std::strcmp(text, "User");
    if (user) {
        if (TextureFileType == 1)
            return;
        show_user();
    } else {
        if (TextureFileType == 0)
            return;
        show_factory();
    }
    select_first();
    light_type(text);
}

// Handles the bit map of existing user patterns. It only marks rows and requests names; the names
// themselves arrive later as separate tallies.
void exist_tally(const char *value)
{
    uint8_t bits[8];
    if (vqe_texture_exist_parse(value, bits) != 0) {
        Log_Output(3, LOGMOD_EFFECT_TALLIES, "Texture Ptn Select: Exist value [%.40s] ignored", value);
        return;
    }
    for (int p = 0; p < 8; p++)
        for (int i = 0; i < 8; i++) {
            // Bit 0 of the first byte is pattern 1. For example p = 1 and i = 2 give index 11,
            // which is row 10 of the list and number 111.
            int index = 8 * p + i + 1;
            bool set = (bits[p] >> i) & 1;
            // Names are requested whichever type is shown, so that the user list is ready when the
            // operator switches to it.
            if (set)
                Net_SendCommandFormat("read %s@Name@VQE%d@%d", kTexPath, SpotModelID + 1, index);
            // List 2 may be holding factory patterns, whose rows must not take the status of user
            // slots.
            if (TextureFileType == 1)
                LS_SetHStatus(kPtnList, index - 1, set ? 0 : 1);
        }
}

void name_tally(const char *path, const char *value)
{
    int index = vqe_texture_name_index(path);
    if (index < 0) {
        Log_Output(3, LOGMOD_EFFECT_TALLIES, "Texture Ptn Select: name of [%.100s] ignored", path);
        return;
    }
    // The name is stored even when the factory list is shown; show_user picks it up later.
    TexturePtnRow &row = UserTexturePtn[index - 1];
    ktr_strncpy(row.name, value, sizeof row.name);
    if (TextureFileType == 1)
        LS_SetData(kPtnList, 1, index - 1, row.name);
    // The pattern in use may have been reported before its name was known. If Set gave 105, list 1
    // has an empty name until the name of index 5 arrives, and 5 + 100 matches here.
    if (std::atoi(CurrentTexturePtn.number) == index + 100) {
        ktr_strncpy(CurrentTexturePtn.name, row.name, sizeof CurrentTexturePtn.name);
        LS_SetData(kCurList, 1, 0, CurrentTexturePtn.name);
    }
}

void set_tally(const char *value)
{
    char *end = nullptr;
    // The whole text must be a number: an empty text leaves end at value, and "12x" leaves end on
    // the "x". Both are ignored.
    long n = std::strtol(value, &end, 10);
    if (end == value || *end)
        return;
    // Numbers outside 1 to 30 and 101 to 164 leave src null, and the row in use stays as it was.
    const TexturePtnRow *src = nullptr;
    if (n >= 1 && n <= 30)
        src = &FactoryTexturePtn[n - 1];
    else if (n >= 101 && n <= 164)
        src = &UserTexturePtn[n - 101];
    if (!src)
        return;
    put_text(CurrentTexturePtn.number, "%ld", n);
    ktr_strncpy(CurrentTexturePtn.name, src->name, sizeof CurrentTexturePtn.name);
    LS_SetData(kCurList, 0, 0, CurrentTexturePtn.number);
    LS_SetData(kCurList, 1, 0, CurrentTexturePtn.name);
}

// At the creation of a texture or copy/swap page: the reference processor
// has spot lighting; a processor without it greys the page's three buttons.
bool spot_page_ref()
{
    // Only 0 greys the buttons, but any result other than 1 makes the caller stop before it fills
    // the page.
    int spot = vqe_spot_ref();
    if (spot == 0)
        vqe_grey({49, 50, 54});
    return spot == 1;
}

// With on set it builds the page, otherwise it takes the page down. Taking down returns -1 when
// SYS_MyVqeMax is 0, before any remove is sent, and 1 otherwise.
int texture_create(int on)
{
    if (!on) {
        if (SYS_MyVqeMax == 0)
            return -1;
        if (TextureAdded) {
            Net_SendCommandFormat("remove %s@Exist@VQE%d", kTexPath, SpotModelID + 1);
            Net_SendCommandFormat("remove %s@Set", kTexPath);
        }
        TextureAdded = false;
        return 1;
    }
    TextureAdded = false;
    if (!spot_page_ref())
        return 0;
    // The rows must be filled before a show function copies them into list 2.
    fill_rows();
    // TextureFileType outlives the visit, so the page opens again on the type last shown until
    // vqe_texture_reset puts it back to factory.
    if (TextureFileType == 1)
        show_user();
    else
        show_factory();
    select_first();
    light_type(TextureFileType == 1 ? "User" : "Factory");
    Net_SendCommandFormat("add %s@Exist@VQE%d", kTexPath, SpotModelID + 1);
    Net_SendCommandFormat("add %s@Set", kTexPath);
    TextureAdded = true;
    NB_SetCommand(2, "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Init Stat@Amp");
    BT_SetDisable(49, 0);
    BT_SetDisable(50, 0);
    BT_SetDisable(54, 0);
    TDL_Put(364, 96, G_hidariya);
    return 0;
}

// Sends the selected pattern, row 4 going out as 105 for user or 5 for factory. List 1 is not
// touched here; it changes when the Set tally comes in.
void texture_set_pressed()
{
    int sel = TexturePtnSelect;
    if (TextureFileType == 1) {
        // An unnamed user slot is refused, even though the knob can reach it.
        if (sel < 0 || sel > 63 || !UserTexturePtn[sel].name[0])
            return;
        Net_SendCommandFormat("put %s@Set#%d", kTexPath, sel + 101);
        return;
    }
    if (sel < 0 || sel > 29)
        return;
    Net_SendCommandFormat("put %s@Set#%d", kTexPath, sel + 1);
}

int texture_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        // Exist and the start-up status are matched by prefix because more text may follow, such
        // as the VQE number. Set must match exactly.
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (starts(path, "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Exist"))
            exist_tally(value);
        else if (starts(path, "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@"))
            name_tally(path, value);
        else if (!std::strcmp(path, "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Set"))
            set_tally(value);
        else if (starts(path, "Engineering Setup@System@Start Up@Init Status@VQE"))
            pattern_type(value);
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Init Stat"))
            pattern_type(bx ? MsgText(bx) : "");
        else if (!std::strcmp(path, "LOCAL@TexturePtnSel@Set"))
            texture_set_pressed();
        break;
    }
    case LMSG_LISTSEL: {
        // A row picked in the list moves the knob, and the knob case below moves the list cursor.
        // Both store the same zero-based row, so either control can be used last.
        int row = static_cast<int>(bx);
        if (ax != kPtnList || row < 0 || row >= TexturePtnMax)
            break;
        TexturePtnSelect = row;
        NB_SetVar(1, TextureFileType == 1 ? row + 101 : row + 1);
        break;
    }
    case LMSG_KNOBVAR: {
        if (ax != 1)
            break;
        int v = static_cast<int>(bx);
        // Knob 1 carries the pattern number, so 110 with user patterns becomes row 9 and 10 with
        // factory patterns also becomes row 9.
        int sel = TextureFileType == 1 ? v - 101 : v - 1;
        int max = TextureFileType == 1 ? 63 : 29;
        if (sel < 0 || sel > max)
            break;
        TexturePtnSelect = sel;
        LS_SetNowLine(kPtnList, sel);
        break;
    }
    // Requests this same page again, so that it is built for the new reference.
    case LMSG_VQEREFCHANGE: GL_CreatePage = PAGE_VQE_TEXTURE_PTN_SELECT; break;
    default: break;
    }
    return 0;
}

// ---- Copy/Swap (4156.2)

constexpr const char *kCopyPath = "VQE@Light/Trail@Spot Lighting@Copy/Swap";

// This page adds no tally items, so leaving it has nothing to remove.
int copyswap_create(int on)
{
    if (!on)
        return SYS_MyVqeMax == 0 ? -1 : 1;
    if (!spot_page_ref())
        return 0;
    for (int list = 1; list <= 2; list++)
        for (int row = 0; row < 3; row++) {
            LS_SetData(list, 0, row, SptLgtCopy[row].number);
            LS_SetData(list, 1, row, SptLgtCopy[row].name);
        }
    // The lists and knobs are set right after this to match, both sides on light 1. Copy and Swap
    // then do nothing until one side is moved.
    SelectLeft = SelectRight = 0;
    LS_SetNowLine(1, 0);
    LS_SetNowLine(2, 0);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    BT_SetDisable(49, 0);
    BT_SetDisable(50, 0);
    // Undo stays disabled until this visit has sent a Copy or a Swap.
    BT_SetDisable(54, 1);
    TDL_Put(385, 250, G_migiya);
    return 0;
}

// Side 1 is the source, any other side the destination; a row outside the three lights is dropped.
void copyswap_select(int side, int row)
{
    if (row < 0 || row > 2)
        return;
    (side == 1 ? SelectLeft : SelectRight) = row;
}

int copyswap_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL: {
        int row = static_cast<int>(bx);
        if ((ax != 1 && ax != 2) || row < 0 || row > 2)
            break;
        copyswap_select(static_cast<int>(ax), row);
        NB_SetVar(static_cast<int>(ax), row + 1);
        break;
    }
    case LMSG_KNOBVAR: {
        // The knob shows 1 to 3, so 1 is taken off to get the row.
        int row = static_cast<int>(bx) - 1;
        if ((ax != 1 && ax != 2) || row < 0 || row > 2)
            break;
        copyswap_select(static_cast<int>(ax), row);
        LS_SetNowLine(static_cast<int>(ax), row);
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Copy/Swap@Copy") || !std::strcmp(path, "LOCAL@Copy/Swap@Swap")) {
            // Copying or swapping a light with itself is ignored, and Undo is not enabled by it.
            if (SelectLeft == SelectRight)
                break;
            // Skipping the local prefix leaves "Copy" or "Swap" as the last part of the command
            // path. The rows go out zero-based: source light 1 and destination light 3 are sent as
            // "0,2".
            Net_SendCommandFormat("put %s@%s#%d,%d", kCopyPath, path + std::strlen("LOCAL@Copy/Swap@"), SelectLeft,
                                  SelectRight);
            BT_SetDisable(54, 0);
        } else if (!std::strcmp(path, "LOCAL@Copy/Swap@Undo")) {
            Net_SendCommandFormat("put %s@Undo#true", kCopyPath);
        }
        break;
    }
    case LMSG_VQEREFCHANGE: GL_CreatePage = PAGE_VQE_LIGHT_COPY_SWAP; break;
    default: break;
    }
    return 0;
}

} // namespace

// Each pair joins a page's message handler with its create function; these are the only ways into
// the code above from the page tables.
const PageProcDef pc_vqe_lighttrail_spotlighting_textureptnsel = {texture_proc, texture_create};
const PageProcDef pc_vqe_lighttrail_spotlighting_copyswap = {copyswap_proc, copyswap_create};
