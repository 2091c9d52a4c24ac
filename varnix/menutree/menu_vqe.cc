// The effects-processor message frame: headers, the choice of target hosts
// and channels with the fan-out, and the decode-side choice of the
// processor and channel a subscribed item is read from.
#include "varnix/menutree/menu_vqe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "common/in_range.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// Indexed by the four-bit host mask, bit 0 for HOST_VQE1 up to bit 3 for HOST_VQE4. One bit gives
// a single processor, so masks 1, 2, 4 and 8 give hosts 3, 4, 5 and 6; several bits give a group
// id, such as 129 for mask 5 and 130 for mask 10.
constexpr uint8_t HostOfMask[16] = {0, 3, 4, 131, 5, 129, 133, 135, 6, 134, 130, 136, 132, 137, 138, 139};

// Bit 7 of the command byte is dropped here, so the command tables below match whether or not it
// is set.
uint8_t msg_cmd1(const unsigned char *msg) { return static_cast<uint8_t>(msg[VQE_POS_CMD1] & 0x7F); }
uint16_t msg_cmd2(const unsigned char *msg) { return get_be16(msg + VQE_POS_CMD2); }

// Adding and removing a subscription count as reads. A verb found in neither this list nor the
// write list, such as CMDID_RAW, is neither, and some callers give it a branch of its own.
bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}
bool is_write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// The side of this panel from its connection record: bit 0 when its first
// effects-processor slot is filled, bit 1 when its third is; -1 without a
// record.
int side_of_connection()
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return -1;
    // A record with both slots empty gives 0, not -1. The caller then sees no error, but
    // mask_of_side turns 0 into an empty host mask.
    return (c->vqe1 != 0 ? 1 : 0) | (c->vqe3 != 0 ? 2 : 0);
}

int side_of_setuptarget()
{
    // Starting from 0 makes a read that leaves target untouched end up as side 1, as does a value
    // outside 1 to 3.
    int32_t target = 0;
    sys_read_setuptarget(&target);
    return (target >= 1 && target <= 3) ? target : 1;
}

// Host mask of a side: the first or the second processor of each side.
uint16_t mask_of_side(int side, bool second)
{
    // Side is a bit set, so side 3 collects a processor from both sides: 1 | 4 = 5 for the first
    // ones, 2 | 8 = 10 for the second ones. Side 0 gives 0.
    uint16_t m = 0;
    if (side & 1)
        m |= second ? 2 : 1;
    if (side & 2)
        m |= second ? 8 : 4;
    return m;
}

// Host-mask bit of a sending host id; 0 for others.
uint16_t mask_of_host(uint8_t host)
{
    // The reverse of the host table for the four single processors and the two pairs. Other group
    // ids give 0, which callers take as no known host.
    switch (host) {
    case HOST_VQE1:
        return 1;
    case HOST_VQE2:
        return 2;
    case HOST_VQE3:
        return 4;
    case HOST_VQE4:
        return 8;
    case HOST_VQE13:
        return 5;
    case HOST_VQE24:
        return 10;
    default:
        return 0;
    }
}

// The effects processor (3-6) whose panel channel bytes a host id uses.
uint8_t channel_processor(uint8_t host)
{
    // In either dual mode the processors of the second side share the channel bytes of the first
    // side: HOST_VQE3 uses those of HOST_VQE1 and HOST_VQE4 those of HOST_VQE2. Outside these
    // modes each of the two has its own.
    bool dual = is_pnl_dualsimulmode() || is_vqe_dualprocmode();
    switch (host) {
    case HOST_VQE13:
        return HOST_VQE1;
    case HOST_VQE24:
        return HOST_VQE2;
    case HOST_VQE3:
        return dual ? HOST_VQE1 : HOST_VQE3;
    case HOST_VQE4:
        return dual ? HOST_VQE2 : HOST_VQE4;
    default:
        return host;
    }
}

// 1 << shift as a channel byte; 0 when the bit lies outside it.
uint8_t bit_of(int shift) { return (shift >= 0 && shift < 8) ? static_cast<uint8_t>(1u << shift) : 0; }

