// GPI line reader of every reader table of the family, and the line counter
// with which the stepwise loaders size the temporary list of the next edit.
#include <cstring>

#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_load_extraEdl_int.h"

namespace {

// After the ninth line the loop ends before reading another, so nothing has to be pushed back in
// that case.
constexpr int kGpiLinesPerCall = 9;
constexpr int kGpiEventsPerPort = 8;

// One call collects a single kind, because both layouts are views of the same local block buffer.
enum GpiKind { kKindNone = 0, kKindPlain = 1, kKindExtended = 2 };

int find_text(const char *line, int len, int from, const char *word) {
    const int n = static_cast<int>(std::strlen(word));
    for (int i = from; i + n <= len; i++)
        if (std::memcmp(line + i, word, static_cast<size_t>(n)) == 0) return i;
    return -1;
}

int find_char(const char *line, int len, int from, char c) {
    for (int i = from; i < len; i++)
        if (line[i] == c) return i;
    return -1;
}

// The time whose frames separator follows the ':' at `colon`: the eleven
// characters from two before it. -1 when they do not lie inside the line.
int time_at(const char *line, int len, int colon, uint8_t type, int32_t *out) {
    // With the ':' at index 20 the time covers 18 to 28, so the line needs at least 29 characters.
    // Text that lies inside the line but does not parse gives time 0 and still returns 0.
    if (colon < 2 || colon - 2 + 11 > len) return -1;
    if (lm_inTcPos(line + colon - 2, type, out) != 0) *out = 0;
    return 0;
}

// Length of a line's text, up to its line end.
int text_len(const char *line, int n) {
    int i = 0;
    while (i < n && line[i] != 0 && line[i] != '\r' && line[i] != '\n') i++;
    return i;
}

// The reel name `name` (7 bytes) is a prefix of the text at p followed by a blank.
bool reel_prefix(const char *name, const char *p, const char *end) {
    // The name may fill all its bytes without a terminator, hence strnlen. An empty name never
    // matches, and the blank after it keeps "A12" from matching "A123 ".
    const size_t n = strnlen(name, LM_REEL_LEN);
    if (n == 0 || static_cast<size_t>(end - p) < n + 1) return false;
    return std::memcmp(name, p, n) == 0 && p[n] == ' ';
}

// Source of an extended "REEL" event: the first roll whose name starts the reel text.
uint8_t source_of(lm_edit_data *pListHead, lm_edit_data *pHeadOfEdit, const char *p, const char *end) {
    struct Roll {
        uint16_t code;
        uint8_t source;
    };
    // Every roll block is read at the name offset of lm_aroll, and an absent block yields null and
    // is passed over.
    auto name_of = [&](uint16_t code) -> const char * {
        const uint8_t *blk = lm_GetBlockInEdit(pListHead, pHeadOfEdit, code);
        return blk == nullptr ? nullptr : reinterpret_cast<const char *>(blk + offsetof(lm_aroll, t));
    };
    // The order decides when two rolls carry the same reel: A (0), B (4), the C rolls (8 + k),
    // then audio (92). 255 means that no roll matched.
    const Roll fixed[2] = {{LM_BLK_AROLL, 0}, {LM_BLK_BROLL, 4}};
    for (const Roll &r : fixed) {
        const char *n = name_of(r.code);
        if (n != nullptr && reel_prefix(n, p, end)) return r.source;
    }
    for (uint32_t k = 0; k < LM_CROLL_MAX; k++) {
        const char *n = name_of(static_cast<uint16_t>(LM_BLK_CROLL + k));
        if (n != nullptr && reel_prefix(n, p, end)) return static_cast<uint8_t>(8 + k);
    }
    const char *n = name_of(LM_BLK_AUDIO);
    if (n != nullptr && reel_prefix(n, p, end)) return 92;
    return 255;
}

uint16_t leading_number(const char *line, int len) {
    uint32_t v = 0;
    // Six digits at most keep the sum far below the uint32_t limit. "0123 " gives 123, and
    // "070000" is capped at 65535.
    for (int i = 0; i < len && i < 6 && line[i] >= '0' && line[i] <= '9'; i++) v = v * 10 + (line[i] - '0');
    return static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v);
}

}  // namespace

