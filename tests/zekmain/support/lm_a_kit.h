// Lists built block by block for the tests of the searches, recorder ranges,
// EDL images and the scroll view: each edit is appended as a node of its own
// and its blocks are written straight into free slots, so that a test can
// set any field (reel names of seven characters, speeds, splits, notes).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>
#include <cstdlib>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

namespace lm_a_kit {

inline constexpr int32_t kHour = 216000;  // 01:00:00:00 in 30-frame fields

inline lm_list_info *hdr(lm_edit_data *l) { return reinterpret_cast<lm_list_info *>(l); }

// An EDL text as an open file, read from its start.
struct TextFile {
    FILE *fp;
    explicit TextFile(const std::string &bytes) {
        fp = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::rewind(fp);
    }
    ~TextFile() { std::fclose(fp); }
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
};

// Appends an empty edit of `cells` cells at the tail; answers its main cell.
inline uint32_t add_edit(lm_edit_data *l, uint32_t cells = 1) {
    uint32_t c = 0;
    EXPECT_EQ(lm_makeNode(l, cells, &c), 0);
    EXPECT_EQ(lm_insAfter(l, hdr(l)->listTail, c, c, 1), 0);
    return c;
}

// A free slot of the edit, main cell first; writes the code and answers the block.
inline uint8_t *put(lm_edit_data *l, uint32_t mainCell, uint16_t code) {
    bool first = true;
    for (uint32_t c = mainCell; c != 0; c = first ? l[c].extraEDIT : l[c].nextEDIT, first = false) {
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
            if (l[c].blockType[s] == 0) {
                l[c].blockType[s] = code;
                std::memset(l[c].block[s], 0, LM_BLOCK_SIZE);
                return l[c].block[s];
            }
        }
    }
    ADD_FAILURE() << "no free slot";
    static uint8_t junk[LM_BLOCK_SIZE];
    return junk;
}

inline void set_reel(char dst[8], const char *name) {
    std::memset(dst, 0, 8);
    std::memcpy(dst, name, strnlen(name, 8));
}

struct Basis {
    uint16_t no = 1;
    const char *reel = "R0";
    int32_t in = kHour;
    int32_t out = kHour + 600;
    uint8_t type = 1;
    uint32_t bits = 0;
    uint32_t mode = 1;
    uint8_t eff = 1;
    int32_t rate = 0;
    uint8_t keyType = 0;
    uint16_t link = 0;
};

inline lm_basis *basis(lm_edit_data *l, uint32_t cell, const Basis &v) {
    lm_basis *b = reinterpret_cast<lm_basis *>(put(l, cell, LM_BLK_BASIS));
    b->editNumber = v.no;
    set_reel(b->reelName, v.reel);
    b->inpoint = v.in;
    b->outpoint = v.out;
    b->tcType = v.type;
    b->bitArray = v.bits;
    b->editMode = v.mode;
    b->effectType = v.eff;
    b->transitionRate = v.rate;
    b->key_type = v.keyType;
    b->registerLinkNumber = v.link;
    return b;
}

struct Roll {
    const char *reel = "P1";
    int32_t in = 1000;
    int32_t out = 1600;
    uint8_t type = 1;
    int8_t flag = 0;
    int32_t speed = 1000;
    int32_t recIn = kHour;
    int32_t recOut = kHour + 600;
};

// A or B roll (one layout).
inline lm_aroll *roll(lm_edit_data *l, uint32_t cell, uint16_t code, const Roll &v) {
    lm_aroll *a = reinterpret_cast<lm_aroll *>(put(l, cell, code));
    set_reel(a->t.reelName, v.reel);
    a->arollTimeInpoint = v.in;
    a->arollTimeOutpoint = v.out;
    a->arollTcType = v.type;
    a->arollSpeedFlag = v.flag;
    a->arollSpeed = v.speed;
    a->recorderTimeInpoint = v.recIn;
    a->recorderTimeOutpoint = v.recOut;
    return a;
}

// C roll n or the audio source (one layout).
inline lm_croll *src(lm_edit_data *l, uint32_t cell, uint16_t code, const Roll &v) {
    lm_croll *c = reinterpret_cast<lm_croll *>(put(l, cell, code));
    set_reel(c->t.reelName, v.reel);
    c->crollTimeInpoint = v.in;
    c->crollTimeOutpoint = v.out;
    c->crollTcType = v.type;
    c->crollSpeedFlag = v.flag;
    c->crollSpeed = v.speed;
    return c;
}

inline void split(lm_edit_data *l, uint32_t cell, int32_t in, int32_t out) {
    lm_split *s = reinterpret_cast<lm_split *>(put(l, cell, LM_BLK_SPLIT));
    s->splitInpoint = in;
    s->splitOutpoint = out;
}

inline void note(lm_edit_data *l, uint32_t cell, uint16_t line, const char *text) {
    lm_note *n = reinterpret_cast<lm_note *>(put(l, cell, static_cast<uint16_t>(LM_BLK_NOTE + line)));
    n->noteLength = static_cast<uint16_t>(std::strlen(text));
    std::memcpy(n->noteStrings, text, std::strlen(text) > 60 ? 60 : std::strlen(text));
}

// A plain cut: basis and A roll on P1.
inline uint32_t cut(lm_edit_data *l, Basis b, Roll a = Roll{}) {
    const uint32_t c = add_edit(l);
    basis(l, c, b);
    roll(l, c, LM_BLK_AROLL, a);
    return c;
}

inline TCPOS tc(int32_t f, uint8_t type = 1) {
    TCPOS p{};
    p.tcfield = f;
    p.tctype = type;
    return p;
}

inline void set_cur(lm_edit_data *l, uint32_t cell) { hdr(l)->curPos = cell; }

// Bytes of a file.
inline std::vector<uint8_t> file_bytes(const std::string &path) {
    std::vector<uint8_t> v;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return v;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) v.insert(v.end(), buf, buf + n);
    std::fclose(f);
    return v;
}

// A temporary file path of its own, removed at the end of the test.
struct TmpFile {
    std::string path;
    TmpFile() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lm_image.XXXXXX").string();
        const int fd = mkstemp(tmpl.data());
        if (fd >= 0) close(fd);
        path = tmpl;
    }
    ~TmpFile() { std::remove(path.c_str()); }
};

}  // namespace lm_a_kit