// VQE1's 32-byte function list from the mirror (item cmd1 112, cmd2 49,
// channel 1); 0 when it cannot be read.
int read_vqe1_funclist(unsigned char *out)
{
    // The buffer is larger than the seven header bytes because the answer is read from the same
    // buffer, behind the header. 0x70 is cmd1 112 and 0x0031 is cmd2 49.
    unsigned char msg[64] = {HOST_VQE1, CLASS_VQE, 4, 0x01, 0x70, 0x00, 0x31};
    // Cleared before the read, so a failed read leaves every function bit off. The mode tests
    // depend on this, as they do not look at the return value.
    memset(out, 0, 32);
    if (vqe_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    memcpy(out, msg + VQE_POS_DATA, 32);
    return 32;
}

// Second-processor rule of a command (sendhostinfo 0x4000): true when the
// command goes to the second processor of its side.
bool second_processor(const ClientCmdData_t *r, uint8_t c1, uint16_t c2, const int32_t *host_hint)
{
    // The rules test num_arg1, ea or the host hint, depending on the command. A command without a
    // rule, or one that needs a hint and has none, goes to the first processor.
    unsigned a1 = r->num_arg1;
    if (c1 == 0 && in_range(c2, 3, 5))
        return host_hint != nullptr && *host_hint >= 5;
    if (c1 == 2 || c1 == 3) {
        if (in_range(c2, 0, 3) || in_range(c2, 9, 11) || c2 == 16 || c2 == 17 || c2 == 24 || c2 == 25)
            return a1 == 4;
        // num_arg1 is a channel number here: 1 to 4 belong to the first processor and 5 upwards to
        // the second. channel_of_command subtracts 5 in the second case to get the channel bit.
        if (c2 == 12)
            return a1 > 4;
        return false;
    }
    if (in_range(c1, 5, 7))
        return (in_range(c2, 0, 2) || c2 == 16) && a1 == 4;
    if (in_range(c1, 13, 15))
        return in_range(c2, 0, 7) && a1 == 4;
    if (c1 == 18 || c1 == 19)
        return in_range(c2, 160, 163) && a1 == 4;
    if (c1 == 50 || c1 == 51) {
        if (c2 == 24 || in_range(c2, 176, 184))
            return r->ea == 1;
        // num_arg1 counts the channels of both processors from 0, so 4 to 7 are the second
        // processor's. channel_of_command takes 4 off again for the mask.
        if (c2 == 80)
            return in_range(a1, 4, 7);
        return false;
    }
    if (c1 == 52 || c1 == 53)
        return (c2 == 32 || c2 == 33 || c2 == 80 || c2 == 81 || in_range(c2, 176, 179)) && r->ea == 1;
    if (in_range(c1, 80, 82))
        return (in_range(c2, 32, 34) || c2 == 96 || c2 == 97 || in_range(c2, 176, 187) || c2 == 544 || c2 == 545) &&
               r->ea == 1;
    if (in_range(c1, 88, 90))
        return in_range(c2, 8, 11) && r->ea == 1;
    // Matches the hint arithmetic of channel_of_command: hints 13 to 16 are channel bits 0 to 3 of
    // the first processor, and the count starts again at 17 for the second.
    if (c1 == 104)
        return (in_range(c2, 16, 21) || in_range(c2, 32, 36) || c2 == 64 || c2 == 65) && host_hint != nullptr &&
               *host_hint > 16;
    if (c1 == 112) {
        if (c2 == 5 || c2 == 35 || c2 == 36)
            return a1 == 4;
        if (in_range(c2, 16, 18))
            return r->ea == 1;
    }
    return false;
}

// A channel number (1-8) read from the front of text; -1 when none.
int channel_number(const char *text, const char **rest)
{
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    // end equals text when strtol found no digits. The upper limit keeps the cast to int exact.
    if (end == text || v < 0 || v > 0xFFFF)
        return -1;
    if (rest)
        *rest = end;
    return static_cast<int>(v);
}

// Unit 1-4 from a value of two channel numbers "a,b" (cmd1 0, cmd2 3 and
// 4) or one (cmd2 5); 0 when the value does not parse.
int unit_of_channels(const char *value, bool two)
{
    const char *rest = nullptr;
    int a = channel_number(value, &rest);
    if (a < 0)
        return 0;
    // A single channel number falls into pairs: 1 and 2 give unit 1, 3 and 4 unit 2, 5 and 6 unit
    // 3, and 7 upwards unit 4. The larger limits are tested first because 7 also passes the test
    // for above 4.
    if (!two) {
        if (a > 6)
            return 4;
        if (a > 4)
            return 3;
        if (a < 3)
            return 1;
        return 2;
    }
    // The comma must follow the first number directly; rest points at the character where strtol
    // stopped.
    if (*rest != ',')
        return 0;
    int b = channel_number(rest + 1, nullptr);
    if (b < 0)
        return 0;
    // Both numbers must lie in the upper range to select units 3 or 4, while one low number is
    // enough for unit 1. So "7,8" gives 4, "5,8" gives 3, "2,7" gives 1 and "3,7" falls through to
    // 2.
    if (a > 6 && b > 6)
        return 4;
    if (a > 4 && b > 4)
        return 3;
    if (a < 3 || b < 3)
        return 1;
    return 2;
}

// Arguments 3 to 6 name units 1 to 4, so 5 gives unit 3. Other values give 0, which leaves the
// choice to the general rule in vqe_get_real_sendhostid.
int unit_of_arg(unsigned a1) { return in_range(a1, 3, 6) ? static_cast<int>(a1) - 2 : 0; }
// The same scheme one step lower: ea 2 to 5 name units 1 to 4. The values 0 and 1 name no unit and
// are left to second_processor.
int unit_of_ea(unsigned ea) { return in_range(ea, 2, 5) ? static_cast<int>(ea) - 1 : 0; }

// The channel mask of the command table (vqe_sendcm 0x0200, empty mask);
// 1 when the default group is meant, 0 with *channels set otherwise.
int channel_of_command(uint8_t *channels, const ClientCmdData_t *r, uint8_t c1, uint16_t c2,
                       const int32_t *hint)
{
    int a1 = r->num_arg1;
    // For commands whose channel bit is num_arg1 plus the hint: argument 1 with hint 2 gives bit
    // 3, mask 0x08. Without a hint the default group is used; a sum outside 0 to 7 gives an empty
    // mask.
    auto shifted = [&](void) -> int {
        if (hint == nullptr)
            return 1;
        *channels = bit_of(a1 + *hint);
        return 0;
    };
    *channels = 0;
    // Counts as decided although the mask is empty, so vqe_get_real_sendcm passes the empty mask
    // on and does not put the default group in its place.
    if (c1 == 0 && c2 == 129)
        return 0;
    // num_arg1 numbers the channels from 1 across both processors, while the mask is relative to
    // one processor. Channel 6 becomes bit 1, mask 0x02, and second_processor picks the second
    // processor for it.
    if (c1 == 2 && c2 == 12) {
        if (a1 >= 1 && a1 <= 4)
            *channels = bit_of(a1 - 1);
        else if (a1 >= 5)
            *channels = bit_of(a1 - 5);
        else
            Log_Output(3, LOGMOD_VQE_TARGET, "vqe_get_real_sendcm: illegal channel number [%d].", a1);
        return 0;
    }
    // The channel is part of the command number itself: cmd2 160 to 163 give bits 0 to 3, so 162
    // gives mask 0x04.
    if ((c1 == 18 || c1 == 19) && in_range(c2, 160, 163)) {
        *channels = bit_of(c2 - 160);
        return 0;
    }
    if (c1 == 50 || c1 == 51) {
        if (c2 == 80) {
            // num_arg1 is taken as a channel just for the read and write verbs; the remaining
            // verbs get the default group.
            if (!is_read_verb(r->cmdid) && !is_write_verb(r->cmdid))
                return 1;
            // Arguments 4 to 7 are channels 0 to 3 of the second processor, so 6 gives the same
            // mask, 0x04, as 2 does.
            if (in_range(static_cast<unsigned>(a1), 0, 3))
                *channels = bit_of(a1);
            else if (in_range(static_cast<unsigned>(a1), 4, 7))
                *channels = bit_of(a1 - 4);
            else
                return 1;
            return 0;
        }
        // num_arg1 already is a channel mask here, not a channel number, and is passed through
        // unchanged.
        if (c2 == 24) {
            *channels = static_cast<uint8_t>(a1 & 0xFF);
            return 0;
        }
        if (in_range(c2, 176, 184))
            return shifted();
        return 1;
    }
    if (c1 == 52 || c1 == 53) {
        if (c2 == 80) {
            // The channel of this command is named by its value, which a read does not have, so a
            // read asks for the four lower channels together.
            if (is_read_verb(r->cmdid)) {
                *channels = 0x0F;
                return 0;
            }
            if (!is_write_verb(r->cmdid))
                return 1;
            // Two names share one mask because channels 5 to 8 are bits 0 to 3 of the second
            // processor. Which processor is meant is not taken from the name but from ea, in
            // second_processor.
            static const struct {
                const char *a;
                const char *b;
                uint8_t mask;
            } names[] = {{"Ch1", "Ch5", 1}, {"Ch2", "Ch6", 2}, {"Ch3", "Ch7", 4}, {"Ch4", "Ch8", 8}};
            for (const auto &n : names)
                if (strcmp(r->value, n.a) == 0 || strcmp(r->value, n.b) == 0) {
                    *channels = n.mask;
                    return 0;
                }
            Log_Output(3, LOGMOD_VQE_TARGET, "vqe_get_real_sendcm: illegal channel specified, [%s]. EXIT", r->value);
            return 1;
        }
        if (c2 == 32 || c2 == 33 || c2 == 81) {
            *channels = static_cast<uint8_t>(a1 & 0xFF);
            return 0;
        }
        if (in_range(c2, 176, 179))
            return shifted();
        return 1;
    }
    if (in_range(c1, 80, 82)) {
        if (in_range(c2, 32, 34) || c2 == 544 || c2 == 545) {
            *channels = static_cast<uint8_t>(a1 & 0xFF);
            return 0;
        }
        if (c2 == 96 || c2 == 97) {
            // Without a hint num_arg1 is the mask itself; with one it is an index into the table
            // below.
            if (hint == nullptr) {
                *channels = static_cast<uint8_t>(a1 & 0xFF);
                return 0;
            }
            // Hints 0-2 name the channel alone; hints 3-6 pick it by num_arg1 (1-3).
            static const uint8_t by_hint[4][4] = {
                {0, 2, 4, 0}, {0, 4, 8, 0}, {0, 2, 8, 0}, {0, 2, 4, 8},
            };
            // A zero in the table marks a pair of hint and argument without a channel, which ends
            // in the default group. Hint 5 with num_arg1 2 reads row 2, column 2 and gives 0x08;
            // hint 1 alone gives bit 2, 0x04.
            int h = *hint;
            if (h >= 0 && h <= 2) {
                *channels = bit_of(h + 1);
                return 0;
            }
            if (h >= 3 && h <= 6 && a1 >= 0 && a1 <= 3 && by_hint[h - 3][a1] != 0) {
                *channels = by_hint[h - 3][a1];
                return 0;
            }
            return 1;
        }
        if (in_range(c2, 176, 187))
            return shifted();
        return 1;
    }
    if (in_range(c1, 88, 90) && in_range(c2, 8, 11)) {
        *channels = static_cast<uint8_t>(a1 & 0xFF);
        return 0;
    }
    if (c1 == 104 && (in_range(c2, 16, 21) || in_range(c2, 31, 36) || c2 == 64 || c2 == 65)) {
        if (hint == nullptr)
            return 1;
        // The second modulo keeps k within 0 to 3 for hints below 13, where the C++ remainder is
        // negative: hint 12 gives -1, then 3. Hint 18 gives k = 1 and sets that channel in both
        // groups, 0x02 + 0x20 = 0x22.
        int k = (((*hint - 13) % 4) + 4) % 4;
        *channels = static_cast<uint8_t>((1u << k) + (0x10u << k));
        return 0;
    }
    return 1;
}

// Copies node behind itself; the copy.
CmdData *copy_behind(CmdData *node)
{
    // The whole node is copied, with its length and data, so a caller has to change just the host
    // or channel byte. The copy becomes a normal node of the list, and a loop over the list must
    // step past it or it would be fanned out again.
    auto *copy = static_cast<CmdData *>(ifd_malloc(static_cast<int>(sizeof(CmdData))));
    memcpy(copy, node, sizeof(CmdData));
    copy->next = node->next;
    node->next = copy;
    return copy;
}

// A message is dropped by setting its length to 0 while its node stays linked. Such nodes are left
// out, so the result is the number of messages to send.
int count_nodes(const CmdData *list)
{
    int n = 0;
    for (; list != nullptr; list = list->next)
        if (list->length != 0)
            n++;
    return n;
}

// Header bytes shared by the builders.
int pack(ClientCmdData_t *r, CmdData *node, uint8_t host, uint8_t mask)
{
    // The header is appended behind what the node already holds, so the room check starts from the
    // present length. Nothing is written when it fails.
    if (r == nullptr || node == nullptr || node->length + 7 > CMDDATA_SIZE)
        return -1;
    uint8_t *msg = node->data + node->length;
    msg[VQE_POS_HOST] = host;
    msg[VQE_POS_CLASS] = CLASS_VQE;
    // The count covers the bytes behind it: one for the channel, one for cmd1 and two for cmd2.
    // Value bytes added later must be added to it as well.
    msg[VQE_POS_COUNT] = 4;
    msg[VQE_POS_CHANNEL] = mask;
    // A record without a table row still gets a complete header, with command numbers 0.
    msg[VQE_POS_CMD1] = r->cmdargp != nullptr ? static_cast<uint8_t>(r->cmdargp->cmd1 & 0xFF) : 0;
    put_be16(msg + VQE_POS_CMD2, r->cmdargp != nullptr ? r->cmdargp->cmd2 : 0);
    node->length = static_cast<uint16_t>(node->length + 7);
    return 0;
}

// The frame length and message of the framed stored message; -1 when it
// does not fit length or the output.
int framed_message(int length, const unsigned char *stored, const char *who, bool strict)
{
    if (stored == nullptr || length < 2)
        return -1;
    int bc = get_be16(stored);
    // The stored form is a 16-bit frame length followed by the message, so the two lengths differ
    // by 2. A caller that is not strict goes on after the log line and relies on the checks below.
    if (bc != length - 2) {
        Log_Output(3, LOGMOD_VQE_FRAME, "%s: bc [%d] != length [%d], might be analyzed by another function.", who,
                   bc, length);
        if (strict)
            return -1;
    }
    // Whatever the caller said, the message itself must be a whole
    // effects-processor header that its count covers.
    if (bc < 7 || bc > CMDDATA_SIZE || stored[2 + VQE_POS_COUNT] + 3 > bc) {
        Log_Output(3, LOGMOD_VQE_FRAME, "%s: illegal message length [%d].", who, bc);
        return -1;
    }
    // Host, class and count come before the counted bytes, so a count of 4 means a message of 7
    // bytes. Bytes of the frame beyond that are not part of the result.
    return stored[2 + VQE_POS_COUNT] + 3;
}

// The decode-side column of the processor-level commands without cmd1 18,
// 19, 104 and without the ranges 176-187 of cmd1 50-53 and 80-82.
bool proclevel_for_refhost(uint8_t c1, uint16_t c2)
{
    if (c1 == 18 || c1 == 19 || c1 == 104)
        return false;
    if ((in_range(c1, 50, 53) || in_range(c1, 80, 82)) && in_range(c2, 176, 187))
        return false;
    // Asked with decode_side 1, which also leaves out cmd2 544 and 545 of cmd1 80 to 82.
    return vqe_is_proclevel_command(c1, c2, 1) != 0;
}

} // namespace

