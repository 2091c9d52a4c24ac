#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <arpa/inet.h>
#include <zlib.h>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fmem_netns_stack {

using namespace testsupport;

using proc_ftp::read_whole;

// ---- files of our own making

namespace {

// Block digits of 3 x 5 cells.
const char *const kDigits[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
};

void fill(SDL_Surface *s, int x, int y, int w, int h, uint32_t rgb)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

} // namespace

std::string thumbnail_file(int n)
{
    const int W = 112, H = 64;
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    if (!s)
        return "";
    // A colour of the number, a stripe pattern and a white frame.
    uint32_t base = ((n * 53) % 200 + 40) << 16 | ((n * 97) % 200 + 40) << 8 | ((n * 31) % 200 + 40);
    fill(s, 0, 0, W, H, base);
    for (int x = 0; x < W; x += 16)
        fill(s, x, 0, 8, H, base ^ 0x202020);
    fill(s, 0, 0, W, 2, 0xFFFFFF);
    fill(s, 0, H - 2, W, 2, 0xFFFFFF);
    fill(s, 0, 0, 2, H, 0xFFFFFF);
    fill(s, W - 2, 0, 2, H, 0xFFFFFF);
    // The number in black block digits of 6-pixel cells.
    std::string text = std::to_string(n);
    int x0 = (W - static_cast<int>(text.size()) * 24 + 6) / 2;
    for (size_t d = 0; d < text.size(); d++)
        for (int cy = 0; cy < 5; cy++)
            for (int cx = 0; cx < 3; cx++)
                if (kDigits[text[d] - '0'][cy * 3 + cx] == '1')
                    fill(s, x0 + static_cast<int>(d) * 24 + cx * 6, 17 + cy * 6, 6, 6, 0x000000);
    std::string tmpl = (std::filesystem::temp_directory_path() / "fmem_thumb.XXXXXX").string();
    char *path = tmpl.data();
    int fd = mkstemp(path);
    std::string bmp;
    if (fd >= 0) {
        close(fd);
        if (SDL_SaveBMP(s, path) == 0)
            bmp = read_whole(path);
        unlink(path);
    }
    SDL_FreeSurface(s);
    if (bmp.empty())
        return "";
    std::string header(64, '\0');
    std::snprintf(header.data(), 64, "THUMBNAIL OF REGISTER %d", n);
    header[63] = '\0';
    return header + bmp;
}

