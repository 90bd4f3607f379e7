#include "board/TFeuilleJeu.h"

#include "board/CoucheRayon.h"
#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "core/Cp1252.h"
#include "core/Explosion.h"
#include "core/FichierNiveaux.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/BanqueImages.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"
#include "platform/Protection.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace brivanto {

namespace {
QString texteDepuisFichier(const std::string& octets) {
    return QString::fromStdString(cp1252VersUtf8(octets));
}
} // namespace

TFeuilleJeu::TFeuilleJeu(Environnement& environnement, QWidget* parent)
    : QMainWindow(parent), env_(environnement) {
    // The client area is black with white writing; the menu bar keeps the desktop's look.
    auto* centre = new QWidget(this);
    QPalette pal = centre->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    centre->setPalette(pal);
    centre->setAutoFillBackground(true);
    QFont police(QStringLiteral("Sans Serif"));
    police.setPointSize(8);
    centre->setFont(police);

    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    zone_ = new ZonePlateau(*this, centre);
    colonne->addWidget(zone_, 1);
    panel_ = new QWidget(centre);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(20);
    panel_->setAutoFillBackground(true);
    panel_->setPalette(pal);
    colonne->addWidget(panel_);
    setCentralWidget(centre);

    couche_ = new CoucheRayon(zone_);
    zone_->setCouche(couche_);
    couche_->setGeometry(zone_->rect());
}

TFeuilleJeu::~TFeuilleJeu() = default;

bool TFeuilleJeu::event(QEvent* ev) {
    if (ev->type() == QEvent::WindowActivate) {
        // The program's own Yes/No and error boxes leave this mark on the window they belong to.
        if (property(Dialogues::ProprieteIgnorerActivation).toBool())
            setProperty(Dialogues::ProprieteIgnorerActivation, false);
        else
            proteger([this] { FormActivate(); });
    }
    return QMainWindow::event(ev);
}

void TFeuilleJeu::closeEvent(QCloseEvent* ev) {
    bool fermer = false;
    proteger([&] { fermer = FormCloseQuery(); });
    if (!fermer) {
        ev->ignore();
        return;
    }
    ev->accept();
    proteger([this] { FormClose(); });
}

void TFeuilleJeu::montrerAgrandie() {
    if (QScreen* ecran = screen())
        setGeometry(ecran->availableGeometry());
    showMaximized();
}

QString TFeuilleJeu::RepertoireJeu() const {
    return env_.RepertoireJeu();
}

QString TFeuilleJeu::fichierNiveaux() const {
    return env_.fichierNiveaux();
}

QWidget* TFeuilleJeu::zone() const {
    return zone_;
}

void TFeuilleJeu::placerSousLeRayon(QWidget* piece) {
    piece->raise();
    couche_->raise();
}

void TFeuilleJeu::prechargerImages(const Niveau& niveau) {
    BanqueImages& images = env_.images();
    for (const PieceStockee& o : niveau.obstacles)
        images.image(QString::fromStdString(nomImageObstacle(o.valeur)));
    images.image(QString::fromStdString(nomImageLaser(niveau.emetteur.orientation * 90)));
    images.image(QString::fromStdString(nomImageCible(niveau.cible.valeur)));
}

