// Frame-memory still file: geometry, header rules, line writer, readers.
#include "tolm/still/still_file.h"

#include "common/framing.h"
#include "tolm/still/still_io.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

const uint8_t goodSfmMagic[4] = {'K', 'T', 'R', ' '};
const uint8_t goodSfmVersion[4] = {'0', '0', '0', '1'};
const uint8_t goodSfmTag[4] = {0x01, 0x04, 0x28, 0x01};
const uint8_t goodSfmFlag[4] = {'K', 'T', 'R', 0};
const uint8_t goodSfmSubSystemID[4] = {0x24, 0xFF, 0xFF, 0xFF};
const uint8_t goodSfmIF[2] = {0x01, 0xFF};

uint32_t Checksum;

namespace {

// class, width, lines, pitch, lead, f1 lines, gap1, f2 lines, gap2, plane, body, hd
constexpr std::array<SfmGeometry, 4> kGeometry = {{
    {1, 720, 487, 960, 60, 244, 2880, 243, 960, 471360, 942736, false},
    {2, 720, 576, 960, 60, 288, 2880, 288, 0, 555840, 1111696, false},
    {3, 1920, 1080, 2400, 0, 540, 0, 540, 2400, 2594400, 5188816, true},
    {4, 1280, 720, 1600, 0, 720, 0, 0, 1600, 1153600, 2307216, true},
}};

// Still format number -> geometry row.
constexpr std::array<int, 7> kFormatRow = {-1, 0, 1, 2, 3, 2, 2};

// Zero bytes for the leading runs and gaps (at least three pitches).
constexpr size_t kBlankBytes = 3 * 2400;
const std::array<uint8_t, kBlankBytes> pBlankBuf{};

// Shared read buffer of the field reader.
uint8_t *yuv_read_buffer()
{
    static StillBuf pYUVData;
    if (!pYUVData)
        pYUVData.reset((uint8_t *)malloc(SFM_YUV_BUF));
    return pYUVData.get();
}

uint32_t bswap32(uint32_t v)
{
    return __builtin_bswap32(v);
}

// XOR of big-endian words of a byte run whose length is a multiple of 4.
uint32_t xor_be_words(const uint8_t *p, size_t n)
{
    return bswap32(checkSum(0, p, n));
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

const SfmGeometry *sfm_geometry(int fmFormat)
{
    if (fmFormat < 1 || fmFormat > 6)
        return nullptr;
    return &kGeometry[(size_t)kFormatRow[(size_t)fmFormat]];
}

const SfmGeometry *sfm_geometry_by_plane(uint32_t plane_size)
{
    for (const auto &g : kGeometry)
        if (g.plane_size == plane_size)
            return &g;
    return nullptr;
}

const SfmGeometry *sfm_geometry_by_body(uint32_t body_length)
{
    for (const auto &g : kGeometry)
        if (g.body_length == body_length)
            return &g;
    return nullptr;
}

const SfmGeometry *sfm_geometry_by_planes(uint32_t planes_bytes)
{
    for (const auto &g : kGeometry)
        if (2 * g.plane_size == planes_bytes)
            return &g;
    return nullptr;
}

int sfm_variant(int fmFormat)
{
    return fmFormat == 5 ? 3 : fmFormat == 6 ? 4 : 0;
}

namespace {

// Sets the first `count` samples of p to v: the first sample, then the
// filled part copied onto the rest, doubling each time.
void fill_samples(uint16_t *p, size_t count, uint16_t v)
{
    p[0] = v;
    for (size_t done = 1; done < count;) {
        size_t n = std::min(done, count - done);
        memcpy(p + done, p, n * sizeof *p);
        done += n;
    }
}

// Sample arrays handed back by finished frames, kept for the next one.
constexpr size_t kKeptArrays = 4;
std::array<uint16_t *, kKeptArrays> kept_arrays{};
size_t kept_count = 0;

uint16_t *take_sample_array()
{
    if (kept_count > 0)
        return kept_arrays[--kept_count];
    return (uint16_t *)malloc(SFM_MAX_SAMPLES * sizeof(uint16_t));
}

} // namespace

void SampleArrayKeeper::operator()(uint16_t *p) const
{
    if (kept_count < kKeptArrays)
        kept_arrays[kept_count++] = p;
    else
        free(p);
}

int sfm_frame_alloc(SfmFrame *fr, const SfmGeometry *g)
{
    fr->luma.reset(take_sample_array());
    fr->chroma.reset(take_sample_array());
    if (!fr->luma || !fr->chroma) {
        fr->luma.reset();
        fr->chroma.reset();
        return -1;
    }
    // Only the lines of the still's own geometry are ever read or written:
    // a 480i frame blanks a sixth of the arrays.
    const size_t used = g ? (size_t)g->width * (size_t)g->lines : SFM_MAX_SAMPLES;
    fill_samples(fr->luma.get(), used, 64);
    fill_samples(fr->chroma.get(), used, 512);
    return 0;
}

int set_fmhead(const char *path, SfmHeader *header, uint32_t body_length, uint32_t plane_size,
               int fmFormat)
{
    if (!path)
        return 0;
    size_t len = strlen(path);
    if (len < 14)
        return 0;
    const char *t = path + len - 13; // ".FMEM" c ddd ".SFM"
    if (memcmp(t, ".FMEM", 5) != 0 || !(t[5] == '_' || is_digit(t[5])) || !is_digit(t[6]) ||
        !is_digit(t[7]) || !is_digit(t[8]) || memcmp(t + 9, ".SFM", 4) != 0)
        return 0;
    int regno = (t[5] == '_' ? 0 : t[5] - '0') * 1000 + (t[6] - '0') * 100 + (t[7] - '0') * 10 +
                (t[8] - '0');

    // The marker is the farthest 'M' or 'S' 15 to 22 places from the end;
    // the still name lies between it and ".FMEM".
    size_t place = 0;
    for (size_t k = 22; k >= 15; k--) {
        if (k > len)
            continue;
        char c = path[len - k];
        if (c == 'M' || c == 'S') {
            place = k;
            break;
        }
    }
    if (!place)
        return 0;
    char marker = path[len - place];
    const char *name = path + len - place + 1;
    size_t name_len = place - 14;

    memset(header, 0, sizeof *header);
    memcpy(header->magic, goodSfmMagic, 4);
    memcpy(header->version, goodSfmVersion, 4);
    memcpy(header->file_tail, path + len - 12, 12);
    memcpy(header->name, name, name_len);
    memcpy(header->tag, goodSfmTag, 4);
    memcpy(header->flag, goodSfmFlag, 4);
    put_be32(header->body_length, body_length);
    header->subsystem_id = '$';
    header->variant = (uint8_t)sfm_variant(fmFormat);
    put_be16(header->sixteen, 16);
    put_be32(header->luma_size, plane_size);
    put_be32(header->chroma_size, plane_size);
    header->one = 1;
    header->marker = marker;
    put_be16(header->regno, (uint16_t)regno);
    return 1;
}

int checkSFMName(const char *path, SfmHeader *header)
{
    if (!path)
        return -1;
    const char *base = strrchr(path, '/');
    base = base ? base + 1 : path;
    size_t len = strlen(base);
    if (len > 22)
        len = 22;
    if (len < 14)
        return -1;
    if (base[0] != 'M' && base[0] != 'S')
        return -1;
    const char *t = base + len - 13; // ".FMEM_" ddd ".SFM"
    if (memcmp(t, ".FMEM_", 6) != 0 || !is_digit(t[6]) || !is_digit(t[7]) || !is_digit(t[8]) ||
        memcmp(t + 9, ".SFM", 4) != 0)
        return -1;
    size_t name_len = len - 14;
    memcpy(header->file_tail, base + len - 12, 12);
    memcpy(header->name, base + 1, 8);
    if (name_len < 8)
        header->name[name_len] = 0;
    header->marker = base[0];
    put_be16(header->regno, (uint16_t)((t[6] - '0') * 100 + (t[7] - '0') * 10 + (t[8] - '0')));
    return 0;
}

size_t sfm_line_offset(const SfmGeometry *g, int line)
{
    size_t pitch = (size_t)g->pitch;
    if (g->field2_lines == 0)
        return (size_t)line * pitch + (size_t)g->lead;
    size_t field_line = (size_t)line / 2;
    size_t start = (line & 1) ? (size_t)g->field1_lines * pitch + (size_t)g->gap1 : 0;
    return start + field_line * pitch + (size_t)g->lead;
}

int cs_fwrite(int line, int pitch, int samples_per_line, const uint16_t *samples, uint8_t *scratch,
              FILE *f)
{
    int packed = samples_per_line * 10 / 8;
    if (samples_per_line <= 0 || samples_per_line % 4 != 0 || pitch < packed ||
        (size_t)(pitch - packed) > kBlankBytes || line < 0 ||
        (size_t)(line + 1) * (size_t)samples_per_line > SFM_MAX_SAMPLES) {
        fputs("Error parameter in cs_fwrite().\n", stdout);
        return -1;
    }
    size_t lead = (size_t)(pitch - packed);
    if (lead && fwrite(pBlankBuf.data(), 1, lead, f) != lead)
        return -1;
    const uint16_t *s = samples + (size_t)line * (size_t)samples_per_line;
    for (int i = 0; i < samples_per_line; i += 4)
        sfm_pack4(s + i, scratch + (size_t)i / 4 * 5);
    if (fwrite(scratch, 1, (size_t)packed, f) != (size_t)packed)
        return -1;
    Checksum ^= xor_be_words(scratch, (size_t)packed);
    return 0;
}

int readSFMHeader(FILE *f, SfmHeader *header)
{
    if (fread(header, 1, sizeof *header, f) != sizeof *header)
        return 0;
    return 64;
}

int checkSFM(const SfmHeader *header)
{
    int bits = 0;
    if (memcmp(header->magic, goodSfmMagic, 4) != 0)
        bits |= 0x001;
    if (memcmp(header->version, goodSfmVersion, 4) != 0)
        bits |= 0x002;
    if (memcmp(header->flag, goodSfmFlag, 4) != 0)
        bits |= 0x020;
    const SfmGeometry *g = sfm_geometry_by_body(get_be32(header->body_length));
    if (!g)
        bits |= 0x080;
    uint32_t luma = get_be32(header->luma_size);
    uint32_t chroma = get_be32(header->chroma_size);
    if (!g || luma != g->plane_size)
        bits |= 0x400;
    if (!sfm_geometry_by_plane(chroma) || chroma != luma)
        bits |= 0x800;
    return bits;
}

uint32_t checkSum(uint32_t start, const void *data, size_t bytes)
{
    const uint8_t *p = (const uint8_t *)data;
    size_t whole = bytes / 4;
    // Four independent 64-bit lanes keep the loop fast on large planes.
    uint64_t a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    size_t i = 0;
    for (; i + 8 <= whole; i += 8) {
        uint64_t w0, w1, w2, w3;
        memcpy(&w0, p + i * 4, 8);
        memcpy(&w1, p + i * 4 + 8, 8);
        memcpy(&w2, p + i * 4 + 16, 8);
        memcpy(&w3, p + i * 4 + 24, 8);
        a0 ^= w0;
        a1 ^= w1;
        a2 ^= w2;
        a3 ^= w3;
    }
    for (; i + 2 <= whole; i += 2) {
        uint64_t w;
        memcpy(&w, p + i * 4, 8);
        a0 ^= w;
    }
    const uint64_t all = a0 ^ a1 ^ a2 ^ a3;
    uint32_t sum = start ^ (uint32_t)all ^ (uint32_t)(all >> 32);
    for (; i < whole; i++) {
        uint32_t w;
        memcpy(&w, p + i * 4, 4);
        sum ^= w;
    }
    size_t rest = bytes % 4;
    if (rest) {
        uint8_t last[4] = {0, 0, 0, 0};
        memcpy(last, p + whole * 4, rest);
        uint32_t w;
        memcpy(&w, last, 4);
        sum ^= w;
    }
    return sum;
}

uint32_t checkSumAt(const void *data, size_t bytes, size_t pos)
{
    // Each byte goes to the lane of its own offset: the words of data taken
    // from its first byte, turned by the lanes pos is past a word boundary.
    const uint32_t sum = checkSum(0, data, bytes);
    const int turn = 8 * (int)(pos % 4);
    if constexpr (std::endian::native == std::endian::little)
        return std::rotl(sum, turn);
    else
        return std::rotr(sum, turn);
}

namespace {

// readSFM with the body's memory from take(bytes) (nullptr when there is none).
template <typename Take>
int read_sfm_into(FILE *f, SfmHeader *header, Take take, uint32_t *body_bytes)
{
    if (readSFMHeader(f, header) != 64)
        return -3;
    if (checkSFM(header) != 0)
        return -3;
    uint32_t body_length = get_be32(header->body_length);
    const SfmGeometry *g = sfm_geometry_by_body(body_length);
    if (!g)
        return -3;
    uint32_t planes = body_length - 16;
    uint8_t *buf = take((size_t)body_length);
    if (!buf)
        return 0;
    size_t got = fread(buf, 1, body_length, f);
    if (got != planes)
        return 0;
    uint32_t sum = checkSum(0, &header->attr, 16);
    sum = checkSum(sum, buf, planes);
    uint32_t stored;
    memcpy(&stored, header->checksum, 4);
    if (sum != stored)
        return -3;
    *body_bytes = planes;
    return 1;
}

} // namespace

int readSFM(FILE *f, SfmHeader *header, StillBuf *body, uint32_t *body_bytes)
{
    StillBuf buf;
    uint32_t planes = 0;
    int rc = read_sfm_into(
        f, header,
        [&buf](size_t n) {
            buf.reset((uint8_t *)malloc(n));
            return buf.get();
        },
        &planes);
    if (rc != 1)
        return rc;
    *body = std::move(buf);
    *body_bytes = planes;
    return 1;
}

int readSFMKept(FILE *f, SfmHeader *header, KeptBuffer *body, uint32_t *body_bytes)
{
    return read_sfm_into(
        f, header, [body](size_t n) { return kept_buffer(body, n); }, body_bytes);
}

namespace {

// The header with every fixed field set and the checksum of the header's
// last 16 bytes and a body whose XOR is body_sum, written out.
int write_sfm_head(FILE *f, SfmHeader *header, const SfmGeometry *g, uint32_t body_sum, int fmFormat)
{
    memcpy(header->magic, goodSfmMagic, 4);
    memcpy(header->version, goodSfmVersion, 4);
    memcpy(header->tag, goodSfmTag, 4);
    memcpy(header->flag, goodSfmFlag, 4);
    header->subsystem_id = '$';
    header->maker[0] = header->maker[1] = header->maker[2] = 0xFF;
    header->attr = 0;
    header->variant = (uint8_t)sfm_variant(fmFormat);
    put_be16(header->sixteen, 16);
    header->one = 1;
    put_be32(header->body_length, g->body_length);
    put_be32(header->luma_size, g->plane_size);
    put_be32(header->chroma_size, g->plane_size);
    uint32_t sum = checkSum(body_sum, &header->attr, 16);
    memcpy(header->checksum, &sum, 4); // native XOR stored natively = big-endian XOR
    return fwrite(header, 1, sizeof *header, f) == sizeof *header ? 0 : -1;
}

} // namespace

int writeSFMHead(FILE *f, SfmHeader *header, const uint8_t *body, int fmFormat)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (!g || !body)
        return -1;
    return write_sfm_head(f, header, g, checkSum(0, body, 2 * (size_t)g->plane_size), fmFormat);
}

int writeYUV(FILE *f, const uint8_t *body, size_t length)
{
    if (!body)
        return -1;
    return fwrite(body, 1, length, f) == length ? 0 : -1;
}

int writeSFM(FILE *f, SfmHeader *header, const uint8_t *body, size_t length, int fmFormat)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (!g || !body || length != 2 * (size_t)g->plane_size)
        return -1;
    return writeSFMSummed(f, header, body, length, fmFormat, checkSum(0, body, length));
}