namespace {

void put_be32(std::string &s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

} // namespace

// The compressed form of a still as the switcher keeps it: the header with
// the body's length and mark of the compressed form, then the body
// compressed.
std::string compressed_still(const std::string &sfm)
{
    uLongf zlen = compressBound(static_cast<uLong>(sfm.size() - 48));
    std::string z(zlen, '\0');
    compress2(reinterpret_cast<Bytef *>(z.data()), &zlen, reinterpret_cast<const Bytef *>(sfm.data() + 48),
              static_cast<uLong>(sfm.size() - 48), 6);
    z.resize(zlen);
    std::string out = sfm.substr(0, 48) + z;
    for (int k = 0; k < 4; k++)
        out[static_cast<size_t>(40 + k)] = static_cast<char>((zlen >> (8 * (3 - k))) & 0xFF);
    out[44] = '2';
    out.resize((out.size() + 3) & ~static_cast<size_t>(3), '\0');
    return out;
}

std::string still_file(const std::string &file_name, const std::string &still_name, uint32_t seed)
{
    // The 480i geometry: planes of 471360 bytes, body 16 + both planes.
    const uint32_t plane = 471360, body = 16 + 2 * plane;
    std::string s(48 + body, '\0');
    std::memcpy(s.data(), "KTR 0001", 8);
    std::string tail = file_name.size() >= 12 ? file_name.substr(file_name.size() - 12) : file_name;
    std::memcpy(s.data() + 8, tail.data(), tail.size());
    std::memcpy(s.data() + 20, still_name.data(), std::min<size_t>(still_name.size(), 8));
    const unsigned char tag[4] = {0x01, 0x04, 0x28, 0x01};
    std::memcpy(s.data() + 28, tag, 4);
    std::memcpy(s.data() + 32, "KTR", 4);
    put_be32(s, 40, body);
    s[44] = '$';
    s[50] = 0;
    s[51] = 16;
    put_be32(s, 52, plane);
    put_be32(s, 56, plane);
    s[60] = 1;
    s[61] = 'M';
    // The planes: bands of the seed's values with a little noise.
    uint32_t v = seed | 1;
    for (size_t i = 64; i < s.size(); i++) {
        v = v * 1103515245u + 12345u;
        s[i] = static_cast<char>(((i / 960) * (seed + 7) + ((v >> 28) & 1)) & 0xFF);
    }
    // XOR of the big-endian words from byte 48 on.
    uint32_t sum = 0;
    for (size_t i = 48; i + 4 <= s.size(); i += 4)
        sum ^= static_cast<uint32_t>(static_cast<uint8_t>(s[i])) << 24 |
               static_cast<uint32_t>(static_cast<uint8_t>(s[i + 1])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(s[i + 2])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(s[i + 3]));
    put_be32(s, 36, sum);
    return s;
}

// ---- the stack

Road::Road() : RealStack("LogInitLevel=2\nInitialRead=0\n")
{
    procsim::Options o;
    char host[16], addr[24];
    std::snprintf(host, sizeof host, "SWR%03dD001", o.panel_address[1] & 0x7F);
    std::snprintf(addr, sizeof addr, "10.%d.2.1", (o.panel_address[1] & 0x7F) | 0x80);
    swr_host = host;
    swr_addr = addr;
    std::snprintf(host, sizeof host, "SWR%03dD002", o.panel_address[1] & 0x7F);
    std::snprintf(addr, sizeof addr, "10.%d.2.2", (o.panel_address[1] & 0x7F) | 0x80);
    swr2_host = host;
    swr2_addr = addr;
}

void Road::SetUp()
{
    if (!inside())
        return;
    signal(SIGPIPE, SIG_IGN);
    ASSERT_NO_FATAL_FAILURE(proc_ftp::loopback_with(swr_addr));
    if (both_switchers) {
        ASSERT_NO_FATAL_FAILURE(proc_ftp::loopback_with(swr2_addr));
    }
    // tolm, started by Varnix from the root, its settings and the tools it
    // runs; the converters of register files.
    ASSERT_TRUE(root.wrap_tool("/usr/local/sbin/tolm", bin_path("tolm")));
    root.write("/usr/local/lib/tolm/tolm.ini", "TLM_FTP_User=anonymous\nTLM_FTP_Password=road@panel\n");
    for (const char *tool : {"/bin/cp", "/bin/mv", "/bin/sync", "/bin/df"})
        ASSERT_TRUE(root.wrap_tool(tool)) << tool;
    root.stand_in_tool("/bin/ping", 0);
    // dg_setup: copies its source to its work file. tolm hands both below
    // the root already; a board path is taken below it all the same.
    root.write("/usr/local/sbin/dg_setup",
               "#!/bin/sh\necho \"$@\" >> \"$PANEL_ROOT/var/tmp/dg_setup.calls\"\n"
               "src=\"$2\"; dst=\"$3\"\n"
               "case \"$src\" in \"$PANEL_ROOT\"/*) ;; *) src=\"$PANEL_ROOT$src\" ;; esac\n"
               "case \"$dst\" in \"$PANEL_ROOT\"/*) ;; *) dst=\"$PANEL_ROOT$dst\" ;; esac\n"
               "/bin/mkdir -p \"$(/usr/bin/dirname \"$dst\")\" || exit 1\n"
               "exec /bin/cp \"$src\" \"$dst\"\n");
    chmod(root.at("/usr/local/sbin/dg_setup").c_str(), 0755);
    root.write("/usr/local/sbin/dg_initstat",
               "#!/bin/sh\necho \"$@\" >> \"$PANEL_ROOT/var/tmp/dg_initstat.calls\"\nexit 1\n");
    chmod(root.at("/usr/local/sbin/dg_initstat").c_str(), 0755);

    RealStack::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // One switcher in single operation: messages for the switcher go to
    // host 1 alone; both switchers operated together otherwise.
    ASSERT_TRUE(sim->set_opmode(both_switchers ? 2 : 0));
    // tolm makes and removes its work files with the real tools (qx2's
    // stand-ins came with its root).
    for (const char *tool : {"/bin/mkdir", "/bin/rm"})
        ASSERT_TRUE(root.wrap_tool(tool)) << tool;
    root.write("/qx2.ini", "I/FAddress=127.0.0.1\nLogFileName=/var/log2/qx2.log\n");

    // The switcher's FTP tree: the root of the tree is not the anonymous
    // user's to write, its PROC folders are.
    ASSERT_NO_FATAL_FAILURE(server.start(root, swr_addr, off));
    if (both_switchers) {
        ASSERT_NO_FATAL_FAILURE(server2.start(root, swr2_addr, off, "ftp2"));
    }
}

void Road::TearDown()
{
    if (!inside())
        return;
    RealStack::TearDown();
    server.stop();
    server2.stop();
}

void Road::start_menu()
{
    ASSERT_TRUE(run_qx2(bin_path("qx2"), {{"QX2LOGLEVEL", "1"}}));
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) >= 1; }, 2 * Long)) << "qx2 did not connect\n" << tail(0);
    // The start-up ends by building the initial page again.
    ASSERT_TRUE(sent_line(xmenu_stack::kLastStartupLine, StartLong, 0)) << tail(0);
    size_t third = line_at(xmenu_stack::kLastStartupLine, 0);
    ASSERT_TRUE(sent_line(xmenu_stack::kPageBuiltLine, StartLong, third)) << tail(third);
    menu_started = sent_size();
}

