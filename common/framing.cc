/*
 * Splits and builds counted frames without keeping state; the caller holds the bytes.
 */
#include "common/framing.h"

#include <cstring>

size_t frame_next(const uint8_t *buf, size_t len, FrameOrder order, size_t *payload_len)
{
    if (buf == nullptr || len < 2)
        return 0;
    // The count leaves out its own two bytes: big-endian 00 03 needs 5 bytes, and an empty payload
    // returns 2.
    size_t n = (order == FRAME_BE16) ? get_be16(buf) : get_le16(buf);
    if (len < n + 2)
        return 0;
    if (payload_len != nullptr)
        *payload_len = n;
    return n + 2;
}

size_t frame_build_be16(uint8_t *out, size_t room, const uint8_t *payload, size_t n)
{
    if (out == nullptr || n > 0xFFFF || room < n + 2 || (n > 0 && payload == nullptr))
        return 0;
    put_be16(out, static_cast<uint16_t>(n));
    if (n > 0)
        memmove(out + 2, payload, n);
    return n + 2;
}