int writeSFMSummed(FILE *f, SfmHeader *header, const uint8_t *body, size_t length, int fmFormat,
                   uint32_t body_sum)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (!g || !body || length != 2 * (size_t)g->plane_size)
        return -1;
    if (write_sfm_head(f, header, g, body_sum, fmFormat) != 0)
        return -1;
    return writeYUV(f, body, length);
}

int fread_yuv(FILE *f, int pitch, int samples_per_line, int lines, uint16_t *samples, int mode)
{
    if (pitch <= 0 || samples_per_line <= 0 || samples_per_line % 4 != 0 || lines < 0 ||
        samples_per_line * 10 / 8 > pitch)
        return -1;
    size_t bytes = (size_t)lines * (size_t)pitch;
    size_t frame_lines = mode == 2 ? (size_t)lines : 2 * (size_t)lines;
    if (bytes > SFM_YUV_BUF || frame_lines * (size_t)samples_per_line > SFM_MAX_SAMPLES)
        return -1;
    uint8_t *buf = yuv_read_buffer();
    if (!buf)
        return -1;
    if (fread(buf, 1, bytes, f) != bytes)
        return -1;
    size_t lead = (size_t)(pitch - samples_per_line * 10 / 8);
    for (int l = 0; l < lines; l++) {
        size_t frame_line = mode == 1 ? 2 * (size_t)l : mode == 3 ? 2 * (size_t)l + 1 : (size_t)l;
        const uint8_t *in = buf + (size_t)l * (size_t)pitch + lead;
        uint16_t *out = samples + frame_line * (size_t)samples_per_line;
        for (int x = 0; x < samples_per_line; x += 4, in += 5)
            sfm_unpack4(in, out + x);
    }
    return 0;
}

