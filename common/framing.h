// Stream framing shared by the programs: every binary link but the timeline
// link carries frames of a 2-byte big-endian byte count and that many bytes;
// timeline frames start with a 2-byte little-endian count.
#pragma once

#include <cstddef>
#include <cstdint>

inline uint16_t get_be16(const uint8_t *p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint16_t get_le16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t get_be32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline uint32_t get_le32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void put_be16(uint8_t *p, uint16_t v) { p[0] = uint8_t(v >> 8); p[1] = uint8_t(v); }
inline void put_le16(uint8_t *p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void put_be32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24); p[1] = uint8_t(v >> 16); p[2] = uint8_t(v >> 8); p[3] = uint8_t(v);
}
inline void put_le32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = uint8_t(v >> 24);
}

enum FrameOrder { FRAME_BE16 = 0, FRAME_LE16 = 1 };

// Looks at the start of buf[0..len). When a whole frame is there, stores its
// payload position and length and returns the frame's full size (count + 2);
// returns 0 when the frame is not complete yet.
size_t frame_next(const uint8_t *buf, size_t len, FrameOrder order, size_t *payload_len);

// Writes a 2-byte big-endian count and the payload into out (room bytes);
// returns the frame size, or 0 when it does not fit or the payload exceeds
// 65535 bytes.
size_t frame_build_be16(uint8_t *out, size_t room, const uint8_t *payload, size_t n);
