// Frame-memory still file: a 64-byte big-endian header and two planes (luma,
// then chroma) of packed 10-bit 4:2:2 samples in stored-line layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// The 64-byte header as it lies in the file. Every number is kept in file
// (big-endian) order and read through get_be32/get_be16.
#pragma pack(push, 1)
struct SfmHeader {
    char magic[4];           // "KTR "
    char version[4];         // "0001"
    char file_tail[12];      // last 12 characters of the file name
    char name[8];            // still name, zero-terminated when shorter
    uint8_t tag[4];          // 01 04 28 01
    char flag[4];            // "KTR" and a zero byte
    uint8_t checksum[4];     // XOR of the big-endian words from offset 48 on
    uint8_t body_length[4];  // bytes from offset 48 to the end
    uint8_t subsystem_id;    // '$' '6' '2' '7'
    uint8_t maker[3];        // 00 00 00 (TIFF, BMP, TGA) or FF FF FF (PNG)
    uint8_t attr;            // 0 from every importer; bit 7 mirrored at 44
    uint8_t variant;         // 3 for format 5, 4 for format 6, else 0
    uint8_t sixteen[2];      // 16
    uint8_t luma_size[4];    // luma plane bytes
    uint8_t chroma_size[4];  // chroma plane bytes
    uint8_t one;             // 1
    char marker;             // 'M' video still, 'S' key still
    uint8_t regno[2];        // register number 0..9999
};
#pragma pack(pop)
static_assert(sizeof(SfmHeader) == 64);
static_assert(offsetof(SfmHeader, file_tail) == 8);
static_assert(offsetof(SfmHeader, name) == 20);
static_assert(offsetof(SfmHeader, tag) == 28);
static_assert(offsetof(SfmHeader, flag) == 32);
static_assert(offsetof(SfmHeader, checksum) == 36);
static_assert(offsetof(SfmHeader, body_length) == 40);
static_assert(offsetof(SfmHeader, subsystem_id) == 44);
static_assert(offsetof(SfmHeader, attr) == 48);
static_assert(offsetof(SfmHeader, variant) == 49);
static_assert(offsetof(SfmHeader, sixteen) == 50);
static_assert(offsetof(SfmHeader, luma_size) == 52);
static_assert(offsetof(SfmHeader, chroma_size) == 56);
static_assert(offsetof(SfmHeader, one) == 60);
static_assert(offsetof(SfmHeader, marker) == 61);
static_assert(offsetof(SfmHeader, regno) == 62);

// Reference values of the header.
extern const uint8_t goodSfmMagic[4];
extern const uint8_t goodSfmVersion[4];
extern const uint8_t goodSfmTag[4];
extern const uint8_t goodSfmFlag[4];
extern const uint8_t goodSfmSubSystemID[4];
extern const uint8_t goodSfmIF[2];

// Picture geometry of a still format.
struct SfmGeometry {
    int result_class;      // 1 480i, 2 576i, 3 1080i, 4 720p
    int width;             // samples per line (pixels)
    int lines;             // frame lines
    int pitch;             // bytes per stored line
    int lead;              // leading zero bytes of a stored line
    int field1_lines;
    int gap1;              // zero bytes after field 1
    int field2_lines;      // 0 for the progressive format
    int gap2;              // zero bytes after field 2 (after the frame for 720p)
    uint32_t plane_size;
    uint32_t body_length;  // 16 + twice the plane size
    bool hd;               // BT.709 colour rules
};

// Geometry of still format 1..6, nullptr outside.
const SfmGeometry *sfm_geometry(int fmFormat);
// Geometry chosen by a plane size, a body length, or the byte count of both
// planes; nullptr when it is none of the four.
const SfmGeometry *sfm_geometry_by_plane(uint32_t plane_size);
const SfmGeometry *sfm_geometry_by_body(uint32_t body_length);
const SfmGeometry *sfm_geometry_by_planes(uint32_t planes_bytes);
// Header byte 49 for a format: 3 for format 5, 4 for format 6, else 0.
int sfm_variant(int fmFormat);

// Sample arrays hold frame lines top-down, `width` samples per line; each is
// sized for the largest geometry.
constexpr size_t SFM_MAX_SAMPLES = 1920 * 1080;
// Size of the shared field read buffer.
constexpr size_t SFM_YUV_BUF = 2592000;

struct FreeDeleter {
    void operator()(void *p) const { free(p); }
};
using StillBuf = std::unique_ptr<uint8_t[], FreeDeleter>;
using SampleBuf = std::unique_ptr<uint16_t[], FreeDeleter>;

// Hands a frame's sample array back to the process, which keeps up to four
// (the video and key arrays of one import) for the next conversion and
// frees any more. Each conversion otherwise took fresh memory from the
// system for every array and paid a page fault for each page it filled.
struct SampleArrayKeeper {
    void operator()(uint16_t *p) const;
};
using FrameSamples = std::unique_ptr<uint16_t[], SampleArrayKeeper>;

