// Preloaded into a program (LD_PRELOAD), stops it at the fsync of a save's new file, as a crash
// or a stop there would: BRIVANTO_ARRET=tuer kills it (SIGKILL), BRIVANTO_ARRET=suspendre stops
// it (SIGSTOP), and once continued the save goes on.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fsync(int fd) {
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    char chemin[4096];
    const ssize_t n = ::readlink(lien, chemin, sizeof chemin - 1);
    const char* arret = std::getenv("BRIVANTO_ARRET");
    if (n > 0 && arret != nullptr) {
        chemin[n] = '\0';
        if (std::strstr(chemin, "/.brivanto-") != nullptr) {
            if (std::strcmp(arret, "tuer") == 0)
                std::raise(SIGKILL);
            if (std::strcmp(arret, "suspendre") == 0)
                std::raise(SIGSTOP);
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
