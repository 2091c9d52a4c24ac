// End to end inside a private network namespace with the menu program on
// Xvfb: the start-up asks for the switcher's status file without an error
// mark; the simulator's switcher reports its error status, and qx2 fetches
// the switcher's status file through Varnix and tolm from the switcher's
// FTP server into its ErrorStatus folder, once while a fetch runs and not
// for a unit it does not have; with Error Popup on, the error draws the
// base frame's error mark (checked pixel for pixel against the kept
// picture); with Error Popup off nothing is drawn.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/procsim/plays_selfdiag.h"
#include "tests/support/bytes.h"
#include "tests/support/ref_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kMarkColour = 0xFF4B4B;
constexpr int kX1 = 100, kY1 = 20, kX2 = 200, kY2 = 50; // around the mark

class SelfDiagMenu : public fmem_netns_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        root.write("/ftp/FILES/STATUS.DAT", "Mainframe:Model:KTR-6444A:\nMainframe:Fan-01:ERROR\n");
        ASSERT_NO_FATAL_FAILURE(start_menu());
        ASSERT_NO_FATAL_FAILURE(configure_menu());
        // The start-up's self-diagnosis refresh fetches the status file of
        // my switcher: an error reported while that fetch runs starts no
        // second one, so the tests begin once it has ended.
        ASSERT_TRUE(testsupport::wait_until([&] { return refresh_ended(); }, 4 * Long))
            << "the start-up fetch of the status file never ended\n" << tail(0);
        started_with = root.read(local());
        // A fetch the tests wait for brings the file anew.
        root.write(local(), "old\n");
    }
    std::string local() const { return "/var/tmp/ErrorStatus/" + swr_host + "/STATUS.DAT"; }
    std::string started_with; // the status file the start-up brought
    // qx2 logged the end of SWR1's status-file fetch, good or failed.
    bool refresh_ended() const
    {
        std::string text;
        for (int g = 9; g >= 0; g--)
            text += root.read("/var/log2/qx2.log." + std::to_string(g));
        text += root.read("/var/log2/qx2.log");
        return text.find("Status file fetched: SWR1") != std::string::npos ||
               text.find("Can't get status file: SWR1 ") != std::string::npos;
    }
    void report(const std::string &words) { ASSERT_EQ(procsim::report_selfdiag(*sim, words), "ok") << words; }
    // The status-file requests qx2 sent from offset `from` on.
    int fetches(size_t from) const
    {
        const std::string s = sent_from(from), want = swr_host + ":STATUS.DAT,";
        int n = 0;
        for (size_t p = s.find(want); p != std::string::npos; p = s.find(want, p + 1))
            n++;
        return n;
    }
    static int mark_pixels_of(SDL_Surface *s)
    {
        int n = 0;
        for (int y = kY1; y < kY2; y++)
            for (int x = kX1; x < kX2; x++)
                n += menu_kit::surface_rgb(s, x, y) == kMarkColour;
        return n;
    }
    static int mark_pixels(const menu_kit::Shot &s) { return mark_pixels_of(s.get()); }
    static int mark_pixels_of_ref(SDL_Surface *r)
    {
        int n = 0;
        for (int y = 0; y < r->h; y++)
            for (int x = 0; x < r->w; x++)
                n += menu_kit::surface_rgb(r, x, y) == kMarkColour;
        return n;
    }
    // The status file fetched again: the request sent and its file there.
    void wait_fetched(size_t from)
    {
        ASSERT_TRUE(testsupport::wait_until([&] { return fetches(from) >= 1; }, 2 * Long)) << tail(from);
        ASSERT_TRUE(testsupport::wait_until(
            [&] { return root.exists(local()) && root.read(local()).find("Fan-01:ERROR") != std::string::npos; },
            4 * Long))
            << tail(from);
    }
};