// A mask above 15 gives 0, the same result as an empty mask, so the table is not read past its
// end.
uint8_t vqe_hostid_of_mask(unsigned mask) { return mask < 16 ? HostOfMask[mask] : 0; }

// Tells whether a command is addressed to one particular processor. The two directions differ in
// two places: cmd2 544 and 545 of cmd1 80 to 82 count just for sending, and cmd2 31 of cmd1 104
// just for decoding. A new command of this kind also needs its rule in second_processor and
// channel_of_command.
int vqe_is_proclevel_command(uint8_t cmd1, uint16_t c2, int decode_side)
{
    unsigned c1 = cmd1 & 0x7F;
    if (c1 == 0)
        return in_range(c2, 3, 5);
    if (c1 == 2 || c1 == 3)
        return in_range(c2, 0, 3) || in_range(c2, 9, 12) || c2 == 16 || c2 == 17 || c2 == 24 || c2 == 25;
    if (in_range(c1, 5, 7))
        return in_range(c2, 0, 2) || c2 == 16;
    if (in_range(c1, 13, 15))
        return in_range(c2, 0, 7);
    if (c1 == 18 || c1 == 19)
        return in_range(c2, 160, 163);
    if (c1 == 50 || c1 == 51)
        return c2 == 24 || c2 == 80 || in_range(c2, 176, 184);
    if (c1 == 52 || c1 == 53)
        return c2 == 32 || c2 == 33 || c2 == 80 || c2 == 81 || in_range(c2, 176, 179);
    if (in_range(c1, 80, 82))
        return in_range(c2, 32, 34) || c2 == 96 || c2 == 97 || in_range(c2, 176, 187) ||
               (!decode_side && (c2 == 544 || c2 == 545));
    if (in_range(c1, 88, 90))
        return in_range(c2, 8, 11);
    if (c1 == 104)
        return in_range(c2, 16, 21) || in_range(c2, decode_side ? 31 : 32, 36) || c2 == 64 || c2 == 65;
    if (c1 == 112)
        return c2 == 5 || in_range(c2, 16, 18) || c2 == 35 || c2 == 36;
    return 0;
}

// ---- headers -------------------------------------------------------------

int vqe_pack_vqeheader(ClientCmdData_t *record, CmdData *node)
{
    if (record == nullptr)
        return -1;
    uint8_t mask = 0;
    vqe_get_defaultch(&mask, record);
    // pack raises the length, so the start of this header is kept to find it again for the host
    // correction. A null node gets 0 here and is turned away by pack before its data is touched.
    uint16_t at = node != nullptr ? node->length : 0;
    if (pack(record, node, HOST_VQE1, mask) != 0)
        return -1;
    // The command numbers must already be in the message, because the host is chosen by them. A
    // failed lookup leaves HOST_VQE1 in place and the header is still reported as built.
    vqe_get_real_hostid(node->data + at);
    return 0;
}

