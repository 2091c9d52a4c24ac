/*
 * Runs an FTP processor's side of a test within one process: a worker thread answers uploads while
 * vsftpd serves the same folder tree. The outer test run starts itself again in a private network
 * namespace, where the loopback gets its address before the server starts. Uploads reach the
 * thread as inotify events on two folders; it copies requested files, appends answers to a result
 * file and records what it handled. Those records and the names to leave unanswered are shared
 * with the test under one mutex.
 */
#include "tests/support/proc_ftp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace proc_ftp {

using namespace testsupport;

bool inside() { return std::getenv("PANEL_TEST_NETNS") != nullptr; }

// A skip or fatal failure here returns from this function only, so the caller must not carry on
// with the inner part of the test. The variable set in the child makes inside() true in the second
// run.
void run_inside(const char *test)
{
    if (std::system("unshare -n true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unshare -n is not permitted here: the road needs a private network namespace";
    char self[4096];
    // readlink adds no terminating zero, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string filter = std::string("--gtest_filter=") + test;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("PANEL_TEST_NETNS", "1", 1);
        execl("/usr/bin/unshare", "unshare", "-n", self, filter.c_str(), static_cast<char *>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers inherited from the parent,
        // and 127 makes the parent's check fail.
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st)) << "inner run ended by a signal";
    EXPECT_EQ(WEXITSTATUS(st), 0) << "inner run of " << test << " failed (see its output above)";
}

// ---- the processor CPU

bool write_whole(const std::string &path, const std::string &bytes, mode_t mode)
{
    // The umask can narrow the mode given to open, and an existing file keeps its old one; the
    // fchmod after writing sets the exact mode in both cases.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    size_t off = 0;
    while (off < bytes.size()) {
        ssize_t w = write(fd, bytes.data() + off, bytes.size() - off);
        if (w <= 0)
            break;
        off += static_cast<size_t>(w);
    }
    fchmod(fd, mode);
    close(fd);
    return off == bytes.size();
}

// A missing or unreadable file gives an empty string, the same as an empty file.
std::string read_whole(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Takes path as absolute and makes each missing level: "/a/b" makes "/a", then "/a/b". Levels that
// exist are passed over; mode goes to the last one only, by chmod so that the umask does not cut
// it.
void mkdir_p(const std::string &path, mode_t mode)
{
    std::string cur;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (part.empty())
            continue;
        cur += "/" + part;
        mkdir(cur.c_str(), 0755);
    }
    chmod(path.c_str(), mode);
}

bool ProcCpu::start(const std::string &ftp_root)
{
    root_ = ftp_root;
    inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotify_ < 0 || pipe2(wake_, O_CLOEXEC) != 0)
        return false;
    // Both folders must exist already. Closing after a write or moving into place marks a complete
    // file, so an upload still in progress is not read.
    if (inotify_add_watch(inotify_, (root_ + "/PROC/CTRL").c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0 ||
        inotify_add_watch(inotify_, (root_ + "/PROC/PUT").c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
        return false;
    // The thread starts last, when root_, the watches and the wake pipe are ready. After an
    // earlier false return no thread runs, and stop() closes whatever was opened.
    thread_ = std::thread([this] { run(); });
    return true;
}

void ProcCpu::stop()
{
    if (thread_.joinable()) {
        char c = 1;
        if (write(wake_[1], &c, 1) != 1) {
            // The thread ends at its next event anyway.
        }
        thread_.join();
    }
    // Closed only after the join, since the thread polls them. Setting them to -1 lets stop() run
    // again, as it does from the destructor.
    for (int *fd : {&inotify_, &wake_[0], &wake_[1]})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

std::vector<std::string> ProcCpu::gets() const
{
    std::lock_guard<std::mutex> g(mu_);
    return gets_;
}

std::vector<std::string> ProcCpu::puts() const
{
    std::lock_guard<std::mutex> g(mu_);
    return puts_;
}

void ProcCpu::run()
{
    // The watches in the order they were added: 1 the control folder, 2 the
    // put folder.
    alignas(inotify_event) char buf[8192];
    for (;;) {
        pollfd p[2] = {{inotify_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Stopping comes before reading events, so uploads still queued at that moment go
        // unanswered.
        if (p[1].revents)
            return;
        ssize_t n = read(inotify_, buf, sizeof buf);
        for (char *at = buf; n > 0 && at < buf + n;) {
            auto *ev = reinterpret_cast<inotify_event *>(at);
            std::string name = ev->len ? ev->name : "";
            if (ev->wd == 1 && name == "COMMAND")
                command();
            else if (ev->wd == 2 && !name.empty() && name[0] != '.')
                put(name);
            // Events vary in size: len counts the name with its padding, so the next event begins
            // right after it.
            at += sizeof(inotify_event) + ev->len;
        }
    }
}

// Only the worker thread gets here, so reading, appending and replacing need no lock. The rename
// swaps the file in one step; its own events in the control folder are ignored because the name is
// not COMMAND.
void ProcCpu::result(const std::string &line)
{
    std::string path = root_ + "/PROC/CTRL/RESULT";
    std::string old = read_whole(path);
    write_whole(path + ".new", old + line + "\r\n", 0666);
    rename((path + ".new").c_str(), path.c_str());
}

// The result lines of one command file are written together, once every
// file of the command is in place: a reader never sees half a result.
void ProcCpu::command()
{
    std::string text = read_whole(root_ + "/PROC/CTRL/COMMAND");
    std::stringstream ss(text);
    std::string line, answer;
    // Puts the line break between answers only; result() adds the last one.
    auto answer_line = [&answer](const std::string &l) { answer += (answer.empty() ? "" : "\r\n") + l; };
    while (std::getline(ss, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("GET ", 0) != 0)
            continue;
        std::string path = line.substr(4);
        while (!path.empty() && path.back() == ' ')
            path.pop_back();
        // The answer keeps the path as asked, while the file lookup drops leading slashes: "GET
        // /D/A.TXT" reads FILES/D/A.TXT, writes PROC/GET/D/A.TXT and answers "/D/A.TXT:OK:GET".
        std::string rel = path;
        while (!rel.empty() && rel[0] == '/')
            rel.erase(0, 1);
        std::string src = root_ + "/FILES/" + rel, dst = root_ + "/PROC/GET/" + rel;
        struct stat st {};
        if (stat(src.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            mkdir_p(dst.substr(0, dst.rfind('/')), 0777);
            write_whole(dst, read_whole(src), 0666);
            answer_line(path + ":OK:GET");
        } else {
            answer_line(path + ":NG:NO FILE");
        }
        // Refused paths are recorded too, and before the result file is written: a path seen in
        // gets() does not mean its answer is there yet.
        std::lock_guard<std::mutex> g(mu_);
        gets_.push_back(path);
    }
    if (!answer.empty())
        result(answer);
}

void ProcCpu::put(const std::string &name)
{
    bool silent;
    {
        std::lock_guard<std::mutex> g(mu_);
        silent = std::find(silent_.begin(), silent_.end(), name) != silent_.end();
    }
    if (!silent)
        result("/PROC/PUT/" + name + ":OK:PUT");
    // Recorded after the answer, so a name seen in puts() has already been through result() unless
    // it is silent.
    std::lock_guard<std::mutex> g(mu_);
    puts_.push_back(name);
}

// Must be called before the upload, because put() looks the name up when the file arrives.
void ProcCpu::silent_put(const std::string &name)
{
    std::lock_guard<std::mutex> g(mu_);
    silent_.push_back(name);
}


void loopback_with(const std::string &addr)
{
    // Keeps the commands below from changing the machine's own loopback when called outside the
    // namespace.
    ASSERT_TRUE(inside());
    ASSERT_EQ(std::system("ip link set lo up"), 0);
    ASSERT_EQ(std::system(("ip addr add " + addr + "/32 dev lo").c_str()), 0);
}

void Server::start(const TempRoot &root, const std::string &addr, int off, const std::string &folder)
{
    signal(SIGPIPE, SIG_IGN);
    root.mkdirs("/var/log2");
    root.mkdirs("/usr/local/etc");
    tree = root.at("/" + folder);
    // The first server's files keep their plain names; another one's carry
    // its folder's name.
    const std::string mark = folder == "ftp" ? "" : "." + folder;
    // The tree's top stays unwritable for others because vsftpd refuses an anonymous root that the
    // user can write to; the folders below it are opened to all.
    mkdir_p(tree, 0755);
    for (const char *d : {"/PROC", "/PROC/CTRL", "/PROC/PUT", "/PROC/GET", "/FILES"})
        mkdir_p(tree + d, 0777);
    write_whole(tree + "/PROC/FTP.CNF", "COMMAND:/PROC/CTRL/COMMAND\r\nRESULT:/PROC/CTRL/RESULT\r\n"
                                        "STATUS:/PROC/CTRL/STATUS\r\nPUT_DIR:/PROC/PUT\r\nGET_DIR:/PROC/GET\r\n");
    write_whole(tree + "/PROC/CTRL/STATUS", "FREE_SPACE:100000000\r\n", 0666);
    // Watching starts before vsftpd does, so the first upload is already seen.
    ASSERT_TRUE(cpu.start(tree));
    // Each server has 51 passive ports, and the shift of 60 keeps two with the same off apart:
    // with off 100, "ftp" gets 30100 to 30150 and "ftp2" 30160 to 30210.
    int pasv = 30000 + (off % 20000) + (mark.empty() ? 0 : 60);
    const std::string conf_path = "/usr/local/etc/vsftpd" + mark + ".conf";
    std::string conf = "listen=YES\nbackground=NO\nlisten_ipv6=NO\nlisten_address=" + addr +
                       "\nlisten_port=" + std::to_string(21 + off) +
                       "\nanonymous_enable=YES\nno_anon_password=YES\nlocal_enable=NO\nanon_root=" + tree +
                       "\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                       "anon_other_write_enable=YES\nanon_umask=000\nseccomp_sandbox=NO\npasv_enable=YES\n"
                       "pasv_min_port=" + std::to_string(pasv) + "\npasv_max_port=" + std::to_string(pasv + 50) +
                       "\nport_enable=YES\nconnect_from_port_20=NO\nxferlog_enable=YES\ndual_log_enable=YES\n"
                       "log_ftp_protocol=YES\nvsftpd_log_file=" + root.at("/var/log2/vsftpd" + mark + ".log") +
                       "\nxferlog_file=" + root.at("/var/log2/xferlog" + mark) +
                       "\nsecure_chroot_dir=/var/run/vsftpd/empty\nuse_localtime=NO\n";
    root.write(conf_path, conf);
    ASSERT_TRUE(vsftpd.start({"/usr/sbin/vsftpd", root.at(conf_path)}, {},
                             root.at("/var/log2/vsftpd" + mark + ".out")));
    // A started process may not be listening yet, so connections are tried, each on a new socket,
    // until one is accepted or the time runs out.
    ASSERT_TRUE(wait_until(
        [&] {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_port = htons(static_cast<uint16_t>(21 + off));
            inet_pton(AF_INET, addr.c_str(), &sa.sin_addr);
            bool ok = connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
            close(fd);
            return ok;
        },
        kWaitMs))
        << "vsftpd does not take connections\n" << root.read("/var/log2/vsftpd" + mark + ".out");
}


void Server::stop()
{
    vsftpd.stop();
    cpu.stop();
}

} // namespace proc_ftp