void TFeuilleJeu::ChargeNiveau(int N) {
    const Octets octets = lireFichier(fichierNiveaux().toStdString());
    NbNiveaux = nombreNiveaux(octets);
    if (NbNiveaux < N)
        return;
    // Everything that can fail is done before the board changes.
    const Niveau niveau = lireNiveau(octets, N);
    prechargerImages(niveau);

    if (Laser)
        EffaceRayon();
    masquerPieces();

    NumNiveau = static_cast<uint8_t>(N);
    MotDePasse = texteDepuisFichier(niveau.motDePasse);
    Titre = texteDepuisFichier(niveau.titre);
    TpsNiveau = niveau.tpsNiveau;
    niveauLu();

    NbMiroirs = static_cast<uint8_t>(niveau.miroirs.size());
    for (int i = 0; i < NbMiroirs; ++i) {
        if (!Miroirs[i])
            Miroirs[i] = new TMiroir(this);
        TMiroir* m = Miroirs[i];
        m->show();
        m->move(niveau.miroirs[i].gauche, niveau.miroirs[i].haut);
        m->MAJAngle(niveau.miroirs[i].valeur * 5);
        if (this == env_.frmBrivanto())
            m->setCurseur(curtrnMir);
    }

    NbObstacles = static_cast<uint8_t>(niveau.obstacles.size());
    for (int i = 0; i < NbObstacles; ++i) {
        if (!Obstacles[i])
            Obstacles[i] = new TObstacle(this);
        TObstacle* o = Obstacles[i];
        o->show();
        o->move(niveau.obstacles[i].gauche, niveau.obstacles[i].haut);
        o->ChangeSorte(niveau.obstacles[i].valeur);
        o->Compteur = 20;
    }

    if (!Laser)
        Laser = new TLaser(this);
    Laser->show();
    Laser->move(niveau.emetteur.gauche, niveau.emetteur.haut);
    Laser->ChangeAngle(niveau.emetteur.orientation * 90);
    Laser->Temps = niveau.emetteur.temps;

    if (!Cible)
        Cible = new TCible(this);
    Cible->show();
    Cible->move(niveau.cible.gauche, niveau.cible.haut);
    Cible->ChangeSorte(niveau.cible.valeur);

    couche_->raise();
    niveauCharge();
}

void TFeuilleJeu::masquerPieces() {
    if (Laser)
        Laser->hide();
    if (Cible)
        Cible->hide();
    for (int i = 0; i < NbMiroirs; ++i)
        Miroirs[i]->hide();
    for (int i = 0; i < NbObstacles; ++i)
        Obstacles[i]->hide();
}

GeometriePlateau TFeuilleJeu::geometrie(StockageGeometrie& s) const {
    auto boite = [](const QWidget* w) {
        return Boite{w->x(), w->y(), w->width(), w->height(), w->isVisibleTo(w->parentWidget())};
    };
    GeometriePlateau g;
    const QRect cadre = frameGeometry();
    g.largeur = cadre.width();
    g.hauteur = cadre.height();
    if (Laser)
        g.laser = boite(Laser);
    if (Cible)
        g.cible = boite(Cible);
    for (int i = 0; i < NbMiroirs; ++i) {
        s.miroirs[i].boite = Miroirs[i] ? boite(Miroirs[i]) : Boite{0, 0, 0, 0, false};
        s.miroirs[i].angle = Miroirs[i] ? Miroirs[i]->Angle : 0;
    }
    for (int i = 0; i < NbObstacles; ++i)
        s.obstacles[i] = Obstacles[i] ? boite(Obstacles[i]) : Boite{0, 0, 0, 0, false};
    g.miroirs = s.miroirs.data();
    g.nbMiroirs = NbMiroirs;
    g.obstacles = s.obstacles.data();
    g.nbObstacles = NbObstacles;
    return g;
}

TResultatRayon TFeuilleJeu::TraceRayon(int X, int Y, int Angle, bool Trace) {
    StockageGeometrie stockage;
    const GeometriePlateau g = geometrie(stockage);
    brivanto::TraceRayon trace;
    tracerRayon(g, X, Y, ((Angle % 360) + 360) % 360, trace);
    if (trace.obstacleTouche >= 0)
        ObstacleTouche = trace.obstacleTouche;
    for (int i = 0; i < trace.nbSegments; ++i) {
        const Segment& s = trace.segments[i];
        const QPoint de(s.depart.x, s.depart.y), a(s.arrivee.x, s.arrivee.y);
        if (Trace)
            couche_->dessinerSegment(de, a);
        else
            couche_->effacerSegment(de, a);
    }
    return trace.resultat;
}

TResultatRayon TFeuilleJeu::TraceDepuisLaser(bool Trace) {
    return TraceRayon(Laser->centreX(), Laser->centreY(), Laser->Angle, Trace);
}

void TFeuilleJeu::EffaceRayon() {
    TFeuilleJeu* cible = env_.frmBrivanto();
    if (env_.editeurVisible()) {
        if (env_.tbtEmetteurActif() || env_.tbtCibleActif() || !Laser || !Cible)
            return;
        cible = env_.frmEditeur();
    }
    if (!cible || !Laser)
        return;
    cible->TraceRayon(Laser->centreX(), Laser->centreY(), Laser->Angle, false);
}

} // namespace brivanto
