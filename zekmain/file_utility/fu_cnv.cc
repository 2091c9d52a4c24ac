// Value converters of the XML settings files.
#include "zekmain/file_utility/fu_cnv.h"

#include <cstring>

// Turns text into binary values and back: keywords, numbers, device and key names, character
// entities, timecodes and bit sets. Keywords are looked up in constant tables that carry explicit
// values, while for the name tables the row number itself is the value. Most converters work both
// ways, with cnvMode choosing the direction, so the same arguments serve as input in one mode and
// output in another. Timecode text takes two steps, between characters and packed decimal digits
// in fu_getHMSFStr and between those digits and a field count in fu_cnvTC2HMSF. Nothing is kept
// between calls.
#define FU_KW(s, v) {s, static_cast<uint8_t>(sizeof(s) - 1), v}

// FU_KW takes the length from sizeof, so an entry has to be a string literal; a char pointer would
// give the pointer's size instead. The stored length excludes the terminating NUL, as fu_srchStr
// expects.
const FU_STR_DATA syncGrade[6] = {
    FU_KW("Accurate", 0), FU_KW("Plus Minus 1F", 1), FU_KW("Rough", 2),
    FU_KW("Preroll Play", 3), FU_KW("Play", 4), FU_KW("Manual", 5),
};
// "LTC" is also the start of "LTC VITC"; the two stay apart because fu_srchStr compares lengths
// before characters.
const FU_STR_DATA timeCodeSource[6] = {
    FU_KW("LTC", 0), FU_KW("LTC VITC", 1), FU_KW("CTL", 2),
    FU_KW("VITC", 3), FU_KW("LIVE TC", 4), FU_KW("Undefined", 5),
};
const FU_STR_DATA timeCodeDisplay[6] = {
    FU_KW("STS_TC", 0), FU_KW("STS_TC_UB", 1), FU_KW("STS_ONLY", 2),
    FU_KW("TC_STS", 3), FU_KW("TC_UB_STS", 4), FU_KW("TC_ONLY", 5),
};
// OFF is 3 here but 0 in onOff, although ON is 1 in both, so the two tables cannot stand in for
// each other. "Undefined" also differs by table: 0 here, 5 in timeCodeSource and 255 in
// timeCodeJump.
const FU_STR_DATA sourceDisplay[4] = {
    FU_KW("Undefined", 0), FU_KW("ON", 1), FU_KW("POPUP", 2), FU_KW("OFF", 3),
};
const FU_STR_DATA timeCodeJump[3] = {
    FU_KW("INHIBITED", 0), FU_KW("ALLOWED", 1), FU_KW("Undefined", 255),
};
const FU_STR_DATA controlMode[6] = {
    FU_KW("ENABLE", 0), FU_KW("DISABLE", 1), FU_KW("PVWONLY", 2),
    FU_KW("EVTONLY", 3), FU_KW("PVWEVT", 4), FU_KW("XPTDSBL", 5),
};
const FU_STR_DATA monitoring[5] = {
    FU_KW("RECORDER", 0), FU_KW("PVWBUS", 1), FU_KW("MIX", 2), FU_KW("PARA", 3), FU_KW("RECORDER2", 4),
};
const FU_STR_DATA usedRegion[4] = {
    FU_KW("PP", 0), FU_KW("ME1", 1), FU_KW("ME2", 2), FU_KW("ME3", 3),
};
const FU_STR_DATA usedPvwBus[13] = {
    FU_KW("EDITPVW", 0), FU_KW("AUX1", 1),   FU_KW("AUX2", 2),   FU_KW("AUX3", 3),  FU_KW("AUX4", 4),
    FU_KW("AUX5", 5),    FU_KW("AUX6", 6),   FU_KW("AUX7", 7),   FU_KW("AUX8", 8),  FU_KW("AUX9", 9),
    FU_KW("AUX10", 10),  FU_KW("AUX11", 11), FU_KW("AUX12", 12),
};
// Values 0 to 3 are the white styles and 4 to 7 the same styles in black, so adding 4 changes only
// the colour: "WHITE Border" is 2 and "BLACK Border" is 6.
const FU_STR_DATA characterType[8] = {
    FU_KW("WHITE Background", 0), FU_KW("WHITE Transparent", 1), FU_KW("WHITE Border", 2),
    FU_KW("WHITE", 3),            FU_KW("BLACK Background", 4),  FU_KW("BLACK Transparent", 5),
    FU_KW("BLACK Border", 6),     FU_KW("BLACK", 7),
};
const FU_STR_DATA AudioPreset[3] = {
    FU_KW("DigitalAnalog", 0), FU_KW("Digital", 1), FU_KW("Analog", 2),
};
const FU_STR_DATA jog_dial_response[4] = {
    FU_KW("LOW", 0), FU_KW("MID", 1), FU_KW("HIGH", 2), FU_KW("MAX", 3),
};
const FU_STR_DATA select_r1[2] = {FU_KW("SRCONLY", 0), FU_KW("ANYKEY", 1)};
const FU_STR_DATA select_cut[2] = {FU_KW("NORMAL", 0), FU_KW("DIALOG", 1)};
const FU_STR_DATA display_layout[5] = {
    FU_KW("1ST", 0), FU_KW("2ND", 1), FU_KW("3RD", 2), FU_KW("4TH", 3), FU_KW("5TH", 4),
};
const FU_STR_DATA position_popup[4] = {
    FU_KW("Top_Left", 0), FU_KW("Btm_Left", 1), FU_KW("Top_Right", 2), FU_KW("Btm_Right", 3),
};
const FU_STR_DATA strData_layout[6] = {
    FU_KW("Pos_Sts_TC", 0), FU_KW("TC_Pos_Sts", 1), FU_KW("TC_Sts_Pos", 2),
    FU_KW("Sts_Pos_TC", 3), FU_KW("Sts_TC_Pos", 4), FU_KW("Pos_TC_Sts", 5),
};