int vqe_pack_vqeheader_with_host_cm(ClientCmdData_t *record, CmdData *node, int unit, uint8_t mask)
{
    // Units 1 to 4 are hosts 3 to 6.
    return pack(record, node, static_cast<uint8_t>(unit + 2), mask);
}

// Leaves host and channel at 0 for vqe_update_cmddata_hostcm to fill in. vqe_skip_command_nohostcm
// passes over messages in which either is still 0.
int vqe_pack_vqeheader_nohostcm(ClientCmdData_t *record, CmdData *node) { return pack(record, node, 0, 0); }

// ---- target resolution -----------------------------------------------------

int vqe_get_real_hostid(unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    // Written first, so that an early return, an error and sides 0 and 1 leave the message with
    // the first processor.
    msg[VQE_POS_HOST] = HOST_VQE1;
    if (!is_pnl_dualsimulmode())
        return 0;
    uint8_t c1 = msg_cmd1(msg);
    uint16_t c2 = msg_cmd2(msg);
    int side;
    // These commands follow the side the panel is connected to. Of the rest, cmd1 0 stays with the
    // first processor, and cmd1 2, 3, 5 to 7, 10, 11 and 13 to 15 follow the setup target.
    if ((c1 == 0 && in_range(c2, 3, 5)) || c1 == 1 || c1 == 4 || c1 == 8 || c1 == 9 || c1 == 12 ||
        in_range(c1, 16, 127)) {
        side = side_of_connection();
        if (side < 0) {
            Log_Output(3, LOGMOD_VQE_TARGET, "vqe_get_real_hostid: sys_search_my_connection error.");
            return -1;
        }
    } else if (c1 == 0) {
        return 0;
    } else {
        side = side_of_setuptarget();
    }
    // Side 3 means both sides, which one message reaches through the pair id HOST_VQE13.
    if (side == 2)
        msg[VQE_POS_HOST] = HOST_VQE3;
    else if (side == 3)
        msg[VQE_POS_HOST] = HOST_VQE13;
    return 0;
}

int vqe_get_real_sendhostid_dualproc(uint16_t *mask, ClientCmdData_t *r, const unsigned char *msg)
{
    if (mask == nullptr || r == nullptr || msg == nullptr)
        return 0;
    // Either flag is enough to enter. A result of 0, here or below, means that no single unit was
    // found and the caller goes on with the side rules.
    if (!(r->sendhostinfo & VQE_SHI_CHOOSE) && !(r->vqe_sendcm & VQE_SENDCM_BYCMD))
        return 0;
    uint8_t c1 = msg_cmd1(msg);
    uint16_t c2 = msg_cmd2(msg);
    unsigned a1 = r->num_arg1;
    int unit = 0;
    // These commands carry their unit in the value text. A value that does not parse gives unit 0.
    if (c1 == 0 && (c2 == 3 || c2 == 4))
        unit = unit_of_channels(r->value, true);
    else if (c1 == 0 && c2 == 5)
        unit = unit_of_channels(r->value, false);
    else if ((c1 == 2 || c1 == 3) &&
             (in_range(c2, 0, 3) || c2 == 9 || c2 == 11 || c2 == 16 || c2 == 17 || c2 == 24 || c2 == 25))
        unit = a1 == 4 ? 2 : a1 == 5 ? 3 : a1 == 6 ? 4 : 1;
    else if ((c1 == 2 || c1 == 3) && c2 == 10)
        unit = unit_of_arg(a1);
    else if (in_range(c1, 5, 7) && (in_range(c2, 0, 2) || c2 == 16))
        unit = unit_of_arg(a1);
    else if (in_range(c1, 13, 15) && in_range(c2, 0, 7)) {
        unit = unit_of_arg(a1);
        if (unit != 0 && is_read_verb(r->cmdid))
            pnl_read_procstatus(unit + 2);
    } else if ((c1 == 50 || c1 == 51) && (c2 == 24 || c2 == 80))
        unit = unit_of_ea(r->ea);
    else if ((c1 == 52 || c1 == 53) && (c2 == 32 || c2 == 33 || c2 == 80 || c2 == 81))
        unit = unit_of_ea(r->ea);
    else if (in_range(c1, 80, 82) && (in_range(c2, 32, 34) || c2 == 96 || c2 == 97))
        unit = unit_of_ea(r->ea);
    else if (in_range(c1, 88, 90) && in_range(c2, 8, 11))
        unit = unit_of_ea(r->ea);
    else if (c1 == 112 && (c2 == 5 || c2 == 35 || c2 == 36))
        unit = unit_of_arg(a1);
    else if (c1 == 112 && in_range(c2, 16, 18))
        unit = unit_of_ea(r->ea);
    // With cmd1 5, cmd2 1 and num_arg1 5, unit_of_arg gives unit 3 and the mask becomes 1 << 2 =
    // 4, the bit of HOST_VQE3. With num_arg1 2 the unit is 0 and record and mask stay as they
    // were.
    if (unit == 0)
        return 0;
    // Set for the units of both positions, not just for second processors.
    // vqe_get_real_refhostid_dualproc tests the same bit in a queue entry before it takes the host
    // from the stored message.
    r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | VQE_SENDCM_SECOND);
    *mask = static_cast<uint16_t>(1u << (unit - 1));
    return unit;
}

int vqe_get_real_sendhostid(uint16_t *mask, ClientCmdData_t *r, const unsigned char *msg, const int32_t *host_hint)
{
    if (mask == nullptr || r == nullptr || msg == nullptr)
        return -1;
    *mask = 0;
    int result = 0;
    // In dual-processor mode the command may name one of four units directly. When it does, the
    // side rules below are skipped, but a host given in hostinfo still replaces the unit found.
    if (is_vqe_dualprocmode() && (r->vqe_sendcm & (VQE_SENDCM_EXPLICIT | VQE_SENDCM_BYCMD)) &&
        vqe_get_real_sendhostid_dualproc(mask, r, msg) != 0) {
        if (r->hostinfo & 0x0F)
            *mask = r->hostinfo & 0x0F;
        return 0;
    }
    // The leaf writes the host byte itself. The empty mask tells vqe_update_cmddata_hostcm to
    // leave the messages alone.
    if (r->sendhostinfo & VQE_SHI_NOTARGET)
        return 0;
    uint8_t c1 = msg_cmd1(msg);
    uint16_t c2 = msg_cmd2(msg);
    bool dualsimul = is_pnl_dualsimulmode() != 0;
    int side = 1;
    // Setup commands go to the side chosen as setup target, the others to the side of the
    // connection. Outside dual-simul mode there is just side 1.
    if (r->sendhostinfo & VQE_SHI_SETUPSIDE) {
        side = dualsimul ? side_of_setuptarget() : 1;
    } else if (dualsimul) {
        side = side_of_connection();
        if (side < 0) {
            Log_Output(3, LOGMOD_VQE_TARGET, "vqe_get_real_sendhostid: sys_search_my_connection error.");
            // The error is returned, yet a usable mask for side 1 is still produced.
            // vqe_update_cmddata_hostcm works with the mask and does not look at the return value.
            side = 1;
            result = -1;
        }
    }
    // The states read here are printed when they are 0 and have no influence on the mask.
    if (in_range(c1, 13, 15) && in_range(c2, 0, 7) && is_read_verb(r->cmdid)) {
        int st = pnl_read_procstatus(HOST_VQE1);
        if (st == 0)
            printf("vqe_get_real_sendhostid: Proc Status of VQE1 is [%02X].\n", st);
        // The connection is looked up just in the dual modes; c stays null otherwise, and the
        // third slot is then not asked about.
        const ConnInfo *c = (dualsimul || is_vqe_dualprocmode()) ? sys_search_my_connection() : nullptr;
        if (c != nullptr && c->vqe3 != 0) {
            st = pnl_read_procstatus(HOST_VQE3);
            if (st == 0)
                printf("vqe_get_real_sendhostid: Proc Status of VQE3 is [%02X].\n", st);
        }
    }
    bool second = false;
    if (r->sendhostinfo & VQE_SHI_CHOOSE) {
        // For these verbs no side is worked out: the first processor gets the command, and in
        // dual-simul mode the mask stays 0, which vqe_update_cmddata_hostcm refuses. hostinfo is
        // not applied on this path.
        if (in_range(c1, 13, 15) && in_range(c2, 0, 7) &&
            (r->cmdid == CMDID_UNKNOWN || r->cmdid == CMDID_FIRSTREF || r->cmdid == CMDID_LASTREF ||
             r->cmdid == CMDID_RAW)) {
            *mask = dualsimul ? 0 : 1;
            return result;
        }
        second = second_processor(r, c1, c2, host_hint);
        if (second)
            r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | VQE_SENDCM_SECOND);
    }
    *mask = mask_of_side(side, second);
    // A host given in hostinfo replaces the computed mask as a whole. The decode side differs:
    // vqe_get_real_refhostid intersects the two.
    if (r->hostinfo & 0x0F)
        *mask = r->hostinfo & 0x0F;
    return result;
}

