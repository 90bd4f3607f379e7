// The level file on disk, in what only POSIX has: modes, owners and groups, extended attributes
// and ACLs, symbolic links, resource limits, child processes, /dev/zero. Left out of Windows'
// and the browser's builds.

#include "banc_dossier.h"
#include "banc_enfant.h"
#include "banc_erreur.h"
#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::ecrireBrut;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;
using banc::sorteLevee;
using Sorte = ErreurNiveaux::Sorte;

using banc::DossierTemporaire;

TEST(FichierSurDisque, AccesRefuse) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "les droits d'un fichier n'arrêtent pas root";
    }
    DossierTemporaire dossier;
    ecrireBrut(dossier / "niveaux.dat", octetsExemple());
    fs::permissions(dossier / "niveaux.dat", fs::perms::none);
    EXPECT_EQ(sorteLevee([&] { lireFichier(dossier / "niveaux.dat"); }), Sorte::AccesRefuse);
}

struct stat etatDe(const fs::path& chemin) {
    struct stat etat {};
    EXPECT_EQ(::stat(chemin.c_str(), &etat), 0) << chemin;
    return etat;
}

TEST(FichierSurDisque, EcritRemplaceEtGardeLesDroits) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireFichierAtomique(chemin, octetsExemple());
    EXPECT_EQ(lireFichier(chemin), octetsExemple());

    ::chmod(chemin.c_str(), 0640);
    const ino_t ancien = etatDe(chemin).st_ino;
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    const struct stat etat = etatDe(chemin);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_NE(etat.st_ino, ancien) << "un fichier ordinaire est remplacé d'un coup, par un autre";
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

// The users and groups the tests give files to; no account needs to exist for these numbers.
constexpr uid_t Joueur = 4321;
constexpr gid_t GroupeDuJoueur = 4324;
constexpr uid_t Voisin = 4323;
constexpr gid_t Equipe = 4322;

// An ACL as the kernel holds it in system.posix_acl_access: the owner, `utilisateur` and the
// mask may read and write, the group and the others read.
std::string aclPour(uid_t utilisateur) {
    std::string acl;
    const auto ajouter = [&](uint32_t valeur, int octets) {
        for (int i = 0; i < octets; ++i) {
            acl += static_cast<char>((valeur >> (8 * i)) & 0xFF);
        }
    };
    const uint32_t aucun = 0xFFFFFFFF;
    ajouter(2, 4); // version
    const uint32_t entrees[][3] = {
        {0x01, 6, aucun}, {0x02, 6, utilisateur}, {0x04, 4, aucun},
        {0x10, 6, aucun}, {0x20, 4, aucun},
    };
    for (const auto& [sorte, droits, qui] : entrees) {
        ajouter(sorte, 2);
        ajouter(droits, 2);
        ajouter(qui, 4);
    }
    return acl;
}

// What a user set on the file beyond its mode stays, and the file is still replaced in one step
// (the attributes are given to the new file first).
TEST(FichierSurDisque, LesAttributsEtendusEtLesAclRestent) {
    const std::pair<const char*, std::string> cas[] = {
        {"user.brivanto.auteur", "Zoé"},
        {"system.posix_acl_access", aclPour(Voisin)},
    };
    int essayes = 0;
    for (const auto& [nom, valeur] : cas) {
        SCOPED_TRACE(nom);
        DossierTemporaire dossier;
        const fs::path chemin = dossier / "niveaux.dat";
        ecrireBrut(chemin, octetsExemple());
        ::chmod(chemin.c_str(), 0644);
        if (::setxattr(chemin.c_str(), nom, valeur.data(), valeur.size(), 0) != 0) {
            EXPECT_EQ(errno, ENOTSUP) << "le système de fichiers refuse l'attribut autrement";
            continue;
        }
        ++essayes;
        const struct stat avant = etatDe(chemin);
        ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
        EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
        std::string lu(valeur.size() + 16, '\0');
        const ssize_t taille = ::getxattr(chemin.c_str(), nom, lu.data(), lu.size());
        if (taille < 0) {
            ADD_FAILURE() << "l'attribut est perdu";
            continue;
        }
        lu.resize(static_cast<size_t>(taille));
        EXPECT_EQ(lu, valeur);
        const struct stat apres = etatDe(chemin);
        EXPECT_EQ(apres.st_mode, avant.st_mode);
        EXPECT_NE(apres.st_ino, avant.st_ino);
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
    }
    if (essayes == 0) {
        GTEST_SKIP() << "le système de fichiers des essais n'a pas d'attributs étendus";
    }
}