const FU_STR_DATA onOff[2] = {FU_KW("OFF", 0), FU_KW("ON", 1)};
const FU_STR_DATA frameControlMode[2] = {FU_KW("Drop", 0), FU_KW("NonDrop", 1)};
const FU_STR_DATA decisionBase[2] = {FU_KW("Video", 0), FU_KW("Audio", 1)};
const FU_STR_DATA editPoint[2] = {FU_KW("EffectStart", 0), FU_KW("EffectCenter", 1)};
const FU_STR_DATA fieldEditing[2] = {FU_KW("Field1", 0), FU_KW("Field2", 1)};
const FU_STR_DATA newEditStore[2] = {FU_KW("EndOfEDL", 0), FU_KW("RecInOrder", 1)};
const FU_STR_DATA lastPageStore[2] = {FU_KW("NEW", 0), FU_KW("RECALL", 1)};
const FU_STR_DATA dialRange[2] = {FU_KW("WIDE", 0), FU_KW("NARROW", 1)};
// 72 is also the row of "BLACK" in logSTR; mixerCueupXpt uses the same number for ALLOFF.
const FU_STR_DATA swerCueupXpt[2] = {FU_KW("RECORDER", 0), FU_KW("BLACK", 72)};
const FU_STR_DATA mixerCueupXpt[2] = {FU_KW("RECORDER", 0), FU_KW("ALLOFF", 72)};
// ENABLE is 0 here, as in controlMode, so the sense is the reverse of onOff, where 0 is OFF.
const FU_STR_DATA vqeControlMode[2] = {FU_KW("ENABLE", 0), FU_KW("DISABLE", 1)};

#undef FU_KW