int vqe_get_defaultch(uint8_t *channels, const ClientCmdData_t *r)
{
    // On a null argument the caller's mask is left as it was.
    if (channels == nullptr || r == nullptr)
        return -1;
    *channels = r->vqe_chinfo == 0 ? 0x0F : r->vqe_chinfo == 1 ? 0xF0 : 0xFF;
    return 0;
}

int vqe_get_real_sendcm(uint8_t *channels, const ClientCmdData_t *r, const unsigned char *msg,
                        const int32_t *channel_hint)
{
    // The result tells how final the mask is: 0 for a fixed mask, 1 for a default group that
    // vqe_create_commands_channelmap still narrows to the channels selected on the panel.
    if (channels == nullptr || r == nullptr || msg == nullptr)
        return 0;
    uint8_t low = static_cast<uint8_t>(r->vqe_sendcm & VQE_SENDCM_MASK);
    // The sources are tried in a fixed order: an explicit mask, where empty means channel 1, then
    // a mask without the flag, then the command table, then the default group.
    if (r->vqe_sendcm & VQE_SENDCM_EXPLICIT) {
        *channels = low != 0 ? low : 1;
        return 0;
    }
    if (low != 0) {
        *channels = low;
        return 0;
    }
    if ((r->vqe_sendcm & VQE_SENDCM_BYCMD) &&
        channel_of_command(channels, r, msg_cmd1(msg), msg_cmd2(msg), channel_hint) == 0)
        return 0;
    vqe_get_defaultch(channels, r);
    return 1;
}

int vqe_create_commands_hostmap(const ClientCmdData_t *r, CmdData *list, uint16_t mask)
{
    if (r == nullptr)
        return 0;
    for (CmdData *node = list; node != nullptr; node = node->next) {
        if (node->length == 0)
            continue;
        uint8_t hosts[4];
        int n = 0;
        // One message is made for each host bit, so mask 5 gives separate messages for HOST_VQE1
        // and HOST_VQE3. Without the flag the same mask becomes a single message for HOST_VQE13.
        if (r->sendhostinfo & VQE_SHI_EACH) {
            for (int bit = 0; bit < 4; bit++)
                if (mask & (1u << bit))
                    hosts[n++] = static_cast<uint8_t>(HOST_VQE1 + bit);
        } else {
            unsigned m = mask & 0x0F;
            while (m != 0 && n < 4) {
                if (m >= 10) {
                    hosts[n++] = HOST_VQE24;
                    m -= 10;
                } else if (m >= 8) {
                    hosts[n++] = HOST_VQE4;
                    m -= 8;
                } else if (m >= 5) {
                    hosts[n++] = HOST_VQE13;
                    m -= 5;
                } else if (m == 4) {
                    hosts[n++] = HOST_VQE3;
                    m = 0;
                } else if (m >= 2) {
                    hosts[n++] = HOST_VQE2;
                    m -= 2;
                } else {
                    hosts[n++] = HOST_VQE1;
                    m = 0;
                }
            }
        }
        // Without a host the node keeps the host byte it has and stays in the list.
        if (n == 0)
            continue;
        // A command that neither chooses a processor nor names a host is meant for both processors
        // of its side. Its mask holds just the first ones, so a twin message is added for the
        // second.
        bool pair = !(r->sendhostinfo & VQE_SHI_CHOOSE) && r->hostinfo == 0;
        CmdData *last = node;
        for (int i = 0; i < n; i++) {
            // The first host reuses the original node and the later ones get copies behind the
            // last message made, which keeps the order of hosts.
            CmdData *target = i == 0 ? node : copy_behind(last);
            target->data[VQE_POS_HOST] = hosts[i];
            last = target;
            if (pair && (hosts[i] == HOST_VQE1 || hosts[i] == HOST_VQE3 || hosts[i] == HOST_VQE13)) {
                CmdData *twin = copy_behind(last);
                // The second processor of a side has the next host id, 3 to 4 or 5 to 6; the pair
                // id 13 has its own partner, 24.
                twin->data[VQE_POS_HOST] = static_cast<uint8_t>(hosts[i] == HOST_VQE13 ? HOST_VQE24 : hosts[i] + 1);
                last = twin;
            }
        }
        // Continues behind the copies. Otherwise the loop would meet them as new messages and
        // multiply them again.
        node = last;
    }
    return count_nodes(list);
}

int vqe_create_commands_channelmap(const ClientCmdData_t *r, CmdData *list, uint8_t channels, int use_default)
{
    // Runs after the host fan-out, because the default channels depend on the host byte of each
    // message. Two processors can so get different masks from one command.
    if (r == nullptr)
        return 0;
    for (CmdData *node = list; node != nullptr; node = node->next) {
        if (node->length == 0)
            continue;
        uint8_t mask = channels;
        // channel_processor maps the host to the one whose selection applies. For a group id other
        // than the two pairs vqe_get_selch fails and the mask stays the default group.
        if (use_default)
            vqe_get_selch(channel_processor(node->data[VQE_POS_HOST]), &mask);
        node->data[VQE_POS_CHANNEL] = mask;
        // No channel selected on this processor: nothing to send it.
        if (mask == 0) {
            Log_Output(3, LOGMOD_VQE_TARGET,
                       "vqe_create_commands_channelmap: no channel for host [%d], message dropped.",
                       node->data[VQE_POS_HOST]);
            // The node stays linked with length 0; count_nodes leaves it out.
            node->length = 0;
            continue;
        }
        if (!(r->vqe_sendcm & VQE_SENDCM_SPLIT))
            continue;
        // Splitting looks at bits 0 to 3 alone, so a mask such as 0xF0 would send no message with
        // a valid single channel.
        if ((mask & 0x0F) == 0) {
            Log_Output(3, LOGMOD_VQE_TARGET,
                       "vqe_create_commands_channelmap: channel mask [0x%02X] names no channel to split, message "
                       "dropped.",
                       mask);
            node->length = 0;
            continue;
        }
        // Mask 0x05 becomes two messages, the original with 0x01 and a copy with 0x04. Upper bits
        // are not carried over, so 0x35 gives the same two.
        bool first = true;
        CmdData *last = node;
        for (int bit = 0; bit < 4; bit++) {
            if (!(mask & (1u << bit)))
                continue;
            CmdData *target = first ? node : copy_behind(last);
            target->data[VQE_POS_CHANNEL] = static_cast<uint8_t>(1u << bit);
            first = false;
            last = target;
        }
        node = last;
    }
    return count_nodes(list);
}