// A folder's default ACL gives each new file an ACL: the file replaced, which had none, gets
// none.
TEST(FichierSurDisque, LAclParDefautDuDossierNePassePasAuFichierRemplace) {
    DossierTemporaire dossier;
    const std::string acl = aclPour(Voisin);
    if (::setxattr(dossier.chemin().c_str(), "system.posix_acl_default", acl.data(), acl.size(),
                   0) != 0) {
        GTEST_SKIP() << "le système de fichiers des essais n'a pas d'ACL";
    }
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireFichierAtomique(chemin, octetsExemple());
    ASSERT_GT(::getxattr(chemin.c_str(), "system.posix_acl_access", nullptr, 0), 0)
        << "un fichier neuf prend l'ACL par défaut";
    ASSERT_EQ(::removexattr(chemin.c_str(), "system.posix_acl_access"), 0);
    const struct stat avant = etatDe(chemin);

    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_LT(::getxattr(chemin.c_str(), "system.posix_acl_access", nullptr, 0), 0);
    EXPECT_EQ(etatDe(chemin).st_mode, avant.st_mode);
}

// Saves `contenu` to `chemin` in a child process as the user `uid` with the groups `groupes`
// (the first one primary): root, whom no folder stops, does not meet what a user meets. Run as
// root, the child becomes that user; run as anyone else, it stays who it is, which `uid` must
// be. Returns what the save threw, empty when it saved.
std::string enregistrerEnTantQue(uid_t uid, const std::vector<gid_t>& groupes,
                                 const fs::path& chemin, const Octets& contenu) {
    return banc::dansUnEnfant(
        [&]() -> std::string {
            try {
                ecrireFichierAtomique(chemin, contenu);
            } catch (const std::exception& e) {
                return e.what();
            }
            return {};
        },
        0, uid, groupes);
}

// The user's own file, which its mode lets them write, in a folder they may not write: no new
// file can go beside it, so it is written in place, and stays theirs with its mode. The mode
// still refuses where it refuses.
TEST(FichierSurDisque, UnFichierPermisDansUnDossierEnLectureSeuleSEcritSurPlace) {
    const bool root = ::geteuid() == 0;
    const uid_t joueur = root ? Joueur : ::geteuid();
    const gid_t groupe = root ? GroupeDuJoueur : ::getegid();
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755); // the player must reach inside
    const fs::path ferme = dossier / "ferme";
    const fs::path chemin = ferme / "niveaux.dat";
    fs::create_directory(ferme);
    ecrireBrut(chemin, octetsExemple());
    ASSERT_EQ(::chown(ferme.c_str(), joueur, groupe), 0);
    ASSERT_EQ(::chown(chemin.c_str(), joueur, groupe), 0);
    ::chmod(chemin.c_str(), 0644);
    ::chmod(ferme.c_str(), 0555);
    const ino_t inoeud = etatDe(chemin).st_ino;

    EXPECT_EQ(enregistrerEnTantQue(joueur, {groupe}, chemin, octetsDeuxNiveaux()), "");
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    const struct stat etat = etatDe(chemin);
    EXPECT_EQ(etat.st_ino, inoeud);
    EXPECT_EQ(etat.st_uid, joueur);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 0644u);

    ::chmod(chemin.c_str(), 0444);
    const std::string refus = enregistrerEnTantQue(joueur, {groupe}, chemin, octetsExemple());
    EXPECT_EQ(refus.rfind("Accès au fichier refusé\n", 0), 0u) << refus;
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    ::chmod(ferme.c_str(), 0755); // so that the folder can go
}

