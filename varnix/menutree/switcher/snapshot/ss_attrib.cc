// Snapshot attributes: crosspoint hold, effect dissolve, duration, auto
// transition and GPI of snapshot registers, the regions' temporary
// duration and the key snapshots' recall mode.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/swr_snap.h"
#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"

namespace {

// Turns writes and reads of snapshot register attributes into messages for the switcher, the
// effects processors and the panel interface. A write is first parsed and checked in full into one
// AttrArgs, so a refused value leaves the message list as it was. The encoder then walks the
// region mask from the lowest bit up and hands each region to the builder of its kind, register by
// register. Reads produce messages for the temporary duration and the recall mode alone. Rows of a
// key kind branch off to a second encoder, which shares the recall mode builder. Both decoders
// deliver an empty value.
constexpr int ME_HOLD_ITEMS = 10;
constexpr int USER_HOLD_ITEMS = 60;
constexpr int USER_HOLD_TEXT = 22;
constexpr int RTR_HOLD_TEXT = 2 * SS_RTR_DESTS;
constexpr int DURATION_MAX = 999;
constexpr int GPI_MAX = 255;
constexpr const char *VQE_HOLD_TEXT = "FvFkBvBk";

// Crosspoint hold items of the mix/effect banks in message order, with
// the tokens of the list text.
constexpr uint8_t MeHoldItem[ME_HOLD_ITEMS] = {0x11, 0x12, 0x1A, 0x1C, 0x1E, 0x20, 0x13, 0x14, 0x66, 0x15};
// Positions in the flag array, in the same order as MeHoldItem: put_switcher pairs the two by
// index, so a change to one order must be made in the other. H_U3 is 8 and so goes with item 0x66.
enum MeHold { H_A, H_B, H_1, H_2, H_3, H_4, H_U1, H_U2, H_U3, H_D2 };

int hexval(char c)
{
    // Returns -1 for a character that is no hexadecimal digit. The parsers test for that over the
    // whole text before they do arithmetic with the result.
    return (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

// The ten hold flags of a bank region's text ("A", "B", "1"-"4", "U1",
// "U2", "U3", "D2", ten tokens at most); -1 with a log line for anything else.
int parse_me_hold(std::string_view text, uint8_t flags[ME_HOLD_ITEMS], const char *caller)
{
    // All flags start cleared, so an empty text is valid and means that no bus is held. "ABU1"
    // sets flags 0, 1 and 6, which go out with the items 0x11, 0x12 and 0x13.
    memset(flags, 0, ME_HOLD_ITEMS);
    int tokens = 0;
    size_t p = 0;
    while (p < text.size()) {
        char c = text[p];
        int item = -1;
        size_t width = 1;
        switch (c) {
        case 'A':
            item = H_A;
            break;
        case 'B':
            item = H_B;
            break;
        case '1':
        case '2':
        case '3':
        case '4':
            // Relies on H_1 to H_4 being consecutive: '3' gives 2 + 2 = 4, which is H_3.
            item = H_1 + (c - '1');
            break;
        case 'D':
            width = 2;
            // The length is tested before the second character is read, because a view has no
            // terminator. A lone "D" at the end leaves item at -1 and is refused below.
            if (p + 1 < text.size() && text[p + 1] == '2')
                item = H_D2;
            break;
        case 'U':
            width = 2;
            if (p + 1 < text.size() && text[p + 1] >= '1' && text[p + 1] <= '3')
                item = H_U1 + (text[p + 1] - '1');
            break;
        default:
            break;
        }
        // Repeated tokens are accepted but count towards the limit: "AA" sets one flag and uses up
        // two of the ten tokens.
        if (item < 0 || ++tokens > ME_HOLD_ITEMS) {
            Log_Output(3, LOGMOD_SS_ATTRIB, "%s: hold text [%.*s] is not a list of up to ten buses, refused.", caller,
                       static_cast<int>(text.size() > 64 ? 64 : text.size()), text.data());
            return -1;
        }
        flags[item] = 1;
        p += width;
    }
    return 0;
}

// The 60 hold pairs of a user region's 22-character text.
int parse_user_hold(std::string_view text, uint8_t items[USER_HOLD_ITEMS], uint8_t flags[USER_HOLD_ITEMS],
                    const char *caller)
{
    // The exact length is established first; the fixed positions read further down depend on it.
    bool ok = text.size() == static_cast<size_t>(USER_HOLD_TEXT);
    for (size_t i = 0; ok && i < text.size(); i++) {
        // Positions 0, 1, 20 and 21 are single bits and must be '0' or '1'; positions 2 to 19 are
        // hexadecimal digits.
        bool bit = i < 2 || i >= 20;
        ok = bit ? (text[i] == '0' || text[i] == '1') : hexval(text[i]) >= 0;
    }
    if (!ok) {
        Log_Output(3, LOGMOD_SS_ATTRIB, "%s: hold text [%.*s] is not 22 characters of bits and hexadecimal digits, refused.",
                   caller, static_cast<int>(text.size() > 64 ? 64 : text.size()), text.data());
        return -1;
    }
    // From here the pairs are written in message order, and n ends at exactly 60: 2 leading bits,
    // 8 from the first byte, 48 from the long number and 2 trailing bits.
    int n = 0;
    items[n] = 0x63;
    flags[n++] = text[0] == '1';
    items[n] = 0x62;
    flags[n++] = text[1] == '1';
    // Characters 2 and 3 form one byte, sent from the highest bit down as items 0x61 to 0x5A. "80"
    // therefore sets the flag of 0x61 alone.
    int b = hexval(text[2]) * 16 + hexval(text[3]);
    for (int bit = 7; bit >= 0; bit--) {
        items[n] = static_cast<uint8_t>(0x5A + bit);
        flags[n++] = static_cast<uint8_t>((b >> bit) & 1);
    }
    // Sixteen digits fill the 64 bits exactly, so nothing is shifted out.
    uint64_t v = 0;
    for (int i = 4; i < 20; i++)
        v = v * 16 + static_cast<uint64_t>(hexval(text[static_cast<size_t>(i)]));
    for (int bit = 63; bit >= 0; bit--) {
        // The upper 16 bits, characters 4 to 7, have to be valid digits but are otherwise ignored.
        // Bit 47 becomes item 0x59 and bit 0 item 0x2A, which gives 48 pairs.
        if (bit >= 48)
            continue;
        items[n] = static_cast<uint8_t>(0x2A + bit);
        flags[n++] = static_cast<uint8_t>((v >> bit) & 1);
    }
    items[n] = 0x65;
    flags[n++] = text[20] == '1';
    items[n] = 0x64;
    flags[n++] = text[21] == '1';
    return 0;
}

// The 128 destination bytes of the router text (the first pair is
// destination 127).
int parse_router_hold(std::string_view text, uint8_t dest[SS_RTR_DESTS], const char *caller)
{
    // Two digits per destination are required for all destinations; a shorter text is not padded.
    bool ok = text.size() == static_cast<size_t>(RTR_HOLD_TEXT);
    for (size_t i = 0; ok && i < text.size(); i++)
        ok = hexval(text[i]) >= 0;
    if (!ok) {
        Log_Output(3, LOGMOD_SS_ATTRIB, "%s: router hold text of [%zu] characters is not %d hexadecimal digits, refused.",
                   caller, text.size(), RTR_HOLD_TEXT);
        return -1;
    }
    // The text runs from the highest destination down, so pair i lands at SS_RTR_DESTS - 1 - i and
    // the last pair belongs to destination 0.
    for (int i = 0; i < SS_RTR_DESTS; i++)
        dest[SS_RTR_DESTS - 1 - i] =
            static_cast<uint8_t>(hexval(text[static_cast<size_t>(2 * i)]) * 16 + hexval(text[static_cast<size_t>(2 * i + 1)]));
    return 0;
}

// Everything a put or set of an attribute needs, checked first.
struct AttrArgs {
    // After a successful parse at least one bit is set: region 5 is 0x10.
    long mask;  // regions, bit region - 1
    // 0 for the temporary duration, otherwise at least 1.
    int first;
    // Not checked against first; it may be the smaller of the two.
    int last;
    // A view into the record's value buffer, not a copy, so it is valid only as long as that
    // buffer stays unchanged.
    std::string_view text; // the value field
    int number;            // GPI or duration
    bool flag;             // "true"
    // The hold arrays are filled only for the region kinds present in the mask; the others stay
    // zero.
    uint8_t me_hold[ME_HOLD_ITEMS];
    uint8_t user_items[USER_HOLD_ITEMS];
    uint8_t user_flags[USER_HOLD_ITEMS];
    uint8_t rtr[SS_RTR_DESTS];
};

// Tells whether at least one region of the mask satisfies pred. check_value uses it to parse a
// value only in the forms that the addressed regions need.
bool has_region(long mask, bool (*pred)(int))
{
    for (int r = 1; r <= SS_RGN_LAST; r++)
        if ((mask & (1L << (r - 1))) && pred(r))
            return true;
    return false;
}
bool is_rtr(int r) { return r == SS_RGN_RTR; }

// Checks the value of each region kind the mask holds.
int check_value(uint8_t op, AttrArgs *a, const char *caller)
{
    switch (op) {
    case SS_OP_DISSOLVE:
    case SS_OP_AUTOTRANS:
        a->flag = ss_is_true(a->text);
        return 0;
    case SS_OP_GPI:
        a->flag = ss_is_true(a->text);
        // The effects processors use just the flag. A number is demanded only when a switcher
        // region is addressed as well.
        if (!has_region(a->mask, ss_is_swr_region))
            return 0;
        // "null" is sent as GPI 0, the same as the number 0.
        if (a->text == "null") {
            a->number = 0;
            return 0;
        }
        // The lower limit is 0, so a negative result can only mean that the text was refused.
        a->number = static_cast<int>(ss_parse_number(a->text, 0, GPI_MAX, "GPI", caller));
        return a->number < 0 ? -1 : 0;
    case SS_OP_DURATION:
        a->number = static_cast<int>(ss_parse_number(a->text, 0, DURATION_MAX, "duration", caller));
        return a->number < 0 ? -1 : 0;
    // One text serves the whole mask and must be valid for each region kind in it. Bank and user
    // regions therefore cannot be written together: ten bank tokens make 20 characters at most,
    // while a user text has exactly 22.
    case SS_OP_XPTHOLD:
        if (has_region(a->mask, ss_is_bank_region) && parse_me_hold(a->text, a->me_hold, caller) != 0)
            return -1;
        if (has_region(a->mask, ss_is_user_region) &&
            parse_user_hold(a->text, a->user_items, a->user_flags, caller) != 0)
            return -1;
        if (has_region(a->mask, ss_is_vqe_region) && !a->text.empty() && a->text != VQE_HOLD_TEXT) {
            Log_Output(3, LOGMOD_SS_ATTRIB, "%s: effects-processor hold text [%.*s] is neither %s nor empty, refused.",
                       caller, static_cast<int>(a->text.size() > 64 ? 64 : a->text.size()), a->text.data(),
                       VQE_HOLD_TEXT);
            return -1;
        }
        // This flag matters to the effects processors only: set for the full text, clear for the
        // empty one. The other kinds use their hold arrays.
        a->flag = a->text == VQE_HOLD_TEXT;
        if (has_region(a->mask, is_rtr) && parse_router_hold(a->text, a->rtr, caller) != 0)
            return -1;
        return 0;
    default:
        Log_Output(3, LOGMOD_SS_ATTRIB, "%s: attribute [0x%02X] cannot be set here, refused.", caller, op);
        return -1;
    }
}

// Parses a put or set: [mask,] first, last, value; or through a region
// row's Temporary Duration the duration alone.
int parse_attr(const ClientCmdData_t *record, uint8_t op, bool temporary, AttrArgs *a, const char *caller)
{
    SsFields f;
    if (ss_split_fields(record->value, &f, caller) != 0)
        return -1;
    bool region_row = record->num_arg1 != 0;
    // A row that carries its region has no mask field, and the temporary duration has no registers
    // either. This gives "20", "1,5,20" or "3,1,5,20" for a duration of 20, the last with mask 3.
    int want = temporary ? 1 : region_row ? 3 : 4;
    if (f.n != want) {
        Log_Output(3, LOGMOD_SS_ATTRIB, "%s: [%d] fields in [%.64s], [%d] expected, refused.", caller, f.n,
                   record->value, want);
        return -1;
    }
    int at = 0;
    // The region number is tested against the upper limit before it is used as a shift count.
    if (region_row) {
        if (record->num_arg1 > SS_RGN_LAST) {
            Log_Output(3, LOGMOD_SS_ATTRIB, "%s: region [%d] does not exist, refused.", caller, record->num_arg1);
            return -1;
        }
        a->mask = 1L << (record->num_arg1 - 1);
    } else {
        a->mask = ss_parse_mask(f.f[at++], SS_RGN_LAST, caller);
        if (a->mask < 0)
            return -1;
    }
    if (temporary) {
        // Register 0 stands for the temporary duration. With first and last both 0, the register
        // loops of the encoder run exactly once.
        a->first = a->last = 0;
    } else {
        long first = ss_parse_number(f.f[at++], 1, SS_SNAP_REGS, "register", caller);
        if (first < 0)
            return -1;
        long last = ss_parse_number(f.f[at++], 1, SS_SNAP_REGS, "last register", caller);
        if (last < 0)
            return -1;
        a->first = static_cast<int>(first);
        a->last = static_cast<int>(last);
    }
    // at has moved past the mask and the registers that were present, so it now indexes the last
    // field in each of the three layouts.
    a->text = f.f[at];
    return check_value(op, a, caller);
}

void bcd3(int v, uint8_t *out)
{
    // Three decimal digits in two bytes, hundreds first: 375 becomes 0x03 0x75. The range check up
    // to DURATION_MAX keeps the hundreds to one digit.
    out[0] = static_cast<uint8_t>((v / 100) & 0x0F);
    out[1] = static_cast<uint8_t>(((v / 10) % 10) * 16 + v % 10);
}

// Builds one message for one region and one register. The values in a have passed check_value, so
// nothing is tested again here.
void put_switcher(SsList *l, const ClientCmdData_t *record, int region, uint8_t op, const AttrArgs &a, int reg)
{
    uint8_t b = ss_region_byte(region);
    // Sized for the longest message, a user region's hold: register, region byte and 60 pairs.
    uint8_t d[2 + 2 * USER_HOLD_ITEMS] = {};
    int n = 0;
    d[0] = static_cast<uint8_t>(reg);
    switch (op) {
    case SS_OP_DISSOLVE:
        d[1] = b;
        d[2] = a.flag ? 1 : 0;
        n = 3;
        break;
    case SS_OP_AUTOTRANS:
        d[1] = static_cast<uint8_t>(b | 0x40);
        d[2] = 0x1A;
        d[3] = a.flag ? 1 : 0;
        n = 4;
        break;
    case SS_OP_GPI:
        d[1] = b;
        d[2] = static_cast<uint8_t>(a.number);
        n = 3;
        break;
    case SS_OP_DURATION:
        d[1] = b;
        bcd3(a.number, d + 2);
        n = 4;
        break;
    case SS_OP_XPTHOLD: {
        d[1] = static_cast<uint8_t>(b | 0x40);
        n = 2;
        bool user = ss_is_user_region(region);
        int items = user ? USER_HOLD_ITEMS : ME_HOLD_ITEMS;
        for (int i = 0; i < items; i++) {
            uint8_t item = user ? a.user_items[i] : MeHoldItem[i];
            // Bit 0x80 is set on the item of each pair except the last. A bank's hold thus begins
            // with 0x91 and ends with 0x15, each followed by its flag; a misplaced bit would
            // change where the list ends.
            d[n++] = static_cast<uint8_t>(item | (i < items - 1 ? 0x80 : 0));
            d[n++] = user ? a.user_flags[i] : a.me_hold[i];
        }
        break;
    }
    default:
        return;
    }
    ss_add_swr(l, record, SS_CMD1_SNAPSHOT | KTR_WRITE, op, d, n);
}

void put_vqe(SsList *l, const ClientCmdData_t *record, int region, uint8_t op, const AttrArgs &a, int reg)
{
    uint8_t d[3] = {static_cast<uint8_t>(reg), 0, 0};
    switch (op) {
    case SS_OP_DISSOLVE:
    case SS_OP_GPI:
    case SS_OP_XPTHOLD: {
        uint16_t sub = op == SS_OP_DISSOLVE ? SS_VQE_DISSOLVE : op == SS_OP_GPI ? SS_VQE_GPI : SS_VQE_XPTHOLD;
        // The byte after the register stays 0 for off. For on, flag_at = 1 makes ss_add_vqe
        // overwrite it with the channel byte of each finished message, which is not known at this
        // point.
        ss_add_vqe(l, record, region, SS_VQE_WRITE, sub, d, 2, a.flag ? 1 : -1);
        break;
    }
    case SS_OP_DURATION:
        bcd3(a.number, d + 1);
        ss_add_vqe(l, record, region, SS_VQE_WRITE, SS_VQE_DURATION, d, 3);
        break;
    default:
        break; // no auto transition on the effects processors
    }
}

// Writes the router hold of register a.first only; a.last is not used.
void put_router(SsList *l, const AttrArgs &a)
{
    for (int dst = 0; dst < SS_RTR_DESTS; dst++) {
        // Sends just the destinations that differ from the cached crosspoints of the first unit,
        // so an unchanged text produces no message. The index needs first to be at least 1, which
        // holds because only the temporary duration has register 0.
        if (a.rtr[dst] == SnapShotRtrXpt[0][a.first - 1][dst])
            continue;
        uint8_t d[5] = {static_cast<uint8_t>(a.first >> 8), static_cast<uint8_t>(a.first & 0xFF), 0,
                        static_cast<uint8_t>(dst), a.rtr[dst]};
        ss_add_panel(l, SS_AID_RTR, SS_PNL_WRITE | SS_RTR_XPT, d, 5);
    }
}

// The panel read or write of a key region's recall mode.
void recall_mode(SsList *l, const ClientCmdData_t *record, int key_region, bool write, uint8_t flags)
{
    // key_region counts from 0 and is split into a group and a position of four: 5 becomes 1, 1.
    // The flags byte goes out with a write only; a read sends the first two bytes.
    uint8_t d[3] = {static_cast<uint8_t>(key_region / 4), static_cast<uint8_t>(key_region % 4), flags};
    ss_add_panel(l, record->aid, static_cast<uint16_t>(SS_KEYSS_RECALLMODE | (write ? SS_PNL_WRITE : 0)), d,
                 write ? 3 : 2);
}

} // namespace

// Appends the messages for one row to *list. Returns -1 when the record is unusable or a write is
// refused, and 0 otherwise, even if nothing had to be sent.
int ktr_enc_ss_attribute(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_attribute";
    ss_log_enter(LOGMOD_SS_ATTRIB, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    if (record->ea != SS_EA) {
        ss_log_exit(LOGMOD_SS_ATTRIB, name, *list);
        return 0;
    }
    if (ss_is_key_kind(record->num_arg2))
        return ktr_enc_key_ss_attribute(record, list);
    uint8_t op = leaf_row_cmd2(record);
    // The duration is temporary when the row itself names a region; without one it belongs to
    // registers given in the value.
    bool temporary = op == SS_OP_DURATION && record->num_arg1 != 0;
    int cmdid = record->cmdid;
    SsList l;
    ss_list_init(&l, list);
    int last = 0;
    if (cmdid == CMDID_ADD || cmdid == CMDID_READ || cmdid == CMDID_INITREAD) {
        long mask = 0;
        if (record->num_arg1 != 0 && record->num_arg1 <= SS_RGN_LAST) {
            mask = 1L << (record->num_arg1 - 1);
        } else if (record->num_arg1 == 0) {
            SsFields f;
            // A read with no value or an unusable mask is not an error: the mask stays 0 and no
            // message is built.
            if (record->value[0] != '\0' && ss_split_fields(record->value, &f, name) == 0 && f.n >= 1) {
                mask = ss_parse_mask(f.f[0], SS_RGN_LAST, name);
                if (mask < 0)
                    mask = 0;
            }
        }
        for (int r = 1; r <= SS_RGN_LAST; r++) {
            if (!(mask & (1L << (r - 1))))
                continue;
            if (op == SS_OP_RECALLMODE) {
                // Recall mode is read for the first 16 regions only, numbered from 0 in the
                // message.
                if (r - 1 < 16)
                    recall_mode(&l, record, r - 1, false, 0);
            } else if (temporary && ss_is_swr_region(r)) {
                // Register 0 asks for the temporary duration, matching what a write of it sends.
                uint8_t d[2] = {0, ss_region_byte(r)};
                ss_add_swr(&l, record, SS_CMD1_SNAPSHOT, SS_OP_DURATION, d, 2);
            } else if (temporary && ss_is_vqe_region(r)) {
                uint8_t d = 0;
                ss_add_vqe(&l, record, r, SS_VQE_READ, SS_VQE_DURATION, &d, 1);
            }
            // Noted even when the attribute has no read message for this region, because the row
            // still takes its number from it below.
            last = r;
        }
    } else if (leaf_is_write_verb(cmdid)) {
        if (op == SS_OP_RECALLMODE) {
            Log_Output(3, LOGMOD_SS_ATTRIB, "%s: the recall mode is a key snapshot attribute, refused.", name);
            return -1;
        }
        static AttrArgs a;
        // The static object keeps its contents between calls, so it is cleared to stop hold flags
        // of an earlier record from showing up in this one.
        a = AttrArgs{};
        if (parse_attr(record, op, temporary, &a, name) != 0)
            return -1;
        for (int r = 1; r <= SS_RGN_LAST; r++) {
            if (!(a.mask & (1L << (r - 1))))
                continue;
            if (ss_is_swr_region(r)) {
                // When last is below first, a switcher region gets the first register alone: "7,3"
                // writes register 7.
                int to = a.last < a.first ? a.first : a.last;
                for (int reg = a.first; reg <= to; reg++)
                    put_switcher(&l, record, r, op, a, reg);
            } else if (ss_is_vqe_region(r)) {
                if (a.last < a.first)
                    put_vqe(&l, record, r, op, a, 0);
                for (int reg = a.first; reg <= a.last; reg++)
                    put_vqe(&l, record, r, op, a, reg);
            } else if (r == SS_RGN_RTR && op == SS_OP_XPTHOLD) {
                // The router takes the crosspoint hold only; other attributes pass over it without
                // a message.
                put_router(&l, a);
            }
            last = r;
        }
    }
    // A row without a region takes the highest one of its mask: mask 5 names regions 1 and 3 and
    // leaves 3 here.
    if (record->num_arg1 == 0)
        record->num_arg1 = static_cast<uint16_t>(last);
    ss_log_exit(LOGMOD_SS_ATTRIB, name, *list);
    return 0;
}

int ktr_enc_key_ss_attribute(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_key_ss_attribute";
    ss_log_enter(LOGMOD_SS_ATTRIB, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    int cmdid = record->cmdid;
    bool read = cmdid == CMDID_ADD || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
    bool write = leaf_is_write_verb(cmdid);
    // Anything but the recall mode of a key kind, read or written, is passed over with 0 rather
    // than refused.
    if (record->ea != SS_EA || !ss_is_key_kind(record->num_arg2) || leaf_row_cmd2(record) != SS_OP_RECALLMODE ||
        (!read && !write)) {
        ss_log_exit(LOGMOD_SS_ATTRIB, name, *list);
        return 0;
    }
    SsFields f;
    // -1 means no usable mask so far; it is resolved below, after the value has been parsed.
    long mask = -1;
    uint8_t flags = 0;
    if (ss_split_fields(record->value, &f, name) == 0 && f.n >= 1) {
        if (write && f.n != 4) {
            Log_Output(3, LOGMOD_SS_ATTRIB, "%s: [%d] fields in [%.64s], 4 expected, refused.", name, f.n,
                       record->value);
            return -1;
        }
        mask = ss_parse_mask(f.f[0], 16, name);
        // The three fields after the mask map to bits 0x02, 0x01 and 0x04 in that order, so
        // "true,false,true" gives 0x06.
        if (write && mask >= 0)
            flags = static_cast<uint8_t>((ss_is_true(f.f[1]) ? 0x02 : 0) | (ss_is_true(f.f[2]) ? 0x01 : 0) |
                                         (ss_is_true(f.f[3]) ? 0x04 : 0));
    }
    // Without a mask a write fails, while a read just has nothing to ask for.
    if (mask < 0) {
        if (write)
            return -1;
        ss_log_exit(LOGMOD_SS_ATTRIB, name, *list);
        return 0;
    }
    SsList l;
    ss_list_init(&l, list);
    int last = -1;
    for (int i = 0; i < 16; i++) {
        if (!(mask & (1L << i)))
            continue;
        recall_mode(&l, record, i, write, flags);
        last = i;
    }
    // i counts from 0 but the record's region from 1, hence the added one.
    if (record->num_arg1 == 0 && last >= 0)
        record->num_arg1 = static_cast<uint16_t>(last + 1);
    ss_log_exit(LOGMOD_SS_ATTRIB, name, *list);
    return 0;
}

// Hands out no value: the text is emptied if there is room for its terminator, and the result is 1
// in any case.
int ktr_dec_ss_attribute(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    Log_Output(0, LOGMOD_SS_ATTRIB, "ktr_dec_ss_attribute: ENTER");
    if (value != nullptr && size > 0)
        value[0] = '\0';
    Log_Output(0, LOGMOD_SS_ATTRIB, "ktr_dec_ss_attribute: EXIT");
    return 1;
}

int ktr_dec_key_ss_attribute(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    Log_Output(0, LOGMOD_SS_ATTRIB, "ktr_dec_key_ss_attribute: ENTER");
    if (value != nullptr && size > 0)
        value[0] = '\0';
    Log_Output(0, LOGMOD_SS_ATTRIB, "ktr_dec_key_ss_attribute: EXIT");
    return 1;
}
