#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int status = -1;
    std::string out;
};

// Runs halyardctl with the arguments as given (no shell in between).
Outcome halyardctl(std::vector<std::string> args)
{
    Outcome run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return run;
    }
    args.insert(args.begin(), HALYARDCTL_PATH);
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    return run;
}

TEST(HalyardctlMd5, PrintsTheDigestOfItsArgument)
{
    const struct
    {
        std::string text;
        std::string line;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e\n"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72\n"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0\n"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = halyardctl({"md5", c.text});
        EXPECT_EQ(run.status, 0) << c.text;
        EXPECT_EQ(run.out, c.line) << c.text;
    }
}

TEST(HalyardctlMd5, WantsExactlyOneText)
{
    EXPECT_EQ(halyardctl({"md5"}).status, 64);
    EXPECT_EQ(halyardctl({"md5", "a", "b"}).status, 64);
    EXPECT_EQ(halyardctl({"md5", "a", "b"}).out, "");
}

} // namespace