// Reads a run of GPI lines of one port and one kind into at most one new block. It returns 1 when
// the run ends normally and -1 for a line whose time is absent or cut off. A line that does not
// belong to the run is handed back through the file position, so the next call can start a fresh
// block with it.
int lm_in_GPI_XJL2744(FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, lm_edit_data *pHeadOfEdit,
                      lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note, uint16_t *iAudio,
                      TAG_LM_IN_SPEED *pS) {
    if (fp == nullptr || szLineBuff == nullptr || nBlock == nullptr || pthisEdl == nullptr || ISN_Note == nullptr)
        return 0;
    const lm_basis *basis = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_BASIS));
    if (basis == nullptr) {
        std::fprintf(stderr, "[lm_in_GPI_XJL2744] the edit has no basis block\n");
        return 0;
    }
    // A call adds no more than one block, so checking for one free slot here covers both stores at
    // the end.
    if (*nBlock < 0 || *nBlock >= static_cast<int>(LM_CELL_SLOTS)) {
        std::fprintf(stderr, "[lm_in_GPI_XJL2744] no free slot in the cell\n");
        return 0;
    }
    const uint8_t type = basis->tcType;
    char recReel[LM_REEL_LEN + 1] = {};
    std::memcpy(recReel, basis->reelName, LM_REEL_LEN);

    uint8_t fresh[LM_BLOCK_SIZE] = {};
    lm_gpi *plain = reinterpret_cast<lm_gpi *>(fresh);
    lm_extend_gpi *ext = reinterpret_cast<lm_extend_gpi *>(fresh);
    bool intoExisting = false;
    uint16_t extType = 0;

    // The counter is shared with the note reader, whose values start at LM_BLK_NOTE. From here on
    // it holds port * 10 + events taken, so a leftover note value has to be cleared first.
    if (*ISN_Note > 0x1000) *ISN_Note = 0;
    int port = 0;        // port in consideration, 0 none
    int kind = kKindNone;
    int idx = -1;        // event index, -1 before the first event of this call

    char line[LM_LINE_MAX + 1];
    int len = text_len(szLineBuff, LM_LINE_MAX);
    std::memcpy(line, szLineBuff, static_cast<size_t>(len));
    line[len] = 0;
    int pushBack = 0;  // bytes of a line read here and not taken
    uint16_t editNo = leading_number(line, len);

    int inHand = 0;  // bytes of the line in hand when this reader read it itself
    for (int taken = 0;;) {
        bool stop = false;
        // xs is preset to 1 because the kind test refuses any line while no X source is known.
        int xs = 1, ys = 0;
        int g = find_text(line, len, 0, "GPI");
        if (!lm_isKindOfGPI_Ex("GPI", line, &xs, &ys) || g < 0) {
            pushBack = inHand;
            break;
        }
        // Port.
        g += 3;
        while (g < len && line[g] >= 1 && line[g] <= 32) g++;
        if (g >= len || line[g] < '0' || line[g] > '9') {
            pushBack = inHand;
            break;
        }
        int p = line[g] - '0';
        // One or two digits form the port. A port outside 1 to LM_GPI_PORT_MAX stores nothing, but
        // its line is consumed and counts towards the limit per call.
        if (g + 1 < len && line[g + 1] >= '0' && line[g + 1] <= '9') p = p * 10 + (line[g + 1] - '0');
        if (p >= 1 && p <= static_cast<int>(LM_GPI_PORT_MAX)) {
            if (port == 0) port = p;
            const int reel = find_text(line, len, 0, "REEL ");
            const int colon = find_char(line, len, 0, ':');
            if (colon < 0) {
                std::fprintf(stderr, "[lm_in_GPI_XJL2744] GPI line without a time\n");
                return -1;
            }
            // This is the same bound that time_at checks, which is why its result can be ignored
            // for the trigger time below.
            if (colon < 2 || colon - 2 + 11 > len) {
                std::fprintf(stderr, "[lm_in_GPI_XJL2744] GPI time outside the line\n");
                return -1;
            }
            int reelText = -1;
            if (reel >= 0) {
                reelText = reel + 5;
                while (reelText < colon - 2 && line[reelText] == ' ') reelText++;
            }
            const int rpt = find_text(line, len, colon + 1, "RPT");
            int lineKind;
            // A repeat always needs the extended layout. Without one, a reel equal to the edit's
            // own reel name, or no reel at all, fits the plain layout, while any other reel needs
            // the extended one for its source.
            if (rpt >= 0) lineKind = kKindExtended;
            else if (reel >= 0) lineKind = reel_prefix(recReel, line + reelText, line + len) ? kKindPlain : kKindExtended;
            else lineKind = kKindPlain;

            if (p != port) {
                *ISN_Note = 0;
                stop = true;
            } else {
                // For port 3 the counter starts at 30 and reads 32 after two events, so a later
                // call for the same port carries on with event 2.
                if (*ISN_Note / 10 != port) *ISN_Note = static_cast<uint16_t>(port * 10);
                if (kind != kKindNone && kind != lineKind) stop = true;
                else if (lineKind == kKindExtended && idx > 1) stop = true;
            }
            if (stop) {
                pushBack = inHand;
                break;
            }
            // The last digit is the event number: at 38, port 3 already has its eight events, and
            // the line is consumed without changing the counter.
            if (*ISN_Note % 10 >= kGpiEventsPerPort) {
                std::fprintf(stderr, "[lm_in_GPI_XJL2744] more than %d GPI events of port %d: line dropped\n",
                             kGpiEventsPerPort, port);
            } else if (lineKind == kKindPlain) {
                if (idx < 0) {
                    // Plain events of a port share one block per edit. If an extended line split
                    // the run, the later plain lines continue in the stored block at the counter's
                    // index.
                    idx = *ISN_Note % 10;
                    uint8_t *old =
                        lm_GetBlockInEdit(pListHead, pHeadOfEdit, static_cast<uint16_t>(LM_BLK_GPI + port - 1));
                    if (old != nullptr) {
                        plain = reinterpret_cast<lm_gpi *>(old);
                        intoExisting = true;
                    }
                }
                kind = kKindPlain;
                int32_t tm = 0;
                time_at(line, len, colon, type, &tm);
                plain->refPoint[idx] = reel >= 0 ? 1 : 2;
                plain->triggerTime[idx] = tm;
                idx++;
                (*ISN_Note)++;
            } else {
                if (idx < 0) {
                    // Since port * 10 is even, the low bit picks the event inside the block. Port
                    // 3 at counter 34 gives event 0 of type LM_BLK_EXTGPI + 16 + 2.
                    idx = *ISN_Note & 1;
                    extType = static_cast<uint16_t>(LM_BLK_EXTGPI + 8 * (port - 1) + (*ISN_Note % 10) / 2);
                }
                kind = kKindExtended;
                lm_extend_gpi_event &e = ext->event[idx];
                int32_t tm = 0;
                time_at(line, len, colon, type, &tm);
                if (reel < 0) {
                    TCPOS a{}, b{};
                    TCDUR d{};
                    // Without a reel the time is stored as a distance from the edit's inpoint, and
                    // as 0 when the subtraction returns a negative result.
                    TcSetPosData(&a, tm, type);
                    TcSetPosData(&b, basis->inpoint, type);
                    e.refPoint = 2;
                    e.triggerTime = TcSubPosPos(&d, &a, &b) >= 0 ? d.tcfield : 0;
                } else {
                    e.refPoint = 1;
                    e.source = source_of(pListHead, pHeadOfEdit, line + reelText, line + len);
                    e.triggerTime = tm;
                }
                if (rpt >= 0) {
                    int32_t n = 0;
                    if (lm_inReadInt(line + rpt + 3, line + len, &n) > 0) e.repeatTime = n;
                    // The interval is the time around the first ':' behind "RPT". A missing count
                    // or interval leaves the 0 of the cleared buffer.
                    const int c2 = find_char(line, len, rpt, ':');
                    int32_t iv = 0;
                    if (c2 >= 0 && time_at(line, len, c2, type, &iv) == 0) e.repeatInterval = iv;
                }
                idx++;
                (*ISN_Note)++;
            }
        }
        // The next line of the run, past the ignored ones.
        if (++taken >= kGpiLinesPerCall) break;
        bool ended = false;
        for (;;) {
            int l = 0, bNew = 0, bFin = 0, bIgn = 0, bytes = 0;
            char raw[LM_LINE_MAX + 1] = {};
            if (lm_getlineXpri(fp, raw, &l, &bNew, &bFin, &bIgn, &bytes, &editNo) != 0) return 0;
            if (bIgn) continue;
            len = text_len(raw, bytes < LM_LINE_MAX ? bytes : LM_LINE_MAX);
            std::memcpy(line, raw, static_cast<size_t>(len));
            line[len] = 0;
            // Only the latest line's bytes are remembered, so a push back does not return to
            // ignored lines before it.
            inHand = bytes;
            ended = bNew || bFin;
            break;
        }
        if (ended) {
            pushBack = inHand;
            break;
        }
    }
    if (port != 0) {
        // Plain events written into an existing block are already in place and need no slot. If no
        // event was taken, kind is still kKindNone and nothing is added.
        if (kind == kKindPlain && !intoExisting) {
            pthisEdl->blockType[*nBlock] = static_cast<uint16_t>(LM_BLK_GPI + port - 1);
            std::memcpy(pthisEdl->block[*nBlock], fresh, LM_BLOCK_SIZE);
            (*nBlock)++;
        } else if (kind == kKindExtended) {
            pthisEdl->blockType[*nBlock] = extType;
            std::memcpy(pthisEdl->block[*nBlock], fresh, LM_BLOCK_SIZE);
            (*nBlock)++;
        }
    }
    // The line passed in by the caller has inHand 0 and is never pushed back, only lines read here
    // are.
    if (pushBack > 0) std::fseek(fp, -static_cast<long>(pushBack), SEEK_CUR);
    return 1;
}