int vqe_update_cmddata_hostcm(ClientCmdData_t *r, CmdData *list, const int32_t *host_hint,
                              const int32_t *channel_hint)
{
    if (r == nullptr || list == nullptr)
        return 0;
    // The first message that carries a header decides for the list.
    const CmdData *head = list;
    // A node with fewer than 7 bytes has no complete header, and its command bytes must not be
    // read.
    while (head != nullptr && head->length < 7)
        head = head->next;
    if (head == nullptr)
        return 0;
    uint16_t mask = 0;
    // Host and channel are worked out from the one header and used for the whole list, so the
    // messages of a list must belong to the same kind of command.
    vqe_get_real_sendhostid(&mask, r, head->data, host_hint);
    uint8_t channels = 0;
    int use_default = vqe_get_real_sendcm(&channels, r, head->data, channel_hint);
    // A leaf that addresses its processor itself keeps what it built.
    if (mask == 0 && (r->sendhostinfo & VQE_SHI_NOTARGET))
        return count_nodes(list);
    // Without a processor or a channel the message would leave with host 0,
    // which the send queue hands to the panel: the command is refused.
    if (mask == 0 || channels == 0) {
        Log_Output(3, LOGMOD_VQE_TARGET,
                   "vqe_update_cmddata_hostcm: no effects processor or channel for cmd1 [%d] cmd2 [%d], command "
                   "refused.",
                   msg_cmd1(head->data), msg_cmd2(head->data));
        // Refused before the list is changed. Its nodes keep their lengths, so the caller has to
        // go by the result of 0 and not by the list.
        return 0;
    }
    // A split only knows channels 1-4; a mask without them names no channel.
    if ((r->vqe_sendcm & VQE_SENDCM_SPLIT) && !use_default && (channels & 0x0F) == 0) {
        Log_Output(3, LOGMOD_VQE_TARGET,
                   "vqe_update_cmddata_hostcm: channel mask [0x%02X] names no channel to split, command refused.",
                   channels);
        return 0;
    }
    // This order is required: the channel step reads the host bytes written here. For mask 5 and a
    // split over channels 1 and 2, a plain side command grows to two messages here and to four in
    // the next step.
    vqe_create_commands_hostmap(r, list, mask);
    int n = vqe_create_commands_channelmap(r, list, channels, use_default);
    // head can still be used for the log line, as dropping a message clears its length but not its
    // data.
    if (n == 0)
        Log_Output(3, LOGMOD_VQE_TARGET,
                   "vqe_update_cmddata_hostcm: no effects processor has a channel for cmd1 [%d] cmd2 [%d], command "
                   "refused.",
                   msg_cmd1(head->data), msg_cmd2(head->data));
    return n;
}

int vqe_update_cmddata_hostcm_each(ClientCmdData_t *r, CmdData *list, const int32_t *host_hint,
                                   const int32_t *channel_hint)
{
    if (r == nullptr)
        return 0;
    // Works on a copy, so the two added flags, and the bits set while the host is resolved, do not
    // reach the caller's record.
    ClientCmdData_t copy = *r;
    copy.vqe_sendcm = static_cast<uint16_t>(copy.vqe_sendcm | VQE_SENDCM_SPLIT);
    copy.sendhostinfo = static_cast<uint16_t>(copy.sendhostinfo | VQE_SHI_EACH);
    return vqe_update_cmddata_hostcm(&copy, list, host_hint, channel_hint);
}

int vqe_get_cmddata_end(CmdData **node)
{
    // The caller's pointer itself is moved to the last node, so a caller that still needs the head
    // must pass a copy of it. The result counts empty nodes too, unlike count_nodes.
    if (node == nullptr || *node == nullptr)
        return 0;
    int nodes = 1;
    while ((*node)->next != nullptr) {
        *node = (*node)->next;
        nodes++;
    }
    return nodes;
}

// ---- channel narrowing -----------------------------------------------------

uint8_t vqe_narrow_channel(uint8_t r, uint8_t p)
{
    // r tells which group of four channels is asked for and p which channels the panel has set.
    // The single bits of r do not limit the result: r 0x01 with p 0x0C gives 0x0C.
    uint8_t plo = p & 0x0F, phi = p & 0xF0;
    if (r == 0)
        return 0;
    // A request for the lower group takes the lower half of p or, if that is empty, the upper half
    // moved down: r 0x0F with p 0x20 gives 0x02. If p is 0 the result is 0, meaning no channel.
    if ((r & 0xF0) == 0)
        return plo != 0 ? plo : static_cast<uint8_t>(phi >> 4);
    // The mirror case for the upper group: r 0xF0 with p 0x03 gives 0x30.
    if ((r & 0x0F) == 0)
        return phi == 0 ? static_cast<uint8_t>(plo << 4) : phi;
    // With both groups asked for, an empty p leaves the request as it is, while for a single group
    // it gives 0.
    if (p == 0)
        return r;
    // One filled half is copied into the other, so p 0x03 gives 0x33, and in the next test p 0x40
    // gives 0x44.
    if (phi == 0)
        return static_cast<uint8_t>(plo | (plo << 4));
    if (plo == 0)
        return static_cast<uint8_t>(phi | (phi >> 4));
    return p;
}

int vqe_get_refch(uint8_t host, uint8_t *mask)
{
    // Pair and group ids are not accepted; the mask then stays unchanged, so a caller that ignores
    // the result goes on with its own mask.
    if (mask == nullptr || host < HOST_VQE1 || host > HOST_VQE4)
        return -1;
    // Starts at 0, so a getter that leaves it untouched counts as no channel set.
    unsigned char p = 0;
    panel_bridgefunc_get_vqerefch(host, &p);
    *mask = vqe_narrow_channel(*mask, p);
    return 0;
}

int vqe_get_selch(uint8_t host, uint8_t *mask)
{
    // The sending counterpart of vqe_get_refch: it narrows by the channels selected for operation,
    // while decoding uses the reference channels.
    if (mask == nullptr || host < HOST_VQE1 || host > HOST_VQE4)
        return -1;
    unsigned char p = 0;
    panel_bridgefunc_get_vqeselch(host, &p);
    *mask = vqe_narrow_channel(*mask, p);
    return 0;
}

// ---- decode side -------------------------------------------------------------

int vqe_dec_pack_vqecommand(int length, const unsigned char *stored, unsigned char *out)
{
    if (out == nullptr)
        return -1;
    // Strict, so a frame whose length does not match is not copied at all. out needs room for the
    // message's count plus 3 bytes, which framed_message keeps within CMDDATA_SIZE.
    int n = framed_message(length, stored, "vqe_dec_pack_vqecommand", true);
    if (n < 0)
        return -1;
    memcpy(out, stored + 2, static_cast<size_t>(n));
    return 0;
}