// The row number is the device id, so inserting or reordering rows changes the meaning of stored
// ids. The first 60 rows run by unit, then slot 2 to 6, then 1 to 6: "DCU2-3.4" is 30 + 6 + 3 =
// 39, and "DM1" follows the block at 60.
const char devSTR[FU_DEV_NAME_ROWS][FU_DEV_NAME_SIZE] = {
    "DCU1-2.1", "DCU1-2.2", "DCU1-2.3", "DCU1-2.4", "DCU1-2.5", "DCU1-2.6", "DCU1-3.1",
    "DCU1-3.2", "DCU1-3.3", "DCU1-3.4", "DCU1-3.5", "DCU1-3.6", "DCU1-4.1", "DCU1-4.2",
    "DCU1-4.3", "DCU1-4.4", "DCU1-4.5", "DCU1-4.6", "DCU1-5.1", "DCU1-5.2", "DCU1-5.3",
    "DCU1-5.4", "DCU1-5.5", "DCU1-5.6", "DCU1-6.1", "DCU1-6.2", "DCU1-6.3", "DCU1-6.4",
    "DCU1-6.5", "DCU1-6.6", "DCU2-2.1", "DCU2-2.2", "DCU2-2.3", "DCU2-2.4", "DCU2-2.5",
    "DCU2-2.6", "DCU2-3.1", "DCU2-3.2", "DCU2-3.3", "DCU2-3.4", "DCU2-3.5", "DCU2-3.6",
    "DCU2-4.1", "DCU2-4.2", "DCU2-4.3", "DCU2-4.4", "DCU2-4.5", "DCU2-4.6", "DCU2-5.1",
    "DCU2-5.2", "DCU2-5.3", "DCU2-5.4", "DCU2-5.5", "DCU2-5.6", "DCU2-6.1", "DCU2-6.2",
    "DCU2-6.3", "DCU2-6.4", "DCU2-6.5", "DCU2-6.6", "DM1", "DM2", "DM3", "DM4", "DM5", "DM6",
    "DM7", "DM8", "FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8", "AX1", "AX2", "AX3",
    "AX4", "AX5", "AX6", "AX7", "AX8", "CB1", "CB2", "BLACK", "PGM", "CCR1", "CCR2",
};

// The row number is again the id: "R" is 0, "P1" is 1, "AUX1" is 13 and "UNDEFINE" is 78. Some
// names also occur in devSTR with another number, such as "BLACK", 72 here and 86 there.
const char logSTR[FU_LOG_NAME_ROWS][FU_LOG_NAME_SIZE] = {
    "R", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12", "AUX1",
    "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "UNMT1", "UNMT2", "UNMT3", "UNMT4",
    "UNMT5", "UNMT6", "UNMT7", "UNMT8", "UNMT9", "UNMT10", "UNMT11", "UNMT12", "UNMT13",
    "UNMT14", "UNMT15", "UNMT16", "UNMT17", "UNMT18", "UNMT19", "UNMT20", "UNMT21", "PP", "ME1",
    "ME2", "ME3", "USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8", "VQE1",
    "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", "FM1", "FM2", "FM3", "FM4", "FM5",
    "FM6", "FM7", "FM8", "COLOR1", "COLOR2", "BLACK", "R1", "R2", "R3", "R4", "PGM", "UNDEFINE",
};

// Nine keys to a page, with the row as id: "P2_F3" is 9 + 2 = 11.
const char funcSTR[FU_FKEY_NAME_ROWS][FU_FKEY_NAME_SIZE] = {
    "P1_F1", "P1_F2", "P1_F3", "P1_F4", "P1_F5", "P1_F6", "P1_F7", "P1_F8", "P1_F9", "P2_F1",
    "P2_F2", "P2_F3", "P2_F4", "P2_F5", "P2_F6", "P2_F7", "P2_F8", "P2_F9", "P3_F1", "P3_F2",
    "P3_F3", "P3_F4", "P3_F5", "P3_F6", "P3_F7", "P3_F8", "P3_F9",
};

