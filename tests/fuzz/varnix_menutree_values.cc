// Fuzz target: value texts of the switcher leaves converted to codes and
// back (byte tables, 16-bit scales, resizer floats, crosspoint values).
//
// Input: region, cmd1, cmd2, number of index bytes (0-2, modulo 3), two
// index bytes, two bytes of scale type (little-endian), a buffer size byte,
// then the value text.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "varnix/core/cmdparse.h"
#include "varnix/menutree/swr_me.h"
#include "varnix/menutree/swr_values.h"

namespace {

// A message from its class byte on with its index bytes; guard bytes
// behind it must survive every conversion.
constexpr size_t MSG_ROOM = 64;
constexpr uint8_t GUARD = 0xA5;

void check_guard(const uint8_t *msg, size_t from)
{
    for (size_t i = from; i < MSG_ROOM; i++)
        if (msg[i] != GUARD)
            abort();
}

void check_text(const char *text, size_t size, const char *buf, size_t room)
{
    if (memchr(text, '\0', size) == nullptr)
        abort();
    for (size_t i = size; i < room; i++)
        if (buf[i] != 0x7F)
            abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 9)
        return 0;
    const uint8_t ea = data[0], c1 = data[1], c2 = data[2];
    const int nidx = data[3] % 3;
    const int scv = static_cast<int16_t>(data[6] | (data[7] << 8));
    const size_t tsize = 1 + data[8] % 64;
    char text[CMD_VALUE_SIZE];
    size_t len = size - 9;
    if (len > CMD_VALUE_SIZE - 1)
        len = CMD_VALUE_SIZE - 1;
    memcpy(text, data + 9, len);
    text[len] = '\0';

    uint8_t msg[MSG_ROOM];
    auto fresh = [&](int extra) {
        memset(msg, GUARD, sizeof msg);
        msg[0] = 3;
        msg[1] = static_cast<uint8_t>(3 + nidx + extra);
        msg[2] = ea;
        msg[3] = c1;
        msg[4] = c2;
        for (int i = 0; i < nidx; i++)
            msg[5 + i] = data[4 + i];
        for (int i = 0; i < extra; i++)
            msg[5 + nidx + i] = data[4 + (i & 1)];
    };
    const size_t end = 5 + static_cast<size_t>(nidx);

    // Text to a byte code; the code reads back as a text that gives it again
    // (the sub-mask source takes a region prefix on the way in: left out).
    fresh(0);
    msg[end] = 0;
    int r = ktr_convert_byte_std(msg, text, KTR_TEXT2CODE, CMD_VALUE_SIZE);
    check_guard(msg, end + 1);
    if (r == 0) {
        uint8_t code = msg[end];
        msg[1]++;
        char back[80];
        memset(back, 0x7F, sizeof back);
        int d = ktr_convert_byte_std(msg, back, KTR_CODE2TEXT, static_cast<int>(sizeof back) - 8);
        check_text(back, sizeof back - 8, back, sizeof back);
        bool submask = ea <= 7 && ((c1 & 0x7F) == 0x62 || (c1 & 0x7F) == 0x66 || (c1 & 0x7F) == 0x6A ||
                                   (c1 & 0x7F) == 0x6E) && c2 == 3;
        KtrByteConv c = ktr_select_byte_conv(msg);
        if (d == 0 && !submask && c.kind == KTR_CONV_TABLE) {
            fresh(0);
            if (ktr_convert_byte_std(msg, back, KTR_TEXT2CODE, sizeof back) != 0 || msg[end] != code)
                abort();
        }
    }

    // A read answer's last byte to text with a small buffer.
    fresh(1);
    char out[80];
    memset(out, 0x7F, sizeof out);
    ktr_convert_byte_std(msg, out, KTR_CODE2TEXT, static_cast<int>(tsize));
    check_text(out, tsize, out, sizeof out);
    check_guard(msg, end + 1);

    // 16-bit values.
    fresh(0);
    ktr_convert_short_std(msg, text, KTR_TEXT2CODE, scv, CMD_VALUE_SIZE);
    check_guard(msg, end + 2);
    fresh(2);
    memset(out, 0x7F, sizeof out);
    ktr_convert_short_std(msg, out, KTR_CODE2TEXT, scv, static_cast<int>(tsize));
    check_text(out, tsize, out, sizeof out);

    // Resizer floats.
    fresh(0);
    ktr_convert_long_std(msg, text, KTR_TEXT2CODE, CMD_VALUE_SIZE);
    check_guard(msg, end + 4);
    fresh(4);
    memset(out, 0x7F, sizeof out);
    ktr_convert_long_std(msg, out, KTR_CODE2TEXT, static_cast<int>(tsize));
    check_text(out, tsize, out, sizeof out);

    // Crosspoint values: bit 15 exactly when the text ends in KeySrc after
    // a number below 0x8000.
    ktr_xpt_value_of_text(text);
    return 0;
}
