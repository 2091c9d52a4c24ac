// End to end: the M/E key Edge, Main Mask and Video Process pages and the
// "HSL to RGB" page through Varnix and the simulator's switchers. qx2
// under Xvfb opens M/E-2 Key2's Edge page (1222): a touch on an edge type
// is put and the switcher's echo comes back; the Main Mask page's mask
// source and the Video Process toggle likewise. The "HSL to RGB" page
// takes the colour background's flat colour when its button opens the
// knobs, and leaving it puts back the luminance the switcher reported.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace testsupport;

class MeKeyEdgeWithDaemon : public real_stack::RealStack {
protected:
    MeKeyEdgeWithDaemon() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // qx2 logs page changes (level 5) to its own file.
        root.write("/qx2.ini", "I/FAddress=127.0.0.1\nLogFileName=/var/log2/qx2.log\n");
    }
    // qx2 logged `text` in its own log, waited for.
    bool qx2_logged(const std::string &text)
    {
        if (!qx2_log_)
            qx2_log_ = std::make_unique<real_stack::LogTail>(root.at("/var/log2/qx2.log"), 0);
        return wait_until(
            [&] {
                qx2_text_ += qx2_log_->more();
                return qx2_text_.find(text) != std::string::npos;
            },
            Long);
    }
    std::unique_ptr<real_stack::LogTail> qx2_log_;
    std::string qx2_text_;
    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Where a whole line "<path>#value" Varnix sent qx2 begins at or after
    // `from` in `a`, or npos; its value in *value.
    static size_t line_of(const std::string &a, const std::string &path, size_t from, std::string *value)
    {
        const std::string head = path + "#";
        for (size_t p = a.find(head, from); p != std::string::npos; p = a.find(head, p + head.size())) {
            size_t end = a.find_first_of("\r\n", p);
            if (end == std::string::npos || (p > 0 && a[p - 1] != '\n'))
                continue;
            *value = a.substr(p + head.size(), end - p - head.size());
            return p;
        }
        return std::string::npos;
    }
    // Varnix sent a line "<path>#value" at or after `from`, waited for; the
    // value of the first such line in *value.
    bool first_reported(const std::string &path, size_t from, std::string *value)
    {
        return wait_until([&] { return line_of(answers(), path, from, value) != std::string::npos; }, Long);
    }
    // Varnix sent the line "<path>#<value>" at or after `from`, waited for:
    // lines of other values before it (an answer still on its way) are
    // passed over.
    bool reported(const std::string &path, const std::string &value, size_t from)
    {
        return wait_until(
            [&] {
                const std::string a = answers();
                std::string v;
                for (size_t p = line_of(a, path, from, &v); p != std::string::npos; p = line_of(a, path, p + 1, &v))
                    if (v == value)
                        return true;
                return false;
            },
            Long);
    }
    // A touch in the middle of the key pages' grid button `id`.
    void touch(int id) { click(112 + 98 * ((id - 1) % 16) + 42, 272 + 88 * ((id - 1) / 16 - 1) + 32); }
    // Opens `page`, whose first line is `add <path>`, and waits for
    // Varnix's answer to it: whatever Varnix tells of the path later
    // follows what the test does next.
    void open(const std::string &page, const std::string &path)
    {
        size_t from = sent_size(), told_from = answers().size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + page + "\r\n"));
        ASSERT_TRUE(sent_line("add " + path, Long, from)) << tail(from);
        std::string now;
        ASSERT_TRUE(first_reported(path, told_from, &now)) << answers().substr(told_from, 4000);
        ASSERT_TRUE(lines_drawn());
    }
    // Touches button `id` and expects a put of `path` and the switcher's
    // echo of the value put.
    void put_comes_back(int id, const std::string &path)
    {
        const std::string head = "put " + path + "#";
        size_t from = sent_size(), told_from = answers().size();
        touch(id);
        std::string value;
        ASSERT_TRUE(wait_until(
            [&] {
                const std::string s = sent();
                size_t p = s.find(head, from);
                size_t e = p == std::string::npos ? p : s.find('\n', p);
                if (e == std::string::npos)
                    return false;
                value = s.substr(p + head.size(), e - p - head.size());
                return true;
            },
            Long))
            << tail(from);
        EXPECT_TRUE(reported(path, value, told_from)) << value << "\n" << answers().substr(told_from, 4000);
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(MeKeyEdgeWithDaemon, EdgeMaskAndVideoProcessTouchesComeBackFromTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1222.0", "M/E-2@Key2@Edge@Edge"));
    // Border (18).
    ASSERT_NO_FATAL_FAILURE(put_comes_back(18, "M/E-2@Key2@Edge@Edge"));
    // Pattern (20) of the Main Mask's sources.
    ASSERT_NO_FATAL_FAILURE(open("1213.0", "M/E-2@Key1@Main Mask@Mask Source"));
    ASSERT_NO_FATAL_FAILURE(put_comes_back(20, "M/E-2@Key1@Main Mask@Mask Source"));
    // The Video Process toggle (17).
    ASSERT_NO_FATAL_FAILURE(open("1117.0", "M/E-1@Key1@Video Process@Video Process"));
    ASSERT_NO_FATAL_FAILURE(put_comes_back(17, "M/E-1@Key1@Video Process@Video Process"));
}

TEST_F(MeKeyEdgeWithDaemon, ColourPagePutsBackTheLuminanceItFound)
{
    const std::string lum = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance";
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_TRUE(relay.send_to_client(0, "Page#8888.0\r\n"));
    ASSERT_TRUE(qx2_logged("CreatePage(88880000h) Called")) << qx2_text_;
    ASSERT_TRUE(lines_drawn());
    // The page's one button hands the knob column the three colour knobs.
    size_t from = sent_size(), told_from = answers().size();
    click(154, 480);
    ASSERT_TRUE(sent_line("add " + lum, Long, from)) << tail(from);
    std::string found;
    ASSERT_TRUE(first_reported(lum, told_from, &found)) << answers().substr(told_from, 4000);
    ASSERT_FALSE(found.empty()) << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());
    // Leaving the page puts back the value it found, with two decimals.
    char want[64];
    std::snprintf(want, sizeof want, "put %s#%.2f", lum.c_str(), std::strtod(found.c_str(), nullptr));
    from = sent_size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#0011.0\r\n"));
    EXPECT_TRUE(sent_line(want, Long, from)) << tail(from);
}

} // namespace