namespace {

bool is_blank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Fields of one day by timecode type (type 0 counts as 30 non-drop).
int32_t fields_per_day(uint8_t type)
{
    // Two fields to a frame. At 25 frames this is 86400 * 25 * 2 = 4320000. Drop-frame skips 108
    // frame numbers an hour, 2592 a day, which leaves (2592000 - 2592) * 2 = 5178816.
    switch (type) {
    case TC_TYPE_30D:
        return 5178816;
    case TC_TYPE_25:
        return 4320000;
    case TC_TYPE_24:
        return 4147200;
    default:
        return 5184000;
    }
}

// Writes the unsigned value in the given base, upper case, no leading zeros.
void put_unsigned(char *out, uint32_t value, uint32_t base)
{
    // Ten decimal digits are the most a 32-bit value needs. The size of out is not known here, so
    // the caller must provide 11 bytes for decimal or 9 for hexadecimal.
    char digits[16];
    int n = 0;
    // The body runs once even for 0, which gives "0" rather than an empty string.
    do {
        uint32_t d = value % base;
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10);
        value /= base;
    } while (value != 0);
    // The digits were produced lowest first, so they are copied out in reverse.
    for (int i = 0; i < n; i++)
        out[i] = digits[n - 1 - i];
    out[n] = 0;
}

}  // namespace

// Trims by moving the caller's pointer and shortening the length; the text itself is not written,
// so it need not be modifiable and gains no new terminator. "  AB " with length 5 becomes a
// pointer to "AB " with length 2. Text that is all blanks ends with length 0 and still succeeds.
int fu_trimStr(const char **srcStr, uint16_t *strLen)
{
    if (srcStr == nullptr || *srcStr == nullptr || strLen == nullptr || *strLen >= FU_TEXT_MAX)
        return FU_ERR;
    while (*strLen != 0) {
        char c = **srcStr;
        if (c == 0)
            return 0;
        if (!is_blank(c))
            break;
        (*srcStr)++;
        (*strLen)--;
    }
    while (*strLen != 0 && is_blank((*srcStr)[*strLen - 1]))
        (*strLen)--;
    return 0;
}

// Finds a keyword by exact length and bytes, case and inner blanks included. An unknown keyword
// also returns 0 and leaves *data alone, so the caller sees the value it had before; only a null
// pointer gives an error.
int fu_srchStr(const char *name, uint8_t len, const FU_STR_DATA *strData, int size, uint8_t *data)
{
    if (name == nullptr || strData == nullptr || data == nullptr)
        return FU_ERR_SRCH;
    for (int i = 0; i < size; i++) {
        if (strData[i].len == len && std::memcmp(strData[i].str, name, len) == 0) {
            *data = strData[i].data;
            return 0;
        }
    }
    return 0;
}

// Converts in place between p_char and *p_Id. When reading, strLen limits the text, a NUL ends it
// earlier, and *p_Id is stored only after every character has passed; empty text reads as 0. When
// writing, strLen is not the buffer size, so the caller must ensure there is room for the digits
// and the NUL.
int fu_cnvStr2Num(char *p_char, uint16_t strLen, uint32_t *p_Id, int cnvMode)
{
    if (p_char == nullptr || p_Id == nullptr || strLen >= FU_TEXT_MAX)
        return FU_ERR;
    switch (cnvMode) {
    case FU_CNV_DEC2NUM: {
        // The sum is 64 bits wide so that passing the 32-bit limit can be seen. As the test
        // follows each digit, the sum cannot wrap: 4294967295 is accepted and 4294967296 gives
        // FU_ERR_RANGE.
        uint64_t value = 0;
        for (uint16_t i = 0; i < strLen && p_char[i] != 0; i++) {
            char c = p_char[i];
            if (c < '0' || c > '9')
                return FU_ERR_CHAR;
            value = value * 10 + static_cast<uint64_t>(c - '0');
            if (value > 0xFFFFFFFFull)
                return FU_ERR_RANGE;
        }
        *p_Id = static_cast<uint32_t>(value);
        return 0;
    }
    case FU_CNV_NUM2DEC:
        put_unsigned(p_char, *p_Id, 10);
        return 0;
    case FU_CNV_HEX2NUM: {
        uint32_t value = 0;
        uint16_t i = 0;
        for (; i < strLen && p_char[i] != 0; i++) {
            // Eight digits fill 32 bits; a ninth would shift the first one out. Leading zeros
            // count towards the eight.
            if (i >= 8)
                return FU_ERR_CHAR;
            char c = p_char[i];
            uint32_t d;
            // Upper case only, matching what put_unsigned writes: "1F" gives 1 * 16 + 15 = 31,
            // while "1f" is refused.
            if (c >= '0' && c <= '9')
                d = static_cast<uint32_t>(c - '0');
            else if (c >= 'A' && c <= 'F')
                d = static_cast<uint32_t>(c - 'A' + 10);
            else
                return FU_ERR_CHAR;
            value = value << 4 | d;
        }
        *p_Id = value;
        return 0;
    }
    case FU_CNV_NUM2HEX:
        put_unsigned(p_char, *p_Id, 16);
        return 0;
    default:
        return FU_ERR;
    }
}

