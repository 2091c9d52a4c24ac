// Linked into every fuzz target: before any other static initialiser runs,
// the process becomes test equipment with an empty temporary root of its
// own as PANEL_ROOT (see fuzz_guard.h). Whatever an input makes a program
// do, its board paths resolve below that root, where nothing exists that
// the target did not put there: every outside tool fails to start at once
// (no stand-in slows the run) and nothing on this machine is run or
// changed; a tool that would start outside a temporary root stops the
// target loudly.
#include "tests/fuzz/fuzz_guard.h"

#include "common/board_tool.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Plain data where the guard's constructor fills it in: it runs before the
// other static initialisers.
char g_name[NAME_MAX + 1];
char g_root[PATH_MAX];
char g_memory[PATH_MAX];
pid_t g_owner = 0;
int g_output = 1;

// Only the process that made them removes the folders: a child that leaves
// through exit() must not take them away.
void remove_folders()
{
    if (getpid() != g_owner)
        return;
    std::error_code ec;
    if (g_memory[0] != '\0')
        fs::remove_all(g_memory, ec);
    if (g_root[0] != '\0')
        fs::remove_all(g_root, ec);
}

[[noreturn]] void fail(const char *what, const char *path)
{
    std::fprintf(stderr, "fuzz guard: %s %s: %s\n", what, path, std::strerror(errno));
    std::abort();
}

// A fresh folder <base>/fuzz-<target>-XXXXXX into out (PATH_MAX).
void make_folder(const char *base, char *out)
{
    if (std::snprintf(out, PATH_MAX, "%s/fuzz-%s-XXXXXX", base, g_name) >= PATH_MAX) {
        errno = ENAMETOOLONG;
        fail("no temporary folder below", base);
    }
    if (mkdtemp(out) == nullptr)
        fail("no temporary folder below", base);
}

bool showing_program_output() { return std::getenv("FUZZ_PROGRAM_OUTPUT") != nullptr; }

struct FuzzGuard {
    FuzzGuard()
    {
        char exe[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        exe[n > 0 ? n : 0] = '\0';
        const char *base = std::strrchr(exe, '/');
        base = base ? base + 1 : exe;
        if (std::strncmp(base, "fuzz_", 5) == 0)
            base += 5;
        std::snprintf(g_name, sizeof g_name, "%.200s", *base ? base : "target");

        const char *tmp = std::getenv("TMPDIR");
        make_folder(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", g_root);
        g_owner = getpid();
        std::atexit(remove_folders);
        setenv("PANEL_ROOT", g_root, 1);
        panel_mark_test_equipment(g_root);

        g_output = dup(STDOUT_FILENO);
        if (g_output < 0)
            g_output = STDOUT_FILENO;
        if (!showing_program_output() && std::freopen("/dev/null", "w", stdout) == nullptr)
            std::abort();
    }
};
__attribute__((init_priority(101))) FuzzGuard fuzz_guard;

} // namespace

namespace fuzzguard {

const char *target_name() { return g_name; }

const std::string &root()
{
    static const std::string r = g_root;
    return r;
}

const std::string &root_with(std::initializer_list<const char *> dirs)
{
    std::error_code ec;
    for (const char *d : dirs)
        fs::create_directories(root() + d, ec);
    return root();
}

std::string memory_folder(const char *board_dir)
{
    const std::string seen = root() + board_dir;
    std::error_code ec;
    fs::create_directories(fs::path(seen).parent_path(), ec);
    fs::remove_all(seen, ec);
    const char *base = std::getenv("FUZZ_MEMORY_DIR");
    if (base == nullptr || *base == '\0')
        base = "/dev/shm";
    if (g_memory[0] == '\0' && access(base, W_OK) == 0)
        make_folder(base, g_memory);
    if (g_memory[0] == '\0') {
        fs::create_directory(seen, ec);
        return seen;
    }
    // One memory folder serves every data folder of the target.
    std::string mem = std::string(g_memory) + board_dir;
    fs::create_directories(mem, ec);
    fs::create_directory_symlink(mem, seen, ec);
    if (ec)
        fail("no link to its memory folder at", seen.c_str());
    return seen;
}

int output_fd() { return g_output; }

} // namespace fuzzguard

// libFuzzer calls this once before the first input (and the replay driver
// at its start): the fuzzer keeps the stream stderr it took at its own
// start-up, after this guard's, so only now can the program's stream be
// sent to /dev/null without hiding the fuzzer's lines.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!showing_program_output()) {
        std::fflush(stderr);
        if (FILE *null = std::fopen("/dev/null", "w"))
            stderr = null;
    }
    return 0;
}
