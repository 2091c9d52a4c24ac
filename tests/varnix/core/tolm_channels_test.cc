// The receive pass over tolm's three channels: a channel whose peer has
// closed is closed on this side, taken out of the descriptor set, logged
// and forgotten; the channels are read notify channel first, then the UI
// pipe, then the command channel.
#include "common/socklib.h"
#include "tests/varnix/support/codec_kit.h"
#include "varnix/core/tolmbridge.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tolm_channels_test {

const std::string kClosed = "recv_command: ERR_CONN_CLOSED occured on ommonArea->getproc.fd[1] == [";

class TolmChannels : public codec_kit::LogFixture {
protected:
    void SetUp() override
    {
        codec_kit::LogFixture::SetUp();
        area = std::make_unique<CommonArea_t>();
        memset(area.get(), 0, sizeof(CommonArea_t));
        area->semid = -1; // no semaphore: the lock and unlock do nothing
        CommonArea = area.get();
        FD_ZERO(&s.allset);
    }
    void TearDown() override
    {
        CommonArea = nullptr;
        for (int fd : peers)
            if (fd > 0)
                close(fd);
        codec_kit::LogFixture::TearDown();
    }
    // A channel of ours: our end (added to the descriptor set), the peer's
    // end kept in peers.
    int channel(bool socket_pair)
    {
        int sv[2];
        if (socket_pair)
            EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
        else
            EXPECT_EQ(pipe(sv), 0); // sv[0] reads what sv[1] writes
        fd_set_max_set(FD_SET_ADD, sv[0], &s.maxfd, &s.allset);
        peers.push_back(sv[1]);
        return sv[0];
    }
    // The descriptors of the close lines logged so far, in order.
    std::vector<int> closed_lines()
    {
        std::vector<int> out;
        const std::string text = root.read("/var/log2/test.log");
        for (size_t at = text.find(kClosed); at != std::string::npos; at = text.find(kClosed, at + 1))
            out.push_back(std::stoi(text.substr(at + kClosed.size())));
        return out;
    }

    std::unique_ptr<CommonArea_t> area;
    SOCK_SET s{};
    std::vector<int> peers;
};

TEST_F(TolmChannels, EachClosedChannelIsLoggedAndForgottenInReadingOrder)
{
    struct Row {
        const char *what;
        bool notify, ui, command; // the channels whose peer closes
    } rows[] = {
        {"notify channel", true, false, false},
        {"UI pipe", false, true, false},
        {"command channel", false, false, true},
        {"all three", true, true, true},
    };
    for (const Row &r : rows) {
        TearDown();
        SetUp();
        clear();
        peers.clear();
        const int nfd = channel(true), ufd = channel(false), cfd = channel(true);
        area->getproc.fd[1] = nfd;
        area->putproc.fd[1] = cfd;
        s.tlm_ui.fd[0] = ufd;
        fd_set ready;
        FD_ZERO(&ready);
        std::vector<int> want;
        // peers holds the notify, UI and command peers in that order.
        const bool closes[] = {r.notify, r.ui, r.command};
        const int ours[] = {nfd, ufd, cfd};
        for (int k = 0; k < 3; k++) {
            if (!closes[k])
                continue;
            close(peers[static_cast<size_t>(k)]);
            peers[static_cast<size_t>(k)] = -1;
            FD_SET(ours[k], &ready);
            want.push_back(ours[k]);
        }
        EXPECT_EQ(tolm_recv_channels(&s, &ready), 0) << r.what;
        EXPECT_EQ(closed_lines(), want) << r.what;
        EXPECT_EQ(area->getproc.fd[1], r.notify ? 0 : nfd) << r.what;
        EXPECT_EQ(s.tlm_ui.fd[0], r.ui ? 0 : ufd) << r.what;
        EXPECT_EQ(area->putproc.fd[1], r.command ? 0 : cfd) << r.what;
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(FD_ISSET(ours[k], &s.allset) != 0, !closes[k]) << r.what << " " << k;
        for (int k = 0; k < 3; k++)
            if (!closes[k])
                close(ours[k]);
    }
}

} // namespace tolm_channels_test
