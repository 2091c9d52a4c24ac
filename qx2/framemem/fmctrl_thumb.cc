// Thumbnails of the frame-memory registers: fetched from the switcher
// through the file-transfer client, at most 30 at a time over both banks,
// the rest put off and fetched later class by class; each fetched file's
// picture kept in the register's record.
#include "qx2/framemem/fmctrl_local.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fmctrl {

namespace {

// Fetch classes in the order they are served: 0 middle frames of main clip channels, 1 main
// registers that are no clip frame, 2 middle frames of sub channels, 3 the other non-clip
// registers, 4 the remaining clip frames.
constexpr int kClasses = 5;
// A 1024 x 1024 picture at 32 bits has 4 MB of pixels, so the largest picture thumb_bmp_valid
// accepts fits.
constexpr size_t kPictureMax = 8u << 20; // bytes of the largest picture read back

// Images made for callers, one per bank; each new one frees the last.
SDL_Surface *LastMade[2] = {nullptr, nullptr};

FmemRegEntry *table_of(int bank) { return bank ? FmemReg2 : FmemReg; }
// Returned by reference so that callers change the global count itself; the limit is tested
// against the sum of both.
int &counter_of(int bank) { return bank ? ThumbGetting2 : ThumbGetting; }

// Guards each indexed access below; a bank without a table has no valid index.
bool in_bank(int bank, int i) { return table_of(bank) && i >= 0 && i < SYS_FmemRegMax; }

// The fetched file ("MYHOST:" + board path when host is set) and the kept
// BMP file of register i.
void fetched_path(char *out, size_t size, int bank, int i, bool host)
{
    // File numbers start at 1: index 0 of the extended bank gives FX_0001.SFT. The host prefix is
    // for the transfer client only; opening and unlinking need the plain path.
    std::snprintf(out, size, "%s/var/tmp/FrameMemory/%s_%04d.SFT", host ? "MYHOST:" : "", bank ? "FX" : "FM", i + 1);
}

void bmp_path(char *out, size_t size, int bank, int i)
{
    std::snprintf(out, size, "/var/tmp/FrameMemory/%s_%04d.BMP", bank ? "FX" : "FM", i + 1);
}

void remove_board_file(const char *board_path)
{
    char real[1024];
    unlink(panel_path(board_path, real, sizeof real));
}

void keep_last_made(int bank, SDL_Surface *s)
{
    // The images belong to this module: a pointer handed out earlier dies when the same bank makes
    // its next one. Passing null just frees.
    if (LastMade[bank])
        SDL_FreeSurface(LastMade[bank]);
    LastMade[bank] = s;
}

uint32_t le32(const uint8_t *p)
{
    // Put together byte by byte, so alignment and host byte order do not matter: 36 00 00 00 (hex)
    // gives 54.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint32_t le16(const uint8_t *p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }

// The whole content of a board file, at most kPictureMax bytes; false when
// it cannot be read or is larger.
bool read_board_file(const char *board_path, std::vector<uint8_t> *out)
{
    char real[1024];
    FILE *f = std::fopen(panel_path(board_path, real, sizeof real), "rb");
    if (!f)
        return false;
    struct stat st {};
    // The size is tested before the buffer grows, so an oversized file costs no memory.
    bool ok = fstat(fileno(f), &st) == 0 && st.st_size >= 0 && static_cast<size_t>(st.st_size) <= kPictureMax;
    if (ok) {
        out->resize(static_cast<size_t>(st.st_size));
        ok = out->empty() || std::fread(out->data(), 1, out->size(), f) == out->size();
    }
    std::fclose(f);
    return ok;
}

// Copies the fetched file from byte 64 to its end into the BMP file, 256
// bytes at a time; -1 (logged) when the fetched file cannot be read or holds
// nothing after its header, or the BMP file cannot be written.
int thumb_extract(const char *fetched, const char *bmp)
{
    char real[1024];
    FILE *in = std::fopen(panel_path(fetched, real, sizeof real), "rb");
    if (!in) {
        Log_Output(3, LOGMOD_FMEM, "thumbnail: cannot open %s", fetched);
        return -1;
    }
    struct stat st {};
    // A file of exactly 64 bytes is refused too; at least one byte must follow the header.
    if (fstat(fileno(in), &st) != 0 || st.st_size <= kThumbHeader || std::fseek(in, kThumbHeader, SEEK_SET) != 0) {
        Log_Output(3, LOGMOD_FMEM, "thumbnail: %s holds no picture after its header", fetched);
        std::fclose(in);
        return -1;
    }
    // Opened only after the input has passed its checks, because "wb" empties a BMP file kept from
    // an earlier fetch.
    FILE *out = std::fopen(panel_path(bmp, real, sizeof real), "wb");
    if (!out) {
        Log_Output(3, LOGMOD_FMEM, "thumbnail: cannot create %s", bmp);
        std::fclose(in);
        return -1;
    }
    uint8_t piece[256];
    size_t n = 0;
    bool ok = true;
    while ((n = std::fread(piece, 1, sizeof piece, in)) > 0)
        if (std::fwrite(piece, 1, n, out) != n)
            ok = false;
    std::fclose(in);
    // Buffered bytes may be written only here, so a full disk can first show up as a failed close.
    if (std::fclose(out) != 0)
        ok = false;
    if (!ok)
        Log_Output(3, LOGMOD_FMEM, "thumbnail: cannot write %s", bmp);
    return ok ? 0 : -1;
}

// Returns 0 when a fetch has started, 1 when it is put off, and -1 without a switcher, for an
// index outside the bank or when the client refuses.
int thumb_get(int bank, int i)
{
    if (SYS_MySwrMax <= 0 || !DEV_MySwr[0] || !in_bank(bank, i))
        return -1;
    FmemRegEntry &e = table_of(bank)[i];
    // The banks share one limit: with 20 normal and 10 extended fetches in flight, the next
    // register of either bank waits.
    if (ThumbGetting + ThumbGetting2 >= kThumbLimit || GL_UnnecessaryThumb || GL_FMThumbnailGetAfter == 1) {
        e.waiting = 1;
        return 1;
    }
    const char *kind = bank ? "FMEX" : "FMEM";
    int n = i + 1;
    char source[64], destination[64];
    // From number 1000 the fourth digit takes the place of the underscore: index 998 asks for
    // FMEM_999.SFT, index 999 for FMEM1000.SFT.
    if (SYS_FmemV6 && n >= 1000)
        std::snprintf(source, sizeof source, "%s:%s%04d.SFT", DEV_MySwr[0]->hostname, kind, n);
    else
        std::snprintf(source, sizeof source, "%s:%s_%03d.SFT", DEV_MySwr[0]->hostname, kind, n);
    fetched_path(destination, sizeof destination, bank, i, true);
    int label = File_ExecFmGet(source, destination, bank ? thumbnail_getted2 : thumbnail_getted, i);
    if (label <= 0) {
        Log_Output(3, LOGMOD_FMEM, "thumbnail: fetch of %s refused, put off", source);
        e.waiting = 1;
        return -1;
    }
    // thumb_getted accepts a result only when its label equals this one.
    e.pending = label;
    int &counter = counter_of(bank);
    counter++;
    Log_Output(1, LOGMOD_FMEM, bank ? "++ThumbGetting2 = %d" : "++ThumbGetting = %d", counter);
    return 0;
}

int thumb_getted(int bank, int label, intptr_t data, const char *text)
{
    // The count drops before any check, so a stale or out-of-range completion gives its place back
    // as well.
    int &counter = counter_of(bank);
    counter--;
    Log_Output(1, LOGMOD_FMEM, bank ? "--ThumbGetting2 (A) = %d" : "--ThumbGetting (A) = %d", counter);
    // Waiting registers are looked at once this bank has nothing left in flight, not after each
    // file. The clamp matters because a negative count would let more than 30 fetches run.
    if (counter <= 0) {
        counter = 0;
        thumbnail_checkwait();
    }
    // Compared at full width before the cast to int; the table may also have become smaller since
    // the fetch began.
    if (data < 0 || data >= SYS_FmemRegMax || !in_bank(bank, static_cast<int>(data)))
        return -1;
    int i = static_cast<int>(data);
    int r = bank ? FMEM_EXT_BASE + i : i;
    char fetched[64], bmp[64];
    fetched_path(fetched, sizeof fetched, bank, i, false);
    bmp_path(bmp, sizeof bmp, bank, i);
    FmemRegEntry &e = table_of(bank)[i];
    // The record no longer expects this transfer: thumb_delete cleared the label or a newer fetch
    // replaced it. Only the file is dropped; image and retry count stay.
    if (e.pending != label) {
        Log_Output(1, LOGMOD_FMEM, "...but, not find filelabel...");
        remove_board_file(fetched);
        return -1;
    }
    e.pending = 0;
    bool failed = true;
    // A text starting with "O" has its picture extracted; one starting with "C" skips that and
    // loads the BMP file already there. Anything else, null included, is a failure.
    if (text && text[0] == 'O')
        failed = thumb_extract(fetched, bmp) != 0;
    else if (text && text[0] == 'C')
        failed = false;
    if (!failed) {
        // The old image goes before the new one is loaded, so a picture that does not load leaves
        // the register without a thumbnail.
        if (e.thumbnail)
            SDL_FreeSurface(e.thumbnail);
        e.thumbnail = nullptr;
        SDL_Surface *full = thumb_load_bmp(bmp);
        // With SYS_FmemV6 the record keeps just the small image and thumb_image reloads the full
        // one from the BMP file; otherwise the full image is kept and the small one made on
        // request.
        if (full && SYS_FmemV6) {
            SDL_Surface *small = TDL_CreateSmallSurface(full);
            SDL_FreeSurface(full);
            full = small;
        }
        if (full) {
            e.thumbnail = full;
            // Must match the size 0 case of thumb_image, which needs the BMP file exactly when it
            // is not removed here.
            if (!SYS_FmemV6 || GL_IsRamDisk)
                remove_board_file(bmp);
            e.retry = 0;
            SendMessage(LMSG_FMCTRLCHANGE, r, 1, bank, 0);
            remove_board_file(fetched);
            return 0;
        }
    }
    // Failures 1 to 5 each ask again and the sixth gives up. The count returns to 0 only on
    // success or in thumb_delete.
    e.retry++;
    if (e.retry > 5) {
        Log_Output(9, LOGMOD_FMEM, "### GIVE UP THUMBNAIL ###");
    } else {
        Log_Output(9, LOGMOD_FMEM, "retry thumbnail get... (%d times)", e.retry);
        thumb_get(bank, i);
    }
    remove_board_file(fetched);
    return -1;
}

// Sorts the waiting registers of one bank into the five fetch classes.
struct Classes {
    int reg[kClasses][kThumbLimit];
    int count[kClasses];
};

void add_to(Classes &c, int k, int i)
{
    // A register that finds its class full is left out of this round but keeps its waiting flag,
    // so a later round sorts it again.
    if (c.count[k] < kThumbLimit)
        c.reg[k][c.count[k]++] = i;
}

void classify(int bank, Classes &c)
{
    std::memset(&c, 0, sizeof c);
    FmemRegEntry *t = table_of(bank);
    if (!t)
        return;
    for (int i = 0; i < SYS_FmemRegMax; i++) {
        if (!t[i].waiting)
            continue;
        char clip[13];
        if (FMCtrl_DivClipName(t[i].name, clip, nullptr, sizeof clip, 0) != 0) {
            add_to(c, t[i].name[0] == 'M' ? 1 : 3, i);
            continue;
        }
        int sub = t[i].name[0] == 'M' ? 0 : 1;
        int k = FMCtrl_IsExistClip(clip);
        int mid = bank ? FMCtrl_GetClipMidRegId2(k, sub) : FMCtrl_GetClipMidRegId(k, sub);
        // The middle frame stands for its clip and is fetched first; queued keeps it from being
        // listed twice. With three main frames waiting, the middle one enters class 0 once and the
        // other two class 4.
        if (mid >= 0 && mid < SYS_FmemRegMax && t[mid].waiting && !t[mid].queued) {
            add_to(c, sub ? 2 : 0, mid);
            t[mid].queued = 1;
        }
        if (!t[i].queued)
            add_to(c, 4, i);
    }
}

// Size 0 asks for the full image, 1 for the small one, and other sizes give null. Callers must not
// free the result: it belongs to the register record or to LastMade.
SDL_Surface *thumb_image(int bank, int i, int size)
{
    if (!in_bank(bank, i) || !table_of(bank)[i].thumbnail)
        return nullptr;
    SDL_Surface *kept = table_of(bank)[i].thumbnail;
    if (size == 0) {
        if (!SYS_FmemV6 || GL_IsRamDisk)
            return kept;
        char bmp[64];
        bmp_path(bmp, sizeof bmp, bank, i);
        SDL_Surface *s = thumb_load_bmp(bmp);
        // When loading fails, the image made before stays alive.
        if (s)
            keep_last_made(bank, s);
        return s;
    }
    if (size == 1) {
        if (SYS_FmemV6)
            return kept;
        SDL_Surface *s = TDL_CreateSmallSurface(kept);
        if (s)
            keep_last_made(bank, s);
        return s;
    }
    return nullptr;
}

int thumb_delete(int bank, int i)
{
    Log_Output(1, LOGMOD_FMEM, bank ? "FMCtrl2_DeleteThumbnail(%d) called" : "FMCtrl_DeleteThumbnail(%d) called", i);
    if (!in_bank(bank, i))
        return 0;
    FmemRegEntry &e = table_of(bank)[i];
    e.waiting = 0;
    e.retry = 0;
    // With pending at 0 a later completion matches no label, since thumb_get stores only labels
    // above 0.
    if (e.pending) {
        File_CancelTransfer(e.pending);
        e.pending = 0;
    }
    if (e.thumbnail) {
        SDL_FreeSurface(e.thumbnail);
        e.thumbnail = nullptr;
        // Only with SYS_FmemV6 can a BMP file have been kept beside the image.
        if (SYS_FmemV6) {
            char bmp[64];
            bmp_path(bmp, sizeof bmp, bank, i);
            Log_Output(1, LOGMOD_FMEM, "remove %s", bmp);
            remove_board_file(bmp);
        }
    }
    return 0;
}

// The text after the last "D" of a host name; null when it has none.
const char *unit_part(const char *host)
{
    // "ABD12" gives "12"; a name ending in "D" gives an empty text, not null.
    const char *d = std::strrchr(host, 'D');
    return d ? d + 1 : nullptr;
}

} // namespace

// Waiting, pending and retry are left as they are; thumb_delete is the call that resets them.
void thumb_free_all()
{
    for (int bank = 0; bank < 2; bank++) {
        FmemRegEntry *t = table_of(bank);
        for (int i = 0; t && i < SYS_FmemRegMax; i++)
            if (t[i].thumbnail) {
                SDL_FreeSurface(t[i].thumbnail);
                t[i].thumbnail = nullptr;
            }
        keep_last_made(bank, nullptr);
    }
}

void thumb_drop_from(int first, int count)
{
    // Must run while SYS_FmemRegMax still has its old value, because thumb_delete ignores indexes
    // at or above it.
    for (int i = first; i < count; i++) {
        thumb_delete(0, i);
        thumb_delete(1, i);
    }
}

bool thumb_bmp_valid(const uint8_t *p, size_t size)
{
    // 26 bytes are the file header of 14 and the smallest picture header of 12, which is all the
    // short branch reads.
    if (!p || size < 26 || p[0] != 'B' || p[1] != 'M')
        return false;
    uint64_t offset = le32(p + 10), header = le32(p + 14);
    int64_t width = 0, height = 0;
    uint32_t planes = 0, bpp = 0, compression = 0, colours = 0;
    // Bytes per palette colour: 4, but 3 after the 12-byte header.
    uint64_t entry = 4;
    if (header == 12) {
        width = le16(p + 18);
        height = le16(p + 20);
        planes = le16(p + 22);
        bpp = le16(p + 24);
        entry = 3;
    } else if (header >= 40 && header <= 124) {
        if (size < 14 + 40)
            return false;
        width = static_cast<int32_t>(le32(p + 18));
        height = static_cast<int32_t>(le32(p + 22));
        planes = le16(p + 26);
        bpp = le16(p + 28);
        compression = le32(p + 30);
        colours = le32(p + 46);
    } else {
        return false;
    }
    // A negative height marks rows stored top down. In 64 bits even the lowest 32-bit value can be
    // negated.
    if (height < 0)
        height = -height;
    if (width < 1 || width > 1024 || height < 1 || height > 1024 || planes != 1)
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return false;
    if (compression != 0 && !(compression == 3 && (bpp == 16 || bpp == 32)))
        return false;
    // Compression 3 means colour masks: 12 more bytes after a 40-byte header, while longer headers
    // are taken to include them.
    uint64_t after_header = 14 + header + (compression == 3 && header == 40 ? 12 : 0);
    if (bpp <= 8) {
        uint64_t most = 1ull << bpp;
        if (colours > most)
            return false;
        // A colour count of 0 means the full palette: at 8 bits 256 x 4 = 1024 bytes, so the
        // pixels start at 14 + 40 + 1024 = 1078 or later.
        after_header += (colours ? colours : most) * entry;
    }
    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, which gives 16 bytes.
    uint64_t row = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
    // offset <= size comes before the subtraction, which would otherwise wrap around.
    return after_header <= offset && offset <= size && row * static_cast<uint64_t>(height) <= size - offset;
}

SDL_Surface *thumb_load_bmp(const char *board_path)
{
    std::vector<uint8_t> bytes;
    // The bytes are read only for the check; TDL_LoadBmp then opens the file again by its path.
    if (!read_board_file(board_path, &bytes) || !thumb_bmp_valid(bytes.data(), bytes.size())) {
        Log_Output(3, LOGMOD_FMEM, "thumbnail: %s is no picture", board_path);
        return nullptr;
    }
    char real[1024];
    SDL_Surface *s = TDL_LoadBmp(panel_path(board_path, real, sizeof real));
    if (!s)
        Log_Output(3, LOGMOD_FMEM, "thumbnail: %s does not load", board_path);
    return s;
}

SDL_Surface *thumb_read(const char *fetched, const char *bmp)
{
    if (thumb_extract(fetched, bmp) != 0)
        return nullptr;
    return thumb_load_bmp(bmp);
}

} // namespace fmctrl

