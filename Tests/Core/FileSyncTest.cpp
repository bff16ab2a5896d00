#include "KWindowTestEnv.h"

#include "FFileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the body with the system's queue allowed and refused, so that the sync made by the queue
// and the one Wait makes itself answer alike.
class FileSyncTest : public KWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        FFileSync::SetQueueAllowed(GetParam());
    }
    void TearDown() override {
        FFileSync::SetQueueAllowed(1);
        KWindowTest::TearDown();
    }
    int OpenWritten(const std::string& name) {
        const std::string path = GameDir() + "/" + name;
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            EXPECT_EQ(write(fd, "bytes", 5), 5);
        }
        return fd;
    }
};

TEST_P(FileSyncTest, AStartedSyncAnswersAsFsync) {
    if (GetParam() && !FFileSync::QueueAvailable()) GTEST_SKIP() << "this system refuses the queue of file operations";
    // A file: synced.
    const int fd = OpenWritten("a.bin");
    ASSERT_GE(fd, 0);
    {
        FFileSync sync;
        EXPECT_FALSE(sync.IsStarted());
        sync.Start(fd);
        EXPECT_TRUE(sync.IsStarted());
        EXPECT_EQ(sync.Wait(), 0);
        EXPECT_EQ(sync.Wait(), 0);
    }
    close(fd);
    // A pipe cannot be synced: the error that fsync gives.
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    ASSERT_NE(fsync(pipe_fds[0]), 0);
    const int expected = errno;
    {
        FFileSync sync;
        sync.Start(pipe_fds[0]);
        EXPECT_EQ(sync.Wait(), expected);
        EXPECT_EQ(sync.Wait(), expected);
    }
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    // A sync never started answers 0 and starts nothing.
    FFileSync idle;
    EXPECT_EQ(idle.Wait(), 0);
    EXPECT_FALSE(idle.IsStarted());
}

TEST_P(FileSyncTest, MoreSyncsThanTheQueueHoldsEachGetTheirOwnResult) {
    // Files and pipes in turn: a file syncs, a pipe gives the error fsync gives it.
    int probe[2];
    ASSERT_EQ(pipe(probe), 0);
    ASSERT_NE(fsync(probe[0]), 0);
    const int pipeError = errno;
    close(probe[0]);
    close(probe[1]);
    std::vector<int> fds, expected, closeToo;
    std::vector<std::unique_ptr<FFileSync>> syncs;
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 0) {
            fds.push_back(OpenWritten("f" + std::to_string(i) + ".bin"));
            expected.push_back(0);
        } else {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            fds.push_back(ends[0]);
            closeToo.push_back(ends[1]);
            expected.push_back(pipeError);
        }
        ASSERT_GE(fds.back(), 0);
        syncs.push_back(std::make_unique<FFileSync>());
        syncs.back()->Start(fds.back());
    }
    // Answered in another order than started.
    for (int i = 19; i >= 0; --i) EXPECT_EQ(syncs[i]->Wait(), expected[i]) << i;
    // The places are free again.
    FFileSync again;
    again.Start(fds[0]);
    EXPECT_EQ(again.Wait(), 0);
    for (int fd : fds) close(fd);
    for (int fd : closeToo) close(fd);
}

INSTANTIATE_TEST_SUITE_P(QueueAndOwnSync, FileSyncTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Queue" : "OwnSync"; });
}  // namespace
