#pragma once
// A write that fails part way, for root as for anyone: while this object lives, files of this
// process may not grow beyond `octets`, and a write past it fails with EFBIG instead of ending
// the process. POSIX's: a test that needs it says so first (EXIGER_LIMITE_TAILLE,
// banc_systeme.h), and elsewhere it limits nothing.

#include <csignal>
#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace brivanto::banc {

#if defined(_WIN32)
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(unsigned long long) {}
};
#else

class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichiers() {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};
#endif

} // namespace brivanto::banc