using namespace fmctrl;

int thumbnail_get(int i) { return thumb_get(0, i); }
int thumbnail_get2(int i) { return thumb_get(1, i); }
// The completion call carries no bank, so each bank passes its own function to the client.
int thumbnail_getted(int label, intptr_t i, const char *text) { return thumb_getted(0, label, i, text); }
int thumbnail_getted2(int label, intptr_t i, const char *text) { return thumb_getted(1, label, i, text); }

int thumbnail_checkwait()
{
    for (int bank = 0; bank < 2; bank++) {
        FmemRegEntry *t = table_of(bank);
        for (int i = 0; t && i < SYS_FmemRegMax; i++)
            t[i].queued = 0;
    }
    Classes cls[2];
    classify(0, cls[0]);
    classify(1, cls[1]);
    int k = 0;
    // A call serves one class, the first that either bank has. If the normal bank has only class 1
    // and the extended bank class 0, only the extended registers are fetched now.
    while (k < kClasses && cls[0].count[k] == 0 && cls[1].count[k] == 0)
        k++;
    if (k == kClasses)
        return 0;
    for (int bank = 0; bank < 2; bank++)
        for (int j = 0; j < cls[bank].count[k]; j++) {
            int i = cls[bank].reg[k][j];
            if (!in_bank(bank, i))
                continue;
            // Cleared before the call because thumb_get sets it again when it puts the register
            // off; the other order would lose that.
            table_of(bank)[i].waiting = 0;
            thumb_get(bank, i);
            if (ThumbGetting + ThumbGetting2 >= kThumbLimit)
                return 0;
        }
    return 0;
}