namespace {

int write_zeros(FILE *f, size_t n)
{
    while (n) {
        size_t k = n < kBlankBytes ? n : kBlankBytes;
        if (fwrite(pBlankBuf.data(), 1, k, f) != k)
            return -1;
        n -= k;
    }
    return 0;
}

int write_plane(FILE *f, const SfmGeometry *g, const uint16_t *samples, uint8_t *scratch)
{
    if (g->field2_lines == 0) {
        for (int l = 0; l < g->field1_lines; l++)
            if (cs_fwrite(l, g->pitch, g->width, samples, scratch, f) != 0)
                return -1;
        return write_zeros(f, (size_t)g->gap2);
    }
    for (int l = 0; l < g->field1_lines; l++)
        if (cs_fwrite(2 * l, g->pitch, g->width, samples, scratch, f) != 0)
            return -1;
    if (write_zeros(f, (size_t)g->gap1) != 0)
        return -1;
    for (int l = 0; l < g->field2_lines; l++)
        if (cs_fwrite(2 * l + 1, g->pitch, g->width, samples, scratch, f) != 0)
            return -1;
    return write_zeros(f, (size_t)g->gap2);
}

int read_plane(FILE *f, const SfmGeometry *g, uint16_t *samples)
{
    if (g->field2_lines == 0) {
        if (fread_yuv(f, g->pitch, g->width, g->field1_lines, samples, 2) != 0)
            return -1;
        return fseek(f, g->gap2, SEEK_CUR) == 0 ? 0 : -1;
    }
    if (fread_yuv(f, g->pitch, g->width, g->field1_lines, samples, 1) != 0)
        return -1;
    if (fseek(f, g->gap1, SEEK_CUR) != 0)
        return -1;
    if (fread_yuv(f, g->pitch, g->width, g->field2_lines, samples, 3) != 0)
        return -1;
    return fseek(f, g->gap2, SEEK_CUR) == 0 ? 0 : -1;
}

} // namespace

