/*
 * Forks children whose output is thrown away and which get SIGTERM when the forking process dies,
 * and ends them with SIGTERM, reaping them.
 */
#include "platform/ui/testing/QuietChild.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t QuietChild::Fork()
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, and then no signal would ever come.
        if (getppid() != parent) {
            _exit(0);
        }
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
    }
    return child;
}

int QuietChild::End(pid_t child)
{
    if (child <= 0) {
        return -1;
    }
    kill(child, SIGTERM);
    int status = 0;
    // A child ended by the signal itself, rather than by exiting, also gives -1.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
