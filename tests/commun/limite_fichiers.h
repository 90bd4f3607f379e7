#pragma once
// A write that fails part way, for root as for anyone: while this object lives, files of this
// process may not grow beyond `octets`, and a write past it fails with EFBIG instead of ending
// the process.

#include <csignal>
#include <sys/resource.h>

namespace brivanto::banc {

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

} // namespace brivanto::banc