int FMCtrl_GetWaitThumbnailAll()
{
    thumbnail_checkwait();
    return 0;
}

SDL_Surface *FMCtrl_GetThumbnail(int i, int size) { return thumb_image(0, i, size); }
SDL_Surface *FMCtrl2_GetThumbnail(int i, int size) { return thumb_image(1, i, size); }

SDL_Surface *FMCtrl2_GetThumbnailMulti(int r, int size)
{
    // Extended register 0 is 0x4000 and becomes index 0. A number between the banks turns negative
    // and yields null.
    if (r >= 0 && r < SYS_FmemRegMax)
        return FMCtrl_GetThumbnail(r, size);
    return FMCtrl2_GetThumbnail(r - FMEM_EXT_BASE, size);
}

int FMCtrl_DeleteThumbnail(int i) { return thumb_delete(0, i); }
int FMCtrl2_DeleteThumbnail(int i) { return thumb_delete(1, i); }

int FMCtrl_RefreshThumbnailAll()
{
    for (int bank = 0; bank < 2; bank++)
        for (int i = 0; table_of(bank) && i < SYS_FmemRegMax; i++) {
            // Listeners are told after the old image is gone and before the new fetch. Past the
            // first 30 or so, thumb_get merely marks the registers as waiting.
            thumb_delete(bank, i);
            int r = bank ? FMEM_EXT_BASE + i : i;
            SendMessage(LMSG_FMCTRLCHANGE, r, 1, bank, 0);
            if (table_of(bank) && i < SYS_FmemRegMax && table_of(bank)[i].stored)
                thumb_get(bank, i);
        }
    return 0;
}

int set_thumbnailwait(const char *path, int)
{
    int flag = 0;
    if (path) {
        // A path without any dot counts as a still as well.
        bool still = std::strstr(path, ".SFM") || std::strstr(path, ".SF2") || std::strstr(path, ".SFA") ||
                     std::strstr(path, ".SF4") || std::strstr(path, ".SFT") || !std::strchr(path, '.');
        int sw = still && SYS_MySwrMax > 0 && DEV_MySwr[0] ? File_RouteSwitcher(path, 1) : -1;
        if (sw >= 0 && sw < 8) {
            const char *a = unit_part(DEV_Swr[sw].hostname), *b = unit_part(DEV_MySwr[0]->hostname);
            flag = (a && b && !std::strcmp(a, b)) ? 1 : 0;
        }
    }
    // While this is 1, thumb_get puts every fetch off. Setting it to 0, as a null path does,
    // starts nothing by itself; thumbnail_checkwait has to run for that.
    GL_FMThumbnailGetAfter = flag;
    return flag;
}