// A file of a neighbour that the player's group (or anyone) may write, in a folder shared by
// set-group-id or sticky: the player may not give a new file to the neighbour, nor, in a sticky
// folder, replace the neighbour's file. It is written in place and stays the neighbour's.
TEST(FichierSurDisque, LeFichierDUnVoisinDansUnDossierPartageResteLeSien) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut root pour donner des fichiers au joueur et à son voisin";
    }
    struct Cas {
        const char* nom;
        mode_t modeDossier;
        gid_t groupeDossier;
        mode_t modeFichier;
    };
    const Cas cas[] = {
        {"setgid", 02775, Equipe, 0664},
        {"collant", 01777, 0, 0664},
        {"collant-ouvert-a-tous", 01777, 0, 0666},
    };
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path partage = dossier / c.nom;
        const fs::path chemin = partage / "niveaux.dat";
        fs::create_directory(partage);
        ASSERT_EQ(::chown(partage.c_str(), 0, c.groupeDossier), 0);
        ASSERT_EQ(::chmod(partage.c_str(), c.modeDossier), 0);
        ecrireBrut(chemin, octetsExemple());
        ASSERT_EQ(::chown(chemin.c_str(), Voisin, Equipe), 0);
        ASSERT_EQ(::chmod(chemin.c_str(), c.modeFichier), 0);
        const ino_t inoeud = etatDe(chemin).st_ino;

        EXPECT_EQ(
            enregistrerEnTantQue(Joueur, {GroupeDuJoueur, Equipe}, chemin, octetsDeuxNiveaux()),
            "");
        EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
        const struct stat etat = etatDe(chemin);
        EXPECT_EQ(etat.st_ino, inoeud);
        EXPECT_EQ(etat.st_uid, Voisin);
        EXPECT_EQ(etat.st_gid, Equipe);
        EXPECT_EQ(etat.st_mode & 07777, c.modeFichier);
        EXPECT_EQ(fs::directory_iterator(partage)->path().filename(), "niveaux.dat");
        EXPECT_EQ(std::distance(fs::directory_iterator(partage), fs::directory_iterator()), 1)
            << "aucun fichier temporaire ne reste";
    }
}

TEST(FichierSurDisque, UneEcritureCoupeeEnRouteLaisseLAncienFichier) {
    // A file size limit makes write() fail part way, for root as for anyone; it is set in a
    // child process so that this test process keeps its own limits.
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireBrut(chemin, octetsExemple());
    Octets grand = octetsDeuxNiveaux();
    grand.resize(20000, 0x55);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            ecrireFichierAtomique(chemin, grand);
        } catch (const ErreurNiveaux& e) {
            ::_exit(e.sorte() == Sorte::EcritureImpossible ? 0 : 1);
        }
        ::_exit(2);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "1 : autre erreur, 2 : aucune erreur";
    EXPECT_EQ(lireFichier(chemin), octetsExemple());
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

// Runs `action` in a child process whose memory and time are bounded, so that a reader that
// never stops fails the test instead of exhausting the machine; returns its exit code, or -1
// when it was killed.
int dansUnEnfantBorne(const std::function<int()>& action) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::alarm(30);
        // A gigabyte more than the child already holds (a sanitizer reserves much up front).
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limite{};
        limite.rlim_cur = limite.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (1u << 30);
        ::setrlimit(RLIMIT_AS, &limite);
        ::_exit(action());
    }
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

TEST(FichierSurDisque, UnFichierTropLongOuSansFinEstRefuseSansEtreLu) {
    DossierTemporaire dossier;
    // 100 MB that take no room on disk.
    const fs::path enorme = dossier / "enorme.dat";
    ecrireBrut(enorme, octetsExemple());
    fs::resize_file(enorme, 100'000'000);
    const auto refuse = [](const fs::path& chemin) {
        return [chemin] {
            try {
                lireFichier(chemin);
            } catch (const ErreurNiveaux& e) {
                return e.sorte() == Sorte::TropGrand ? 0 : 1;
            }
            return 2;
        };
    };
    EXPECT_EQ(dansUnEnfantBorne(refuse(enorme)), 0) << "1 : autre erreur, 2 : aucune erreur";
    EXPECT_EQ(dansUnEnfantBorne(refuse("/dev/zero")), 0) << "un fichier sans fin";
}

