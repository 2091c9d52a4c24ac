// Test support for the SYSTEM SETUP pages drawn from the setup console's
// work copy: the setting-screen fixture with the work copy, the current
// setup record and the console's cursor, page and read-in buffer put back
// after each case.
#pragma once

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dsp_if/dsp_if_stup.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/setup_console/setup_console_int.h"

namespace stup_kit {

using namespace set_screen_kit;

class StupScreenTest : public SetScreenTest {
protected:
    void SetUp() override
    {
        saved_work_ = setup_work_data;
        saved_cur_ = *zek_setup_get_cur_setup_data();
        saved_position_ = setup_position;
        saved_page_ = setup_page_number;
        saved_buf_ = setup_vtr_const_buf;
        zek_setup_data_init(&setup_work_data);
        zek_setup_data_init(zek_setup_get_cur_setup_data());
        setup_position = 0;
        SetScreenTest::SetUp();
    }
    void TearDown() override
    {
        setup_work_data = saved_work_;
        *zek_setup_get_cur_setup_data() = saved_cur_;
        setup_position = saved_position_;
        setup_page_number = saved_page_;
        setup_vtr_const_buf = saved_buf_;
        SetScreenTest::TearDown();
    }
    static _ZEK_SETUP_DATA *work() { return &setup_work_data; }
    static _ZEK_SETUP_DATA *cur() { return zek_setup_get_cur_setup_data(); }
    // The flush rectangle of one renderer call alone.
    template <class F> _DSP_IF_FLSH_DATA flush_of(F f)
    {
        forget_flush();
        f();
        return flushed();
    }

    // One coded or numeric item of a page: its renderer, the setter of its
    // code, its line and field width, a code and the text it shows.
    struct CodedRow {
        DSP_SET_FUNC render;
        void (*set)(_ZEK_SETUP_DATA *, int);
        int line, width, code;
        const char *text;
    };
    // Each row in a partial redraw over a field holding something else: the
    // text alone in the field in colour 1 with the code equal in both
    // records, one field flushed, and the changed colour once the current
    // record holds another code.
    void expect_coded_rows(const CodedRow *rows, size_t count)
    {
        for (size_t i = 0; i < count; i++) {
            const CodedRow &r = rows[i];
            EGL_TextS(r.line, 41, "############", 0, kRedCol);
            r.set(work(), r.code);
            r.set(cur(), r.code);
            _DSP_IF_FLSH_DATA f = flush_of([&] { r.render(nullptr, &l_, 1); });
            EXPECT_TRUE(text_at(r.line, 41, r.text, 0, kFg, kBg, r.width)) << r.line << "/" << r.code;
            EXPECT_EQ(f.line, UINT(r.line));
            EXPECT_EQ(f.col, 41u);
            EXPECT_EQ(f.width, UINT(r.width));
            EXPECT_EQ(f.height, 1u);
            r.set(cur(), r.code + 1);
            r.render(nullptr, &l_, 1);
            EXPECT_TRUE(text_at(r.line, 41, r.text, 0, kChg, kBg, r.width)) << r.line << "/" << r.code;
        }
    }

    _ZEK_SETUP_DATA saved_work_{}, saved_cur_{};
    int32_t saved_position_ = 0;
    uint8_t saved_page_ = 0;
    VTR_CONST_BUF saved_buf_{};
};

} // namespace stup_kit