// The count starts at 1 and includes the line that ends the scan: if the third counted line sets
// bNew, the result is 4. On a read error the count so far is still delivered with -1. The file
// position is not restored.
int lm_getLinesIn2744AtPos(FILE *fp, int32_t offset, int *p_lines) {
    if (p_lines == nullptr) return -1;
    *p_lines = 1;
    if (fp == nullptr) return LM_ERR_FILE;
    // Offset 0 means the start of the list, where the header has to be skipped before lines are
    // counted.
    if (offset == 0) {
        std::rewind(fp);
        int32_t at = 0;
        if (lm_skipHeader(fp, &at) != 0) return LM_ERR_FILE;
    } else if (offset < 0 || std::fseek(fp, offset, SEEK_SET) != 0) {
        return LM_ERR_FILE;
    }
    uint16_t editNo = 0;
    int count = 1;
    for (;;) {
        char raw[LM_LINE_MAX + 1] = {};
        int l = 0, bNew = 0, bFin = 0, bIgn = 0, bytes = 0;
        if (lm_getlineXpri(fp, raw, &l, &bNew, &bFin, &bIgn, &bytes, &editNo) != 0) {
            *p_lines = count;
            return -1;
        }
        if (bIgn) continue;
        count++;
        if (bNew || bFin) break;
    }
    *p_lines = count;
    return 0;
}
