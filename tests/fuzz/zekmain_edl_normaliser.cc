// EDL text line normaliser: one line of a file (at most 140 bytes, as the
// line reader delivers it) placed by every standard line descriptor, then
// re-aligned as an X, Y and Z source line, then offered to the line-kind
// tests and the speed, trim and reel-column conversions. The whole input is
// also read as a file: header skip, comment and every line. Each call works on
// its own blank-padded 256-byte copy, so a read or write outside the line
// image shows up under the sanitizers.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

int (*const kDescs[])(STD_LINE_DESC *) = {
    lm_getStdXSourceLineDesc, lm_getStdYSourceLineDesc,  lm_getStdZSourceLineDesc,  lm_getStdExtraLineDesc,
    lm_getStdNoteLineDesc,    lm_getStdBlockLineDesc,    lm_getStdGPILineDesc,      lm_getStdLearnLineDesc,
    lm_getStdTotalLineDesc,   lm_getStdEndLineDesc,      lm_getStdMasterLineDesc,   lm_getStdRecorderLineDesc,
    lm_getStdDecBaseLineDesc, lm_getStdRecMPLineDesc,    lm_getStdSplitLineDesc,    lm_getStdSplitExLineDesc,
    lm_getStdDskLineDesc,     lm_getStdVqeLineDesc,      lm_getStdFieldLineDesc,    lm_getStdTimeCodeLineDesc,
    lm_getStdSpeedLineDesc,
};

void copy_in(char (&buf)[256], const uint8_t *data, size_t n) {
    std::memset(buf, ' ', sizeof buf);
    if (n > 0) std::memcpy(buf, data, n);
    buf[255] = '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const size_t n = size < (size_t)LM_LINE_MAX ? size : (size_t)LM_LINE_MAX;
    char buf[256];
    for (auto desc : kDescs) {
        STD_LINE_DESC d;
        desc(&d);
        copy_in(buf, data, n);
        lm_input_format(buf, (int)n, &d);
    }
    for (int type = 0; type <= 3; type++) {
        copy_in(buf, data, n);
        lm_moveLineSource(buf, type);
    }
    copy_in(buf, data, n);
    buf[n] = '\0';
    int x = 0, y = 0;
    lm_isKindOfXSource("", buf, &x, &y);
    lm_isKindOfYSource("", buf, &x, &y);
    lm_isKindOfZSource("", buf, &x, &y);
    lm_isKindOfLearn("", buf, &x, &y);
    lm_isKindOf("SPLIT-IN", buf, &x, &y);
    lm_check_field_type(buf, (int)n);
    trimRight(buf, (int)n);
    lm_getSpeedFrmStr(buf, (int)(n < 8 ? n : 8));
    char reel[8] = {};
    copy_in(buf, data, n);
    lm_reelNameLoad(buf, reel);
    lm_reelNameLoad2744(buf, reel);
    lm_reelNameCnvLoad(reel, buf);
    char col[7] = {};
    lm_reelNameDump(reel, col);

    if (size > 0) {
        FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
        if (fp != nullptr) {
            char comment[41];
            lm_getCommentEDL(fp, comment);
            std::rewind(fp);
            int32_t offset = 0;
            if (lm_skipHeader(fp, &offset) != 0) std::rewind(fp);
            char line[LM_LINE_MAX];
            int len, newEdit = 0, finished, ignored, bytes;
            uint16_t editNo = 0;
            while (lm_getlineXpri(fp, line, &len, &newEdit, &finished, &ignored, &bytes, &editNo) == 0) {
            }
            std::fclose(fp);
        }
    }
    return 0;
}