int vqe_dec_pack_vqecommand_refch(int length, const unsigned char *stored, unsigned char *out,
                                  const ClientReqDataQueue_t *subscriber)
{
    if (out == nullptr)
        return -1;
    // Not strict: a length that does not match is logged, and the message is still used if its own
    // header and count fit the frame.
    int n = framed_message(length, stored, "vqe_dec_pack_vqecommand_refch", false);
    if (n < 0)
        return -1;
    memcpy(out, stored + 2, static_cast<size_t>(n));
    uint8_t channel = out[VQE_POS_CHANNEL];
    // The unchanged stored message is passed along with the copy because the host byte of the copy
    // is overwritten while the original is still consulted. Without a subscriber the call changes
    // nothing, and host and channel stay as stored.
    vqe_get_real_host_refcm(out, &channel, subscriber, stored + 2);
    out[VQE_POS_CHANNEL] = channel;
    return 0;
}

int vqe_get_real_refhostid_dualproc(const ClientReqDataQueue_t *s, const unsigned char *stored)
{
    if (s == nullptr || stored == nullptr)
        return 0;
    // A command sent to one chosen processor is read back from the host in the stored message, so
    // HOST_VQE4 gives mask 8. A result of 0 leaves the choice to the side rules.
    if ((s->sendhostinfo & VQE_SHI_CHOOSE) && (s->vqe_sendcm & VQE_SENDCM_SECOND) &&
        proclevel_for_refhost(msg_cmd1(stored), msg_cmd2(stored)))
        return mask_of_host(stored[VQE_POS_HOST]);
    return 0;
}

int vqe_get_real_refhostid(const ClientReqDataQueue_t *s, const unsigned char *stored)
{
    if (s == nullptr || stored == nullptr)
        return 0;
    uint16_t mask = 0;
    if (is_vqe_dualprocmode() && (s->vqe_sendcm & (VQE_SENDCM_EXPLICIT | VQE_SENDCM_BYCMD)))
        mask = static_cast<uint16_t>(vqe_get_real_refhostid_dualproc(s, stored));
    if (mask == 0 && (s->sendhostinfo & VQE_SHI_NOTARGET)) {
        // The leaf addressed its processor itself, so the stored host is the one to read from. An
        // id unknown to mask_of_host gives 0, and vqe_get_real_host_refcm then leaves the host
        // byte alone.
        mask = mask_of_host(stored[VQE_POS_HOST]);
        if (mask == 0)
            return 0;
    } else if (mask == 0) {
        bool dualsimul = is_pnl_dualsimulmode() != 0;
        int side = 1;
        if (s->sendhostinfo & VQE_SHI_SETUPSIDE) {
            side = dualsimul ? side_of_setuptarget() : 1;
        } else if (dualsimul) {
            side = side_of_connection();
            if (side < 0) {
                Log_Output(3, LOGMOD_VQE_TARGET, "vqe_get_real_refhostid: sys_search_my_connection error.");
                // As when sending, a missing connection record is logged and side 1 is used.
                side = 1;
            }
        }
        if (s->sendhostinfo & VQE_SHI_CHOOSE) {
            // The second processor needs both the command's place in the list and the bit set when
            // the command was sent.
            bool second = vqe_is_proclevel_command(msg_cmd1(stored), msg_cmd2(stored), 1) &&
                          (s->vqe_sendcm & VQE_SENDCM_SECOND);
            mask = mask_of_side(side, second);
        } else {
            // Without a choice both processors of the side are candidates: side 1 gives 1 | 2 = 3
            // and side 3 gives 15.
            mask = static_cast<uint16_t>(mask_of_side(side, false) | mask_of_side(side, true));
        }
    }
    // hostinfo can just take processors away here: mask 3 with hostinfo 2 leaves 2, with hostinfo
    // 4 it leaves 0.
    if (s->hostinfo != 0)
        mask = static_cast<uint16_t>(mask & s->hostinfo);
    return mask & 0x0F;
}

int vqe_get_dec_host_and_refch(unsigned char *msg, uint8_t *channel, const ClientReqDataQueue_t *s)
{
    if (msg == nullptr || channel == nullptr)
        return -1;
    // With hosts given, the lowest one supplies the reference channels, so hostinfo 6 uses
    // HOST_VQE2. The host byte is not written on this path; vqe_get_real_host_refcm has set it
    // before.
    if (s != nullptr && (s->hostinfo & 0x0F) != 0) {
        unsigned m = s->hostinfo & 0x0F;
        uint8_t proc = HOST_VQE1;
        for (int bit = 0; bit < 4; bit++)
            if (m & (1u << bit)) {
                proc = static_cast<uint8_t>(HOST_VQE1 + bit);
                break;
            }
        vqe_get_refch(proc, channel);
        return 0;
    }
    // Narrowing overwrites its argument, so it is done on a copy. The second processor must start
    // from the original request, not from the 0 the first one left.
    uint8_t c = *channel;
    vqe_get_refch(HOST_VQE1, &c);
    if (c != 0) {
        msg[VQE_POS_HOST] = HOST_VQE1;
        *channel = c;
        return 0;
    }
    c = *channel;
    vqe_get_refch(HOST_VQE2, &c);
    if (c != 0) {
        msg[VQE_POS_HOST] = HOST_VQE2;
        *channel = c;
        return 0;
    }
    // Neither processor has a reference channel: the first one is read and the caller's channel
    // stays as requested.
    msg[VQE_POS_HOST] = HOST_VQE1;
    return 0;
}

int vqe_get_real_host_refcm(unsigned char *msg, uint8_t *channel, const ClientReqDataQueue_t *s,
                            const unsigned char *stored)
{
    if (msg == nullptr || channel == nullptr || s == nullptr || stored == nullptr)
        return -1;
    uint8_t c1 = msg_cmd1(stored);
    uint16_t c2 = msg_cmd2(stored);
    uint8_t stored_channel = stored[VQE_POS_CHANNEL];
    // Host.
    if (s->hostinfo & 0x0F) {
        // Several bits give a group id, so hostinfo 3 sets host 131.
        msg[VQE_POS_HOST] = vqe_hostid_of_mask(s->hostinfo & 0x0F);
    } else {
        // A mask of 0 means that no processor could be named, and the host byte keeps the stored
        // value.
        int mask = vqe_get_real_refhostid(s, stored);
        if (mask != 0)
            msg[VQE_POS_HOST] = vqe_hostid_of_mask(static_cast<unsigned>(mask));
    }
    // Channel.
    uint8_t low = static_cast<uint8_t>(s->vqe_sendcm & VQE_SENDCM_MASK);
    uint8_t ch = 0;
    // The stored channel is used as it is, without narrowing to the reference channels.
    if ((c1 == 50 || c1 == 51) && c2 == 80) {
        *channel = stored_channel;
        return 0;
    }
    // These items are read with an empty channel byte, so the fallback at the end, which takes 0
    // for undecided, must not be reached.
    if (c1 == 104 && vqe_is_proclevel_command(c1, c2, 1)) {
        *channel = 0;
        return 0;
    }
    if (s->vqe_sendcm & VQE_SENDCM_EXPLICIT) {
        ch = 1;
    } else if (s->vqe_sendcm & VQE_SENDCM_BYCMD) {
        if (low != 0) {
            ch = low;
        } else {
            // The commands whose channel was fixed by the command when it was sent. They are read
            // with the channel in the stored message; for others ch stays 0 and the reference
            // channels decide.
            bool by_command =
                (c1 == 0 && c2 == 129) || ((c1 == 18 || c1 == 19) && in_range(c2, 160, 163)) ||
                ((c1 == 50 || c1 == 51) && (c2 == 24 || c2 == 80 || in_range(c2, 176, 184))) ||
                ((c1 == 52 || c1 == 53) && (c2 == 32 || c2 == 33 || c2 == 80 || c2 == 81 || in_range(c2, 176, 179))) ||
                (in_range(c1, 80, 82) && (in_range(c2, 32, 34) || c2 == 96 || c2 == 97 || in_range(c2, 176, 187))) ||
                (in_range(c1, 88, 90) && in_range(c2, 8, 11));
            if (by_command)
                ch = stored_channel;
        }
    } else {
        ch = low;
    }
    // Nothing above fixed the channel, so the stored one is narrowed to the panel's reference
    // channels. With an empty hostinfo this also writes the host byte again, to HOST_VQE1 or
    // HOST_VQE2.
    if (ch == 0) {
        ch = stored_channel;
        vqe_get_dec_host_and_refch(msg, &ch, s);
    }
    *channel = ch;
    return 0;
}