bool Road::inject(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &l : lines)
        all += l + "\r\n";
    return relay.send_to_client(0, all);
}

void Road::configure_menu(bool newer_frame_memory)
{
    // The switcher configuration with two more lines after its fourth.
    const std::vector<std::string> config = pages_kit::switcher_config(swr_host, swr_addr);
    std::vector<std::string> lines(config.begin(), config.begin() + 4);
    lines.emplace_back("Engineering Setup@System@System Config@Switcher Assign#1,0,0");
    lines.emplace_back("Engineering Setup@System@System Config@System Operation Mode@PNL1#Single");
    lines.insert(lines.end(), config.begin() + 4, config.end());
    // The menu learns that the switcher has the newer frame memory from the
    // daemon's answer to its subscription to switcher 1's function list (the
    // simulator's list), and subscribes to the frame memory's status then;
    // the configuration goes after that answer, so that its lines are the
    // ones in force.
    const std::string function_list = "\nEngineering Setup@System@Install@License@Function List@SWR1#";
    ASSERT_TRUE(wait_until([&] { return ("\n" + answers()).find(function_list) != std::string::npos; }, StartLong))
        << "the daemon gave no function list of switcher 1\n" << tail(0);
    ASSERT_TRUE(inject(lines));
    // The new frame memory's subscriptions, before or after the configuration.
    ASSERT_TRUE(sent_line("add 16@Frame Mem@Status@Max Register", Long, 0)) << tail(0);
    if (newer_frame_memory) {
        ASSERT_TRUE(sent_line("add 16@Frame Mem@Status@Folder Name Sense", Long, 0)) << tail(0);
    }
}

std::string Road::sent_from(size_t from) const
{
    std::string s = sent();
    return from < s.size() ? s.substr(from) : "";
}

