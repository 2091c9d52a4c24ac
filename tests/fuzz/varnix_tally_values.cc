// The tally and switcher link leaves with fuzzed values: the put values of
// the wiring, start point, copy, parallel and serial tally and link leaves
// through their encoders; the tally hooks directly and through the panel
// decoders of the tally setup area; the internal link hook directly and
// through the switcher decoders. After each input the list decoders run
// over what the hooks stored. The first byte picks the way in.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/codec_needs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Reads a big-endian word at an offset. If either byte lies past the end the result is 0, so with
// size 5 the offset 3 is the last that reads input and offset 4 gives 0.
unsigned u16(const uint8_t *d, size_t size, size_t at)
{
    return at + 1 < size ? static_cast<unsigned>((d[at] << 8) | d[at + 1]) : 0;
}

// An encoder with the two command numbers its table row carries. encode() copies them into a
// temporary row, where the encoder finds them through cmdargp.
struct Leaf {
    EncFunc enc;
    uint16_t cmd1, cmd2;
};
const Leaf Leaves[] = {
    {sys_enc_tally_groupassign, 0x1001, 0},
    {sys_enc_tally_wiring_new, 0x1200, 0},
    {sys_enc_tally_wiring_modify, 0x1200, 0},
    {sys_enc_tally_wiring_delete, 0x1200, 0},
    {sys_enc_tally_enable_new, 0, 0},
    {sys_enc_tally_enable_modify, 0, 0},
    {sys_enc_tally_enable_delete, 0x1100, 0},
    {commandsetup_enc_tally_startpointaddr, 0x1100, 0},
    {commandsetup_enc_tally_startpointtype, 0x1101, 0},
    {commandsetup_enc_tally_startpointenbl, 0x1102, 0},
    {commandsetup_enc_tally_wiresetup, 0x1200, 0},
    {sys_enc_tally_copy_new, 0x1300, 0},
    {sys_enc_tally_copy_modify, 0x1300, 0},
    {sys_enc_tally_copy_delete, 0x1300, 0},
    {commandsetup_enc_tally_datacopy, 0x1300, 0},
    {sys_enc_paratally_set, 0, 0},
    {sys_enc_paratally_clear, 0, 0},
    {commandsetup_enc_paratally_assignaddr, 0x1400, 0},
    {commandsetup_enc_paratally_assigntype, 0x1401, 0},
    {pnl_enc_serialtally_allclear, 0, 0},
    {pnl_enc_serialtally_srcassign, 0x1530, 0},
    {pnl_enc_serialtally_type, 0x1501, 0},
    {commandsetup_enc_serialtally_assignaddr, 0x1500, 0},
    {commandsetup_enc_serialtally_assigntype, 0x1501, 0},
    {commandsetup_enc_serialtally_serialportassign, 0x3000, 0},
    {ktr_enc_buslink_linkbusassign, 0x11, 0x2A},
    {ktr_enc_buslink_linkclear, 0x11, 0x2A},
    {ktr_enc_buslink_linktableassign, 0xB2, 0},
    {ktr_enc_gpilink_linklist, 0x17, 0x10},
    {ktr_enc_gpilink_delay, 0x17, 0x11},
    {ktr_enc_gpilink_linkbusselect, 0x17, 0x12},
    {ktr_enc_gpilink_linkbusallenable, 0x17, 0x12},
    {ktr_enc_melink, 0x11, 0x2C},
};
constexpr int LEAVES = sizeof Leaves / sizeof Leaves[0];

// One encoder with the input as its value text.
void encode(const uint8_t *d, size_t n)
{
    // Three bytes choose the leaf, the command id and the argument numbers. An input of exactly
    // three still runs, with an empty value text.
    if (n < 3)
        return;
    const Leaf &l = Leaves[d[0] % LEAVES];
    // The row lives on this stack frame and r points to it, so the record is good only until
    // encode() returns.
    CmdString_t row{"leaf", 0, l.cmd1, l.cmd2, nullptr, l.enc, nullptr, -1, 0, 0, 0};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = d[1] % 15;
    r.aid = 0x0C;
    r.ea = 0x20;
    // One byte supplies both numbers: 47 gives num_arg1 7 and num_arg2 2, and 255 gives 15 and 12.
    r.num_arg1 = d[2] % 20;
    r.num_arg2 = static_cast<uint16_t>(d[2] / 20);
    // Longer text is cut to leave room for the terminator. A zero byte inside the input ends the
    // text early for an encoder that reads it as a C string.
    size_t len = n - 3 < sizeof r.value - 1 ? n - 3 : sizeof r.value - 1;
    memcpy(r.value, d + 3, len);
    r.value[len] = '\0';
    CmdData *list = nullptr;
    l.enc(&r, &list);
    cmddata_free(&list);
}