int vqe_get_host_and_refch(unsigned char *msg, unsigned char *channel)
{
    if (msg == nullptr || channel == nullptr)
        return -1;
    // The first of the two processors with a reference channel in the requested group wins. This
    // is the choice of vqe_get_dec_host_and_refch for callers without a queue entry.
    for (uint8_t host : {uint8_t{HOST_VQE1}, uint8_t{HOST_VQE2}}) {
        uint8_t c = *channel;
        vqe_get_refch(host, &c);
        if (c != 0) {
            msg[VQE_POS_HOST] = host;
            *channel = c;
            return 0;
        }
    }
    // Without a reference channel on either, the first processor is taken and *channel is not
    // changed.
    msg[VQE_POS_HOST] = HOST_VQE1;
    return 0;
}

int vqe_get_host_and_refch_dp(unsigned char *msg, unsigned char *channel)
{
    if (msg == nullptr || channel == nullptr)
        return -1;
    // The incoming channel is not looked at; host and channel both come from the reference bytes.
    // The byte of HOST_VQE1 is tried first, then that of HOST_VQE2. For example p1 0x08 selects
    // HOST_VQE2 with channel 0x02, and p1 0 with p2 0x20 selects HOST_VQE3 with channel 0x02.
    unsigned char p1 = 0, p2 = 0;
    panel_bridgefunc_get_vqerefch(HOST_VQE1, &p1);
    panel_bridgefunc_get_vqerefch(HOST_VQE2, &p2);
    if (p1 & 0x33) {
        msg[VQE_POS_HOST] = HOST_VQE1;
        *channel = p1 & 0x03;
    } else if (p1 & 0xCC) {
        msg[VQE_POS_HOST] = HOST_VQE2;
        *channel = (p1 >> 2) & 0x03;
    } else if (p2 & 0x33) {
        msg[VQE_POS_HOST] = HOST_VQE3;
        *channel = (p2 >> 4) & 0x03;
    } else if (p2 & 0xCC) {
        msg[VQE_POS_HOST] = HOST_VQE4;
        *channel = (p2 >> 6) & 0x03;
    } else {
        // Both reference bytes are empty: the host becomes the first processor and *channel keeps
        // its value.
        msg[VQE_POS_HOST] = HOST_VQE1;
    }
    return 0;
}

int vqe_skip_command_nohostcm(const unsigned char *list, int length, const unsigned char **found)
{
    if (found != nullptr)
        *found = nullptr;
    if (list == nullptr || found == nullptr)
        return -1;
    int at = 0;
    // The list is a row of frames, each a 16-bit length followed by that many message bytes. The
    // loop stops when no complete length field is left.
    while (at + 2 <= length) {
        int n = get_be16(list + at);
        // A frame shorter than a header or running past the end makes the rest unreadable, so the
        // search ends there instead of guessing the next start.
        if (n < 7 || at + 2 + n > length)
            return -1;
        const unsigned char *msg = list + at + 2;
        // Both bytes must be filled in for a message to count as addressed. The pointer returned
        // is to the frame's length field, not to the message.
        if (msg[VQE_POS_HOST] != 0 && msg[VQE_POS_CHANNEL] != 0) {
            *found = list + at;
            return 0;
        }
        at += 2 + n;
    }
    return -1;
}

int vqe_skip_to_nextcommand(const unsigned char *list, int length, const unsigned char **found)
{
    if (found != nullptr)
        *found = nullptr;
    if (list == nullptr || found == nullptr || length < 2)
        return -1;
    // The first frame is the pattern the others are compared with, so it has to be complete before
    // its header is read.
    int n0 = get_be16(list);
    if (n0 < 7 || 2 + n0 > length)
        return -1;
    const unsigned char *m0 = list + 2;
    int at = 2 + n0;
    while (at + 2 <= length) {
        int n = get_be16(list + at);
        if (n < 7 || at + 2 + n > length)
            return -1;
        const unsigned char *m = list + at + 2;
        // Host and channel are left out of the comparison, so the copies made by the fan-out are
        // passed over as one command. Index and value bytes are not compared either. cmd1 is
        // compared with bit 7 included, so two messages differing in that bit count as different
        // commands.
        if (n != n0 || m[VQE_POS_CLASS] != m0[VQE_POS_CLASS] || m[VQE_POS_CMD1] != m0[VQE_POS_CMD1] ||
            msg_cmd2(m) != msg_cmd2(m0)) {
            *found = list + at;
            return 0;
        }
        at += 2 + n;
    }
    // The end of the list without a different command gives the same -1 as a damaged frame, with
    // *found null in both cases.
    return -1;
}

// ---- mode tests --------------------------------------------------------------

int is_vqe_dualprocmode()
{
    unsigned char list[32];
    read_vqe1_funclist(list);
    // One of three signs is enough: bit 1 of byte 16 in the function list, or either panel mode. A
    // panel in the single-processor 3G mode therefore counts as dual-processor here too. If the
    // list could not be read, the panel alone decides.
    return (list[16] & 0x02) != 0 || is_pnl_dualprocmode() || is_pnl_singleproc3g() ? 1 : 0;
}

int is_vqe_singleproc3g()
{
    unsigned char list[32];
    read_vqe1_funclist(list);
    // Uses the next bit of the same byte, 0x04, and just the one panel mode.
    return (list[16] & 0x04) != 0 || is_pnl_singleproc3g() ? 1 : 0;
}

int vqe_protcol_gui_change_check(const unsigned char *from_class)
{
    if (from_class == nullptr)
        return -1;
    // The pointer starts at the class byte, one behind the host, so the positions counted from the
    // host are reduced by 1.
    uint8_t c1 = static_cast<uint8_t>(from_class[VQE_POS_CMD1 - 1] & 0x7F);
    uint16_t c2 = get_be16(from_class + VQE_POS_CMD2 - 1);
    // The exclusions come before the general list because that list contains these commands too.
    // Without them cmd1 18 with cmd2 160, for example, would be answered with 0.
    if (c1 == 18 || c1 == 19 || c1 == 104)
        return -1;
    if ((c1 == 2 || c1 == 3) && c2 == 12)
        return -1;
    if ((in_range(c1, 50, 53) || in_range(c1, 80, 82)) && in_range(c2, 176, 187))
        return -1;
    if (in_range(c1, 80, 82) && (c2 == 544 || c2 == 545))
        return -1;
    // 0 means yes here: the command is addressed to one processor and none of the exclusions
    // applied. The list itself answers with nonzero for yes, so the sense is turned around.
    return vqe_is_proclevel_command(c1, c2, 0) ? 0 : -1;
}