TEST(FichierSurDisque, EcritAuTraversDesLiensSymboliques) {
    DossierTemporaire dossier;
    fs::create_directory(dossier / "ailleurs");
    const fs::path vrai = dossier / "ailleurs" / "niveaux.dat";
    ecrireBrut(vrai, octetsExemple());
    ::chmod(vrai.c_str(), 0604);
    fs::create_symlink("ailleurs/niveaux.dat", dossier / "relatif.dat");
    fs::create_symlink(dossier / "relatif.dat", dossier / "absolu.dat"); // a chain of two

    for (const char* lien : {"relatif.dat", "absolu.dat"}) {
        SCOPED_TRACE(lien);
        Octets contenu = octetsDeuxNiveaux();
        contenu.push_back(static_cast<uint8_t>(lien[0]));
        ecrireFichierAtomique(dossier / lien, contenu);
        EXPECT_TRUE(fs::is_symlink(dossier / lien)) << "le lien reste un lien";
        EXPECT_EQ(lireFichier(vrai), contenu) << "le fichier lié reçoit le contenu";
        struct stat etat {};
        ASSERT_EQ(::stat(vrai.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, 0604u);
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"absolu.dat", "ailleurs", "relatif.dat"}));

    // A link to nothing yet: the file it names is created.
    fs::create_symlink("ailleurs/nouveau.dat", dossier / "pendant.dat");
    ecrireFichierAtomique(dossier / "pendant.dat", octetsExemple());
    EXPECT_TRUE(fs::is_symlink(dossier / "pendant.dat"));
    EXPECT_EQ(lireFichier(dossier / "ailleurs" / "nouveau.dat"), octetsExemple());

    // A link to itself is refused, nothing written.
    fs::create_symlink("boucle.dat", dossier / "boucle.dat");
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(dossier / "boucle.dat", octetsExemple()); }),
              Sorte::EcritureImpossible);
    EXPECT_TRUE(fs::is_symlink(dossier / "boucle.dat"));
}

// Each mode the owner of the file cannot write through is refused, root included: the
// permission bits are read, not the kernel's leave to root.
TEST(FichierSurDisque, UnFichierSansDroitDEcritureEstRefuse) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    for (const mode_t mode : {0444, 0400, 0000, 0077}) {
        SCOPED_TRACE(mode);
        ecrireBrut(chemin, octetsExemple());
        ::chmod(chemin.c_str(), mode);
        banc::verifierEcritureRefusee(chemin, octetsDeuxNiveaux());
        ::chmod(chemin.c_str(), 0600);
        EXPECT_EQ(lireFichier(chemin), octetsExemple());
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
        // Through a link, the target's own mode decides.
        ::chmod(chemin.c_str(), mode);
        fs::create_symlink("niveaux.dat", dossier / "lien.dat");
        EXPECT_EQ(
            sorteLevee([&] { ecrireFichierAtomique(dossier / "lien.dat", octetsDeuxNiveaux()); }),
            Sorte::AccesRefuse);
        fs::remove(dossier / "lien.dat");
        fs::remove(chemin);
    }
}

// Another user's file: only root can make one here.
TEST(FichierSurDisque, LeFichierDUnAutreGardeSonProprietaireOuEstRefuse) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut root pour donner un fichier à un autre utilisateur";
    }
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    const uid_t autre = 4321;
    const gid_t groupe = 4322;

    // Writable by others: written, and it stays theirs with its mode.
    ecrireBrut(chemin, octetsExemple());
    ASSERT_EQ(::chown(chemin.c_str(), autre, groupe), 0);
    ASSERT_EQ(::chmod(chemin.c_str(), 02666), 0);
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, autre);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 02666u) << "the set-group-id bit survives the change of owner";

    // Writable by its owner only: refused, even to root.
    ASSERT_EQ(::chmod(chemin.c_str(), 0644), 0);
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(chemin, octetsExemple()); }),
              Sorte::AccesRefuse);
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

} // namespace
} // namespace brivanto
