// The value converters of the XML settings files on arbitrary input: numbers,
// device, logical and function-key names, keyword tables, escaped text,
// timecodes, the audio channel set and the region set. The first byte picks
// the converter, the second its mode or table, the rest is the value text
// (or the bytes of a number). Texts are handed in as exact-size heap copies
// so a read past the counted length is seen; every text handed out must be
// terminated within its room; what converts one way must convert back to
// the same value.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/fu_cnv.h"

namespace {

struct Input {
    const uint8_t *data;
    size_t size;
};

void check(bool ok)
{
    if (!ok)
        std::abort();
}

uint32_t word_of(Input in)
{
    uint32_t v = 0;
    std::memcpy(&v, in.data, in.size < 4 ? in.size : 4);
    return v;
}

// The text as an exact-size copy (no terminator) of at most FU_TEXT_MAX - 1
// bytes, so the counted length is always accepted.
std::vector<char> text_of(Input in)
{
    size_t n = in.size < FU_TEXT_MAX - 1 ? in.size : FU_TEXT_MAX - 1;
    return std::vector<char>(in.data, in.data + n);
}

// The text's bytes; an empty text still has an address (a missing pointer
// is an error of its own).
char *at(std::vector<char> &t)
{
    static char none[1];
    none[0] = 0;
    return t.empty() ? none : t.data();
}

// A text handed out must end within its room.
bool terminated(const char *buf, size_t room)
{
    return std::memchr(buf, 0, room) != nullptr;
}

void trim(uint8_t, Input in)
{
    std::vector<char> t = text_of(in);
    const char *p = at(t);
    uint16_t len = static_cast<uint16_t>(t.size());
    check(fu_trimStr(&p, &len) == 0);
    check(p >= at(t) && p + len <= at(t) + t.size());
}

void keywords(uint8_t pick, Input in)
{
    static const struct {
        const FU_STR_DATA *table;
        int rows;
    } tables[] = {
        {syncGrade, 6},       {timeCodeSource, 6},    {timeCodeDisplay, 6},   {sourceDisplay, 4},
        {timeCodeJump, 3},    {controlMode, 6},       {monitoring, 5},        {usedRegion, 4},
        {usedPvwBus, 13},     {characterType, 8},     {AudioPreset, 3},       {jog_dial_response, 4},
        {select_r1, 2},       {select_cut, 2},        {display_layout, 5},    {position_popup, 4},
        {strData_layout, 6},  {onOff, 2},             {frameControlMode, 2},  {decisionBase, 2},
        {editPoint, 2},       {fieldEditing, 2},      {newEditStore, 2},      {lastPageStore, 2},
        {dialRange, 2},       {swerCueupXpt, 2},      {mixerCueupXpt, 2},     {vqeControlMode, 2},
    };
    const auto &t = tables[pick % (sizeof tables / sizeof tables[0])];
    std::vector<char> text = text_of(in);
    uint8_t len = static_cast<uint8_t>(text.size() < 255 ? text.size() : 255);
    uint8_t v = 0xEE;
    check(fu_srchStr(at(text), len, t.table, t.rows, &v) == 0);
    if (v == 0xEE)
        return;
    // A keyword found is one of the table's and gives its own value back.
    bool found = false;
    for (int i = 0; i < t.rows && !found; i++)
        found = t.table[i].data == v && t.table[i].len == len && std::memcmp(t.table[i].str, at(text), len) == 0;
    check(found);
}

void numbers(uint8_t pick, Input in)
{
    bool hex = pick & 1;
    // Text to number, and the number back to the same digits.
    std::vector<char> t = text_of(in);
    uint32_t n = 0x5A5A5A5A;
    int rc = fu_cnvStr2Num(at(t), static_cast<uint16_t>(t.size()), &n, hex ? FU_CNV_HEX2NUM : FU_CNV_DEC2NUM);
    check(rc == 0 || rc == FU_ERR_CHAR || rc == FU_ERR_RANGE);
    if (rc != 0)
        check(n == 0x5A5A5A5A);
    if (rc == 0) {
        char out[16];
        std::memset(out, 'x', sizeof out);
        uint32_t again = n;
        check(fu_cnvStr2Num(out, 0, &again, hex ? FU_CNV_NUM2HEX : FU_CNV_NUM2DEC) == 0);
        check(terminated(out, hex ? 9 : 11));
        uint32_t back = ~n;
        check(fu_cnvStr2Num(out, static_cast<uint16_t>(std::strlen(out)), &back, hex ? FU_CNV_HEX2NUM : FU_CNV_DEC2NUM) == 0);
        check(back == n);
    }
    // A number to text and back.
    uint32_t v = word_of(in);
    char out[16];
    check(fu_cnvStr2Num(out, 0, &v, hex ? FU_CNV_NUM2HEX : FU_CNV_NUM2DEC) == 0);
    check(terminated(out, hex ? 9 : 11));
    uint32_t back = ~v;
    check(fu_cnvStr2Num(out, static_cast<uint16_t>(std::strlen(out)), &back, hex ? FU_CNV_HEX2NUM : FU_CNV_DEC2NUM) == 0);
    check(back == v);
}

using NameCnv = int (*)(uint8_t *, char *, uint16_t, int);

void names(uint8_t pick, Input in)
{
    static const struct {
        NameCnv cnv;
        int rows;
        int size;
    } kinds[] = {
        {fu_cnvDevID2Str, FU_DEV_NAME_ROWS, FU_DEV_NAME_SIZE},
        {fu_cnvLogID2Str, FU_LOG_NAME_ROWS, FU_LOG_NAME_SIZE},
        {fu_cnvFuncID2Str, FU_FKEY_NAME_ROWS, FU_FKEY_NAME_SIZE},
    };
    const auto &k = kinds[pick % 3];
    const int mode = (pick / 3) % 4;
    std::vector<char> t = text_of(in);
    const uint16_t len = static_cast<uint16_t>(t.size());
    uint8_t id = in.size > 0 ? in.data[0] : 0;
    const uint8_t before = id;

    if (mode & 1) {
        // Name to id. The text keeps room for its terminator: with mode 3
        // the id is written into it as a decimal number.
        t.push_back(0);
        int rc = k.cnv(&id, t.data(), len, mode);
        check(rc == 0 || rc == FU_ERR_NAME);
        if (rc != 0) {
            check(id == before);
            return;
        }
        check(id < k.rows);
        std::vector<char> name(in.data, in.data + len);
        if (mode & 2) {
            check(terminated(t.data(), t.size()));
            uint32_t n = 0;
            check(fu_cnvStr2Num(t.data(), static_cast<uint16_t>(std::strlen(t.data())), &n, FU_CNV_DEC2NUM) == 0);
            check(n == id);
        }
        // And the id gives the same name back.
        char out[FU_DEV_NAME_SIZE];
        uint8_t again = id;
        check(k.cnv(&again, out, 0, 2) == 0);
        check(terminated(out, static_cast<size_t>(k.size)));
        check(std::strlen(out) == len && std::memcmp(out, name.data(), len) == 0);
        return;
    }
    // Id to name: the id given, or the decimal number of the text; the text
    // has the room of the longest name.
    if (t.size() < static_cast<size_t>(k.size))
        t.resize(static_cast<size_t>(k.size), 0);
    int rc = k.cnv(&id, t.data(), len, mode);
    check(rc == 0 || rc == FU_ERR_NAME || rc == FU_ERR_CHAR || rc == FU_ERR_RANGE);
    if (rc != 0)
        return;
    check(terminated(t.data(), static_cast<size_t>(k.size)));
    uint8_t back = 0xFF;
    check(k.cnv(&back, t.data(), static_cast<uint16_t>(std::strlen(t.data())), 1) == 0);
    if (mode & 2)
        check(back == id);
    // Names repeated in a table give the first row's id.
    char first[FU_DEV_NAME_SIZE];
    check(k.cnv(&back, first, 0, 2) == 0);
    check(std::strcmp(first, t.data()) == 0);
}

void entities(uint8_t pick, Input in)
{
    // The field sizes of the settings files and the edges around them.
    static const int rooms[] = {0, 1, 2, 7, 9, 16, 47, 48, 49};
    const int destlen = rooms[pick % 9];
    const bool encode = (pick / 9) & 1;
    std::vector<char> src = text_of(in);
    const int srclen = static_cast<int>(src.size());

    char dest[64];
    std::memset(dest, 'x', sizeof dest);
    int rc = fu_cnvEntity2ASCII(dest, at(src), srclen, destlen, encode ? 1 : 0);
    check(rc == 0 || rc == FU_ERR || rc == FU_ERR_FIELD);
    if (rc == 0 && destlen == 1) {
        check(dest[0] == 0);
        return;
    }
    if (rc != 0 || destlen <= 0 || srclen <= 0) {
        // Left as it was.
        for (int i = 0; i < static_cast<int>(sizeof dest); i++)
            check(dest[i] == 'x');
        return;
    }
    check(terminated(dest, static_cast<size_t>(destlen)));
    const int n = static_cast<int>(std::strlen(dest));
    // An empty text (the source began with a 0 byte) has nothing to convert
    // back: a length of 0 leaves the output as it is.
    if (n == 0)
        return;
    if (encode) {
        // The escaped text decodes to the text that was given.
        char plain[64] = {};
        check(fu_cnvEntity2ASCII(plain, dest, n, FU_ENTITY_MAX, 0) == 0);
        size_t given = strnlen(at(src), static_cast<size_t>(srclen));
        check(std::strlen(plain) == given && std::memcmp(plain, at(src), given) == 0);
        return;
    }
    // The decoded text, escaped again with room enough, decodes to itself.
    char esc[64] = {};
    if (fu_cnvEntity2ASCII(esc, dest, n, FU_ENTITY_MAX, 1) != 0)
        return;
    char plain[64] = {};
    check(fu_cnvEntity2ASCII(plain, esc, static_cast<int>(std::strlen(esc)), FU_ENTITY_MAX, 0) == 0);
    check(std::strcmp(plain, dest) == 0);
}

void timecodes(uint8_t pick, Input in)
{
    const uint8_t type = static_cast<uint8_t>(pick % 6);
    const int mode = (pick / 6) % 4;
    static const int speeds[] = {24, 25, 30, 0, 29};
    const int *speed = (pick / 24) % 6 == 5 ? nullptr : &speeds[(pick / 24) % 5];
    const bool speed_ok = speed == nullptr || (*speed != 0 && *speed != 29);
    const bool duration = mode & 2;

    // The BCD word and the timecode text, both ways.
    {
        TCBASE tc{0, type, {}};
        uint32_t bcd = word_of(in);
        char text[16];
        std::memset(text, 'x', sizeof text);
        int rc = fu_getHMSFStr(text, &tc, &bcd, duration ? FU_HMSF_DUR2STR : FU_HMSF_POS2STR);
        check(rc == 0 || rc == FU_ERR || rc == FU_ERR_BCD);
        if (rc == 0) {
            check(terminated(text, 12));
            uint32_t back = ~bcd;
            check(fu_getHMSFStr(text, &tc, &back, duration ? FU_HMSF_STR2DUR : FU_HMSF_STR2POS) == 0);
            check(back == bcd);
        }
        std::vector<char> t = text_of(in);
        t.push_back(0);
        uint32_t word = 0xDEADBEEF;
        rc = fu_getHMSFStr(t.data(), &tc, &word, duration ? FU_HMSF_STR2DUR : FU_HMSF_STR2POS);
        check(rc == 0 || rc == FU_ERR_TC_TEXT || rc == FU_ERR);
        if (rc != 0)
            check(word == 0xDEADBEEF);
    }

    std::vector<char> t = text_of(in);
    const uint16_t len = static_cast<uint16_t>(t.size());
    if (mode & 1) {
        // Text to timecode; what converted converts back to text that gives
        // the same timecode.
        TCBASE tc{0x1234, type, {}};
        const TCBASE before = tc;
        int rc = fu_cnvTC2HMSF(&tc, at(t), len, speed, mode);
        check(rc == 0 || rc == FU_ERR || rc == FU_ERR_TC_TEXT);
        if (!speed_ok)
            check(rc == FU_ERR);
        if (rc != 0) {
            check(tc.tcfield == before.tcfield && tc.tctype == before.tctype);
            return;
        }
        if (tc.tcfield == -1)
            return;
        check(tc.tcfield >= 0);
        char text[16];
        std::memset(text, 'x', sizeof text);
        rc = fu_cnvTC2HMSF(&tc, text, 0, nullptr, mode & 2);
        check(rc == 0);
        check(terminated(text, 12));
        TCBASE again{0, tc.tctype, {}};
        check(fu_cnvTC2HMSF(&again, text, static_cast<uint16_t>(std::strlen(text)), nullptr, mode) == 0);
        check(again.tcfield == tc.tcfield && again.tctype == tc.tctype);
        return;
    }
    // Timecode to text: a field count from the input.
    TCBASE tc{static_cast<int32_t>(word_of(in)), type, {}};
    char text[16];
    std::memset(text, 'x', sizeof text);
    int rc = fu_cnvTC2HMSF(&tc, text, 0, speed, mode);
    check(rc == 0 || rc == FU_ERR || rc == FU_ERR_TC_POS);
    if (rc != 0)
        return;
    check(terminated(text, 12));
    if (tc.tcfield == -1 && !duration)
        return;
    TCBASE back{0, type, {}};
    rc = fu_cnvTC2HMSF(&back, text, static_cast<uint16_t>(std::strlen(text)), nullptr, mode | 1);
    check(rc == 0 || rc == FU_ERR_TC_TEXT);
}

void audio_set(uint8_t, Input in)
{
    const uint32_t channels = 0xFFFFu << 3;
    // Text to set and back to text that gives the same set.
    std::vector<char> t = text_of(in);
    uint32_t set = 0xA5A5A5A5;
    int rc = fu_cnvEMD2Str(at(t), static_cast<uint16_t>(t.size()), &set, 1);
    check(rc == 0 || rc == FU_ERR_CHAR);
    if (rc != 0) {
        check(set == 0xA5A5A5A5);
    } else {
        check((set & ~channels) == 0);
        char out[20];
        uint32_t again = set;
        check(fu_cnvEMD2Str(out, 0, &again, 0) == 0);
        check(terminated(out, 17));
        uint32_t back = ~set;
        check(fu_cnvEMD2Str(out, static_cast<uint16_t>(std::strlen(out)), &back, 1) == 0);
        check(back == set);
    }
    // A set to text and back: the channel bits come back, the others not.
    uint32_t v = word_of(in);
    char out[20];
    std::memset(out, 'x', sizeof out);
    check(fu_cnvEMD2Str(out, 0, &v, 0) == 0);
    check(terminated(out, 17));
    uint32_t back = ~v;
    check(fu_cnvEMD2Str(out, static_cast<uint16_t>(std::strlen(out)), &back, 1) == 0);
    check(back == (v & channels));
}

void region_set(uint8_t, Input in)
{
    // Text to set, then text and set again.
    std::vector<char> t = text_of(in);
    uint32_t set = 0x5A5A5A5A;
    fu_cnvStr2Bmp(at(t), &set, static_cast<uint16_t>(t.size()));
    if (!(t.size() == 1 && t[0] == 0))
        check((set & ~0xFFFu) == 0);
    char out[16];
    std::memset(out, 'x', sizeof out);
    fu_cnvBmp2str(set & 0xFFFu, out);
    check(terminated(out, 13));
    uint32_t again = ~set;
    fu_cnvStr2Bmp(out, &again, static_cast<uint16_t>(std::strlen(out)));
    check(again == (set & 0xFFFu));
    // A set to text and back.
    uint32_t v = word_of(in);
    std::memset(out, 'x', sizeof out);
    fu_cnvBmp2str(v, out);
    check(terminated(out, 13));
    uint32_t back = ~v;
    fu_cnvStr2Bmp(out, &back, static_cast<uint16_t>(std::strlen(out)));
    check(back == (v & 0xFFFu));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The converters by the first byte; timecodes take two rows, having the
    // most to cover.
    static void (*const parts[])(uint8_t, Input) = {
        trim, keywords, numbers, names, entities, timecodes, timecodes, audio_set, region_set,
    };
    parts[data[0] % (sizeof parts / sizeof parts[0])](data[1], Input{data + 2, size - 2});
    return 0;
}