TEST_F(SelfDiagMenu, StartUpFetchesTheStatusFileWithoutAMark)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagMenu.StartUpFetchesTheStatusFileWithoutAMark");
    EXPECT_EQ(started_with, "Mainframe:Model:KTR-6444A:\nMainframe:Fan-01:ERROR\n");
    EXPECT_GE(fetches(0), 1) << tail(0);
    // Nothing reported an error: with Error Popup on the title shows no mark.
    ASSERT_TRUE(inject({"Info@Operation Setup Data@Error Status#1"}));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(mark_pixels(s), 0);
}

TEST_F(SelfDiagMenu, ErrorStatusFetchesTheStatusFileOnce)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagMenu.ErrorStatusFetchesTheStatusFileOnce");
    size_t from = sent_size();
    report("swr1 error");
    ASSERT_TRUE(testsupport::wait_until([&] { return fetches(from) >= 1; }, 2 * Long)) << tail(from);
    // tolm waits before it fetches a status file: a second report meanwhile
    // starts nothing.
    report("swr1 error");
    ASSERT_NO_FATAL_FAILURE(wait_fetched(from));
    EXPECT_EQ(root.read("/var/tmp/ErrorStatus/" + swr_host + "/STATUS.DAT"),
              "Mainframe:Model:KTR-6444A:\nMainframe:Fan-01:ERROR\n");
    ASSERT_TRUE(lines_read());
    EXPECT_EQ(fetches(from), 1) << tail(from);
    // A unit the system does not have fetches nothing.
    from = sent_size();
    ASSERT_TRUE(inject({"WARNING@Switcher Error Status#SWR9"}));
    ASSERT_TRUE(lines_read());
    EXPECT_EQ(sent_from(from).find(":STATUS.DAT,"), std::string::npos) << tail(from);
    // The fetch over, the next error status fetches again.
    from = sent_size();
    root.write(local(), "old\n");
    report("swr1 error");
    ASSERT_NO_FATAL_FAILURE(wait_fetched(from));
}

TEST_F(SelfDiagMenu, ErrorMarkWithErrorPopupOnOnly)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("SelfDiagMenu.ErrorMarkWithErrorPopupOnOnly");
    // Error Popup off: the error draws nothing.
    ASSERT_TRUE(inject({"Info@Operation Setup Data@Error Status#0"}));
    size_t from = sent_size();
    report("swr1 error");
    ASSERT_NO_FATAL_FAILURE(wait_fetched(from));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot plain = shot();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(mark_pixels(plain), 0);

    // On: the mark over the title, as the kept picture shows it.
    ASSERT_TRUE(inject({"Info@Operation Setup Data@Error Status#1"}));
    ASSERT_TRUE(lines_read());
    from = sent_size();
    report("swr1 error");
    const std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/base_error_mark.png"});
    if (ref_picture::writing()) {
        menu_kit::Shot m = shot_until([](const menu_kit::Shot &s) { return mark_pixels(s) > 0; });
        ASSERT_NE(m, nullptr);
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, kX2 - kX1, kY2 - kY1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(out, nullptr);
        for (int y = kY1; y < kY2; y++)
            for (int x = kX1; x < kX2; x++) {
                uint32_t c = menu_kit::surface_rgb(m.get(), x, y);
                std::memcpy(static_cast<uint8_t *>(out->pixels) + (y - kY1) * out->pitch + (x - kX1) * 4, &c, 4);
            }
        ref_picture::save(out, ref);
        SDL_FreeSurface(out);
    }
    menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
    ASSERT_NE(r, nullptr) << ref;
    ASSERT_EQ(r->w, kX2 - kX1);
    ASSERT_EQ(r->h, kY2 - kY1);
    ASSERT_GT(mark_pixels_of_ref(r.get()), 0) << "the kept picture holds the mark";
    auto same = [&](const menu_kit::Shot &s) {
        for (int y = kY1; y < kY2; y++)
            for (int x = kX1; x < kX2; x++)
                if (menu_kit::surface_rgb(s.get(), x, y) != menu_kit::surface_rgb(r.get(), x - kX1, y - kY1))
                    return false;
        return true;
    };
    EXPECT_NE(shot_until(same), nullptr) << "the mark never showed as kept\n" << tail(from);
    ASSERT_NO_FATAL_FAILURE(wait_fetched(from));
}

} // namespace