namespace {

// Shared by the three name tables, with W taken from the row size. Bit 0 of cnvMode selects name
// to id, and bit 1 tells whether the number side is handled outside the text. Mode 1 reads a name
// into *p_id, and mode 3 also replaces the name by its decimal id. Mode 2 writes the name for
// *p_id, and mode 0 takes the id as decimal digits in text and leaves *p_id unchanged.
template <int W>
int cnv_name(const char (*table)[W], int rows, uint8_t *p_id, char *text, uint16_t len, int cnvMode)
{
    if (p_id == nullptr || text == nullptr || len >= FU_TEXT_MAX)
        return FU_ERR;
    if (cnvMode & 1) {
        for (int i = 0; i < rows; i++) {
            // The whole length has to agree, otherwise "P1" would match the start of "P10".
            if (std::strlen(table[i]) == len && std::memcmp(table[i], text, len) == 0) {
                *p_id = static_cast<uint8_t>(i);
                if (cnvMode & 2)
                    put_unsigned(text, static_cast<uint32_t>(i), 10);
                return 0;
            }
        }
        return FU_ERR_NAME;
    }
    uint32_t id = *p_id;
    if (!(cnvMode & 2)) {
        int rc = fu_cnvStr2Num(text, len, &id, FU_CNV_DEC2NUM);
        if (rc != 0)
            return rc;
    }
    // Checked for both sources of the id, since it indexes the table next.
    if (id >= static_cast<uint32_t>(rows))
        return FU_ERR_NAME;
    // The name may be longer than the digits it replaces, "60" becoming "DM1" for instance, so
    // text needs room for the longest name of the table, not just len.
    std::memcpy(text, table[id], std::strlen(table[id]) + 1);
    return 0;
}

}  // namespace

int fu_cnvDevID2Str(uint8_t *p_devID, char *p_devSTR, uint16_t strLen, int cnvMode)
{
    return cnv_name(devSTR, FU_DEV_NAME_ROWS, p_devID, p_devSTR, strLen, cnvMode);
}

int fu_cnvLogID2Str(uint8_t *p_logID, char *p_logSTR, uint16_t strLen, int cnvMode)
{
    return cnv_name(logSTR, FU_LOG_NAME_ROWS, p_logID, p_logSTR, strLen, cnvMode);
}

int fu_cnvFuncID2Str(uint8_t *p_funcID, char *p_funcSTR, uint16_t strLen, int cnvMode)
{
    return cnv_name(funcSTR, FU_FKEY_NAME_ROWS, p_funcID, p_funcSTR, strLen, cnvMode);
}