int sfm_write_frame(FILE *f, SfmHeader *header, const SfmGeometry *g, const SfmFrame *fr)
{
    std::array<uint8_t, 1920 * 5 / 4> scratch;
    Checksum = 0;
    memset(header->checksum, 0, 4);
    if (fwrite(header, 1, sizeof *header, f) != sizeof *header)
        return -1;
    Checksum ^= xor_be_words(&header->attr, 16);
    if (write_plane(f, g, fr->luma.get(), scratch.data()) != 0)
        return -1;
    if (write_plane(f, g, fr->chroma.get(), scratch.data()) != 0)
        return -1;
    put_be32(header->checksum, Checksum);
    if (fseek(f, 36, SEEK_SET) != 0)
        return -1;
    if (fwrite(header->checksum, 1, 4, f) != 4)
        return -1;
    return fseek(f, 0, SEEK_END) == 0 ? 0 : -1;
}

const SfmGeometry *sfm_read_plane_geometry(FILE *f, SfmHeader *header)
{
    if (readSFMHeader(f, header) != 64)
        return nullptr;
    return sfm_geometry_by_plane(get_be32(header->luma_size));
}

int sfm_read_frame(FILE *f, const SfmGeometry *g, SfmFrame *fr)
{
    if (read_plane(f, g, fr->luma.get()) != 0)
        return -1;
    return read_plane(f, g, fr->chroma.get());
}
