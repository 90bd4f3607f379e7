#include "platform/ArretParSignal.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace brivanto {

namespace {

constexpr int Signaux[] = {SIGTERM, SIGINT, SIGHUP};

// What the handler may reach: a signal handler has no other way in than a global.
volatile sig_atomic_t ecritureTube = -1;
volatile sig_atomic_t signalArrive = 0;
std::array<struct sigaction, std::size(Signaux)> anciens{};

void surSignal(int signal) {
    const int erreur = errno;
    signalArrive = 1;
    const unsigned char octet = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on: this one may be lost.
    [[maybe_unused]] const ssize_t ecrit = ::write(ecritureTube, &octet, 1);
    errno = erreur;
}

} // namespace

ArretParSignal::ArretParSignal(QObject* parent) : QObject(parent) {
    if (ecritureTube >= 0)
        throw std::logic_error("un seul ArretParSignal à la fois");
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("tube des signaux impossible à créer");
    ecritureTube = tube_[1];
    notificateur_ = std::make_unique<QSocketNotifier>(tube_[0], QSocketNotifier::Read);
    connect(notificateur_.get(), &QSocketNotifier::activated, this, [this] { lire(); });

    struct sigaction action {};
    action.sa_handler = &surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signaux); ++i) {
        ::sigaction(Signaux[i], nullptr, &anciens[i]);
        // A signal ignored from the start stays ignored: nohup, a shell's background job.
        if (anciens[i].sa_handler != SIG_IGN)
            ::sigaction(Signaux[i], &action, nullptr);
    }
}

ArretParSignal::~ArretParSignal() {
    for (std::size_t i = 0; i < std::size(Signaux); ++i)
        ::sigaction(Signaux[i], &anciens[i], nullptr);
    notificateur_.reset();
    ecritureTube = -1;
    signalArrive = 0;
    ::close(tube_[0]);
    ::close(tube_[1]);
}

bool ArretParSignal::arretDemande() {
    return signalArrive != 0;
}

void ArretParSignal::lire() {
    unsigned char octet = 0;
    while (::read(tube_[0], &octet, 1) == 1) {
        if (recu_ == 0) {
            recu_ = octet;
            emit arret(recu_);
        }
    }
}

} // namespace brivanto