// Mode 0 turns the five entities into characters; any other mode does the reverse. The result is
// built in a local buffer and copied at the end, so a failure leaves dest untouched. srclen is the
// most that is read, a NUL ends it sooner, and destlen includes the terminator.
int fu_cnvEntity2ASCII(char *dest, const char *src, int srclen, int destlen, int cnvMode)
{
    if (dest == nullptr || src == nullptr || dest == src)
        return FU_ERR;
    if (srclen > FU_ENTITY_MAX || destlen > FU_ENTITY_MAX)
        return FU_ERR_FIELD;
    // Room for the terminator alone yields an empty string whatever the source. An empty source
    // with a larger dest returns 0 below without writing, so dest keeps its old content.
    if (destlen == 1) {
        dest[0] = 0;
        return 0;
    }
    if (destlen <= 0 || srclen <= 0)
        return 0;
    static const struct {
        char ch;
        const char *entity;
    } entities[] = {{'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}};
    char work[FU_ENTITY_MAX + 1];
    int out = 0;
    int i = 0;
    while (i < srclen && src[i] != 0) {
        char c = src[i];
        if (cnvMode == 0) {
            // Decoding never lengthens the text, so work cannot overflow here and destlen is
            // tested once after the loop.
            if (c != '&') {
                work[out++] = c;
                i++;
                continue;
            }
            bool found = false;
            for (const auto &e : entities) {
                int n = static_cast<int>(std::strlen(e.entity));
                // The remaining length is tested first so that an entity cut off by srclen does
                // not match.
                if (srclen - i >= n && std::strncmp(src + i, e.entity, static_cast<size_t>(n)) == 0) {
                    work[out++] = e.ch;
                    // Skipping the whole entity means its result is not decoded again: "&amp;lt;"
                    // becomes "&lt;", not "<".
                    i += n;
                    found = true;
                    break;
                }
            }
            // A bare or unknown '&' fails the whole conversion instead of being copied.
            if (!found)
                return FU_ERR;
            continue;
        }
        const char *add = nullptr;
        for (const auto &e : entities)
            if (e.ch == c)
                add = e.entity;
        int n = add != nullptr ? static_cast<int>(std::strlen(add)) : 1;
        // One character can grow to six, so space is tested before each copy; using >= keeps a
        // byte for the NUL. As destlen is at most FU_ENTITY_MAX, this also bounds work.
        if (out + n >= destlen)
            return FU_ERR_FIELD;
        if (add != nullptr)
            std::memcpy(work + out, add, static_cast<size_t>(n));
        else
            work[out] = c;
        out += n;
        i++;
    }
    work[out] = 0;
    if (out > destlen - 1)
        return FU_ERR_FIELD;
    std::memcpy(dest, work, static_cast<size_t>(out) + 1);
    return 0;
}

// Converts between timecode text and *p_HMSF, which holds eight decimal digits, one per nibble,
// hours on top: 0x01023015 is "01:02:30:15". p_TC supplies only the type, which picks the frame
// separator when writing.
int fu_getHMSFStr(char *p_xmlHMSF, TCBASE *p_TC, uint32_t *p_HMSF, int cnvMode)
{
    if (p_xmlHMSF == nullptr || p_TC == nullptr || p_HMSF == nullptr)
        return FU_ERR;
    // Columns of the digits in "hh:mm:ss:ff"; the skipped columns 2, 5 and 8 are separators.
    static const int digit_pos[8] = {0, 1, 3, 4, 6, 7, 9, 10};
    char text[12] = "00:00:00:00";
    if (cnvMode == FU_HMSF_POS2STR || cnvMode == FU_HMSF_DUR2STR) {
        for (int d = 0; d < 8; d++) {
            // The first digit is in the top nibble, so the shift runs 28, 24 and so on to 0. A
            // nibble above 9 is no decimal digit and fails.
            uint32_t v = (*p_HMSF >> (28 - 4 * d)) & 0xF;
            if (v > 9)
                return FU_ERR_BCD;
            text[digit_pos[d]] = static_cast<char>('0' + v);
        }
        switch (p_TC->tctype) {
        case TC_TYPE_30D:
            text[8] = ',';
            break;
        case TC_TYPE_30ND:
            text[8] = '.';
            break;
        case TC_TYPE_25:
        case TC_TYPE_24:
            break;
        default:
            return FU_ERR;
        }
        const char *start = text;
        // A duration loses leading zeros and colons, but at most seven characters, so at least
        // four remain: 5 frames at type 25 give "0:05". The limit also keeps the scan short of the
        // separator in column 8.
        if (cnvMode == FU_HMSF_DUR2STR)
            for (int k = 0; k < 7 && (*start == '0' || *start == ':'); k++)
                start++;
        std::memmove(p_xmlHMSF, start, std::strlen(start) + 1);
        return 0;
    }
    if (cnvMode != FU_HMSF_STR2POS && cnvMode != FU_HMSF_STR2DUR)
        return FU_ERR;
    size_t full = strnlen(p_xmlHMSF, FU_TEXT_MAX);
    if (full >= FU_TEXT_MAX)
        return FU_ERR_TC_TEXT;
    const char *s = p_xmlHMSF;
    uint16_t len = static_cast<uint16_t>(full);
    if (fu_trimStr(&s, &len) != 0)
        return FU_ERR;
    // Four is the shortest duration written above; a position must have all 11 characters.
    if (len < 4 || len > 11 || (cnvMode == FU_HMSF_STR2POS && len != 11))
        return FU_ERR_TC_TEXT;
    // Right-aligning over the zero template restores what a shortened duration left out: "1:23:10"
    // lands at column 4 and makes "00:01:23:10".
    std::memcpy(text + (11 - len), s, len);
    uint32_t bcd = 0;
    // Only the digit columns are read, so ',', '.' and ':' are all accepted before the frames, and
    // the type is not taken from the text.
    for (int d = 0; d < 8; d++) {
        char c = text[digit_pos[d]];
        if (c < '0' || c > '9')
            return FU_ERR_TC_TEXT;
        bcd = bcd << 4 | static_cast<uint32_t>(c - '0');
    }
    *p_HMSF = bcd;
    return 0;
}

// Bit 0 of cnvMode set reads text into p_TC, clear writes it; bit 1 marks a duration. Both ways
// pass through the packed digits of fu_getHMSFStr. Writing can need 12 bytes, whatever strLen
// says.
int fu_cnvTC2HMSF(TCBASE *p_TC, char *str_xmlHMSF, uint16_t strLen, const int *speed, int cnvMode)
{
    if (p_TC == nullptr || str_xmlHMSF == nullptr)
        return FU_ERR;
    if (speed != nullptr && *speed != 24 && *speed != 25 && *speed != 30)
        return FU_ERR;
    bool duration = (cnvMode & 2) != 0;
    if (!(cnvMode & 1)) {
        uint32_t hmsf = 0;
        if (!duration) {
            // A field count of -1 marks a position that is not set. It has its own word in the
            // file, which the reading side turns back into -1; durations have no such form.
            if (p_TC->tcfield == -1) {
                std::memcpy(str_xmlHMSF, "Undefined", 10);
                return 0;
            }
            if (p_TC->tctype > TC_TYPE_MAX || TcCnvPosHMSF(&hmsf, p_TC) != 0)
                return FU_ERR_TC_POS;
        } else if (p_TC->tctype > TC_TYPE_MAX || TcCnvFieldHMSF(&hmsf, p_TC->tcfield, p_TC->tctype) != 0) {
            return FU_ERR;
        }
        char text[12];
        if (fu_getHMSFStr(text, p_TC, &hmsf, duration ? FU_HMSF_DUR2STR : FU_HMSF_POS2STR) != 0)
            return FU_ERR;
        std::memcpy(str_xmlHMSF, text, std::strlen(text) + 1);
        return 0;
    }
    if (!duration && strLen == 9 && std::memcmp(str_xmlHMSF, "Undefined", 9) == 0) {
        p_TC->tcfield = -1;
        return 0;
    }
    // This also guarantees that the copy and its NUL fit in the 12 bytes of text.
    if (strLen < 4 || strLen > 11 || (!duration && strLen != 11))
        return FU_ERR_TC_TEXT;
    char text[12];
    std::memcpy(text, str_xmlHMSF, strLen);
    text[strLen] = 0;
    // The type may be replaced before the text is parsed, so the whole record is saved and put
    // back on a later failure.
    TCBASE old = *p_TC;
    if (p_TC->tctype != TC_TYPE_30D && p_TC->tctype != TC_TYPE_25 && p_TC->tctype != TC_TYPE_24)
        p_TC->tctype = TC_TYPE_30ND;
    uint32_t hmsf = 0;
    int rc = fu_getHMSFStr(text, p_TC, &hmsf, duration ? FU_HMSF_STR2DUR : FU_HMSF_STR2POS);
    if (rc != 0) {
        *p_TC = old;
        return rc;
    }
    if (duration)
        TcCnvHMSFField(p_TC, hmsf, p_TC->tctype);
    else
        TcCnvHMSFPos(p_TC, hmsf);
    // The limit is the first field of the day's last frame: at type 25, 23:59:59:24 is 86399 * 50
    // + 48 = 4319998, which is 4320000 - 2. Durations are held to the same limit.
    if (p_TC->tcfield > fields_per_day(p_TC->tctype) - 2) {
        *p_TC = old;
        return FU_ERR_TC_TEXT;
    }
    return 0;
}

namespace {

// Characters of the audio channel set, bit 3 upwards.
const char k_emd_chars[] = "123456789ABCDEFG";
// Characters of the region set, bit 0 upwards.
const char k_region_chars[] = "ABCP12345678";

}  // namespace

// Reading maps each character to its place in k_emd_chars plus 3: "13" sets bits 3 and 5, giving
// 0x28. Order and repeats do not matter, but an unknown character fails and leaves *p_editMode
// unchanged. Writing goes in bit order and needs up to 17 bytes.
int fu_cnvEMD2Str(char *p_EMDstr, uint16_t strLen, uint32_t *p_editMode, int cnvMode)
{
    if (p_EMDstr == nullptr || p_editMode == nullptr || strLen >= FU_TEXT_MAX)
        return FU_ERR;
    if (cnvMode & 1) {
        uint16_t i = 0;
        // Leading zeros are skipped because "0" stands for the empty set; a '0' after another
        // character is an error.
        while (i < strLen && p_EMDstr[i] == '0')
            i++;
        uint16_t rest = 0;
        while (i + rest < strLen && p_EMDstr[i + rest] != 0)
            rest++;
        if (rest > 16)
            return FU_ERR_CHAR;
        uint32_t set = 0;
        for (uint16_t k = 0; k < rest; k++) {
            const char *at = std::strchr(k_emd_chars, p_EMDstr[i + k]);
            if (at == nullptr || p_EMDstr[i + k] == 0)
                return FU_ERR_CHAR;
            set |= 1u << (3 + (at - k_emd_chars));
        }
        *p_editMode = set;
        return 0;
    }
    if (*p_editMode == 0) {
        std::memcpy(p_EMDstr, "0", 2);
        return 0;
    }
    int n = 0;
    for (int b = 0; b < 16; b++)
        if (*p_editMode & (1u << (3 + b)))
            p_EMDstr[n++] = k_emd_chars[b];
    p_EMDstr[n] = 0;
    return 0;
}

// Writes the characters in bit order: 0x19 has bits 0, 3 and 4 and gives "AP1". The buffer needs
// 13 bytes for a full set, and bits from 12 upwards are not written.
void fu_cnvBmp2str(uint32_t bitmap, char *p_ARstr)
{
    if (p_ARstr == nullptr)
        return;
    if (bitmap == 0) {
        std::memcpy(p_ARstr, "0", 2);
        return;
    }
    int n = 0;
    for (int b = 0; b < 12; b++)
        if (bitmap & (1u << b))
            p_ARstr[n++] = k_region_chars[b];
    p_ARstr[n] = 0;
}

void fu_cnvStr2Bmp(const char *p_ARstr, uint32_t *bitmap, uint16_t strLen)
{
    if (p_ARstr == nullptr || bitmap == nullptr)
        return;
    // A lone NUL of length 1 leaves the bitmap as it was, whereas length 0 goes on and clears it.
    if (strLen == 1 && p_ARstr[0] == 0)
        return;
    *bitmap = 0;
    for (uint16_t i = 0; i < strLen && p_ARstr[i] != 0; i++) {
        const char *at = std::strchr(k_region_chars, p_ARstr[i]);
        // Characters outside the set are passed over without an error, unlike in fu_cnvEMD2Str.
        // That is also how "0" reads back as an empty bitmap.
        if (at != nullptr)
            *bitmap |= 1u << (at - k_region_chars);
    }
}