// A frame in sample arrays (video or key): luma and chroma.
struct SfmFrame {
    FrameSamples luma;
    FrameSamples chroma;
};
// Allocates both arrays (each for the largest geometry) and fills them
// blank (luma 64, chroma 512): the width x lines samples of g, all samples
// without g. 0 or -1.
int sfm_frame_alloc(SfmFrame *fr, const SfmGeometry *g = nullptr);

// Running checksum of the line writer; a conversion sets it to 0 first.
extern uint32_t Checksum;

// Header from the still's path (TIFF, BMP, TGA importers): 1, or 0 when the
// name breaks the naming rule.
int set_fmhead(const char *path, SfmHeader *header, uint32_t body_length, uint32_t plane_size,
               int fmFormat);
// Header fields from the base name (PNG importer): 0, or -1 when refused.
int checkSFMName(const char *path, SfmHeader *header);

// Packs frame line `line` of samples and writes it as one stored line,
// folding it into Checksum. 0, or -1 (bad parameters or a failed write).
int cs_fwrite(int line, int pitch, int samples_per_line, const uint16_t *samples, uint8_t *scratch,
              FILE *f);

// Reads the 64-byte header: 64, or 0 when fewer bytes came.
int readSFMHeader(FILE *f, SfmHeader *header);
// Error bits of a header, 0 for a good one.
int checkSFM(const SfmHeader *header);
// start XOR the native 32-bit words of bytes (a short last word padded with zeros).
uint32_t checkSum(uint32_t start, const void *data, size_t bytes);
// What bytes lying at byte offset pos of a longer run add to its checkSum:
// the checkSum of the run is the XOR of those of any pieces it is cut into.
uint32_t checkSumAt(const void *data, size_t bytes, size_t pos);
// Reads and verifies a whole still: 1 (planes handed over in body, their byte
// count in body_bytes), -3 bad header, length or checksum, 0 no memory or
// short file.
int readSFM(FILE *f, SfmHeader *header, StillBuf *body, uint32_t *body_bytes);
// readSFM into memory the caller keeps for the next still (body->data).
struct KeptBuffer;
int readSFMKept(FILE *f, SfmHeader *header, KeptBuffer *body, uint32_t *body_bytes);

// Writers for a body packed in memory (PNG importer). 0 or -1.
int writeSFMHead(FILE *f, SfmHeader *header, const uint8_t *body, int fmFormat);
int writeYUV(FILE *f, const uint8_t *body, size_t length);
int writeSFM(FILE *f, SfmHeader *header, const uint8_t *body, size_t length, int fmFormat);
// writeSFM for a body whose checkSum (from 0) the caller has already.
int writeSFMSummed(FILE *f, SfmHeader *header, const uint8_t *body, size_t length, int fmFormat,
                   uint32_t body_sum);

// Reads one field (mode 1 field 1, 3 field 2) or the progressive plane part
// (mode 2) into a frame-sized sample array. 0, or -1 on a short read.
int fread_yuv(FILE *f, int pitch, int samples_per_line, int lines, uint16_t *samples, int mode);

// Writes a whole still from sample arrays (header, both planes, checksum
// patched at 36). 0 or -1.
int sfm_write_frame(FILE *f, SfmHeader *header, const SfmGeometry *g, const SfmFrame *fr);
// Reads the header and picks the geometry by the plane size only (exporters):
// the geometry, or nullptr when the header is short or the size is unknown.
const SfmGeometry *sfm_read_plane_geometry(FILE *f, SfmHeader *header);
// Reads both planes field by field into the frame. 0, or -1 on a short read.
int sfm_read_frame(FILE *f, const SfmGeometry *g, SfmFrame *fr);

// Packs 4 samples into 5 bytes and back (inline: the colour converters
// call them once for every four pixels).
inline void sfm_pack4(const uint16_t *s, uint8_t *out)
{
    uint32_t s0 = s[0] & 0x3FFu, s1 = s[1] & 0x3FFu, s2 = s[2] & 0x3FFu, s3 = s[3] & 0x3FFu;
    out[0] = (uint8_t)(s0 >> 2);
    out[1] = (uint8_t)((s0 & 3) << 6 | s1 >> 4);
    out[2] = (uint8_t)((s1 & 0xF) << 4 | s2 >> 6);
    out[3] = (uint8_t)((s2 & 0x3F) << 2 | s3 >> 8);
    out[4] = (uint8_t)s3;
}

inline void sfm_unpack4(const uint8_t *in, uint16_t *s)
{
    s[0] = (uint16_t)(in[0] << 2 | in[1] >> 6);
    s[1] = (uint16_t)((in[1] & 0x3F) << 4 | in[2] >> 4);
    s[2] = (uint16_t)((in[2] & 0x0F) << 6 | in[3] >> 2);
    s[3] = (uint16_t)((in[3] & 0x03) << 8 | in[4]);
}
// Byte offset of frame line `line` inside a plane (after its leading zeros).
size_t sfm_line_offset(const SfmGeometry *g, int line);
