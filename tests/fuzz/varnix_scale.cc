// Fuzz target: scale conversion of parameter texts and codes.
//
// Input: two bytes of scale index (little-endian), two bytes of code, then
// the text. The text is converted to a code, the code back to text, and the
// given code to text with a buffer whose size comes from the input too.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/scale_conv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const unsigned int type = data[0] | (data[1] << 8);
    const uint16_t given = static_cast<uint16_t>(data[2] | (data[3] << 8));
    char text[SCV_TEXT_SIZE + 1];
    size_t len = size - 4;
    if (len > SCV_TEXT_SIZE)
        len = SCV_TEXT_SIZE;
    memcpy(text, data + 4, len);
    text[len] = '\0';

    uint16_t code = given;
    const int wrote = scv_asc2para(&code, text, type);
    if (!wrote && code != given)
        abort();
    if ((type & 0xFFFF) >= SCV_TYPE_COUNT && wrote)
        abort();

    // The text written back must fit the buffer it was given and be ended.
    char out[SCV_TEXT_SIZE + 8];
    memset(out, 0x7F, sizeof out);
    if (scv_para2asc(&code, out, type, SCV_TEXT_SIZE) && memchr(out, '\0', SCV_TEXT_SIZE) == nullptr)
        abort();
    if (out[SCV_TEXT_SIZE] != 0x7F)
        abort();

    const int small = 1 + (given % 12);
    memset(out, 0x7F, sizeof out);
    if (scv_para2asc(&given, out, type, small) && memchr(out, '\0', static_cast<size_t>(small)) == nullptr)
        abort();
    if (out[small] != 0x7F)
        abort();

    int32_t value = 0;
    if (SCV_String2Long(text, &value)) {
        int32_t v = value;
        SCV_Long2String(&v, out, static_cast<int>(given & 0xFF), SCV_TEXT_SIZE);
    }
    return 0;
}
