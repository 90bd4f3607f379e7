/* Launches a program under the X display of $DISPLAY and reports, in milliseconds from its
 * launch, when its first window became viewable and when that window first held a drawing
 * (more than two colours), then kills it. Polls every millisecond without starting a process
 * per poll, so that the measure loads the machine as little as it can.
 * Usage: sonde_demarrage PROGRAMME  ->  "AFFICHEE PEINTE" on the standard output. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double maintenant(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void attendre_1ms(void) {
    const struct timespec t = {0, 1000000};
    nanosleep(&t, NULL);
}

/* The viewable top-level window of process `pid`, or 0. */
static Window fenetre_du_processus(Display* d, Atom atome_pid, pid_t pid) {
    Window racine, parent, *enfants = NULL, trouvee = 0;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n))
        return 0;
    for (unsigned int i = 0; i < n && !trouvee; ++i) {
        Atom type;
        int format;
        unsigned long nombre, reste;
        unsigned char* valeur = NULL;
        if (XGetWindowProperty(d, enfants[i], atome_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                               &nombre, &reste, &valeur) == Success &&
            valeur && nombre == 1 && (pid_t) * (unsigned long*)valeur == pid) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, enfants[i], &a) && a.map_state == IsViewable)
                trouvee = enfants[i];
        }
        if (valeur)
            XFree(valeur);
    }
    if (enfants)
        XFree(enfants);
    return trouvee;
}

/* Whether the window holds more than two colours; -1 when it is gone. */
static int peinte(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return -1;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long couleurs[3];
    int vues = 0;
    for (int y = 0; y < a.height && vues < 3; ++y)
        for (int x = 0; x < a.width && vues < 3; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            int connue = 0;
            for (int k = 0; k < vues; ++k)
                connue |= couleurs[k] == p;
            if (!connue)
                couleurs[vues++] = p;
        }
    XDestroyImage(image);
    return vues > 2;
}

/* A window may go between the query and the reading of its properties (a program that opens
 * and closes a window while it starts): that window is simply not the one looked for. */
static int ignorer_erreur(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "Usage : sonde_demarrage PROGRAMME\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "pas d'affichage X\n");
        return 1;
    }
    XSetErrorHandler(ignorer_erreur);
    const Atom atome_pid = XInternAtom(d, "_NET_WM_PID", False);
    const double debut = maintenant();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(argv[1], argv[1], (char*)NULL);
        _exit(127);
    }
    Window w = 0;
    double affichee = -1, peinte_a = -1;
    while (maintenant() - debut < 20000) {
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "le programme s'est arrêté\n");
            return 1;
        }
        if (!w) {
            w = fenetre_du_processus(d, atome_pid, pid);
            if (w && affichee < 0)
                affichee = maintenant() - debut;
        }
        if (w) {
            const int p = peinte(d, w);
            if (p > 0) {
                peinte_a = maintenant() - debut;
                break;
            }
            if (p < 0) /* a first window closed: the drawing is awaited in the next */
                w = 0;
        }
        attendre_1ms();
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    if (peinte_a < 0) {
        fprintf(stderr, "aucune fenêtre peinte en 20 s\n");
        return 1;
    }
    printf("%.0f %.0f\n", affichee, peinte_a);
    return 0;
}