void run_lists()
{
    static char path[] = "F#";
    ClientReqDataQueue_t entry;
    memset(&entry, 0, sizeof entry);
    entry.strp = path;
    // The client field is a bit mask: bit 0 stands for client 0, whose queue is emptied at the end
    // of this function.
    entry.cid = 1;
    // Static storage starts the block zeroed and nothing here fills it; the varied data comes from
    // what the hooks and mirrors stored before.
    static Clientdmb block;
    char value[512];
    DecFunc lists[] = {sys_dec_tally_wiring_list,       sys_dec_tally_enable_list,       sys_dec_tally_copy_list,
                       sys_dec_paratally_list,          ktr_dec_buslink_linkbusassign,   ktr_dec_buslink_linktableassign,
                       ktr_dec_buslink_masterbuslist};
    for (DecFunc f : lists) {
        value[0] = '\0';
        f(&block, &entry, value, sizeof value);
    }
    // Without this, lines queued for client 0 would pile up from one input to the next.
    remove_all_client_sendqueue(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        // Cleared at start-up only. What one input stores stays for later ones, so a result can
        // depend on the inputs run before it.
        codec_side_tables_clear();
        static const CmdString_t row{"row", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        // The list encoders see a first subscriber before any input is handled. They are the
        // counterparts of the seven decoders in run_lists().
        r.cmdid = CMDID_FIRST_SUBSCRIBER;
        CmdData *list = nullptr;
        for (EncFunc e : {sys_enc_tally_wiring_list, sys_enc_tally_enable_list, sys_enc_tally_copy_list,
                          sys_enc_paratally_list, ktr_enc_buslink_linkbusassign, ktr_enc_buslink_linktableassign,
                          ktr_enc_buslink_masterbuslist})
            e(&r, &list);
        cmddata_free(&list);
        init = true;
    }
    // One byte for the way in and at least one of payload, so d[0] exists in every case below.
    if (size < 2)
        return 0;
    const uint8_t *d = data + 1;
    size_t n = size - 1;
    switch (data[0] % 8) {
    case 0:
        encode(d, n);
        break;
    case 1:
        sys_dec_tally_enable_tally(static_cast<int>(n > 0 ? d[0] % 5 : 0), n > 1 ? d[1] : 0, u16(d, n, 2),
                                   u16(d, n, 4), u16(d, n, 6));
        sys_dec_tally_wiresetup_tally(u16(d, n, 8), n > 10 ? d[10] : 0, u16(d, n, 11), n > 13 ? d[13] : 0);
        break;
    case 2:
        sys_dec_tally_copy_tally(u16(d, n, 0), u16(d, n, 2), u16(d, n, 4));
        // The id runs from 0x13FF to 0x1402: the two parallel tally assign items and one number on
        // either side of them.
        sys_dec_paratally_tally(static_cast<int>(0x13FF + (n > 6 ? d[6] % 4 : 0)), n > 7 ? d[7] % 3 : 0,
                                static_cast<int>(u16(d, n, 8)), u16(d, n, 10), n > 12 ? d[12] : 0,
                                n > 13 ? d[13] : 0);
        break;
    case 3: {
        static unsigned short addrs[128];
        // Offsets wrap round the input so that a short one still fills the table. With n = 5 they
        // run 1, 3, 0, 2, 4, and the last yields 0 because its second byte is missing.
        for (int i = 0; i < 128; i++)
            addrs[i] = static_cast<unsigned short>(u16(d, n, static_cast<size_t>(1 + 2 * i) % (n > 0 ? n : 1)));
        sys_dec_serialtallysrc_tally(n > 0 ? d[0] % 7 : 0, (n > 1 && d[1] == 0) ? nullptr : addrs);
        break;
    }
    case 4:
        // 42 and 178 are 0x2A and 0xB2, numbers the bus link rows in Leaves also carry.
        ktr_dec_buslink_intlink_tally(n > 0 ? (d[0] & 1 ? 42u : 178u) : 7u, n > 1 ? d[1] % 3 : 0, n > 2 ? d[2] : 0,
                                      u16(d, n, 3), n > 5 ? d[5] : 0, n > 6 ? d[6] : 0, n > 7 ? d[7] : 0,
                                      n > 8 ? d[8] : 0, n > 9 ? d[9] : 0);
        break;
    case 5: {
        // A panel report of a tally setup item.
        static const uint16_t ids[] = {0x1001, 0x1100, 0x1101, 0x1102, 0x1200, 0x1300, 0x1400,
                                       0x1401, 0x1500, 0x1505, 0x1520, 0x1530, 0x1501};
        uint16_t id = ids[d[0] % (sizeof ids / sizeof ids[0])];
        std::vector<unsigned char> msg{0, CLASS_PANEL, 0, 0, 0, 0x0C, static_cast<unsigned char>(id >> 8),
                                       static_cast<unsigned char>(id)};
        msg.insert(msg.end(), d + 1, d + (n < 300 ? n : 300));
        // The count leaves out the first four bytes. At most 299 payload bytes follow the 8-byte
        // header, giving 307 in all and a count of 303, stored as 0x01 0x2F.
        msg[2] = static_cast<unsigned char>((msg.size() - 4) >> 8);
        msg[3] = static_cast<unsigned char>(msg.size() - 4);
        // Zero padding goes on after the count is set, so the count does not include it. It gives
        // a decoder of fixed-width items room behind a short payload.
        msg.resize(msg.size() + 64, 0);
        panel_bridgefunc_bufaccess(WR_DATA, msg.data());
        break;
    }
    case 6: {
        // A switcher report of the link items.
        static const uint8_t cmds[][2] = {{0x11, 0x2A}, {0x31, 0x00}, {0x17, 0x10}, {0x17, 0x12}, {0x11, 0x2C}};
        // The same byte picks command and host: 0x83 is 131, which gives entry 1 and, by its top
        // bit, host 2.
        const uint8_t *c = cmds[d[0] % 5];
        std::vector<unsigned char> msg{static_cast<unsigned char>(1 + (d[0] >> 7)), CLASS_SWR, 0, 0x20, c[0], c[1]};
        // At most 249 payload bytes are taken, so the count reaches 252 and still fits its single
        // byte.
        msg.insert(msg.end(), d + 1, d + (n < 250 ? n : 250));
        msg[2] = static_cast<unsigned char>(msg.size() - 3);
        msg.resize(msg.size() + 64, 0);
        ktr_bridgefunc_bufaccess(WR_DATA, msg.data());
        break;
    }
    default: {
        // A value through an encoder, then the same leaf's list.
        encode(d, n);
        break;
    }
    }
    // Runs after every way in, even when encode() returned early, so stored values are read back
    // at once.
    run_lists();
    return 0;
}