std::vector<int> Road::thumb_getting() const
{
    std::vector<int> out;
    std::vector<std::string> files;
    for (int g = 9; g >= 0; g--)
        files.push_back(root.at("/var/log2/qx2.log." + std::to_string(g)));
    files.push_back(root.at("/var/log2/qx2.log"));
    const std::string key = "++ThumbGetting = ";
    for (const std::string &f : files) {
        std::string text = read_whole(f);
        for (size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + 1))
            out.push_back(std::atoi(text.c_str() + p + key.size()));
    }
    return out;
}

void Road::teach_registers(int bank, const std::vector<pages_kit::Reg> &regs)
{
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x01, 0x84},
                                {static_cast<uint8_t>(bank >> 8), static_cast<uint8_t>(bank & 0xFF)}));
    // The switcher names its default folder (id 0); the other eleven stay
    // unnamed.
    const std::string folder = "Default.";
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x91, 0x00}, procsim::Bytes(folder.begin(), folder.end())));
    for (const pages_kit::Reg &r : regs) {
        procsim::Bytes value(10, 0);
        value[0] = 0x01;
        for (size_t i = 0; i < r.name.size() && i < 9; i++)
            value[1 + i] = static_cast<uint8_t>(r.name[i]);
        ASSERT_TRUE(sim->swr_report(1,
                                    {0x14, 0x00, 0x81, static_cast<uint8_t>(r.number >> 8),
                                     static_cast<uint8_t>(r.number & 0xFF)},
                                    value));
    }
}

bool Road::report_stored(const std::vector<int> &numbers)
{
    // The switcher sends the 16 bytes of the block last first: byte 0 of
    // the value holds registers 1-8.
    procsim::Bytes value(16, 0);
    for (int n : numbers)
        if (n >= 1 && n <= 128)
            value[static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1u << ((n - 1) % 8));
    return sim->swr_report(1, {0x14, 0x00, 0x80, 0x00}, value);
}

void MenuInProcess::SetUp()
{
    Road::SetUp();
    if (!inside() || IsSkipped() || HasFatalFailure())
        return;
    // tolm has taken its channels from Varnix.
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return root.read("/var/tmp/varnix.out").find("Write FD2 = ") != std::string::npos; }, Long))
        << root.read("/var/tmp/varnix.out");
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    screen = std::make_unique<menu_kit::Screen>();
    ASSERT_TRUE(menu_kit::link_graphics());
    menu_kit::load_graphics();
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
    ktr_strncpy(GL_ServerAddress, "127.0.0.1", sizeof GL_ServerAddress);
    ASSERT_EQ(Net_Init(), 0);
    for (const std::string &l : pages_kit::switcher_config(swr_host, swr_addr))
        menu_kit::notify(l);
    if (both_switchers) {
        // The second switcher in the device table and its function list,
        // the panel assigned both and operating them together.
        const std::string list = "Engineering Setup@System@Network Config@List#";
        for (const std::string &l : {list + swr2_host + ",SWR2,0.0.0.0," + swr2_addr + ",0.0.0.0",
                                     std::string("Engineering Setup@System@System Config@Panel Assign#1,1,2,0,0,0"),
                                     std::string("Engineering Setup@System@System Config@System Operation Mode@PNL1#"
                                                 "Dual Simul"),
                                     std::string("Engineering Setup@System@Install@License@Function List@SWR2#0001") +
                                         std::string(60, '0')})
            menu_kit::notify(l);
        ASSERT_EQ(SYS_MySwrMax, 2);
        ASSERT_STREQ(DEV_MySwr[1]->hostname, swr2_host.c_str());
    }
    ASSERT_EQ(SYS_FmemV6, 1);
    ASSERT_GT(SYS_MySwrMax, 0);
}

void MenuInProcess::TearDown()
{
    if (inside()) {
        Pane_Reset();
        Window_Reset();
        Objects_Reset();
        menu_kit::reset_runtime();
        GFX_Reset();
        screen.reset();
        unsetenv("PANEL_PORT_OFFSET");
        unsetenv("PANEL_ROOT");
    }
    Road::TearDown();
}

} // namespace fmem_netns_stack
